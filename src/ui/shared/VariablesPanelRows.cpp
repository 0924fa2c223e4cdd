// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/VariablesPanelRows.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/import/DataImportSymbol.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceSymbols.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace Rules = VariablesPanelRules;

namespace {

// A glyph written as text in the frame (for the symbols that are letters or signs).
void paintTextGlyph(QPainter &painter, const QString &glyph, const QRectF &frame, const QColor &tint, double scale,
    bool italic = false)
{
    QFont font = KorvaneFont::systemFont(std::max(6, int(std::min(frame.width(), frame.height()) * scale)), QFont::Bold);
    font.setItalic(italic);
    painter.setFont(font);
    painter.setPen(tint);
    painter.drawText(frame, Qt::AlignCenter, glyph);
}

} // namespace

void paintVariablesPanelSymbol(QPainter &painter, const QString &symbol, const QRectF &frame, const QColor &tint)
{
    const double side = std::min(frame.width(), frame.height()) * 0.8;
    const QPointF centre = frame.center();
    const auto at = [&](double x, double y) { return centre + QPointF(x * side, y * side); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(tint, std::max(1.2, side / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    bool drawn = true;
    if (symbol == u"chevron.right") {
        painter.drawPolyline(QPolygonF({at(-0.12, -0.3), at(0.18, 0), at(-0.12, 0.3)}));
    } else if (symbol == u"chevron.left") {
        painter.drawPolyline(QPolygonF({at(0.12, -0.3), at(-0.18, 0), at(0.12, 0.3)}));
    } else if (symbol == u"number") {
        paintTextGlyph(painter, QStringLiteral("#"), frame, tint, 0.8);
    } else if (symbol == u"function") {
        paintTextGlyph(painter, QStringLiteral("\u0192"), frame, tint, 0.85, true);
    } else if (symbol == u"curlybraces") {
        paintTextGlyph(painter, QStringLiteral("{ }"), frame, tint, 0.7);
    } else if (symbol == u"textformat") {
        paintTextGlyph(painter, QStringLiteral("Aa"), frame, tint, 0.65);
    } else if (symbol == u"person.crop.circle") {
        painter.drawEllipse(QRectF(at(-0.45, -0.45), at(0.45, 0.45)));
        painter.drawEllipse(QRectF(at(-0.14, -0.3), at(0.14, -0.02)));
        painter.drawArc(QRectF(at(-0.28, 0.05), at(0.28, 0.55)), 30 * 16, 120 * 16);
    } else if (symbol == u"pencil") {
        // A slanted body with its point at the lower left.
        pen.setWidthF(std::max(1.0, side / 12.0));
        painter.setPen(pen);
        painter.drawPolygon(QPolygonF({at(-0.42, 0.42), at(-0.32, 0.12), at(0.2, -0.4), at(0.4, -0.2), at(-0.12, 0.32)}));
        painter.drawLine(at(-0.32, 0.12), at(-0.12, 0.32));
    } else if (symbol == u"trash") {
        pen.setWidthF(std::max(1.0, side / 12.0));
        painter.setPen(pen);
        painter.drawLine(at(-0.42, -0.3), at(0.42, -0.3));
        painter.drawPolyline(QPolygonF({at(-0.14, -0.3), at(-0.14, -0.44), at(0.14, -0.44), at(0.14, -0.3)}));
        painter.drawPolygon(QPolygonF({at(-0.32, -0.22), at(0.32, -0.22), at(0.26, 0.44), at(-0.26, 0.44)}));
        painter.drawLine(at(-0.1, -0.08), at(-0.08, 0.3));
        painter.drawLine(at(0.1, -0.08), at(0.08, 0.3));
    } else if (symbol == u"arrow.clockwise") {
        painter.drawArc(QRectF(at(-0.35, -0.35), at(0.35, 0.35)), 60 * 16, 300 * 16);
        painter.drawPolyline(QPolygonF({at(0.05, -0.45), at(0.2, -0.3), at(0.02, -0.18)}));
    } else if (symbol == u"eye.fill") {
        QPainterPath eye;
        eye.moveTo(at(-0.45, 0));
        eye.quadTo(at(0, -0.45), at(0.45, 0));
        eye.quadTo(at(0, 0.45), at(-0.45, 0));
        painter.setBrush(tint);
        painter.drawPath(eye);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(centre, side * 0.1, side * 0.1);
    } else if (symbol == u"arrow.triangle.merge") {
        painter.drawLine(at(-0.3, -0.35), at(0, 0));
        painter.drawLine(at(0.3, -0.35), at(0, 0));
        painter.drawLine(at(0, 0), at(0, 0.4));
    } else if (symbol == u"circle") {
        painter.drawEllipse(QRectF(at(-0.4, -0.4), at(0.4, 0.4)));
    } else if (symbol == u"pin" || symbol == u"pin.fill") {
        if (symbol == u"pin.fill")
            painter.setBrush(tint);
        painter.drawEllipse(QRectF(at(-0.2, -0.45), at(0.2, -0.05)));
        painter.drawLine(at(0, -0.05), at(0, 0.45));
    } else if (symbol == u"checklist" || symbol == u"line.3.horizontal.decrease") {
        const bool funnel = symbol != u"checklist";
        for (int line = 0; line < 3; ++line) {
            const double y = -0.3 + 0.3 * line;
            const double inset = funnel ? 0.12 * line : 0.0;
            painter.drawLine(at(-0.4 + inset + (funnel ? 0 : 0.2), y), at(0.4 - inset, y));
            if (!funnel)
                painter.drawPoint(at(-0.4, y));
        }
    } else if (symbol == u"arrow.left.and.right.text.vertical") {
        painter.drawLine(at(-0.45, 0), at(0.45, 0));
        painter.drawPolyline(QPolygonF({at(-0.3, -0.15), at(-0.45, 0), at(-0.3, 0.15)}));
        painter.drawPolyline(QPolygonF({at(0.3, -0.15), at(0.45, 0), at(0.3, 0.15)}));
    } else if (symbol == u"tablecells") {
        const QRectF box(at(-0.45, -0.35), at(0.45, 0.35));
        painter.drawRect(box);
        painter.drawLine(at(-0.45, 0), at(0.45, 0));
        painter.drawLine(at(0, -0.35), at(0, 0.35));
    } else if (symbol == u"bolt.fill") {
        painter.setBrush(tint);
        pen.setWidthF(1.0);
        painter.setPen(pen);
        painter.drawPolygon(QPolygonF(
            {at(0.12, -0.48), at(-0.3, 0.06), at(-0.02, 0.06), at(-0.12, 0.48), at(0.3, -0.06), at(0.02, -0.06)}));
    } else if (symbol == u"checkmark.circle.fill") {
        painter.setBrush(tint);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(at(-0.45, -0.45), at(0.45, 0.45)));
        pen.setColor(Qt::white);
        painter.setPen(pen);
        painter.drawPolyline(QPolygonF({at(-0.2, 0), at(-0.05, 0.15), at(0.22, -0.15)}));
    } else {
        drawn = false;
    }
    painter.restore();
    if (drawn)
        return;
    if (hasWorkspaceSymbol(symbol))
        paintWorkspaceSymbol(painter, symbol, frame, tint);
    else
        paintDataImportSymbol(painter, symbol, frame, tint);
}

QIcon variablesPanelSymbolIcon(const QString &symbol)
{
    QIcon icon;
    for (const int scale : {1, 2, 3}) {
        QPixmap pixmap(QSize(12, 12) * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintVariablesPanelSymbol(painter, symbol, QRectF(0, 0, 12, 12), Qt::black);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

VariablesPanelSymbolView::VariablesPanelSymbolView(
    const QString &symbol, const KorvaneDynamicColor &tint, QSize frame, int glyphSize, QWidget *parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_tint(&tint)
    , m_frame(frame)
    , m_glyphSize(glyphSize)
{
    setFixedSize(frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VariablesPanelSymbolView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRectF glyph(0, 0, m_glyphSize, m_glyphSize);
    glyph.moveCenter(QRectF(rect()).center());
    paintVariablesPanelSymbol(painter, m_symbol, glyph, m_tint->resolved(korvaneEffectiveAppearance(this)));
}

VariablesPanelSymbolButton::VariablesPanelSymbolButton(
    const QString &symbol, const KorvaneDynamicColor &tint, const QString &tooltip, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_tint(&tint)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    if (!tooltip.isEmpty()) {
        setToolTip(tooltip);
        setAccessibleName(tooltip);
    }
}

void VariablesPanelSymbolButton::setSymbol(const QString &symbol, const KorvaneDynamicColor &tint)
{
    m_symbol = symbol;
    m_tint = &tint;
    update();
}

void VariablesPanelSymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor tint = m_tint->resolved(korvaneEffectiveAppearance(this));
    if (isDown())
        tint.setAlphaF(tint.alphaF() * 0.6);
    QRectF glyph(0, 0, 13, 13);
    glyph.moveCenter(QRectF(rect()).center());
    paintVariablesPanelSymbol(painter, m_symbol, glyph, tint);
}

VariablesPanelCapsule::VariablesPanelCapsule(const QString &text, const KorvaneDynamicColor &textColor,
    const KorvaneDynamicColor &fill, QMargins padding, QSize minimum, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_textColor(&textColor)
    , m_fill(fill)
    , m_padding(padding)
    , m_minimum(minimum)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize VariablesPanelCapsule::sizeHint() const
{
    const QFontMetrics metrics(KorvaneFont::micro());
    const QSize text(metrics.horizontalAdvance(m_text), metrics.height());
    return text.grownBy(m_padding).expandedTo(m_minimum);
}

void VariablesPanelCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const QRectF shape = QRectF(rect());
    fillRoundedRect(painter, shape, shape.height() / 2.0, m_fill.resolved(appearance));
    painter.setFont(KorvaneFont::micro());
    painter.setPen(m_textColor->resolved(appearance));
    painter.drawText(shape, Qt::AlignCenter, m_text);
}

VariablesPanelStaleBadge::VariablesPanelStaleBadge(const std::optional<QString> &reason, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto *badge = new VariablesPanelCapsule(QStringLiteral("Stale"), KorvaneColor::warningText(),
        KorvaneColor::warningSoft(), QMargins(5, 2, 5, 2));
    row->addWidget(badge);
    const QString help = Rules::staleHelp(reason);
    // The reason is used untrimmed, and a blank one gives no icon.
    if (!help.trimmed().isEmpty()) {
        m_help = help;
        row->addWidget(new ContextualHelpIcon(QStringLiteral("Stale"), help));
    }
}

VariablesPanelSectionHeader::VariablesPanelSectionHeader(model::VariablesPanelSectionID section, int count,
    bool isCollapsed, std::function<void()> onToggle, QWidget *trailing, bool showsTopRule, bool showsBottomRule,
    QWidget *parent)
    : KorvanePanelHeader(Kind::section, showsTopRule, showsBottomRule, parent)
    , m_section(section)
    , m_count(count)
    , m_isCollapsed(isCollapsed)
    , m_onToggle(std::move(onToggle))
{
    setObjectName(QStringLiteral("variables-panel-section-") + model::storedText(section));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(36);
    setToolTip(Rules::sectionToggleTooltip(section, isCollapsed));
    setAccessibleName(Rules::sectionTitle(section));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 5, 12, 5);
    row->setSpacing(6);
    row->addWidget(new VariablesPanelSymbolView(chevronSymbol(), KorvaneColor::textMuted(), {16, 16}, 10));
    row->addWidget(new VariablesPanelSymbolView(Rules::sectionSymbol(section), KorvaneColor::text(), {18, 16}, 13));
    row->addWidget(new KorvaneTextLabel(titleText(), KorvaneFont::label(), KorvaneColor::text()));
    row->addStretch(1);
    row->addSpacing(8);
    if (trailing)
        row->addWidget(trailing);
    row->addWidget(new VariablesPanelCapsule(QString::number(count), KorvaneColor::textMuted(),
        KorvaneColor::surfaceInset(), QMargins(6, 0, 6, 0), QSize(24, 22)));
}

QString VariablesPanelSectionHeader::chevronSymbol() const
{
    return m_isCollapsed ? QStringLiteral("chevron.right") : QStringLiteral("chevron.down");
}

QString VariablesPanelSectionHeader::titleText() const
{
    return Rules::sectionTitle(m_section).toUpper();
}

void VariablesPanelSectionHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onToggle)
        m_onToggle();
}

VariablesPanelRenameField::VariablesPanelRenameField(const QString &text,
    std::function<void(const QString &)> onEdited, std::function<void()> onCommit, std::function<void()> onCancel,
    QWidget *parent)
    : QLineEdit(text, parent)
    , m_onCommit(std::move(onCommit))
    , m_onCancel(std::move(onCancel))
{
    setObjectName(QStringLiteral("variables-panel-rename-field"));
    setPlaceholderText(QStringLiteral("Variable name"));
    setFont(KorvaneFont::monoCaption());
    setFrame(false);
    connect(this, &QLineEdit::textEdited, this, [onEdited = std::move(onEdited)](const QString &typed) {
        if (onEdited)
            onEdited(typed);
    });
}

void VariablesPanelRenameField::detach()
{
    m_detached = true;
}

void VariablesPanelRenameField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Taken here, so no dialog or panel behind the field closes on it.
        event->accept();
        if (!m_detached && m_onCancel)
            m_onCancel();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (!m_detached && m_onCommit)
            m_onCommit();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void VariablesPanelRenameField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_detached && m_onCommit)
        m_onCommit();
}

VariablesPanelRowBase::VariablesPanelRowBase(QWidget *parent)
    : QWidget(parent)
{ }

QList<VariablesPanelSymbolButton *> VariablesPanelRowBase::buttons() const
{
    return findChildren<VariablesPanelSymbolButton *>();
}

void VariablesPanelRowBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintKorvaneSurface(painter, shape, m_marked ? KorvaneSurfaceLevel::inset : KorvaneSurfaceLevel::elevated, 5.0,
        true, appearance);
    if (m_marked)
        strokeRoundedRect(painter, shape, 5.0, KorvaneColor::accentRule().resolved(appearance));
}

namespace {

QHBoxLayout *rowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    return layout;
}

KorvaneTextLabel *oneLine(const QString &text, const QFont &font, const KorvaneDynamicColor &color)
{
    auto *label = new KorvaneTextLabel(text, font, color);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The name, or the rename field in its place while editing.
QWidget *nameOrField(const QString &name, const VariablesPanelRenameInputs &rename, VariablesPanelRenameField *&field)
{
    if (rename.isEditing) {
        field = new VariablesPanelRenameField(
            rename.editingName, rename.onEditingNameChanged, rename.onCommitRename, rename.onCancelRename);
        return field;
    }
    auto *label = oneLine(name, KorvaneFont::caption(), KorvaneColor::text());
    label->setObjectName(QStringLiteral("variables-panel-row-name"));
    // Its full width while there is room, cut short when the marks and badges need it.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setMinimumWidth(24);
    return label;
}

QWidget *mergeMark(const model::ImportedMergeOrigin &origin)
{
    const QString text = Rules::mergeText(origin);
    auto *mark = new VariablesPanelSymbolView(QStringLiteral("arrow.triangle.merge"), KorvaneColor::accentText(),
        {12, 12}, 10);
    mark->setObjectName(QStringLiteral("variables-panel-merge-mark"));
    mark->setAccessibleName(text);
    return contextualHelpIfPresent(mark, text, text);
}

VariablesPanelSymbolButton *rowButton(
    QHBoxLayout *row, const QString &symbol, const KorvaneDynamicColor &tint, const QString &tooltip,
    const std::function<void()> &action, const char *name)
{
    auto *made = new VariablesPanelSymbolButton(symbol, tint, tooltip);
    made->setObjectName(QString::fromLatin1(name));
    QObject::connect(made, &QAbstractButton::clicked, made, [action] {
        if (action)
            action();
    });
    row->addWidget(made);
    return made;
}

} // namespace

VariablesPanelVariableRow::VariablesPanelVariableRow(const model::Variable &variable,
    VariablesPanelSelectionState selectionState, const VariablesPanelRenameInputs &rename, const Actions &actions,
    QWidget *parent)
    : VariablesPanelRowBase(parent)
    , m_variable(variable)
    , m_selectionState(selectionState)
    , m_onTap(actions.onTap)
{
    using State = VariablesPanelSelectionState;
    setObjectName(QStringLiteral("variables-panel-variable-row"));
    m_marked = selectionState != State::none;
    setCursor(Qt::PointingHandCursor);
    QHBoxLayout *row = rowLayout(this);
    if (selectionState == State::align || selectionState == State::export_) {
        auto *mark = new VariablesPanelSymbolView(QStringLiteral("checkmark.circle.fill"),
            selectionState == State::align ? KorvaneColor::accentText() : KorvaneColor::success(), {14, 14}, 13);
        mark->setObjectName(QStringLiteral("variables-panel-selection-mark"));
        row->addWidget(mark);
    }
    const bool derived = variable.role == model::Variable::Role::derived;
    row->addWidget(new VariablesPanelSymbolView(derived ? QStringLiteral("function") : QStringLiteral("number"),
        derived ? KorvaneColor::warning() : KorvaneColor::textMuted(), {18, 16}, 13));

    auto *lines = new QVBoxLayout;
    lines->setSpacing(4);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(5);
    nameLine->addWidget(nameOrField(variable.name, rename, m_renameField), rename.isEditing ? 1 : 0);
    if (!rename.isEditing) {
        if (variable.importMergeOrigin)
            nameLine->addWidget(mergeMark(*variable.importMergeOrigin));
        if (selectionState == State::preview) {
            auto *eye = new VariablesPanelSymbolView(QStringLiteral("eye.fill"), KorvaneColor::accentText(), {14, 12}, 11);
            eye->setObjectName(QStringLiteral("variables-panel-preview-mark"));
            nameLine->addWidget(eye);
        }
        const KorvaneDynamicColor &roleColor = variable.role == model::Variable::Role::imported ? KorvaneColor::accentText()
            : variable.role == model::Variable::Role::user                                    ? KorvaneColor::success()
                                                                                              : KorvaneColor::warningText();
        auto *badge = new VariablesPanelCapsule(
            Rules::roleBadgeText(variable.role), roleColor, roleColor.withOpacity(0.12), QMargins(5, 2, 5, 2));
        badge->setObjectName(QStringLiteral("variables-panel-role-badge"));
        nameLine->addWidget(badge);
        if (variable.isStale)
            nameLine->addWidget(new VariablesPanelStaleBadge(variable.staleReason));
        nameLine->addStretch(1);
    }
    lines->addLayout(nameLine);
    auto *details = oneLine(Rules::variableDetailsLine(variable), KorvaneFont::micro(), KorvaneColor::textSecondary());
    details->setObjectName(QStringLiteral("variables-panel-details"));
    details->setToolTip(variable.provenanceDetail());
    lines->addWidget(details);
    if (const auto range = Rules::rangeTexts(variable)) {
        auto *rangeLine = new QHBoxLayout;
        rangeLine->setSpacing(6);
        rangeLine->addWidget(new KorvaneTextLabel(QStringLiteral("Range:"), KorvaneFont::micro(), KorvaneColor::textSecondary()));
        auto *minimum = new KorvaneTextLabel(range->first, KorvaneFont::micro(), KorvaneColor::accentText());
        minimum->setObjectName(QStringLiteral("variables-panel-range-min"));
        rangeLine->addWidget(minimum);
        rangeLine->addWidget(new KorvaneTextLabel(QStringLiteral("\u2192"), KorvaneFont::micro(), KorvaneColor::textSecondary()));
        auto *maximum = new KorvaneTextLabel(range->second, KorvaneFont::micro(), KorvaneColor::warningText());
        maximum->setObjectName(QStringLiteral("variables-panel-range-max"));
        rangeLine->addWidget(maximum);
        rangeLine->addStretch(1);
        lines->addLayout(rangeLine);
    }
    row->addLayout(lines, 1);
    if (actions.canEdit)
        rowButton(row, QStringLiteral("pencil"), KorvaneColor::textMuted(), {}, rename.onRename, "variables-panel-rename");
    if (actions.canDelete)
        rowButton(row, QStringLiteral("trash"), KorvaneColor::destructive(), {}, actions.onDelete, "variables-panel-delete");
    if (actions.canRefresh && variable.isStale)
        rowButton(row, QStringLiteral("arrow.clockwise"), KorvaneColor::warningText(),
            QStringLiteral("Refresh this derived variable from its source analysis."), actions.onRefresh,
            "variables-panel-refresh");
}

void VariablesPanelVariableRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

VariablesPanelCategoricalRow::VariablesPanelCategoricalRow(const model::CategoricalVariable &variable,
    const VariablesPanelRenameInputs &rename, bool canEdit, bool canDelete, std::function<void()> onDelete,
    QWidget *parent)
    : VariablesPanelRowBase(parent)
    , m_variable(variable)
{
    setObjectName(QStringLiteral("variables-panel-categorical-row"));
    QHBoxLayout *row = rowLayout(this);
    row->addWidget(new VariablesPanelSymbolView(QStringLiteral("textformat"), KorvaneColor::textMuted(), {18, 16}, 13));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(4);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(6);
    nameLine->addWidget(nameOrField(variable.name, rename, m_renameField), rename.isEditing ? 1 : 0);
    if (!rename.isEditing) {
        if (variable.importMergeOrigin)
            nameLine->addWidget(mergeMark(*variable.importMergeOrigin));
        nameLine->addWidget(new VariablesPanelCapsule(
            QStringLiteral("Text"), KorvaneColor::accentText(), KorvaneColor::accentSoft(), QMargins(5, 2, 5, 2)));
        nameLine->addStretch(1);
    }
    lines->addLayout(nameLine);
    auto *counts = oneLine(Rules::categoricalCountsLine(variable), KorvaneFont::micro(), KorvaneColor::textSecondary());
    counts->setObjectName(QStringLiteral("variables-panel-details"));
    lines->addWidget(counts);
    row->addLayout(lines, 1);
    if (canEdit)
        rowButton(row, QStringLiteral("pencil"), KorvaneColor::textMuted(), {}, rename.onRename, "variables-panel-rename");
    if (canDelete)
        rowButton(row, QStringLiteral("trash"), KorvaneColor::destructive(), {}, onDelete, "variables-panel-delete");
}

VariablesPanelDerivedFunctionRow::VariablesPanelDerivedFunctionRow(const model::DerivedFunction &function,
    bool canRefresh, bool canDelete, std::function<void()> onRefresh, std::function<void()> onDelete, QWidget *parent)
    : VariablesPanelRowBase(parent)
    , m_function(function)
    , m_onDelete(std::move(onDelete))
{
    setObjectName(QStringLiteral("variables-panel-function-row"));
    QHBoxLayout *row = rowLayout(this);
    row->addWidget(new VariablesPanelSymbolView(QStringLiteral("function"), KorvaneColor::warning(), {18, 16}, 13));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(5);
    auto *name = oneLine(function.name, KorvaneFont::caption(), KorvaneColor::text());
    name->setObjectName(QStringLiteral("variables-panel-row-name"));
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    name->setMinimumWidth(24);
    nameLine->addWidget(name);
    auto *kind = new VariablesPanelCapsule(variablesPanelKindLabel(function.kind), KorvaneColor::warningText(),
        KorvaneColor::warningSoft(), QMargins(5, 2, 5, 2));
    kind->setObjectName(QStringLiteral("variables-panel-kind-badge"));
    nameLine->addWidget(kind);
    if (function.isStale)
        nameLine->addWidget(new VariablesPanelStaleBadge(function.staleReason));
    nameLine->addStretch(1);
    lines->addLayout(nameLine);
    auto *details = oneLine(Rules::functionDetailsLine(function), KorvaneFont::micro(), KorvaneColor::textSecondary());
    details->setObjectName(QStringLiteral("variables-panel-details"));
    details->setToolTip(Rules::functionHelp(function));
    lines->addWidget(details);
    row->addLayout(lines, 1);
    if (canRefresh && function.isStale)
        rowButton(row, QStringLiteral("arrow.clockwise"), KorvaneColor::warningText(),
            QStringLiteral("Refresh this derived function from its source analysis."), onRefresh,
            "variables-panel-refresh");
    if (canDelete)
        rowButton(row, QStringLiteral("trash"), KorvaneColor::destructive(), QStringLiteral("Delete this derived function."),
            [this] { confirmDelete(); }, "variables-panel-delete");
}

void VariablesPanelDerivedFunctionRow::confirmDelete()
{
    if (m_confirmation)
        return;
    m_confirmation = new QMessageBox(this);
    m_confirmation->setObjectName(QStringLiteral("variables-panel-delete-confirmation"));
    m_confirmation->setWindowTitle(QStringLiteral("Delete ") + m_function.name + QStringLiteral("?"));
    m_confirmation->setText(QStringLiteral("Delete ") + m_function.name + QStringLiteral("?"));
    m_confirmation->setInformativeText(QStringLiteral(
        "Deleting the function keeps generated variables and detaches references from plots and analyses."));
    QPushButton *remove = m_confirmation->addButton(QStringLiteral("Delete Function"), QMessageBox::DestructiveRole);
    m_confirmation->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_confirmation, &QMessageBox::buttonClicked, this, [this, remove](QAbstractButton *chosen) {
        m_confirmation = nullptr;
        if (chosen == remove && m_onDelete)
            m_onDelete();
    });
    connect(m_confirmation, &QObject::destroyed, this, [this] { m_confirmation = nullptr; });
    m_confirmation->open();
}

QString variablesPanelKindLabel(model::DerivedFunction::Kind kind)
{
    return model::displayName(kind);
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceChrome.h"

#include "model/automation/AutomationID.h"
#include "ui/controls/KorvaneAccessibility.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceSymbolButton.h"
#include "ui/workspace/WorkspaceSymbols.h"

#include <QtCore/QTextBoundaryFinder>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace korvane::ui {

namespace {

/// A platform symbol in one theme colour, centred in its frame.
class PanelHeaderSymbolView : public QWidget
{
public:
    PanelHeaderSymbolView(const QString &symbol, const KorvaneDynamicColor &tint, QSize size)
        : m_symbol(symbol)
        , m_tint(tint)
    {
        setFixedSize(size);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setSymbol(const QString &symbol)
    {
        if (symbol == m_symbol)
            return;
        m_symbol = symbol;
        update();
    }
    QString symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRectF frame(QPointF(0, 0), QSizeF(13, 13));
        paintWorkspaceSymbol(
            painter, m_symbol, frame.translated(QRectF(rect()).center() - frame.center()), chromeColor(m_tint, this));
    }

private:
    QString m_symbol;
    const KorvaneDynamicColor &m_tint;
};

/// Ends the title edit on Escape, the platform's exit command.
bool isEscape(const QEvent *event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Escape;
}

} // namespace

// ---- Traffic lights ------------------------------------------------------------------------------

/// One coloured dot with a tiny glyph, pressable only inside its circle.
class AnalysisWorkspacePanelHeader::FigureTrafficLightButton : public QAbstractButton
{
public:
    enum class Role { zoom, minimize, close };

    FigureTrafficLightButton(Role role, const model::AutomationIdentifier &identifier)
        : m_role(role)
    {
        setFixedSize(18, 18);
        setFocusPolicy(Qt::NoFocus);
        setAutomationIdentifier(*this, identifier);
    }

    void configure(const QString &systemImage, bool isEnabled, const QString &help, const QString &value)
    {
        m_systemImage = systemImage;
        // Automation reads the drawn symbol from here.
        setProperty("systemImage", systemImage);
        setEnabled(isEnabled);
        setToolTip(help);
        setAccessibleName(help);
        setKorvaneAccessibilityValue(this, value);
        update();
    }

protected:
    bool hitButton(const QPoint &pos) const override
    {
        // The circle inscribed in the 18-point square: the corners miss.
        const QPointF offset = QPointF(pos) - QRectF(rect()).center();
        return offset.x() * offset.x() + offset.y() * offset.y() <= 9.0 * 9.0;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1.0 : 0.38);
        const QRectF dot(QRectF(rect()).center() - QPointF(6, 6), QSizeF(12, 12));
        painter.setPen(Qt::NoPen);
        painter.setBrush(chromeColor(fill(), this));
        painter.drawEllipse(dot);
        QPen outline(QColor::fromRgbF(0, 0, 0, 0.16), 0.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        outline.setMiterLimit(10);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(dot);
        // A 5.5-point bold glyph is about six points tall.
        const QRectF glyph(QRectF(rect()).center() - QPointF(3.25, 3.25), QSizeF(6.5, 6.5));
        paintWorkspaceSymbol(painter, m_systemImage, glyph, QColor::fromRgbF(0, 0, 0, 0.48));
    }

private:
    const KorvaneDynamicColor &fill() const
    {
        switch (m_role) {
        case Role::zoom:
            return KorvaneColor::success();
        case Role::minimize:
            return KorvaneColor::warning();
        case Role::close:
            break;
        }
        return KorvaneColor::destructive();
    }

    Role m_role;
    QString m_systemImage;
};

/// Zoom, minimise and delete in a row that keeps its own size.
class AnalysisWorkspacePanelHeader::FigureTrafficLightControls : public QWidget
{
public:
    FigureTrafficLightControls(
        std::function<void()> onToggleMaximize, std::function<void()> onToggleMinimize, std::function<void()> onClose)
        : m_zoom(new FigureTrafficLightButton(
            FigureTrafficLightButton::Role::zoom, model::AutomationID::figurePanelMaximizeControl()))
        , m_minimize(new FigureTrafficLightButton(
              FigureTrafficLightButton::Role::minimize, model::AutomationID::figurePanelMinimizeControl()))
        , m_close(new FigureTrafficLightButton(
              FigureTrafficLightButton::Role::close, model::AutomationID::figurePanelDeleteControl()))
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        row->addWidget(m_zoom);
        row->addWidget(m_minimize);
        row->addWidget(m_close);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(m_zoom, &QAbstractButton::clicked, this, [action = std::move(onToggleMaximize)] {
            if (action)
                action();
        });
        connect(m_minimize, &QAbstractButton::clicked, this, [action = std::move(onToggleMinimize)] {
            if (action)
                action();
        });
        connect(m_close, &QAbstractButton::clicked, this, [action = std::move(onClose)] {
            if (action)
                action();
        });
    }

    void configure(bool isMaximized, bool isMinimized, bool canDelete, const QString &deleteHelp)
    {
        m_zoom->configure(isMaximized ? QStringLiteral("arrow.down.right.and.arrow.up.left")
                                      : QStringLiteral("arrow.up.left.and.arrow.down.right"),
            !isMinimized, isMaximized ? QStringLiteral("Restore figure") : QStringLiteral("Maximize figure"),
            isMaximized ? QStringLiteral("maximized") : QStringLiteral("standard"));
        m_minimize->configure(QStringLiteral("minus"), true,
            isMinimized ? QStringLiteral("Restore figure") : QStringLiteral("Minimize figure"),
            isMinimized ? QStringLiteral("minimized") : QStringLiteral("standard"));
        m_close->configure(QStringLiteral("trash"), canDelete, deleteHelp,
            canDelete ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }

private:
    FigureTrafficLightButton *m_zoom;
    FigureTrafficLightButton *m_minimize;
    FigureTrafficLightButton *m_close;
};

// ---- Panel header --------------------------------------------------------------------------------

AnalysisWorkspacePanelHeader::AnalysisWorkspacePanelHeader(const AnalysisWorkspacePanelHeaderValues &values,
    std::optional<KorvaneBinding<QString>> titleBinding, QWidget *leadingAccessory, QWidget *trailingAccessory,
    AnalysisWorkspacePanelHeaderDrag drag, AnalysisWorkspacePanelHeaderActions actions, QWidget *parent)
    : QWidget(parent)
    , m_values(values)
    , m_titleBinding(std::move(titleBinding))
    , m_drag(std::move(drag))
    , m_actions(std::move(actions))
    , m_cluster(new QWidget)
    , m_symbol(new PanelHeaderSymbolView(values.systemImage, KorvaneColor::textMuted(), QSize(16, 16)))
    , m_title(new KorvaneTextLabel(values.title, KorvaneFont::section(), KorvaneColor::text()))
    , m_titleField(new QLineEdit)
    , m_renameButton(new WorkspaceSymbolButton(QStringLiteral("square.and.pencil"), QStringLiteral("Rename figure")))
    , m_subtitle(new KorvaneTextLabel(QString(), KorvaneFont::micro(), KorvaneColor::textMuted()))
    , m_lights(new FigureTrafficLightControls(
          [this] {
              if (m_actions.onToggleMaximize)
                  m_actions.onToggleMaximize();
          },
          [this] {
              if (m_actions.onToggleMinimize)
                  m_actions.onToggleMinimize();
          },
          [this] { requestDelete(); }))
{
    setObjectName(QStringLiteral("analysis-workspace-panel-header"));
    setFixedHeight(42);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_title->setObjectName(QStringLiteral("analysis-workspace-panel-header-title"));
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_subtitle->setObjectName(QStringLiteral("analysis-workspace-panel-header-subtitle"));
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_titleField->setObjectName(QStringLiteral("analysis-workspace-panel-header-title-field"));
    m_titleField->setFrame(false);
    m_titleField->setPlaceholderText(QStringLiteral("Figure name"));
    m_titleField->setFont(KorvaneFont::monoValue());
    m_titleField->setToolTip(QStringLiteral("Press Enter to commit or Escape to cancel"));
    m_titleField->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_titleField->installEventFilter(this);
    connect(m_titleField, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_pendingTitle = text;
        m_titleField->setFixedWidth(qRound(titleEditFieldWidth(text)));
    });
    connect(m_titleField, &QLineEdit::returnPressed, this, &AnalysisWorkspacePanelHeader::commitTitleEditing);

    m_renameButton->setObjectName(QStringLiteral("analysis-workspace-panel-header-rename"));
    m_renameButton->setFixedSize(24, 24);
    static_cast<WorkspaceSymbolButton *>(m_renameButton)->setTint(KorvaneColor::textMuted());
    connect(m_renameButton, &QAbstractButton::clicked, this, &AnalysisWorkspacePanelHeader::beginTitleEditing);

    // Title cluster: the symbol, then the title line over the subtitle.
    auto *cluster = new QHBoxLayout(m_cluster);
    cluster->setContentsMargins(0, 0, 0, 0);
    cluster->setSpacing(10);
    cluster->addWidget(m_symbol);
    auto *lines = new QVBoxLayout;
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    auto *titleLine = new QHBoxLayout;
    titleLine->setContentsMargins(0, 0, 0, 0);
    titleLine->setSpacing(4);
    titleLine->addWidget(m_title, 1);
    titleLine->addWidget(m_titleField);
    titleLine->addWidget(m_renameButton);
    lines->addLayout(titleLine);
    lines->addWidget(m_subtitle);
    lines->setAlignment(Qt::AlignVCenter);
    cluster->addLayout(lines, 1);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(10);
    // Presses on the cluster fall through to the header: its background is the drag layer.
    row->addWidget(m_cluster);
    if (leadingAccessory)
        row->addWidget(leadingAccessory);
    row->addSpacing(6);
    row->addStretch(1);
    if (trailingAccessory)
        row->addWidget(trailingAccessory);
    row->addWidget(m_lights);
    refresh();
}

AnalysisWorkspacePanelHeader::~AnalysisWorkspacePanelHeader()
{
    if (m_confirmation)
        m_confirmation->deleteLater();
}

void AnalysisWorkspacePanelHeader::setValues(const AnalysisWorkspacePanelHeaderValues &values)
{
    m_values = values;
    refresh();
}

QString AnalysisWorkspacePanelHeader::subtitleHelpText(const std::optional<QString> &subtitle, bool offersRename)
{
    const QString rest = offersRename ? QStringLiteral("Drag header to move. Use the rename button to rename.")
                                      : QStringLiteral("Drag header to move.");
    if (subtitle && !subtitle->isEmpty())
        return *subtitle + QStringLiteral(". ") + rest;
    return rest;
}

double AnalysisWorkspacePanelHeader::titleEditFieldWidth(const QString &pendingTitle)
{
    int characters = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, pendingTitle);
    while (graphemes.toNextBoundary() != -1)
        ++characters;
    return std::min(std::max(std::max(characters, 6) * 8.5 + 24.0, 80.0), 360.0);
}

QString AnalysisWorkspacePanelHeader::committedTitle(const QString &pendingTitle)
{
    const QString trimmed = pendingTitle.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Figure") : trimmed;
}

QString AnalysisWorkspacePanelHeader::pendingTitle() const
{
    return m_pendingTitle;
}

void AnalysisWorkspacePanelHeader::beginTitleEditing()
{
    if (!m_titleBinding)
        return;
    // The field starts from the title shown, not from the bound name.
    m_pendingTitle = m_values.title;
    m_isEditingTitle = true;
    m_titleField->setText(m_pendingTitle);
    refresh();
    QTimer::singleShot(0, m_titleField, [this] {
        if (m_isEditingTitle) {
            m_titleField->setFocus(Qt::OtherFocusReason);
            m_titleField->selectAll();
        }
    });
}

void AnalysisWorkspacePanelHeader::commitTitleEditing()
{
    if (!m_titleBinding || !m_isEditingTitle)
        return;
    m_pendingTitle = m_titleField->text();
    // Written even when unchanged; the owner decides what a rename to the same name means.
    if (m_titleBinding->set)
        m_titleBinding->set(committedTitle(m_pendingTitle));
    endTitleEditing();
}

void AnalysisWorkspacePanelHeader::cancelTitleEditing()
{
    if (!m_isEditingTitle)
        return;
    m_pendingTitle.clear();
    endTitleEditing();
}

void AnalysisWorkspacePanelHeader::endTitleEditing()
{
    m_isEditingTitle = false;
    m_titleField->clearFocus();
    refresh();
}

void AnalysisWorkspacePanelHeader::requestDelete()
{
    if (!m_values.requiresDeleteConfirmation) {
        if (m_actions.onDelete)
            m_actions.onDelete();
        return;
    }
    if (m_confirmation)
        return;
    auto *dialog = new QMessageBox(this);
    dialog->setObjectName(QStringLiteral("analysis-workspace-panel-delete-confirmation"));
    dialog->setIcon(QMessageBox::Warning);
    const QString title = QStringLiteral("Delete ") + m_values.title + QStringLiteral("?");
    dialog->setWindowTitle(title);
    dialog->setText(title);
    dialog->setInformativeText(m_values.deleteConfirmationMessage);
    dialog->setTextFormat(Qt::PlainText);
    QPushButton *remove = dialog->addButton(QStringLiteral("Delete"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("analysis-workspace-panel-delete-confirm"));
    QPushButton *cancel = dialog->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("analysis-workspace-panel-delete-cancel"));
    dialog->setDefaultButton(cancel);
    dialog->setEscapeButton(cancel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QMessageBox::buttonClicked, this, [this, remove](QAbstractButton *button) {
        if (button == remove && m_actions.onDelete)
            m_actions.onDelete();
    });
    m_confirmation = dialog;
    dialog->open();
}

QSize AnalysisWorkspacePanelHeader::sizeHint() const
{
    return {QWidget::sizeHint().width(), 42};
}

bool AnalysisWorkspacePanelHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_titleField && isEscape(event)) {
        cancelTitleEditing();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AnalysisWorkspacePanelHeader::refresh()
{
    const bool offersRename = m_titleBinding.has_value();
    const bool editing = offersRename && m_isEditingTitle;
    static_cast<PanelHeaderSymbolView *>(m_symbol)->setSymbol(m_values.systemImage);
    m_title->setText(m_values.title);
    m_title->setVisible(!editing);
    m_titleField->setVisible(editing);
    m_titleField->setFixedWidth(qRound(titleEditFieldWidth(m_pendingTitle)));
    m_renameButton->setVisible(offersRename && !editing);
    const bool showsSubtitle = m_values.subtitle && !m_values.subtitle->isEmpty();
    m_subtitle->setText(showsSubtitle ? *m_values.subtitle : QString());
    m_subtitle->setVisible(showsSubtitle);
    m_cluster->setToolTip(subtitleHelpText(m_values.subtitle, offersRename));
    m_lights->configure(m_values.isMaximized, m_values.isMinimized, m_values.canDelete, m_values.deleteHelp);
}

void AnalysisWorkspacePanelHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(0.92);
    painter.fillRect(rect(), chromeColor(KorvaneColor::surfaceElevated(), this));
}

void AnalysisWorkspacePanelHeader::mousePressEvent(QMouseEvent *event)
{
    // While a title is edited the background takes no pointer input at all.
    if (m_isEditingTitle || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressPosition = event->globalPosition();
    m_isDragging = false;
    event->accept();
}

void AnalysisWorkspacePanelHeader::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressPosition || m_isEditingTitle) {
        event->ignore();
        return;
    }
    const QPointF travel = event->globalPosition() - *m_pressPosition;
    if (!m_isDragging && std::hypot(travel.x(), travel.y()) < m_drag.minimumDistance)
        return;
    m_isDragging = true;
    if (m_drag.onChanged)
        m_drag.onChanged(travel);
}

void AnalysisWorkspacePanelHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressPosition) {
        event->ignore();
        return;
    }
    const QPointF travel = event->globalPosition() - *m_pressPosition;
    const bool wasDragging = m_isDragging;
    m_pressPosition.reset();
    m_isDragging = false;
    if (wasDragging && m_drag.onEnded)
        m_drag.onEnded(travel);
}

void AnalysisWorkspacePanelHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_isEditingTitle || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressPosition.reset();
    m_isDragging = false;
    if (m_values.isMinimized) {
        if (m_actions.onToggleMinimize)
            m_actions.onToggleMinimize();
    } else if (m_actions.onToggleMaximize) {
        m_actions.onToggleMaximize();
    }
}

} // namespace korvane::ui

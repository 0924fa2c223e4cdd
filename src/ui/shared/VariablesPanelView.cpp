// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/VariablesPanelView.h"

#include "model/figure/VariablesPanelSection.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/shared/VariablesPanelRows.h"
#include "ui/shared/VariablesPanelScopeSwitch.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace Rules = VariablesPanelRules;
using model::FigureInputID;
using model::VariablesPanelScope;
using model::VariablesPanelSectionID;

namespace {

// The 1-point rule under an expanded section.
class SectionRule : public QWidget
{
public:
    SectionRule() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), KorvaneColor::rule().withOpacity(0.72).resolved(korvaneEffectiveAppearance(this)));
    }
};

// Rows of a section that has just collapsed, drawn as they were while they fade out.
class FadingRows : public QWidget
{
public:
    explicit FadingRows(const QPixmap &rows)
        : m_rows(rows)
    {
        setObjectName(QStringLiteral("variables-panel-fading-rows"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedHeight(qRound(rows.height() / rows.devicePixelRatio()));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_rows);
    }

private:
    QPixmap m_rows;
};

// Fades @p target between two opacities over 0.16 s, easing in and out; @p done runs at the end.
void fadeSectionRows(QWidget *target, double from, double to, std::function<void()> done)
{
    auto *effect = new QGraphicsOpacityEffect(target);
    effect->setOpacity(from);
    target->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(160);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    fade->setStartValue(from);
    fade->setEndValue(to);
    QObject::connect(fade, &QPropertyAnimation::finished, target, std::move(done));
    fade->start();
}

// A listed item with the extra rows its host shows under it.
QWidget *rowGroup(QWidget *row, const std::function<QWidget *(const FigureInputID &)> &inputUseRows,
    const FigureInputID &input)
{
    if (!inputUseRows)
        return row;
    auto *group = new QWidget;
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(row);
    if (QWidget *extra = inputUseRows(input))
        column->addWidget(extra);
    return group;
}

} // namespace

VariablesPanelView::VariablesPanelView(VariablesPanelInputs inputs, QWidget *parent)
    : QWidget(parent)
    , m_inputs(std::move(inputs))
    , m_reduceMotion(!QApplication::isEffectEnabled(Qt::UI_General))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("variables-panel"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    rebuild();
}

VariablesPanelView::~VariablesPanelView() = default;

void VariablesPanelView::setInputs(VariablesPanelInputs inputs)
{
    m_inputs = std::move(inputs);
    rebuild();
}

VariablesPanelScope VariablesPanelView::effectiveScope() const
{
    return Rules::effectiveScope(m_inputs.scope, {m_inputs.figureInputIDs, m_inputs.figureVariableIDs});
}

void VariablesPanelView::rebuild()
{
    if (m_content) {
        // The fields going away must not commit what their removal looks like.
        for (VariablesPanelRenameField *field : m_content->findChildren<VariablesPanelRenameField *>())
            field->detach();
        m_content->hide();
        m_content->deleteLater();
    }
    m_sectionBodies.clear();
    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = nullptr;
    m_scopeSwitch = nullptr;
    if (m_inputs.showsHeader) {
        m_header = buildHeader();
        column->addWidget(m_header);
    }
    QWidget *sections = buildSections();
    if (m_inputs.usesScrollView) {
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("variables-panel-scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        sections->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        scroll->setWidget(sections);
        column->addWidget(scroll, 1);
    } else {
        column->addWidget(sections);
        column->addStretch(1);
    }
    m_column->addWidget(m_content);
    // Shown now rather than on the layout's next turn, so the rows count as shown at once.
    m_content->show();
    focusRenameField();
}

QWidget *VariablesPanelView::buildHeader()
{
    auto *header = new KorvanePanelHeader(KorvanePanelHeader::Kind::panel, false, true);
    header->setObjectName(QStringLiteral("variables-panel-header"));
    header->setFixedHeight(44);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(6);
    if (m_inputs.showsTitle) {
        auto *symbol = new VariablesPanelSymbolView(QStringLiteral("tablecells"), KorvaneColor::textSecondary(), {14, 14}, 12);
        row->addWidget(symbol);
        row->addWidget(new KorvaneTextLabel(QStringLiteral("DATA"), KorvaneFont::label(), KorvaneColor::textSecondary()));
    }
    const Rules::FigureSets sets {m_inputs.figureInputIDs, m_inputs.figureVariableIDs};
    const bool canEdit = Rules::canEditScope(m_inputs.isScopeEditable, sets);
    KorvaneBinding<VariablesPanelScope> scope {
        [this] { return effectiveScope(); },
        [this, canEdit](const VariablesPanelScope &value) {
            if (canEdit && m_inputs.onScopeChange)
                m_inputs.onScopeChange(value);
        }};
    m_scopeSwitch = new VariablesPanelScopeSwitch(scope, canEdit, m_inputs.scopeLockedTooltip);
    row->addWidget(m_scopeSwitch, 1);
    row->addSpacing(8);
    if (m_inputs.isPinControlVisible) {
        auto *pin = new VariablesPanelSymbolButton(
            m_inputs.isPinned ? QStringLiteral("pin.fill") : QStringLiteral("pin"),
            m_inputs.isPinned ? KorvaneColor::accentText() : KorvaneColor::textMuted(),
            m_inputs.isPinned ? QStringLiteral("Float variables panel") : QStringLiteral("Pin variables panel"));
        pin->setObjectName(QStringLiteral("variables-panel-pin"));
        pin->setFixedSize(28, 28);
        connect(pin, &QAbstractButton::clicked, this, [this] {
            if (m_inputs.onPinToggle)
                m_inputs.onPinToggle();
        });
        row->addWidget(pin);
    }
    // Dragging needs both callbacks; with one of them the header stays still.
    if (m_inputs.onHeaderDragChanged && m_inputs.onHeaderDragEnded)
        header->installEventFilter(this);
    return header;
}

bool VariablesPanelView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_header)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragStart = static_cast<QMouseEvent *>(event)->globalPosition();
        m_dragging = false;
        break;
    case QEvent::MouseMove:
        if (m_dragStart) {
            const QPointF location = static_cast<QMouseEvent *>(event)->globalPosition();
            if (!m_dragging && QLineF(*m_dragStart, location).length() >= 10.0)
                m_dragging = true;
            if (m_dragging && m_inputs.onHeaderDragChanged)
                m_inputs.onHeaderDragChanged({*m_dragStart, location});
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragStart && m_dragging && m_inputs.onHeaderDragEnded)
            m_inputs.onHeaderDragEnded({*m_dragStart, static_cast<QMouseEvent *>(event)->globalPosition()});
        m_dragStart.reset();
        m_dragging = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *VariablesPanelView::buildSections()
{
    auto *sections = new QWidget;
    sections->setObjectName(QStringLiteral("variables-panel-sections"));
    auto *column = new QVBoxLayout(sections);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const Rules::FigureSets sets {m_inputs.figureInputIDs, m_inputs.figureVariableIDs};
    const QList<model::Variable> variables = Rules::visibleVariables(m_inputs.variables, m_inputs.scope, sets);
    const QList<model::DerivedFunction> functions
        = Rules::visibleDerivedFunctions(m_inputs.derivedFunctions, m_inputs.scope, sets);
    const QList<model::CategoricalVariable> categorical
        = Rules::visibleCategoricalVariables(m_inputs.categoricalVariables, m_inputs.scope, sets);
    const VariablesPanelRowActions &actions = m_inputs.rowActions;
    m_refreshAll = nullptr;

    for (const model::Variable::Role role :
        {model::Variable::Role::imported, model::Variable::Role::user, model::Variable::Role::derived}) {
        QList<model::Variable> items;
        for (const model::Variable &variable : variables) {
            if (variable.role == role)
                items.append(variable);
        }
        QWidget *trailing = nullptr;
        const bool anyStale
            = std::any_of(items.cbegin(), items.cend(), [](const model::Variable &v) { return v.isStale; });
        if (role == model::Variable::Role::derived && anyStale && actions.onVariableRefresh) {
            auto *refreshAll = new VariablesPanelSymbolButton(QStringLiteral("arrow.clockwise"),
                KorvaneColor::warningText(), QStringLiteral("Refresh all stale derived outputs."));
            refreshAll->setObjectName(QStringLiteral("variables-panel-refresh-all"));
            connect(refreshAll, &QAbstractButton::clicked, this, [refresh = actions.onVariableRefresh, items] {
                for (const model::Variable &variable : items) {
                    if (variable.isStale)
                        refresh(variable);
                }
            });
            trailing = m_refreshAll = refreshAll;
        }
        addSection(column, model::variablesPanelSection(role), int(items.size()), trailing, [&, items](QVBoxLayout *rows) {
            for (const model::Variable &variable : items) {
                VariablesPanelRenameInputs rename;
                rename.isEditing = m_editingNumericVariableId == variable.id;
                rename.editingName = m_editingName;
                rename.onEditingNameChanged = [this](const QString &typed) { m_editingName = typed; };
                rename.onRename = [this, variable] { startNumericRename(variable); };
                rename.onCommitRename = [this] { commitRename(); };
                rename.onCancelRename = [this] { cancelRename(); };
                VariablesPanelVariableRow::Actions rowActions;
                rowActions.canEdit = bool(actions.onVariableRename);
                rowActions.canDelete = bool(actions.onVariableDelete);
                rowActions.canRefresh = bool(actions.onVariableRefresh);
                rowActions.onTap = [tap = actions.onVariableTap, variable] {
                    if (tap)
                        tap(variable);
                };
                rowActions.onDelete = [remove = actions.onVariableDelete, variable] { remove(variable); };
                rowActions.onRefresh = [refresh = actions.onVariableRefresh, variable] { refresh(variable); };
                const VariablesPanelSelectionState state
                    = actions.selectionState ? actions.selectionState(variable.id) : VariablesPanelSelectionState::none;
                rows->addWidget(rowGroup(new VariablesPanelVariableRow(variable, state, rename, rowActions),
                    m_inputs.inputUseRows, {FigureInputID::Kind::numeric, variable.id}));
            }
        });
    }
    addSection(column, VariablesPanelSectionID::derivedFunctions, int(functions.size()), nullptr,
        [&](QVBoxLayout *rows) {
            for (const model::DerivedFunction &function : functions) {
                auto *row = new VariablesPanelDerivedFunctionRow(function, bool(actions.onDerivedFunctionRefresh),
                    bool(actions.onDerivedFunctionDelete),
                    [refresh = actions.onDerivedFunctionRefresh, function] { refresh(function); },
                    [remove = actions.onDerivedFunctionDelete, function] { remove(function); });
                rows->addWidget(rowGroup(row, m_inputs.inputUseRows, {FigureInputID::Kind::function, function.id}));
            }
        });
    addSection(column, VariablesPanelSectionID::textCategories, int(categorical.size()), nullptr,
        [&](QVBoxLayout *rows) {
            for (const model::CategoricalVariable &variable : categorical) {
                VariablesPanelRenameInputs rename;
                rename.isEditing = m_editingCategoricalVariableId == variable.id;
                rename.editingName = m_editingName;
                rename.onEditingNameChanged = [this](const QString &typed) { m_editingName = typed; };
                rename.onRename = [this, variable] { startCategoricalRename(variable); };
                rename.onCommitRename = [this] { commitRename(); };
                rename.onCancelRename = [this] { cancelRename(); };
                auto *row = new VariablesPanelCategoricalRow(variable, rename, bool(actions.onCategoricalRename),
                    bool(actions.onCategoricalDelete),
                    [remove = actions.onCategoricalDelete, variable] { remove(variable); });
                rows->addWidget(rowGroup(row, m_inputs.inputUseRows, {FigureInputID::Kind::categorical, variable.id}));
            }
        });
    return sections;
}

void VariablesPanelView::addSection(QVBoxLayout *column, VariablesPanelSectionID section, int count,
    QWidget *trailing, const std::function<void(QVBoxLayout *)> &addRows)
{
    const QSet<VariablesPanelSectionID> collapsedSet
        = m_inputs.collapsedSectionIDs ? m_inputs.collapsedSectionIDs() : QSet<VariablesPanelSectionID> {};
    const bool collapsed = collapsedSet.contains(section);
    column->addWidget(new VariablesPanelSectionHeader(
        section, count, collapsed, [this, section] { toggleSection(section); }, trailing, false, collapsed));
    // A toggle fades once the host's set shows the new state; until then the section keeps its look.
    const bool fades = m_pendingFade && m_pendingFade->section == section && m_pendingFade->collapsing == collapsed;
    if (collapsed) {
        if (fades && !m_pendingFade->rows.isNull()) {
            auto *fading = new FadingRows(m_pendingFade->rows);
            column->addWidget(fading);
            fadeSectionRows(fading, 1.0, 0.0, [fading] {
                fading->hide();
                fading->deleteLater();
            });
        }
        if (fades)
            m_pendingFade.reset();
        return;
    }
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("variables-panel-section-body"));
    auto *rows = new QVBoxLayout(body);
    rows->setSpacing(6);
    if (count == 0) {
        rows->setContentsMargins(12, 6, 12, 12);
        auto *message = new KorvaneTextLabel(
            Rules::emptySectionMessage(section, effectiveScope() == VariablesPanelScope::figureOnly),
            KorvaneFont::caption(), KorvaneColor::textSecondary());
        message->setObjectName(QStringLiteral("variables-panel-empty-message"));
        message->setWraps(true);
        rows->addWidget(message);
    } else {
        rows->setContentsMargins(12, 0, 12, 12);
        addRows(rows);
    }
    column->addWidget(body);
    column->addWidget(new SectionRule);
    m_sectionBodies.insert(section, body);
    if (fades) {
        m_pendingFade.reset();
        // The rows exist at once; only their opacity follows.
        fadeSectionRows(body, 0.0, 1.0, [body] { body->setGraphicsEffect(nullptr); });
    }
}

void VariablesPanelView::toggleSection(VariablesPanelSectionID section)
{
    if (!m_inputs.onSectionCollapsedChange)
        return;
    const bool collapsed = m_inputs.collapsedSectionIDs && m_inputs.collapsedSectionIDs().contains(section);
    m_pendingFade.reset();
    if (!m_reduceMotion) {
        SectionFade fade {section, !collapsed, {}};
        QWidget *body = m_sectionBodies.value(section);
        if (fade.collapsing && body && body->isVisible())
            fade.rows = body->grab();
        m_pendingFade = fade;
    }
    m_inputs.onSectionCollapsedChange(section, !collapsed);
}

QList<VariablesPanelSectionHeader *> VariablesPanelView::sectionHeaders() const
{
    return m_content ? m_content->findChildren<VariablesPanelSectionHeader *>() : QList<VariablesPanelSectionHeader *> {};
}

VariablesPanelSectionHeader *VariablesPanelView::sectionHeader(VariablesPanelSectionID section) const
{
    for (VariablesPanelSectionHeader *header : sectionHeaders()) {
        if (header->section() == section)
            return header;
    }
    return nullptr;
}

void VariablesPanelView::startNumericRename(const model::Variable &variable)
{
    m_editingCategoricalVariableId.reset();
    m_editingNumericVariableId = variable.id;
    m_editingName = variable.name;
    m_selectsRenameText = true;
    rebuild();
}

void VariablesPanelView::startCategoricalRename(const model::CategoricalVariable &variable)
{
    m_editingNumericVariableId.reset();
    m_editingCategoricalVariableId = variable.id;
    m_editingName = variable.name;
    m_selectsRenameText = true;
    rebuild();
}

void VariablesPanelView::commitRename()
{
    const std::optional<QString> name = Rules::committedName(m_editingName);
    const std::optional<QUuid> numeric = m_editingNumericVariableId;
    const std::optional<QUuid> categorical = m_editingCategoricalVariableId;
    // Closed before the host hears of it, so a host that redraws at once sees no open field.
    cancelRename();
    if (!name)
        return;
    if (numeric && m_inputs.rowActions.onVariableRename)
        m_inputs.rowActions.onVariableRename(*numeric, *name);
    else if (categorical && m_inputs.rowActions.onCategoricalRename)
        m_inputs.rowActions.onCategoricalRename(*categorical, *name);
}

void VariablesPanelView::cancelRename()
{
    const bool wasEditing = m_editingNumericVariableId || m_editingCategoricalVariableId;
    m_editingNumericVariableId.reset();
    m_editingCategoricalVariableId.reset();
    m_editingName.clear();
    if (wasEditing)
        rebuild();
}

void VariablesPanelView::focusRenameField()
{
    if (!m_content)
        return;
    for (VariablesPanelRenameField *field : m_content->findChildren<VariablesPanelRenameField *>()) {
        field->setFocus(Qt::OtherFocusReason);
        // A field drawn again while the user types keeps the caret where typing goes on.
        if (m_selectsRenameText)
            field->selectAll();
        else
            field->end(false);
    }
    m_selectsRenameText = false;
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportAlignVariablesPage.h"

#include "state/core/AppState.h"
#include "state/imports/DataImportVariableCreationModel.h"
#include "ui/controls/KorvaneFormField.h"
#include "ui/controls/KorvaneInspectorControls.h"
#include "ui/controls/KorvaneInspectorMenu.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportVariablesPageHeader.h"
#include "ui/theme/KorvaneFont.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

using Property = state::DataImportVariableCreationModel::Property;
using state::AppStateField;

void addDataImportVariableEdits(state::AppState &state, VariablesPanelRowActions &actions)
{
    state::AppState *s = &state;
    actions.onVariableRename = [s](const QUuid &id, const QString &name) { s->renameVariable(id, name); };
    actions.onVariableDelete = [s](const model::Variable &variable) { s->removeVariable(variable); };
    // The refresh runs on; its outcome reaches the lists through the state.
    actions.onVariableRefresh = [s](const model::Variable &variable) { s->refreshDerivedOutputAndRecompute(variable.id); };
    actions.onCategoricalRename = [s](const QUuid &id, const QString &name) { s->renameCategoricalVariable(id, name); };
    actions.onCategoricalDelete
        = [s](const model::CategoricalVariable &variable) { s->removeCategoricalVariable(variable); };
    actions.onDerivedFunctionRefresh
        = [s](const model::DerivedFunction &function) { s->refreshDerivedOutputAndRecompute(function.id); };
    actions.onDerivedFunctionDelete = [s](const model::DerivedFunction &function) { s->deleteDerivedFunction(function.id); };
}

VariablesPanelInputs dataImportVariablesListInputs(state::AppState &state, VariablesPanelRowActions actions)
{
    state::AppState *s = &state;
    VariablesPanelInputs inputs;
    inputs.variables = state.variables();
    inputs.derivedFunctions = state.derivedFunctions();
    inputs.categoricalVariables = state.categoricalVariables();
    inputs.scope = model::VariablesPanelScope::all;
    inputs.rowActions = std::move(actions);
    inputs.isScopeEditable = false;
    inputs.isPinned = true;
    inputs.isPinControlVisible = false;
    inputs.showsHeader = false;
    inputs.showsTitle = false;
    inputs.usesScrollView = false;
    inputs.collapsedSectionIDs = [s] { return s->collapsedVariablesPanelSections(); };
    inputs.onSectionCollapsedChange
        = [s](model::VariablesPanelSectionID section, bool collapsed) { s->setVariablesPanelSection(section, collapsed); };
    return inputs;
}

DataImportAlignVariablesPage::DataImportAlignVariablesPage(
    state::AppState &state, state::DataImportVariableCreationModel &model, std::function<void()> onBack, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_model(model)
    , m_onBack(std::move(onBack))
    , m_header(new DataImportVariablesPageHeader(QStringLiteral("Align variables"), [this] {
        if (m_onBack)
            m_onBack();
    }))
{
    setObjectName(QStringLiteral("data-import-align-variables-page"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(dataImportPageScrollArea(m_scrollColumn), 1);
    m_list = new VariablesPanelView(listInputs());
    m_scrollColumn->addWidget(m_list);
    m_scrollColumn->addStretch(1);
    rebuildControls();

    connect(&m_model, &state::DataImportVariableCreationModel::propertyChanged, this, [this](Property property) {
        switch (property) {
        // The fields show what is typed already; redrawing them would take the focus away.
        case Property::alignFilterMin:
        case Property::alignFilterMax:
        case Property::alignRefFilterMin:
        case Property::alignRefFilterMax:
            return;
        case Property::selectedVariablesForAlign:
            m_list->setInputs(listInputs());
            rebuildControls();
            return;
        case Property::alignPositiveOnly:
        case Property::alignEnableRefFilter:
        case Property::alignRefFilterCol:
            rebuildControls();
            return;
        default:
            return;
        }
    });
    connect(&m_state, &state::AppState::fieldChanged, this, &DataImportAlignVariablesPage::stateFieldChanged);
}

void DataImportAlignVariablesPage::stateFieldChanged(AppStateField field)
{
    switch (field) {
    case AppStateField::variables:
    case AppStateField::derivedFunctions:
    case AppStateField::categoricalVariables:
    case AppStateField::collapsedVariablesPanelSections:
    case AppStateField::previewVariableIds:
        m_list->setInputs(listInputs());
        rebuildControls();
        break;
    case AppStateField::loadedFiles:
        rebuildControls();
        break;
    default:
        break;
    }
}

VariablesPanelRowActions DataImportAlignVariablesPage::alignRowActions() const
{
    VariablesPanelRowActions actions;
    state::AppState *s = &m_state;
    state::DataImportVariableCreationModel *model = &m_model;
    actions.selectionState = [s, model](const QUuid &id) {
        if (model->selectedVariablesForAlign().contains(id))
            return VariablesPanelSelectionState::align;
        if (s->previewVariableIds().contains(id))
            return VariablesPanelSelectionState::preview;
        return VariablesPanelSelectionState::none;
    };
    actions.onVariableTap = [model](const model::Variable &variable) {
        QSet<QUuid> picks = model->selectedVariablesForAlign();
        if (!picks.remove(variable.id))
            picks.insert(variable.id);
        model->setSelectedVariablesForAlign(picks);
    };
    addDataImportVariableEdits(m_state, actions);
    return actions;
}

VariablesPanelInputs DataImportAlignVariablesPage::listInputs() const
{
    return dataImportVariablesListInputs(m_state, alignRowActions());
}

void DataImportAlignVariablesPage::rebuildControls()
{
    if (m_controls) {
        m_controls->hide();
        m_controls->deleteLater();
    }
    m_controls = new QWidget;
    m_controls->setObjectName(QStringLiteral("data-import-align-controls"));
    auto *form = new QVBoxLayout(m_controls);
    form->setContentsMargins(12, 12, 12, 12);
    form->setSpacing(9);
    form->addWidget(
        dataImportPageWrapped(new KorvaneInspectorNote(QStringLiteral("Align variables to the same size (Intersection Filter)."))));
    state::DataImportVariableCreationModel *model = &m_model;
    const qsizetype picks = m_model.selectedVariablesForAlign().size();
    if (picks < 2) {
        auto *hint = new KorvaneTextLabel(QStringLiteral("Select 2+ variables from the list below."),
            [] {
                QFont font = KorvaneFont::caption();
                font.setItalic(true);
                return font;
            }(),
            KorvaneColor::textSecondary());
        hint->setObjectName(QStringLiteral("data-import-align-hint"));
        form->addWidget(dataImportPageWrapped(hint));
    } else {
        auto *countRow = new QHBoxLayout;
        auto *count = new KorvaneTextLabel(
            QString::number(picks) + QStringLiteral(" variables selected"), KorvaneFont::label(), KorvaneColor::text());
        count->setObjectName(QStringLiteral("data-import-align-count"));
        countRow->addWidget(count);
        countRow->addStretch(1);
        auto *clear = new KorvaneInspectorButton(QStringLiteral("Clear"));
        clear->setObjectName(QStringLiteral("data-import-align-clear"));
        connect(clear, &QPushButton::clicked, this, [model] { model->setSelectedVariablesForAlign({}); });
        countRow->addWidget(clear);
        form->addLayout(countRow);

        form->addWidget(new KorvaneInspectorToggleField(QStringLiteral("Filters"), QStringLiteral("Only Positive (>0)"),
            {[model] { return model->alignPositiveOnly(); }, [model](const bool &on) { model->setAlignPositiveOnly(on); }}));
        form->addWidget(new KorvaneInspectorField(QStringLiteral("Range"),
            dataImportBoundRow(m_model.alignFilterMin(), [model](const QString &text) { model->setAlignFilterMin(text); },
                m_model.alignFilterMax(), [model](const QString &text) { model->setAlignFilterMax(text); },
                QStringLiteral("\u2013"), QStringLiteral("data-import-align-range"))));

        // The disclosure group: opening it switches the interval filter on, closing it off.
        auto *disclosure = new QToolButton;
        disclosure->setObjectName(QStringLiteral("data-import-align-interval-group"));
        disclosure->setText(QStringLiteral("Interval Filter (Alpha/Time)"));
        disclosure->setFont(KorvaneFont::caption());
        disclosure->setCheckable(true);
        disclosure->setChecked(m_model.alignEnableRefFilter());
        disclosure->setAutoRaise(true);
        disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        disclosure->setArrowType(m_model.alignEnableRefFilter() ? Qt::DownArrow : Qt::RightArrow);
        connect(disclosure, &QToolButton::toggled, this, [model](bool open) { model->setAlignEnableRefFilter(open); });
        form->addWidget(disclosure);
        if (m_model.alignEnableRefFilter()) {
            auto *group = new QWidget;
            auto *groupColumn = new QVBoxLayout(group);
            groupColumn->setContentsMargins(0, 4, 0, 0);
            groupColumn->setSpacing(9);
            QList<KorvaneInspectorChoice<QString>> choices {{QStringLiteral("Select..."), QString(), std::nullopt}};
            if (const auto parent = m_model.parentFileOfSelection(m_state.variables(), m_state.loadedFiles())) {
                for (const QString &header : parent->headers)
                    choices.append({header, header, std::nullopt});
            }
            auto *menu = new KorvaneInspectorMenu<QString>(QStringLiteral("Column"),
                {[model] { return model->alignRefFilterCol(); },
                    [model](const QString &name) { model->setAlignRefFilterCol(name); }},
                choices);
            menu->setObjectName(QStringLiteral("data-import-align-column"));
            groupColumn->addWidget(new KorvaneInspectorField(QStringLiteral("Column"), menu));
            groupColumn->addWidget(new KorvaneInspectorField(QStringLiteral("Interval"),
                dataImportBoundRow(m_model.alignRefFilterMin(),
                    [model](const QString &text) { model->setAlignRefFilterMin(text); }, m_model.alignRefFilterMax(),
                    [model](const QString &text) { model->setAlignRefFilterMax(text); }, QStringLiteral("\u2013"),
                    QStringLiteral("data-import-align-interval"))));
            form->addWidget(group);
        }
        auto *align = new KorvaneActionButton(QStringLiteral("Intersect and Align"), true);
        align->setObjectName(QStringLiteral("data-import-align-button"));
        connect(align, &QPushButton::clicked, this, &DataImportAlignVariablesPage::alignVariablesAction);
        form->addWidget(align);
        form->addWidget(dataImportPageWrapped(new KorvaneInspectorNote(
            QStringLiteral("Tip: Variables already trimmed to specific ranges will have their row-boundaries respected."))));
    }
    m_scrollColumn->insertWidget(0, m_controls);
    m_controls->show();
}

void DataImportAlignVariablesPage::alignVariablesAction()
{
    m_state.intersectVariables(m_model.selectedVariablesForAlign(), m_model.alignFilterConfig());
    m_model.setSelectedVariablesForAlign({});
    if (m_onBack)
        m_onBack();
}

} // namespace korvane::ui

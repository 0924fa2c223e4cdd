// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceVariablesList.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceSymbolButton.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <utility>

namespace korvane::ui {

bool AnalysisWorkspaceVariablesList::lists(
    const AnalysisWorkspaceVariablesPanelInputs &inputs, const model::FigureInputID &input)
{
    if (inputs.scope != model::VariablesPanelScope::figureOnly)
        return true;
    if (inputs.figureInputIDs)
        return inputs.figureInputIDs->contains(input);
    if (inputs.figureVariableIDs && input.kind == model::FigureInputID::Kind::numeric)
        return inputs.figureVariableIDs->contains(input.id);
    return true;
}

AnalysisWorkspaceVariablesList::AnalysisWorkspaceVariablesList(
    const AnalysisWorkspaceVariablesPanelInputs &inputs, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("analysis-workspace-variables-list"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 6, 12, 12);
    column->setSpacing(2);

    const auto addHeading = [&](const QString &text) {
        auto *heading = new KorvaneTextLabel(text, KorvaneFont::section(), KorvaneColor::textSecondary());
        heading->setContentsMargins(0, 8, 0, 2);
        column->addWidget(heading);
    };
    const auto addEntry = [&](const QString &name, const model::FigureInputID &input, QWidget *action) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        auto *label = new KorvaneTextLabel(name, KorvaneFont::label(), KorvaneColor::text());
        label->setMinimumHeight(24);
        line->addWidget(label, 1);
        if (action)
            line->addWidget(action);
        column->addWidget(row);
        m_names.append(name);
        if (inputs.inputUseRows) {
            if (QWidget *uses = inputs.inputUseRows(input))
                column->addWidget(uses);
        }
    };

    // The panel's sections in their order: the numeric variables by role, the functions, the
    // text categories.
    const struct
    {
        model::Variable::Role role;
        const char *title;
    } roles[] = {{model::Variable::Role::imported, "Imported Variables"},
        {model::Variable::Role::user, "User Variables"}, {model::Variable::Role::derived, "Derived Variables"}};
    for (const auto &section : roles) {
        bool headed = false;
        for (const model::Variable &variable : inputs.variables) {
            const model::FigureInputID input {model::FigureInputID::Kind::numeric, variable.id};
            if (variable.role != section.role || !lists(inputs, input))
                continue;
            if (!std::exchange(headed, true))
                addHeading(QString::fromUtf8(section.title));
            addEntry(variable.name, input, nullptr);
        }
    }
    bool headed = false;
    for (const model::DerivedFunction &function : inputs.derivedFunctions) {
        const model::FigureInputID input {model::FigureInputID::Kind::function, function.id};
        if (!lists(inputs, input))
            continue;
        if (!std::exchange(headed, true))
            addHeading(QStringLiteral("Derived Functions"));
        QWidget *remove = nullptr;
        if (const auto onDelete = inputs.rowActions.onDerivedFunctionDelete) {
            auto *button
                = new WorkspaceSymbolButton(QStringLiteral("trash"), QStringLiteral("Delete ") + function.name);
            const QUuid id = function.id;
            connect(button, &QAbstractButton::clicked, button, [onDelete, id] { onDelete(id); });
            remove = button;
        }
        addEntry(function.name, input, remove);
    }
    headed = false;
    for (const model::CategoricalVariable &category : inputs.categoricalVariables) {
        const model::FigureInputID input {model::FigureInputID::Kind::categorical, category.id};
        if (!lists(inputs, input))
            continue;
        if (!std::exchange(headed, true))
            addHeading(QStringLiteral("Text & Categories"));
        addEntry(category.name, input, nullptr);
    }
}

} // namespace korvane::ui

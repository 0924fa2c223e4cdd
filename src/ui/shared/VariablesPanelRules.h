// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/CategoricalVariable.h"
#include "model/data/DerivedFunction.h"
#include "model/data/ImportedMergeOrigin.h"
#include "model/data/Variable.h"
#include "model/figure/FigureInputUsage.h"
#include "model/figure/VariablesPanelScope.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::ui {

/// How a numeric row of the variables panel is marked by its host.
enum class VariablesPanelSelectionState { none, preview, align, export_ /* `export` is a keyword */ };

/// The rules of the variables panel and its rows that need no widget: which items are listed,
/// in which order, and the texts the rows and headers show.
namespace VariablesPanelRules {

/// The figure sets a host hands the panel; both absent when no figure applies.
struct FigureSets
{
    std::optional<QSet<model::FigureInputID>> inputIDs;
    std::optional<QSet<QUuid>> variableIDs;

    bool isPresent() const { return inputIDs || variableIDs; }
};

/// The scope shown: figure-only only when stored so and some figure set is present.
model::VariablesPanelScope effectiveScope(model::VariablesPanelScope stored, const FigureSets &sets);
/// Whether the scope switch may change the scope: the host allows it and a figure set is present.
bool canEditScope(bool isScopeEditable, const FigureSets &sets);

/// The listed items for the stored scope, sorted by name in the user's locale (case-insensitive,
/// digit runs by value), stably.
QList<model::Variable> visibleVariables(
    const QList<model::Variable> &variables, model::VariablesPanelScope stored, const FigureSets &sets);
QList<model::DerivedFunction> visibleDerivedFunctions(
    const QList<model::DerivedFunction> &functions, model::VariablesPanelScope stored, const FigureSets &sets);
QList<model::CategoricalVariable> visibleCategoricalVariables(
    const QList<model::CategoricalVariable> &variables, model::VariablesPanelScope stored, const FigureSets &sets);

QString sectionTitle(model::VariablesPanelSectionID section);
QString sectionSymbol(model::VariablesPanelSectionID section);
/// "Collapse <title>" or "Expand <title>".
QString sectionToggleTooltip(model::VariablesPanelSectionID section, bool isCollapsed);
/// The line of a section without items, for the effective scope.
QString emptySectionMessage(model::VariablesPanelSectionID section, bool figureScope);

/// The name a rename commits: @p typed trimmed of white space and line breaks; none when blank.
std::optional<QString> committedName(const QString &typed);

QString roleBadgeText(model::Variable::Role role);
/// "Double • <valid> valid / <count> values • <provenance summary or source>".
QString variableDetailsLine(const model::Variable &variable);
/// The minimum and maximum written "%.3g", without locale; none when either is not a number.
std::optional<std::pair<QString, QString>> rangeTexts(const model::Variable &variable);
/// "This variable was created by merging <column> from <files, joined by ", ">".
QString mergeText(const model::ImportedMergeOrigin &origin);
/// "String • <non-empty> non-empty / <count> values • <unique> unique".
QString categoricalCountsLine(const model::CategoricalVariable &variable);
/// "<domain summary> | <parameter summary>".
QString functionDetailsLine(const model::DerivedFunction &function);
/// "<summary> | <provenance detail>".
QString functionHelp(const model::DerivedFunction &function);
/// The stale badge's help: the reason when it is not empty, else the standard sentence.
QString staleHelp(const std::optional<QString> &reason);

} // namespace VariablesPanelRules

} // namespace korvane::ui

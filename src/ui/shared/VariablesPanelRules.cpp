// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/VariablesPanelRules.h"

#include "model/figure/VariablesPanelSection.h"
#include "model/text/NumberText.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>

namespace korvane::ui::VariablesPanelRules {

using model::FigureInputID;
using model::VariablesPanelScope;
using model::VariablesPanelSectionID;

namespace {

// The ordering file browsers use: the user's locale, no letter case, digit runs by value. The
// digit runs are compared here, since the collator's numeric mode needs ICU, which not every
// build of Qt has.
int compareNames(const QCollator &collator, QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitsA = a[i].isDigit();
        const bool digitsB = b[j].isDigit();
        qsizetype endA = i;
        while (endA < a.size() && a[endA].isDigit() == digitsA)
            ++endA;
        qsizetype endB = j;
        while (endB < b.size() && b[endB].isDigit() == digitsB)
            ++endB;
        const QStringView runA = a.sliced(i, endA - i);
        const QStringView runB = b.sliced(j, endB - j);
        int order = 0;
        if (digitsA && digitsB) {
            // By value: without leading zeros the longer run is the larger number.
            const auto significant = [](QStringView run) {
                qsizetype zeros = 0;
                while (zeros < run.size() - 1 && run[zeros] == u'0')
                    ++zeros;
                return run.sliced(zeros);
            };
            const QStringView valueA = significant(runA);
            const QStringView valueB = significant(runB);
            order = valueA.size() != valueB.size() ? (valueA.size() < valueB.size() ? -1 : 1)
                                                   : valueA.compare(valueB);
        } else {
            // Folded first: not every collator backend honours case-insensitivity.
            order = collator.compare(runA.toString().toCaseFolded(), runB.toString().toCaseFolded());
        }
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    return (i < a.size()) - (j < b.size());
}

template <typename Item> QList<Item> sortedByName(QList<Item> items)
{
    QCollator collator {QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(),
        [&](const Item &a, const Item &b) { return compareNames(collator, a.name, b.name) < 0; });
    return items;
}

template <typename Item>
QList<Item> visible(const QList<Item> &items, VariablesPanelScope stored, const FigureSets &sets,
    FigureInputID::Kind kind, bool admittedByVariableIDs)
{
    if (stored == VariablesPanelScope::all || !sets.isPresent())
        return sortedByName(items);
    QList<Item> listed;
    for (const Item &item : items) {
        const bool admitted = sets.inputIDs ? sets.inputIDs->contains(FigureInputID {kind, item.id})
                                            : admittedByVariableIDs && sets.variableIDs->contains(item.id);
        if (admitted)
            listed.append(item);
    }
    return sortedByName(listed);
}

} // namespace

VariablesPanelScope effectiveScope(VariablesPanelScope stored, const FigureSets &sets)
{
    return stored == VariablesPanelScope::figureOnly && sets.isPresent() ? VariablesPanelScope::figureOnly
                                                                         : VariablesPanelScope::all;
}

bool canEditScope(bool isScopeEditable, const FigureSets &sets)
{
    return isScopeEditable && sets.isPresent();
}

QList<model::Variable> visibleVariables(
    const QList<model::Variable> &variables, VariablesPanelScope stored, const FigureSets &sets)
{
    return visible(variables, stored, sets, FigureInputID::Kind::numeric, true);
}

QList<model::DerivedFunction> visibleDerivedFunctions(
    const QList<model::DerivedFunction> &functions, VariablesPanelScope stored, const FigureSets &sets)
{
    // The variable-id set never admits a function.
    return visible(functions, stored, sets, FigureInputID::Kind::function, false);
}

QList<model::CategoricalVariable> visibleCategoricalVariables(
    const QList<model::CategoricalVariable> &variables, VariablesPanelScope stored, const FigureSets &sets)
{
    return visible(variables, stored, sets, FigureInputID::Kind::categorical, true);
}

QString sectionTitle(VariablesPanelSectionID section)
{
    switch (section) {
    case VariablesPanelSectionID::importedData:
        return QStringLiteral("Imported Variables");
    case VariablesPanelSectionID::userData:
        return QStringLiteral("User Variables");
    case VariablesPanelSectionID::derivedData:
        return QStringLiteral("Derived Variables");
    case VariablesPanelSectionID::derivedFunctions:
        return QStringLiteral("Derived Functions");
    case VariablesPanelSectionID::textCategories:
        return QStringLiteral("Text & Categories");
    }
    return {};
}

QString sectionSymbol(VariablesPanelSectionID section)
{
    switch (section) {
    case VariablesPanelSectionID::importedData:
        return QStringLiteral("number");
    case VariablesPanelSectionID::userData:
        return QStringLiteral("person.crop.circle");
    case VariablesPanelSectionID::derivedData:
        return QStringLiteral("function");
    case VariablesPanelSectionID::derivedFunctions:
        return QStringLiteral("curlybraces");
    case VariablesPanelSectionID::textCategories:
        return QStringLiteral("textformat");
    }
    return {};
}

QString sectionToggleTooltip(VariablesPanelSectionID section, bool isCollapsed)
{
    return (isCollapsed ? QStringLiteral("Expand ") : QStringLiteral("Collapse ")) + sectionTitle(section);
}

QString emptySectionMessage(VariablesPanelSectionID section, bool figureScope)
{
    switch (section) {
    case VariablesPanelSectionID::importedData:
        return figureScope ? QStringLiteral("No imported variables in this figure.")
                           : QStringLiteral("No imported variables yet.");
    case VariablesPanelSectionID::userData:
        return figureScope ? QStringLiteral("No user variables in this figure.")
                           : QStringLiteral("No user variables yet.");
    case VariablesPanelSectionID::derivedData:
        return figureScope ? QStringLiteral("No derived variables in this figure.")
                           : QStringLiteral("No derived variables yet.");
    case VariablesPanelSectionID::derivedFunctions:
        return figureScope ? QStringLiteral("No derived functions in this figure scope.")
                           : QStringLiteral("No derived functions yet.");
    case VariablesPanelSectionID::textCategories:
        return figureScope ? QStringLiteral("No text or categorical variables in this figure.")
                           : QStringLiteral("No text or categorical variables yet.");
    }
    return QStringLiteral("No variables yet.");
}

std::optional<QString> committedName(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

QString roleBadgeText(model::Variable::Role role)
{
    switch (role) {
    case model::Variable::Role::imported:
        return QStringLiteral("Imported");
    case model::Variable::Role::user:
        return QStringLiteral("User");
    case model::Variable::Role::derived:
        return QStringLiteral("Derived");
    }
    return {};
}

QString variableDetailsLine(const model::Variable &variable)
{
    const QString origin = variable.provenance ? variable.provenance->summary() : variable.source;
    return QStringLiteral("Double \u2022 ") + QString::number(variable.stats().validCount) + QStringLiteral(" valid / ")
        + QString::number(variable.data().size()) + QStringLiteral(" values \u2022 ") + origin;
}

std::optional<std::pair<QString, QString>> rangeTexts(const model::Variable &variable)
{
    const double minimum = variable.stats().min;
    const double maximum = variable.stats().max;
    if (std::isnan(minimum) || std::isnan(maximum))
        return std::nullopt;
    return std::pair {model::formatNumber(minimum, 'g', 3), model::formatNumber(maximum, 'g', 3)};
}

QString mergeText(const model::ImportedMergeOrigin &origin)
{
    return QStringLiteral("This variable was created by merging ") + origin.columnName + QStringLiteral(" from ")
        + origin.sourceFileNames.join(QStringLiteral(", "));
}

QString categoricalCountsLine(const model::CategoricalVariable &variable)
{
    return QStringLiteral("String \u2022 ") + QString::number(variable.nonEmptyCount())
        + QStringLiteral(" non-empty / ") + QString::number(variable.values.size()) + QStringLiteral(" values \u2022 ")
        + QString::number(variable.uniqueCount()) + QStringLiteral(" unique");
}

QString functionDetailsLine(const model::DerivedFunction &function)
{
    return function.domainSummary() + QStringLiteral(" | ") + function.parameterSummary();
}

QString functionHelp(const model::DerivedFunction &function)
{
    return function.summary() + QStringLiteral(" | ") + function.provenance.detail();
}

QString staleHelp(const std::optional<QString> &reason)
{
    return reason && !reason->isEmpty() ? *reason : QStringLiteral("Source analysis changed. Refresh this output.");
}

} // namespace korvane::ui::VariablesPanelRules

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "model/text/NumberText.h"

namespace korvane::state::PythonExecutionTraceEntryFactory {

namespace {

QString optionalPythonDouble(const std::optional<double> &value)
{
    return value ? pythonDouble(*value) : QStringLiteral("None");
}

QString applyFilterLine(const QString &column, bool positiveOnly, const std::optional<double> &minimum,
    const std::optional<double> &maximum)
{
    return QStringLiteral("_df = korvane_apply_filter(_df, ") + pythonString(column) + QLatin1String(", positive_only=")
        + (positiveOnly ? QLatin1String("True") : QLatin1String("False")) + QLatin1String(", min_value=")
        + optionalPythonDouble(minimum) + QLatin1String(", max_value=") + optionalPythonDouble(maximum)
        + QLatin1Char(')');
}

} // namespace

QString filterCode(const std::optional<model::BatchFilterConfig> &filters, const QString &primaryColumn)
{
    if (!filters)
        return {};
    // The script names the columns exactly as written, while the application matches them
    // trimmed and without letter case; and it writes the foreign line even for a column the
    // file lacks, where the application skips that test.
    QString code = applyFilterLine(primaryColumn, filters->positiveOnly, filters->minVal, filters->maxVal);
    if (filters->enableForeignFilter && filters->foreignColName)
        code += QLatin1Char('\n')
            + applyFilterLine(*filters->foreignColName, false, filters->foreignMin, filters->foreignMax);
    return code;
}

QStringList filterSummaries(const std::optional<model::BatchFilterConfig> &filters)
{
    if (!filters)
        return {};
    QStringList phrases;
    if (filters->positiveOnly)
        phrases.append(QStringLiteral("positive only"));
    if (filters->minVal)
        phrases.append(QStringLiteral(">= ") + model::formatShortest(*filters->minVal));
    if (filters->maxVal)
        phrases.append(QStringLiteral("<= ") + model::formatShortest(*filters->maxVal));
    if (filters->enableForeignFilter) {
        phrases.append(QStringLiteral("foreign ") + filters->foreignColName.value_or(QStringLiteral("column"))
            + QLatin1Char(' ')
            + (filters->foreignMin ? model::formatShortest(*filters->foreignMin) : QStringLiteral("-inf"))
            + QLatin1String("...")
            + (filters->foreignMax ? model::formatShortest(*filters->foreignMax) : QStringLiteral("inf")));
    }
    if (filters->splitEnabled)
        phrases.append(QStringLiteral("split enabled"));
    return phrases;
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory

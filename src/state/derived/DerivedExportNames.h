// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::state {

// The names that the variable exports of analysis cards report, one record per export.

/// A PDF card's binned density and, when the result has one, its fitted line.
struct PDFCardVariableNames
{
    QString centersName;
    QString densitiesName;
    std::optional<QString> fitXName;
    std::optional<QString> fitYName;
};

struct XminDiagnosticVariableNames
{
    QString xminName;
    QString dName;
};

struct FSSCollapseVariableNames
{
    QString masterXName;
    QString masterYName;
    std::optional<QString> functionName;
};

/// Each present only when its output was made.
struct ESScalingVariableNames
{
    std::optional<QString> sName;
    std::optional<QString> eMeanName;
    std::optional<QString> eStdName;
    std::optional<QString> fitXName;
    std::optional<QString> fitYName;
    std::optional<QString> functionName;
};

struct PSDVariableNames
{
    QString freqName;
    QString powerName;
    std::optional<QString> functionName;
};

struct PeakTableVariableNames
{
    QString centers;
    QString heights;
    QString fwhms;
    QString areas;
};

/// Component names in the order of the result's component curves.
struct PeakCurveVariableNames
{
    QString curveX;
    QString totalFitY;
    QString baselineY;
    QStringList componentNames;
};

} // namespace korvane::state

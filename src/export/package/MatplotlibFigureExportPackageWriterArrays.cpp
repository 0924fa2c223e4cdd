// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The arrays of a package's data archive. Their names and shapes are what the scripts load.
#include "export/package/MatplotlibFigureExportPackageWriter.h"

namespace korvane::exporting {

namespace {

using ArraysOutcome = MatplotlibExportOutcome<MatplotlibArchiveArrays>;

python::NumPyArchiveArray vectorArray(const QList<double> &values)
{
    return {values, {values.size()}};
}

QString indexedName(const char *name, qsizetype index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}

ArraysOutcome staticXYArrays(const MatplotlibStaticXYSnapshot &snapshot)
{
    using Kind = MatplotlibStaticSeriesKind;
    MatplotlibArchiveArrays arrays;
    for (qsizetype i = 0; i < snapshot.series.size(); ++i) {
        const MatplotlibSeriesSnapshot &series = snapshot.series[i];
        const bool isRule = series.kind == Kind::verticalRule;
        if (series.x.isEmpty() || (!isRule && series.y.size() != series.x.size()))
            return MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("Every static series must contain matching non-empty X and Y arrays."));
        arrays.insert(indexedName("x", i), vectorArray(series.x));
        if (!isRule)
            arrays.insert(indexedName("y", i), vectorArray(series.y));
        const bool takesY2 = series.kind == Kind::area || series.kind == Kind::errorBars;
        if (series.y2.has_value() != takesY2 || (series.y2 && series.y2->size() != series.x.size()))
            return MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("Static area and error-bar layers require matching secondary Y arrays."));
        if (series.y2)
            arrays.insert(indexedName("y2", i), vectorArray(*series.y2));
    }
    // No series gives no arrays: the package check refuses an empty archive.
    return arrays;
}

} // namespace

MatplotlibExportOutcome<MatplotlibArchiveArrays> MatplotlibFigureExportPackageWriter::arrays(
    const MatplotlibFigureExportSnapshot &snapshot)
{
    if (const auto *xy = std::get_if<MatplotlibStaticXYSnapshot>(&snapshot.payload))
        return staticXYArrays(*xy);
    if (const auto *scene = std::get_if<MatplotlibStatic3DSnapshot>(&snapshot.payload))
        return static3DArchiveArrays(*scene);
    if (const auto *line = std::get_if<MatplotlibAnimatedLineSnapshot>(&snapshot.payload))
        return animatedLineArrays(*line);
    if (const auto *field = std::get_if<MatplotlibAnimatedFieldSnapshot>(&snapshot.payload))
        return animatedFieldArrays(*field);
    if (const auto *heatMap = std::get_if<MatplotlibStaticHeatMapSnapshot>(&snapshot.payload))
        return staticHeatMapArrays(*heatMap);
    if (const auto *correlation = std::get_if<MatplotlibStaticCorrelationSnapshot>(&snapshot.payload))
        return correlationArrays(*correlation);
    if (const auto *charts = std::get_if<MatplotlibStaticChartsSnapshot>(&snapshot.payload))
        return chartsArrays(*charts);
    return MatplotlibFigureExportError::unsupportedFigure(unsupportedPayloadDetail(snapshot.payload));
}

} // namespace korvane::exporting

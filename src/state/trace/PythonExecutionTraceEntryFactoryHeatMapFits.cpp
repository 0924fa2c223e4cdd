// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTraceEntryFactory_p.h"

namespace korvane::state::PythonExecutionTraceEntryFactory {

namespace {

/// A heat-map section lists the variables behind the map but writes none of them.
AnalysisEntryFrame heatMapFitFrame(const char *outputPrefix, const QUuid &cardId, const char *suffix, const char *title,
    const QList<model::Variable> &variables, QString summary, qint64 rowCount)
{
    return {PythonExecutionTraceKind::heatMapFit, QLatin1String(suffix), QLatin1String(title), variables, false,
        QLatin1String(outputPrefix) + shortId(cardId), std::move(summary), rowCount};
}

QString mixtureComponentLiteral(const model::HeatMapGaussianMixture2DFitResult::Component &component)
{
    const std::pair<const char *, QString> entries[] = {
        {"amplitude", pythonDouble(component.amplitude)},
        {"amplitude_error", pythonOptionalDouble(component.amplitudeErr)},
        {"x0", pythonDouble(component.x0)},
        {"x0_error", pythonOptionalDouble(component.x0Err)},
        {"y0", pythonDouble(component.y0)},
        {"y0_error", pythonOptionalDouble(component.y0Err)},
        {"sigma_x", pythonDouble(component.sigmaX)},
        {"sigma_x_error", pythonOptionalDouble(component.sigmaXErr)},
        {"sigma_y", pythonDouble(component.sigmaY)},
        {"sigma_y_error", pythonOptionalDouble(component.sigmaYErr)},
        {"theta", pythonDouble(component.theta)},
        {"theta_error", pythonOptionalDouble(component.thetaErr)},
    };
    QStringList items;
    for (const auto &[key, value] : entries)
        items.append(QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\": ") + value);
    return QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace

PythonExecutionTraceEntry heatMapGaussianFit(const QUuid &cardId, const QList<model::Variable> &variables,
    qint64 peakCount, const model::HeatMapGaussian2DFitResult &result)
{
    const AnalysisEntryFrame frame
        = heatMapFitFrame("heatmap_gaussian_fit_", cardId, ":heatmap-fit", "Heat map Gaussian fit", variables,
            QStringLiteral("2D Gaussian fit r2=") + summaryNumber(result.r2), result.nPoints);
    return analysisEntry(cardId, frame,
        resultRecord(frame.outputName,
            {
                {"model",
                    pythonString(
                        peakCount < 2 ? QStringLiteral("gaussian_2d") : QStringLiteral("gaussian_2d_mixture"))},
                {"amplitude", pythonDouble(result.amplitude)},
                {"amplitude_error", pythonOptionalDouble(result.amplitudeErr)},
                {"x0", pythonDouble(result.x0)},
                {"x0_error", pythonOptionalDouble(result.x0Err)},
                {"y0", pythonDouble(result.y0)},
                {"y0_error", pythonOptionalDouble(result.y0Err)},
                {"sigma_x", pythonDouble(result.sigmaX)},
                {"sigma_x_error", pythonOptionalDouble(result.sigmaXErr)},
                {"sigma_y", pythonDouble(result.sigmaY)},
                {"sigma_y_error", pythonOptionalDouble(result.sigmaYErr)},
                {"theta", pythonDouble(result.theta)},
                {"theta_error", pythonOptionalDouble(result.thetaErr)},
                {"offset", pythonDouble(result.offset)},
                {"offset_error", pythonOptionalDouble(result.offsetErr)},
                {"r2", pythonDouble(result.r2)},
                {"n_points", QString::number(result.nPoints)},
            }));
}

PythonExecutionTraceEntry heatMapGaussianMixtureFit(const QUuid &cardId, const QList<model::Variable> &variables,
    const model::HeatMapGaussianMixture2DFitResult &result)
{
    const AnalysisEntryFrame frame
        = heatMapFitFrame("heatmap_gaussian_mixture_fit_", cardId, ":heatmap-fit", "Heat map Gaussian mixture fit",
            variables, QStringLiteral("2D Gaussian mixture fit r2=") + summaryNumber(result.r2), result.nPoints);
    QStringList components;
    for (const model::HeatMapGaussianMixture2DFitResult::Component &component : result.components)
        components.append(mixtureComponentLiteral(component));
    return analysisEntry(cardId, frame,
        resultRecord(frame.outputName,
            {
                {"model", pythonString(QStringLiteral("gaussian_2d_mixture"))},
                {"components", QLatin1Char('[') + components.join(QStringLiteral(", ")) + QLatin1Char(']')},
                {"offset", pythonDouble(result.offset)},
                {"offset_error", pythonOptionalDouble(result.offsetErr)},
                {"r2", pythonDouble(result.r2)},
                {"n_points", QString::number(result.nPoints)},
            }));
}

PythonExecutionTraceEntry heatMapCustomFit(
    const QUuid &cardId, const QList<model::Variable> &variables, const model::HeatMapCustomFitResult &result)
{
    const AnalysisEntryFrame frame
        = heatMapFitFrame("heatmap_custom_fit_", cardId, ":heatmap-custom-fit", "Heat map custom fit", variables,
            QStringLiteral("Custom 2D fit r2=") + summaryNumber(result.r2), result.nPoints);
    return analysisEntry(cardId, frame,
        resultRecord(frame.outputName,
            {
                {"model", pythonString(QStringLiteral("custom_2d"))},
                {"formula", pythonString(result.formula)},
                {"parameters", dictionaryLiteral(result.paramNames, result.paramValues, result.paramErrors)},
                {"r2", pythonDouble(result.r2)},
                {"n_points", QString::number(result.nPoints)},
            }));
}

PythonExecutionTraceEntry heatMapSupportExecution(const QUuid &cardId, PythonExecutionTraceKind kind,
    const QString &replacementKeySuffix, const QString &title, const QString &operation,
    const QList<model::Variable> &variables, const QList<double> &levels, qint64 gridResolution, qint64 segmentCount,
    const QString &outputSummary)
{
    // The settings and size of the computation; the contours are not computed again.
    const AnalysisEntryFrame frame {kind, QLatin1Char(':') + replacementKeySuffix, title, variables, false,
        QStringLiteral("heatmap_support_") + shortId(cardId) + QLatin1Char('_') + safeName(replacementKeySuffix),
        outputSummary, segmentCount};
    return analysisEntry(cardId, frame,
        resultRecord(frame.outputName,
            {
                {"operation", pythonString(operation)},
                {"levels", pythonNumericArray(levels)},
                {"grid_resolution", QString::number(gridResolution)},
                {"segment_count", QString::number(segmentCount)},
            }));
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory

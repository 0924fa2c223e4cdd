// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTraceEntryFactory_p.h"

namespace korvane::state::PythonExecutionTraceEntryFactory {

namespace {

/// One line per component; each value followed by its error, the amplitude under "amplitude".
QString gaussianComponentsLiteral(const QList<model::GaussianComponent> &components)
{
    QStringList items;
    for (const model::GaussianComponent &component : components) {
        items.append(QStringLiteral("{\"mu\": ") + pythonDouble(component.mu) + QStringLiteral(", \"mu_error\": ")
            + pythonDouble(component.muErr) + QStringLiteral(", \"sigma\": ") + pythonDouble(component.sigma)
            + QStringLiteral(", \"sigma_error\": ") + pythonDouble(component.sigmaErr)
            + QStringLiteral(", \"amplitude\": ") + pythonDouble(component.amp)
            + QStringLiteral(", \"amplitude_error\": ") + pythonDouble(component.ampErr) + QLatin1Char('}'));
    }
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

/// The frame of a histogram fit; the Gaussian and the custom fit of a card replace each other.
AnalysisEntryFrame histogramFitFrame(const char *outputPrefix, const char *titlePrefix, const QUuid &cardId,
    const model::Variable &variable, const std::optional<model::Variable> &preBinnedY, QString summary, qint64 rowCount)
{
    return {PythonExecutionTraceKind::analysisCard, QStringLiteral(":histogram-fit"),
        QLatin1String(titlePrefix) + variable.name, binnedInputs(variable, preBinnedY), true,
        QLatin1String(outputPrefix) + shortId(cardId), std::move(summary), rowCount};
}

/// Histogram fits bin linearly, and their pre-binned points may have any finite density.
QString linearDataBlock(const model::Variable &variable, qint64 nBins, std::optional<double> xmin,
    std::optional<double> xmax, const std::optional<model::Variable> &preBinnedY)
{
    return histogramDataBlock(variable, nBins, xmin, xmax, false, preBinnedY, false);
}

} // namespace

PythonExecutionTraceEntry histogramBin(const QUuid &cardId, const QString &title, const model::Variable &variable,
    qint64 nBins, std::optional<double> xmin, std::optional<double> xmax, const model::HistogramBinnedData &result)
{
    const AnalysisEntryFrame frame {PythonExecutionTraceKind::analysisCard, QStringLiteral(":histogram-bin"), title,
        {variable}, true, QStringLiteral("histogram_") + shortId(cardId),
        QStringLiteral("Histogram binned ") + QString::number(result.nPoints) + QStringLiteral(" points."),
        result.centers.size()};
    // The dictionary korvane_histogram returns is the recorded result.
    return analysisEntry(cardId, frame,
        QStringLiteral("trace_outputs[") + pythonString(frame.outputName) + QStringLiteral("] = korvane_histogram(")
            + variableReference(variable) + QStringLiteral(", n_bins=") + QString::number(nBins)
            + QStringLiteral(", xmin=") + pythonOptionalDouble(xmin) + QStringLiteral(", xmax=")
            + pythonOptionalDouble(xmax) + QStringLiteral(", log_bins=False)"));
}

PythonExecutionTraceEntry histogramGaussianFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    qint64 nComponents, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::GaussianFitResult &result)
{
    const AnalysisEntryFrame frame = histogramFitFrame("histogram_gaussian_fit_", "Gaussian histogram fit for ", cardId,
        variable, preBinnedY,
        QString::number(result.nComponents) + QStringLiteral("-component Gaussian fit r2=") + summaryNumber(result.r2),
        result.centers.size());
    const QList<std::pair<const char *, QString>> entries {
        {"model", pythonString(QStringLiteral("gaussian_mixture"))},
        {"n_components", QString::number(nComponents)},
        {"components", gaussianComponentsLiteral(result.components)},
    };
    const QString record = resultRecord(frame.outputName, entries + binnedFitEntries(result));
    return analysisEntry(
        cardId, frame, joinedPythonBlocks({linearDataBlock(variable, nBins, xmin, xmax, preBinnedY), record}));
}

PythonExecutionTraceEntry histogramCustomFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    const QString &formula, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::CustomFitResult &result)
{
    const AnalysisEntryFrame frame
        = histogramFitFrame("histogram_custom_fit_", "Custom histogram fit for ", cardId, variable, preBinnedY,
            QStringLiteral("Custom histogram fit r2=") + summaryNumber(result.r2), result.centers.size());
    const QList<std::pair<const char *, QString>> entries {
        {"model", pythonString(QStringLiteral("custom_histogram_fit"))},
        {"formula", pythonString(formula)},
        {"parameters", dictionaryLiteral(result.paramNames, result.paramValues, result.paramErrors)},
    };
    const QString record = resultRecord(frame.outputName, entries + binnedFitEntries(result));
    return analysisEntry(
        cardId, frame, joinedPythonBlocks({linearDataBlock(variable, nBins, xmin, xmax, preBinnedY), record}));
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory

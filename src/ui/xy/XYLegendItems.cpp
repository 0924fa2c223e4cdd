// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/XYLegendItems.h"

#include "render/style/PlatformColor.h"

namespace korvane::ui {

namespace {

using Item = render::chart::LegendItem;
using Output = model::FigureOutputKey::Kind;
using CardKind = model::AnalysisCardKind;

QString itemID(const char *prefix, const QUuid &id)
{
    return QString::fromLatin1(prefix) + id.toString(QUuid::WithoutBraces).toUpper();
}

QColor color(const model::CodableColor &stored, double opacity = 1.0)
{
    QColor made = render::toQColor(stored);
    if (opacity != 1.0)
        made.setAlphaF(static_cast<float>(made.alphaF() * opacity));
    return made;
}

void setLine(Item &item, const QColor &lineColor, model::LineStyle style, double width)
{
    item.lineColor = lineColor;
    item.lineStyle = style;
    item.lineWidth = width;
}

void setMarker(Item &item, const QColor &symbolColor, model::PlotSymbolType symbol, double size)
{
    item.symbolColor = symbolColor;
    item.symbolType = symbol;
    item.symbolSize = size;
}

// The data sample of a PSD or peak-fit card: its line when shown, its marker when it has one.
template <typename Card> void setDataSamples(Item &item, const Card &card)
{
    if (card.showDataLine)
        setLine(item, color(card.colorData), card.dataLineStyle, card.dataLineWidth);
    if (card.dataMarker)
        setMarker(item, color(card.colorData), *card.dataMarker, card.symbolSize);
}

// Reads the names of variables by id; the first variable with an id wins.
class VariableNames
{
public:
    explicit VariableNames(const QList<model::Variable> &variables)
    {
        for (const model::Variable &variable : variables) {
            if (!m_names.contains(variable.id))
                m_names.insert(variable.id, variable.name);
        }
    }

    std::optional<QString> operator()(const std::optional<QUuid> &id) const
    {
        if (!id)
            return std::nullopt;
        const auto found = m_names.constFind(*id);
        return found == m_names.cend() ? std::nullopt : std::optional(*found);
    }

private:
    QHash<QUuid, QString> m_names;
};

// The card's own label when it is not empty, else the fallback.
QString labelOr(const QString &own, const QString &fallback)
{
    return own.isEmpty() ? fallback : own;
}

void appendXYSeries(QList<Item> &items, const QList<render::WorkspaceXYSeries> &seriesList)
{
    using Style = model::XYPlotSeriesStyle;
    for (const render::WorkspaceXYSeries &series : seriesList) {
        const bool filled = series.seriesStyle == Style::bars || series.seriesStyle == Style::area
            || series.seriesStyle == Style::ribbon;
        const bool drawn
            = filled || (series.seriesStyle == Style::stem ? series.showLine : series.showLine || series.showSymbol);
        if (!series.showInLegend || !drawn)
            continue;
        Item item;
        item.id = itemID("xy:", series.id);
        item.label = series.label;
        if (filled) {
            QColor box = series.color;
            box.setAlphaF(static_cast<float>(box.alphaF() * series.fillOpacity));
            item.boxColor = box;
        }
        if (series.showLine && series.seriesStyle != Style::bars)
            setLine(item, series.color, series.lineStyle, series.lineWidth);
        if (series.showSymbol)
            setMarker(item, series.symbolColor, series.symbolType, series.symbolSize);
        items.append(item);
    }
}

void appendPeakFit(
    QList<Item> &items, const model::PeakFitCard &card, const XYLegendSources &sources, const VariableNames &nameOf)
{
    const model::AnalysisCardRef ref {CardKind::peakFit, card.id};
    const QString base = nameOf(card.yVariableId).value_or(QStringLiteral("Peak Signal"));
    const auto visible = [&](Output output) { return sources.outputIsVisible(ref, output); };
    if (visible(Output::data) && (card.showDataLine || card.dataMarker) && card.showDataInLegend
        && !card.resolvedInputPoints(sources.variables).isEmpty()) {
        Item item;
        item.id = itemID("peak_data:", card.id);
        item.label = labelOr(card.dataLabel, base);
        setDataSamples(item, card);
        items.append(item);
    }
    const auto result = sources.peakDeconvolutionResults.constFind(card.id);
    const model::PeakDeconvolutionResult *stored
        = result == sources.peakDeconvolutionResults.cend() ? nullptr : &result.value();
    if (stored) {
        if (visible(Output::fit) && card.showTotalFit && card.showFitInLegend) {
            Item item;
            item.id = itemID("peak_fit:", card.id);
            item.label = labelOr(card.fitLabel, base + QStringLiteral(" Total Fit"));
            setLine(item, color(card.fitLineColorData), card.fitLineStyle, card.fitLineWidth);
            items.append(item);
        }
        if (visible(Output::fit) && card.showBaseline && card.showBaselineInLegend
            && stored->baselineMode != model::PeakBaselineMode::none) {
            Item item;
            item.id = itemID("peak_base:", card.id);
            item.label = labelOr(card.baselineLabel, base + QStringLiteral(" Baseline"));
            setLine(item, color(card.baselineColorData), card.baselineLineStyle, card.baselineLineWidth);
            items.append(item);
        }
        if (visible(Output::peakComponents) && card.showComponents && card.showComponentsInLegend) {
            for (qsizetype i = 0; i < stored->componentCurves.size(); ++i) {
                const model::PeakComponentCurve &curve = stored->componentCurves.at(i);
                Item item;
                item.id = QStringLiteral("peak_comp_") + QString::number(curve.peakIndex) + QLatin1Char(':')
                    + card.id.toString(QUuid::WithoutBraces).toUpper();
                item.label = curve.label;
                setLine(item, color(card.componentColor(static_cast<int>(i))), card.componentLineStyle,
                    card.componentLineWidth);
                items.append(item);
            }
        }
        if (visible(Output::fit) && card.showResiduals && card.showResidualsInLegend) {
            Item item;
            item.id = itemID("peak_resid:", card.id);
            item.label = labelOr(card.residualsLabel, base + QStringLiteral(" Residuals"));
            setLine(item, color(card.residualColorData, 0.9), card.residualLineStyle, card.residualLineWidth);
            items.append(item);
        }
    }
    if (visible(Output::peakMarkers) && card.showPeakMarkers && card.showPeakMarkersInLegend
        && !card.resolvedDropPins(sources.variables, stored).isEmpty()) {
        Item item;
        item.id = itemID("peak_markers:", card.id);
        item.label = labelOr(card.peakMarkersLabel, base + QStringLiteral(" Peaks"));
        setMarker(item, color(card.markerColorData), card.markerSymbol, card.markerSize);
        items.append(item);
    }
}

} // namespace

QList<render::chart::LegendItem> xyLegendItems(const XYLegendSources &sources)
{
    const VariableNames nameOf(sources.variables);
    QList<Item> items;

    appendXYSeries(items, sources.xySeries);

    for (const model::AnimatedLineCard &card : sources.animatedLineCards) {
        if (!card.showInLegend)
            continue;
        Item item;
        item.id = itemID("animatedLine:", card.id);
        const QString trimmed = card.dataLabel.trimmed();
        item.label = trimmed.isEmpty() ? card.title : trimmed;
        if (card.showLine)
            setLine(item, color(card.colorData), card.lineStyle, card.lineWidth);
        if (card.showSymbol)
            setMarker(item, color(card.symbolColorData), card.symbolType, card.symbolSize);
        items.append(item);
    }

    for (const model::AUCCard &card : sources.aucCards) {
        if (!card.showInLegend || !sources.isShown({model::FigureCardKind::auc, card.id})
            || !sources.aucResultIDs.contains(card.id))
            continue;
        Item item;
        item.id = itemID("auc:", card.id);
        const std::optional<QString> name = nameOf(card.yVariableId);
        item.label = labelOr(card.dataLabel,
            name ? QStringLiteral("AUC - Area Under Curve — ") + *name : QStringLiteral("AUC - Area Under Curve"));
        item.boxColor = color(card.fillColorData, card.fillOpacity);
        if (card.showCurve)
            setLine(item, color(card.lineColorData), model::LineStyle::solid, card.lineWidth);
        items.append(item);
    }

    for (const model::HistogramCard &card : sources.histogramCards) {
        const std::optional<QString> name = nameOf(card.variableId);
        Item item;
        item.id = itemID("hist:", card.id);
        item.label = card.histogramLegendLabel(name);
        item.boxColor = color(card.barColorData, card.barOpacity);
        if (card.fitType == model::HistogramFitType::custom && card.showCustomFit)
            setLine(item, color(card.customFitColorData), card.lineStyle, card.lineWidth);
        items.append(item);
        if (card.fitType == model::HistogramFitType::gaussian && card.showGaussianFit
            && sources.histogramGaussianResultIDs.contains(card.id)) {
            Item fit;
            fit.id = itemID("histGauss:", card.id);
            fit.label = card.gaussianFitLegendLabel(name);
            setLine(fit, color(card.gaussianFitColorData), card.lineStyle, card.lineWidth);
            items.append(fit);
        }
    }

    for (const model::HistogramCustomFitCard &card : sources.histogramCustomFitCards) {
        Item item;
        item.id = itemID("histCF:", card.id);
        item.label = labelOr(card.dataLabel, nameOf(card.variableId).value_or(QStringLiteral("Custom Fit")));
        if (card.showHistogram && card.vizStyle == model::HistogramVizStyle::bars)
            item.boxColor = color(card.customFitColorData, card.barOpacity);
        if (card.showCustomFit)
            setLine(item, color(card.customFitColorData), card.lineStyle, card.lineWidth);
        items.append(item);
    }

    // Log-space fits and CDF cards share their two rows, with their own texts.
    const auto appendFitRows
        = [&](const auto &card, CardKind kind, model::FigureCardKind figureKind, const char *dataPrefix,
              const char *fitPrefix, const QString &dataFallback, const QString &fitFallback) {
              if (!sources.isShown({figureKind, card.id}))
                  return;
              const model::AnalysisCardRef ref {kind, card.id};
              const std::optional<QString> name = nameOf(card.variableId);
              if (sources.outputIsVisible(ref, Output::data) && card.showDataPoints && card.showDataInLegend) {
                  Item item;
                  item.id = itemID(dataPrefix, card.id);
                  item.label = labelOr(card.dataLabel, name.value_or(dataFallback));
                  setMarker(item, color(card.colorData), card.symbolType, card.symbolSize);
                  items.append(item);
              }
              if (sources.outputIsVisible(ref, Output::fit) && card.showFit && card.showFitInLegend) {
                  Item item;
                  item.id = itemID(fitPrefix, card.id);
                  item.label = labelOr(card.fitLabel, name ? *name + QStringLiteral(" Fit") : fitFallback);
                  setLine(item, color(card.fitLineColorData), card.lineStyle, card.lineWidth);
                  items.append(item);
              }
          };
    for (const model::FitCard &card : sources.fitCards) {
        appendFitRows(card, CardKind::analysis, model::FigureCardKind::analysis,
            "analysis_data:", "analysis_fit:", QStringLiteral("Log\u2011Binned Data"),
            QStringLiteral("Log-Space PDF Fit"));
    }
    for (const model::CDFCard &card : sources.cdfCards) {
        appendFitRows(card, CardKind::cdf, model::FigureCardKind::cdf,
            "cdf_data:", "cdf_fit:", QStringLiteral("CCDF Data"), QStringLiteral("CCDF Fit"));
    }

    for (const render::WorkspaceLineSeries &series : sources.fssCollapseSeries) {
        Item item;
        item.id = itemID("fss:", series.id);
        item.label = series.label.value_or(
            QStringLiteral("FSS ") + series.id.toString(QUuid::WithoutBraces).toUpper().left(4));
        setLine(item, series.color, series.lineStyle, series.lineWidth);
        setMarker(item, series.color, model::PlotSymbolType::circle, 15.75);
        items.append(item);
    }
    for (const render::WorkspaceLineSeries &series : sources.fssMasterSeries) {
        Item item;
        item.id = itemID("fss_master:", series.id);
        item.label = series.label.value_or(QStringLiteral("FSS master curve"));
        setLine(item, series.color, series.lineStyle, series.lineWidth);
        const auto points = std::find_if(sources.fssMasterPointSeries.cbegin(), sources.fssMasterPointSeries.cend(),
            [&](const render::WorkspacePointSeries &one) { return one.id == series.id; });
        if (points != sources.fssMasterPointSeries.cend())
            setMarker(item, points->color, points->symbolType, points->symbolSize);
        items.append(item);
    }

    for (const model::ESFitCard &card : sources.esCards) {
        if (!sources.isShown({model::FigureCardKind::esScaling, card.id}))
            continue;
        const QString arrow = nameOf(card.sVariableId).value_or(QStringLiteral("s")) + QStringLiteral("→")
            + nameOf(card.eVariableId).value_or(QStringLiteral("E"));
        const auto result = sources.esScalingResults.constFind(card.id);
        const std::optional<model::DataMarkerStyle> marker
            = card.resolvedDataLegendMarker(result == sources.esScalingResults.cend() ? nullptr : &result.value());
        if (marker && card.showDataInLegend) {
            Item item;
            item.id = itemID("es_data:", card.id);
            item.label = labelOr(card.dataLabel, arrow + QStringLiteral(" Data"));
            setMarker(item, color(marker->color), marker->symbol, marker->size);
            items.append(item);
        }
        if (card.showFit && card.showFitInLegend) {
            Item item;
            item.id = itemID("es_fit:", card.id);
            item.label = labelOr(card.fitLabel, arrow + QStringLiteral(" Fit"));
            setLine(item, color(card.fitLineColorData), card.lineStyle, card.lineWidth);
            items.append(item);
        }
    }

    for (const model::PSDCard &card : sources.psdCards) {
        if (!sources.isShown({model::FigureCardKind::psd, card.id}))
            continue;
        const model::AnalysisCardRef ref {CardKind::psd, card.id};
        const QString base = nameOf(card.variableId).value_or(QStringLiteral("PSD"));
        const auto result = sources.psdResults.constFind(card.id);
        const bool hasResult = result != sources.psdResults.cend();
        if (sources.outputIsVisible(ref, Output::data) && (card.showDataLine || card.dataMarker)
            && card.showDataInLegend && hasResult) {
            Item item;
            item.id = itemID("psd_data:", card.id);
            item.label = labelOr(card.dataLabel, base);
            setDataSamples(item, card);
            items.append(item);
        }
        if (sources.outputIsVisible(ref, Output::fit) && card.showFit && card.showFitInLegend && hasResult
            && result->hasValidFit()) {
            Item item;
            item.id = itemID("psd_fit:", card.id);
            item.label = labelOr(card.fitLabel, base + QStringLiteral(" 1/f^α Fit"));
            setLine(item, color(card.fitLineColorData), card.lineStyle, card.lineWidth);
            items.append(item);
        }
    }

    for (const model::PeakFitCard &card : sources.peakFitCards) {
        if (sources.isShown({model::FigureCardKind::peakFit, card.id}))
            appendPeakFit(items, card, sources, nameOf);
    }

    items.removeIf([](const Item &item) { return !item.boxColor && !item.lineColor && !item.symbolColor; });
    return items;
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A charts figure's board of panels as a staticCharts payload, coloured for a paper page.
#include "export/package/MatplotlibFigureFileName.h"
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/charts/ChartsPieText.h"
#include "model/charts/DistributionChartDataPreparer.h"
#include "model/export/ExportArtifactPolicy.h"
#include "model/export/ExportConfig.h"
#include "model/figure/FigureAppearancePolicy.h"
#include "state/core/AppState.h"

#include <QtCore/QFuture>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace korvane::exporting {

namespace {

QString storedHex(const std::optional<model::CodableColor> &stored, const model::CodableColor &fallback)
{
    return stored.value_or(fallback).toHex();
}

QStringList chartsPaletteHex(model::ChartPalette palette, qsizetype count)
{
    QStringList hex;
    for (const model::CodableColor &color :
        model::ChartsCategoricalDataResolver::paletteColors(palette, static_cast<int>(count)))
        hex.append(color.toHex());
    return hex;
}

/// The card's place on the board; finite with a positive size, or the export fails.
template <typename Card> MatplotlibChartPanelFrame chartsPanelFrame(const Card &card)
{
    const MatplotlibChartPanelFrame frame {
        card.canvasX, card.canvasY, card.canvasWidth, card.canvasHeight, card.zIndex};
    const bool finite = std::isfinite(frame.x) && std::isfinite(frame.y) && std::isfinite(frame.width)
        && std::isfinite(frame.height) && std::isfinite(frame.zIndex);
    if (!finite || !(frame.width > 0.0) || !(frame.height > 0.0)) {
        throw MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("Every Charts panel requires finite positive canvas geometry."));
    }
    return frame;
}

[[noreturn]] void failUnresolvedChart(const QString &title, const QStringList &warnings, const char *fallback)
{
    throw MatplotlibFigureExportError::missingData(title + QStringLiteral(" cannot be resolved: ")
        + (warnings.isEmpty() ? QString::fromUtf8(fallback) : warnings.first()));
}

/// The slice-label ink as it shows over the panel: the card's own colour, else white or the
/// dark ink, whichever reads better over the panel on a light page.
QString sliceLabelHex(const model::PieDonutChartCard &card)
{
    const model::CodableColor background
        = card.panelBackgroundColorData.value_or(model::ExportArtifactPolicy::paperBackground());
    model::CodableColor ink = model::ChartsPieText::darkLabelInk();
    if (card.sliceLabelTextColorData)
        ink = *card.sliceLabelTextColorData;
    else if (model::ChartsPieText::prefersLightLabel({0, 0, 0, 0}, background, model::ColorScheme::light))
        ink = {1.0, 1.0, 1.0, 1.0};
    return MatplotlibExportSupport::opaqueHex(ink, background);
}

MatplotlibCategoricalChartSnapshot stackedBarChart(
    const model::PieDonutChartCard &card, const model::ChartsPreparedStackedBarData &prepared)
{
    if (prepared.buckets.isEmpty() || prepared.categories.isEmpty())
        failUnresolvedChart(card.title, prepared.warnings, "choose its stacked-bar sources");
    MatplotlibCategoricalChartSnapshot chart;
    chart.kind = MatplotlibCategoricalChartKind::stackedBar;
    chart.categories = prepared.categories;
    for (const model::ChartsPreparedStackedBarBucket &bucket : prepared.buckets) {
        chart.labels.append(bucket.label);
        for (const QString &category : prepared.categories) {
            const auto point = std::find_if(prepared.points.cbegin(), prepared.points.cend(),
                [&](const model::ChartsPreparedStackedBarPoint &each) {
                    return each.bucketKey == bucket.key && each.category == category;
                });
            chart.values.append(point == prepared.points.cend() ? 0.0 : point->value);
        }
    }
    chart.paletteHex = chartsPaletteHex(card.palette, prepared.categories.size());
    chart.total = prepared.latestTotal ? prepared.latestTotal->value : 0.0;
    chart.holeRatio = 0.0;
    chart.showLabels = false;
    chart.showTotal = card.stackedBarShowTotal;
    chart.totalLabel = card.stackedBarTotalLabel;
    return chart;
}

MatplotlibCategoricalChartSnapshot pieChart(
    const model::PieDonutChartCard &card, const model::ChartsPreparedPieData &prepared)
{
    if (prepared.slices.isEmpty())
        failUnresolvedChart(card.title, prepared.warnings, "choose its category and value sources");
    MatplotlibCategoricalChartSnapshot chart;
    chart.kind = card.chartType == model::PieDonutChartType::donut ? MatplotlibCategoricalChartKind::donut
                                                                   : MatplotlibCategoricalChartKind::pie;
    for (const model::ChartsPreparedPieSlice &slice : prepared.slices) {
        chart.labels.append(slice.label);
        chart.values.append(slice.value);
    }
    chart.paletteHex = chartsPaletteHex(card.palette, prepared.slices.size());
    chart.total = prepared.total;
    chart.holeRatio = card.holeRatio;
    chart.showLabels = card.showLabels;
    // The exported pie always names its total, whatever the card says for its stacked bar.
    chart.showTotal = true;
    chart.totalLabel = QStringLiteral("Total");
    return chart;
}

/// The title block, background and border of a panel, on a paper page.
template <typename Card>
MatplotlibChartPanelSnapshot panelBlock(
    const Card &card, const MatplotlibChartPanelFrame &frame, MatplotlibChartPanelContent content)
{
    namespace Policy = model::ExportArtifactPolicy;
    MatplotlibChartPanelSnapshot panel;
    panel.frame = frame;
    panel.title = card.title;
    panel.subtitle = card.subtitle;
    panel.backgroundHex = storedHex(card.panelBackgroundColorData, Policy::paperBackground());
    panel.borderHex = storedHex(card.panelBorderColorData, Policy::paperSubtleStroke());
    panel.borderWidth = card.panelBorderWidth;
    panel.titleColorHex = storedHex(card.titleTextColorData, Policy::paperForeground());
    panel.subtitleColorHex = storedHex(card.subtitleTextColorData, Policy::paperSecondaryForeground());
    panel.titleFontSize = card.titleFontSize;
    panel.subtitleFontSize = card.subtitleFontSize;
    panel.content = std::move(content);
    return panel;
}

/// A categorical panel's block: its title in medium weight, its subtitle regular, always.
MatplotlibChartPanelSnapshot chartPanelSnapshot(
    const model::PieDonutChartCard &chart, const MatplotlibChartPanelFrame &frame, MatplotlibChartPanelContent content)
{
    MatplotlibChartPanelSnapshot panel = panelBlock(chart, frame, std::move(content));
    panel.titleWeight = model::DistributionTextWeight::medium;
    panel.subtitleWeight = model::DistributionTextWeight::regular;
    return panel;
}

MatplotlibChartPanelSnapshot categoricalPanel(
    const model::PieDonutChartCard &card, const model::ExportConfig &paper, const state::AppState &appState)
{
    const model::PieDonutChartCard resolved = model::FigureAppearancePolicy::resolvedChartCard(card, paper);
    const MatplotlibChartPanelFrame frame = chartsPanelFrame(resolved);
    MatplotlibCategoricalChartSnapshot chart = resolved.chartType == model::PieDonutChartType::stackedBar
        ? stackedBarChart(resolved, appState.prepareStackedBar(resolved))
        : pieChart(resolved, appState.preparePie(resolved));
    chart.sliceLabelMode = resolved.sliceLabelMode;
    chart.legendLabelMode = resolved.legendLabelMode;
    chart.showLegend = resolved.showLegend;
    chart.legendFontSize = resolved.legendFontSize;
    chart.sliceLabelFontSize = resolved.sliceLabelFontSize;
    chart.centerLabelFontSize = resolved.centerLabelFontSize;
    chart.centerValueFontSize = resolved.centerValueFontSize;
    chart.legendTextColorHex = storedHex(resolved.legendTextColorData, model::ExportArtifactPolicy::paperForeground());
    chart.sliceLabelTextColorHex = sliceLabelHex(resolved);
    return chartPanelSnapshot(resolved, frame, std::move(chart));
}

/// Whether @p a comes before @p b in ordinal Unicode order (by code point, not by UTF-16 unit).
bool precedesInCodePoints(const QString &a, const QString &b)
{
    const QList<uint> left = a.toUcs4();
    const QList<uint> right = b.toUcs4();
    return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend());
}

/// A distribution panel from its resolved card and prepared data; the frame is tested after
/// the data.
MatplotlibChartPanelSnapshot distributionPanel(
    const model::DistributionChartCard &card, const model::PreparedDistributionChart &prepared)
{
    if (prepared.validationMessage)
        failUnresolvedChart(card.title, {*prepared.validationMessage}, "");
    if (prepared.groups.isEmpty() || !prepared.valueDomain)
        failUnresolvedChart(card.title, prepared.warnings, "no finite groups");
    MatplotlibChartPanelSnapshot panel
        = panelBlock(card, chartsPanelFrame(card), MatplotlibDistributionChartSnapshot {card, prepared});
    panel.titleWeight = card.titleTextWeight;
    panel.subtitleWeight = card.subtitleTextWeight;
    return panel;
}

/// Sorted panels as the board's payload: by stacking value, then title by code point; equal
/// panels keep board order (categorical cards before distribution cards).
MatplotlibFigureExportSnapshot chartsBoard(const model::Figure &figure, QList<MatplotlibChartPanelSnapshot> panels)
{
    if (panels.isEmpty())
        throw MatplotlibFigureExportError::noVisiblePlot();
    std::stable_sort(
        panels.begin(), panels.end(), [](const MatplotlibChartPanelSnapshot &a, const MatplotlibChartPanelSnapshot &b) {
            if (a.frame.zIndex != b.frame.zIndex)
                return a.frame.zIndex < b.frame.zIndex;
            return precedesInCodePoints(a.title, b.title);
        });
    return {MatplotlibFigureFileName::sanitizedStem(figure.name), MatplotlibStaticChartsSnapshot {panels}};
}

using ChartsBoardDelivery = std::function<void(MatplotlibExportOutcome<MatplotlibFigureExportSnapshot>)>;

/// A board waiting for its distribution cards, prepared one after another.
struct PendingChartsBoard
{
    model::Figure figure;
    QList<model::DistributionChartCard> distributionCards;
    QList<MatplotlibChartPanelSnapshot> panels;
    qsizetype next = 0;
};

void prepareNextDistributionPanel(const std::shared_ptr<PendingChartsBoard> &board,
    const QPointer<state::AppState> &alive, const QPointer<QObject> &receiver, const ChartsBoardDelivery &deliver)
{
    // Nobody is left to tell once the state or the receiver is gone.
    if (!alive || !receiver)
        return;
    if (board->next == board->distributionCards.size()) {
        try {
            deliver(chartsBoard(board->figure, board->panels));
        } catch (const MatplotlibFigureExportError &error) {
            deliver(error);
        }
        return;
    }
    const model::DistributionChartCard card = board->distributionCards[board->next];
    // Read when this card's turn comes: the state may have changed while the last one waited.
    std::optional<model::DistributionChartInputSnapshot> input = alive->distributionInputSnapshot(card);
    if (!input) {
        deliver(MatplotlibFigureExportError::missingData(
            card.title + QStringLiteral(" has no resolvable distribution source.")));
        return;
    }
    model::DistributionChartDataPreparer::prepare(std::move(*input))
        .then(receiver.data(), [=](QFuture<model::PreparedDistributionChart> prepared) {
            try {
                // Nothing stops this preparation, so it always has its result.
                board->panels.append(distributionPanel(
                    card, prepared.resultCount() > 0 ? prepared.result() : model::PreparedDistributionChart {}));
            } catch (const MatplotlibFigureExportError &error) {
                deliver(error);
                return;
            }
            ++board->next;
            prepareNextDistributionPanel(board, alive, receiver, deliver);
        });
}

} // namespace

void MatplotlibFigureSnapshotBuilder::buildChartsWorkspace(const model::Figure &figure, state::AppState &appState,
    QObject *context, MatplotlibExportCompletion<MatplotlibFigureExportSnapshot> done)
{
    const QPointer<QObject> receiver(context);
    // Every way out is queued to the receiver, also the ones found before the first wait.
    const ChartsBoardDelivery deliver
        = [receiver, done = std::move(done)](MatplotlibExportOutcome<MatplotlibFigureExportSnapshot> outcome) {
              if (receiver) {
                  QMetaObject::invokeMethod(
                      receiver, [done, outcome = std::move(outcome)] { done(outcome); }, Qt::QueuedConnection);
              }
          };
    model::ExportConfig paper;
    paper.appearanceMode = model::ExportAppearanceMode::paper;
    auto board = std::make_shared<PendingChartsBoard>();
    board->figure = figure;
    try {
        for (const model::PieDonutChartCard &card : appState.resolvedChartCards(figure.id))
            board->panels.append(categoricalPanel(card, paper, appState));
    } catch (const MatplotlibFigureExportError &error) {
        deliver(error);
        return;
    }
    for (const model::DistributionChartCard &card : appState.resolvedDistributionCards(figure.id))
        board->distributionCards.append(model::FigureAppearancePolicy::resolvedDistributionChartCard(card, paper));
    prepareNextDistributionPanel(board, QPointer<state::AppState>(&appState), receiver, deliver);
}

} // namespace korvane::exporting

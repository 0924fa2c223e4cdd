// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The correlation figure's snapshot from a real application state.
#include "export/package/MatplotlibFigureExportPackageWriter.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"

#include "model/coding/Json.h"

#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibCorrelationMode;
using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibStaticCorrelationSnapshot;

class MatplotlibCorrelationSnapshotBuilderTest : public MatplotlibSnapshotTest
{
protected:
    MatplotlibCorrelationSnapshotBuilderTest()
    {
        appState.analysisWorkspaceModes.edit(
            [&](auto &modes) { modes.insert(figureId, model::AnalysisWorkspaceMode::correlations); });
    }

    /// A shown card of @p variables, added to the state and the figure.
    model::CorrelationMatrixCard addCard(
        QList<QUuid> variables, const std::function<void(model::CorrelationMatrixCard &)> &change = {})
    {
        model::CorrelationMatrixCard card;
        card.selectedVariableIds = std::move(variables);
        card.orderingMode = model::CorrelationOrderingMode::original;
        card.isVisible = true;
        if (change)
            change(card);
        appState.correlationMatrixCards.edit([&](auto &cards) { cards.append(card); });
        appState.attachFigureLayer({model::AnalysisCardKind::correlationMatrix, card.id}, figureId);
        // Attaching hides the figure's other correlation cards: show them all again.
        QList<model::Figure> list = figures.figures();
        for (model::Figure &figure : list) {
            if (figure.id != figureId)
                continue;
            for (model::AnalysisFigureCardEntry &entry : *figure.supplementalCardEntries) {
                entry.isVisible = true;
                figure.layerPresentation.setParentVisibility(true, entry.ref);
                figure.layerPresentation.setVisibility(true, entry.ref, model::FigureOutputKey::Kind::primary);
            }
        }
        figures.setFigures(list);
        return card;
    }

    QList<QUuid> addVariables(int count)
    {
        QList<QUuid> ids;
        for (int i = 0; i < count; ++i) {
            QList<double> data;
            for (int k = 0; k < 6; ++k)
                data.append(double((k * (i + 1)) % 7) + 0.5 * k);
            ids.append(addVariable(QByteArray("v" + QByteArray::number(i)).constData(), data));
        }
        return ids;
    }

    MatplotlibStaticCorrelationSnapshot exported()
    {
        const auto outcome = exportFigure(figureId);
        if (!outcome.isSuccess()) {
            ADD_FAILURE() << outcome.failure().description.toStdString();
            return {};
        }
        EXPECT_EQ(outcome.value().suggestedStem, QStringLiteral("Figure_1"));
        return std::get<MatplotlibStaticCorrelationSnapshot>(outcome.value().payload);
    }

    MatplotlibFigureExportError failure()
    {
        const auto outcome = exportFigure(figureId);
        EXPECT_FALSE(outcome.isSuccess());
        return outcome.isSuccess() ? MatplotlibFigureExportError::figureNotFound() : *outcome.failure().exportError;
    }
};

TEST_F(MatplotlibCorrelationSnapshotBuilderTest, NeedsExactlyOneCardOfTwoUsableVariables)
{
    EXPECT_EQ(failure(), MatplotlibFigureExportError::noVisiblePlot());
    const QList<QUuid> one = addVariables(1);
    addCard(one);
    EXPECT_EQ(failure(),
        MatplotlibFigureExportError::missingData(
            QStringLiteral("Select at least two available variables before exporting Correlations.")));
    // Two cards fail before any variable is read.
    addCard({});
    EXPECT_EQ(failure(),
        MatplotlibFigureExportError::unsupportedFigure(
            QStringLiteral("Show exactly one Correlation View before exporting.")));
}

TEST_F(MatplotlibCorrelationSnapshotBuilderTest, CorrelogramCarriesLabelsMatrixPaletteAndStyle)
{
    const QUuid a = addVariable("alpha", {1, 2, 3, 4});
    const QUuid b = addVariable("beta", {2, 4, 6, 8});
    addCard({a, b}, [&](model::CorrelationMatrixCard &card) {
        card.displayLabelsByVariableID.insert(model::uuidText(a), QStringLiteral("  A \n"));
        card.displayLabelsByVariableID.insert(model::uuidText(b), QStringLiteral("   "));
        card.networkNodeOffsets.insert(model::uuidText(a), {5, 5});
        card.correlationThreshold = 1.7;
    });
    const MatplotlibStaticCorrelationSnapshot snapshot = exported();
    EXPECT_EQ(snapshot.title, QStringLiteral("Figure 1"));
    EXPECT_EQ(snapshot.mode, MatplotlibCorrelationMode::correlogram);
    EXPECT_EQ(snapshot.labels, (QStringList {QStringLiteral("A"), QStringLiteral("beta")}));
    EXPECT_EQ(snapshot.matrix, (QList<double> {1, 1, 1, 1}));
    ASSERT_EQ(snapshot.paletteHex.size(), 9);
    EXPECT_EQ(snapshot.paletteHex[4], QStringLiteral("#E8E7E4"));
    EXPECT_EQ(snapshot.paletteHex[8], QStringLiteral("#B83329"));
    EXPECT_EQ(snapshot.threshold, 1.0);
    EXPECT_TRUE(snapshot.showValues);
    EXPECT_EQ(snapshot.valueFontSize, 10.0);
    EXPECT_EQ(snapshot.labelFontSize, 12.0);
    EXPECT_EQ(snapshot.labelColorHex, QStringLiteral("#000000"));
    EXPECT_TRUE(snapshot.showLegend);
    EXPECT_EQ(snapshot.legendTitle, QStringLiteral("Correlation"));
    EXPECT_EQ(snapshot.legendTextColorHex, QStringLiteral("#000000"));
    EXPECT_EQ(snapshot.canvasWidth, 620.0);
    EXPECT_EQ(snapshot.canvasHeight, 620.0);
    EXPECT_TRUE(snapshot.nodes.isEmpty());
    EXPECT_TRUE(snapshot.edges.isEmpty());
}

TEST_F(MatplotlibCorrelationSnapshotBuilderTest, ThresholdAndCanvasAreBounded)
{
    const QList<QUuid> nine = addVariables(9);
    addCard(nine);
    const auto withThreshold = [&](double threshold) {
        appState.correlationMatrixCards.edit([&](auto &cards) { cards.first().correlationThreshold = threshold; });
        return exported();
    };
    EXPECT_EQ(withThreshold(-0.2).threshold, 0.0);
    EXPECT_EQ(withThreshold(std::numeric_limits<double>::quiet_NaN()).threshold, 1.0);
    EXPECT_EQ(withThreshold(0.3).canvasWidth, 620.0);
    const QUuid tenth = addVariable("v9", {3, 1, 4, 1, 5, 9});
    appState.correlationMatrixCards.edit([&](auto &cards) { cards.first().selectedVariableIds.append(tenth); });
    EXPECT_EQ(exported().canvasHeight, 640.0);

    appState.variables.edit([&](QList<model::Variable> &variables) {
        variables.first().setData({1, std::numeric_limits<double>::infinity(), 3, 4, 5, 6});
    });
    EXPECT_EQ(failure(),
        MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("The resolved correlation matrix contains non-finite values.")));
}

TEST_F(MatplotlibCorrelationSnapshotBuilderTest, NetworkCarriesTheLaidOutGraph)
{
    const QUuid a = addVariable("a", {1, 2, 3, 4});
    const QUuid b = addVariable("b", {2, 4, 6, 9});
    const QUuid c = addVariable("c", {4, 1, 3, 2});
    addCard({a, b, c}, [](model::CorrelationMatrixCard &card) {
        card.displayMode = model::CorrelationDisplayMode::network;
        card.correlationThreshold = 0.9;
    });
    const MatplotlibStaticCorrelationSnapshot snapshot = exported();
    EXPECT_EQ(snapshot.mode, MatplotlibCorrelationMode::network);
    ASSERT_EQ(snapshot.nodes.size(), 3);
    EXPECT_EQ(snapshot.nodes[0].label, QStringLiteral("a"));
    for (const auto &node : snapshot.nodes) {
        EXPECT_GE(node.x, 24 + node.radius + 18);
        EXPECT_LE(node.y, 620 - 24 - node.radius - 18);
        EXPECT_EQ(node.colorRGBA.size(), 4);
        EXPECT_EQ(node.colorRGBA[3], 1.0);
    }
    // Only a and b correlate above the threshold.
    ASSERT_EQ(snapshot.edges.size(), 1);
    EXPECT_EQ(snapshot.edges[0].source, 0);
    EXPECT_EQ(snapshot.edges[0].target, 1);
    EXPECT_GT(snapshot.edges[0].value, 0.9);
    EXPECT_TRUE(exporting::MatplotlibFigureExportPackageWriter::arrays({QStringLiteral("n"), snapshot}).isSuccess());
}

} // namespace
} // namespace korvane::test

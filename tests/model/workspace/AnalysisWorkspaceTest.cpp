// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/workspace/AnalysisWorkspace.h"
#include "model/coding/Json.h"
#include "model/figure/Figure.h"
#include "model/heatmap/HeatMapWorkspace.h"

#include "common/TestSupport.h"

using namespace korvane::model;

namespace {

std::vector<std::string> keysOf(const Json &json)
{
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

Figure figureWithEntries()
{
    Figure figure;
    figure.id = QUuid::createUuid();
    figure.name = QStringLiteral("Figure 1");
    figure.ui.plotWidth = 900;
    figure.cardEntries = {{QUuid::createUuid(), {FigureCardKind::xy, QUuid::createUuid()}, true},
        {QUuid::createUuid(), {FigureCardKind::plot3d, QUuid::createUuid()}, false}};
    figure.supplementalCardEntries = QList<AnalysisFigureCardEntry> {
        AnalysisFigureCardEntry({AnalysisCardKind::plot3DScatter, QUuid::createUuid()})};
    return figure;
}

} // namespace

TEST(AnalysisFigureCardEntry, StoredFormNeedsEveryKey)
{
    const AnalysisFigureCardEntry entry({AnalysisCardKind::pieDonutChart, QUuid::createUuid()}, false);
    EXPECT_FALSE(entry.id.isNull());
    const Json json = toJson(entry);
    EXPECT_EQ(keysOf(json), (std::vector<std::string> {"id", "ref", "isVisible"}));
    EXPECT_EQ(fromJson<AnalysisFigureCardEntry>(json), entry);
    for (const char *key : {"id", "ref", "isVisible"}) {
        Json partial = json;
        partial.erase(key);
        EXPECT_THROW(fromJson<AnalysisFigureCardEntry>(partial), CodingError) << key;
    }
    EXPECT_NE(AnalysisFigureCardEntry(entry.ref, false), entry); // a new entry has a new id
}

TEST(AnalysisWorkspace, StoredFormLeavesOutAnAbsentFocus)
{
    AnalysisWorkspace workspace;
    workspace.name = QStringLiteral("W");
    workspace.cardEntries = {AnalysisFigureCardEntry({AnalysisCardKind::heatMap, QUuid::createUuid()})};
    Json json = toJson(workspace);
    EXPECT_EQ(keysOf(json), (std::vector<std::string> {"id", "name", "cardEntries", "ui"}));
    EXPECT_EQ(fromJson<AnalysisWorkspace>(json), workspace);

    workspace.focusedCardRef = workspace.cardEntries[0].ref;
    json = toJson(workspace);
    EXPECT_EQ(keysOf(json), (std::vector<std::string> {"id", "name", "cardEntries", "focusedCardRef", "ui"}));
    EXPECT_EQ(fromJson<AnalysisWorkspace>(parseJson(writeJson(json))), workspace);
    for (const char *key : {"id", "name", "cardEntries", "ui"}) {
        Json partial = json;
        partial.erase(key);
        EXPECT_THROW(fromJson<AnalysisWorkspace>(partial), CodingError) << key;
    }
}

TEST(AnalysisWorkspace, ViewOfAFigure)
{
    const Figure figure = figureWithEntries();
    const AnalysisWorkspace view = figure.analysisWorkspace();
    EXPECT_EQ(view.id, figure.id);
    EXPECT_EQ(view.name, figure.name);
    EXPECT_EQ(view.ui, figure.ui);
    EXPECT_FALSE(view.focusedCardRef);
    ASSERT_EQ(view.cardEntries.size(), 2); // supplemental entries are not part of the view
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_NE(view.cardEntries[i].id, figure.cardEntries[i].id);
        EXPECT_EQ(view.cardEntries[i].ref, figure.cardEntries[i].ref.analysisRef());
        EXPECT_EQ(view.cardEntries[i].isVisible, figure.cardEntries[i].isVisible);
    }
    EXPECT_EQ(view.cardEntries[1].ref.kind, AnalysisCardKind::plot3D);
    EXPECT_NE(figure.analysisWorkspace(), view); // fresh entry ids every time

    Figure empty = figure;
    empty.cardEntries.clear();
    EXPECT_TRUE(empty.analysisWorkspace().cardEntries.isEmpty());
    EXPECT_EQ(empty.analysisWorkspace(), empty.analysisWorkspace());
}

TEST(AnalysisWorkspace, ViewOfAHeatMapWorkspace)
{
    HeatMapWorkspace heat;
    heat.id = QUuid::createUuid();
    heat.name = QStringLiteral("Heatmaps 1");
    const QUuid first = QUuid::createUuid();
    const QUuid animated = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    heat.plotRefs = {{HeatMapPlotRef::Kind::staticHeatMap, first}, {HeatMapPlotRef::Kind::animatedField, animated},
        {HeatMapPlotRef::Kind::staticHeatMap, second}};
    EXPECT_EQ(heat.cardIds(), (QList<QUuid> {first, second}));

    heat.activePlotRef = heat.plotRefs[2];
    AnalysisWorkspace view = heat.analysisWorkspace();
    EXPECT_EQ(view.id, heat.id);
    EXPECT_EQ(view.name, heat.name);
    ASSERT_EQ(view.cardEntries.size(), 2);
    EXPECT_EQ(view.cardEntries[0].ref, (AnalysisCardRef {AnalysisCardKind::heatMap, first}));
    EXPECT_EQ(view.cardEntries[1].ref, (AnalysisCardRef {AnalysisCardKind::heatMap, second}));
    EXPECT_TRUE(view.cardEntries[0].isVisible);
    EXPECT_EQ(view.focusedCardRef, (AnalysisCardRef {AnalysisCardKind::heatMap, second}));
    EXPECT_EQ(view.ui.xAxisLabel, QStringLiteral("X"));
    EXPECT_EQ(view.ui.yAxisLabel, QStringLiteral("Y"));
    EXPECT_EQ(view.ui.xMax, 100.0);
    EXPECT_EQ(view.ui.fontName, QStringLiteral("Helvetica"));

    heat.activePlotRef = heat.plotRefs[1];
    EXPECT_FALSE(heat.analysisWorkspace().focusedCardRef);
    heat.activePlotRef.reset();
    EXPECT_FALSE(heat.analysisWorkspace().focusedCardRef);
}

TEST(AnalysisWorkspace, LookupPrefersFigures)
{
    const Figure figure = figureWithEntries();
    HeatMapWorkspace heat;
    heat.id = figure.id;
    heat.name = QStringLiteral("heat");
    HeatMapWorkspace other;
    other.id = QUuid::createUuid();
    other.name = QStringLiteral("other");
    const QList<Figure> figures {figure};
    const QList<HeatMapWorkspace> heats {heat, other};

    EXPECT_EQ(analysisWorkspaceSnapshot(figures, heats, figure.id)->name, figure.name);
    EXPECT_EQ(analysisWorkspaceSnapshot(figures, heats, other.id)->name, QStringLiteral("other"));
    EXPECT_FALSE(analysisWorkspaceSnapshot(figures, heats, QUuid::createUuid()));
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

#include <limits>

using namespace korvane;
using namespace korvane::test;
using state::AppState;
using Field = state::AppStateField;

TEST_F(AppStateTest, AssigningEqualVariablesTellsOnlyTheRevisionObservers)
{
    model::Variable first = variable("a");
    appState.variables.set({first});
    const qint64 revision = appState.variablesRevision();
    FieldRecorder recorder(appState);

    appState.variables.set({first});
    // Variables compare by id: other values under the same id count as equal.
    model::Variable changed = first;
    changed.setData({1.0, 2.0});
    appState.variables.set({changed});

    EXPECT_EQ(recorder.count(Field::variables), 0);
    EXPECT_EQ(recorder.count(Field::variablesRevision), 2);
    EXPECT_EQ(appState.variablesRevision(), revision + 2);
    EXPECT_EQ(appState.variables().first().data(), (QList<double> {1.0, 2.0}));
}

TEST_F(AppStateTest, InPlaceChangesAlwaysTell)
{
    FieldRecorder recorder(appState);
    appState.variables.edit([](QList<model::Variable> &list) { list.append(QList<model::Variable>()); });
    appState.fittingPSDCardIds.edit([](QSet<QUuid> &ids) { ids.remove(QUuid::createUuid()); });
    appState.derivedFunctions.edit([](QList<model::DerivedFunction> &) {});

    EXPECT_EQ(recorder.fields,
        (QList<Field> {Field::variablesRevision, Field::variables, Field::fittingPSDCardIds,
            Field::derivedFunctionsRevision, Field::derivedFunctions}));
}

TEST_F(AppStateTest, FieldsWithoutEqualityTellOnEveryAssignment)
{
    model::HeatMapCard card;
    appState.heatMapCards.set({card});
    appState.lastSplitInfo.set(state::SplitCalculationInfo {});
    FieldRecorder recorder(appState);

    appState.heatMapCards.set(appState.heatMapCards());
    appState.lastSplitInfo.set(appState.lastSplitInfo());
    appState.heatMapGaussianFitResults.set({});

    EXPECT_EQ(
        recorder.fields, (QList<Field> {Field::heatMapCards, Field::lastSplitInfo, Field::heatMapGaussianFitResults}));
}

TEST_F(AppStateTest, EqualValuesAreStoredSilently)
{
    model::DataFile file;
    appState.currentFile.set(file);
    appState.selectedTab.set(AppState::Tab::charts);
    FieldRecorder recorder(appState);

    model::DataFile renamed = file;
    renamed.name = QStringLiteral("other name, same id");
    appState.currentFile.set(renamed);
    appState.selectedTab.set(AppState::Tab::charts);
    appState.errorMessage.set(std::nullopt);

    EXPECT_TRUE(recorder.fields.isEmpty());
    EXPECT_EQ(appState.currentFile()->name, QStringLiteral("other name, same id"));

    appState.currentFile.set(model::DataFile());
    appState.errorMessage.set(QStringLiteral(""));
    EXPECT_EQ(recorder.fields, (QList<Field> {Field::currentFile, Field::errorMessage}));
}

TEST_F(AppStateTest, AppearanceHoldingNotANumberIsNeverEqualToItself)
{
    model::ChartAppearanceSettings appearance = appState.xyPlotUI();
    appearance.xMin = std::numeric_limits<double>::quiet_NaN();
    appState.xyPlotUI.set(appearance);
    FieldRecorder recorder(appState);

    appState.xyPlotUI.set(appearance);

    EXPECT_EQ(recorder.count(Field::xyPlotUI), 1);
}

TEST_F(AppStateTest, EachWriteOfACountedResultMapRaisesTheResultsRevisionOnce)
{
    const auto revision = [&] { return appState.analysisResultsRevision(); };
    struct Write
    {
        const char *name;
        std::function<void()> write;
        qint64 raise;
    };
    const QUuid id = QUuid::createUuid();
    const Write writes[] = {
        {"analysisFitResults", [&] { appState.analysisFitResults.set({}); }, 1},
        {"analysisTruncatedResults", [&] { appState.analysisTruncatedResults.set({}); }, 1},
        {"binFitCustomResults", [&] { appState.binFitCustomResults.set({}); }, 1},
        {"esScalingResults", [&] { appState.esScalingResults.set({}); }, 1},
        {"psdResults", [&] { appState.psdResults.set({}); }, 1},
        {"spectrogramResults", [&] { appState.spectrogramResults.edit([&](auto &map) { map.remove(id); }); }, 1},
        {"peakDeconvolutionResults", [&] { appState.peakDeconvolutionResults.set({}); }, 1},
        {"xminDiagnosticResults", [&] { appState.xminDiagnosticResults.set({}); }, 1},
        {"aucResults", [&] { appState.aucResults.set({}); }, 1},
        {"fssCollapseResults", [&] { appState.fssCollapseResults.set({}); }, 1},
        {"histogramBinnedData", [&] { appState.histogramBinnedData.set({}); }, 1},
        {"histogramGaussianResults", [&] { appState.histogramGaussianResults.set({}); }, 1},
        {"histogramCustomResults", [&] { appState.histogramCustomResults.set({}); }, 1},
        {"cdfFitResults", [&] { appState.cdfFitResults.set({}); }, 1},
        {"heatMapGaussianFitResults", [&] { appState.heatMapGaussianFitResults.set({}); }, 0},
        {"heatMapGaussianMixtureFitResults", [&] { appState.heatMapGaussianMixtureFitResults.set({}); }, 0},
        {"heatMapCustomResults", [&] { appState.heatMapCustomResults.set({}); }, 0},
        {"heatMapGridContourStatus", [&] { appState.heatMapGridContourStatus.set({}); }, 0},
    };
    for (const Write &write : writes) {
        SCOPED_TRACE(write.name);
        const qint64 before = revision();
        write.write();
        EXPECT_EQ(revision(), before + write.raise);
    }
}

TEST_F(AppStateTest, PinnedFlagIsStoredOnlyWhenItChanges)
{
    const QString key = QStringLiteral("Korvane.assistantPinned.v1");
    appState.isAssistantPinned.set(false);
    EXPECT_FALSE(harness.presentationDefaults.contains(key));

    appState.isAssistantPinned.set(true);
    EXPECT_EQ(harness.presentationDefaults.value(key), QVariant(true));
    harness.presentationDefaults.remove(key);
    appState.isAssistantPinned.set(true);
    EXPECT_FALSE(harness.presentationDefaults.contains(key));
}

TEST_F(AppStateTest, LastActiveReferenceIsStoredOnEveryAssignment)
{
    const QString key = QStringLiteral("Korvane.lastActiveProjectReference.v1");
    harness.recoveryDefaults.remove(key);
    FieldRecorder recorder(appState);

    appState.lastActiveProjectReference.set(appState.lastActiveProjectReference());

    EXPECT_TRUE(recorder.fields.isEmpty());
    EXPECT_EQ(harness.recoveryDefaults.value(key).toByteArray(), QByteArray(R"({"none":{}})"));

    appState.lastActiveProjectReference.set(
        {state::LastActiveProjectReference::UserFile {QByteArray("\x01\x02", 2), QStringLiteral("/w/a.vorn")}});
    EXPECT_EQ(harness.recoveryDefaults.value(key).toByteArray(),
        QByteArray(R"({"userFile":{"bookmarkData":"AQI=","path":"/w/a.vorn"}})"));
}

TEST_F(AppStateTest, FigureAppearanceIsWrittenIntoTheActiveFigureOnEveryAssignment)
{
    model::ChartAppearanceSettings other = appState.figureUI();
    other.fontName = QStringLiteral("Courier");
    figures.persistUI(other);
    FieldRecorder recorder(appState);

    appState.figureUI.set(appState.figureUI());

    EXPECT_EQ(recorder.count(Field::figureUI), 0);
    EXPECT_EQ(figures.figures().first().ui, appState.figureUI());
}

TEST_F(AppStateTest, FigureAppearanceIsNotWrittenBackWhileSwitchingFigures)
{
    const model::ChartAppearanceSettings stored = figures.figures().first().ui;
    model::ChartAppearanceSettings other = stored;
    other.xAxisLabel = QStringLiteral("elsewhere");

    appState.isSwitchingFigure = true;
    appState.figureUI.set(other);
    appState.isSwitchingFigure = false;

    EXPECT_EQ(figures.figures().first().ui, stored);
    EXPECT_EQ(appState.figureUI(), other);
}

TEST_F(AppStateTest, PageAppearancesTakeOnlyAChangedStyle)
{
    model::ChartAppearanceSettings figure = appState.figureUI();
    figure.xAxisLabel = QStringLiteral("only a label");
    figure.xMax = 5;
    figure.plotBackgroundColorData = model::namedColor(model::NamedColor::red);
    FieldRecorder recorder(appState);
    appState.figureUI.set(figure);
    EXPECT_EQ(recorder.fields, QList<Field> {Field::figureUI});

    figure.tickLength = 3;
    appState.figureUI.set(figure);
    for (const model::ChartAppearanceSettings *page : {&appState.xyPlotUI(), &appState.analysisUI(), &appState.cdfUI(),
             &appState.esScalingUI(), &appState.histogramUI()}) {
        EXPECT_EQ(page->tickLength, 3.0);
        EXPECT_EQ(page->plotBackgroundColorData, model::namedColor(model::NamedColor::red));
        EXPECT_NE(page->xAxisLabel, QStringLiteral("only a label"));
    }
}

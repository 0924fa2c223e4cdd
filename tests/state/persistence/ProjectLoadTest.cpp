// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Opening project documents: the load pipeline with the migrations of earlier documents, the
// repairs of dangling references, the finishing step and the failures that change nothing.
#include "PersistenceTestSupport.h"

#include "model/heatmap/HeatMapCard.h"
#include "state/assistant/AIState.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane::test {
namespace {

using state::SaveState;
using Kind = model::FigureCardKind;

QUuid id(const char *text)
{
    return QUuid(QString::fromUtf8(text));
}

const QUuid figureOne = id("F1000000-0000-4000-8000-000000000001");
const QUuid figureTwo = id("F2000000-0000-4000-8000-000000000002");

QStringList labels(const QList<model::PlotAnnotation> &annotations)
{
    QStringList out;
    for (const model::PlotAnnotation &annotation : annotations)
        out.append(annotation.label);
    return out;
}

/// The console lines of loading, while it lives.
class ConsoleLines
{
public:
    ConsoleLines() { s_lines = &lines, s_previous = qInstallMessageHandler(&ConsoleLines::record); }
    ~ConsoleLines()
    {
        qInstallMessageHandler(s_previous);
        s_lines = nullptr;
    }

    QStringList lines;

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (s_lines)
            s_lines->append(text);
    }
    static inline QStringList *s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

class ProjectLoadTest : public PersistenceTest
{
protected:
    /// Loads a fixture after @p edit changed its JSON.
    void loadEdited(const char *fixture, const std::function<void(model::Json &)> &edit)
    {
        model::Json document = model::parseJson(fileBytes(projectFixture(fixture)));
        edit(document);
        const QString edited = path(QStringLiteral("edited.vorn"));
        QFile::remove(edited);
        writeBytes(edited, model::writeJson(document));
        load(edited);
    }

    QString annotationsKey(const char *prefix, const QUuid &owner) const
    {
        return QLatin1String(prefix) + model::uuidText(owner);
    }
    QStringList stored(const QString &key) const { return labels(appState.annotationManager().annotations(key)); }
};

TEST_F(ProjectLoadTest, ADocumentWithoutFiguresGetsOneFigureOfItsCards)
{
    const model::ChartAppearanceSettings before = appState.figureUI();
    load(projectFixture("legacy-without-figures.vorn"));

    ASSERT_EQ(figures.figures().size(), 1);
    const model::Figure &figure = figures.figures().first();
    EXPECT_EQ(figure.name, QStringLiteral("Figure 1"));
    EXPECT_EQ(figures.activeFigureId(), figure.id);
    QList<model::FigureCardRef> refs;
    for (const model::FigureCardEntry &entry : figure.cardEntries) {
        refs.append(entry.ref);
        EXPECT_TRUE(entry.isVisible);
    }
    EXPECT_EQ(refs,
        (QList<model::FigureCardRef> {{Kind::xy, id("C1000000-0000-4000-8000-000000000001")},
            {Kind::xy, id("C2000000-0000-4000-8000-000000000002")},
            {Kind::histogram, id("C3000000-0000-4000-8000-000000000003")},
            {Kind::cdf, id("C4000000-0000-4000-8000-000000000004")}}))
        << "the PSD card stays out";
    EXPECT_EQ(figure.ui.xAxisLabel, QStringLiteral("from xyPlotUI")) << "XY before CDF";
    EXPECT_EQ(appState.figureUI().xAxisLabel, QStringLiteral("from xyPlotUI"));
    EXPECT_EQ(figure.layerPresentation.parentOrder, QList<model::AnalysisCardRef>());
    EXPECT_EQ(figure.supplementalCardEntries, QList<model::AnalysisFigureCardEntry>());
    EXPECT_EQ(figure.variablesPanelScope, model::VariablesPanelScope::all);
    EXPECT_EQ(figure.inspectorPinnedWidth, 320.0);
    EXPECT_FALSE(figure.showsLiveLegend);

    const QUuid firstLoad = figure.id;
    const QUuid firstEntry = figure.cardEntries.first().id;
    load(projectFixture("legacy-without-figures.vorn"));
    EXPECT_NE(figures.figures().first().id, firstLoad);
    EXPECT_NE(figures.figures().first().cardEntries.first().id, firstEntry);

    // Without any stored appearance the figure keeps the appearance of the workspace before.
    StateHarness other;
    state::AppState &fresh = other.make();
    ASSERT_FALSE(fresh.applyProjectData(
        QUrl::fromLocalFile(projectFixture("future-version.vorn")), state::ProjectLoadContext::userFile));
    EXPECT_EQ(other.figures.figures().first().ui, before);
}

TEST_F(ProjectLoadTest, TheAppearanceOfAFigurelessDocumentComesFromTheFirstPageThatHasOne)
{
    const std::pair<std::vector<const char *>, const char *> cases[] = {
        {{"cdfUI", "xyPlotUI", "figureUI"}, "figureUI"},
        {{"cdfUI", "xyPlotUI"}, "xyPlotUI"},
        {{"esScalingUI", "histogramUI"}, "histogramUI"},
        {{"esScalingUI", "cdfUI", "analysisUI"}, "analysisUI"},
        {{"esScalingUI"}, "esScalingUI"},
    };
    for (const auto &[keys, chosen] : cases) {
        loadEdited("legacy-without-figures.vorn", [&](model::Json &document) {
            document.erase("xyPlotUI");
            document.erase("cdfUI");
            for (const char *key : keys) {
                document[key] = model::toJson(appState.cdfUI());
                document[key]["xAxisLabel"] = key;
            }
        });
        EXPECT_EQ(figures.figures().first().ui.xAxisLabel, QString::fromUtf8(chosen));
    }
}

TEST_F(ProjectLoadTest, StoredRolesAreInferredAgainAndMissingProvenanceIsAdded)
{
    load(projectFixture("legacy-without-figures.vorn"));
    const QList<model::Variable> &loaded = appState.variables();
    ASSERT_EQ(loaded.size(), 3);
    EXPECT_EQ(loaded[0].role, model::Variable::Role::imported) << "stored as derived, with a parent file";
    EXPECT_EQ(loaded[1].role, model::Variable::Role::derived) << "a fit, by its source";
    ASSERT_TRUE(loaded[1].provenance);
    EXPECT_EQ(loaded[1].provenance->sourceName, QStringLiteral("Power law fit"));
    EXPECT_EQ(loaded[2].role, model::Variable::Role::derived) << "an analysis made it";
    EXPECT_EQ(loaded[2].provenance->sourceName, QStringLiteral("My card")) << "a stored provenance stays";
    EXPECT_TRUE(std::isnan(loaded[1].data()[1]));

    using Section = model::VariablesPanelSectionID;
    EXPECT_EQ(appState.collapsedVariablesPanelSections(),
        (QSet<Section> {Section::userData, Section::derivedFunctions, Section::textCategories}))
        << "without stored sections the empty ones collapse";
    EXPECT_EQ(appState.selectedTab(), state::AppStateTab::dataImport);
    ASSERT_TRUE(appState.currentFile());
    EXPECT_EQ(appState.currentFile()->name, QStringLiteral("run.csv"));
}

TEST_F(ProjectLoadTest, DualAxisCardsBecomeXYPlotCardsAndTheirEntriesFollow)
{
    load(projectFixture("dual-axis-cards.vorn"));
    const QUuid dual = id("DA000000-0000-4000-8000-000000000001");
    const QUuid empty = id("DA000000-0000-4000-8000-000000000002");
    ASSERT_EQ(appState.xyPlotCards().size(), 3);
    EXPECT_TRUE(appState.dualAxisCards().isEmpty());
    EXPECT_EQ(appState.xyPlotCards()[0].id, id("C1000000-0000-4000-8000-000000000001"));

    const model::XYPlotCard &migrated = appState.xyPlotCards()[1];
    EXPECT_EQ(migrated.id, dual);
    EXPECT_EQ(migrated.dataLabel, QStringLiteral("first series"));
    EXPECT_EQ(migrated.yAxisLabelRight, QStringLiteral("right axis"));
    EXPECT_TRUE(migrated.isPlotted);
    EXPECT_EQ(migrated.lineWidth, 1.0);
    EXPECT_EQ(migrated.xVariableId, id("B1000000-0000-4000-8000-000000000001"));
    ASSERT_EQ(migrated.additionalSeries.size(), 2);
    EXPECT_EQ(migrated.additionalSeries[0].dataLabel, QStringLiteral("second"));
    EXPECT_EQ(migrated.additionalSeries[1].dataLabel, QStringLiteral("third"));
    EXPECT_EQ(appState.xyPlotCards()[2].id, empty);
    EXPECT_EQ(appState.xyPlotCards()[2].dataLabel, QStringLiteral("empty dual card"));
    EXPECT_TRUE(appState.xyPlotCards()[2].additionalSeries.isEmpty());

    const QList<model::FigureCardEntry> &entries = figures.figures().first().cardEntries;
    ASSERT_EQ(entries.size(), 2) << "the entry of a dual-axis card the document lacks is dropped";
    EXPECT_EQ(entries[0].id, id("EE000000-0000-4000-8000-000000000001"));
    EXPECT_EQ(entries[1].ref, (model::FigureCardRef {Kind::xy, dual}));
    EXPECT_NE(entries[1].id, id("EE000000-0000-4000-8000-000000000002"));
    EXPECT_FALSE(entries[1].isVisible);

    EXPECT_FALSE(document()["dualAxisCards"].size()) << "saved again as XY plot cards";
}

TEST_F(ProjectLoadTest, ChatsSectionsAndTheTabComeFromTheDocument)
{
    load(projectFixture("dual-axis-cards.vorn"));
    ASSERT_EQ(harness.ai.chats().size(), 2);
    EXPECT_EQ(harness.ai.activeChatID(), id("CA000000-0000-4000-8000-000000000001")) << "the stored id names no chat";
    EXPECT_EQ(harness.ai.aiChatHistory().size(), 1);
    EXPECT_EQ(appState.collapsedVariablesPanelSections(), QSet {model::VariablesPanelSectionID::userData});
    EXPECT_EQ(appState.selectedTab(), state::AppStateTab::charts);

    loadEdited("dual-axis-cards.vorn", [](model::Json &document) { document.erase("chats"); });
    EXPECT_TRUE(harness.ai.chats().isEmpty());
    EXPECT_FALSE(harness.ai.activeChatID());
}

TEST_F(ProjectLoadTest, HeatMapsWithoutWorkspacesGetOneAndTheirSurfacesReopenHidden)
{
    ConsoleLines console;
    load(projectFixture("heat-maps-and-3d.vorn"));
    const QUuid a = id("AA000000-0000-4000-8000-000000000001");
    const QUuid b = id("AA000000-0000-4000-8000-000000000002");
    const QUuid c = id("AA000000-0000-4000-8000-000000000003");
    ASSERT_EQ(appState.heatMapWorkspaces().size(), 1);
    const model::HeatMapWorkspace &workspace = appState.heatMapWorkspaces().first();
    EXPECT_EQ(workspace.name, QStringLiteral("Heatmaps 1"));
    EXPECT_EQ(workspace.cardIds(), (QList<QUuid> {a, b, c}));
    using Ref = model::HeatMapPlotRef;
    EXPECT_EQ(workspace.activePlotRef, (Ref {Ref::Kind::staticHeatMap, b})) << "the first visible card";
    EXPECT_EQ(appState.activeHeatMapWorkspaceId(), workspace.id);
    EXPECT_EQ(appState.heatMapCards().first().displayMode, model::HeatMapDisplayMode::heatMap2D);
    EXPECT_FALSE(appState.heatMapFitCards().first().showSurface);
    EXPECT_FALSE(appState.heatMapCustomFitCards().first().showSurface);
    EXPECT_EQ(workspace.fitCardIds, QList<QUuid> {id("AF000000-0000-4000-8000-000000000001")})
        << "fit cards join the workspace of their heat map";

    // The document's one heat-map list goes to the workspace too, and the card's own list after it.
    EXPECT_EQ(stored(QStringLiteral("heatMap")), (QStringList {"a", "b"}));
    EXPECT_EQ(stored(annotationsKey("heatMap:", workspace.id)), (QStringList {"a", "b", "p", "q"}));
    EXPECT_TRUE(appState.heatMapCards().first()._legacyAnnotations.isEmpty());
    EXPECT_TRUE(
        console.lines.contains(QStringLiteral("✅ Migrated 2 legacy annotations from HeatMapCard to global state")));
}

TEST_F(ProjectLoadTest, TheDefaultHeatMapWorkspaceForOtherDocuments)
{
    const auto active = [this] { return appState.heatMapWorkspaces().first().activePlotRef; };
    loadEdited("heat-maps-and-3d.vorn", [](model::Json &document) {
        document["heatMapCards"][1]["isVisible"] = false;
        document["heatMapCards"][2]["isVisible"] = false;
    });
    EXPECT_EQ(active()->cardUUID, id("AA000000-0000-4000-8000-000000000001")) << "none visible: the first";

    loadEdited("heat-maps-and-3d.vorn", [](model::Json &document) {
        document.erase("heatMapCards");
        document["heatMapWorkspaces"] = model::Json::array();
        document["heatMapWorkspaceAnnotations"] = model::Json::array();
    });
    ASSERT_EQ(appState.heatMapWorkspaces().size(), 1) << "an empty list builds the default one";
    EXPECT_TRUE(appState.heatMapWorkspaces().first().plotRefs.isEmpty());
    EXPECT_FALSE(active());
    EXPECT_EQ(stored(QStringLiteral("heatMap")), (QStringList {"a", "b"}));
    EXPECT_TRUE(stored(annotationsKey("heatMap:", appState.activeHeatMapWorkspaceId())).isEmpty())
        << "per-workspace lists were stored: the legacy list stays out of them";

    const QUuid stored = QUuid::createUuid();
    loadEdited("heat-maps-and-3d.vorn", [&](model::Json &document) {
        model::HeatMapWorkspace workspace;
        workspace.name = QStringLiteral("Mine");
        document["heatMapWorkspaces"] = model::Json::array({model::toJson(workspace)});
        document["activeHeatMapWorkspaceId"] = model::uuidText(stored).toStdString();
    });
    EXPECT_EQ(appState.heatMapWorkspaces().first().name, QStringLiteral("Mine"));
    EXPECT_EQ(appState.activeHeatMapWorkspaceId(), stored) << "taken as stored";
}

TEST_F(ProjectLoadTest, ThreeDCardsWithoutTheirSceneAreDroppedAndTheSelectionRepaired)
{
    load(projectFixture("heat-maps-and-3d.vorn"));
    const QUuid sceneTwo = id("5C000000-0000-4000-8000-000000000002");
    ASSERT_EQ(appState.plot3DScatterCards().size(), 1);
    EXPECT_EQ(appState.plot3DScatterCards().first().id, id("5D000000-0000-4000-8000-000000000003"));
    EXPECT_EQ(appState.plot3DLineCards().size(), 1);
    EXPECT_TRUE(appState.plot3DFitCards().isEmpty());
    EXPECT_EQ(appState.selectedPlot3DCardId(), sceneTwo) << "the selected line's scene wins";
    using Selection = model::Plot3DSelection;
    EXPECT_EQ(appState.selectedPlot3DSelection(),
        (Selection {Selection::Kind::line, id("5E000000-0000-4000-8000-000000000001")}));
    EXPECT_EQ(appState.analysisWorkspaceModes(),
        (QMap<QUuid, model::AnalysisWorkspaceMode> {{figureOne, model::AnalysisWorkspaceMode::plot3D}}))
        << "no stored modes, 3D cards: the active figure opens in 3D";

    const QList<std::pair<const char *, QUuid>> repaired {
        {R"({"fit": {"_0": "5F000000-0000-4000-8000-000000000001"}})", id("5C000000-0000-4000-8000-000000000001")},
        {R"({"baseSurface": {"_0": "5C000000-0000-4000-8000-000000000009"}})",
            id("5C000000-0000-4000-8000-000000000001")},
    };
    for (const auto &[selection, scene] : repaired) {
        loadEdited("heat-maps-and-3d.vorn", [&](model::Json &document) {
            document["selectedPlot3DSelection"] = model::parseJson(QByteArray(selection));
            document["selectedPlot3DCardId"] = "5C000000-0000-4000-8000-000000000007";
            document["analysisWorkspaceModes"] = model::Json::object();
        });
        EXPECT_EQ(appState.selectedPlot3DCardId(), scene) << selection;
        EXPECT_EQ(appState.selectedPlot3DSelection(), (Selection {Selection::Kind::scene, scene})) << selection;
        EXPECT_EQ(appState.analysisWorkspaceMode(figureOne), model::AnalysisWorkspaceMode::xy)
            << "stored modes, even none, are used";
    }

    loadEdited("heat-maps-and-3d.vorn", [](model::Json &document) { document.erase("plot3DCards"); });
    EXPECT_FALSE(appState.selectedPlot3DCardId());
    EXPECT_FALSE(appState.selectedPlot3DSelection());
    EXPECT_TRUE(appState.plot3DLineCards().isEmpty());
}

TEST_F(ProjectLoadTest, AnnotationsModesAndDistributionChartsAreRepairedNotRejected)
{
    load(projectFixture("annotations-and-charts.vorn"));
    EXPECT_EQ(stored(annotationsKey("figure:", figureOne)), QStringList {"figure one"});
    EXPECT_EQ(
        stored(annotationsKey("figure:", id("F9000000-0000-4000-8000-000000000009"))), QStringList {"no such figure"})
        << "stored whether or not the figure exists";
    EXPECT_TRUE(stored(annotationsKey("plot3D:", figureOne)).isEmpty());
    EXPECT_EQ(stored(QStringLiteral("xyPlot")), (QStringList {"in the document", "on the card"}));
    EXPECT_TRUE(appState.xyPlotCards().first()._legacyAnnotations.isEmpty());

    EXPECT_EQ(appState.analysisWorkspaceModes(),
        (QMap<QUuid, model::AnalysisWorkspaceMode> {{figureOne, model::AnalysisWorkspaceMode::heatMap}}));
    EXPECT_EQ(figures.activeFigureId(), figureTwo);
    EXPECT_EQ(appState.selectedComposeBoardId(), id("CB000000-0000-4000-8000-000000000001")) << "as stored";

    const QUuid n1 = id("B1000000-0000-4000-8000-000000000001");
    const QUuid n2 = id("B2000000-0000-4000-8000-000000000002");
    const QUuid n3 = id("B3000000-0000-4000-8000-000000000003");
    ASSERT_EQ(appState.distributionChartCards().size(), 1);
    const model::DistributionChartCard &chart = appState.distributionChartCards().first();
    EXPECT_FALSE(chart.valueVariableId);
    EXPECT_FALSE(chart.groupSource) << "a categorical source naming a numeric variable";
    EXPECT_EQ(chart.splitSource, (model::DistributionGroupSource {model::DistributionGroupSource::Kind::numeric, n2}));
    EXPECT_EQ(chart.wideVariableIds, (QList<QUuid> {n1, n1, n2}));
    EXPECT_EQ(chart.wideVariableDisplayLabels, (QMap<QUuid, QString> {{n3, QStringLiteral("not shown")}}));
    EXPECT_EQ(chart.title, QStringLiteral("Spread"));
    EXPECT_EQ(
        appState.selectedChartsCardRef(), (model::ChartsCardRef {model::ChartsCardRef::Kind::distribution, chart.id}));
}

TEST_F(ProjectLoadTest, AUserFileLoadRecordsTheFileAndOnboardingDoesNot)
{
    appState.errorMessage.set(QStringLiteral("left over"));
    appState.isEphemeralOnboardingWorkspace.set(true);
    appState.isAutosaveEnabled.set(false);
    const QDateTime before = QDateTime::currentDateTime();
    load(projectFixture("future-version.vorn"));
    const QString file = projectFixture("future-version.vorn");
    EXPECT_EQ(appState.currentProjectURL(), QUrl::fromLocalFile(file));
    EXPECT_EQ(appState.currentProjectSecurityBookmark(), file.toUtf8());
    EXPECT_FALSE(appState.isEphemeralOnboardingWorkspace());
    EXPECT_TRUE(appState.isAutosaveEnabled());
    EXPECT_FALSE(appState.errorMessage());
    ASSERT_TRUE(appState.lastSuccessfulSaveAt());
    EXPECT_GE(*appState.lastSuccessfulSaveAt(), before) << "the time of the load, not of the file";
    EXPECT_EQ(appState.currentSaveState(), SaveState::saved(*appState.lastSuccessfulSaveAt()));
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
    ASSERT_TRUE(waitUntil([this] { return appState.lastSavedProjectFingerprint().has_value(); }))
        << "the loaded content's fingerprint comes from the worker";
    EXPECT_EQ(appState.lastSavedProjectFingerprint(), appState.projectContentFingerprint());
    EXPECT_EQ(appState.lastActiveProjectReference(),
        (state::LastActiveProjectReference {state::LastActiveProjectReference::UserFile {file.toUtf8(), file}}));
    EXPECT_EQ(appState.variables().first().name, QStringLiteral("from the future"));

    const state::LastActiveProjectReference remembered = appState.lastActiveProjectReference();
    load(projectFixture("dual-axis-cards.vorn"), state::ProjectLoadContext::onboardingDemo);
    EXPECT_FALSE(appState.currentProjectURL());
    EXPECT_TRUE(appState.isEphemeralOnboardingWorkspace());
    EXPECT_FALSE(appState.isAutosaveEnabled());
    EXPECT_FALSE(appState.lastSavedProjectFingerprint());
    EXPECT_FALSE(appState.lastSuccessfulSaveAt());
    EXPECT_TRUE(isSaveState<SaveState::NoProject>(appState));
    EXPECT_EQ(appState.lastActiveProjectReference(), remembered);
}

TEST_F(ProjectLoadTest, ADocumentThatCannotBeReadChangesNothing)
{
    load(projectFixture("dual-axis-cards.vorn"));
    appState.startProjectDirtyObservation();
    appState.variables.set({variable("current work")});
    ASSERT_TRUE(appState.projectAutosaveDebounceTask);
    const QList<model::AIChat> chats = harness.ai.chats();
    const QList<model::Figure> figuresBefore = figures.figures();

    for (const char *broken :
        {"truncated.vorn", "wrong-type.vorn", "unreadable-version.vorn", "hostile-nesting.vorn", "no-such-file.vorn"}) {
        appState.errorMessage.set(std::nullopt);
        const QByteArray bytes = fileBytes(projectFixture(broken));
        appState.loadProject(QUrl::fromLocalFile(projectFixture(broken)), false);
        ASSERT_TRUE(waitUntil([this] { return appState.errorMessage().has_value(); })) << broken;
        EXPECT_EQ(fileBytes(projectFixture(broken)), bytes) << broken;
        const QString message = *appState.errorMessage();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to load workspace: "))) << broken;
        EXPECT_GT(message.size(), QStringLiteral("Failed to load workspace: ").size() + 5) << broken;
        EXPECT_EQ(appState.lastAutosaveErrorMessage(), message);
        EXPECT_EQ(appState.currentSaveState(), SaveState::failed(message));
        EXPECT_FALSE(appState.projectAutosaveDebounceTask) << "a pending autosave is dropped";
        EXPECT_EQ(appState.variables().first().name, QStringLiteral("current work")) << broken;
        EXPECT_EQ(harness.ai.chats(), chats);
        EXPECT_EQ(figures.figures(), figuresBefore);
        EXPECT_EQ(appState.currentProjectURL(), QUrl::fromLocalFile(projectFixture("dual-axis-cards.vorn")));
        EXPECT_TRUE(appState.projectDirtyObservationIsActive);
    }
}

// Only a regular file is read: a pipe would hold the document worker, and with it every later
// save, until something wrote to it; a device never ends.
TEST_F(ProjectLoadTest, APipeOrADeviceNamedLikeADocumentIsRefusedAtOnce)
{
    const QString pipe = path(QStringLiteral("pipe.vorn"));
    const QString zero = path(QStringLiteral("zero.vorn"));
    const QString folder = path(QStringLiteral("folder.vorn"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Should a reader still wait at the pipe, it is let go before the state ends.
    const auto letGo = qScopeGuard([&] {
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    });
    panels.saveAnswer = url(QStringLiteral("saved after.vorn"));

    for (const QString &refused : {pipe, zero, folder}) {
        SCOPED_TRACE(refused.toStdString());
        appState.errorMessage.set(std::nullopt);
        QElapsedTimer clock;
        clock.start();
        appState.loadProject(QUrl::fromLocalFile(refused), false);
        ASSERT_TRUE(waitUntil([this] { return appState.errorMessage().has_value(); }));
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_TRUE(appState.errorMessage()->startsWith(QStringLiteral("Failed to load workspace: ")));

        // The worker is free for the next save.
        QFile::remove(path(QStringLiteral("saved after.vorn")));
        appState.triggerProjectExport();
        ASSERT_TRUE(waitUntil([this] {
            return QFile::exists(path(QStringLiteral("saved after.vorn"))) && isSaveState<SaveState::Saved>(appState);
        }));
    }
    struct stat status
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(QFileInfo(zero).symLinkTarget(), QStringLiteral("/dev/zero"));
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(ProjectLoadTest, OpeningReplacesTheWorkspaceOnceTheDocumentIsRead)
{
    appState.startProjectDirtyObservation();
    appState.analysisFitResults.set({{QUuid::createUuid(), model::FitResult()}});
    appState.loadProject(QUrl::fromLocalFile(projectFixture("legacy-without-figures.vorn")), false);
    ASSERT_TRUE(waitUntil([this] { return appState.currentProjectURL().has_value(); }));
    EXPECT_EQ(appState.variables().size(), 3);
    EXPECT_TRUE(appState.analysisFitResults().isEmpty()) << "results of the workspace before";
    EXPECT_TRUE(appState.projectDirtyObservationIsActive);
    EXPECT_FALSE(appState.projectAutosaveDebounceTask) << "the load itself schedules no autosave";
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
}

TEST_F(ProjectLoadTest, AChangeMadeBeforeTheLoadedFingerprintIsBackStillCounts)
{
    load(projectFixture("legacy-without-figures.vorn"));
    appState.variables.set({});
    EXPECT_FALSE(appState.confirmSaveOrDiscardUnsavedChanges(state::ProjectUnsavedChangeReason::closingWindow));
    EXPECT_EQ(alerts.shown.size(), 1);

    load(projectFixture("legacy-without-figures.vorn"));
    alerts.shown.clear();
    EXPECT_TRUE(appState.confirmSaveOrDiscardUnsavedChanges(state::ProjectUnsavedChangeReason::closingWindow));
    EXPECT_TRUE(alerts.shown.isEmpty()) << "an unchanged document closes without a question";
}

// Every fixture saved and opened again writes the same bytes from its first save on.
TEST_F(ProjectLoadTest, SavedDocumentsReopenAndSaveByteForByte)
{
    for (const char *fixture : {"legacy-without-figures.vorn", "dual-axis-cards.vorn", "heat-maps-and-3d.vorn",
             "annotations-and-charts.vorn", "future-version.vorn"}) {
        load(projectFixture(fixture));
        ASSERT_TRUE(appState.saveProject(url(QStringLiteral("first.vorn")), std::nullopt, std::nullopt));
        const QByteArray first = fileBytes(path(QStringLiteral("first.vorn")));
        EXPECT_EQ(model::parseJson(first)["version"], 1) << fixture;
        EXPECT_FALSE(model::parseJson(first).contains("heatMapAnnotations")) << fixture;

        StateHarness reopened;
        state::AppState &again = reopened.make();
        ASSERT_FALSE(again.applyProjectData(url(QStringLiteral("first.vorn")), state::ProjectLoadContext::userFile));
        ASSERT_TRUE(again.saveProject(url(QStringLiteral("second.vorn")), std::nullopt, std::nullopt));
        EXPECT_EQ(fileBytes(path(QStringLiteral("second.vorn"))), first) << fixture;
    }
}

} // namespace
} // namespace korvane::test

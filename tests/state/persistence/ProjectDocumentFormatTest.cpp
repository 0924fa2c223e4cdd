// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The project document: its 81 keys, what a missing, null, legacy or wrong value reads as,
// and what a save writes.
#include "PersistenceTestSupport.h"

namespace korvane::test {
namespace {

using state::ProjectData;

// The 81 top-level keys, in the document's order.
const char *const allKeys = "version loadedFiles pythonExecutionTraceEntries remoteImportSettings variables "
                            "derivedFunctions categoricalVariables collapsedVariablesPanelSections savedScripts chats "
                            "activeChatID analysisFitCards analysisFitResults analysisTruncatedResults "
                            "binFitCustomResults aucCards esScalingFitCards psdCards psdResults peakFitCards "
                            "peakDeconvolutionResults spectrogramResults xyPlotCards animatedLineCards dualAxisCards "
                            "heatMapCards animatedFieldCards heatMapFitCards heatMapCustomFitCards heatMapWorkspaces "
                            "activeHeatMapWorkspaceId heatMapPanelLayouts heatMapPanelRestoreLayouts plot3DCards "
                            "plot3DScatterCards plot3DLineCards plot3DFitCards plot3DCustomFitCards "
                            "selectedPlot3DCardId selectedPlot3DSelection correlationMatrixCards pieDonutChartCards "
                            "distributionChartCards selectedChartsCardRef composeBoards selectedComposeBoardId "
                            "cdfCards xminDiagnosticCards xminDiagnosticResults aucResults fssCollapseCards "
                            "fssCollapseResults histogramCards histogramCustomFitCards histogramBinnedData "
                            "histogramGaussianResults histogramCustomResults appMode selectedTab "
                            "timeSeriesXVariableId timeSeriesYSettings analysisAnnotations esScalingAnnotations "
                            "heatMapAnnotations xyPlotAnnotations cdfAnnotations histogramAnnotations figureUI "
                            "xyPlotUI analysisUI cdfUI esScalingUI histogramUI figures activeFigureId "
                            "analysisWorkspaceModes figurePanelLayouts figurePanelRestoreLayouts "
                            "heatMapWorkspaceAnnotations figureAnnotations plot3DAnnotations";

ProjectData read(const char *text)
{
    return state::ProjectDocument::decoded(QByteArray(text));
}

model::Json reread(const model::Json &document)
{
    return model::toJson(state::ProjectDocument::decoded(model::writeJson(document)));
}

bool failsToOpen(const QByteArray &text)
{
    try {
        (void)state::ProjectDocument::decoded(text);
    } catch (const model::CodingError &) {
        return true;
    }
    return false;
}

TEST(ProjectDocumentFormatTest, AnEmptyDocumentReadsAsTheDefaultsAndEveryNullAsMissing)
{
    const model::Json empty = model::toJson(read("{}"));
    // The keys that hold a value when missing; every other field stays absent.
    EXPECT_EQ(keysOf(empty),
        words("version loadedFiles pythonExecutionTraceEntries remoteImportSettings variables savedScripts chats "
              "analysisFitCards esScalingFitCards psdCards psdResults peakFitCards peakDeconvolutionResults "
              "spectrogramResults xyPlotCards animatedLineCards animatedFieldCards timeSeriesYSettings "
              "analysisAnnotations esScalingAnnotations heatMapAnnotations xyPlotAnnotations cdfAnnotations "
              "histogramAnnotations"));
    EXPECT_EQ(empty["version"], 1);
    for (const char *key : {"psdResults", "peakDeconvolutionResults", "spectrogramResults", "timeSeriesYSettings",
             "loadedFiles", "chats", "heatMapAnnotations"})
        EXPECT_EQ(empty[key], model::Json::array()) << key;
    EXPECT_EQ(read("{}").remoteImportSettings, io::RemoteConnectionSettings());
    EXPECT_EQ(empty["remoteImportSettings"]["remotePath"], "/");

    model::Json nulls = model::Json::object();
    for (const std::string &key : words(allKeys))
        nulls[key] = nullptr;
    ASSERT_EQ(nulls.size(), 81u);
    EXPECT_EQ(compact(reread(nulls)), compact(empty));
}

TEST(ProjectDocumentFormatTest, AValueOfTheWrongTypeUnderAnyKeyFailsTheWholeDocument)
{
    for (const std::string &key : words(allKeys)) {
        model::Json document = model::Json::object();
        document[key] = true;
        EXPECT_EQ(failsToOpen(model::writeJson(document)), key != "timeSeriesYSettings") << key;
    }
}

TEST(ProjectDocumentFormatTest, BrokenDocumentsFailToRead)
{
    const char *const broken[] = {
        "", // no text
        "[]", // not an object
        R"({"version": 1, "variables": [)", // cut short
        R"({"version": "1"})", // a version that is no integer
        R"({"version": 1.5})",
        R"({"psdResults": ["6F9619FF-8B86-D011-B42D-00C04FC964FF"]})", // an id map of odd length
        R"({"activeChatID": "6F9619FF-8B86-D011-B42D-00C04FC964FG"})", // not a hexadecimal digit
        R"({"selectedTab": "Spreadsheet"})", // no such tab
        R"({"appMode": "basic"})", // the case name, not the stored text
        R"({"analysisWorkspaceModes": {"6F9619FF-8B86-D011-B42D-00C04FC964FF": "surface"}})",
        R"({"collapsedVariablesPanelSections": ["UserData"]})",
        R"({"selectedPlot3DSelection": {"scene": {"_0": "6F9619FF-8B86-D011-B42D-00C04FC964FF"}, "line": {}}})",
        R"({"variables": [{"data": [1, "two"]}]})", // inside a record
        R"({"version": 1e999})",
    };
    for (const char *text : broken)
        EXPECT_TRUE(failsToOpen(QByteArray(text))) << text;

    QByteArray deep = "{\"figures\": ";
    deep += QByteArray(4000, '[') + QByteArray(4000, ']') + "}";
    EXPECT_TRUE(failsToOpen(deep)) << "nesting without end";
}

TEST(ProjectDocumentFormatTest, VersionsUnknownKeysAndKeyOrderDoNotMatter)
{
    const ProjectData data = read(R"({"futureKey": {"a": [1, 2]}, "variables": [], "version": 99})");
    EXPECT_EQ(data.version, 99);
    EXPECT_EQ(model::toJson(ProjectData())["version"], 1);
}

TEST(ProjectDocumentFormatTest, TimeSeriesSettingsAreReadInEitherShapeAndNeverFailTheDocument)
{
    const QUuid first = QUuid::createUuid();
    model::TimeSeriesPlotSettings a;
    a.id = first;
    a.lineWidth = 1.0;
    model::TimeSeriesPlotSettings b = a;
    b.lineWidth = 2.0;
    model::TimeSeriesPlotSettings other;
    other.lineWidth = 3.0;

    model::Json array = model::Json::array({model::toJson(a), model::toJson(other), model::toJson(b)});
    model::Json document = model::Json::object();
    document["timeSeriesYSettings"] = array;
    const ProjectData fromArray = state::ProjectDocument::decoded(model::writeJson(document));
    ASSERT_EQ(fromArray.timeSeriesYSettings.size(), 2);
    EXPECT_EQ(fromArray.timeSeriesYSettings.value(first), b) << "the later of one id wins";
    EXPECT_EQ(fromArray.timeSeriesYSettings.value(other.id), other);

    document["timeSeriesYSettings"] = model::toJson(fromArray.timeSeriesYSettings);
    EXPECT_EQ(
        state::ProjectDocument::decoded(model::writeJson(document)).timeSeriesYSettings, fromArray.timeSeriesYSettings);

    for (const char *unreadable : {R"("text")", "42", R"([{"lineWidth": 3}])", "{}"}) {
        const QByteArray text = QByteArray(R"({"variables": [], "timeSeriesYSettings": )") + unreadable + "}";
        EXPECT_TRUE(state::ProjectDocument::decoded(text).timeSeriesYSettings.isEmpty()) << unreadable;
    }
}

class ProjectDocumentWritingTest : public PersistenceTest
{
};

TEST_F(ProjectDocumentWritingTest, AFreshStateWritesEveryKeyButTheUnsetSelectionsAndTheLegacyHeatMapList)
{
    const model::Json written = document();
    std::vector<std::string> expected;
    for (const std::string &key : words(allKeys)) {
        if (key != "activeChatID" && key != "selectedPlot3DCardId" && key != "selectedPlot3DSelection"
            && key != "selectedChartsCardRef" && key != "selectedComposeBoardId" && key != "timeSeriesXVariableId"
            && key != "heatMapAnnotations")
            expected.push_back(key);
    }
    EXPECT_EQ(keysOf(written), expected);
    EXPECT_EQ(written["version"], 1);
    EXPECT_EQ(written["appMode"], "Basic Mode");
    EXPECT_EQ(written["selectedTab"], "Data Import");
    EXPECT_EQ(written["dualAxisCards"], model::Json::array());
    EXPECT_EQ(written["analysisFitResults"], model::Json::array());
    EXPECT_EQ(written["analysisWorkspaceModes"], model::Json::object());

    appState.appMode.set(std::nullopt);
    EXPECT_FALSE(document().contains("appMode"));
    EXPECT_TRUE(document().contains("selectedTab"));
}

TEST_F(ProjectDocumentWritingTest, IdsAreWrittenInUpperCaseAndNonFiniteNumbersAsText)
{
    model::Variable measured = variable("measured");
    measured.id = QUuid(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    measured.setData({1.5, values::notANumber, values::infinity, -values::infinity});
    appState.variables.set({measured});
    const model::Json written = document()["variables"][0];
    EXPECT_EQ(written["id"], "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_EQ(compact(written["data"]), QByteArray(R"([1.5,"NaN","Infinity","-Infinity"])"));

    const ProjectData back = state::ProjectDocument::decoded(
        R"({"variables": [{"id": "6f9619ff-8b86-d011-b42d-00c04fc964ff", "data": ["NaN", 2]}]})");
    EXPECT_EQ(back.variables.first().id, measured.id);
    EXPECT_TRUE(std::isnan(back.variables.first().data().first()));
}

TEST_F(ProjectDocumentWritingTest, CollapsedSectionsAreWrittenSortedByTheirText)
{
    using Section = model::VariablesPanelSectionID;
    appState.collapsedVariablesPanelSections.set({Section::userData, Section::importedData, Section::textCategories});
    EXPECT_EQ(compact(document()["collapsedVariablesPanelSections"]),
        QByteArray(R"(["importedData","textCategories","userData"])"));
    appState.collapsedVariablesPanelSections.set({Section::userData, Section::derivedData});
    EXPECT_EQ(compact(document()["collapsedVariablesPanelSections"]), QByteArray(R"(["derivedData","userData"])"));
}

} // namespace
} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/assistant/AISavedScript.h"
#include "state/assistant/HostedAIStreamFinalizing.h"
#include "state/core/AppStateTestSupport.h"
#include "state/imports/MergedFileColumnVariable.h"

#include "common/ModelTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::CodingError;
using model::enumFromStoredText;
using model::storedText;
using state::AppMode;
using state::LastActiveProjectReference;
using Tab = state::AppState::Tab;

TEST(AppModeAndTab, RawValuesAreThePageTitles)
{
    const std::pair<AppMode, const char *> modes[] = {
        {AppMode::basic, "Basic Mode"}, {AppMode::advanced, "Advanced Mode"}, {AppMode::aiAssistant, "AI Assistant"}};
    for (const auto &[mode, text] : modes) {
        EXPECT_EQ(storedText(mode), QString::fromUtf8(text));
        EXPECT_EQ(model::toJson(mode), model::Json(text));
    }
    EXPECT_FALSE(enumFromStoredText<AppMode>(QStringLiteral("basic mode")));
    EXPECT_FALSE(enumFromStoredText<AppMode>(QString()));

    const std::pair<Tab, const char *> tabs[] = {
        {Tab::dataImport, "Data Import"},
        {Tab::analysis, "Bin&Fit log-space"},
        {Tab::histogram, "Histogram"},
        {Tab::cdf, "CDF"},
        {Tab::esScaling, "E-S Scaling"},
        {Tab::analysisWorkspace, "X&Y Plot"},
        {Tab::xyPlot, "X&Y Plot Legacy"},
        {Tab::heatMap, "Heat Map"},
        {Tab::plot3D, "3D Plot"},
        {Tab::correlationMatrix, "Correlations"},
        {Tab::charts, "Charts"},
        {Tab::compose, "Compose"},
        {Tab::mediaGallery, "Media Gallery"},
    };
    const auto allCases = model::storedCases<Tab>();
    ASSERT_EQ(allCases.size(), std::size(tabs));
    for (std::size_t i = 0; i < allCases.size(); ++i) {
        EXPECT_EQ(allCases[i], tabs[i].first);
        EXPECT_EQ(enumFromStoredText<Tab>(QString::fromUtf8(tabs[i].second)), tabs[i].first);
    }
    EXPECT_THROW(model::fromJson<Tab>(model::Json("X&Y plot")), CodingError);
}

TEST(SaveState, CasesCompareWithTheirPayloads)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    EXPECT_EQ(state::SaveState::saved(at), state::SaveState::saved(at.toLocalTime()));
    EXPECT_NE(state::SaveState::saved(at), state::SaveState::saved(at.addMSecs(1)));
    EXPECT_NE(state::SaveState::failed(QString()), state::SaveState::noProject());
    EXPECT_NE(state::SaveState::failed(QStringLiteral("a")), state::SaveState::failed(QStringLiteral("b")));
    EXPECT_EQ(state::SaveState::unsaved(), state::SaveState::unsaved());
}

TEST(LastActiveProjectReference, StoredFormsReadBackAndBookmarksCount)
{
    using AnonymousRecovery = LastActiveProjectReference::AnonymousRecovery;
    using UserFile = LastActiveProjectReference::UserFile;
    const std::pair<LastActiveProjectReference, const char *> forms[] = {
        {{}, R"({"none":{}})"},
        {{AnonymousRecovery {QStringLiteral("/tmp/anonymous-current.vorn")}},
            R"({"anonymousRecovery":{"path":"/tmp/anonymous-current.vorn"}})"},
        {{UserFile {std::nullopt, QStringLiteral("/w/a.vorn")}}, R"({"userFile":{"path":"/w/a.vorn"}})"},
        {{UserFile {QByteArray("bm"), QStringLiteral("/w/a.vorn")}},
            R"({"userFile":{"bookmarkData":"Ym0=","path":"/w/a.vorn"}})"},
    };
    for (const auto &[reference, text] : forms) {
        SCOPED_TRACE(text);
        EXPECT_EQ(model::writeJson(model::toJson(reference), model::JsonLayout::compact), QByteArray(text));
        EXPECT_EQ(model::fromJson<LastActiveProjectReference>(json(text)), reference);
    }
    EXPECT_NE(forms[2].first, forms[3].first);

    // Keys that name no case are ignored; exactly one case must remain.
    EXPECT_EQ(
        model::fromJson<LastActiveProjectReference>(json(R"({"other":1,"none":{}})")), LastActiveProjectReference());
    for (const char *broken : {R"({})", R"({"none":{},"userFile":{"path":"/a"}})", R"({"userFile":{}})",
             R"({"none":1})", R"({"anonymousRecovery":{"path":2}})"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(model::fromJson<LastActiveProjectReference>(json(broken)), CodingError);
    }
}

TEST(PlotStyleKey, OnlyTheStyleFieldsCount)
{
    const model::ChartAppearanceSettings base;
    const auto keyWith = [&](const std::function<void(model::ChartAppearanceSettings &)> &change) {
        model::ChartAppearanceSettings changed = base;
        change(changed);
        return state::AppState::PlotStyleKey(changed);
    };
    const state::AppState::PlotStyleKey key(base);
    EXPECT_EQ(keyWith([](auto &s) {
        s.xMin = -3;
        s.yMax = 9;
        s.xAxisLabel = QStringLiteral("t");
        s.plotWidth = 100;
        s.plotHeight = 90;
        s.yLogScale = true;
        s.autoAxisRange = false;
        s.plotBackgroundColorData = model::namedColor(model::NamedColor::red);
        s.yAxisLabelRightRotation = 45;
    }),
        key);
    EXPECT_NE(keyWith([](auto &s) { s.tickColorData = model::namedColor(model::NamedColor::red); }), key);
    EXPECT_NE(keyWith([](auto &s) { s.useActiveRendering = false; }), key);
    EXPECT_NE(keyWith([](auto &s) { s.legendYOffset = 2; }), key);
}

TEST_F(AppStateTest, QueuedPromptIsTrimmedAndGetsANewIdEachTime)
{
    int windowRequests = 0;
    QObject::connect(&appState, &state::AppState::assistantWindowRequested, [&] { ++windowRequests; });
    const QUuid focus = appState.assistantFocusToken();

    appState.queueAssistantPrompt(QStringLiteral(" \n\t "));
    EXPECT_FALSE(appState.pendingAssistantPrompt());
    EXPECT_EQ(appState.assistantFocusToken(), focus);
    EXPECT_FALSE(appState.isAssistantVisible());

    appState.queueAssistantPrompt(QStringLiteral("  fit  \n"));
    ASSERT_TRUE(appState.pendingAssistantPrompt());
    const state::PendingAssistantPrompt first = *appState.pendingAssistantPrompt();
    EXPECT_EQ(first.text, QStringLiteral("fit"));
    EXPECT_TRUE(appState.isAssistantVisible());
    EXPECT_NE(appState.assistantFocusToken(), focus);
    EXPECT_EQ(windowRequests, 1);

    // A pinned assistant needs no window of its own.
    appState.isAssistantPinned.set(true);
    appState.queueAssistantPrompt(QStringLiteral("fit"));
    EXPECT_EQ(appState.pendingAssistantPrompt()->text, QStringLiteral("fit"));
    EXPECT_NE(appState.pendingAssistantPrompt()->id, first.id);
    EXPECT_EQ(windowRequests, 1);
}

TEST(MergedFileColumnVariable, ErrorsDescribeThemselves)
{
    using Error = state::MergedFileColumnVariableError;
    using Case = Error::Case;
    const std::pair<Error, const char *> errors[] = {
        {Error::invalidFileScope(QStringLiteral("some")),
            "create_merged_variable_from_file_column: invalid file_scope 'some'. Use all_imported, selected_files, or "
            "matching_names."},
        {Error::noMatchingFiles(QString()),
            "create_merged_variable_from_file_column: no loaded files matched file_scope ''."},
        {Error::invalidColumnNumber(0),
            "create_merged_variable_from_file_column: column_number 0 is invalid. Use a 1-based positive column "
            "number."},
        {Error::missingColumn(QStringLiteral("a.csv"), QStringLiteral("column 4")),
            "create_merged_variable_from_file_column: file 'a.csv' does not contain column 4."},
        {Error::of(Case::emptyName), "create_merged_variable_from_file_column: provide a descriptive variable name."},
        {Error::of(Case::missingFileIds),
            "create_merged_variable_from_file_column: selected_files scope requires non-empty file_ids."},
        {Error::of(Case::missingFileNameFilter),
            "create_merged_variable_from_file_column: matching_names scope requires non-empty file_name_contains."},
        {Error::of(Case::missingColumnSelector),
            "create_merged_variable_from_file_column: provide exactly one of column_number or column_name."},
        {Error::of(Case::multipleColumnSelectors),
            "create_merged_variable_from_file_column: provide only one column selector, not both column_number and "
            "column_name."},
        {Error::of(Case::mixedColumnTypes),
            "create_merged_variable_from_file_column: selected columns mix numeric and text data; create separate "
            "variables instead."},
        {Error::of(Case::emptyMergedValues),
            "create_merged_variable_from_file_column: selected columns contain no values to merge."},
    };
    for (const auto &[error, text] : errors)
        EXPECT_EQ(error.errorDescription(), QString::fromUtf8(text));
    EXPECT_EQ(Error::invalidColumnNumber(3), Error::invalidColumnNumber(3));
    EXPECT_NE(Error::invalidColumnNumber(3), Error::invalidColumnNumber(4));
    EXPECT_NE(Error::invalidFileScope(QStringLiteral("x")), Error::noMatchingFiles(QStringLiteral("x")));
}

TEST(AssistantRecords, SavedScriptsNeedEveryKeyAndStreamPayloadsUseTheirWireNames)
{
    const model::Json script
        = json(R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"fit","code":"x=1","date":10})");
    const auto decoded = model::fromJson<state::AISavedScript>(script);
    EXPECT_EQ(decoded.name, QStringLiteral("fit"));
    EXPECT_EQ(model::toJson(decoded), script);
    for (const char *key : {"id", "name", "code", "date"}) {
        model::Json missing = script;
        missing.erase(key);
        EXPECT_THROW(model::fromJson<state::AISavedScript>(missing), CodingError) << key;
    }

    const model::Json finalizing = json(R"({"request_id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","phase":"tools"})");
    const auto payload = model::fromJson<state::HostedAIStreamFinalizing>(finalizing);
    EXPECT_EQ(payload.phase, QStringLiteral("tools"));
    EXPECT_EQ(model::toJson(payload), finalizing);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Small operations of the runs' concern that other parts call, and the typed whole numbers
// the runs read.
#include "model/coding/Json.h"
#include "state/core/AppStateTestSupport.h"
#include "state/runs/TypedInteger.h"

using namespace korvane;
using namespace korvane::test;
using state::AppState;

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST_F(AppStateTest, GridContourStatusKeepsExistingHeatMapsOnly)
{
    model::HeatMapCard kept;
    const QUuid deleted = QUuid::createUuid();
    const QUuid deletedEarlier = QUuid::createUuid();
    appState.heatMapCards.set({kept});
    appState.heatMapGridContourStatus.set(
        {{kept.id, utf8("5 levels")}, {deleted, utf8("3 levels")}, {deletedEarlier, utf8("none")}});
    FieldRecorder fields(appState);
    appState.pruneHeatMapGridContourStatus();
    EXPECT_EQ(appState.heatMapGridContourStatus(), (AppState::ByCard<QString> {{kept.id, utf8("5 levels")}}));
    EXPECT_EQ(fields.count(state::AppStateField::heatMapGridContourStatus), 1);

    // After the last heat map the status is empty.
    appState.heatMapCards.set({});
    appState.pruneHeatMapGridContourStatus();
    EXPECT_TRUE(appState.heatMapGridContourStatus().isEmpty());
}

TEST_F(AppStateTest, TheAssistantsFileFilterChangesNothingAndSaysSo)
{
    model::DataFile file;
    file.name = utf8("data.csv");
    appState.loadedFiles.set({file});
    appState.variables.set({variable("x")});
    FieldRecorder fields(appState);
    EXPECT_FALSE(appState.filterFileById(model::uuidText(file.id), utf8("x > 3")));
    EXPECT_TRUE(fields.fields.isEmpty());
    EXPECT_EQ(appState.loadedFiles().size(), 1);
}

TEST(TypedInteger, DecimalDigitsWithASignOnly)
{
    const std::pair<const char *, std::optional<qint64>> cases[] = {
        {"16", 16},
        {" +40 ", 40},
        {"-7", -7},
        {"\n0\t", 0},
        {"-0", 0},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"16.0", std::nullopt},
        {"1e3", std::nullopt},
        {"1 000", std::nullopt},
        {"++4", std::nullopt},
        {"0x10", std::nullopt},
        {"\u0661\u0662", std::nullopt},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(state::typedInteger(utf8(text)), value) << text;
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "DerivedTestSupport.h"

#include "model/results/SpectrogramResult.h"

using namespace korvane;
using namespace korvane::test;

namespace {

const QUuid spectrogramCardId(QStringLiteral("{5BEC7A11-0000-4000-8000-000000000001}"));

} // namespace

class SpectrogramExportTest : public AppStateTest
{
protected:
    void SetUp() override
    {
        signal = variableWithData("signal", {1.0, 2.0});
        time = variableWithData("time", {0.0, 1.0});
        appState.variables.set({signal, time});
        card.id = spectrogramCardId;
        card.purpose = model::HeatMapCardPurpose::spectrogram;
        card.spectrogramConfig = model::SpectrogramConfig();
        card.spectrogramConfig->signalVariableId = signal.id;
        card.spectrogramConfig->timeVariableId = time.id;
        appState.heatMapCards.set({card});
        // 3 frequencies by 4 time centres.
        result.timeCenters = {0.5, 1.5, 2.5, 3.5};
        result.frequencies = {10.0, 20.0, 30.0};
        result.gridValues = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    }

    std::optional<state::XYZVariableNames> exported()
    {
        appState.spectrogramResults.set({{spectrogramCardId, result}});
        return appState.exportSpectrogramVariables(spectrogramCardId);
    }

    model::Variable named(const QString &name) const { return namedVariable(appState, name); }

    model::Variable signal, time;
    model::HeatMapCard card;
    model::SpectrogramResult result;
};

TEST_F(SpectrogramExportTest, TheGridBecomesOneRowPerCellFrequencyMajor)
{
    const std::optional<state::XYZVariableNames> names = exported();

    ASSERT_TRUE(names);
    EXPECT_EQ(*names,
        (state::XYZVariableNames {QStringLiteral("spectrogram_t_5bec7a11"), QStringLiteral("spectrogram_f_5bec7a11"),
            QStringLiteral("spectrogram_z_5bec7a11")}));
    EXPECT_TRUE(sameValues(named(names->x).data(), {0.5, 1.5, 2.5, 3.5, 0.5, 1.5, 2.5, 3.5, 0.5, 1.5, 2.5, 3.5}));
    EXPECT_TRUE(sameValues(named(names->y).data(), {10, 10, 10, 10, 20, 20, 20, 20, 30, 30, 30, 30}));
    EXPECT_TRUE(sameValues(named(names->z).data(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    const model::Variable z = named(names->z);
    EXPECT_EQ(z.role, model::Variable::Role::derived);
    EXPECT_EQ(z.source, QStringLiteral("Derived: Spectrogram"));
    ASSERT_TRUE(z.provenance);
    EXPECT_EQ(z.provenance->sourceKind, Source::dataOperation);
    EXPECT_EQ(z.provenance->sourceId, spectrogramCardId);
    EXPECT_EQ(z.provenance->sourceName, QStringLiteral("Spectrogram"));
    EXPECT_EQ(z.provenance->outputKind, Output::spectrogramPower);
    EXPECT_EQ(z.provenance->operationName, QStringLiteral("Export spectrogram grid"));
    EXPECT_EQ(z.provenance->inputVariableIds, (QList<QUuid> {signal.id, time.id}));
    EXPECT_FALSE(z.provenance->refreshable);
    EXPECT_EQ(named(names->x).provenance->outputKind, Output::spectrogramTime);
    EXPECT_EQ(named(names->y).provenance->outputKind, Output::spectrogramFrequency);

    const model::HeatMapCard stored = appState.heatMapCards()[0];
    EXPECT_EQ(stored.exportedBinnedXVariableId, named(names->x).id);
    EXPECT_EQ(stored.exportedBinnedYVariableId, named(names->y).id);
    EXPECT_EQ(stored.exportedBinnedZVariableId, z.id);
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    EXPECT_EQ(appState.currentSaveState(), state::SaveState::unsaved());
}

TEST_F(SpectrogramExportTest, ARowOfAnotherLengthIsSkippedWhole)
{
    result.gridValues[1].removeLast();
    const std::optional<state::XYZVariableNames> names = exported();
    ASSERT_TRUE(names);
    EXPECT_TRUE(sameValues(named(names->y).data(), {10, 10, 10, 10, 30, 30, 30, 30}));
    EXPECT_TRUE(sameValues(named(names->z).data(), {1, 2, 3, 4, 9, 10, 11, 12}));
}

TEST_F(SpectrogramExportTest, ASecondExportRewritesTheSameVariablesUnderTheirComposedNames)
{
    const std::optional<state::XYZVariableNames> first = exported();
    ASSERT_TRUE(first);
    const QUuid zId = named(first->z).id;
    appState.renameVariable(zId, QStringLiteral("my power"));
    result.gridValues[0][0] = 100.0;

    const std::optional<state::XYZVariableNames> second = exported();

    ASSERT_TRUE(second);
    EXPECT_EQ(*second, *first);
    EXPECT_EQ(appState.variables().size(), 5);
    EXPECT_EQ(named(second->z).id, zId);
    EXPECT_EQ(named(second->z).data().first(), 100.0);
}

TEST_F(SpectrogramExportTest, ATakenNameIsMadeUniqueAndReturnedAsStored)
{
    appState.variables.edit(
        [](QList<model::Variable> &list) { list.append(variableWithData("spectrogram_z_5bec7a11", {1.0})); });
    const std::optional<state::XYZVariableNames> names = exported();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->z, QStringLiteral("spectrogram_z_5bec7a11-v2"));
    EXPECT_EQ(appState.heatMapCards()[0].exportedBinnedZVariableId, named(names->z).id);
}

TEST_F(SpectrogramExportTest, ExportsWithoutAUsableGridReportWhy)
{
    const QString runFirst = QStringLiteral("Run the spectrogram before exporting variables.");
    struct Case
    {
        const char *what;
        std::function<void(model::HeatMapCard &, model::SpectrogramResult &)> change;
        QString message;
    };
    const QList<Case> cases = {
        {"not a spectrogram", [](auto &c, auto &) { c.purpose = model::HeatMapCardPurpose::scalarField; }, runFirst},
        {"no time axis", [](auto &, auto &r) { r.timeCenters.clear(); }, runFirst},
        {"no frequencies", [](auto &, auto &r) { r.frequencies.clear(); }, runFirst},
        {"a row missing", [](auto &, auto &r) { r.gridValues.removeLast(); }, runFirst},
        {"every row short",
            [](auto &, auto &r) {
                for (QList<double> &row : r.gridValues)
                    row.removeLast();
            },
            QStringLiteral("Spectrogram grid is empty.")},
    };
    for (const Case &c : cases) {
        model::HeatMapCard changedCard = card;
        model::SpectrogramResult changedResult = result;
        c.change(changedCard, changedResult);
        appState.heatMapCards.set({changedCard});
        appState.spectrogramResults.set({{spectrogramCardId, changedResult}});
        appState.errorMessage.set(std::nullopt);
        EXPECT_FALSE(appState.exportSpectrogramVariables(spectrogramCardId)) << c.what;
        EXPECT_EQ(appState.errorMessage(), c.message) << c.what;
        EXPECT_EQ(appState.variables().size(), 2) << c.what;
    }

    // No result at all, and no card at all (silently).
    appState.heatMapCards.set({card});
    appState.spectrogramResults.set({});
    EXPECT_FALSE(appState.exportSpectrogramVariables(spectrogramCardId));
    EXPECT_EQ(appState.errorMessage(), runFirst);
    appState.errorMessage.set(std::nullopt);
    EXPECT_FALSE(appState.exportSpectrogramVariables(QUuid::createUuid()));
    EXPECT_FALSE(appState.errorMessage());
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "DerivedTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using Field = state::AppStateField;
using model::VariablesPanelSectionID;

class DerivedOutputRegistryTest : public AppStateTest
{
protected:
    const QUuid card = QUuid::createUuid();

    model::Variable storedVariable(const QUuid &id) const { return *appState.getVariable(id); }
    model::DerivedFunction storedFunction(const QUuid &id) const
    {
        for (const model::DerivedFunction &function : appState.derivedFunctions()) {
            if (function.id == id)
                return function;
        }
        ADD_FAILURE() << "no function with the id";
        return {};
    }
};

TEST_F(DerivedOutputRegistryTest, InsertingAppendsAFreshDerivedVariableUnderAUniqueName)
{
    appState.categoricalVariables.set({model::CategoricalVariable()});
    appState.categoricalVariables.edit([](auto &list) { list[0].name = QStringLiteral("fit-v2"); });
    const qint64 dataVersion = appState.dataVersion();
    const model::VariableProvenance made = provenance(card);
    ASSERT_TRUE(appState.collapsedVariablesPanelSections().contains(VariablesPanelSectionID::derivedData));

    const QUuid first
        = appState.upsertFitVariable(std::nullopt, QStringLiteral("fit"), {1.0, 2.0}, QStringLiteral("s"), made);
    const QUuid second
        = appState.upsertFitVariable(std::nullopt, QStringLiteral("fit"), {3.0}, QStringLiteral("s"), made);
    // An id that names no variable is not taken over: a new one is made.
    const QUuid unknown = QUuid::createUuid();
    const QUuid third
        = appState.upsertFitVariable(unknown, QStringLiteral("fit"), {}, QStringLiteral("s"), std::nullopt);

    EXPECT_NE(third, unknown);
    // Numeric and categorical variables share the names: "fit-v2" is taken.
    QStringList names;
    for (const model::Variable &variable : appState.variables())
        names.append(variable.name);
    EXPECT_EQ(names, (QStringList {QStringLiteral("fit"), QStringLiteral("fit-v3"), QStringLiteral("fit-v4")}));
    const model::Variable stored = storedVariable(first);
    EXPECT_EQ(stored.role, model::Variable::Role::derived);
    EXPECT_EQ(stored.provenance, made);
    EXPECT_EQ(stored.source, QStringLiteral("s"));
    EXPECT_FALSE(stored.isStale);
    EXPECT_FALSE(stored.staleReason || stored.parentFileId || stored.parentColumnName || stored.originalIndices
        || stored.importMergeOrigin);
    EXPECT_EQ(stored.stats().max, 2.0);
    EXPECT_EQ(storedVariable(second).data(), (QList<double> {3.0}));
    EXPECT_EQ(appState.dataVersion(), dataVersion);
    EXPECT_FALSE(appState.collapsedVariablesPanelSections().contains(VariablesPanelSectionID::derivedData));
}

TEST_F(DerivedOutputRegistryTest, NonFiniteValuesAreStoredAsMissingAndLeftOutOfTheStatistics)
{
    const QUuid id = appState.upsertFitVariable(
        std::nullopt, QStringLiteral("v"), {1.0, Inf, NaN, -Inf, 2.0}, QStringLiteral("s"), std::nullopt);

    const model::Variable stored = storedVariable(id);
    EXPECT_TRUE(sameValues(stored.data(), {1.0, NaN, NaN, NaN, 2.0}));
    EXPECT_EQ(stored.stats().count, 5);
    EXPECT_EQ(stored.stats().validCount, 2);
    EXPECT_EQ(stored.stats().min, 1.0);
    EXPECT_EQ(stored.stats().max, 2.0);
}

TEST_F(DerivedOutputRegistryTest, UpdatingReplacesValuesInPlaceAndKeepsIdentityAndOrigin)
{
    model::Variable earlier = variable("old", model::Variable::Role::user);
    earlier.setData({9.0});
    earlier.isStale = true;
    earlier.staleReason = QStringLiteral("Source PDF card was recomputed");
    earlier.parentFileId = QUuid::createUuid();
    earlier.parentColumnName = QStringLiteral("column");
    earlier.originalIndices = QList<qint64> {4};
    earlier.importMergeOrigin = model::ImportedMergeOrigin {QStringLiteral("column"), {}, {}};
    earlier.provenance = provenance(card);
    earlier.createdAt = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    appState.variables.set({variable("taken"), earlier});
    const qint64 dataVersion = appState.dataVersion();
    const qint64 revision = appState.variablesRevision();

    // An empty name keeps the old one; the provenance is replaced, also by none.
    EXPECT_EQ(
        appState.upsertFitVariable(earlier.id, QString(), {1.0, Inf}, QStringLiteral("new"), std::nullopt), earlier.id);
    model::Variable stored = storedVariable(earlier.id);
    EXPECT_EQ(stored.name, QStringLiteral("old"));
    EXPECT_TRUE(sameValues(stored.data(), {1.0, NaN}));
    EXPECT_EQ(stored.stats().max, 1.0);
    EXPECT_EQ(stored.source, QStringLiteral("new"));
    EXPECT_EQ(stored.role, model::Variable::Role::derived);
    EXPECT_FALSE(stored.provenance);
    EXPECT_FALSE(stored.isStale);
    EXPECT_FALSE(stored.staleReason);
    EXPECT_EQ(stored.createdAt, earlier.createdAt);
    EXPECT_EQ(stored.parentFileId, earlier.parentFileId);
    EXPECT_EQ(stored.parentColumnName, earlier.parentColumnName);
    EXPECT_EQ(stored.originalIndices, earlier.originalIndices);
    EXPECT_EQ(stored.importMergeOrigin, earlier.importMergeOrigin);
    EXPECT_EQ(appState.dataVersion(), dataVersion + 1);
    EXPECT_EQ(appState.variablesRevision(), revision + 1);
    EXPECT_EQ(appState.variables().size(), 2);

    // A non-empty name is stored as given, even when another variable has it.
    appState.upsertFitVariable(earlier.id, QStringLiteral("taken"), {}, QStringLiteral("new"), std::nullopt);
    EXPECT_EQ(storedVariable(earlier.id).name, QStringLiteral("taken"));
    EXPECT_EQ(appState.dataVersion(), dataVersion + 2);
}

TEST_F(DerivedOutputRegistryTest, AFunctionReplacesTheEarlierOneOfItsCardAndOutputKind)
{
    model::DerivedFunction earlier = derivedFunction("earlier", card, Output::fitResult);
    earlier.createdAt = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    earlier.updatedAt = earlier.createdAt;
    const model::DerivedFunction otherKind = derivedFunction("other kind", card, Output::psdFitFunction);
    appState.derivedFunctions.set({otherKind, earlier});
    const qint64 revision = appState.derivedFunctionsRevision();

    model::DerivedFunction replacement = derivedFunction("replacement", card, Output::fitResult);
    replacement.isStale = true;
    replacement.staleReason = QStringLiteral("old");
    // The card's recorded id is gone: the function of the same card and kind is replaced.
    const QUuid id = appState.upsertDerivedFunction(QUuid::createUuid(), replacement);

    EXPECT_EQ(id, earlier.id);
    ASSERT_EQ(appState.derivedFunctions().size(), 2);
    const model::DerivedFunction stored = appState.derivedFunctions()[1];
    EXPECT_EQ(stored.name, QStringLiteral("replacement"));
    EXPECT_EQ(stored.createdAt, earlier.createdAt);
    EXPECT_GT(stored.updatedAt, earlier.updatedAt);
    EXPECT_FALSE(stored.isStale);
    EXPECT_FALSE(stored.staleReason);
    EXPECT_EQ(appState.derivedFunctionsRevision(), revision + 1);

    // Another output kind of the same card is a function of its own.
    const model::DerivedFunction third = derivedFunction("third", card, Output::esScalingFunction);
    EXPECT_EQ(appState.upsertDerivedFunction(std::nullopt, third), third.id);
    EXPECT_EQ(appState.derivedFunctions().size(), 3);
}

TEST_F(DerivedOutputRegistryTest, AFunctionFromNoCardIsAlwaysAppendedUnderItsOwnId)
{
    const model::DerivedFunction loose = derivedFunction("loose", std::nullopt);
    appState.derivedFunctions.set({loose});
    ASSERT_TRUE(appState.collapsedVariablesPanelSections().contains(VariablesPanelSectionID::derivedFunctions));

    const model::DerivedFunction another = derivedFunction("another", std::nullopt);
    EXPECT_EQ(appState.upsertDerivedFunction(std::nullopt, another), another.id);

    EXPECT_EQ(appState.derivedFunctions().size(), 2);
    EXPECT_EQ(appState.derivedFunctions()[1].createdAt, another.createdAt);
    EXPECT_FALSE(appState.collapsedVariablesPanelSections().contains(VariablesPanelSectionID::derivedFunctions));
}

TEST_F(DerivedOutputRegistryTest, AFunctionWithAKnownIdIsReplacedThereWhateverItsCard)
{
    const model::DerivedFunction first = derivedFunction("first", card);
    const model::DerivedFunction second = derivedFunction("second", QUuid::createUuid());
    appState.derivedFunctions.set({first, second});

    const QUuid id = appState.upsertDerivedFunction(second.id, derivedFunction("new", card));

    EXPECT_EQ(id, second.id);
    EXPECT_EQ(appState.derivedFunctions()[0].name, QStringLiteral("first"));
    EXPECT_EQ(appState.derivedFunctions()[1].name, QStringLiteral("new"));
    EXPECT_EQ(appState.derivedFunctions()[1].createdAt, second.createdAt);
}

TEST_F(DerivedOutputRegistryTest, DeletingAFunctionClearsEveryReferenceAndKeepsTheCards)
{
    const model::DerivedFunction doomed = derivedFunction("doomed", card);
    const model::DerivedFunction kept = derivedFunction("kept", card, Output::psdFitFunction);
    appState.derivedFunctions.set({doomed, kept});

    model::XYPlotCard xy;
    xy.yFunctionId = doomed.id;
    xy.additionalSeries = {model::DualAxisSeries(), model::DualAxisSeries()};
    xy.additionalSeries[1].yFunctionId = doomed.id;
    xy.functionOverlays = {model::XYFunctionOverlay(), model::XYFunctionOverlay()};
    xy.functionOverlays[0].functionId = doomed.id;
    xy.functionOverlays[1].functionId = kept.id;
    model::DualAxisCard dual;
    dual.series[0].yFunctionId = doomed.id;
    model::FitCard fit;
    fit.derivedFunctionId = doomed.id;
    model::HeatMapCustomFitCard custom;
    custom.derivedFunctionId = doomed.id;
    model::Plot3DCard scene;
    scene.zFunctionId = doomed.id;
    model::HeatMapCard heatMap;
    heatMap.zFunctionId = doomed.id;
    model::PSDCard psd;
    psd.derivedFunctionId = kept.id;
    appState.xyPlotCards.set({xy});
    appState.dualAxisCards.set({dual});
    appState.analysisFitCards.set({fit});
    appState.heatMapCustomFitCards.set({custom});
    appState.plot3DCards.set({scene});
    appState.heatMapCards.set({heatMap});
    appState.psdCards.set({psd});
    appState.histogramCards.set({model::HistogramCard()});
    FieldRecorder recorder(appState);

    appState.deleteDerivedFunction(doomed.id);

    ASSERT_EQ(appState.derivedFunctions().size(), 1);
    EXPECT_EQ(appState.derivedFunctions()[0].id, kept.id);
    const model::XYPlotCard clearedXY = appState.xyPlotCards()[0];
    EXPECT_FALSE(clearedXY.yFunctionId);
    EXPECT_FALSE(clearedXY.additionalSeries[1].yFunctionId);
    // The overlay stays, drawing nothing; the other overlay keeps its function.
    ASSERT_EQ(clearedXY.functionOverlays.size(), 2);
    EXPECT_FALSE(clearedXY.functionOverlays[0].functionId);
    EXPECT_EQ(clearedXY.functionOverlays[1].functionId, kept.id);
    EXPECT_FALSE(appState.dualAxisCards()[0].series[0].yFunctionId);
    EXPECT_FALSE(appState.analysisFitCards()[0].derivedFunctionId);
    EXPECT_FALSE(appState.heatMapCustomFitCards()[0].derivedFunctionId);
    EXPECT_FALSE(appState.plot3DCards()[0].zFunctionId);
    EXPECT_FALSE(appState.heatMapCards()[0].zFunctionId);
    EXPECT_EQ(appState.psdCards()[0].derivedFunctionId, kept.id);
    // Only the lists that held a reference are written.
    EXPECT_EQ(recorder.count(Field::psdCards), 0);
    EXPECT_EQ(recorder.count(Field::histogramCards), 0);
    EXPECT_EQ(recorder.count(Field::xyPlotCards), 1);
    EXPECT_EQ(recorder.count(Field::heatMapCards), 1);

    // A missing id still writes the function list and no card list.
    FieldRecorder again(appState);
    appState.deleteDerivedFunction(QUuid::createUuid());
    EXPECT_EQ(again.fields, (QList<Field> {Field::derivedFunctionsRevision, Field::derivedFunctions}));
}

TEST_F(DerivedOutputRegistryTest, StaleMarkingReachesOnlyRefreshableOutputsOfTheSource)
{
    model::Variable refreshable = derivedVariable("refreshable", card);
    refreshable.isStale = true;
    refreshable.staleReason = QStringLiteral("older reason");
    const model::Variable fixed = derivedVariable("not refreshable", card, false);
    model::Variable user = derivedVariable("user", card);
    user.role = model::Variable::Role::user;
    const model::Variable otherSource = derivedVariable("other source", QUuid::createUuid());
    model::Variable noProvenance = variable("no provenance", model::Variable::Role::derived);
    appState.variables.set({refreshable, fixed, user, otherSource, noProvenance});
    model::DerivedFunction function = derivedFunction("function", card);
    function.updatedAt = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    const model::DerivedFunction fixedFunction = derivedFunction("fixed function", card, Output::fitResult, false);
    appState.derivedFunctions.set({function, fixedFunction});
    const QString reason = QStringLiteral("Source PDF card was recomputed");

    appState.markDerivedOutputsStale(card, reason);

    const QList<model::Variable> &variables = appState.variables();
    EXPECT_TRUE(variables[0].isStale);
    EXPECT_EQ(variables[0].staleReason, reason);
    for (qsizetype index = 1; index < variables.size(); ++index)
        EXPECT_FALSE(variables[index].isStale) << variables[index].name.toStdString();
    EXPECT_TRUE(appState.derivedFunctions()[0].isStale);
    EXPECT_EQ(appState.derivedFunctions()[0].staleReason, reason);
    EXPECT_GT(appState.derivedFunctions()[0].updatedAt, function.updatedAt);
    EXPECT_FALSE(appState.derivedFunctions()[1].isStale);
    EXPECT_EQ(appState.derivedFunctions()[1], fixedFunction);

    // The next upsert makes the output fresh again.
    appState.upsertFitVariable(refreshable.id, QString(), {}, QStringLiteral("s"), refreshable.provenance);
    EXPECT_FALSE(appState.variables()[0].isStale);
    EXPECT_FALSE(appState.variables()[0].staleReason);
}

TEST_F(DerivedOutputRegistryTest, StaleMarkingWithoutOutputsChangesNothing)
{
    appState.variables.set({derivedVariable("v", card)});
    FieldRecorder recorder(appState);

    appState.markDerivedOutputsStale(QUuid::createUuid(), QStringLiteral("reason"));

    EXPECT_TRUE(recorder.fields.isEmpty());
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/annotation/PlotAnnotation.h"
#include "model/appearance/ChartAppearanceSettings.h"
#include "model/coding/Json.h"
#include "model/data/CategoricalVariable.h"
#include "model/data/DataFile.h"
#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"

#include "common/TestSupport.h"

#include <QtCore/QFile>

using namespace korvane::model;

namespace {

Json fixture()
{
    QFile file(korvane::test::fixturePath(QStringLiteral("model/legacy-records.json")));
    if (!file.open(QIODevice::ReadOnly))
        return Json::object();
    return parseJson(file.readAll());
}

// Writing what was read and reading it again gives the same text: the records are stable.
template <typename T> void expectStable(const Json &stored)
{
    const auto first = fromJson<QList<T>>(stored);
    const QByteArray written = writeJson(toJson(first));
    EXPECT_EQ(writeJson(toJson(fromJson<QList<T>>(parseJson(written)))), written);
}

} // namespace

TEST(LegacyRecords, OlderDocumentReadsAndSettles)
{
    const Json document = fixture();
    ASSERT_TRUE(document.contains("loadedFiles"));

    const auto files = fromJson<QList<DataFile>>(document["loadedFiles"]);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].id.toString(QUuid::WithoutBraces), QStringLiteral("5d1e3a50-7c2b-4f7e-9a51-0c6f1b2e9d01"));
    EXPECT_EQ(toJson(files[0])["id"], "5D1E3A50-7C2B-4F7E-9A51-0C6F1B2E9D01");
    EXPECT_EQ(files[0].columns[0].stats().validCount, 4);
    EXPECT_EQ(files[0].columns[0].stats().max, std::numeric_limits<double>::infinity());
    EXPECT_EQ(files[0].columns[0].displayValue(3), QStringLiteral("400000"));
    EXPECT_EQ(files[0].columns[1].displayValue(1), QStringLiteral("—"));

    const auto variables = fromJson<QList<Variable>>(document["variables"]);
    ASSERT_EQ(variables.size(), 3);
    EXPECT_EQ(variables[0].role, Variable::Role::imported);
    EXPECT_EQ(variables[1].role, Variable::Role::derived);
    ASSERT_TRUE(variables[1].provenance);
    EXPECT_EQ(variables[1].provenance->outputKind, VariableProvenance::OutputKind::fitResult);
    EXPECT_EQ(variables[1].createdAt, dateFromReferenceSeconds(700000001.5));
    EXPECT_EQ(variables[2].role, Variable::Role::user);
    EXPECT_FALSE(variables[2].isStale);

    const auto functions = fromJson<QList<DerivedFunction>>(document["derivedFunctions"]);
    ASSERT_EQ(functions.size(), 1);
    EXPECT_EQ(functions[0].evaluated(4), 0.25);
    EXPECT_EQ(functions[0].parameterSummary(), QStringLiteral("A=2 +/- 0.0512, alpha=1.5"));
    EXPECT_EQ(functions[0].summary(), QStringLiteral("Power Law | domain: 1..1000 | linear->linear"));
    EXPECT_EQ(functions[0].provenance.sourceId, functions[0].sourceCardId);

    const auto categories = fromJson<QList<CategoricalVariable>>(document["categoricalVariables"]);
    EXPECT_EQ(categories[0].uniqueCount(), 2);

    const auto annotations = fromJson<QList<PlotAnnotation>>(document["xyPlotAnnotations"]);
    ASSERT_EQ(annotations.size(), 2);
    EXPECT_EQ(annotations[1].lineStyle, LineStyle::dotted);
    EXPECT_FALSE(annotations[1].isLockedAspectRatio);

    const auto ui = fromJson<ChartAppearanceSettings>(document["figureUI"]);
    EXPECT_TRUE(ui.xLogScale);
    EXPECT_EQ(ui.plotWidth, 640.0);

    expectStable<DataFile>(document["loadedFiles"]);
    expectStable<Variable>(document["variables"]);
    expectStable<DerivedFunction>(document["derivedFunctions"]);
    expectStable<CategoricalVariable>(document["categoricalVariables"]);
}

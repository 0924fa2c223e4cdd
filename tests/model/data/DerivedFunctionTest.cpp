// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/DerivedFunction.h"
#include "model/coding/Json.h"

#include "common/TestSupport.h"

#include <limits>

using namespace korvane::model;
using Kind = DerivedFunction::Kind;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

DerivedFunctionParameter parameter(const char *name, double value, std::optional<double> error = std::nullopt)
{
    return {QUuid::createUuid(), QString::fromUtf8(name), value, error};
}

} // namespace

TEST(DerivedFunction, EmptyObjectReadsWithDefaults)
{
    const auto f = fromJson<DerivedFunction>(parseJson("{}"));
    EXPECT_EQ(f.name, QStringLiteral("Derived Function"));
    EXPECT_EQ(f.kind, Kind::customFormula);
    EXPECT_TRUE(f.formula.isEmpty());
    EXPECT_TRUE(f.displayEquation.isEmpty());
    EXPECT_EQ(f.xSpace, DerivedFunction::CoordinateSpace::linear);
    EXPECT_EQ(f.ySpace, DerivedFunction::CoordinateSpace::linear);
    EXPECT_TRUE(f.sampledX.isEmpty());
    EXPECT_EQ(f.updatedAt, f.createdAt);
    EXPECT_EQ(f.provenance.sourceKind, VariableProvenance::SourceKind::legacyDerived);
    EXPECT_EQ(f.provenance.sourceName, QStringLiteral("Derived Function"));
    EXPECT_EQ(f.provenance.outputKind, VariableProvenance::OutputKind::fitResult);
    EXPECT_FALSE(f.provenance.sourceId);

    const auto g = fromJson<DerivedFunction>(parseJson(
        R"({"name":"g","formula":"A*x^-a","sourceCardId":"0A1B2C3D-0000-4000-8000-00000000000F","inputVariableIds":["0A1B2C3D-0000-4000-8000-0000000000AA"],"createdAt":100})"));
    EXPECT_EQ(g.displayEquation, QStringLiteral("A*x^-a"));
    EXPECT_EQ(g.provenance.sourceId, g.sourceCardId);
    EXPECT_EQ(g.provenance.inputVariableIds, g.inputVariableIds);
    EXPECT_EQ(g.provenance.sourceName, QStringLiteral("Derived Function"));
    EXPECT_EQ(g.updatedAt, dateFromReferenceSeconds(100));
}

TEST(DerivedFunction, RoundTripKeepsOrderAndEveryField)
{
    DerivedFunction f;
    f.kind = Kind::gaussianMixtureSurface2D;
    f.formula = QStringLiteral("f");
    f.displayEquation = QStringLiteral("y = f(x)");
    f.parameters = {parameter("A", 2, 0.05), parameter("alpha", 1.5)};
    f.xMin = 0;
    f.xMax = 1;
    f.yMin = -Inf;
    f.yMax = 2;
    f.xSpace = DerivedFunction::CoordinateSpace::log10;
    f.sourceCardId = QUuid::createUuid();
    f.inputVariableIds = {QUuid::createUuid()};
    f.sampledX = {0, 1, NaN};
    f.sampledY = {1, 2, 3};
    f.updatedAt = f.createdAt.addSecs(60);
    f.isStale = true;
    f.staleReason = QStringLiteral("input changed");

    const Json json = toJson(f);
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys,
        (std::vector<std::string> {"id", "name", "kind", "formula", "displayEquation", "parameters", "xMin", "xMax",
            "yMin", "yMax", "xSpace", "ySpace", "sourceCardId", "inputVariableIds", "provenance", "sampledX",
            "sampledY", "createdAt", "updatedAt", "isStale", "staleReason"}));
    EXPECT_EQ(json["xSpace"], "log10");
    const auto back = fromJson<DerivedFunction>(parseJson(writeJson(json)));
    EXPECT_EQ(toJson(back), json);
    f.sampledX[2] = 2; // NaN never equals itself
    DerivedFunction b = back;
    b.sampledX[2] = 2;
    EXPECT_EQ(b, f);
    EXPECT_EQ(qHash(b), qHash(f));
    b.updatedAt = b.updatedAt.addSecs(1);
    EXPECT_NE(b, f);

    for (const char *bad :
        {R"({"kind":"PowerLaw"})", R"({"xSpace":"log"})", R"({"parameters":[{"name":"A","value":1}]})",
            R"({"parameters":[{"id":"0A1B2C3D-0000-4000-8000-00000000000F","name":"A"}]})", R"({"xMin":"1"})",
            R"({"provenance":{}})"}) {
        EXPECT_THROW(fromJson<DerivedFunction>(parseJson(bad)), CodingError) << bad;
    }
}

TEST(DerivedFunction, ClosedFormsNeedTheirExactParameterNames)
{
    DerivedFunction power;
    power.kind = Kind::powerLaw;
    power.parameters = {parameter("A", 2), parameter("alpha", 1.5)};
    EXPECT_EQ(power.evaluated(4), 0.25);
    for (const double x : {0.0, -1.0, Inf, NaN})
        EXPECT_EQ(power.evaluated(x), std::nullopt) << x;
    power.parameters = {parameter("A", 2), parameter("Alpha", 1.5)};
    EXPECT_EQ(power.evaluated(4), std::nullopt);

    DerivedFunction truncated;
    truncated.kind = Kind::truncatedPowerLaw;
    truncated.parameters = {parameter("A", 3), parameter("epsilon", 1), parameter("lambda", 0.5)};
    EXPECT_TRUE(korvane::test::near(*truncated.evaluated(2), std::exp(-1.0) * 1.5));
    truncated.parameters.removeLast();
    EXPECT_EQ(truncated.evaluated(2), std::nullopt);

    DerivedFunction scaling;
    scaling.kind = Kind::scalingPowerLaw;
    scaling.parameters = {parameter("A", 2), parameter("gamma", 2), parameter("A", 5)};
    EXPECT_EQ(scaling.evaluated(3), 18.0); // the first parameter of a name counts
    EXPECT_EQ(scaling.parameterValue(QStringLiteral("A")), 2.0);
    scaling.parameters[1].value = 1e300;
    EXPECT_EQ(scaling.evaluated(3), std::nullopt); // an overflow is no value

    DerivedFunction surface;
    surface.kind = Kind::customSurface2D;
    surface.sampledX = {0, 1};
    surface.sampledY = {0, 1};
    EXPECT_EQ(surface.evaluated(0.5), std::nullopt);
}

TEST(DerivedFunction, InterpolationInTheSamples)
{
    DerivedFunction f;
    f.sampledX = {0, 1, 2};
    f.sampledY = {0, 10, 20};
    EXPECT_EQ(f.evaluated(1.5), 15.0);
    EXPECT_EQ(f.evaluated(1), 10.0);
    EXPECT_EQ(f.evaluated(2.5), std::nullopt);
    f.sampledX = {2, 1, 0};
    f.sampledY = {20, 10, 0};
    EXPECT_EQ(f.evaluated(1.5), 15.0);
    EXPECT_EQ(f.evaluated(1), 10.0);
    EXPECT_EQ(f.evaluated(2.5), std::nullopt);

    f.sampledY = {20, 10};
    EXPECT_EQ(f.interpolatedSample(1.5), std::nullopt);
    f.sampledX = {1};
    f.sampledY = {1};
    EXPECT_EQ(f.interpolatedSample(1), std::nullopt);
    f.sampledX = {0, NaN, 1, 1, 3};
    f.sampledY = {0, 5, 7, 9, 11};
    EXPECT_EQ(f.interpolatedSample(0.5), std::nullopt); // no pair around 0.5 without a NaN
    EXPECT_EQ(f.interpolatedSample(1), 7.0); // equal x: the first y
    EXPECT_EQ(f.interpolatedSample(2), 10.0);
}

TEST(DerivedFunction, Texts)
{
    DerivedFunction f;
    f.kind = Kind::powerLaw;
    f.xMin = 1;
    f.xMax = 1000;
    EXPECT_EQ(f.summary(), QStringLiteral("Power Law | domain: 1..1000 | linear->linear"));
    f.xMax.reset();
    EXPECT_EQ(f.domainSummary(), QStringLiteral("domain: auto"));

    f.kind = Kind::gaussianSurface2D;
    f.xMin = 0;
    f.xMax = 1;
    f.yMin = 0;
    f.yMax = 2;
    EXPECT_EQ(f.domainSummary(), QStringLiteral("domain: x 0..1, y 0..2"));
    f.yMax.reset();
    EXPECT_EQ(f.domainSummary(), QStringLiteral("domain: 0..1"));
    f.xMin = 12345.678;
    f.ySpace = DerivedFunction::CoordinateSpace::log10;
    EXPECT_EQ(f.summary(), QStringLiteral("2D Gaussian Surface | domain: 1.235e+04..1 | linear->log10"));

    EXPECT_EQ(f.parameterSummary(), QStringLiteral("no parameters"));
    f.parameters = {parameter("A", 2, 0.0512345), parameter("alpha", 1.5), parameter("b", 0.5, 0.0),
        parameter("c", 1, NaN), parameter("d", 1, Inf), parameter("e", 1, -1)};
    EXPECT_EQ(f.parameterSummary(), QStringLiteral("A=2 +/- 0.0512, alpha=1.5, b=0.5, c=1, d=1, e=1"));
}

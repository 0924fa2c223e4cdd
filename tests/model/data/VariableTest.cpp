// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/Variable.h"
#include "model/coding/Json.h"

#include "common/TestSupport.h"

#include <limits>

using namespace korvane::model;
using Role = Variable::Role;
using SourceKind = VariableProvenance::SourceKind;
using OutputKind = VariableProvenance::OutputKind;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

VariableProvenance provenanceOf(SourceKind source, OutputKind output)
{
    VariableProvenance p;
    p.sourceKind = source;
    p.outputKind = output;
    return p;
}

} // namespace

TEST(Variable, EmptyObjectReadsAsUserVariable)
{
    const auto v = fromJson<Variable>(parseJson("{}"));
    EXPECT_EQ(v.name, QStringLiteral("Unnamed Variable"));
    EXPECT_EQ(v.source, QStringLiteral("Unknown"));
    EXPECT_EQ(v.role, Role::user);
    EXPECT_FALSE(v.provenance);
    EXPECT_FALSE(v.isStale);
    EXPECT_TRUE(v.data().isEmpty());
    EXPECT_EQ(v.stats().count, 0);
    EXPECT_TRUE(std::isnan(v.stats().min));
    EXPECT_LE(qAbs(v.createdAt.secsTo(QDateTime::currentDateTimeUtc())), 5);
}

TEST(Variable, RoleInference)
{
    const QUuid file = QUuid::createUuid();
    const ImportedMergeOrigin origin {QStringLiteral("c"), {QStringLiteral("f")}, {file}};
    struct Case
    {
        const char *source;
        std::optional<QUuid> parent;
        std::optional<VariableProvenance> provenance;
        std::optional<ImportedMergeOrigin> origin;
        Role role;
    };
    const Case cases[] = {
        {"PDF fit", file, std::nullopt, std::nullopt, Role::imported},
        {"PDF fit", std::nullopt, std::nullopt, origin, Role::imported},
        {"anything", std::nullopt, provenanceOf(SourceKind::importedFile, OutputKind::unknown), std::nullopt,
            Role::imported},
        {"anything", std::nullopt, provenanceOf(SourceKind::analysisCard, OutputKind::unknown), std::nullopt,
            Role::derived},
        {"anything", std::nullopt, provenanceOf(SourceKind::legacyDerived, OutputKind::pdfFitX), std::nullopt,
            Role::derived},
        {"anything", std::nullopt, provenanceOf(SourceKind::manualEntry, OutputKind::unknown), std::nullopt,
            Role::user},
        {"my fit", std::nullopt, provenanceOf(SourceKind::manualEntry, OutputKind::unknown), std::nullopt,
            Role::derived},
        {"anything", std::nullopt, provenanceOf(SourceKind::manualEntry, OutputKind::generatedVariable), std::nullopt,
            Role::derived},
        {"anything", std::nullopt, provenanceOf(SourceKind::unknown, OutputKind::unknown), std::nullopt, Role::user},
        {"  Derived: PDF Fit x  ", std::nullopt, std::nullopt, std::nullopt, Role::derived},
        {"xmin scan", std::nullopt, std::nullopt, std::nullopt, Role::derived},
        {"Typed by hand", std::nullopt, std::nullopt, std::nullopt, Role::user},
        {"Unknown", std::nullopt, std::nullopt, std::nullopt, Role::user},
        {"MOMENTS", std::nullopt, std::nullopt, std::nullopt, Role::derived},
        {"scalingx", std::nullopt, std::nullopt, std::nullopt, Role::derived},
        {"fauc", std::nullopt, std::nullopt, std::nullopt, Role::derived},
        {"\n cdf \t", std::nullopt, std::nullopt, std::nullopt, Role::derived},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Variable::inferredRole(QString::fromUtf8(c.source), c.parent, c.provenance, c.origin), c.role)
            << c.source;
    }
}

TEST(Variable, ProvenanceInference)
{
    EXPECT_FALSE(Variable::inferredProvenance(QStringLiteral("pdf fit"), Role::user));
    EXPECT_FALSE(Variable::inferredProvenance(QStringLiteral("pdf fit"), Role::imported));
    struct Case
    {
        const char *source;
        OutputKind output;
    };
    for (const Case &c :
        {Case {"  Derived: PDF Fit x  ", OutputKind::fitResult}, Case {"xmin scan", OutputKind::xminCandidates},
            Case {"xmin pdf", OutputKind::unknown}, Case {"split", OutputKind::unknown}}) {
        const auto p = Variable::inferredProvenance(QString::fromUtf8(c.source), Role::derived);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->outputKind, c.output) << c.source;
        EXPECT_EQ(p->sourceKind, SourceKind::legacyDerived);
        EXPECT_EQ(p->sourceName, QString::fromUtf8(c.source));
        EXPECT_FALSE(p->sourceId);
        EXPECT_FALSE(p->operationName);
        EXPECT_TRUE(p->inputVariableIds.isEmpty());
        EXPECT_FALSE(p->refreshable);
    }
}

TEST(Variable, DecodingInfersMissingRoleAndProvenanceButKeepsStoredRole)
{
    const auto legacy = fromJson<Variable>(parseJson(R"({"source":"  Derived: PDF Fit x  "})"));
    EXPECT_EQ(legacy.role, Role::derived);
    ASSERT_TRUE(legacy.provenance);
    EXPECT_EQ(legacy.provenance->outputKind, OutputKind::fitResult);
    EXPECT_EQ(legacy.provenance->sourceName, QStringLiteral("  Derived: PDF Fit x  "));

    const auto imported = fromJson<Variable>(
        parseJson(R"({"source":"PDF fit","parentFileId":"0a1b2c3d-0000-4000-8000-00000000000f"})"));
    EXPECT_EQ(imported.role, Role::imported);
    EXPECT_FALSE(imported.provenance);

    const auto stored = fromJson<Variable>(parseJson(R"({"source":"PDF fit","role":"user"})"));
    EXPECT_EQ(stored.role, Role::user);
    EXPECT_FALSE(stored.provenance);

    // A stored derived role without provenance gets the legacy one.
    const auto derived = fromJson<Variable>(parseJson(R"({"source":"typed","role":"derived"})"));
    ASSERT_TRUE(derived.provenance);
    EXPECT_EQ(derived.provenance->outputKind, OutputKind::unknown);
}

TEST(Variable, RoundTripAndFailures)
{
    Variable v;
    v.name = QStringLiteral("E");
    v.setData({2, -1, NaN, Inf});
    v.source = QStringLiteral("Derived: fit");
    v.role = Role::derived;
    VariableProvenance p = provenanceOf(SourceKind::peakFitCard, OutputKind::peakFWHMs);
    p.sourceId = QUuid::createUuid();
    p.sourceName = QStringLiteral("Peaks");
    p.operationName = QStringLiteral("fit");
    p.inputVariableIds = {QUuid::createUuid()};
    p.refreshable = true;
    v.provenance = p;
    v.importMergeOrigin = ImportedMergeOrigin {QStringLiteral("E"), {QStringLiteral("a")}, {QUuid::createUuid()}};
    v.isStale = true;
    v.staleReason = QStringLiteral("new data");
    v.parentFileId = QUuid::createUuid();
    v.parentColumnName = QStringLiteral("E");
    v.originalIndices = QList<qint64> {0, 1, 5000000000LL, 3};

    const Json json = toJson(v);
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys,
        (std::vector<std::string> {"id", "name", "data", "source", "role", "provenance", "importMergeOrigin",
            "createdAt", "isStale", "staleReason", "parentFileId", "parentColumnName", "originalIndices"}));
    EXPECT_EQ(json["provenance"]["sourceKind"], "peak_fit_card");
    EXPECT_EQ(json["provenance"]["outputKind"], "peak_fwhms");

    const auto back = fromJson<Variable>(parseJson(writeJson(json)));
    EXPECT_EQ(toJson(back), json);
    EXPECT_EQ(back.provenance, v.provenance);
    EXPECT_EQ(back.createdAt, v.createdAt);

    for (const char *bad :
        {R"({"role":"Derived"})", R"({"data":[1,"2"]})", R"({"originalIndices":[1.5]})",
            R"({"provenance":{"sourceKind":"peakFitCard","sourceName":"","outputKind":"unknown","inputVariableIds":[],"refreshable":false}})",
            R"({"provenance":{"sourceKind":"unknown","outputKind":"unknown","inputVariableIds":[],"refreshable":false}})",
            R"({"isStale":"no"})", R"({"createdAt":"2020"})"}) {
        EXPECT_THROW(fromJson<Variable>(parseJson(bad)), CodingError) << bad;
    }
}

TEST(Variable, StatisticsAndIdentity)
{
    Variable v;
    v.setData({2, -1, NaN, Inf});
    EXPECT_EQ(v.stats().count, 4);
    EXPECT_EQ(v.stats().validCount, 3);
    EXPECT_EQ(v.stats().positiveCount, 2);
    EXPECT_EQ(v.stats().min, -1.0);
    EXPECT_EQ(v.stats().max, Inf);
    EXPECT_EQ(v.stats().mean, Inf);

    Variable w = v;
    w.setData({1});
    EXPECT_EQ(v, w);
    EXPECT_EQ(qHash(v), qHash(w));
    EXPECT_EQ(w.stats().count, 1);
}

TEST(VariableProvenance, TextsAndStoredNames)
{
    VariableProvenance p = provenanceOf(SourceKind::analysisCard, OutputKind::pdfFitX);
    p.sourceName = QStringLiteral("My fit");
    EXPECT_EQ(p.summary(), QStringLiteral("My fit -> PDF fit x"));
    EXPECT_EQ(p.detail(), QStringLiteral("Analysis Card | PDF fit x | static"));
    p.sourceName = QStringLiteral("  \n");
    EXPECT_EQ(p.summary(), QStringLiteral("Analysis Card -> PDF fit x"));
    p.operationName = QString();
    EXPECT_EQ(p.detail(), QStringLiteral("Analysis Card | PDF fit x | static"));
    p.operationName = QStringLiteral(" smooth ");
    p.refreshable = true;
    EXPECT_EQ(p.detail(), QStringLiteral("Analysis Card | PDF fit x |  smooth  | refreshable"));

    EXPECT_EQ(displayName(OutputKind::unknown), QStringLiteral("Derived output"));
    EXPECT_EQ(displayName(SourceKind::psdCard), QStringLiteral("PSD & 1/f^α"));
    EXPECT_EQ(displayName(OutputKind::fssMasterY), QStringLiteral("FSS master log10(P·L^(Dτ))"));
    EXPECT_EQ(sourceKindFromText(QStringLiteral("peak_fit_card")), SourceKind::peakFitCard);
    EXPECT_EQ(sourceKindFromText(QStringLiteral("peakFitCard")), std::nullopt);
    EXPECT_EQ(outputKindFromText(QStringLiteral("peak_component_y")), OutputKind::peakComponentY);
    EXPECT_EQ(storedText(OutputKind::spectrogramPower), QStringLiteral("spectrogramPower"));

    Variable v;
    v.source = QStringLiteral("typed");
    EXPECT_EQ(v.provenanceDetail(), QStringLiteral("typed"));
    v.provenance = provenanceOf(SourceKind::analysisCard, OutputKind::pdfFitX);
    v.isStale = true;
    EXPECT_EQ(v.provenanceDetail(), QStringLiteral("Analysis Card | PDF fit x | static | stale"));
    v.staleReason = QStringLiteral(" new data ");
    EXPECT_EQ(v.provenanceDetail(), QStringLiteral("Analysis Card | PDF fit x | static | stale: new data"));
    v.staleReason = QStringLiteral("  ");
    EXPECT_EQ(v.provenanceDetail(), QStringLiteral("Analysis Card | PDF fit x | static | stale"));
}

TEST(VariableProvenance, EveryKindSurvivesARoundTrip)
{
    for (int s = 0; s <= static_cast<int>(SourceKind::unknown); ++s) {
        for (int o = 0; o <= static_cast<int>(OutputKind::unknown); ++o) {
            VariableProvenance p = provenanceOf(static_cast<SourceKind>(s), static_cast<OutputKind>(o));
            ASSERT_EQ(fromJson<VariableProvenance>(toJson(p)), p);
            ASSERT_FALSE(displayName(p.outputKind).isEmpty());
        }
    }
}

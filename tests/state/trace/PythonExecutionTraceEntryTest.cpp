// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntry.h"

#include "common/ModelTestSupport.h"

#include <cmath>

using namespace korvane::state;
using namespace korvane::test;
using korvane::model::CodingError;
using korvane::model::Json;
using korvane::model::storedText;
using Kind = PythonExecutionTraceKind;

namespace {

QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(1'700'000'000 + seconds, Qt::UTC);
}

PythonExecutionTraceEntry entry(const char *title, std::optional<QString> key, qint64 created = 0)
{
    PythonExecutionTraceEntry made;
    made.title = QString::fromUtf8(title);
    made.replacementKey = std::move(key);
    made.createdAt = at(created);
    made.updatedAt = at(created);
    return made;
}

QString decodingFailure(const Json &in)
{
    try {
        (void)korvane::model::fromJson<PythonExecutionTraceEntry>(in);
    } catch (const CodingError &error) {
        return error.reason();
    }
    return QStringLiteral("(no error)");
}

// A complete stored entry whose fields tests change one at a time.
Json storedEntry()
{
    return json(R"({"id": "6F9619FF-8B86-D011-B42D-00C04FC964FF", "createdAt": 10, "updatedAt": 20,
        "kind": "importFile", "title": "Import a.csv", "sourceSummary": "/a.csv", "goalSummary": "Load",
        "inputSummaries": [], "embeddedInputs": [], "pythonCode": "x = 1"})");
}

} // namespace

TEST(PythonExecutionTraceKind, RawValuesAndDisplayNamesInPanelOrder)
{
    const std::pair<const char *, const char *> expected[] = {
        {"assistant", "Assistant"},
        {"importFile", "Import"},
        {"previewReload", "Preview"},
        {"fileMerge", "Merge"},
        {"columnRename", "Rename"},
        {"columnTransform", "Transform"},
        {"columnFill", "Fill"},
        {"variableCreation", "Variable"},
        {"analysisCard", "Analysis"},
        {"heatMapFit", "Heat Map Fit"},
        {"heatMapContour", "Heat Map Contour"},
        {"heatMapSurface", "Heat Map Surface"},
        {"exportSupport", "Export Support"},
    };
    ASSERT_EQ(std::size(allPythonExecutionTraceKinds), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Kind kind = allPythonExecutionTraceKinds[i];
        EXPECT_EQ(storedText(kind), QString::fromUtf8(expected[i].first));
        EXPECT_EQ(displayName(kind), QString::fromUtf8(expected[i].second));
        EXPECT_EQ(korvane::model::enumFromStoredText<Kind>(QString::fromUtf8(expected[i].first)), kind);
    }
    // The older name is accepted only when a document is read.
    EXPECT_FALSE(korvane::model::enumFromStoredText<Kind>(QStringLiteral("fileOps")));
}

TEST(PythonExecutionTraceEntry, NewEntryHasFreshIdAndEqualTimes)
{
    const PythonExecutionTraceEntry a;
    const PythonExecutionTraceEntry b;
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.createdAt, a.updatedAt);
    EXPECT_LE(qAbs(a.createdAt.secsTo(QDateTime::currentDateTimeUtc())), 5);
}

TEST(PythonExecutionTraceEntry, RecordingReplacesTheFirstEntryWithAnEqualKey)
{
    struct Case
    {
        const char *name;
        QList<PythonExecutionTraceEntry> before;
        std::optional<QString> key;
        QStringList titlesAfter;
        int replacedAt; // -1: appended
    };
    const QString k = QStringLiteral("import:A");
    const Case cases[] = {
        {"equal key", {entry("a", k), entry("b", std::nullopt)}, k, {"new", "b"}, 0},
        {"empty key matches empty key", {entry("a", std::nullopt), entry("b", QString())}, QString(), {"a", "new"}, 1},
        {"only the first of two", {entry("a", k), entry("b", k)}, k, {"new", "b"}, 0},
        {"no key never merges", {entry("new", std::nullopt)}, std::nullopt, {"new", "new"}, -1},
        {"other key", {entry("a", QStringLiteral("import:B"))}, k, {"a", "new"}, -1},
        {"empty list", {}, k, {"new"}, -1},
    };
    const QDateTime now = at(500);
    for (const Case &c : cases) {
        QList<PythonExecutionTraceEntry> entries = c.before;
        PythonExecutionTraceEntry added = entry("new", c.key, 300);
        recordPythonExecutionTrace(entries, added, now);
        QStringList titles;
        for (const PythonExecutionTraceEntry &e : entries)
            titles.append(e.title);
        EXPECT_EQ(titles, c.titlesAfter) << c.name;
        if (c.replacedAt < 0) {
            EXPECT_EQ(entries.last(), added) << c.name;
            continue;
        }
        const PythonExecutionTraceEntry &replaced = entries[c.replacedAt];
        EXPECT_EQ(replaced.id, c.before[c.replacedAt].id) << c.name;
        EXPECT_EQ(replaced.createdAt, c.before[c.replacedAt].createdAt) << c.name;
        EXPECT_EQ(replaced.updatedAt, now) << c.name;
        EXPECT_EQ(replaced.replacementKey, c.key) << c.name;
    }
}

TEST(PythonExecutionTraceEntry, AppendedEntryNeverUpdatedBeforeItWasCreated)
{
    QList<PythonExecutionTraceEntry> entries;
    PythonExecutionTraceEntry early = entry("early", std::nullopt, 100);
    early.updatedAt = at(40);
    recordPythonExecutionTrace(entries, early, at(999));
    PythonExecutionTraceEntry later = entry("later", std::nullopt, 100);
    later.updatedAt = at(150);
    recordPythonExecutionTrace(entries, later, at(999));
    EXPECT_EQ(entries[0].updatedAt, at(100));
    EXPECT_EQ(entries[1].updatedAt, at(150));
}

TEST(PythonExecutionTraceEntry, DocumentFormLeavesAbsentOptionalsOutAndRoundTrips)
{
    PythonExecutionTraceEntry full = entry("Import a.csv", QStringLiteral("import:1"), 7);
    full.createdAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    full.kind = Kind::heatMapSurface;
    full.prompt = QStringLiteral("fit it");
    full.inputSummaries = {{{QStringLiteral("v")}, {QStringLiteral("a.csv")}, {QStringLiteral("x")},
        {QStringLiteral(">= 0.1")}, 3, QStringLiteral("/a.csv"), {{QStringLiteral("delimiter"), QStringLiteral(",")}}}};
    full.outputSummary = PythonExecutionTraceOutputSummary {{QStringLiteral("v")}, QStringLiteral("done"), 2, {}};
    PythonExecutionTraceEmbeddedInput numbers;
    numbers.kind = PythonExecutionTraceEmbeddedInput::Kind::numericArray;
    numbers.name = QStringLiteral("values_1");
    numbers.numericValues = QList<double> {1.5, -0.0};
    full.embeddedInputs
        = {numbers, PythonExecutionTraceEmbeddedInput::stringArray(QStringLiteral("s"), {QStringLiteral("a")})};
    full.pythonCode = QStringLiteral("x = 1\n");

    const Json stored = korvane::model::toJson(full);
    EXPECT_EQ(keysOf(stored),
        words("id createdAt updatedAt kind replacementKey title prompt sourceSummary goalSummary "
              "inputSummaries outputSummary embeddedInputs pythonCode"));
    EXPECT_EQ(stored["kind"], "heatMapSurface");
    EXPECT_EQ(keysOf(stored["inputSummaries"][0]),
        words("variableNames sourceFileNames selectedColumns filters rowCount sourcePath details"));
    EXPECT_EQ(
        compact(stored["embeddedInputs"][1]), QByteArray(R"({"kind":"stringArray","name":"s","stringValues":["a"]})"));
    EXPECT_EQ(throughText(full), full);

    const PythonExecutionTraceEntry bare = entry("bare", std::nullopt);
    const Json bareStored = korvane::model::toJson(bare);
    EXPECT_EQ(keysOf(bareStored),
        words("id createdAt updatedAt kind title sourceSummary goalSummary inputSummaries "
              "embeddedInputs pythonCode"));
    EXPECT_EQ(keysOf(korvane::model::toJson(PythonExecutionTraceInputSummary {})),
        words("variableNames sourceFileNames selectedColumns filters details"));
    EXPECT_EQ(throughText(bare), bare);
}

TEST(PythonExecutionTraceEntry, ReadingAcceptsTheOlderKindNameAndNullOptionals)
{
    const Json stored = jsonFixture(QStringLiteral("trace/trace-entries.json"));
    ASSERT_TRUE(stored.is_array());
    const auto entries = korvane::model::fromJson<QList<PythonExecutionTraceEntry>>(stored);
    ASSERT_EQ(entries.size(), 2);

    const PythonExecutionTraceEntry &assistant = entries[0];
    EXPECT_EQ(assistant.kind, Kind::assistant);
    EXPECT_EQ(korvane::model::toJson(assistant)["kind"], "assistant");
    EXPECT_FALSE(assistant.replacementKey);
    EXPECT_FALSE(assistant.outputSummary);
    EXPECT_EQ(assistant.prompt, QStringLiteral("Bin the masses"));
    EXPECT_EQ(
        assistant.createdAt, QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00.250Z"), Qt::ISODateWithMs));
    EXPECT_FALSE(assistant.inputSummaries[0].rowCount);
    EXPECT_EQ(
        assistant.inputSummaries[0].details.value(QStringLiteral("declared_outputs")), QStringLiteral("bins, counts"));

    const PythonExecutionTraceEntry &fill = entries[1];
    EXPECT_EQ(fill.id.toString(QUuid::WithoutBraces), QStringLiteral("0e984725-c51c-4bf4-9960-e1c80e27aba0"));
    EXPECT_FALSE(fill.prompt);
    EXPECT_EQ(fill.outputSummary->rowCount, 2);
    const QList<double> values = *fill.embeddedInputs[0].numericValues;
    EXPECT_EQ(values[0], 0.5);
    EXPECT_TRUE(std::isnan(values[1]));
    EXPECT_EQ(values[2], -values::infinity);
    EXPECT_EQ(fill.embeddedInputs[1].rows, (QList<QStringList> {{"1", "x"}, {"2", ""}}));
    EXPECT_FALSE(fill.embeddedInputs[1].text);
}

TEST(PythonExecutionTraceEntry, ReadingIsStrict)
{
    struct Case
    {
        const char *name;
        Json in;
        const char *reason; // nullptr: any failure
    };
    Json wrongCase = storedEntry();
    wrongCase["kind"] = "ImportFile";
    Json unknown = storedEntry();
    unknown["kind"] = "fileOperations";
    Json numberKind = storedEntry();
    numberKind["kind"] = 1;
    Json nullTitle = storedEntry();
    nullTitle["title"] = nullptr;
    Json badEmbedded = storedEntry();
    badEmbedded["embeddedInputs"] = json(R"([{"kind": "image", "name": "x"}])");
    Json summaryWithoutFilters = storedEntry();
    summaryWithoutFilters["inputSummaries"]
        = json(R"([{"variableNames": [], "sourceFileNames": [], "selectedColumns": [], "details": {}}])");
    Json detailNumber = storedEntry();
    detailNumber["inputSummaries"] = json(
        R"([{"variableNames": [], "sourceFileNames": [], "selectedColumns": [], "filters": [], "details": {"n": 1}}])");

    const Case cases[] = {
        {"kind in other letter case", wrongCase, "Unknown Python execution trace kind: ImportFile"},
        {"unknown kind", unknown, "Unknown Python execution trace kind: fileOperations"},
        {"kind not text", numberKind, nullptr},
        {"required key null", nullTitle, nullptr},
        {"missing code", without(storedEntry(), {"pythonCode"}), nullptr},
        {"missing embedded inputs", without(storedEntry(), {"embeddedInputs"}), nullptr},
        {"missing update time", without(storedEntry(), {"updatedAt"}), nullptr},
        {"unknown embedded kind", badEmbedded, nullptr},
        {"input summary without filters", summaryWithoutFilters, nullptr},
        {"detail that is no text", detailNumber, nullptr},
    };
    EXPECT_EQ(decodingFailure(storedEntry()), QStringLiteral("(no error)"));
    for (const Case &c : cases) {
        const QString reason = decodingFailure(c.in);
        EXPECT_NE(reason, QStringLiteral("(no error)")) << c.name;
        if (c.reason) {
            EXPECT_EQ(reason, QString::fromUtf8(c.reason)) << c.name;
        }
    }

    // One bad entry fails the whole list, as it fails the whole document.
    Json list = Json::array({storedEntry(), wrongCase});
    EXPECT_TRUE(failsToRead<QList<PythonExecutionTraceEntry>>(list));
}

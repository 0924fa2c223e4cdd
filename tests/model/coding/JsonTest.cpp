// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/Json.h"

#include "common/TestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;

namespace {

Json parse(const char *text)
{
    return parseJson(QByteArray(text));
}

// A small record in the shape every stored record takes.
struct Sample
{
    QUuid id;
    QString name = QStringLiteral("default");
    std::optional<double> scale;
    QList<double> values;

    friend bool operator==(const Sample &, const Sample &) = default;
};

void encode(Json &out, const Sample &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("name", value.name);
    encoder.putIfPresent("scale", value.scale);
    encoder.put("values", value.values);
    out = encoder.take();
}

void decode(const Json &in, Sample &value)
{
    const KeyedDecoder decoder(in, "Sample");
    value.id = decoder.required<QUuid>("id");
    decoder.read("name", value.name);
    value.scale = decoder.optional<double>("scale");
    decoder.read("values", value.values);
}

template <typename T>
QString failure(const char *text)
{
    try {
        (void)fromJson<T>(parse(text));
    } catch (const CodingError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST(JsonCoding, DoublesKeepNonFiniteValuesAsTextAlsoInsideArrays)
{
    const QList<double> values{1.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), -0.0, 1e-310};
    const QByteArray text = writeJson(toJson(values), JsonLayout::compact);
    EXPECT_EQ(text, QByteArray(R"([1.5,"NaN","Infinity","-Infinity",-0.0,1e-310])"));

    const auto back = fromJson<QList<double>>(parseJson(text));
    ASSERT_EQ(back.size(), values.size());
    EXPECT_EQ(back[0], 1.5);
    EXPECT_TRUE(std::isnan(back[1]));
    EXPECT_EQ(back[2], std::numeric_limits<double>::infinity());
    EXPECT_EQ(back[3], -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::signbit(back[4]));
    EXPECT_EQ(back[5], 1e-310);
}

TEST(JsonCoding, ShortestRoundTripTextForDoubles)
{
    for (const double value : {0.1, 1.0 / 3.0, 6.02214076e23, -2.5e-8, 123456789.0}) {
        const double back = fromJson<double>(parseJson(writeJson(toJson(value), JsonLayout::compact)));
        EXPECT_EQ(back, value);
    }
    EXPECT_EQ(writeJson(toJson(0.1), JsonLayout::compact), QByteArray("0.1"));
}

TEST(JsonCoding, StrictScalarTypes)
{
    struct Case {
        const char *text;
        bool readsAsDouble;
        bool readsAsInt;
        bool readsAsBool;
        bool readsAsString;
    };
    const Case cases[] = {
        {"1", true, true, false, false},     {"2.0", true, true, false, false},   {"1.7", true, false, false, false},
        {"true", false, false, true, false}, {"\"1\"", false, false, false, true}, {"\"NaN\"", true, false, false, true},
        {"\"nan\"", false, false, false, true}, {"[]", false, false, false, false}, {"{}", false, false, false, false},
        {"1e400", false, false, false, false}, {"9223372036854775808", true, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Json json;
        try {
            json = parse(c.text);
        } catch (const CodingError &) {
            // 1e400 overflows the parser: not a number we can read at all.
            EXPECT_FALSE(c.readsAsDouble);
            continue;
        }
        auto reads = [&](auto probe) {
            try {
                decode(json, probe);
                return true;
            } catch (const CodingError &) {
                return false;
            }
        };
        EXPECT_EQ(reads(0.0), c.readsAsDouble);
        EXPECT_EQ(reads(0), c.readsAsInt);
        EXPECT_EQ(reads(false), c.readsAsBool);
        EXPECT_EQ(reads(QString()), c.readsAsString);
    }
}

TEST(JsonCoding, IntegersAtTheirLimits)
{
    EXPECT_EQ(fromJson<qint64>(parse("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(fromJson<qint64>(parse("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(fromJson<int>(parse("-2147483648")), std::numeric_limits<int>::min());
    EXPECT_THROW(fromJson<int>(parse("2147483648")), CodingError);
    EXPECT_THROW(fromJson<qint64>(parse("9.3e18")), CodingError);
}

TEST(JsonCoding, UuidsAreWrittenUpperCaseAndReadStrictly)
{
    const QUuid id = QUuid::fromString(QStringLiteral("6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b"));
    EXPECT_EQ(writeJson(toJson(id), JsonLayout::compact), QByteArray("\"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B\""));
    EXPECT_EQ(fromJson<QUuid>(parse("\"6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b\"")), id);
    EXPECT_EQ(fromJson<QUuid>(parse("\"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B\"")), id);
    for (const char *bad : {"\"{6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B}\"", "\"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5G\"",
                            "\"6F1C2A3B4D5E4F608A9B0C1D2E3F4A5B\"", "\"\"", "17"}) {
        EXPECT_THROW(fromJson<QUuid>(parse(bad)), CodingError) << bad;
    }
}

TEST(JsonCoding, DatesAreSecondsSince2001AndBytesAreBase64)
{
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(writeJson(toJson(reference), JsonLayout::compact), QByteArray("0.0"));
    const QDateTime later = reference.addMSecs(86'400'500);
    EXPECT_EQ(fromJson<double>(toJson(later)), 86400.5);
    EXPECT_EQ(fromJson<QDateTime>(toJson(later)), later);
    EXPECT_EQ(fromJson<QDateTime>(parse("-31622400")), reference.addYears(-1));
    EXPECT_THROW(fromJson<QDateTime>(parse("\"2001-01-01\"")), CodingError);

    const QByteArray bytes("\x00\x01\xfe\xff bookmark", 13);
    EXPECT_EQ(fromJson<QByteArray>(toJson(bytes)), bytes);
    EXPECT_THROW(fromJson<QByteArray>(parse("\"not base64!\"")), CodingError);
}

TEST(JsonCoding, RecordsWriteKeysInOrderAndLeaveAbsentOptionalsOut)
{
    Sample sample;
    sample.id = QUuid::createUuid();
    sample.values = {1.0, 2.0};
    const Json json = toJson(sample);
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "values"}));

    sample.scale = 2.5;
    EXPECT_EQ(fromJson<Sample>(toJson(sample)), sample);
}

TEST(JsonCoding, RecordReadingRules)
{
    // Null reads as absent, unknown keys are ignored, missing keys keep the defaults.
    const Sample sample = fromJson<Sample>(parse(R"({"extra": [1, 2], "id": "6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B",
                                                     "scale": null, "name": null})"));
    EXPECT_EQ(sample.name, QStringLiteral("default"));
    EXPECT_FALSE(sample.scale.has_value());
    EXPECT_TRUE(sample.values.isEmpty());

    // Errors name the record, the key path and the reason.
    EXPECT_EQ(failure<Sample>(R"({"name": "x"})"), QStringLiteral("Cannot read Sample: the key \"id\" is missing"));
    EXPECT_EQ(failure<Sample>(R"({"id": "6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B", "scale": true})"),
              QStringLiteral("Cannot read Sample at \"scale\": expected a number, found a boolean"));
    EXPECT_EQ(failure<QList<Sample>>(R"([{"id": "6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B", "values": [1, "2"]}])"),
              QStringLiteral("Cannot read Sample at \"[0].values[1]\": expected a number, found text"));
    EXPECT_EQ(failure<Sample>("[]"), QStringLiteral("Cannot read Sample: expected an object, found an array"));
}

TEST(JsonCoding, IdMapsAlternateKeysAndValues)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    using IdMap = QMap<QUuid, double>;
    const IdMap map{{a, 1.0}, {b, std::numeric_limits<double>::infinity()}};
    EXPECT_EQ(fromJson<IdMap>(toJson(map)), map);
    EXPECT_EQ(toJson(map).size(), 4u);

    const std::string key = uuidText(a).toStdString();
    const Json repeated = Json::array({key, 1.0, key, 2.0});
    EXPECT_EQ(fromJson<IdMap>(repeated).value(a), 2.0);
    EXPECT_THROW(fromJson<IdMap>(Json::array({key, 1.0, key})), CodingError);
    EXPECT_THROW(fromJson<IdMap>(Json::object()), CodingError);
}

TEST(JsonCoding, IntegerAndTextKeyedMaps)
{
    using NumberMap = QMap<int, QString>;
    using TextMap = QMap<QString, bool>;
    const NumberMap byNumber{{-3, QStringLiteral("a")}, {12, QStringLiteral("b")}};
    EXPECT_EQ(writeJson(toJson(byNumber), JsonLayout::compact), QByteArray(R"({"-3":"a","12":"b"})"));
    EXPECT_EQ(fromJson<NumberMap>(toJson(byNumber)), byNumber);
    EXPECT_THROW(fromJson<NumberMap>(parse(R"({"1x": "a"})")), CodingError);

    const TextMap byText{{QStringLiteral("ä"), true}};
    EXPECT_EQ(fromJson<TextMap>(toJson(byText)), byText);
}

TEST(JsonCoding, PayloadEnumerationsNeedExactlyOneCaseKey)
{
    const auto cases = {std::string_view("scene"), std::string_view("scatter")};
    const Json stored = parse(R"({"scatter": {"_0": 1}, "other": {}})");
    const auto [index, payload] = decodeCase(stored, cases);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ((*payload)["_0"], 1);

    for (const char *bad : {R"({})", R"({"other": {}})", R"({"scene": {}, "scatter": {"_0": 1}})"}) {
        try {
            decodeCase(parse(bad), cases);
            ADD_FAILURE() << bad;
        } catch (const CodingError &error) {
            EXPECT_EQ(error.reason(), QStringLiteral("Invalid number of keys found, expected one.")) << bad;
        }
    }
    EXPECT_THROW(decodeCase(parse(R"({"scene": 3})"), cases), CodingError);
    EXPECT_EQ(writeJson(encodeCase("scene", Json()), JsonLayout::compact), QByteArray(R"({"scene":{}})"));
}

TEST(JsonCoding, InvalidTextFailsWithAMessage)
{
    for (const char *bad : {"1e400", "-1e309", "[1, 2,]", "{\"a\": ", "01", "1.", "-", "[1] x", "\"\\x\"", "\"\\ud800\"",
                            "\"a\x01\"", "\"\xc3\x28\"", "nul", "{\"a\" 1}"}) {
        EXPECT_THROW(parseJson(QByteArray(bad)), CodingError) << bad;
    }
    // Underflow is not an error: it reads as zero.
    EXPECT_EQ(fromJson<double>(parse("1e-400")), 0.0);
    EXPECT_EQ(fromJson<double>(parse("0.000001e-330")), 0.0);
    // Text escapes and surrogate pairs.
    EXPECT_EQ(fromJson<QString>(parse(R"("a\"\\\/\n\u00e9\ud83d\ude00")")), QStringLiteral("a\"\\/\n\u00e9\U0001F600"));
    EXPECT_EQ(writeJson(toJson(QStringLiteral("q\"\x01\u00e9")), JsonLayout::compact), QByteArray("\"q\\\"\\u0001\xc3\xa9\""));
    // A name that occurs twice keeps its later value.
    EXPECT_EQ(fromJson<int>(parse(R"({"a": 1, "b": 2, "a": 3})")["a"]), 3);
    // Nesting deeper than the reader allows fails instead of exhausting the stack.
    EXPECT_THROW(parseJson(QByteArray(100000, '[')), CodingError);

    EXPECT_THROW(parseJson(QByteArray("{\"a\": ")), CodingError);
    EXPECT_THROW(parseJson(QByteArray("[1, 2,]")), CodingError);
}

TEST(JsonCoding, PrettyOutputPutsOneMemberPerLine)
{
    Json object = Json::object();
    object["a"] = 1;
    object["b"] = Json::array({1, 2});
    EXPECT_EQ(writeJson(object), QByteArray("{\n  \"a\": 1,\n  \"b\": [\n    1,\n    2\n  ]\n}"));
}

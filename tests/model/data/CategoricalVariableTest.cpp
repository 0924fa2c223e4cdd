// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/CategoricalVariable.h"
#include "model/coding/Json.h"

#include "common/TestSupport.h"

using namespace korvane::model;

TEST(CategoricalVariable, CountsTrimAndKeepLetterCase)
{
    CategoricalVariable v;
    v.values = {QStringLiteral("a"), QStringLiteral(" a"), QStringLiteral("A"), QString(), QStringLiteral("  ")};
    EXPECT_EQ(v.nonEmptyCount(), 3);
    EXPECT_EQ(v.uniqueCount(), 2);
    v.values = {QStringLiteral(" "), QStringLiteral("\u2028\t")};
    EXPECT_EQ(v.nonEmptyCount(), 0);
    EXPECT_EQ(v.uniqueCount(), 0);
    v.values.clear();
    EXPECT_EQ(v.nonEmptyCount(), 0);
}

TEST(CategoricalVariable, RoundTripWritesOnlyPresentOptionals)
{
    CategoricalVariable v;
    v.name = QStringLiteral("site");
    v.values = {QStringLiteral("north"), QStringLiteral("south")};
    v.source = QStringLiteral("survey.csv");
    Json json = toJson(v);
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string> {"id", "name", "values", "source", "createdAt"}));
    const auto back = fromJson<CategoricalVariable>(parseJson(writeJson(json)));
    EXPECT_EQ(back, v);
    EXPECT_EQ(qHash(back), qHash(v));

    v.importMergeOrigin = ImportedMergeOrigin {QStringLiteral("site"), {QStringLiteral("a")}, {QUuid::createUuid()}};
    v.parentFileId = QUuid::createUuid();
    v.parentColumnName = QStringLiteral("site");
    v.originalIndices = QList<qint64> {4, 9};
    json = toJson(v);
    EXPECT_EQ(fromJson<CategoricalVariable>(json), v);
    EXPECT_NE(fromJson<CategoricalVariable>(json), back);

    for (const char *key : {"id", "name", "values", "source", "createdAt"}) {
        Json partial = json;
        partial.erase(key);
        EXPECT_THROW(fromJson<CategoricalVariable>(partial), CodingError) << key;
    }
    json["values"] = Json::array({1});
    EXPECT_THROW(fromJson<CategoricalVariable>(json), CodingError);
}

TEST(PieCategorySource, OneCaseKeyWithItsUuid)
{
    const QUuid id = QUuid::fromString(QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000f"));
    const PieCategorySource categorical {PieCategorySource::Kind::categoricalVariable, id};
    EXPECT_EQ(writeJson(toJson(categorical), JsonLayout::compact),
        QByteArray(R"({"categoricalVariable":{"_0":"0A1B2C3D-0000-4000-8000-00000000000F"}})"));
    EXPECT_EQ(fromJson<PieCategorySource>(toJson(categorical)), categorical);

    const PieCategorySource numeric {PieCategorySource::Kind::numericVariable, id};
    EXPECT_NE(numeric, categorical);
    EXPECT_NE(qHash(numeric), qHash(categorical));
    EXPECT_EQ(fromJson<PieCategorySource>(
                  parseJson(R"({"numericVariable":{"_0":"0a1b2c3d-0000-4000-8000-00000000000f"},"other":1})")),
        numeric);

    for (const char *bad :
        {R"({"numericVariable":{"_0":"0A1B2C3D-0000-4000-8000-00000000000F"},"categoricalVariable":{"_0":"0A1B2C3D-0000-4000-8000-00000000000F"}})",
            R"({})", R"({"other":{}})"}) {
        try {
            fromJson<PieCategorySource>(parseJson(bad));
            ADD_FAILURE() << bad;
        } catch (const CodingError &error) {
            EXPECT_EQ(error.reason(), QStringLiteral("Invalid number of keys found, expected one.")) << bad;
        }
    }
    EXPECT_THROW(fromJson<PieCategorySource>(parseJson(R"({"numericVariable":{}})")), CodingError);
    EXPECT_THROW(fromJson<PieCategorySource>(parseJson(R"({"numericVariable":{"_0":"x"}})")), CodingError);
}

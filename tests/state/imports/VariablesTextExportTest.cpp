// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/VariablesTextExport.h"

#include "state/imports/ImportTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace korvane;
using namespace korvane::test;
namespace Export = state::VariablesTextExport;

namespace {

model::Variable named(const char *name, const QList<double> &values)
{
    model::Variable made;
    made.name = QString::fromUtf8(name);
    made.setData(values);
    return made;
}

} // namespace

TEST(VariablesTextExport, MarkedVariablesGoSideBySideInStateOrder)
{
    const model::Variable t = named("t", {0, 0.5, 1});
    const model::Variable v = named("v", {2.5, test::nan});
    const model::Variable unmarked = named("u", {9});
    const QList<model::Variable> exported
        = Export::exportedVariables({t, unmarked, v}, {v.id, t.id, QUuid::createUuid()});
    ASSERT_EQ(exported.size(), 2);
    EXPECT_EQ(exported[0].name, QStringLiteral("t"));
    EXPECT_EQ(Export::suggestedFileName(exported), QStringLiteral("t_v.txt"));
    EXPECT_EQ(Export::rowCount(exported), 3);
    EXPECT_EQ(Export::fileText(exported), QStringLiteral("t\tv\n0.0\t2.5\n0.5\t\n1.0\t"));
}

TEST(VariablesTextExport, CellTexts)
{
    struct Case
    {
        const char *name;
        QList<model::Variable> variables;
        QString text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"empty variables give the header alone", {named("a", {}), named("b", {})}, QStringLiteral("a\tb")},
        {"a shorter variable ends in empty cells", {named("a", {1, 2, 3}), named("b", {1, 2, 3, 4, 5})},
            QStringLiteral("a\tb\n1.0\t1.0\n2.0\t2.0\n3.0\t3.0\n\t4.0\n\t5.0")},
        {"not-a-number is empty, infinities are written", {named("a", {test::nan, inf, -inf, -0.0, 1e-5, 1e16})},
            QStringLiteral("a\n\ninf\n-inf\n-0.0\n1e-05\n1e+16")},
        {"a tab or line break in a name is a space", {named("a\tb", {1}), named("c\r\nd", {2})},
            QStringLiteral("a b\tc  d\n1.0\t2.0")},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Export::fileText(row.variables), row.text);
    }
}

TEST(VariablesTextExport, TheFileIsReplacedOnlyByACompleteWrite)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.txt"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    EXPECT_EQ(Export::writeFile(path, QStringLiteral("t\n\u00e9")), std::nullopt);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("t\n\xc3\xa9"));

    const std::optional<QString> failure
        = Export::writeFile(folder.filePath(QStringLiteral("missing/out.txt")), QStringLiteral("x"));
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isEmpty());
}

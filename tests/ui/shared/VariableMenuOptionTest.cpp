// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/VariableMenuOption.h"

#include "common/TestSupport.h"

namespace korvane::test {
namespace {

using ui::VariableSourceChoices;

TEST(VariableSourceChoices, PickersListThePlaceholderVariablesThenFunctions)
{
    VariableSourceChoices empty({}, {});
    ASSERT_EQ(empty.optionalVariable(QStringLiteral("Row index")).size(), 1);
    EXPECT_EQ(empty.optionalVariable(QStringLiteral("Row index"))[0].value, std::nullopt);
    ASSERT_EQ(empty.ySource(QStringLiteral("Y Variable...")).size(), 1);
    EXPECT_EQ(empty.ySource(QStringLiteral("Y Variable..."))[0].value, QString());

    model::Variable a;
    a.name = QStringLiteral("same");
    model::Variable b;
    b.name = QStringLiteral("same");
    model::DerivedFunction f;
    f.name = QStringLiteral("Power law");
    VariableSourceChoices choices(ui::menuOptions({a, b}), {f});
    const auto &variables = choices.optionalVariable(QStringLiteral("Row index"));
    ASSERT_EQ(variables.size(), 3);
    EXPECT_EQ(variables[1].value, a.id);
    EXPECT_EQ(variables[2].value, b.id);

    const auto &sources = choices.ySource(QStringLiteral("Y Variable or f(x)..."));
    ASSERT_EQ(sources.size(), 4);
    EXPECT_EQ(sources[1].value, QStringLiteral("var:") + a.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(sources[1].group, QStringLiteral("Variables"));
    EXPECT_EQ(sources[3].title, QStringLiteral("f(x): Power law"));
    EXPECT_EQ(sources[3].group, QStringLiteral("Derived Functions"));
    EXPECT_EQ(&choices.ySource(QStringLiteral("Y Variable or f(x)...")), &sources) << "built once";
    const auto &other = choices.ySource(QStringLiteral("Y high..."));
    EXPECT_EQ(other[0].title, QStringLiteral("Y high..."));
    EXPECT_EQ(other.mid(1), sources.mid(1));

    const auto parsed = VariableSourceChoices::parseYSource(sources[3].value);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->kind, VariableSourceChoices::YSource::Kind::function);
    EXPECT_EQ(parsed->id, f.id);
    EXPECT_FALSE(VariableSourceChoices::parseYSource(QString()));
    EXPECT_FALSE(VariableSourceChoices::parseYSource(QStringLiteral("var:nope")));
}

} // namespace
} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneEmptyState.h"
#include "ui/controls/KorvaneFormField.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/theme/KorvaneAppearance.h"

#include "common/TestSupport.h"

#include <QtWidgets/QLineEdit>

#include <optional>

using namespace korvane::ui;

TEST(KorvaneInspectorField, TitleColumnWidensOnlyForAWordThatOverflowsByMoreThanEightPercent)
{
    struct Case
    {
        const char *name;
        double longestWord;
        bool hasHelp;
        std::optional<double> labelWidth;
        double measured;
        bool tight;
        double frame;
    };
    const Case cases[] = {
        {"fits", 60.0, false, std::nullopt, 60.0, false, 62.0},
        {"overflows a little", 65.0, false, std::nullopt, 65.0, true, 62.0},
        {"overflows too much", 70.0, false, std::nullopt, 70.0, false, 70.0},
        {"help adds 24", 40.0, true, std::nullopt, 64.0, true, 62.0},
        {"rounded up to a whole point", 67.2, false, std::nullopt, 68.0, false, 68.0},
        {"explicit label width", 300.0, false, 90.0, 0.0, false, 90.0},
        {"empty title", 0.0, false, std::nullopt, 0.0, false, 62.0},
        {"empty title with help", 0.0, true, std::nullopt, 24.0, false, 62.0},
    };
    for (const Case &c : cases) {
        // Each word of the title measures the case's width, the first a little less.
        const QString title = c.longestWord > 0.0 ? QStringLiteral("short  longest") : QString();
        const auto measure = [&](const QString &word) { return word == u"longest" ? c.longestWord : 1.0; };
        const KorvaneInspectorTitleColumn column
            = KorvaneInspectorTitleColumn::compute(title, c.hasHelp, c.labelWidth, measure);
        EXPECT_EQ(column.measuredWidth, c.measured) << c.name;
        EXPECT_EQ(column.isTight, c.tight) << c.name;
        EXPECT_EQ(column.frameWidth, c.frame) << c.name;
    }
}

TEST(KorvaneInspectorField, HelpButtonOnlyForHelpWithText)
{
    KorvaneInspectorField plain(QStringLiteral("Width"), new QLineEdit, QString());
    EXPECT_EQ(plain.helpIcon(), nullptr);
    KorvaneInspectorField helped(
        QStringLiteral("Width"), new QLineEdit, QStringLiteral("Line width in points."), QStringLiteral("Line width"));
    ASSERT_NE(helped.helpIcon(), nullptr);
    EXPECT_EQ(helped.helpIcon()->accessibleName(), QStringLiteral("Help for Line width"));
    EXPECT_EQ(helped.helpIcon()->size(), QSize(22, 22));
    EXPECT_GE(helped.content()->minimumHeight(), 26);
}

TEST(KorvaneInspectorField, ADisabledRowMutesItsTitleAndControlText)
{
    setKorvaneApplicationAppearance(KorvaneAppearance::light);
    const KorvaneColorAppearance light {};
    auto *control = new KorvaneInspectorControl;
    auto *edit = new QLineEdit(QStringLiteral("1.5"));
    control->addWidget(edit);
    KorvaneInspectorField row(QStringLiteral("Opacity"), control);
    EXPECT_EQ(row.titleLabel()->currentColor(), KorvaneColor::textSecondary().resolved(light));
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), KorvaneColor::text().resolved(light));
    row.setEnabled(false);
    EXPECT_EQ(row.titleLabel()->currentColor(), KorvaneColor::textMuted().resolved(light));
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Text), KorvaneColor::textMuted().resolved(light));
    EXPECT_EQ(control->height(), 26);
    setKorvaneApplicationAppearance(KorvaneAppearance::system);
}

TEST(KorvaneEmptyState, AFloatingPlaceholderLetsClicksThrough)
{
    KorvaneEmptyState plain(QStringLiteral("No plots yet"), QStringLiteral("chart"), QStringLiteral("Add a plot."));
    EXPECT_FALSE(plain.testAttribute(Qt::WA_TransparentForMouseEvents));
    KorvaneEmptyState floating(QStringLiteral("No plots yet"), QStringLiteral("chart"), QStringLiteral("Add a plot."),
        KorvaneEmptyState::Placement::floating);
    EXPECT_TRUE(floating.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_LE(floating.maximumWidth(), 260 + 32);
}

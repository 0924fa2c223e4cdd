// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/TitlebarTrailingControls.h"

#include "TitlebarTestSupport.h"
#include "ui/shell/titlebar/AppearanceMenu.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using korvane::state::AccountMode;
using korvane::state::AppModalOwner;
using korvane::ui::AccountControlAction;
using korvane::ui::AccountControlPresentation;
using korvane::ui::AssistantTitlebarTrailingControls;
using korvane::ui::SharedTitlebarTrailingControls;
using korvane::ui::TitlebarTrailingControls;
using namespace Qt::StringLiterals;

TEST(TitlebarTrailingControls, OnlyAProtectedAccountWithANameShowsIt)
{
    const AccountControlPresentation signIn {u"Sign in"_s, AccountControlAction::signIn};
    const QList<std::tuple<AccountMode, std::optional<QString>, AccountControlPresentation>> cases {
        {AccountMode::protected_, u"  Ada Lovelace \n"_s, {u"Ada Lovelace"_s, AccountControlAction::accountDetails}},
        {AccountMode::protected_, u"ada@example.org"_s, {u"ada@example.org"_s, AccountControlAction::accountDetails}},
        {AccountMode::protected_, u"   "_s, signIn},
        {AccountMode::protected_, std::nullopt, signIn},
        {AccountMode::anonymous, u"Ada Lovelace"_s, signIn},
        {AccountMode::localOnly, u"Ada Lovelace"_s, signIn},
    };
    for (const auto &[mode, name, expected] : cases)
        EXPECT_EQ(SharedTitlebarTrailingControls::accountControlPresentation(mode, name), expected)
            << int(mode) << " " << name.value_or(u"(none)"_s).toStdString();
}

TEST(TitlebarTrailingControls, TheAvatarTakesTheInitialsOfTwoWordsOrTheMailAddress)
{
    const QList<std::tuple<std::optional<QString>, std::optional<QString>, QString>> cases {
        {u"ada byron lovelace"_s, u"x@example.org"_s, u"AB"_s},
        {u"  ada  "_s, std::nullopt, u"A"_s},
        {u"   "_s, u"  ada@example.org"_s, u"A"_s},
        {std::nullopt, std::nullopt, QString()},
    };
    for (const auto &[name, email, initials] : cases)
        EXPECT_EQ(korvane::ui::accountAvatarInitials(name, email), initials);
}

TEST(TitlebarTrailingControls, TheMainGroupHoldsTheCapsuleAndTheAssistantGroupDoesNot)
{
    korvane::test::TitlebarBench bench;
    TitlebarTrailingControls main(bench.state, bench.environment);
    AssistantTitlebarTrailingControls assistant(bench.state, bench.environment);
    for (const char *name : {"topbar-ask-agent-control", "topbar-ask-agent-field", "onboarding-command-l-badge",
             "topbar-account-button", "topbar-wiki-button", "topbar-appearance-menu"})
        EXPECT_NE(main.findChild<QWidget *>(QString::fromUtf8(name)), nullptr) << name;
    EXPECT_EQ(assistant.askAILauncherField(), nullptr);
    EXPECT_EQ(assistant.findChild<QWidget *>(u"topbar-ask-agent-control"_s), nullptr);
    EXPECT_NE(assistant.findChild<QWidget *>(u"topbar-account-button"_s), nullptr);
    EXPECT_EQ(main.askAILauncherField()->placeholderText(), u"Ask Agent"_s);
    // The assistant's keys as this platform writes them.
    EXPECT_EQ(main.findChild<QLabel *>(u"onboarding-command-l-badge"_s)->text(), u"Ctrl+L"_s);
    main.show();
    EXPECT_EQ(main.askAgentControl()->height(), 26);
    EXPECT_GE(main.askAgentControl()->width(), 280);
    EXPECT_LE(main.askAgentControl()->width(), 320);
}

TEST(TitlebarTrailingControls, ReturnQueuesTheTrimmedRequestAndABlankOneStays)
{
    korvane::test::TitlebarBench bench;
    TitlebarTrailingControls controls(bench.state, bench.environment);
    QLineEdit *field = controls.askAILauncherField();
    field->setText(u"  \n "_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(bench.state.pendingAssistantPrompt().has_value());
    EXPECT_EQ(field->text(), u"  \n "_s);

    field->setText(u"  fit a power law  "_s);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(bench.state.pendingAssistantPrompt().has_value());
    EXPECT_EQ(bench.state.pendingAssistantPrompt()->text, u"fit a power law"_s);
    EXPECT_TRUE(bench.state.isAssistantVisible());
    EXPECT_TRUE(field->text().isEmpty());
}

TEST(TitlebarTrailingControls, SignInOpensTheSheetInTheWindowWhoseTitleBarAsked)
{
    korvane::test::TitlebarBench bench;
    TitlebarTrailingControls main(bench.state, bench.environment);
    AssistantTitlebarTrailingControls assistant(bench.state, bench.environment);
    EXPECT_EQ(main.accountButton()->text(), u"Sign in"_s);

    assistant.accountButton()->click();
    EXPECT_TRUE(bench.state.accountAuthPresentation().has_value());
    EXPECT_EQ(bench.state.accountAuthPresentationOwner(), AppModalOwner::assistant);
    const QUuid first = bench.state.accountAuthPresentation()->id;
    main.accountButton()->click();
    EXPECT_EQ(bench.state.accountAuthPresentationOwner(), AppModalOwner::main);
    EXPECT_NE(bench.state.accountAuthPresentation()->id, first) << "a fresh presentation";
    EXPECT_TRUE(bench.calls.isEmpty());
}

TEST(TitlebarTrailingControls, TheAvatarOpensTheAccountSettingsAndTheWikiButtonTheWiki)
{
    korvane::test::TitlebarBench bench;
    bench.profile = {u"Ada Lovelace"_s, u"ada@example.org"_s};
    TitlebarTrailingControls controls(bench.state, bench.environment);
    EXPECT_EQ(controls.accountButton()->presentation().action, AccountControlAction::signIn) << "still anonymous";

    controls.handleAccountAction({u"Ada Lovelace"_s, AccountControlAction::accountDetails});
    controls.wikiButton()->click();
    EXPECT_EQ(bench.calls, QStringList({"openAccountSettings", "showWiki"}));
    EXPECT_FALSE(bench.state.accountAuthPresentation().has_value());
}

TEST(TitlebarTrailingControls, TheTooltipsNameTheControlAndTheFirstSentenceOfItsArticle)
{
    korvane::test::TitlebarBench bench;
    bench.summaries.insert(u"11-ai-assistant"_s, u"Ask in plain words. It runs commands."_s);
    TitlebarTrailingControls controls(bench.state, bench.environment);
    EXPECT_EQ(controls.askAgentControl()->toolTip(), u"Ask in plain words."_s);
    EXPECT_EQ(controls.wikiButton()->toolTip(), u"Open Wiki\nOpen the searchable Korvane user wiki."_s);
    EXPECT_TRUE(controls.accountButton()->toolTip().startsWith(u"Sign in\n"_s));
}

TEST(TitlebarTrailingControls, TheKeyCapTakesTheWindowsAppearance)
{
    // Made before it is shown in a dark window, the key cap still paints the dark inset colour,
    // never a white box.
    korvane::test::TitlebarBench bench;
    TitlebarTrailingControls main(bench.state, bench.environment);
    korvane::ui::setKorvanePreferredAppearance(&main, korvane::ui::KorvaneAppearance::dark);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QWidget *badge = main.findChild<QWidget *>(u"onboarding-command-l-badge"_s);
    ASSERT_NE(badge, nullptr);
    QImage image(main.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    main.render(&image);
    const QRect cap(badge->mapTo(&main, QPoint(0, 0)), badge->size());
    // Just inside the cap's left end, level with its middle: the fill, not the text.
    const QColor fill = image.pixelColor(cap.left() + 4, cap.center().y());
    EXPECT_EQ(fill, QColor(0x20, 0x21, 0x1D)) << fill.name().toStdString();
}

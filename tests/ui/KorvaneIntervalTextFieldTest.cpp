// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneIntervalTextField.h"

#include "common/TestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

using namespace korvane::ui;

namespace {

// Two objects the inspector may edit, each with a typed bound, and which one is shown.
struct Objects
{
    QUuid first = QUuid::createUuid();
    QUuid second = QUuid::createUuid();
    QHash<QUuid, QString> bounds {{first, QStringLiteral("1")}, {second, QStringLiteral("2")}};
    std::optional<QUuid> shown = first;

    KorvaneBinding<QString> text()
    {
        const std::optional<QUuid> id = shown;
        return korvaneIntervalTextBinding({[this, id] { return id ? bounds.value(*id) : QString(); },
            [this, id](const QString &t) {
                if (id)
                    bounds[*id] = t;
            }});
    }
    KorvaneIntervalTextFieldCoordinator::Owner owner()
    {
        return [this] { return shown; };
    }
};

} // namespace

TEST(KorvaneIntervalTextField, TheTextFormNormalisesNumbersAndKeepsOtherText)
{
    const std::pair<const char *, const char *> cases[] = {
        {" 1,25 ", "1.25"},
        {"abc", "abc"},
        {"inf", "inf"},
        {"nan", "nan"},
        {"", ""},
        {"1e-3", "1e-3"},
    };
    for (const auto &[typed, stored] : cases) {
        QString model = QStringLiteral("old");
        korvaneIntervalTextBinding(bindingTo(model)).set(QString::fromUtf8(typed));
        EXPECT_EQ(model, QString::fromUtf8(stored)) << typed;
    }
}

TEST(KorvaneIntervalTextField, TheNumberFormAcceptsOnlyFiniteNumbers)
{
    const std::pair<const char *, double> cases[] = {
        {"1e-3", 0.001},
        {" 2,5 ", 2.5},
        {"x", 7.0},
        {"inf", 7.0},
        {"nan", 7.0},
        {"", 7.0},
    };
    for (const auto &[typed, stored] : cases) {
        double model = 7.0;
        const KorvaneBinding<QString> binding = korvaneIntervalNumberBinding(bindingTo(model));
        binding.set(QString::fromUtf8(typed));
        EXPECT_EQ(model, stored) << typed;
    }
    double model = 0.001;
    EXPECT_EQ(korvaneIntervalNumberBinding(bindingTo(model))(), QStringLiteral("0.001"));
}

TEST(KorvaneIntervalTextField, TypingNeverReachesAnotherOwner)
{
    Objects objects;
    KorvaneIntervalTextFieldCoordinator coordinator(objects.text(), objects.owner());
    // Unchanged owner and model: what the user types stays.
    EXPECT_EQ(coordinator.update(objects.text(), objects.owner()), std::nullopt);
    // The inspector switches to the second object: the field loads its text.
    objects.shown = objects.second;
    EXPECT_EQ(coordinator.update(objects.text(), objects.owner()), QStringLiteral("2"));
    EXPECT_EQ(coordinator.commit(QStringLiteral(" 3,5")), QStringLiteral("3.5"));
    EXPECT_EQ(objects.bounds[objects.second], QStringLiteral("3.5"));
    EXPECT_EQ(objects.bounds[objects.first], QStringLiteral("1"));

    // The owner changes before the field is updated: typing for the old one is dropped.
    objects.shown = objects.first;
    EXPECT_EQ(coordinator.commit(QStringLiteral("9")), std::nullopt);
    EXPECT_EQ(objects.bounds[objects.first], QStringLiteral("1"));
    EXPECT_EQ(objects.bounds[objects.second], QStringLiteral("3.5"));

    // The model changes from outside: the field follows.
    EXPECT_EQ(coordinator.update(objects.text(), objects.owner()), QStringLiteral("1"));
    objects.bounds[objects.first] = QStringLiteral("4");
    EXPECT_EQ(coordinator.update(objects.text(), objects.owner()), QStringLiteral("4"));
    // The same text commits nothing.
    EXPECT_EQ(coordinator.commit(QStringLiteral("4")), std::nullopt);

    // No owner: the field stops reporting edits until one is given again.
    objects.shown.reset();
    EXPECT_EQ(coordinator.update(objects.text(), objects.owner()), std::nullopt);
    EXPECT_FALSE(coordinator.isAttached());
    EXPECT_EQ(coordinator.commit(QStringLiteral("8")), std::nullopt);
}

TEST(KorvaneIntervalTextField, ReturnCommitsAndEndsEditingOnce)
{
    double model = 1.0;
    QList<bool> focusReports;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    const QUuid owner = QUuid::createUuid();
    auto *field = new KorvaneIntervalTextField(
        QStringLiteral("min"), korvaneIntervalNumberBinding(bindingTo(model)),
        [owner] { return std::optional<QUuid>(owner); },
        KorvaneBinding<bool> {[] { return false; }, [&](const bool &f) { focusReports.append(f); }});
    layout->addWidget(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(field->height(), 22);
    EXPECT_EQ(field->placeholderText(), QStringLiteral("min"));

    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("x"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(model, 1.0);
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    EXPECT_EQ(focusReports, (QList<bool> {true, false}));
    EXPECT_FALSE(field->hasFocus());

    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("1e-3"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(model, 0.001);
    EXPECT_EQ(field->text(), QStringLiteral("0.001"));

    // An action that asks the window to end editing sees the typed text committed.
    auto reference = std::make_shared<KorvaneEditingWindowReference>();
    layout->addWidget(new KorvaneEditingWindowAnchor(reference));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("3"));
    EXPECT_TRUE(reference->endEditing());
    EXPECT_EQ(model, 3.0);

    // Removing the field while it is edited commits what was typed and clears focus.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("2,5"));
    focusReports.clear();
    delete field;
    EXPECT_EQ(model, 2.5);
    EXPECT_EQ(focusReports.back(), false);
}

TEST(KorvaneIntervalTextField, AnAnchorRecordsTheWindowItSitsIn)
{
    auto reference = std::make_shared<KorvaneEditingWindowReference>();
    QWidget window;
    auto *anchor = new KorvaneEditingWindowAnchor(reference);
    EXPECT_EQ(reference->window, nullptr);
    EXPECT_FALSE(reference->endEditing());
    anchor->setParent(&window);
    EXPECT_EQ(reference->window, &window);
    EXPECT_TRUE(anchor->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(reference->endEditing());
    anchor->setParent(nullptr);
    EXPECT_EQ(reference->window, nullptr);
    delete anchor;
}

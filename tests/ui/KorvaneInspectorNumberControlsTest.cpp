// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneInspectorNumberControls.h"
#include "ui/controls/KorvaneInspectorRows.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/theme/KorvaneAppearance.h"

#include "ControlsTestSupport.h"
#include "FakeScheduler.h"
#include "common/TestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <limits>

using namespace korvane::ui;

namespace {

constexpr qint64 largest = std::numeric_limits<qint64>::max();

// Replaces the field's text as a user would, then presses Return.
void typeAndReturn(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

TEST(KorvaneInspectorIntegerParser, ClampsDownRefusesBelowAndNeverOverflows)
{
    struct Case
    {
        const char *text;
        qint64 lower;
        qint64 upper;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        {" 42 ", 1, 100, 42},
        {"42\n", 1, 100, 42},
        {"1,000", 0, 10000, 1000},
        {"1,2,3", 1, 1000, 123},
        {"007", 1, 100, 7},
        {"500", 1, 100, 100},
        {"999999999999999999999999999999999999999", 1, largest, largest},
        {"9223372036854775807", 1, largest, largest},
        {"0", 1, 100, std::nullopt},
        {"-5", 1, 100, std::nullopt},
        {"+5", 1, 100, std::nullopt},
        {"3.0", 1, 100, std::nullopt},
        {"1 000", 1, 10000, std::nullopt},
        {"12a", 1, 100, std::nullopt},
        {"", 1, 100, std::nullopt},
        {"   ", 1, 100, std::nullopt},
        {",,", 1, 100, std::nullopt},
        {"\u0663", 1, 100, std::nullopt}, // an Arabic-Indic three
        {"1\u0301", 1, 100, std::nullopt}, // a digit with a combining accent
        {"5", -10, -1, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KorvaneInspectorIntegerParser::parse(QString::fromUtf8(c.text), c.lower, c.upper), c.value) << c.text;
    }
}

TEST(KorvaneInspectorIntegerControl, CommitsOnReturnAndFocusLossAndShowsWhatWasKept)
{
    qint64 model = 10;
    int writes = 0;
    const KorvaneBinding<qint64> binding {[&] { return model; },
        [&](const qint64 &v) {
            model = v;
            ++writes;
        }};
    KorvaneInspectorIntegerControl control(
        QStringLiteral("Bins"), binding, 1, 100, korvane::test::automationIdentifier(QStringLiteral("card.bins")));
    QLineEdit *field = control.field();
    EXPECT_EQ(field->objectName(), QStringLiteral("card.bins"));
    EXPECT_EQ(field->text(), QStringLiteral("10"));

    typeAndReturn(field, QStringLiteral("500"));
    EXPECT_EQ(model, 100);
    EXPECT_EQ(field->text(), QStringLiteral("100"));
    // The same text again writes nothing.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(writes, 1);

    typeAndReturn(field, QStringLiteral("0"));
    EXPECT_EQ(model, 100);
    EXPECT_EQ(field->text(), QStringLiteral("100"));

    // Leaving the field commits too.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("1,5"));
    QFocusEvent focusIn(QEvent::FocusIn);
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(field, &focusIn);
    QApplication::sendEvent(field, &focusOut);
    EXPECT_EQ(model, 15);
    EXPECT_EQ(field->text(), QStringLiteral("15"));
}

TEST(KorvaneInspectorIntegerControl, TypedTextOutlivesModelChangesUntilItIsCommitted)
{
    qint64 model = -3;
    KorvaneInspectorIntegerFieldState state(bindingTo(model), 1, 100);
    // A value outside the range set elsewhere is shown, and committing it unchanged is refused.
    EXPECT_EQ(state.text(), QStringLiteral("-3"));
    state.commitText();
    EXPECT_EQ(model, -3);
    EXPECT_EQ(state.text(), QStringLiteral("-3"));

    state.setFocused(true);
    state.setText(QStringLiteral("55"));
    model = 20;
    state.modelChanged();
    EXPECT_EQ(state.text(), QStringLiteral("55"));
    state.setFocused(false);
    EXPECT_EQ(model, 55);

    model = 1234567;
    state.modelChanged();
    EXPECT_EQ(state.text(), QStringLiteral("1234567"));
}

TEST(KorvaneInspectorNumberControl, WritesWhatItReadsWithoutClampingAndShowsTheModel)
{
    double model = 0.0;
    KorvaneInspectorNumberControl control(QStringLiteral("Opacity"), bindingTo(model),
        korvane::model::ScientificNumberFormat {{1}}, std::nullopt, QStringLiteral("pt"),
        KorvaneInspectorNumberControl::Stepper {0.0, 1.0, 0.06});
    QLineEdit *field = control.field();
    EXPECT_EQ(field->text(), QStringLiteral("0.0"));

    // One step up keeps the exact sum while the field shows one fraction digit.
    QTest::mouseClick(control.stepper()->upButton(), Qt::LeftButton);
    EXPECT_EQ(model, 0.06);
    EXPECT_EQ(field->text(), QStringLiteral("0.1"));

    struct Case
    {
        const char *typed;
        double stored;
        const char *shown;
    };
    const Case cases[] = {
        {"5", 5.0, "5.0"},
        {"1,5", 1.5, "1.5"},
        {"2.5e-3", 0.0025, "0.0"},
        {"abc", 0.0025, "0.0"},
    };
    for (const Case &c : cases) {
        typeAndReturn(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(model, c.stored) << c.typed;
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(KorvaneInspectorNumberControl, WithoutExtrasItIsABareField)
{
    double model = 2.0;
    KorvaneInspectorNumberControl control(QStringLiteral("Width"), bindingTo(model));
    EXPECT_EQ(control.row()->count(), 1);
    EXPECT_EQ(control.stepper(), nullptr);
    EXPECT_EQ(control.field()->text(), QStringLiteral("2"));
    EXPECT_EQ(control.field()->accessibleName(), QStringLiteral("Width"));
}

TEST(KorvaneInspectorStepper, StepsWithinTheRangeAndAnnouncesItsAccessibilityTitle)
{
    qint64 model = 9;
    KorvaneInspectorStepper<qint64> row(QStringLiteral("Bins"), bindingTo(model), qint64(1), qint64(10), qint64(1),
        QStringLiteral("9 bins"), QStringLiteral("Number of bins"));
    EXPECT_EQ(row.titleLabel()->text(), QStringLiteral("Bins"));
    KorvaneStepper *stepper = row.control()->stepper();
    EXPECT_EQ(stepper->accessibleName(), QStringLiteral("Number of bins"));
    QTest::mouseClick(stepper->upButton(), Qt::LeftButton);
    QTest::mouseClick(stepper->upButton(), Qt::LeftButton);
    EXPECT_EQ(model, 10);
    QTest::mouseClick(stepper->downButton(), Qt::LeftButton);
    EXPECT_EQ(model, 9);

    // With a prefix the prefix comes first and the stepper stays last.
    double width = 1.0;
    KorvaneInspectorStepperControl<double> control(
        QStringLiteral("Width"), bindingTo(width), 0.5, 4.0, 0.5, QStringLiteral("1.0 pt"), QStringLiteral("min"));
    ASSERT_EQ(control.row()->count(), 3);
    EXPECT_EQ(static_cast<KorvaneTextLabel *>(control.row()->itemAt(0)->widget())->text(), QStringLiteral("min"));
    EXPECT_EQ(control.row()->itemAt(2)->widget(), control.stepper());
}

TEST(KorvaneInspectorSlider, ReadoutColumnAndHelpBelongToTheRow)
{
    korvane::test::FakeScheduler scheduler;
    double model = 0.5;
    KorvaneInspectorSlider::Configuration c;
    c.value = bindingTo(model);
    c.readout = QStringLiteral("5");
    c.help = QStringLiteral("How opaque the layer is.");
    c.automationIdentifier = korvane::test::automationIdentifier(QStringLiteral("card.opacity"));
    KorvaneInspectorSlider row(QStringLiteral("Opacity"), c, scheduler);
    EXPECT_EQ(row.readoutLabel()->width(), 36);
    EXPECT_NE(row.helpIcon(), nullptr);
    EXPECT_TRUE(row.slider()->nativeSlider()->toolTip().isEmpty());
    EXPECT_EQ(row.slider()->nativeSlider()->objectName(), QStringLiteral("card.opacity"));
    EXPECT_EQ(row.slider()->nativeSlider()->accessibleName(), QStringLiteral("Opacity"));

    row.setReadout(QStringLiteral("0.123456789 of the whole"));
    EXPECT_GT(row.readoutLabel()->width(), 36);

    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(&row);
    EXPECT_EQ(row.readoutLabel()->currentColor(), KorvaneColor::textSecondary().resolved(appearance));
    row.setEnabled(false);
    EXPECT_EQ(row.readoutLabel()->currentColor(), KorvaneColor::textMuted().resolved(appearance));
    EXPECT_FALSE(row.slider()->nativeSlider()->isEnabled());
}

TEST(KorvaneInspectorTextControl, EveryKeystrokeReachesTheModelAndTheCallerMayMoveFocus)
{
    QString model;
    bool focused = false;
    KorvaneInspectorTextControl control(QStringLiteral("Label"), bindingTo(model), QStringLiteral("Untitled"),
        std::nullopt, korvane::test::automationIdentifier(QStringLiteral("card.label")), bindingTo(focused));
    QLineEdit *field = control.field();
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Untitled"));
    QTest::keyClicks(field, QStringLiteral("ab"));
    EXPECT_EQ(model, QStringLiteral("ab"));

    control.show();
    control.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
    focused = true;
    control.refresh();
    EXPECT_TRUE(field->hasFocus());
    field->clearFocus();
    EXPECT_FALSE(focused);
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneSlider.h"

#include "ControlsTestSupport.h"
#include "FakeScheduler.h"
#include "common/TestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QStyleOptionSlider>

#include <cmath>
#include <limits>

using namespace korvane::ui;
using namespace std::chrono_literals;

namespace {

// A model whose writes may take effect only when the test applies them, like an animation
// player that seeks asynchronously.
struct Model
{
    double value = 0.0;
    bool appliesAtOnce = true;
    std::optional<double> requested;
    QList<double> writes;

    KorvaneBinding<double> binding()
    {
        return {[this] { return value; },
            [this](const double &written) {
                writes.append(written);
                if (appliesAtOnce)
                    value = written;
                else
                    requested = written;
            }};
    }
};

struct SliderFixture
{
    explicit SliderFixture(
        double lower = 0.0, double upper = 1.0, std::optional<double> step = std::nullopt, bool asynchronous = false)
        : slider(configuration(lower, upper, step, asynchronous), scheduler)
    { }

    KorvaneSlider::Configuration configuration(
        double lower, double upper, std::optional<double> step, bool asynchronous)
    {
        KorvaneSlider::Configuration c;
        c.value = model.binding();
        c.lower = lower;
        c.upper = upper;
        c.step = step;
        c.appliesAsynchronously = asynchronous;
        return c;
    }

    // The user moves the knob to the fraction @p f of the track.
    void drag(double f) { slider.nativeSlider()->setValue(static_cast<int>(std::lround(f * 10000))); }
    double knob() const { return slider.nativeSlider()->doubleValue(); }

    Model model;
    korvane::test::FakeScheduler scheduler;
    KorvaneSlider slider;
};

} // namespace

TEST(KorvaneSlider, ASynchronousModelGetsEachGridValueOnceAndNoPendingWrite)
{
    SliderFixture f(0.0, 1.0, 0.25, true);
    for (const double position : {0.1, 0.2, 0.3, 0.34, 0.6, 0.8, 0.9, 1.0})
        f.drag(position);
    EXPECT_EQ(f.model.writes, (QList<double> {0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(f.model.value, 1.0);
    EXPECT_EQ(f.knob(), 1.0);
    EXPECT_FALSE(f.slider.coordinator().hasPendingWrite());
    EXPECT_EQ(f.scheduler.waiting(), 0);
}

TEST(KorvaneSlider, TheKnobJumpsToTheGridAndNeverLeavesTheRange)
{
    SliderFixture f(0.0, 1.0, 0.25);
    f.drag(0.6);
    EXPECT_EQ(f.knob(), 0.5);
    f.slider.nativeSlider()->setDoubleValue(7.0);
    Q_EMIT f.slider.nativeSlider()->userChanged();
    EXPECT_EQ(f.knob(), 1.0);
    EXPECT_EQ(f.model.value, 1.0);
}

TEST(KorvaneSlider, AnAsynchronousWriteKeepsTheKnobUntilTheModelCatchesUp)
{
    SliderFixture f(0.0, 10.0, 1.0, true);
    f.model.appliesAtOnce = false;
    f.drag(0.4);
    EXPECT_EQ(f.model.requested, 4.0);
    EXPECT_TRUE(f.slider.coordinator().hasPendingWrite());
    // Updates while the model still reads the old value leave the knob where the user put it.
    f.scheduler.advance(1500ms);
    f.slider.refresh();
    EXPECT_EQ(f.knob(), 4.0);
    // The model applies the write: the pending write ends silently.
    f.model.value = 4.0;
    f.slider.refresh();
    EXPECT_FALSE(f.slider.coordinator().hasPendingWrite());
    EXPECT_FALSE(f.slider.coordinator().hasPendingTimeout());
    f.scheduler.advance(5s);
    EXPECT_EQ(f.knob(), 4.0);
}

TEST(KorvaneSlider, AWriteTheModelNeverAppliesIsUndoneTwoSecondsLater)
{
    SliderFixture f(0.0, 10.0, 1.0, true);
    f.model.appliesAtOnce = false;
    f.drag(0.7);
    f.scheduler.advance(1999ms);
    EXPECT_EQ(f.knob(), 7.0);
    f.scheduler.advance(1ms);
    EXPECT_EQ(f.knob(), 0.0);
    EXPECT_FALSE(f.slider.coordinator().hasPendingWrite());
}

TEST(KorvaneSlider, AnExpiryDuringADragWaitsForTheDragToEnd)
{
    SliderFixture f(0.0, 10.0, 1.0, true);
    f.model.appliesAtOnce = false;
    KorvaneNativeSlider *native = f.slider.nativeSlider();
    native->beginTracking();
    f.drag(0.3);
    f.scheduler.advance(2s);
    EXPECT_EQ(f.knob(), 3.0);
    EXPECT_TRUE(f.slider.coordinator().hasPendingWrite());
    EXPECT_FALSE(f.slider.coordinator().hasPendingTimeout());
    // The drag ends with the model still stale: a new two-second wait begins.
    native->endTracking();
    EXPECT_TRUE(f.slider.coordinator().hasPendingTimeout());
    f.scheduler.advance(1900ms);
    EXPECT_EQ(f.knob(), 3.0);
    f.scheduler.advance(100ms);
    EXPECT_EQ(f.knob(), 0.0);
}

TEST(KorvaneSlider, AThirdModelValueOrARangeChangeDropsThePendingWrite)
{
    {
        SliderFixture f(0.0, 10.0, 1.0, true);
        f.model.appliesAtOnce = false;
        f.drag(0.5);
        f.model.value = 8.0;
        f.slider.refresh();
        EXPECT_FALSE(f.slider.coordinator().hasPendingWrite());
        EXPECT_EQ(f.knob(), 8.0);
    }
    {
        SliderFixture f(0.0, 10.0, 1.0, true);
        f.model.appliesAtOnce = false;
        f.drag(0.5);
        KorvaneSlider::Configuration wider = f.configuration(0.0, 20.0, 1.0, true);
        f.slider.setConfiguration(wider);
        EXPECT_FALSE(f.slider.coordinator().hasPendingWrite());
        EXPECT_EQ(f.knob(), 0.0);
        EXPECT_EQ(f.scheduler.waiting(), 0);
    }
}

TEST(KorvaneSlider, WhileTheUserDragsTheModelNeverMovesTheKnob)
{
    SliderFixture f(0.0, 10.0, 1.0);
    f.slider.nativeSlider()->beginTracking();
    f.drag(0.2);
    f.model.value = 9.0;
    f.slider.refresh();
    EXPECT_EQ(f.knob(), 2.0);
    // When the drag ends the model's value is adopted.
    f.slider.nativeSlider()->endTracking();
    EXPECT_EQ(f.knob(), 9.0);
}

TEST(KorvaneSlider, AccessibilityStepsAndArrowKeys)
{
    SliderFixture f(0.0, 10.0);
    KorvaneNativeSlider *native = f.slider.nativeSlider();
    EXPECT_TRUE(native->accessibilityPerformIncrement());
    EXPECT_EQ(f.model.value, 0.5);
    QTest::keyClick(native, Qt::Key_Right);
    EXPECT_EQ(f.model.value, 1.0);
    QTest::keyClick(native, Qt::Key_Left);
    EXPECT_EQ(f.model.value, 0.5);
    f.model.value = 10.0;
    f.slider.refresh();
    EXPECT_TRUE(native->accessibilityPerformIncrement());
    EXPECT_EQ(f.knob(), 10.0);
    f.slider.setEnabled(false);
    EXPECT_FALSE(native->accessibilityPerformDecrement());
    EXPECT_EQ(f.model.value, 10.0);
}

TEST(KorvaneSlider, ForwardsItsTextsAndIdentifier)
{
    SliderFixture f;
    KorvaneSlider::Configuration c = f.configuration(0.0, 1.0, std::nullopt, false);
    c.accessibilityLabel = QStringLiteral("Opacity");
    c.help = QStringLiteral("How opaque the layer is");
    c.automationIdentifier = korvane::test::automationIdentifier(QStringLiteral("card.opacity.slider"));
    f.slider.setConfiguration(c);
    KorvaneNativeSlider *native = f.slider.nativeSlider();
    EXPECT_EQ(native->accessibleName(), QStringLiteral("Opacity"));
    EXPECT_EQ(native->toolTip(), QStringLiteral("How opaque the layer is"));
    EXPECT_EQ(native->objectName(), QStringLiteral("card.opacity.slider"));
    c.help.reset();
    f.slider.setConfiguration(c);
    EXPECT_TRUE(native->toolTip().isEmpty());
}

TEST(KorvaneSlider, FittingWidth)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<std::optional<double>, double> cases[] = {
        {std::nullopt, 100.0},
        {inf, 200.0},
        {std::numeric_limits<double>::quiet_NaN(), 200.0},
        {-5.0, 0.0},
        {0.0, 0.0},
        {150.0, 150.0},
    };
    for (const auto &[proposed, width] : cases)
        EXPECT_EQ(KorvaneSlider::fittingWidth(proposed), width);
}

TEST(KorvaneSlider, TheKnobTakesTheFillColour)
{
    SliderFixture fixture;
    fixture.model.value = 0.5;
    fixture.slider.refresh();
    fixture.slider.resize(200, fixture.slider.sizeHint().height());
    QPalette palette = fixture.slider.palette();
    palette.setColor(QPalette::Highlight, QColor(16, 163, 114));
    fixture.slider.setPalette(palette);
    QImage image(fixture.slider.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    fixture.slider.render(&image);

    const KorvaneNativeSlider *native = fixture.slider.nativeSlider();
    QStyleOptionSlider option;
    option.initFrom(native);
    option.orientation = Qt::Horizontal;
    option.minimum = native->QSlider::minimum();
    option.maximum = native->QSlider::maximum();
    option.sliderPosition = option.sliderValue = native->value();
    const QRect handle = native->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, native);
    const QPoint centre = native->mapTo(&fixture.slider, handle.center());
    EXPECT_EQ(image.pixelColor(centre), QColor(16, 163, 114)) << image.pixelColor(centre).name().toStdString();
}

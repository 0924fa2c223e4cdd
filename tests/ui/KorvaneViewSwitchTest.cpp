// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneViewSwitch.h"
#include "ui/controls/KorvaneInspectorControls.h"
#include "ui/controls/KorvaneTabStrip.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/theme/KorvaneAppearance.h"

#include "common/TestSupport.h"

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QToolButton>

using namespace korvane::ui;

namespace {

QList<KorvaneTabOption<QString>> scopes()
{
    KorvaneTabOption<QString> frames(QStringLiteral("Frames"), QStringLiteral("frames"));
    frames.contextualHelp = KorvaneContextualHelp {QStringLiteral("Frames"), QStringLiteral("Every frame in turn.")};
    KorvaneTabOption<QString> layers(QStringLiteral("Layers"), QStringLiteral("layers"));
    layers.contextualHelp = KorvaneContextualHelp {QStringLiteral("Layers"), QStringLiteral("  \n")};
    return {{QStringLiteral("Figure"), QStringLiteral("figure")}, frames, layers};
}

QImage rendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

} // namespace

TEST(KorvaneViewSwitch, ClickingSelectsOrHandsTheValueToOnSelect)
{
    QString scope = QStringLiteral("nowhere");
    KorvaneViewSwitch<QString> viewSwitch(scopes(), bindingTo(scope));
    EXPECT_EQ(viewSwitch.height(), 26);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(viewSwitch.button(i)->isSelected());
    QTest::mouseClick(viewSwitch.button(2), Qt::LeftButton);
    EXPECT_EQ(scope, QStringLiteral("layers"));
    EXPECT_TRUE(viewSwitch.button(2)->isSelected());
    EXPECT_EQ(&viewSwitch.button(2)->labelColor(), &KorvaneColor::selectionText());
    EXPECT_EQ(&viewSwitch.button(0)->labelColor(), &KorvaneColor::textSecondary());

    QStringList chosen;
    KorvaneViewSwitch<QString> delegating(
        scopes(), bindingTo(scope), {}, [&](const QString &value) { chosen.append(value); });
    QTest::mouseClick(delegating.button(0), Qt::LeftButton);
    EXPECT_EQ(chosen, QStringList {QStringLiteral("figure")});
    EXPECT_EQ(scope, QStringLiteral("layers"));
}

TEST(KorvaneViewSwitch, DisabledOptionsAndADisabledSwitch)
{
    QString scope = QStringLiteral("figure");
    KorvaneViewSwitch<QString> viewSwitch(
        scopes(), bindingTo(scope), [](const QString &value) { return value != u"frames"; });
    KorvaneViewSwitchButton *frames = viewSwitch.button(1);
    EXPECT_FALSE(frames->isEnabled());
    EXPECT_EQ(&frames->labelColor(), &KorvaneColor::textMuted());
    EXPECT_EQ(frames->accessibleName(), QStringLiteral("Frames"));
    QTest::mouseClick(frames, Qt::LeftButton);
    EXPECT_EQ(scope, QStringLiteral("figure"));

    viewSwitch.setEnabled(false);
    EXPECT_EQ(&viewSwitch.button(0)->labelColor(), &KorvaneColor::textMuted());
    EXPECT_TRUE(viewSwitch.button(0)->isSelected());
}

TEST(KorvaneViewSwitch, OptionsShareTheWidthAndOnlyRealHelpGetsAnIcon)
{
    QString scope = QStringLiteral("figure");
    KorvaneViewSwitch<QString> viewSwitch(scopes(), bindingTo(scope));
    const QList<ContextualHelpIcon *> icons = viewSwitch.findChildren<ContextualHelpIcon *>();
    ASSERT_EQ(icons.size(), 1);
    EXPECT_EQ(icons.front()->title(), QStringLiteral("Frames"));
    viewSwitch.resize(302, 26);
    viewSwitch.show();
    const int unit = viewSwitch.button(0)->width();
    EXPECT_EQ(viewSwitch.button(2)->width(), unit);
    EXPECT_EQ(viewSwitch.button(0)->height(), 22);
    EXPECT_EQ(viewSwitch.button(1)->parentWidget()->width(), unit);
}

TEST(KorvaneInspectorControls, CheckboxToggleFieldNoteAndButton)
{
    bool on = false;
    KorvaneInspectorToggleField field(QStringLiteral("Legend"), QStringLiteral("Show legend"), bindingTo(on));
    KorvaneInspectorCheckbox *box = field.checkbox();
    EXPECT_EQ(box->text(), QStringLiteral("Show legend"));
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Show legend"));
    box->click();
    EXPECT_TRUE(on);
    on = false;
    box->refresh();
    EXPECT_FALSE(box->isChecked());

    KorvaneInspectorCheckbox titled(QStringLiteral("Log"), bindingTo(on), QStringLiteral("Logarithmic x axis"));
    EXPECT_EQ(titled.accessibleName(), QStringLiteral("Logarithmic x axis"));
    titled.setEnabled(false);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(&titled);
    EXPECT_EQ(titled.palette().color(QPalette::Disabled, QPalette::WindowText),
        KorvaneColor::textMuted().resolved(appearance));

    KorvaneInspectorNote note(QStringLiteral("Fits run in the background and update the plot when they finish."));
    EXPECT_GT(note.heightForWidth(80), note.heightForWidth(800));

    KorvaneInspectorButton button(QStringLiteral("Reset"));
    EXPECT_GE(button.sizeHint().height(), 26);
    button.resize(button.sizeHint());
    const QImage up = rendered(button);
    button.setDown(true);
    const QImage down = rendered(button);
    EXPECT_NE(up.pixelColor(4, 13), down.pixelColor(4, 13));
}

TEST(KorvaneInspectorControls, TheCheckMarkIsDrawnInTheAccent)
{
    bool on = true;
    KorvaneInspectorCheckbox box(QStringLiteral("Show legend"), bindingTo(on));
    box.resize(box.sizeHint());
    const QColor accent = KorvaneColor::accent().resolved(korvaneEffectiveAppearance(&box));
    const auto accentPixels = [&accent](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += std::abs(c.red() - accent.red()) + std::abs(c.green() - accent.green())
                        + std::abs(c.blue() - accent.blue())
                    < 40;
            }
        }
        return count;
    };
    EXPECT_GE(accentPixels(rendered(box)), 6) << "the mark";
    on = false;
    box.refresh();
    EXPECT_EQ(accentPixels(rendered(box)), 0) << "no mark";
}

TEST(KorvaneTabChip, SelectionWinsOverHoverAndTheAccessoryStaysTrailing)
{
    auto *close = new QToolButton;
    close->setFixedSize(14, 14);
    KorvaneTabChip chip(QStringLiteral("a-rather-long-data-file-name.csv"), close, false, 120.0, 26.0);
    chip.show();
    EXPECT_EQ(chip.size(), QSize(120, 26));
    EXPECT_EQ(close->geometry().right() + 1, 120 - 6);
    EXPECT_LE(chip.titleRect().right(), close->geometry().left() - 4);
    const QImage plain = rendered(chip);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&chip, &enter);
    ASSERT_TRUE(chip.isHovered());
    const QImage hovered = rendered(chip);
    EXPECT_NE(hovered.pixelColor(3, 13), plain.pixelColor(3, 13));

    chip.setSelected(true);
    const QImage selectedHovered = rendered(chip);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chip, &leave);
    const QImage selected = rendered(chip);
    EXPECT_EQ(selectedHovered.pixelColor(3, 13), selected.pixelColor(3, 13));
    EXPECT_NE(selected.pixelColor(3, 13), hovered.pixelColor(3, 13));
    EXPECT_EQ(&chip.foreground(), &KorvaneColor::selectionText());

    KorvaneTabChip stretching(QStringLiteral("b.csv"), nullptr, false, std::nullopt, 24.0);
    EXPECT_EQ(stretching.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(stretching.height(), 24);
}

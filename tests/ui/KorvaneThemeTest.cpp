// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include "common/TestSupport.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cmath>

using namespace korvane::ui;

namespace {

const KorvaneColorAppearance light {false, false};
const KorvaneColorAppearance dark {true, false};
const KorvaneColorAppearance contrastLight {false, true};
const KorvaneColorAppearance contrastDark {true, true};

// "#RRGGBB@alpha" of a resolved colour, alpha to two decimals.
std::string described(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper().toStdString() + "@"
        + std::to_string(static_cast<int>(std::lround(color.alphaF() * 100)));
}

} // namespace

// Every named colour in every appearance, typed from the palette's tables.
TEST(KorvaneColor, ResolvesEachNamedColourPerAppearance)
{
    struct Case
    {
        const char *name;
        const KorvaneDynamicColor &color;
        const char *light;
        const char *dark;
        const char *contrastLight;
        const char *contrastDark;
    };
    const Case cases[] = {
        {"page", KorvaneColor::page(), "#F5F5F1@100", "#1A1B19@100", "#F5F5F1@100", "#1A1B19@100"},
        {"surface", KorvaneColor::surface(), "#F5F5F1@100", "#1A1B19@100", "#F5F5F1@100", "#1A1B19@100"},
        {"surfaceElevated", KorvaneColor::surfaceElevated(), "#EFEFEA@100", "#23241F@100", "#EFEFEA@100",
            "#23241F@100"},
        {"surfaceInset", KorvaneColor::surfaceInset(), "#E6E6E0@100", "#20211D@100", "#E6E6E0@100", "#20211D@100"},
        {"controlFill", KorvaneColor::controlFill(), "#FFFFFF@100", "#2B2D28@100", "#FFFFFF@100", "#2B2D28@100"},
        {"hairline", KorvaneColor::hairline(), "#1B1B1A@8", "#ECECE4@8", "#1B1B1A@36", "#ECECE4@36"},
        {"rowSeparator", KorvaneColor::rowSeparator(), "#1B1B1A@6", "#ECECE4@6", "#1B1B1A@28", "#ECECE4@28"},
        {"fieldStroke", KorvaneColor::fieldStroke(), "#1B1B1A@10", "#ECECE4@10", "#1B1B1A@42", "#ECECE4@42"},
        {"rule", KorvaneColor::rule(), "#D8D8D2@100", "#2A2C28@100", "#D8D8D2@100", "#2A2C28@100"},
        {"ruleStrong", KorvaneColor::ruleStrong(), "#BDBDB6@100", "#3A3C36@100", "#BDBDB6@100", "#3A3C36@100"},
        {"text", KorvaneColor::text(), "#1B1B1A@100", "#ECECE4@100", "#1B1B1A@100", "#ECECE4@100"},
        {"textSecondary", KorvaneColor::textSecondary(), "#3A3A37@100", "#C8C8C0@100", "#3A3A37@100", "#C8C8C0@100"},
        {"textMuted", KorvaneColor::textMuted(), "#8A8A82@100", "#9B9C92@100", "#3A3A37@100", "#C8C8C0@100"},
        {"accent", KorvaneColor::accent(), "#10A372@100", "#28C088@100", "#10A372@100", "#28C088@100"},
        {"accentText", KorvaneColor::accentText(), "#0E8A60@100", "#28C088@100", "#0E8A60@100", "#28C088@100"},
        {"accentPressed", KorvaneColor::accentPressed(), "#0E8A60@100", "#1FA170@100", "#0E8A60@100", "#1FA170@100"},
        {"accentSoft", KorvaneColor::accentSoft(), "#10A372@14", "#28C088@14", "#10A372@14", "#28C088@14"},
        {"accentRule", KorvaneColor::accentRule(), "#10A372@42", "#28C088@42", "#10A372@42", "#28C088@42"},
        {"actionPrimary", KorvaneColor::actionPrimary(), "#E89B2C@100", "#FFB54A@100", "#E89B2C@100", "#FFB54A@100"},
        {"actionPrimaryText", KorvaneColor::actionPrimaryText(), "#1B1B1A@100", "#1B1B1A@100", "#1B1B1A@100",
            "#1B1B1A@100"},
        {"actionPrimaryPressed", KorvaneColor::actionPrimaryPressed(), "#D58A20@100", "#E89B2C@100", "#D58A20@100",
            "#E89B2C@100"},
        {"actionPrimarySoft", KorvaneColor::actionPrimarySoft(), "#E89B2C@14", "#FFB54A@14", "#E89B2C@24",
            "#FFB54A@24"},
        {"actionSecondaryText", KorvaneColor::actionSecondaryText(), "#925B14@100", "#FFB54A@100", "#925B14@100",
            "#FFB54A@100"},
        {"warning", KorvaneColor::warning(), "#E89B2C@100", "#FFB54A@100", "#E89B2C@100", "#FFB54A@100"},
        {"warningText", KorvaneColor::warningText(), "#B47320@100", "#FFB54A@100", "#B47320@100", "#FFB54A@100"},
        {"warningSoft", KorvaneColor::warningSoft(), "#E89B2C@14", "#FFB54A@14", "#E89B2C@14", "#FFB54A@14"},
        {"phaseTab", KorvaneColor::phaseTab(), "#2E8A83@100", "#4FB3A8@100", "#1F6F69@100", "#7FCFC5@100"},
        {"chromeBar", KorvaneColor::chromeBar(), "#E6E6DF@100", "#141512@100", "#DADAD2@100", "#0E0F0D@100"},
        {"overlayScrim", KorvaneColor::overlayScrim(), "#000000@34", "#000000@34", "#000000@34", "#000000@34"},
        {"fileDropScrim", KorvaneColor::fileDropScrim(), "#000000@58", "#000000@58", "#000000@58", "#000000@58"},
        {"paperDot", KorvaneColor::paperDot(), "#D8D8D2@72", "#2A2C28@72", "#D8D8D2@72", "#2A2C28@72"},
        {"destructive", KorvaneColor::destructive(), "#FF3B30@100", "#FF3B30@100", "#FF3B30@100", "#FF3B30@100"},
        {"textNSColor", KorvaneColor::textNSColor(), "#1B1B1A@100", "#ECECE4@100", "#1B1B1A@100", "#ECECE4@100"},
        {"textMutedNSColor", KorvaneColor::textMutedNSColor(), "#8A8A82@100", "#6E6E66@100", "#8A8A82@100",
            "#6E6E66@100"},
        {"accentNSColor", KorvaneColor::accentNSColor(), "#10A372@100", "#28C088@100", "#10A372@100", "#28C088@100"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(described(c.color.resolved(light)), c.light) << c.name;
        EXPECT_EQ(described(c.color.resolved(dark)), c.dark) << c.name;
        EXPECT_EQ(described(c.color.resolved(contrastLight)), c.contrastLight) << c.name;
        EXPECT_EQ(described(c.color.resolved(contrastDark)), c.contrastDark) << c.name;
    }
}

TEST(KorvaneColor, AliasesAreTheVerySameColour)
{
    EXPECT_EQ(&KorvaneColor::selection(), &KorvaneColor::accent());
    EXPECT_EQ(&KorvaneColor::success(), &KorvaneColor::accent());
    EXPECT_EQ(&KorvaneColor::selectionText(), &KorvaneColor::accentText());
    EXPECT_EQ(&KorvaneColor::selectionSoft(), &KorvaneColor::accentSoft());
    EXPECT_EQ(&KorvaneColor::successSoft(), &KorvaneColor::accentSoft());
    // Each named colour is made once.
    EXPECT_EQ(&KorvaneColor::page(), &KorvaneColor::page());
}

TEST(KorvaneAppearance, StoredTextsNameTheChoiceExactly)
{
    struct Case
    {
        const char *stored;
        KorvaneAppearance appearance;
    };
    const Case cases[] = {
        {"system", KorvaneAppearance::system},
        {"light", KorvaneAppearance::light},
        {"dark", KorvaneAppearance::dark},
        {"Dark", KorvaneAppearance::system},
        {"", KorvaneAppearance::system},
        {"auto", KorvaneAppearance::system},
    };
    for (const Case &c : cases)
        EXPECT_EQ(korvaneAppearance(QString::fromUtf8(c.stored)), c.appearance) << c.stored;
    EXPECT_EQ(korvane::model::storedText(KorvaneAppearance::dark), QStringLiteral("dark"));
    EXPECT_EQ(QString::fromLatin1(korvaneAppearanceKey), QStringLiteral("korvane.appearance"));
}

// A window carrying the appearance modifier follows the stored choice, and so does the whole
// application, whoever writes the setting.
TEST(KorvaneAppearance, TheModifierAppliesTheStoredChoiceToTheWindowAndTheApplication)
{
    QTemporaryDir folder;
    QSettings defaults(folder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat);
    KorvaneAppearanceSetting setting(defaults);
    EXPECT_EQ(setting.rawValue(), QStringLiteral("system"));

    QWidget window;
    QWidget child(&window);
    new KorvaneAppAppearanceModifier(&window, &setting);
    const KorvaneColorAppearance system = korvaneApplicationEffectiveAppearance();
    EXPECT_FALSE(korvaneApplicationAppearance().has_value());
    EXPECT_EQ(korvaneEffectiveAppearance(&child), system);

    setting.setRawValue(QStringLiteral("dark"));
    EXPECT_EQ(defaults.value(QStringLiteral("korvane.appearance")).toString(), QStringLiteral("dark"));
    EXPECT_EQ(korvaneApplicationAppearance(), KorvaneAppearance::dark);
    EXPECT_TRUE(korvaneEffectiveAppearance(&child).isDark);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), KorvaneColor::page().resolved(dark));
    QWidget otherWindow;
    EXPECT_TRUE(korvaneEffectiveAppearance(&otherWindow).isDark);

    setting.setRawValue(QStringLiteral("light"));
    EXPECT_FALSE(korvaneEffectiveAppearance(&child).isDark);

    // A wrong case is the system's choice again; the stored text stays as written.
    setting.setRawValue(QStringLiteral("Dark"));
    EXPECT_FALSE(korvaneApplicationAppearance().has_value());
    EXPECT_EQ(korvaneEffectiveAppearance(&child), system);
    EXPECT_EQ(defaults.value(QStringLiteral("korvane.appearance")).toString(), QStringLiteral("Dark"));
}

TEST(KorvaneAppearance, ANearerPreferenceWinsOverTheApplications)
{
    setKorvaneApplicationAppearance(KorvaneAppearance::light);
    QWidget window;
    QWidget panel(&window);
    QWidget label(&panel);
    setKorvanePreferredAppearance(&panel, KorvaneAppearance::dark);
    EXPECT_FALSE(korvaneEffectiveAppearance(&window).isDark);
    EXPECT_TRUE(korvaneEffectiveAppearance(&label).isDark);
    setKorvanePreferredAppearance(&panel, KorvaneAppearance::system);
    EXPECT_FALSE(korvaneEffectiveAppearance(&label).isDark);
    setKorvaneApplicationAppearance(KorvaneAppearance::system);
}

TEST(KorvaneFont, TypeScaleInPixels)
{
    struct Case
    {
        const char *name;
        const QFont &font;
        int pixels;
        QFont::Weight weight;
        bool monospaced;
    };
    const Case cases[] = {
        {"title", KorvaneFont::title(), 13, QFont::DemiBold, false},
        {"greeting", KorvaneFont::greeting(), 19, QFont::DemiBold, false},
        {"panelHeader", KorvaneFont::panelHeader(), 12, QFont::DemiBold, false},
        {"section", KorvaneFont::section(), 11, QFont::DemiBold, false},
        {"control", KorvaneFont::control(), 11, QFont::Medium, false},
        {"annotationTool", KorvaneFont::annotationTool(), 11, QFont::Normal, false},
        {"label", KorvaneFont::label(), 11, QFont::Normal, false},
        {"caption", KorvaneFont::caption(), 10, QFont::Normal, false},
        {"micro", KorvaneFont::micro(), 10, QFont::Normal, false},
        {"eyebrow", KorvaneFont::eyebrow(), 9, QFont::DemiBold, false},
        {"badge", KorvaneFont::badge(), 8, QFont::DemiBold, false},
        {"titleBarControl", KorvaneFont::titleBarControl(), 12, QFont::Medium, false},
        {"monoCaption", KorvaneFont::monoCaption(), 10, QFont::Normal, true},
        {"trackerValue", KorvaneFont::trackerValue(), 8, QFont::Normal, true},
        {"monoValue", KorvaneFont::monoValue(), 11, QFont::Normal, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.font.pixelSize(), c.pixels) << c.name;
        EXPECT_EQ(c.font.weight(), c.weight) << c.name;
        if (!c.monospaced)
            continue;
        // Every digit advances the same width.
        const QFontMetricsF metrics(c.font);
        for (const QChar digit : QStringLiteral("123456789"))
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(digit), metrics.horizontalAdvance(QLatin1Char('0'))) << c.name;
    }
    EXPECT_EQ(&KorvaneFont::titleBarIcon(), &KorvaneFont::titleBarControl());
    EXPECT_NE(&KorvaneFont::micro(), &KorvaneFont::caption());
}

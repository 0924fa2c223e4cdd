// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/theme/KorvaneColor.h"

#include "model/style/NamedColor.h"
#include "render/style/PlatformColor.h"

namespace korvane::ui {

KorvaneDynamicColor::KorvaneDynamicColor(Values values, double opacity)
    : m_values(values)
    , m_opacity(opacity)
{ }

QColor KorvaneDynamicColor::resolved(const KorvaneColorAppearance &appearance) const
{
    quint32 rgb = appearance.isDark ? m_values.dark : m_values.light;
    if (appearance.isHighContrast && m_values.contrastLight && m_values.contrastDark)
        rgb = appearance.isDark ? *m_values.contrastDark : *m_values.contrastLight;
    const double alpha = appearance.isHighContrast && m_values.contrastAlpha ? *m_values.contrastAlpha : m_values.alpha;
    QColor color(QRgb(0xFF000000u | rgb));
    color.setAlphaF(static_cast<float>(alpha * m_opacity));
    return color;
}

KorvaneDynamicColor KorvaneDynamicColor::withOpacity(double opacity) const
{
    return KorvaneDynamicColor(m_values, m_opacity * opacity);
}

namespace KorvaneColor {

namespace {

KorvaneDynamicColor adaptive(
    quint32 light, quint32 dark, double alpha = 1.0, std::optional<double> contrastAlpha = std::nullopt)
{
    return KorvaneDynamicColor({light, dark, alpha, contrastAlpha, std::nullopt, std::nullopt});
}

KorvaneDynamicColor adaptiveWithContrast(quint32 light, quint32 dark, quint32 contrastLight, quint32 contrastDark)
{
    return KorvaneDynamicColor({light, dark, 1.0, std::nullopt, contrastLight, contrastDark});
}

KorvaneDynamicColor fixed(quint32 rgb, double opacity = 1.0)
{
    return KorvaneDynamicColor({rgb, rgb, 1.0, std::nullopt, std::nullopt, std::nullopt}, opacity);
}

// The whole palette, made once on first use under the compiler's thread-safe initialisation.
struct Palette
{
    KorvaneDynamicColor page;
    KorvaneDynamicColor surface;
    KorvaneDynamicColor surfaceElevated;
    KorvaneDynamicColor surfaceInset;
    KorvaneDynamicColor controlFill;
    KorvaneDynamicColor hairline;
    KorvaneDynamicColor rowSeparator;
    KorvaneDynamicColor fieldStroke;
    KorvaneDynamicColor rule;
    KorvaneDynamicColor ruleStrong;
    KorvaneDynamicColor text;
    KorvaneDynamicColor textSecondary;
    KorvaneDynamicColor textMuted;
    KorvaneDynamicColor accent;
    KorvaneDynamicColor accentText;
    KorvaneDynamicColor accentPressed;
    KorvaneDynamicColor accentSoft;
    KorvaneDynamicColor accentRule;
    KorvaneDynamicColor actionPrimary;
    KorvaneDynamicColor actionPrimaryText;
    KorvaneDynamicColor actionPrimaryPressed;
    KorvaneDynamicColor actionPrimarySoft;
    KorvaneDynamicColor actionSecondaryText;
    KorvaneDynamicColor warning;
    KorvaneDynamicColor warningText;
    KorvaneDynamicColor warningSoft;
    KorvaneDynamicColor phaseTab;
    KorvaneDynamicColor chromeBar;
    KorvaneDynamicColor destructive;
    KorvaneDynamicColor overlayScrim;
    KorvaneDynamicColor fileDropScrim;
    KorvaneDynamicColor paperDot;
    KorvaneDynamicColor textNSColor;
    KorvaneDynamicColor textMutedNSColor;
    KorvaneDynamicColor accentNSColor;
};

const Palette &palette()
{
    static const Palette colors {
        .page = adaptive(0xF5F5F1, 0x1A1B19),
        .surface = adaptive(0xF5F5F1, 0x1A1B19),
        .surfaceElevated = adaptive(0xEFEFEA, 0x23241F),
        .surfaceInset = adaptive(0xE6E6E0, 0x20211D),
        .controlFill = adaptive(0xFFFFFF, 0x2B2D28),
        .hairline = adaptive(0x1B1B1A, 0xECECE4, 0.08, 0.36),
        .rowSeparator = adaptive(0x1B1B1A, 0xECECE4, 0.06, 0.28),
        .fieldStroke = adaptive(0x1B1B1A, 0xECECE4, 0.10, 0.42),
        .rule = adaptive(0xD8D8D2, 0x2A2C28),
        .ruleStrong = adaptive(0xBDBDB6, 0x3A3C36),
        .text = adaptive(0x1B1B1A, 0xECECE4),
        .textSecondary = adaptive(0x3A3A37, 0xC8C8C0),
        .textMuted = adaptiveWithContrast(0x8A8A82, 0x9B9C92, 0x3A3A37, 0xC8C8C0),
        .accent = adaptive(0x10A372, 0x28C088),
        .accentText = adaptive(0x0E8A60, 0x28C088),
        .accentPressed = adaptive(0x0E8A60, 0x1FA170),
        .accentSoft = adaptive(0x10A372, 0x28C088).withOpacity(0.14),
        .accentRule = adaptive(0x10A372, 0x28C088).withOpacity(0.42),
        .actionPrimary = adaptive(0xE89B2C, 0xFFB54A),
        .actionPrimaryText = fixed(0x1B1B1A),
        .actionPrimaryPressed = adaptive(0xD58A20, 0xE89B2C),
        .actionPrimarySoft = adaptive(0xE89B2C, 0xFFB54A, 0.14, 0.24),
        .actionSecondaryText = adaptive(0x925B14, 0xFFB54A),
        .warning = adaptive(0xE89B2C, 0xFFB54A),
        .warningText = adaptive(0xB47320, 0xFFB54A),
        .warningSoft = adaptive(0xE89B2C, 0xFFB54A).withOpacity(0.14),
        .phaseTab = adaptiveWithContrast(0x2E8A83, 0x4FB3A8, 0x1F6F69, 0x7FCFC5),
        .chromeBar = adaptiveWithContrast(0xE6E6DF, 0x141512, 0xDADAD2, 0x0E0F0D),
        .destructive = fixed(render::toQColor(model::namedColor(model::NamedColor::red)).rgb() & 0xFFFFFFu),
        .overlayScrim = fixed(0x000000, 0.34),
        .fileDropScrim = fixed(0x000000, 0.58),
        .paperDot = adaptive(0xD8D8D2, 0x2A2C28).withOpacity(0.72), // rule at 0.72
        .textNSColor = adaptive(0x1B1B1A, 0xECECE4),
        .textMutedNSColor = adaptive(0x8A8A82, 0x6E6E66),
        .accentNSColor = adaptive(0x10A372, 0x28C088),
    };
    return colors;
}

} // namespace

const KorvaneDynamicColor &page()
{
    return palette().page;
}

const KorvaneDynamicColor &surface()
{
    return palette().surface;
}

const KorvaneDynamicColor &surfaceElevated()
{
    return palette().surfaceElevated;
}

const KorvaneDynamicColor &surfaceInset()
{
    return palette().surfaceInset;
}

const KorvaneDynamicColor &controlFill()
{
    return palette().controlFill;
}

const KorvaneDynamicColor &hairline()
{
    return palette().hairline;
}

const KorvaneDynamicColor &rowSeparator()
{
    return palette().rowSeparator;
}

const KorvaneDynamicColor &fieldStroke()
{
    return palette().fieldStroke;
}

const KorvaneDynamicColor &rule()
{
    return palette().rule;
}

const KorvaneDynamicColor &ruleStrong()
{
    return palette().ruleStrong;
}

const KorvaneDynamicColor &text()
{
    return palette().text;
}

const KorvaneDynamicColor &textSecondary()
{
    return palette().textSecondary;
}

const KorvaneDynamicColor &textMuted()
{
    return palette().textMuted;
}

const KorvaneDynamicColor &accent()
{
    return palette().accent;
}

const KorvaneDynamicColor &accentText()
{
    return palette().accentText;
}

const KorvaneDynamicColor &accentPressed()
{
    return palette().accentPressed;
}

const KorvaneDynamicColor &accentSoft()
{
    return palette().accentSoft;
}

const KorvaneDynamicColor &accentRule()
{
    return palette().accentRule;
}

const KorvaneDynamicColor &actionPrimary()
{
    return palette().actionPrimary;
}

const KorvaneDynamicColor &actionPrimaryText()
{
    return palette().actionPrimaryText;
}

const KorvaneDynamicColor &actionPrimaryPressed()
{
    return palette().actionPrimaryPressed;
}

const KorvaneDynamicColor &actionPrimarySoft()
{
    return palette().actionPrimarySoft;
}

const KorvaneDynamicColor &actionSecondaryText()
{
    return palette().actionSecondaryText;
}

const KorvaneDynamicColor &warning()
{
    return palette().warning;
}

const KorvaneDynamicColor &warningText()
{
    return palette().warningText;
}

const KorvaneDynamicColor &warningSoft()
{
    return palette().warningSoft;
}

const KorvaneDynamicColor &phaseTab()
{
    return palette().phaseTab;
}

const KorvaneDynamicColor &chromeBar()
{
    return palette().chromeBar;
}

const KorvaneDynamicColor &destructive()
{
    return palette().destructive;
}

const KorvaneDynamicColor &overlayScrim()
{
    return palette().overlayScrim;
}

const KorvaneDynamicColor &fileDropScrim()
{
    return palette().fileDropScrim;
}

const KorvaneDynamicColor &paperDot()
{
    return palette().paperDot;
}

const KorvaneDynamicColor &textNSColor()
{
    return palette().textNSColor;
}

const KorvaneDynamicColor &textMutedNSColor()
{
    return palette().textMutedNSColor;
}

const KorvaneDynamicColor &accentNSColor()
{
    return palette().accentNSColor;
}

const KorvaneDynamicColor &selection()
{
    return accent();
}

const KorvaneDynamicColor &selectionText()
{
    return accentText();
}

const KorvaneDynamicColor &selectionSoft()
{
    return accentSoft();
}

const KorvaneDynamicColor &success()
{
    return accent();
}

const KorvaneDynamicColor &successSoft()
{
    return accentSoft();
}

} // namespace KorvaneColor

} // namespace korvane::ui

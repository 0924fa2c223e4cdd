// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtGui/QColor>

#include <optional>

namespace korvane::ui {

/// What a colour is resolved against: whether the surface it is drawn on is dark, and whether
/// the user asked for increased contrast. The default is the light, normal appearance.
struct KorvaneColorAppearance
{
    bool isDark = false;
    bool isHighContrast = false;

    friend bool operator==(const KorvaneColorAppearance &, const KorvaneColorAppearance &) = default;
};

/// A chrome colour with light and dark values (and for some, increased-contrast values or
/// opacity), chosen each time it is resolved, so nothing that draws with it holds state.
class KorvaneDynamicColor
{
public:
    /// RGB values are 0x00RRGGBB.
    struct Values
    {
        quint32 light = 0;
        quint32 dark = 0;
        double alpha = 1.0;
        std::optional<double> contrastAlpha;
        std::optional<quint32> contrastLight;
        std::optional<quint32> contrastDark;
    };

    explicit KorvaneDynamicColor(Values values, double opacity = 1.0);

    /// The colour for @p appearance: the contrast values and opacity under increased contrast
    /// where there are some, and then the fixed opacity of a derived colour on top.
    QColor resolved(const KorvaneColorAppearance &appearance) const;

    /// The same colour with a further opacity that never changes under increased contrast.
    KorvaneDynamicColor withOpacity(double opacity) const;

private:
    Values m_values;
    double m_opacity;
};

/// The palette of named chrome colours. Each is made once on first use; an alias returns the
/// very same object as the colour it names.
namespace KorvaneColor {

const KorvaneDynamicColor &page();
const KorvaneDynamicColor &surface();
const KorvaneDynamicColor &surfaceElevated();
const KorvaneDynamicColor &surfaceInset();
const KorvaneDynamicColor &controlFill();
const KorvaneDynamicColor &hairline();
const KorvaneDynamicColor &rowSeparator();
const KorvaneDynamicColor &fieldStroke();
const KorvaneDynamicColor &rule();
const KorvaneDynamicColor &ruleStrong();
const KorvaneDynamicColor &text();
const KorvaneDynamicColor &textSecondary();
const KorvaneDynamicColor &textMuted();
const KorvaneDynamicColor &accent();
const KorvaneDynamicColor &accentText();
const KorvaneDynamicColor &accentPressed();
const KorvaneDynamicColor &accentSoft();
const KorvaneDynamicColor &accentRule();
const KorvaneDynamicColor &actionPrimary();
const KorvaneDynamicColor &actionPrimaryText();
const KorvaneDynamicColor &actionPrimaryPressed();
const KorvaneDynamicColor &actionPrimarySoft();
const KorvaneDynamicColor &actionSecondaryText();
const KorvaneDynamicColor &warning();
const KorvaneDynamicColor &warningText();
const KorvaneDynamicColor &warningSoft();
const KorvaneDynamicColor &phaseTab();
const KorvaneDynamicColor &chromeBar();

const KorvaneDynamicColor &selection();
const KorvaneDynamicColor &selectionText();
const KorvaneDynamicColor &selectionSoft();
const KorvaneDynamicColor &success();
const KorvaneDynamicColor &successSoft();
const KorvaneDynamicColor &destructive();
const KorvaneDynamicColor &overlayScrim();
const KorvaneDynamicColor &fileDropScrim();
const KorvaneDynamicColor &paperDot();

/// The colours of the platform controls the application hosts (line edits, text views):
/// always opaque; `textMutedNSColor` is darker in the dark appearance than `textMuted`.
const KorvaneDynamicColor &textNSColor();
const KorvaneDynamicColor &textMutedNSColor();
const KorvaneDynamicColor &accentNSColor();

} // namespace KorvaneColor

} // namespace korvane::ui

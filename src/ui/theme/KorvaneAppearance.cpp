// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/theme/KorvaneAppearance.h"

#include <QtCore/QSettings>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace korvane::ui {

namespace {

// Where the preferred appearance of a window, and the application's, are kept: on the objects
// themselves, as the platform keeps an appearance on its views and application.
constexpr char preferredAppearanceProperty[] = "korvanePreferredAppearance";

std::optional<KorvaneAppearance> forcedAppearance(const QObject *object)
{
    const QVariant stored = object ? object->property(preferredAppearanceProperty) : QVariant();
    if (!stored.isValid())
        return std::nullopt;
    const KorvaneAppearance appearance = korvaneAppearance(stored.toString());
    if (appearance == KorvaneAppearance::system)
        return std::nullopt;
    return appearance;
}

KorvaneColorAppearance colorAppearance(KorvaneAppearance appearance)
{
    return {appearance == KorvaneAppearance::dark, false};
}

// Qt 6.4 tells neither the system's colour scheme nor its contrast setting; the style's own
// palette (never the application's, which follows the chosen appearance) shows whether the
// desktop is dark.
KorvaneColorAppearance systemAppearance()
{
    const QStyle *style = QApplication::style();
    if (!style)
        return {};
    const QPalette palette = style->standardPalette();
    return {palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness(), false};
}

} // namespace

KorvaneAppearance korvaneAppearance(const QString &rawValue)
{
    return model::enumFromStoredText<KorvaneAppearance>(rawValue).value_or(KorvaneAppearance::system);
}

std::optional<KorvaneAppearance> korvaneApplicationAppearance()
{
    return forcedAppearance(qApp);
}

KorvaneColorAppearance korvaneApplicationEffectiveAppearance()
{
    if (const std::optional<KorvaneAppearance> appearance = korvaneApplicationAppearance())
        return colorAppearance(*appearance);
    return systemAppearance();
}

KorvaneColorAppearance korvaneEffectiveAppearance(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const std::optional<KorvaneAppearance> appearance = forcedAppearance(w))
            return colorAppearance(*appearance);
    }
    return korvaneApplicationEffectiveAppearance();
}

void setKorvanePreferredAppearance(QWidget *widget, KorvaneAppearance appearance)
{
    if (appearance == KorvaneAppearance::system) {
        widget->setProperty(preferredAppearanceProperty, QVariant());
        // An empty palette inherits again from the window's parent or the application.
        widget->setPalette(QPalette());
    } else {
        widget->setProperty(preferredAppearanceProperty, model::storedText(appearance));
        widget->setPalette(korvanePalette(colorAppearance(appearance)));
    }
    widget->update();
}

void setKorvaneApplicationAppearance(KorvaneAppearance appearance)
{
    if (!qApp)
        return;
    if (appearance == KorvaneAppearance::system)
        qApp->setProperty(preferredAppearanceProperty, QVariant());
    else
        qApp->setProperty(preferredAppearanceProperty, model::storedText(appearance));
    QApplication::setPalette(korvanePalette(korvaneApplicationEffectiveAppearance()));
}

QPalette korvanePalette(const KorvaneColorAppearance &appearance)
{
    const auto color = [&](const KorvaneDynamicColor &named) { return named.resolved(appearance); };
    QPalette palette;
    palette.setColor(QPalette::Window, color(KorvaneColor::page()));
    palette.setColor(QPalette::WindowText, color(KorvaneColor::text()));
    palette.setColor(QPalette::Base, color(KorvaneColor::controlFill()));
    palette.setColor(QPalette::AlternateBase, color(KorvaneColor::surfaceElevated()));
    palette.setColor(QPalette::Text, color(KorvaneColor::textNSColor()));
    palette.setColor(QPalette::PlaceholderText, color(KorvaneColor::textMuted()));
    palette.setColor(QPalette::Button, color(KorvaneColor::controlFill()));
    palette.setColor(QPalette::ButtonText, color(KorvaneColor::text()));
    palette.setColor(QPalette::Highlight, color(KorvaneColor::accentNSColor()));
    palette.setColor(QPalette::HighlightedText, color(KorvaneColor::controlFill()));
    palette.setColor(QPalette::ToolTipBase, color(KorvaneColor::surfaceElevated()));
    palette.setColor(QPalette::ToolTipText, color(KorvaneColor::text()));
    palette.setColor(QPalette::Light, color(KorvaneColor::controlFill()));
    palette.setColor(QPalette::Midlight, color(KorvaneColor::surfaceInset()));
    palette.setColor(QPalette::Mid, color(KorvaneColor::rule()));
    palette.setColor(QPalette::Dark, color(KorvaneColor::ruleStrong()));
    palette.setColor(QPalette::Shadow, color(KorvaneColor::ruleStrong()));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color(KorvaneColor::textMuted()));
    palette.setColor(QPalette::Disabled, QPalette::Text, color(KorvaneColor::textMutedNSColor()));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, color(KorvaneColor::textMuted()));
    return palette;
}

KorvaneAppearanceSetting::KorvaneAppearanceSetting(QSettings &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{ }

QString KorvaneAppearanceSetting::rawValue() const
{
    return m_defaults.value(QLatin1String(korvaneAppearanceKey), QStringLiteral("system")).toString();
}

void KorvaneAppearanceSetting::setRawValue(const QString &rawValue)
{
    if (m_defaults.contains(QLatin1String(korvaneAppearanceKey)) && this->rawValue() == rawValue)
        return;
    m_defaults.setValue(QLatin1String(korvaneAppearanceKey), rawValue);
    Q_EMIT rawValueChanged(rawValue);
}

KorvaneAppearance KorvaneAppearanceSetting::appearance() const
{
    return korvaneAppearance(rawValue());
}

KorvaneAppAppearanceModifier::KorvaneAppAppearanceModifier(QWidget *root, KorvaneAppearanceSetting *setting)
    : QObject(root)
    , m_root(root)
    , m_setting(setting)
{
    connect(setting, &KorvaneAppearanceSetting::rawValueChanged, this, &KorvaneAppAppearanceModifier::apply);
    apply();
}

void KorvaneAppAppearanceModifier::apply()
{
    if (!m_root || !m_setting)
        return;
    // The window prefers the chosen scheme itself, and the application follows, so that
    // platform panels no window reaches change too; several windows set the same value.
    const KorvaneAppearance appearance = m_setting->appearance();
    setKorvanePreferredAppearance(m_root, appearance);
    setKorvaneApplicationAppearance(appearance);
}

} // namespace korvane::ui

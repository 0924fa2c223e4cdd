// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"
#include "ui/theme/KorvaneColor.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QPalette>

#include <optional>

class QSettings;
class QWidget;

namespace korvane::ui {

/// The user's appearance choice: follow the system, always light or always dark; stored as
/// its raw text (`StoredEnum` below).
enum class KorvaneAppearance { system, light, dark };

/// The user-defaults key that holds the choice's raw text.
inline constexpr char korvaneAppearanceKey[] = "korvane.appearance";

/// The choice a stored text names, matched exactly; any other text, or none, is `system`.
KorvaneAppearance korvaneAppearance(const QString &rawValue);

/// The appearance @p widget draws in: the one its window (or a nearer ancestor) prefers, else
/// the application's, else the system's.
KorvaneColorAppearance korvaneEffectiveAppearance(const QWidget *widget);
/// The application's appearance: the one set on it, else the system's.
KorvaneColorAppearance korvaneApplicationEffectiveAppearance();
/// The appearance set on the application; none while it follows the system.
std::optional<KorvaneAppearance> korvaneApplicationAppearance();

/// Makes @p widget and everything inside it prefer @p appearance (`system`: follow its window).
void setKorvanePreferredAppearance(QWidget *widget, KorvaneAppearance appearance);
/// Sets the whole application's appearance, so that platform dialogs and menus follow too;
/// `system` leaves it unset.
void setKorvaneApplicationAppearance(KorvaneAppearance appearance);

/// A widget palette in the palette's colours, for the platform controls the interface hosts.
QPalette korvanePalette(const KorvaneColorAppearance &appearance);

/// The stored appearance choice, read and written through the user defaults; tells when a
/// write changes it, whoever writes it.
class KorvaneAppearanceSetting : public QObject
{
    Q_OBJECT

public:
    explicit KorvaneAppearanceSetting(QSettings &defaults, QObject *parent = nullptr);

    /// The stored text; "system" when the key is missing.
    QString rawValue() const;
    void setRawValue(const QString &rawValue);
    /// The stored text read as a choice.
    KorvaneAppearance appearance() const;

Q_SIGNALS:
    void rawValueChanged(const QString &rawValue);

private:
    QSettings &m_defaults;
};

/// Applies the stored appearance to one window's root widget and to the application, at once
/// and again whenever the setting changes. Every window the application makes carries one.
class KorvaneAppAppearanceModifier : public QObject
{
    Q_OBJECT

public:
    /// Owned by @p root.
    KorvaneAppAppearanceModifier(QWidget *root, KorvaneAppearanceSetting *setting);

private:
    void apply();

    QPointer<QWidget> m_root;
    QPointer<KorvaneAppearanceSetting> m_setting;
};

} // namespace korvane::ui

template <> struct korvane::model::StoredEnum<korvane::ui::KorvaneAppearance>
{
    static constexpr const char *name = "KorvaneAppearance";
    static constexpr EnumText<korvane::ui::KorvaneAppearance> texts[] = {
        {korvane::ui::KorvaneAppearance::system, "system"},
        {korvane::ui::KorvaneAppearance::light, "light"},
        {korvane::ui::KorvaneAppearance::dark, "dark"},
    };
};

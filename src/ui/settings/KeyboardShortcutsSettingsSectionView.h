// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "services/help/KeyboardShortcutCatalog.h"
#include "ui/settings/SettingsSectionPage.h"
#include "ui/theme/KorvaneColor.h"

#include <QtCore/QRectF>

namespace korvane::ui {

/// The catalogue's groups holding only keyboard shortcuts, empty groups dropped.
QList<services::KeyboardShortcutGroup> keyboardShortcutGroups(const QList<services::KeyboardShortcutGroup> &catalogue);
/// The catalogue's groups holding only gestures, empty groups dropped; each id ends in
/// "-gestures", and the group titled "Gestures" is titled "General Gestures".
QList<services::KeyboardShortcutGroup> gestureShortcutGroups(const QList<services::KeyboardShortcutGroup> &catalogue);

/// The key caps of catalogue keys as this platform writes them: modifiers ("Command", "Shift",
/// "⌘", "⇧") join the key or click that follows into one cap, "Ctrl+Shift+O" or "Ctrl+click";
/// other keys keep their text.
QStringList platformKeyCaps(const QStringList &displayKeys);

/// The key caps of one entry: in a row when the row fits the width, else in a column aligned
/// to the trailing edge.
class ShortcutKeyCluster : public QWidget
{
    Q_OBJECT

public:
    ShortcutKeyCluster(const QStringList &keys, services::KeyboardShortcutEntry::Kind kind, QWidget *parent = nullptr);

    /// The frame of each cap inside a cluster @p width wide.
    QList<QRectF> capRects(double width) const;
    /// Whether the caps stand in a row at @p width.
    bool fitsInRow(double width) const;
    /// The key text colour: accent for a gesture, text for a shortcut.
    const KorvaneDynamicColor &keyColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> capWidths() const;

    QStringList m_keys;
    services::KeyboardShortcutEntry::Kind m_kind;
};

/// The Keyboard Shortcuts section: a read-only reference of the catalogue, keyboard shortcuts
/// and gestures in two lists of group cards.
class KeyboardShortcutsSettingsSectionView : public SettingsSectionPage
{
    Q_OBJECT

public:
    explicit KeyboardShortcutsSettingsSectionView(
        const QList<services::KeyboardShortcutGroup> &catalogue = services::KeyboardShortcutCatalog::groups(),
        QWidget *parent = nullptr);
};

} // namespace korvane::ui

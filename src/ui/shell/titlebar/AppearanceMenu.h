// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/theme/KorvaneAppearance.h"

#include <QtWidgets/QToolButton>

class QMenu;

namespace korvane::ui {

/// The icon menu of the trailing controls that chooses "System", "Light" or "Dark". It only
/// edits the shared appearance setting; the windows' appearance modifiers apply it.
class AppearanceMenu : public QToolButton
{
    Q_OBJECT

public:
    explicit AppearanceMenu(KorvaneAppearanceSetting &setting, QWidget *parent = nullptr);

    /// The symbol of a choice: "circle.lefthalf.filled", "sun.max", "moon".
    static QString symbol(KorvaneAppearance choice);
    /// The title of a choice: "System", "Light", "Dark".
    static QString title(KorvaneAppearance choice);
    /// The symbol of a menu item: "checkmark" on the current choice, else the choice's own.
    static QString itemSymbol(KorvaneAppearance item, KorvaneAppearance current);

    /// The stored choice; any text that names none is `system`.
    KorvaneAppearance currentChoice() const { return m_setting.appearance(); }
    /// The image the button shows: the current choice's symbol.
    QString buttonSymbol() const { return symbol(currentChoice()); }
    QMenu *choices() const { return m_choices; }

    QSize sizeHint() const override { return {28, 26}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void syncItems();

    KorvaneAppearanceSetting &m_setting;
    QMenu *m_choices;
};

} // namespace korvane::ui

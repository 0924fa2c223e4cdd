// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtWidgets/QWidget>

namespace korvane::ui {

class KorvaneTextLabel;

/// The placeholder of a panel with nothing to show yet: an image, a title and a message,
/// centred and at most 260 points wide. A floating one sits on an elevated, outlined surface
/// and lets every click through to what lies beneath.
class KorvaneEmptyState : public QWidget
{
    Q_OBJECT

public:
    enum class Placement { plain, floating };

    /// @p systemImage names an icon of the icon theme.
    KorvaneEmptyState(const QString &title, const QString &systemImage, const QString &message,
        Placement placement = Placement::plain, QWidget *parent = nullptr);

    Placement placement() const { return m_placement; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Placement m_placement;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtWidgets/QScrollArea>

class QVBoxLayout;

namespace korvane::ui {

/// The frame every settings section shares: a vertical scroll area around one column, inset by
/// 24 points on every side, its items leading-aligned and @p spacing apart.
class SettingsSectionPage : public QScrollArea
{
    Q_OBJECT

public:
    explicit SettingsSectionPage(int spacing, QWidget *parent = nullptr);

    QVBoxLayout *column() const { return m_column; }

private:
    QVBoxLayout *m_column;
};

/// A 1-point rule in the theme's rule colour, across (vertical) or along (horizontal) a pane.
class SettingsRule : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsRule(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace korvane::ui

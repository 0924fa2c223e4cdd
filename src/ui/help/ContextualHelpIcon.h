// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtWidgets/QToolButton>

namespace korvane::ui {

/// A small help button beside a control: hovering or pressing it shows the help's title and
/// detail. Its accessibility label is "Help for " followed by the title.
class ContextualHelpIcon : public QToolButton
{
    Q_OBJECT

public:
    ContextualHelpIcon(const QString &title, const QString &detail, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QString detail() const { return m_detail; }

private:
    void present();

    QString m_title;
    QString m_detail;
};

/// @p view with a 22 × 22 help icon 4 points beside it when @p detail holds more than white
/// space, else @p view itself. The row, when made, takes ownership of @p view.
QWidget *contextualHelpIfPresent(QWidget *view, const QString &title, const QString &detail);

} // namespace korvane::ui

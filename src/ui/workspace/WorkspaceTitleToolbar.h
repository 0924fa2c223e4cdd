// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/automation/AutomationIdentifier.h"

#include <QtWidgets/QWidget>

#include <optional>

namespace korvane::ui {

class KorvaneTextLabel;

/// The 42-point title bar above a workspace page: the title, a one-line subtitle when there is
/// one, and the page's own controls after the title and at the trailing end.
class WorkspaceTitleToolbar : public QWidget
{
    Q_OBJECT

public:
    /// Takes ownership of the action views; either may be none.
    WorkspaceTitleToolbar(const QString &title, const QString &subtitle,
        const std::optional<model::AutomationIdentifier> &subtitleIdentifier, QWidget *leadingActions,
        QWidget *trailingActions, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    QString title() const;
    QString subtitle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KorvaneTextLabel *m_title;
    KorvaneTextLabel *m_subtitle;
};

} // namespace korvane::ui

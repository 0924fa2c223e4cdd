// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/automation/AutomationIdentifier.h"
#include "ui/onboarding/OnboardingTargetReporter.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <optional>

namespace korvane::ui {

class KorvaneTextLabel;

/// The 42-point title bar above a workspace page: the title, a one-line subtitle when there is
/// one, and the page's own controls after the title and at the trailing end. While the window
/// has an onboarding tour, it reports itself to the tour as the workspace title toolbar.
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
    /// The reporter that shows the onboarding tour where the bar is; none without a tour.
    OnboardingTargetReporter *tourTargetReporter() const { return m_tourReporter; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followOnboardingTour();

    KorvaneTextLabel *m_title;
    KorvaneTextLabel *m_subtitle;
    QPointer<OnboardingTargetReporter> m_tourReporter;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace korvane::state {

/// The unsaved-changes alert as shown: warning style, a message, an informative text and the
/// buttons in order.
struct ProjectAlert
{
    QString message;
    QString informativeText;
    QStringList buttons;

    friend bool operator==(const ProjectAlert &, const ProjectAlert &) = default;
};

/// What the workspace commands ask of the main window. Without a provider there is nobody to
/// ask: editing counts as ended and every alert as dismissed.
class ProjectAlertProvider
{
public:
    virtual ~ProjectAlertProvider() = default;

    /// Asks the key window to make no view the first responder, so a text field being edited
    /// commits its value; false when the window refuses. True when there is no key window.
    virtual bool endEditingInKeyWindow() = 0;
    /// Runs @p alert modally; the position of the button chosen, or -1 for any other answer.
    virtual int runModal(const ProjectAlert &alert) = 0;
};

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>

class QMimeData;

namespace korvane::ui {

/// What keeps files from being dropped on the main window: each flag blocks drops.
struct WindowFileDropPolicy
{
    /// The onboarding tour holds the window (its workspace, a step on screen or its demo).
    bool isOnboardingActive = false;
    /// An export panel is showing.
    bool isExportPresented = false;
    /// A long operation runs.
    bool isLoading = false;
    bool isSheetOrModalPresented = false;

    bool allowsDrops() const
    {
        return !isOnboardingActive && !isExportPresented && !isLoading && !isSheetOrModalPresented;
    }

    /// Whether a modal dialog, or a sheet of any visible window, is up right now.
    static bool isAnySheetOrModalPresented();
};

/// The file URLs a drag carries, in drag order; anything that is not a local file is left out.
QList<QUrl> droppedFileURLs(const QMimeData *data);

/// The dimmed cover over the main window while acceptable files hover: "Drop to import" on a
/// card. It lets every pointer and drag event through to the window beneath.
class WindowFileDropOverlay : public QWidget
{
    Q_OBJECT

public:
    static const QString title;
    static const QString message;

    explicit WindowFileDropOverlay(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace korvane::ui

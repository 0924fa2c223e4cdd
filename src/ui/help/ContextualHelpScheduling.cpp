// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/help/ContextualHelpScheduling.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace korvane::ui {

void ContextualHelpScheduledAction::cancel()
{
    if (isCancelled)
        return;
    isCancelled = true;
    if (onCancel)
        onCancel();
}

std::shared_ptr<ContextualHelpScheduledAction> ContextualHelpTaskScheduler::schedule(
    std::chrono::milliseconds after, std::function<void()> action)
{
    auto handle = std::make_shared<ContextualHelpScheduledAction>();
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The timer keeps the handle until it fires, so an action whose handle was dropped still
    // runs; a cancelled one never does.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handle, action = std::move(action)] {
        timer->deleteLater();
        if (!handle->isCancelled)
            action();
    });
    handle->onCancel = [timer = QPointer<QTimer>(timer)] {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    };
    timer->start(after);
    return handle;
}

void cancelScheduledAction(std::shared_ptr<ContextualHelpScheduledAction> &action)
{
    if (action)
        action->cancel();
    action.reset();
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/onboarding/OnboardingTourEnumerations.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QUuid>

#include <functional>
#include <map>
#include <optional>

namespace korvane::state {

/// Where on screen the tour's targets are: the last frame each target's reporter gave, in the
/// coordinates of the window's top-level widget. Main thread only. Emptied at every step change
/// so that every reporter reports again.
class OnboardingTargetRegistry : public QObject
{
    Q_OBJECT

public:
    explicit OnboardingTargetRegistry(QObject *parent = nullptr);

    /// Stores @p frameInWindow for @p id as the reporter @p token's; a null or infinite rectangle
    /// (non-finite numbers) is ignored; a zero-size one is stored. Every accepted call notifies, also when the frame did not change.
    void registerFrame(OnboardingTourTargetID id, const QUuid &token, const QRectF &frameInWindow);
    /// Withdraws the frame of @p id only while it is @p token's.
    void unregister(OnboardingTourTargetID id, const QUuid &token);
    /// Forgets every frame, raises the generation and asks every attached reporter to report again.
    void invalidateAll();

    const std::map<OnboardingTourTargetID, QRectF> &frames() const { return m_frames; }
    std::optional<QRectF> frame(OnboardingTourTargetID id) const;
    int refreshGeneration() const { return m_refreshGeneration; }

    /// The re-report action of the reporter @p token, run by `invalidateAll()`.
    void setRefreshHandler(const QUuid &token, std::function<void()> handler);
    void removeRefreshHandler(const QUuid &token);

Q_SIGNALS:
    void framesChanged();
    void refreshGenerationChanged();

private:
    std::map<OnboardingTourTargetID, QRectF> m_frames;
    int m_refreshGeneration = 0;
    std::map<OnboardingTourTargetID, QUuid> m_registrationTokens;
    QHash<QUuid, std::function<void()>> m_refreshHandlers;
};

} // namespace korvane::state

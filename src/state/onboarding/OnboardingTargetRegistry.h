// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/onboarding/OnboardingTourEnumerations.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QUuid>

#include <functional>

namespace korvane::state {

/// Where on screen the tour's targets are: the last frame each target's reporter measured, in
/// window coordinates, kept with the token of the reporter that stored it. Emptied at every
/// step change, after which every attached reporter reports again. Main thread only.
class OnboardingTargetRegistry : public QObject
{
    Q_OBJECT

public:
    explicit OnboardingTargetRegistry(QObject *parent = nullptr);

    const QMap<OnboardingTourTargetID, QRectF> &frames() const { return m_frames; }
    int refreshGeneration() const { return m_refreshGeneration; }
    /// The token of the reporter whose frame is stored for @p id; null when there is none.
    QUuid registrationToken(OnboardingTourTargetID id) const { return m_tokens.value(id); }

    /// Stores @p frameInWindow for @p id under @p token; a null or infinite rectangle is ignored.
    void registerFrame(OnboardingTourTargetID id, const QUuid &token, const QRectF &frameInWindow);
    /// Removes the frame of @p id, but only while @p token owns it.
    void unregisterFrame(OnboardingTourTargetID id, const QUuid &token);
    /// Forgets every frame, counts a new generation and asks every reporter to report again.
    void invalidateAll();

    /// The reporter with @p token reports again when this runs; one action per reporter.
    void setRefreshHandler(const QUuid &token, std::function<void()> handler);
    void removeRefreshHandler(const QUuid &token);

Q_SIGNALS:
    void framesChanged();
    void refreshGenerationChanged(int generation);

private:
    QMap<OnboardingTourTargetID, QRectF> m_frames;
    int m_refreshGeneration = 0;
    QMap<OnboardingTourTargetID, QUuid> m_tokens;
    QHash<QUuid, std::function<void()>> m_refreshHandlers;
};

} // namespace korvane::state

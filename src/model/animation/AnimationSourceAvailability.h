// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimationError.h"

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

struct AnimatedFieldSource;
struct AnimatedLineSource;
struct AnimatedParticleSource;
class ParticleAnimationPackageOpener;

/// Whether an animation source can be used, and if not, why.
struct AnimationSourceAvailability
{
    enum class Case {
        available,
        /// A long-format source: still stored, no longer drawn.
        legacyLongUnsupported,
        /// The package folder cannot be reached.
        missingExternalPackage,
        /// The package was found but cannot be used; `reason` says why.
        invalidPackage,
    };

    Case kind = Case::available;
    /// The reason of invalidPackage; empty for the other cases.
    QString reason;

    static AnimationSourceAvailability invalidPackage(const QString &reason) { return {Case::invalidPackage, reason}; }

    /// A particle source: long tables are legacyLongUnsupported, snapshots available (their data
    /// are the frame provider's to check), and a package is resolved and opened with @p opener,
    /// then released. Never throws.
    static AnimationSourceAvailability evaluate(
        const AnimatedParticleSource &source, const ParticleAnimationPackageOpener &opener);
    /// A field card's source: its two long-table cases are legacyLongUnsupported, any other
    /// source or none available.
    static AnimationSourceAvailability evaluate(const std::optional<AnimatedFieldSource> &source);
    /// A line source: its two long-table cases are legacyLongUnsupported, the others available.
    static AnimationSourceAvailability evaluate(const AnimatedLineSource &source);

    /// The sentence for people; none for available.
    std::optional<QString> message() const;

    friend bool operator==(const AnimationSourceAvailability &, const AnimationSourceAvailability &) = default;
};

/// What the users of a source throw when it is not available: its description is the
/// availability's message.
class AnimationSourceUnavailableError : public AnimationError
{
public:
    /// @p availability is anything but available.
    explicit AnimationSourceUnavailableError(const AnimationSourceAvailability &availability);

    const AnimationSourceAvailability &availability() const { return m_availability; }

    friend bool operator==(const AnimationSourceUnavailableError &a, const AnimationSourceUnavailableError &b)
    {
        return a.m_availability == b.m_availability;
    }

private:
    AnimationSourceAvailability m_availability;
};

} // namespace korvane::model

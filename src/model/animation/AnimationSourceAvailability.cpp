// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimationSourceAvailability.h"

#include "model/animation/AnimatedFieldSource.h"
#include "model/animation/AnimatedLineSource.h"
#include "model/animation/AnimatedParticleSource.h"

namespace korvane::model {

namespace {

using Availability = AnimationSourceAvailability;

Availability legacyLong()
{
    return {Availability::Case::legacyLongUnsupported, {}};
}

Availability evaluatePackage(
    const PackageBackedAnimatedParticleSource &package, const ParticleAnimationPackageOpener &opener)
{
    try {
        (void)package.resolvedPackage(opener);
        return {};
    } catch (const ParticlePackageReferenceError &error) {
        if (error.errorCase() == ParticlePackageReferenceError::Case::unavailable)
            return {Availability::Case::missingExternalPackage, {}};
        return Availability::invalidPackage(error.errorDescription());
    } catch (const AnimationError &error) {
        return Availability::invalidPackage(error.errorDescription());
    } catch (const std::exception &error) {
        return Availability::invalidPackage(QString::fromUtf8(error.what()));
    }
}

} // namespace

Availability Availability::evaluate(const AnimatedParticleSource &source, const ParticleAnimationPackageOpener &opener)
{
    using S = AnimatedParticleSource;
    if (source.as<S::VariableLongTable>() || source.as<S::LoadedColumnLongTable>())
        return legacyLong();
    if (const auto *package = source.as<S::Package>())
        return evaluatePackage(*package, opener);
    return {};
}

Availability Availability::evaluate(const std::optional<AnimatedFieldSource> &source)
{
    if (source
        && (source->as<AnimatedFieldSource::VariableLongTable>()
            || source->as<AnimatedFieldSource::LoadedColumnLongTable>()))
        return legacyLong();
    return {};
}

Availability Availability::evaluate(const AnimatedLineSource &source)
{
    if (source.as<AnimatedLineSource::VariableLongTable>() || source.as<AnimatedLineSource::LoadedColumnLongTable>())
        return legacyLong();
    return {};
}

std::optional<QString> Availability::message() const
{
    switch (kind) {
    case Case::available:
        return std::nullopt;
    case Case::legacyLongUnsupported:
        return QStringLiteral("Long-format animation is no longer supported. Reassign Source using Wide frames or "
                              "particle snapshots.");
    case Case::missingExternalPackage:
        return QStringLiteral("The animation package is unavailable. Locate the package or Reassign Source.");
    case Case::invalidPackage:
        return QStringLiteral("The animation package cannot be used: ") + reason;
    }
    return std::nullopt;
}

AnimationSourceUnavailableError::AnimationSourceUnavailableError(const AnimationSourceAvailability &availability)
    : AnimationError(availability.message().value_or(QString()))
    , m_availability(availability)
{ }

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/PackageBackedAnimatedParticleSource.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

QString referenceErrorText(ParticlePackageReferenceError::Case errorCase)
{
    if (errorCase == ParticlePackageReferenceError::Case::unavailable)
        return QStringLiteral("The animation package is unavailable. Locate the package or Reassign Source.");
    return QStringLiteral(
        "The animation package has changed. Locate it again to review the updated source, or Reassign Source.");
}

} // namespace

ParticlePackageReferenceError::ParticlePackageReferenceError(Case errorCase)
    : AnimationError(referenceErrorText(errorCase))
    , m_case(errorCase)
{ }

ParticleAnimationPackageFolder PackageBackedAnimatedParticleSource::resolvedPackage(
    const ParticleAnimationPackageOpener &opener) const
{
    const std::optional<ParticleAnimationPackageFolder> folder = ParticleAnimationPackageFolder::resolve(bookmarkData);
    if (!folder)
        throw ParticlePackageReferenceError(ParticlePackageReferenceError::Case::unavailable);
    if (opener.openSummary(*folder) != summary)
        throw ParticlePackageReferenceError(ParticlePackageReferenceError::Case::changed);
    return *folder;
}

size_t qHash(const PackageBackedAnimatedParticleSource &source, size_t seed) noexcept
{
    return qHashMulti(seed, source.displayName, source.bookmarkData, source.summary);
}

void encode(Json &out, const PackageBackedAnimatedParticleSource &value)
{
    KeyedEncoder e;
    e.put("displayName", value.displayName);
    e.put("bookmarkData", value.bookmarkData);
    e.put("summary", value.summary);
    out = e.take();
}

void decode(const Json &in, PackageBackedAnimatedParticleSource &value)
{
    const KeyedDecoder d(in, "PackageBackedAnimatedParticleSource");
    value.displayName = d.required<QString>("displayName");
    value.bookmarkData = d.required<QByteArray>("bookmarkData");
    value.summary = d.required<ParticleAnimationPackageSummary>("summary");
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimationError.h"
#include "model/animation/ParticleAnimationPackageFolder.h"
#include "model/animation/ParticleAnimationPackageSummary.h"
#include "model/coding/JsonFwd.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace korvane::model {

/// Why a stored package reference cannot be used.
class ParticlePackageReferenceError : public AnimationError
{
public:
    enum class Case {
        unavailable, ///< the reference no longer resolves, or the folder is gone
        changed, ///< the package's summary differs from the stored one
    };

    explicit ParticlePackageReferenceError(Case errorCase);

    Case errorCase() const { return m_case; }

    friend bool operator==(const ParticlePackageReferenceError &a, const ParticlePackageReferenceError &b)
    {
        return a.m_case == b.m_case;
    }

private:
    Case m_case;
};

/// Opens animation packages. The package reader implements it; the model only asks it for
/// the summary of the package in a resolved folder.
class ParticleAnimationPackageOpener
{
public:
    virtual ~ParticleAnimationPackageOpener() = default;

    /// The summary of the package in @p folder, read only through the folder's manifestPath()
    /// and framePath(). Throws an exception whose what() is the reader's own description when
    /// the package cannot be opened.
    virtual ParticleAnimationPackageSummary openSummary(const ParticleAnimationPackageFolder &folder) const = 0;
};

/// A particle source whose frames live in an animation package folder: a reference to the
/// folder, its display name and the summary seen when it was chosen.
struct PackageBackedAnimatedParticleSource
{
    /// The folder's name without its extension.
    QString displayName;
    /// The stored reference of the folder (its absolute path).
    QByteArray bookmarkData;
    ParticleAnimationPackageSummary summary;

    /// The package folder, checked: it must still be reachable (else unavailable), open with
    /// @p opener (whose errors pass through unchanged) and have the stored summary (else
    /// changed).
    ParticleAnimationPackageFolder resolvedPackage(const ParticleAnimationPackageOpener &opener) const;

    friend bool operator==(const PackageBackedAnimatedParticleSource &, const PackageBackedAnimatedParticleSource &)
        = default;
};

size_t qHash(const PackageBackedAnimatedParticleSource &source, size_t seed = 0) noexcept;

/// "displayName", "bookmarkData" (Base64) and "summary", all required.
void encode(Json &out, const PackageBackedAnimatedParticleSource &value);
void decode(const Json &in, PackageBackedAnimatedParticleSource &value);

} // namespace korvane::model

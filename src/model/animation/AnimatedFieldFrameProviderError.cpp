// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldFrameProviderError.h"

namespace korvane::model {

namespace {

QString describe(AnimatedFieldFrameProviderError::Case errorCase)
{
    switch (errorCase) {
    case AnimatedFieldFrameProviderError::Case::missingLoadedFile:
        return QStringLiteral("The loaded file used by this field animation is missing.");
    }
    return {};
}

} // namespace

AnimatedFieldFrameProviderError::AnimatedFieldFrameProviderError(Case errorCase)
    : AnimationError(describe(errorCase))
    , m_case(errorCase)
{ }

} // namespace korvane::model

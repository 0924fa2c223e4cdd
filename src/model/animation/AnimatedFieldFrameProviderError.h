// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimationError.h"

namespace korvane::model {

/// Why an animated field cannot be prepared. So far only the case the workspace raises itself:
/// the loaded file an animation was derived from is gone.
class AnimatedFieldFrameProviderError : public AnimationError
{
public:
    enum class Case { missingLoadedFile };

    explicit AnimatedFieldFrameProviderError(Case errorCase);

    Case errorCase() const { return m_case; }

    friend bool operator==(const AnimatedFieldFrameProviderError &a, const AnimatedFieldFrameProviderError &b)
    {
        return a.m_case == b.m_case;
    }

private:
    Case m_case;
};

} // namespace korvane::model

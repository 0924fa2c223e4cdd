// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimationError.h"

namespace korvane::model {

AnimationError::AnimationError(QString description)
    : m_description(std::move(description))
    , m_what(m_description.toStdString())
{ }

} // namespace korvane::model

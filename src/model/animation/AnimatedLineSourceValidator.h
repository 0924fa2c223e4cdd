// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedLineFrameProviderError.h"
#include "model/animation/AnimatedLineSource.h"

#include <QtCore/QList>

namespace korvane::model {

struct DataFile;
class Variable;

/// Checks an animated line source against the project's variables and loaded files before it
/// is played, drawn, exported or stored. Reads only; the values themselves are the frame
/// providers' to judge.
struct AnimatedLineSourceValidator
{
    AnimatedLineSourceValidator() = delete;

    /// Returns when the source is usable; otherwise throws the first problem found, an
    /// AnimatedLineFrameProviderError or AnimatedLineLongSourceBuilderError (reusedRole).
    static void validate(
        const AnimatedLineSource &source, const QList<Variable> &variables, const QList<DataFile> &loadedFiles);
};

} // namespace korvane::model

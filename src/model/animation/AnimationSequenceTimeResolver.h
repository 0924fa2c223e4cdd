// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimationError.h"
#include "model/animation/AnimationFrameTime.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// What is known of one frame file when its time is resolved (not stored).
struct AnimationSequenceTimeInput
{
    /// The file's name with its extension.
    QString filename;
    /// The frame's position in the sequence, from 0.
    qint64 ordinal = 0;
    /// A time stated inside the file.
    std::optional<double> metadataTime;
    /// A time the user typed.
    std::optional<double> editedTime;

    friend bool operator==(const AnimationSequenceTimeInput &, const AnimationSequenceTimeInput &) = default;
};

/// Why the times of a sequence cannot be resolved.
class AnimationSequenceTimeResolutionError : public AnimationError
{
public:
    enum class Case { nonFiniteTime, duplicateTime, nonFiniteScaleOrOffset };

    /// "Frame <frame + 1> needs a finite time."
    static AnimationSequenceTimeResolutionError nonFiniteTime(qint64 frame);
    /// "Frame times must be unique. Duplicate value: <time>."
    static AnimationSequenceTimeResolutionError duplicateTime(double time);
    /// "Time scale and offset must be finite."
    static AnimationSequenceTimeResolutionError nonFiniteScaleOrOffset();

    Case errorCase() const { return m_case; }
    /// The 0-based frame of nonFiniteTime.
    qint64 frame() const { return m_frame; }
    /// The repeated time of duplicateTime.
    double time() const { return m_time; }

    friend bool operator==(const AnimationSequenceTimeResolutionError &a, const AnimationSequenceTimeResolutionError &b)
    {
        return a.m_case == b.m_case && a.m_frame == b.m_frame && a.m_time == b.m_time;
    }

private:
    AnimationSequenceTimeResolutionError(Case errorCase, QString description);

    Case m_case;
    qint64 m_frame = 0;
    double m_time = 0.0;
};

/// Gives every frame of a file sequence its time: the edited time, else the file's own, else
/// the last number of its name, else its position; then one scale and offset for all.
struct AnimationSequenceTimeResolver
{
    AnimationSequenceTimeResolver() = delete;

    /// One time per input, in input order. Throws AnimationSequenceTimeResolutionError for a
    /// non-finite scale or offset, a non-finite raw or scaled time, or a scaled time met
    /// before (0 and −0 are the same time); the times need not be ordered.
    static QList<AnimationFrameTime> resolve(
        const QList<AnimationSequenceTimeInput> &inputs, double scale, double offset);
};

} // namespace korvane::model

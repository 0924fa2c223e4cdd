// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimationSequenceTimeResolver.h"

#include "model/text/NumberText.h"

#include <QtCore/QRegularExpression>

#include <cmath>
#include <unordered_set>

namespace korvane::model {

namespace {

using Error = AnimationSequenceTimeResolutionError;

// A decimal number with optional fraction and exponent. A leading sign belongs to it only
// where the sign does not follow a letter, digit or period; the unsigned form has no such
// condition, so a period directly before digits starts a number.
const QRegularExpression &filenameNumberExpression()
{
    static const QRegularExpression expression = [] {
        QRegularExpression e(QStringLiteral(R"((?:(?<![A-Za-z0-9.])[-+]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][-+]?\d+)?)"
                                            R"(|(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][-+]?\d+)?))"));
        // Compiled now, once, so threads that match at the same time only read it.
        e.optimize();
        return e;
    }();
    return expression;
}

// The name without its extension: the last "." of the last path component and what follows,
// unless the dot starts the component or ends the name.
QString withoutExtension(const QString &name)
{
    const qsizetype componentStart = name.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= componentStart || dot == name.size() - 1)
        return name;
    return name.left(dot);
}

std::optional<double> lastNumber(const QString &filename)
{
    QRegularExpressionMatchIterator matches = filenameNumberExpression().globalMatch(withoutExtension(filename));
    QString last;
    while (matches.hasNext())
        last = matches.next().captured(0);
    if (last.isEmpty())
        return std::nullopt;
    return parseNumber(last);
}

std::pair<double, AnimationFrameTimeProvenance> rawTime(const AnimationSequenceTimeInput &input)
{
    // A value that is present is taken even when it is not finite: there is no fall-through.
    if (input.editedTime)
        return {*input.editedTime, AnimationFrameTimeProvenance::edited};
    if (input.metadataTime)
        return {*input.metadataTime, AnimationFrameTimeProvenance::metadata};
    if (const std::optional<double> number = lastNumber(input.filename))
        return {*number, AnimationFrameTimeProvenance::filename};
    return {static_cast<double>(input.ordinal), AnimationFrameTimeProvenance::ordinal};
}

} // namespace

Error::AnimationSequenceTimeResolutionError(Case errorCase, QString description)
    : AnimationError(std::move(description))
    , m_case(errorCase)
{ }

Error Error::nonFiniteTime(qint64 frame)
{
    Error error(Case::nonFiniteTime,
        QStringLiteral("Frame ") + QString::number(frame + 1) + QStringLiteral(" needs a finite time."));
    error.m_frame = frame;
    return error;
}

Error Error::duplicateTime(double time)
{
    Error error(Case::duplicateTime,
        QStringLiteral("Frame times must be unique. Duplicate value: ") + formatShortest(time) + QStringLiteral("."));
    error.m_time = time;
    return error;
}

Error Error::nonFiniteScaleOrOffset()
{
    return Error(Case::nonFiniteScaleOrOffset, QStringLiteral("Time scale and offset must be finite."));
}

QList<AnimationFrameTime> AnimationSequenceTimeResolver::resolve(
    const QList<AnimationSequenceTimeInput> &inputs, double scale, double offset)
{
    if (!std::isfinite(scale) || !std::isfinite(offset))
        throw Error::nonFiniteScaleOrOffset();
    // std::hash<double> hashes 0.0 and -0.0 alike, and they compare equal: one time.
    std::unordered_set<double> seen;
    QList<AnimationFrameTime> times;
    times.reserve(inputs.size());
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const auto [raw, provenance] = rawTime(inputs[i]);
        if (!std::isfinite(raw))
            throw Error::nonFiniteTime(i);
        // A product, then a sum: two roundings. The file is compiled without contraction
        // (src/model/CMakeLists.txt), so they never become one fused multiply-add.
        const double scaled = scale * raw;
        const double value = offset + scaled;
        if (!std::isfinite(value))
            throw Error::nonFiniteTime(i);
        if (!seen.insert(value).second)
            throw Error::duplicateTime(value);
        times.push_back({raw, value, provenance});
    }
    return times;
}

} // namespace korvane::model

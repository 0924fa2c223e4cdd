// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The archive arrays of animated figures: every frame once, frame after frame.
#include "export/package/MatplotlibFigureExportPackageWriter.h"

#include <algorithm>

namespace korvane::exporting {

namespace {

/// The frames joined in order, each frame a row of the result.
QList<double> animatedConcatenated(const QList<QList<double>> &frames)
{
    QList<double> values;
    qsizetype total = 0;
    for (const QList<double> &frame : frames)
        total += frame.size();
    values.reserve(total);
    for (const QList<double> &frame : frames)
        values.append(frame);
    return values;
}

bool animatedFramesHaveCount(const QList<QList<double>> &frames, qsizetype count)
{
    return std::all_of(
        frames.cbegin(), frames.cend(), [count](const QList<double> &frame) { return frame.size() == count; });
}

} // namespace

MatplotlibExportOutcome<MatplotlibArchiveArrays> animatedLineArrays(const MatplotlibAnimatedLineSnapshot &line)
{
    const qsizetype frames = line.times.size();
    const qsizetype points = line.xFrames.isEmpty() ? 0 : line.xFrames.first().size();
    if (line.xFrames.isEmpty() || line.xFrames.size() != frames || line.yFrames.size() != frames || points == 0
        || !animatedFramesHaveCount(line.xFrames, points) || !animatedFramesHaveCount(line.yFrames, points)) {
        return MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("Animated Line frames must have one shared, non-empty point count and one time per frame."));
    }
    MatplotlibArchiveArrays arrays;
    arrays.insert(QStringLiteral("times"), {line.times, {frames}});
    arrays.insert(QStringLiteral("x"), {animatedConcatenated(line.xFrames), {frames, points}});
    arrays.insert(QStringLiteral("y"), {animatedConcatenated(line.yFrames), {frames, points}});
    return arrays;
}

MatplotlibExportOutcome<MatplotlibArchiveArrays> animatedFieldArrays(const MatplotlibAnimatedFieldSnapshot &field)
{
    const qsizetype frames = field.times.size();
    const qsizetype nx = field.xAxis.size();
    const qsizetype ny = field.yAxis.size();
    if (frames == 0 || nx == 0 || ny == 0 || field.zFrames.size() != frames
        || !animatedFramesHaveCount(field.zFrames, nx * ny)) {
        return MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("Animated Field frames must match the selected X-by-Y grid and have one time per frame."));
    }
    MatplotlibArchiveArrays arrays;
    arrays.insert(QStringLiteral("times"), {field.times, {frames}});
    arrays.insert(QStringLiteral("x"), {field.xAxis, {nx}});
    arrays.insert(QStringLiteral("y"), {field.yAxis, {ny}});
    arrays.insert(QStringLiteral("z"), {animatedConcatenated(field.zFrames), {frames, ny, nx}});
    return arrays;
}

} // namespace korvane::exporting

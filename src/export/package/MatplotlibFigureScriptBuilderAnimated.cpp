// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The scripts of animated figures: a line and a scalar field, each replayed frame by frame.
#include "export/package/MatplotlibFigureScriptBuilder.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

using namespace MatplotlibFigureScriptBuilder;
using Placement = model::AnimatedFieldTimeAnnotationPlacement;
using Weight = model::AnimatedFieldFontWeight;

QString animatedWeightName(Weight weight)
{
    switch (weight) {
    case Weight::regular:
        return QStringLiteral("regular");
    case Weight::medium:
        return QStringLiteral("medium");
    case Weight::semibold:
        return QStringLiteral("semibold");
    case Weight::bold:
        return QStringLiteral("bold");
    }
    return QStringLiteral("regular");
}

/// The lines of update(frame) that write the caption: the prefix, a blank when the prefix is
/// not empty, and the time with the clamped number of significant digits.
QString animatedCaptionUpdate(const MatplotlibTimeAnnotationSnapshot &annotation)
{
    const QString prefix = pythonString(annotation.prefix);
    const qint64 digits = std::clamp<qint64>(annotation.precision, 1, 10);
    return QStringLiteral("    if time_text is not None:\n        time_text.set_text(") + prefix
        + QStringLiteral(" + (' ' if ") + prefix + QStringLiteral(" else '') + format(data['times'][frame], '.")
        + QString::number(digits) + QStringLiteral("g'))\n        artists.append(time_text)\n");
}

QString animatedOpening(const QString &dataFileName)
{
    return scriptOpening(dataFileName)
        + QStringLiteral("from matplotlib.animation import FuncAnimation, PillowWriter, FFMpegWriter\n\n");
}

/// Plays the frames at the snapshot's rate (at least 1 per second, decided in the script) and
/// saves a GIF or an MP4, or shows the animation.
QString animatedTail(double framesPerSecond)
{
    const QString rate = QStringLiteral("max(1, ") + pythonNumber(framesPerSecond) + QLatin1Char(')');
    return QStringLiteral("korvane_math_texts(fig)\n"
                          "korvane_tick_numbers(fig)\n"
                          "animation = FuncAnimation(fig, update, frames=len(data['times']), interval=(1000 / ")
        + rate
        + QStringLiteral("), blit=False)\n"
                         "if __name__ == '__korvane_test__':\n"
                         "    pass\n"
                         "elif args.save:\n"
                         "    suffix = args.save.suffix.lower()\n"
                         "    if suffix == '.gif':\n"
                         "        animation.save(args.save, writer=PillowWriter(fps=(")
        + rate
        + QStringLiteral(")))\n"
                         "    elif suffix == '.mp4':\n"
                         "        animation.save(args.save, writer=FFMpegWriter(fps=(")
        + rate
        + QStringLiteral(")))\n"
                         "    else:\n"
                         "        parser.error('Animated figures support --save output.gif or output.mp4')\n"
                         "else:\n"
                         "    plt.show()\n");
}

/// The frame's image limits: the smallest and largest finite value, 0...1 without any, an
/// equal pair widened like the line's limits.
const char *const animatedFiniteLimits = "def finite_limits(values):\n"
                                         "    finite = np.asarray(values)[np.isfinite(values)]\n"
                                         "    if finite.size == 0:\n"
                                         "        return 0.0, 1.0\n"
                                         "    lower, upper = float(np.min(finite)), float(np.max(finite))\n"
                                         "    if lower == upper:\n"
                                         "        padding = max(abs(lower) * 0.05, 0.5)\n"
                                         "        return lower - padding, upper + padding\n"
                                         "    return lower, upper\n";

} // namespace

QString MatplotlibFigureScriptBuilder::timeAnnotation(
    const MatplotlibTimeAnnotationSnapshot &annotation, bool isThreeDimensional)
{
    if (!annotation.isVisible)
        return QStringLiteral("time_text = None\n");
    const bool leading
        = annotation.placement == Placement::topLeading || annotation.placement == Placement::bottomLeading;
    const bool top = annotation.placement == Placement::topLeading || annotation.placement == Placement::topTrailing;
    const QString hex = annotation.color.toHex();
    return QStringLiteral("time_text = ax.") + (isThreeDimensional ? QStringLiteral("text2D") : QStringLiteral("text"))
        + QLatin1Char('(') + pythonNumber(leading ? 0.02 : 0.98) + QStringLiteral(", ")
        + pythonNumber(top ? 0.97 : 0.03) + QStringLiteral(", '', transform=ax.transAxes, ha=")
        + pythonString(leading ? QStringLiteral("left") : QStringLiteral("right")) + QStringLiteral(", va=")
        + pythonString(top ? QStringLiteral("top") : QStringLiteral("bottom")) + QStringLiteral(", fontsize=")
        + pythonNumber(annotation.fontSize) + QStringLiteral(", color=")
        + pythonString(hex.isEmpty() ? QStringLiteral("#000000") : hex) + QStringLiteral(", fontweight=")
        + pythonString(animatedWeightName(annotation.fontWeight)) + QStringLiteral(")\n");
}

QString MatplotlibFigureScriptBuilder::animatedLine(
    const MatplotlibAnimatedLineSnapshot &snapshot, const QString &dataFileName)
{
    const double width = strokeWidth(snapshot.lineStyle, snapshot.lineWidth);
    const QString lineStyle
        = snapshot.showsLine ? strokeLinestyle(snapshot.lineStyle, width) : pythonString(QStringLiteral("None"));
    const QString marker = pythonString(snapshot.showsMarkers ? snapshot.markerStyle : QStringLiteral("None"));
    const QString markerHex = snapshot.markerColorHex.value_or(snapshot.colorHex);
    const QString markerEdge = snapshot.showsMarkers ? lineMarkerEdge(markerHex, snapshot.markerStyle) : QString();

    QString text = animatedOpening(dataFileName);
    if (!snapshot.label.isEmpty())
        text += pythonComment(QStringLiteral("times, x, y: the frames of ") + snapshot.label);
    text += QStringLiteral("fig, ax = plt.subplots(figsize=(8, 6), constrained_layout=True)\n");
    text += QStringLiteral("line, = ax.plot([], [], linestyle=") + lineStyle + QStringLiteral(", marker=") + marker
        + QStringLiteral(", markersize=") + pythonNumber(std::sqrt(std::max(snapshot.markerSize, 1.0)))
        + QStringLiteral(", markerfacecolor=") + pythonString(markerHex) + markerEdge + QStringLiteral(", color=")
        + pythonString(snapshot.colorHex) + QStringLiteral(", linewidth=") + pythonNumber(width)
        + QStringLiteral(", label=") + pythonString(snapshot.label) + QStringLiteral(")\n");
    if (snapshot.showsLine && isDottedLineStyle(snapshot.lineStyle))
        text += QStringLiteral("line.set_dash_capstyle('round')\n");
    text += timeAnnotation(snapshot.timeAnnotation, false);
    // The limits span every frame so the axes hold still while the line moves.
    text += QStringLiteral("def padded_limits(values):\n"
                           "    lower, upper = np.nanmin(values), np.nanmax(values)\n"
                           "    if lower == upper:\n"
                           "        padding = max(abs(lower) * 0.05, 0.5)\n"
                           "        return lower - padding, upper + padding\n"
                           "    return lower, upper\n"
                           "\n"
                           "ax.set_xlim(*padded_limits(data['x']))\n"
                           "ax.set_ylim(*padded_limits(data['y']))\n");
    text += QStringLiteral("ax.set_title(") + pythonString(snapshot.title) + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_xlabel(") + pythonString(snapshot.xLabel) + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_ylabel(") + pythonString(snapshot.yLabel) + QStringLiteral(")\n");
    text += QStringLiteral("ax.grid(True, alpha=0.25)\nax.legend()\n\n");
    text += QStringLiteral("def update(frame):\n"
                           "    line.set_data(data['x'][frame], data['y'][frame])\n"
                           "    artists = [line]\n");
    text += animatedCaptionUpdate(snapshot.timeAnnotation);
    text += QStringLiteral("    return tuple(artists)\n\n");
    text += animatedTail(snapshot.framesPerSecond);
    return text;
}

QString MatplotlibFigureScriptBuilder::animatedField(
    const MatplotlibAnimatedFieldSnapshot &snapshot, const QString &dataFileName)
{
    using Mode = model::AnimatedFieldColorRangeMode;
    const QString contourCall = QStringLiteral("ax.contour(data['x'], data['y'], data['z'][%1], levels=")
        + QString::number(std::max<qint64>(2, snapshot.contourCount)) + QStringLiteral(", colors='black', ")
        + contourStrokeArguments(snapshot.contourLineStyle, snapshot.contourLineWidth) + QLatin1Char(')');
    QStringList titleLines;
    for (const QString &line : {snapshot.title, snapshot.subtitle}) {
        if (!line.isEmpty())
            titleLines.append(line);
    }

    QString text = animatedOpening(dataFileName);
    if (!snapshot.title.isEmpty())
        text += pythonComment(QStringLiteral("times, x, y, z: the frames of ") + snapshot.title);
    text += QStringLiteral("fig, ax = plt.subplots(figsize=(8, 6), constrained_layout=True)\n");
    text += QStringLiteral("extent = [data['x'][0], data['x'][-1], data['y'][0], data['y'][-1]]\n");
    text += QLatin1String(animatedFiniteLimits);
    switch (snapshot.colorRangeMode) {
    case Mode::global:
        text += QStringLiteral("vmin, vmax = finite_limits(data['z'])\n");
        break;
    case Mode::perFrame:
        text += QStringLiteral("vmin, vmax = finite_limits(data['z'][0])\n");
        break;
    case Mode::manual:
        text += QStringLiteral("vmin, vmax = ") + pythonNumber(snapshot.manualColorMinimum) + QStringLiteral(", ")
            + pythonNumber(snapshot.manualColorMaximum) + QLatin1Char('\n');
        break;
    }
    text += QStringLiteral("image = ax.imshow(data['z'][0], origin='lower', extent=extent, aspect='auto', cmap=")
        + pythonString(snapshot.colorMap) + QStringLiteral(", vmin=vmin, vmax=vmax)\n");
    if (snapshot.showsColorbar) {
        text += QStringLiteral("colorbar = fig.colorbar(image, ax=ax)\n");
        text += QStringLiteral("colorbar.set_label(") + pythonString(snapshot.colorbarLabel) + QStringLiteral(")\n");
    }
    text += snapshot.showsContours ? QStringLiteral("contours = [") + contourCall.arg(0) + QStringLiteral("]\n")
                                   : QStringLiteral("contours = []\n");
    const double border = snapshot.borderWidth > 0 ? std::max(snapshot.borderWidth - 0.5, 0.5) : 0.0;
    text += QStringLiteral("for spine in ax.spines.values():\n    spine.set_linewidth(") + pythonNumber(border)
        + QStringLiteral(")\n");
    text += timeAnnotation(snapshot.timeAnnotation, false);
    text += QStringLiteral("ax.set_title(") + pythonString(titleLines.join(QLatin1Char('\n'))) + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_xlabel(") + pythonString(snapshot.xLabel) + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_ylabel(") + pythonString(snapshot.yLabel) + QStringLiteral(")\n");
    text += QStringLiteral("ax.grid(True, alpha=0.25)\n\n");
    text += QStringLiteral("\ndef update(frame):\n    image.set_data(data['z'][frame])\n");
    if (snapshot.colorRangeMode == Mode::perFrame)
        text += QStringLiteral("    image.set_clim(*finite_limits(data['z'][frame]))\n");
    // The contours are drawn anew each frame: a contour set cannot take new values. Matplotlib
    // before 3.8 cannot remove a contour set at once, only its collections one by one.
    text += QStringLiteral("    if contours:\n"
                           "        if hasattr(contours[0], 'remove'):\n"
                           "            contours[0].remove()\n"
                           "        else:\n"
                           "            for collection in contours[0].collections:\n"
                           "                collection.remove()\n"
                           "        contours[0] = ")
        + contourCall.arg(QStringLiteral("frame")) + QLatin1Char('\n');
    text += QStringLiteral("    artists = [image]\n");
    text += animatedCaptionUpdate(snapshot.timeAnnotation);
    text += QStringLiteral("    return tuple(artists)\n\n");
    text += animatedTail(snapshot.framesPerSecond);
    return text;
}

} // namespace korvane::exporting

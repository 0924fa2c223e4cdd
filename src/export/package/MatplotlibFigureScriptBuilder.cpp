// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/package/MatplotlibFigureScriptBuilder.h"

#include "model/style/PlotDataMarkerStyle.h"
#include "model/text/NumberText.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane::exporting {

namespace {

const QString fineDotted = QStringLiteral("korvane-fine-dotted");
const QString dotted = QStringLiteral("korvane-dotted");

} // namespace

QString MatplotlibFigureScriptBuilder::pythonNumber(double value)
{
    // "nan" and "inf" are no Python literals: a script holding them would fail when it runs,
    // after the package has passed its compile check.
    if (std::isnan(value))
        return QStringLiteral("float('nan')");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("float('inf')") : QStringLiteral("-float('inf')");
    return model::formatShortest(value);
}

QString MatplotlibFigureScriptBuilder::pythonString(const QString &text)
{
    // The trace scripts' literal follows the same JSON escapes.
    return state::PythonExecutionTraceEntryFactory::pythonString(text);
}

QString MatplotlibFigureScriptBuilder::pythonStringList(const QStringList &texts)
{
    QStringList literals;
    literals.reserve(texts.size());
    for (const QString &text : texts)
        literals.append(pythonString(text));
    return QLatin1Char('[') + literals.join(QLatin1String(", ")) + QLatin1Char(']');
}

QString MatplotlibFigureScriptBuilder::pythonComment(const QString &text)
{
    QString line = text;
    for (QChar &character : line) {
        // Python ends a line at a line feed or a carriage return; other controls only confuse.
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator)
            character = QLatin1Char(' ');
    }
    return QStringLiteral("# ") + line + QLatin1Char('\n');
}

QString MatplotlibFigureScriptBuilder::pythonIntList(const QList<qint64> &values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (const qint64 value : values)
        texts.append(QString::number(value));
    return QLatin1Char('[') + texts.join(QLatin1String(", ")) + QLatin1Char(']');
}

QString MatplotlibFigureScriptBuilder::scriptOpening(const QString &dataFileName)
{
    QString text;
    text += QStringLiteral("# Korvane Matplotlib export. Numerical arrays are stored in the adjacent NPZ file.\n");
    text += QStringLiteral("from pathlib import Path\n");
    text += QStringLiteral("import argparse\n");
    text += QStringLiteral("import numpy as np\n");
    text += QStringLiteral("import matplotlib.pyplot as plt\n");
    text += QStringLiteral("\n");
    text += QStringLiteral(
        "parser = argparse.ArgumentParser(description=\"Render an Korvane figure with Matplotlib\")\n");
    text += QStringLiteral(
        "parser.add_argument(\"--save\", type=Path, help=\"Save PNG/PDF, or GIF/MP4 for animations\")\n");
    text += QStringLiteral("args = parser.parse_args()\n");
    text += QStringLiteral("data = np.load(Path(__file__).resolve().with_name(") + pythonString(dataFileName)
        + QStringLiteral("), allow_pickle=False)\n");
    text += styleHelpers();
    return text;
}

QString MatplotlibFigureScriptBuilder::styleHelpers()
{
    QString text;
    text += QStringLiteral("plt.rcParams[\"font.monospace\"] = [\"Menlo\", \"SF Mono\", \"DejaVu Sans Mono\"] + "
                           "list(plt.rcParams[\"font.monospace\"])\n");
    text += QStringLiteral("plt.rcParams[\"lines.linewidth\"] = ") + pythonNumber(1.0) + QLatin1Char('\n');
    text += QStringLiteral("for axis_line_key in (\"axes.linewidth\", \"xtick.major.width\", \"ytick.major.width\", "
                           "\"xtick.minor.width\", \"ytick.minor.width\"):\n");
    text += QStringLiteral("    plt.rcParams[axis_line_key] = ") + pythonNumber(0.5) + QLatin1Char('\n');
    text += QStringLiteral("KORVANE_TICK_VALUE_SCALE = ") + pythonNumber(0.92) + QLatin1Char('\n');
    // Matplotlib before 3.8 has no "mathtext.bfit" key and refuses to set one it does not know.
    text += QStringLiteral(R"(
def korvane_axis_titles(figure):
    # Only axis-title artists opt into custom math fonts; keep the default math fontset.
    # Default legend/annotation DejaVu/STIX sets own their mappings independently.
    for key, face in {'rm': 'monospace', 'it': 'monospace:italic',
                      'bf': 'monospace:bold', 'bfit': 'monospace:bold:italic',
                      'tt': 'monospace', 'sf': 'monospace', 'cal': 'monospace'}.items():
        if 'mathtext.' + key in plt.rcParams:
            plt.rcParams['mathtext.' + key] = face
    # Preserve resolved size/weight/rotation; only data-axis title family changes.
    for axes in figure.axes:
        if getattr(axes, '_colorbar', None) is not None:
            continue
        for axis in (getattr(axes, name, None) for name in ('xaxis', 'yaxis', 'zaxis')):
            if axis is not None:
                axis.label.set_fontfamily('monospace')
                axis.label.set_math_fontfamily('custom')

def korvane_math_texts(figure):
    # Matplotlib's mathtext knows less TeX than the application (no \text before 3.8): a text
    # it cannot parse is drawn with \mathrm in place of \text, else as plain text, so that
    # drawing the figure never fails on a label.
    import re
    from matplotlib import cbook
    from matplotlib.mathtext import MathTextParser
    from matplotlib.text import Text
    parser = MathTextParser('path')
    def parses(text, artist):
        try:
            parser.parse(text, 72, artist.get_fontproperties())
            return True
        except ValueError:
            return False
    for artist in figure.findobj(Text):
        text = artist.get_text()
        if not isinstance(text, str) or artist.get_usetex() or not cbook.is_math_text(text) or parses(text, artist):
            continue
        roman = re.sub(r'\\text\s*\{', r'\\mathrm{', text)
        artist.set_text(roman if parses(roman, artist) else re.sub(r'(?<!\\)\$', '', text))

def korvane_tick_numbers(figure):
    # Tick numbers use a regular monospace face slightly below each axis's tick size.
    # Axes that label categories (group or variable names) keep their text face.
    for axes in figure.axes:
        if getattr(axes, '_korvane_tick_numbers', False):
            continue
        axes._korvane_tick_numbers = True
        for axis in (getattr(axes, name, None) for name in ('xaxis', 'yaxis', 'zaxis')):
            if axis is None or getattr(axis, '_korvane_category_axis', False):
                continue
            ticks = axis.get_major_ticks()
            size = ticks[0].label1.get_fontsize() if ticks else plt.rcParams['font.size']
            try:
                axis.set_tick_params(which='both', labelfontfamily='monospace', labelsize=size * KORVANE_TICK_VALUE_SCALE)
            except ValueError:
                # Matplotlib before 3.8 has no labelfontfamily: set each tick label's family.
                # Ticks created later copy their font from these.
                axis.set_tick_params(which='both', labelsize=size * KORVANE_TICK_VALUE_SCALE)
                for tick in axis.get_major_ticks() + axis.get_minor_ticks():
                    tick.label1.set_fontfamily('monospace')
                    tick.label2.set_fontfamily('monospace')

)");
    text += model::PlotDataMarkerStyle::matplotlibHelpers();
    return text;
}

QString MatplotlibFigureScriptBuilder::staticClosing()
{
    return QStringLiteral("korvane_math_texts(fig)\n"
                          "korvane_axis_titles(fig)\n"
                          "korvane_tick_numbers(fig)\n"
                          "if args.save:\n"
                          "    fig.savefig(args.save, dpi=200)\n"
                          "else:\n"
                          "    plt.show()\n");
}

bool MatplotlibFigureScriptBuilder::isDottedLineStyle(const QString &lineStyle)
{
    return lineStyle == dotted || lineStyle == fineDotted;
}

double MatplotlibFigureScriptBuilder::strokeWidth(const QString &lineStyle, double width)
{
    const double stroke = width > 0 ? std::max(width - 0.5, 0.5) : 0.0;
    return lineStyle == fineDotted ? stroke * 0.5 : stroke;
}

QString MatplotlibFigureScriptBuilder::strokeLinestyle(const QString &lineStyle, double width)
{
    if (!isDottedLineStyle(lineStyle))
        return pythonString(lineStyle);
    if (!(width > 0))
        return pythonString(QStringLiteral("-"));
    // matplotlib scales dashes by the line width: dividing by it keeps the dots 0.01 point long
    // and the gaps fixed, and the round caps make the dots round.
    const double gap = lineStyle == fineDotted ? 1.5 : 3.0;
    return QStringLiteral("(0, (") + pythonNumber(0.01 / width) + QStringLiteral(", ") + pythonNumber(gap / width)
        + QStringLiteral("))");
}

namespace {

/// Lines and patch outlines differ only in the name of their cap argument.
QString strokeArguments(const QString &lineStyle, double lineWidth, const char *capArgument)
{
    using namespace MatplotlibFigureScriptBuilder;
    const double stroke = strokeWidth(lineStyle, lineWidth);
    QString text = QStringLiteral("linestyle=") + strokeLinestyle(lineStyle, stroke) + QStringLiteral(", linewidth=")
        + pythonNumber(stroke);
    if (isDottedLineStyle(lineStyle))
        text += QStringLiteral(", ") + QLatin1String(capArgument) + QStringLiteral("='round'");
    return text;
}

} // namespace

QString MatplotlibFigureScriptBuilder::lineStrokeArguments(const QString &lineStyle, double lineWidth)
{
    return strokeArguments(lineStyle, lineWidth, "dash_capstyle");
}

QString MatplotlibFigureScriptBuilder::patchStrokeArguments(const QString &lineStyle, double lineWidth)
{
    return strokeArguments(lineStyle, lineWidth, "capstyle");
}

QString MatplotlibFigureScriptBuilder::contourStrokeArguments(const QString &lineStyle, double lineWidth)
{
    const double stroke = strokeWidth(lineStyle, lineWidth);
    return QStringLiteral("linewidths=") + pythonNumber(stroke) + QStringLiteral(", linestyles=[")
        + strokeLinestyle(lineStyle, stroke) + QLatin1Char(']');
}

QString MatplotlibFigureScriptBuilder::matplotlibLegendLocation(const QString &position)
{
    static const std::pair<const char *, const char *> locations[] = {
        {"bottom", "lower center"},
        {"left", "center left"},
        {"right", "center right"},
        {"top left", "upper left"},
        {"top right", "upper right"},
        {"bottom left", "lower left"},
        {"bottom right", "lower right"},
    };
    const QString name = position.toLower();
    for (const auto &[named, location] : locations) {
        if (name == QLatin1String(named))
            return QLatin1String(location);
    }
    return QStringLiteral("upper center");
}

namespace {

struct AnnotationArguments
{
    QString line;
    QString patch;
};

AnnotationArguments annotationArguments(const MatplotlibAnnotationSnapshot &annotation, const QString &suffix)
{
    using namespace MatplotlibFigureScriptBuilder;
    const QString color = QStringLiteral("color=") + pythonString(annotation.colorHex) + QStringLiteral(", ");
    const QString alpha = QStringLiteral(", alpha=") + pythonNumber(annotation.opacity);
    return {color + lineStrokeArguments(annotation.lineStyle, annotation.lineWidth) + alpha + suffix,
        color + patchStrokeArguments(annotation.lineStyle, annotation.lineWidth) + alpha + suffix};
}

QString annotationText(const QString &call, double x, double y, const MatplotlibAnnotationSnapshot &annotation)
{
    using namespace MatplotlibFigureScriptBuilder;
    return call + QLatin1Char('(') + pythonNumber(x) + QStringLiteral(", ") + pythonNumber(y) + QStringLiteral(", ")
        + pythonString(annotation.label) + QStringLiteral(", color=") + pythonString(annotation.colorHex)
        + QStringLiteral(", fontsize=") + pythonNumber(annotation.fontSize) + QStringLiteral(", rotation=")
        + pythonNumber(annotation.rotation) + QStringLiteral(", alpha=") + pythonNumber(annotation.opacity)
        + QStringLiteral(")\n");
}

} // namespace

QString MatplotlibFigureScriptBuilder::annotationScript(const MatplotlibAnnotationSnapshot &annotation)
{
    const auto [line, patch] = annotationArguments(annotation, {});
    const auto n = [](double value) { return pythonNumber(value); };
    const double x1 = annotation.x1, y1 = annotation.y1, x2 = annotation.x2, y2 = annotation.y2;
    switch (annotation.type) {
    case model::PlotAnnotationType::horizontalLine:
        return QStringLiteral("ax.axhline(") + n(y1) + QStringLiteral(", ") + line + QStringLiteral(")\n");
    case model::PlotAnnotationType::verticalLine:
        return QStringLiteral("ax.axvline(") + n(x1) + QStringLiteral(", ") + line + QStringLiteral(")\n");
    case model::PlotAnnotationType::lineSegment:
        return QStringLiteral("ax.plot([") + n(x1) + QStringLiteral(", ") + n(x2) + QStringLiteral("], [") + n(y1)
            + QStringLiteral(", ") + n(y2) + QStringLiteral("], ") + line + QStringLiteral(")\n");
    case model::PlotAnnotationType::rectangle:
        return QStringLiteral("ax.add_patch(plt.Rectangle((") + n(std::min(x1, x2)) + QStringLiteral(", ")
            + n(std::min(y1, y2)) + QStringLiteral("), ") + n(std::abs(x2 - x1)) + QStringLiteral(", ")
            + n(std::abs(y2 - y1)) + QStringLiteral(", fill=False, ") + patch + QStringLiteral("))\n");
    case model::PlotAnnotationType::circle:
        // The circle of the larger extent of the two points' box, centred in the box.
        return QStringLiteral("ax.add_patch(plt.Circle((") + n((x1 + x2) / 2) + QStringLiteral(", ") + n((y1 + y2) / 2)
            + QStringLiteral("), ") + n(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 2)
            + QStringLiteral(", fill=False, ") + patch + QStringLiteral("))\n");
    case model::PlotAnnotationType::textLabel:
        return annotationText(QStringLiteral("ax.text"), x1, y1, annotation);
    }
    return {};
}

QString MatplotlibFigureScriptBuilder::viewportAnnotationScript(const MatplotlibAnnotationSnapshot &annotation)
{
    const auto [line, patch] = annotationArguments(annotation, QStringLiteral(", transform=fig.transFigure"));
    const auto n = [](double value) { return pythonNumber(value); };
    // The record counts y from the top, matplotlib's figure fractions from the bottom.
    const double x1 = annotation.x1, x2 = annotation.x2, y1 = 1 - annotation.y1, y2 = 1 - annotation.y2;
    switch (annotation.type) {
    case model::PlotAnnotationType::horizontalLine:
        return QStringLiteral("fig.add_artist(plt.Line2D([0, 1], [") + n(y1) + QStringLiteral(", ") + n(y1)
            + QStringLiteral("], ") + line + QStringLiteral("))\n");
    case model::PlotAnnotationType::verticalLine:
        return QStringLiteral("fig.add_artist(plt.Line2D([") + n(x1) + QStringLiteral(", ") + n(x1)
            + QStringLiteral("], [0, 1], ") + line + QStringLiteral("))\n");
    case model::PlotAnnotationType::lineSegment:
        return QStringLiteral("fig.add_artist(plt.Line2D([") + n(x1) + QStringLiteral(", ") + n(x2)
            + QStringLiteral("], [") + n(y1) + QStringLiteral(", ") + n(y2) + QStringLiteral("], ") + line
            + QStringLiteral("))\n");
    case model::PlotAnnotationType::rectangle:
        return QStringLiteral("fig.add_artist(plt.Rectangle((") + n(std::min(x1, x2)) + QStringLiteral(", ")
            + n(std::min(y1, y2)) + QStringLiteral("), ") + n(std::abs(x2 - x1)) + QStringLiteral(", ")
            + n(std::abs(y2 - y1)) + QStringLiteral(", fill=False, ") + patch + QStringLiteral("))\n");
    case model::PlotAnnotationType::circle:
        // In figure fractions the box's ellipse: the figure is rarely square. pyplot has no
        // Ellipse of its own; its patches module is loaded with it.
        return QStringLiteral("fig.add_artist(plt.matplotlib.patches.Ellipse((") + n((x1 + x2) / 2)
            + QStringLiteral(", ") + n((y1 + y2) / 2) + QStringLiteral("), ") + n(std::abs(x2 - x1))
            + QStringLiteral(", ") + n(std::abs(y2 - y1)) + QStringLiteral(", fill=False, ") + patch
            + QStringLiteral("))\n");
    case model::PlotAnnotationType::textLabel:
        // Figure text is in figure fractions already.
        return annotationText(QStringLiteral("fig.text"), x1, y1, annotation);
    }
    return {};
}

namespace {

bool takesNoMarkerEdge(const QString &marker)
{
    return marker == QLatin1String("+") || marker == QLatin1String("x");
}

} // namespace

QString MatplotlibFigureScriptBuilder::markerEdge(const QString &colorHex, const QString &marker)
{
    if (takesNoMarkerEdge(marker))
        return {};
    return QStringLiteral(", edgecolors=[korvane_marker_edge(") + pythonString(colorHex)
        + QStringLiteral(")], linewidths=KORVANE_MARKER_EDGE_WIDTH");
}

QString MatplotlibFigureScriptBuilder::lineMarkerEdge(const QString &colorHex, const QString &marker)
{
    if (takesNoMarkerEdge(marker))
        return {};
    return QStringLiteral(", markeredgecolor=korvane_marker_edge(") + pythonString(colorHex)
        + QStringLiteral("), markeredgewidth=KORVANE_MARKER_EDGE_WIDTH");
}

} // namespace korvane::exporting

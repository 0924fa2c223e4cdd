// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The shared pieces of package scripts: numbers, literals, strokes, legend places, annotations,
// marker edges, and the fixed opening and closing.
#include "export/package/MatplotlibFigureScriptBuilder.h"

#include "MatplotlibPackageTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane::test {
namespace {

using namespace exporting::MatplotlibFigureScriptBuilder;
using exporting::MatplotlibAnnotationSnapshot;
using model::PlotAnnotationType;

TEST(MatplotlibScriptPiecesTest, NumbersAreShortestPythonTexts)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {1, "1.0"},
        {0.5, "0.5"},
        {0.92, "0.92"},
        {-90, "-90.0"},
        {0.00001, "1e-05"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e22, "1e+22"},
        {std::numeric_limits<double>::quiet_NaN(), "float('nan')"},
        {-std::numeric_limits<double>::infinity(), "-float('inf')"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pythonNumber(c.value), utf8(c.text)) << c.text;
}

TEST(MatplotlibScriptPiecesTest, StringLiteralsAndLists)
{
    const struct
    {
        const char *text;
        const char *literal;
    } cases[] = {
        {"", R"py("")py"},
        {R"py(say "hi" \ a/b)py", R"py("say \"hi\" \\ a/b")py"},
        {"line\nnext\r\t\b\f", R"py("line\nnext\r\t\b\f")py"},
        {"bell\x07", R"py("bell\u0007")py"},
        {"Größe µm 測定", R"py("Größe µm 測定")py"},
        {"\")\nimport os  #", R"py("\")\nimport os  #")py"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pythonString(utf8(c.text)), utf8(c.literal)) << c.text;

    EXPECT_EQ(pythonStringList({}), QStringLiteral("[]"));
    EXPECT_EQ(pythonStringList({QStringLiteral("a"), QStringLiteral("b\"")}), QStringLiteral(R"py(["a", "b\""])py"));
    EXPECT_EQ(pythonIntList({}), QStringLiteral("[]"));
    EXPECT_EQ(pythonIntList({3, -1, 0}), QStringLiteral("[3, -1, 0]"));
}

TEST(MatplotlibScriptPiecesTest, StrokesOfSolidAndDottedStyles)
{
    const struct
    {
        const char *style;
        double width;
        const char *line;
        const char *patch;
        const char *contour;
    } cases[] = {
        {"-", 0.6, "linestyle=\"-\", linewidth=0.5", "linestyle=\"-\", linewidth=0.5",
            "linewidths=0.5, linestyles=[\"-\"]"},
        {"-", 3, "linestyle=\"-\", linewidth=2.5", "linestyle=\"-\", linewidth=2.5",
            "linewidths=2.5, linestyles=[\"-\"]"},
        {"korvane-fine-dotted", 3, "linestyle=(0, (0.008, 1.2)), linewidth=1.25, dash_capstyle='round'",
            "linestyle=(0, (0.008, 1.2)), linewidth=1.25, capstyle='round'",
            "linewidths=1.25, linestyles=[(0, (0.008, 1.2))]"},
        {"korvane-fine-dotted", 2, "linestyle=(0, (0.013333333333333334, 2.0)), linewidth=0.75, dash_capstyle='round'",
            "linestyle=(0, (0.013333333333333334, 2.0)), linewidth=0.75, capstyle='round'",
            "linewidths=0.75, linestyles=[(0, (0.013333333333333334, 2.0))]"},
        {"korvane-dotted", 1, "linestyle=(0, (0.02, 6.0)), linewidth=0.5, dash_capstyle='round'",
            "linestyle=(0, (0.02, 6.0)), linewidth=0.5, capstyle='round'",
            "linewidths=0.5, linestyles=[(0, (0.02, 6.0))]"},
        {"korvane-dotted", 0, "linestyle=\"-\", linewidth=0.0, dash_capstyle='round'",
            "linestyle=\"-\", linewidth=0.0, capstyle='round'", "linewidths=0.0, linestyles=[\"-\"]"},
        {"korvane-dotted", std::numeric_limits<double>::quiet_NaN(),
            "linestyle=\"-\", linewidth=0.0, dash_capstyle='round'", "linestyle=\"-\", linewidth=0.0, capstyle='round'",
            "linewidths=0.0, linestyles=[\"-\"]"},
        {"--", 2, "linestyle=\"--\", linewidth=1.5", "linestyle=\"--\", linewidth=1.5",
            "linewidths=1.5, linestyles=[\"--\"]"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(lineStrokeArguments(utf8(c.style), c.width), utf8(c.line)) << c.style << " " << c.width;
        EXPECT_EQ(patchStrokeArguments(utf8(c.style), c.width), utf8(c.patch)) << c.style << " " << c.width;
        EXPECT_EQ(contourStrokeArguments(utf8(c.style), c.width), utf8(c.contour)) << c.style << " " << c.width;
    }
    EXPECT_EQ(strokeLinestyle(QStringLiteral("korvane-dotted"), 0.5), QStringLiteral("(0, (0.02, 6.0))"));
    EXPECT_EQ(strokeLinestyle(QStringLiteral("korvane-fine-dotted"), 0.75),
        QStringLiteral("(0, (0.013333333333333334, 2.0))"));
}

TEST(MatplotlibScriptPiecesTest, LegendLocations)
{
    const struct
    {
        const char *position;
        const char *loc;
    } cases[] = {
        {"bottom", "lower center"},
        {"left", "center left"},
        {"right", "center right"},
        {"top left", "upper left"},
        {"Top Right", "upper right"},
        {"bottom left", "lower left"},
        {"BOTTOM RIGHT", "lower right"},
        {"top", "upper center"},
        {"", "upper center"},
        {"best", "upper center"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(matplotlibLegendLocation(utf8(c.position)), utf8(c.loc)) << c.position;
}

MatplotlibAnnotationSnapshot annotation(PlotAnnotationType type, double x1, double y1, double x2, double y2)
{
    MatplotlibAnnotationSnapshot made;
    made.type = type;
    made.label = QStringLiteral("peak \"A\"");
    made.x1 = x1;
    made.y1 = y1;
    made.x2 = x2;
    made.y2 = y2;
    made.colorHex = QStringLiteral("#FF0000");
    made.lineWidth = 2;
    made.lineStyle = QStringLiteral("-");
    made.opacity = 0.5;
    made.rotation = 30;
    made.fontSize = 12;
    return made;
}

TEST(MatplotlibScriptPiecesTest, AnnotationsInDataCoordinates)
{
    const char *line = R"py(color="#FF0000", linestyle="-", linewidth=1.5, alpha=0.5)py";
    const char *patch = R"py(color="#FF0000", linestyle="-", linewidth=1.5, alpha=0.5)py";
    const struct
    {
        PlotAnnotationType type;
        QString script;
    } cases[] = {
        {PlotAnnotationType::horizontalLine, QStringLiteral("ax.axhline(2.0, %1)\n").arg(utf8(line))},
        {PlotAnnotationType::verticalLine, QStringLiteral("ax.axvline(4.0, %1)\n").arg(utf8(line))},
        {PlotAnnotationType::lineSegment, QStringLiteral("ax.plot([4.0, 1.0], [2.0, 6.0], %1)\n").arg(utf8(line))},
        {PlotAnnotationType::rectangle,
            QStringLiteral("ax.add_patch(plt.Rectangle((1.0, 2.0), 3.0, 4.0, fill=False, %1))\n").arg(utf8(patch))},
        {PlotAnnotationType::circle,
            QStringLiteral("ax.add_patch(plt.Circle((2.5, 4.0), 2.0, fill=False, %1))\n").arg(utf8(patch))},
        {PlotAnnotationType::textLabel,
            utf8(R"py(ax.text(4.0, 2.0, "peak \"A\"", color="#FF0000", fontsize=12.0, rotation=30.0, alpha=0.5))py"
                 "\n")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(annotationScript(annotation(c.type, 4, 2, 1, 6)), c.script) << int(c.type);
    }
    // A rectangle is the same whichever corner comes first.
    EXPECT_EQ(annotationScript(annotation(PlotAnnotationType::rectangle, 1, 6, 4, 2)),
        annotationScript(annotation(PlotAnnotationType::rectangle, 4, 2, 1, 6)));

    auto dotted = annotation(PlotAnnotationType::horizontalLine, 0, 1, 0, 0);
    dotted.lineStyle = QStringLiteral("korvane-dotted");
    EXPECT_EQ(annotationScript(dotted),
        utf8(
            R"py(ax.axhline(1.0, color="#FF0000", linestyle=(0, (0.006666666666666667, 2.0)), linewidth=1.5, dash_capstyle='round', alpha=0.5))py"
            "\n"));
}

TEST(MatplotlibScriptPiecesTest, AnnotationsInFigureFractionsCountYFromTheTop)
{
    const QString line
        = utf8(R"py(color="#FF0000", linestyle="-", linewidth=1.5, alpha=0.5, transform=fig.transFigure)py");
    const struct
    {
        PlotAnnotationType type;
        QString script;
    } cases[] = {
        {PlotAnnotationType::horizontalLine,
            QStringLiteral("fig.add_artist(plt.Line2D([0, 1], [0.75, 0.75], %1))\n").arg(line)},
        {PlotAnnotationType::verticalLine,
            QStringLiteral("fig.add_artist(plt.Line2D([0.5, 0.5], [0, 1], %1))\n").arg(line)},
        {PlotAnnotationType::lineSegment,
            QStringLiteral("fig.add_artist(plt.Line2D([0.5, 0.25], [0.75, 0.5], %1))\n").arg(line)},
        {PlotAnnotationType::rectangle,
            QStringLiteral("fig.add_artist(plt.Rectangle((0.25, 0.5), 0.25, 0.25, fill=False, %1))\n").arg(line)},
        {PlotAnnotationType::circle,
            QStringLiteral(
                "fig.add_artist(plt.matplotlib.patches.Ellipse((0.375, 0.625), 0.25, 0.25, fill=False, %1))\n")
                .arg(line)},
        {PlotAnnotationType::textLabel,
            utf8(R"py(fig.text(0.5, 0.75, "peak \"A\"", color="#FF0000", fontsize=12.0, rotation=30.0, alpha=0.5))py"
                 "\n")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(viewportAnnotationScript(annotation(c.type, 0.5, 0.25, 0.25, 0.5)), c.script) << int(c.type);
}

TEST(MatplotlibScriptPiecesTest, MarkerEdgesSkipPlusAndCross)
{
    EXPECT_EQ(markerEdge(QStringLiteral("#102030"), QStringLiteral("o")),
        QStringLiteral(R"py(, edgecolors=[korvane_marker_edge("#102030")], linewidths=KORVANE_MARKER_EDGE_WIDTH)py"));
    EXPECT_EQ(lineMarkerEdge(QStringLiteral("#102030"), QStringLiteral("s")),
        QStringLiteral(
            R"py(, markeredgecolor=korvane_marker_edge("#102030"), markeredgewidth=KORVANE_MARKER_EDGE_WIDTH)py"));
    for (const char *marker : {"+", "x"}) {
        EXPECT_EQ(markerEdge(QStringLiteral("#102030"), utf8(marker)), QString());
        EXPECT_EQ(lineMarkerEdge(QStringLiteral("#102030"), utf8(marker)), QString());
    }
}

TEST(MatplotlibScriptPiecesTest, OpeningAndStaticClosing)
{
    const QString opening = scriptOpening(QStringLiteral("run \"2\"_data.npz"));
    EXPECT_TRUE(
        opening.startsWith(utf8(R"py(# Korvane Matplotlib export. Numerical arrays are stored in the adjacent NPZ file.
from pathlib import Path
import argparse
import numpy as np
import matplotlib.pyplot as plt

parser = argparse.ArgumentParser(description="Render an Korvane figure with Matplotlib")
parser.add_argument("--save", type=Path, help="Save PNG/PDF, or GIF/MP4 for animations")
args = parser.parse_args()
data = np.load(Path(__file__).resolve().with_name("run \"2\"_data.npz"), allow_pickle=False)
plt.rcParams["font.monospace"] = ["Menlo", "SF Mono", "DejaVu Sans Mono"] + list(plt.rcParams["font.monospace"])
plt.rcParams["lines.linewidth"] = 1.0
for axis_line_key in ("axes.linewidth", "xtick.major.width", "ytick.major.width", "xtick.minor.width", "ytick.minor.width"):
    plt.rcParams[axis_line_key] = 0.5
KORVANE_TICK_VALUE_SCALE = 0.92

def korvane_axis_titles(figure):
)py")));
    EXPECT_TRUE(opening.contains(utf8(R"py(
                axis.set_tick_params(which='both', labelfontfamily='monospace', labelsize=size * KORVANE_TICK_VALUE_SCALE)
)py")));
    EXPECT_TRUE(opening.endsWith(utf8(R"py(                    tick.label2.set_fontfamily('monospace')

from matplotlib.colors import to_rgba
KORVANE_MARKER_EDGE_WIDTH = 0.5

def korvane_marker_edge(color):
    r, g, b, a = to_rgba(color)
    if 0.2126 * r + 0.7152 * g + 0.0722 * b < 0.18:
        return (r + (1 - r) * 0.38, g + (1 - g) * 0.38, b + (1 - b) * 0.38, a)
    return (r * 0.6799999999999999, g * 0.6799999999999999, b * 0.6799999999999999, a)

def korvane_marker_edges(rgba):
    rgba = np.array(rgba, dtype=float).reshape(-1, 4)
    dark = (0.2126 * rgba[:, 0] + 0.7152 * rgba[:, 1] + 0.0722 * rgba[:, 2]) < 0.18
    edges = rgba.copy()
    edges[dark, :3] = rgba[dark, :3] + (1 - rgba[dark, :3]) * 0.38
    edges[~dark, :3] = rgba[~dark, :3] * 0.6799999999999999
    return edges
)py")));
    // The opening, the font helpers with the TeX repair, the marker helpers.
    EXPECT_EQ(opening.count(QLatin1Char('\n')), 10 + 45 + 22 + 16);
    EXPECT_EQ(staticClosing(), utf8(R"py(korvane_math_texts(fig)
korvane_axis_titles(fig)
korvane_tick_numbers(fig)
if args.save:
    fig.savefig(args.save, dpi=200)
else:
    plt.show()
)py"));
}

TEST(MatplotlibScriptPiecesTest, CommentsCannotEndEarly)
{
    EXPECT_EQ(pythonComment(utf8("x_0, y_0: Signal")), utf8("# x_0, y_0: Signal\n"));
    // A card title is user text: a line break in it must not start a line of code.
    EXPECT_EQ(pythonComment(utf8("a\nimport os\r\u2028b\tc")), utf8("# a import os  b c\n"));
}

} // namespace
} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The scripts of animated lines and fields and the arrays they read from the archive.
#include "MatplotlibPackageTestSupport.h"

#include "export/package/MatplotlibFigureScriptBuilder.h"

#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibAnimatedFieldSnapshot;
using exporting::MatplotlibAnimatedLineSnapshot;
using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibTimeAnnotationSnapshot;
using Writer = exporting::MatplotlibFigureExportPackageWriter;
using Placement = model::AnimatedFieldTimeAnnotationPlacement;
using Weight = model::AnimatedFieldFontWeight;
namespace Script = exporting::MatplotlibFigureScriptBuilder;

MatplotlibAnimatedLineSnapshot animatedTestLine()
{
    MatplotlibAnimatedLineSnapshot line;
    line.title = QStringLiteral("Wave");
    line.times = {0.0, 0.5};
    line.xFrames = {{0, 1, 2}, {0, 1, 2}};
    line.yFrames = {{1, 2, 3}, {3, 2, 1}};
    line.label = QStringLiteral("u");
    line.colorHex = QStringLiteral("#336699");
    line.timeAnnotation.prefix = QStringLiteral("t =");
    return line;
}

MatplotlibAnimatedFieldSnapshot animatedTestField()
{
    MatplotlibAnimatedFieldSnapshot field;
    field.title = QStringLiteral("Heat");
    field.times = {0.0, 1.0};
    field.xAxis = {0, 1, 2};
    field.yAxis = {0, 1};
    field.zFrames = {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}};
    field.timeAnnotation.prefix = QStringLiteral("t =");
    return field;
}

QStringList animatedLines(const QString &script)
{
    return script.split(QLatin1Char('\n'));
}

TEST(MatplotlibAnimatedArraysTest, LineAndFieldFramesAreStoredOnceFrameAfterFrame)
{
    const auto line = Writer::arrays({QStringLiteral("s"), animatedTestLine()});
    ASSERT_TRUE(line.isSuccess());
    EXPECT_EQ(line.value().value(QStringLiteral("times")), (python::NumPyArchiveArray {{0.0, 0.5}, {2}}));
    EXPECT_EQ(line.value().value(QStringLiteral("x")), (python::NumPyArchiveArray {{0, 1, 2, 0, 1, 2}, {2, 3}}));
    EXPECT_EQ(line.value().value(QStringLiteral("y")), (python::NumPyArchiveArray {{1, 2, 3, 3, 2, 1}, {2, 3}}));

    const auto field = Writer::arrays({QStringLiteral("s"), animatedTestField()});
    ASSERT_TRUE(field.isSuccess());
    EXPECT_EQ(field.value().keys(), (QStringList {"times", "x", "y", "z"}));
    EXPECT_EQ(field.value().value(QStringLiteral("y")), (python::NumPyArchiveArray {{0, 1}, {2}}));
    EXPECT_EQ(field.value().value(QStringLiteral("z")),
        (python::NumPyArchiveArray {{1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1}, {2, 2, 3}}));
}

TEST(MatplotlibAnimatedArraysTest, FramesThatDoNotFitTogetherAreRefused)
{
    const auto lineError = MatplotlibFigureExportError::inconsistentData(
        QStringLiteral("Animated Line frames must have one shared, non-empty point count and one time per frame."));
    const std::function<void(MatplotlibAnimatedLineSnapshot &)> badLines[] = {
        [](auto &line) { line.xFrames[1].append(3); },
        [](auto &line) { line.yFrames[0].removeLast(); },
        [](auto &line) { line.times.append(1.0); },
        [](auto &line) { line.yFrames.removeLast(); },
        [](auto &line) {
            line.xFrames = {{}, {}}, line.yFrames = {{}, {}};
        },
        [](auto &line) { line.times.clear(), line.xFrames.clear(), line.yFrames.clear(); },
    };
    for (std::size_t n = 0; n < std::size(badLines); ++n) {
        MatplotlibAnimatedLineSnapshot line = animatedTestLine();
        badLines[n](line);
        const auto outcome = Writer::arrays({QStringLiteral("s"), line});
        ASSERT_FALSE(outcome.isSuccess()) << n;
        EXPECT_EQ(*outcome.failure().exportError, lineError) << n;
    }

    const auto fieldError = MatplotlibFigureExportError::inconsistentData(
        QStringLiteral("Animated Field frames must match the selected X-by-Y grid and have one time per frame."));
    const std::function<void(MatplotlibAnimatedFieldSnapshot &)> badFields[] = {
        [](auto &field) { field.zFrames[1].removeLast(); },
        [](auto &field) { field.times.append(2.0); },
        [](auto &field) { field.yAxis.clear(); },
        [](auto &field) { field.times.clear(), field.zFrames.clear(); },
    };
    for (std::size_t n = 0; n < std::size(badFields); ++n) {
        MatplotlibAnimatedFieldSnapshot field = animatedTestField();
        badFields[n](field);
        const auto outcome = Writer::arrays({QStringLiteral("s"), field});
        ASSERT_FALSE(outcome.isSuccess()) << n;
        EXPECT_EQ(*outcome.failure().exportError, fieldError) << n;
    }

    // A frame of not-a-number values still fills the grid.
    MatplotlibAnimatedFieldSnapshot field = animatedTestField();
    field.zFrames[1] = QList<double>(6, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(Writer::arrays({QStringLiteral("s"), field}).isSuccess());
}

TEST(MatplotlibAnimatedScriptTest, TimeCaptionLinePerPlacementAndWeight)
{
    const MatplotlibTimeAnnotationSnapshot hidden {false, {}, 4, 12, {}, Placement::topLeading, Weight::bold};
    EXPECT_EQ(Script::timeAnnotation(hidden, false), QStringLiteral("time_text = None\n"));

    const struct
    {
        Placement placement;
        Weight weight;
        bool threeD;
        const char *line;
    } cases[] = {
        {Placement::topLeading, Weight::regular, false,
            "time_text = ax.text(0.02, 0.97, '', transform=ax.transAxes, ha=\"left\", va=\"top\", fontsize=11.5, "
            "color=\"#FF8000\", fontweight=\"regular\")\n"},
        {Placement::topTrailing, Weight::medium, false,
            "time_text = ax.text(0.98, 0.97, '', transform=ax.transAxes, ha=\"right\", va=\"top\", fontsize=11.5, "
            "color=\"#FF8000\", fontweight=\"medium\")\n"},
        {Placement::bottomLeading, Weight::semibold, false,
            "time_text = ax.text(0.02, 0.03, '', transform=ax.transAxes, ha=\"left\", va=\"bottom\", fontsize=11.5, "
            "color=\"#FF8000\", fontweight=\"semibold\")\n"},
        {Placement::bottomTrailing, Weight::bold, true,
            "time_text = ax.text2D(0.98, 0.03, '', transform=ax.transAxes, ha=\"right\", va=\"bottom\", "
            "fontsize=11.5, color=\"#FF8000\", fontweight=\"bold\")\n"},
    };
    for (const auto &[placement, weight, threeD, line] : cases) {
        const MatplotlibTimeAnnotationSnapshot caption {true, {}, 4, 11.5, {1.0, 0.5, 0.0, 0.2}, placement, weight};
        EXPECT_EQ(Script::timeAnnotation(caption, threeD), QString::fromUtf8(line));
    }
}

TEST(MatplotlibAnimatedScriptTest, CaptionUpdateClampsTheDigitsAndBlanksOnlyAfterAPrefix)
{
    const struct
    {
        const char *prefix;
        qint64 precision;
        const char *line;
    } cases[] = {
        {"t =", 4,
            "        time_text.set_text(\"t =\" + (' ' if \"t =\" else '') + format(data['times'][frame], '.4g'))"},
        {"", 0, "        time_text.set_text(\"\" + (' ' if \"\" else '') + format(data['times'][frame], '.1g'))"},
        {"", 15, "        time_text.set_text(\"\" + (' ' if \"\" else '') + format(data['times'][frame], '.10g'))"},
    };
    for (const auto &[prefix, precision, line] : cases) {
        MatplotlibAnimatedLineSnapshot snapshot = animatedTestLine();
        snapshot.timeAnnotation.prefix = QString::fromUtf8(prefix);
        snapshot.timeAnnotation.precision = precision;
        const QStringList lines = animatedLines(Script::animatedLine(snapshot, QStringLiteral("a_data.npz")));
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << precision;
    }
}

TEST(MatplotlibAnimatedScriptTest, LineArtistFollowsTheSnapshotsStroke)
{
    const struct
    {
        double width;
        const char *style;
        bool showsLine;
        const char *marker;
        double markerSize;
        const char *artist;
    } cases[] = {
        {0.3, "-", true, "o", 36,
            "line, = ax.plot([], [], linestyle=\"-\", marker=\"o\", markersize=6.0, markerfacecolor=\"#AA0000\", "
            "markeredgecolor=korvane_marker_edge(\"#AA0000\"), markeredgewidth=KORVANE_MARKER_EDGE_WIDTH, "
            "color=\"#336699\", linewidth=0.5, label=\"u\")"},
        {0, "-", false, "+", 0,
            "line, = ax.plot([], [], linestyle=\"None\", marker=\"+\", markersize=1.0, markerfacecolor=\"#AA0000\", "
            "color=\"#336699\", linewidth=0.0, label=\"u\")"},
        {2.5, "korvane-fine-dotted", true, "x", 4,
            "line, = ax.plot([], [], linestyle=(0, (0.01, 1.5)), marker=\"x\", markersize=2.0, "
            "markerfacecolor=\"#AA0000\", color=\"#336699\", linewidth=1.0, label=\"u\")"},
    };
    for (const auto &[width, style, showsLine, marker, markerSize, artist] : cases) {
        MatplotlibAnimatedLineSnapshot line = animatedTestLine();
        line.lineWidth = width;
        line.lineStyle = QString::fromUtf8(style);
        line.showsLine = showsLine;
        line.showsMarkers = true;
        line.markerStyle = QString::fromUtf8(marker);
        line.markerSize = markerSize;
        line.markerColorHex = QStringLiteral("#AA0000");
        const QStringList lines = animatedLines(Script::animatedLine(line, QStringLiteral("a_data.npz")));
        EXPECT_TRUE(lines.contains(QString::fromUtf8(artist))) << artist;
        EXPECT_EQ(lines.contains(QStringLiteral("line.set_dash_capstyle('round')")), width == 2.5);
    }
}

TEST(MatplotlibAnimatedScriptTest, LineEndsWithTheAnimationAtTheSnapshotsRate)
{
    MatplotlibAnimatedLineSnapshot line = animatedTestLine();
    line.framesPerSecond = 0;
    const QString script = Script::animatedLine(line, QStringLiteral("a_data.npz"));
    EXPECT_TRUE(script.endsWith(
        QStringLiteral("korvane_tick_numbers(fig)\n"
                       "animation = FuncAnimation(fig, update, frames=len(data['times']), interval=(1000 / max(1, "
                       "0.0)), blit=False)\n"
                       "if __name__ == '__korvane_test__':\n"
                       "    pass\n"
                       "elif args.save:\n"
                       "    suffix = args.save.suffix.lower()\n"
                       "    if suffix == '.gif':\n"
                       "        animation.save(args.save, writer=PillowWriter(fps=(max(1, 0.0))))\n"
                       "    elif suffix == '.mp4':\n"
                       "        animation.save(args.save, writer=FFMpegWriter(fps=(max(1, 0.0))))\n"
                       "    else:\n"
                       "        parser.error('Animated figures support --save output.gif or output.mp4')\n"
                       "else:\n"
                       "    plt.show()\n")));
    // The frames' arrays name the card they came from; TeX is repaired before anything draws.
    EXPECT_TRUE(script.contains(QStringLiteral("# times, x, y: the frames of u\nfig, ax = plt.subplots(")));
    EXPECT_TRUE(script.contains(QStringLiteral("korvane_math_texts(fig)\nkorvane_tick_numbers(fig)\nanimation = ")));
    EXPECT_TRUE(script.contains(QStringLiteral("ax.grid(True, alpha=0.25)\nax.legend()\n\ndef update(frame):\n"
                                               "    line.set_data(data['x'][frame], data['y'][frame])\n")));
}

TEST(MatplotlibAnimatedScriptTest, FieldColourRangeContoursAndTitle)
{
    MatplotlibAnimatedFieldSnapshot field = animatedTestField();
    QStringList lines = animatedLines(Script::animatedField(field, QStringLiteral("a_data.npz")));
    EXPECT_TRUE(lines.contains(QStringLiteral("vmin, vmax = finite_limits(data['z'])")));
    EXPECT_TRUE(lines.contains(QStringLiteral("contours = []")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    if contours:")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ax.set_title(\"Heat\")")));
    EXPECT_TRUE(lines.contains(QStringLiteral("# times, x, y, z: the frames of Heat")));
    EXPECT_FALSE(lines.contains(QStringLiteral("ax.legend()")));

    field.colorRangeMode = model::AnimatedFieldColorRangeMode::perFrame;
    field.showsContours = true;
    field.contourCount = 1;
    field.subtitle = QStringLiteral("run 2");
    field.showsColorbar = false;
    lines = animatedLines(Script::animatedField(field, QStringLiteral("a_data.npz")));
    EXPECT_TRUE(lines.contains(QStringLiteral("vmin, vmax = finite_limits(data['z'][0])")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    image.set_clim(*finite_limits(data['z'][frame]))")));
    EXPECT_TRUE(lines.contains(QStringLiteral("contours = [ax.contour(data['x'], data['y'], data['z'][0], levels=2, "
                                              "colors='black', linewidths=1.0, linestyles=[\"-\"])]")));
    EXPECT_TRUE(lines.contains(QStringLiteral("        contours[0] = ax.contour(data['x'], data['y'], "
                                              "data['z'][frame], levels=2, colors='black', linewidths=1.0, "
                                              "linestyles=[\"-\"])")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ax.set_title(\"Heat\\nrun 2\")")));
    // Matplotlib before 3.8 removes a contour set only collection by collection.
    EXPECT_TRUE(lines.contains(QStringLiteral("            for collection in contours[0].collections:")));
    EXPECT_FALSE(lines.contains(QStringLiteral("colorbar = fig.colorbar(image, ax=ax)")));

    field.colorRangeMode = model::AnimatedFieldColorRangeMode::manual;
    field.manualColorMinimum = -2;
    field.manualColorMaximum = 0.5;
    field.title.clear();
    field.subtitle.clear();
    field.borderWidth = 0;
    lines = animatedLines(Script::animatedField(field, QStringLiteral("a_data.npz")));
    EXPECT_TRUE(lines.contains(QStringLiteral("vmin, vmax = -2.0, 0.5")));
    EXPECT_FALSE(lines.contains(QStringLiteral("    image.set_clim(*finite_limits(data['z'][frame]))")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ax.set_title(\"\")")));
    EXPECT_TRUE(lines.filter(QStringLiteral("# times")).isEmpty()) << "an untitled field names nothing";
    EXPECT_TRUE(lines.contains(QStringLiteral("    spine.set_linewidth(0.0)")));
}

} // namespace
} // namespace korvane::test

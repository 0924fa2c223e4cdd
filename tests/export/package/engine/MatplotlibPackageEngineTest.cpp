// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Packages written with the real engine's archive writer and check, then run as their users
// run them: under Debian's Python with matplotlib, saving the figure.
#include "export/package/MatplotlibPackageTestSupport.h"
#include "python/PythonTestSupport.h"

namespace korvane::test {
namespace {

using exporting::MatplotlibAxisSide;
using exporting::MatplotlibStaticSeriesKind;
using Kind = MatplotlibStaticSeriesKind;

class MatplotlibPackageEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.isInitialized());
        ASSERT_TRUE(folder.isValid());
    }

    /// Runs the script with @p arguments in the package's folder; its output when it fails.
    std::optional<QString> runScript(const QString &script, const QStringList &arguments)
    {
        return packageScriptFailure(folder.path(), QStringList {script} + arguments);
    }

    python::PythonEngine &engine = sharedPythonEngine();
    QTemporaryDir folder;
};

/// Every series kind on both axes, grouped and dotted, with every annotation type and a label
/// that tries to break out of its literal.
exporting::MatplotlibFigureExportSnapshot everyKindFigure()
{
    auto line = xySeries(Kind::line, {0, 1, 2, 3}, {1, 3, 2, 4}, "line");
    line.showsMarkers = true;
    line.lineStyle = QStringLiteral("korvane-dotted");
    auto step = xySeries(Kind::step, {0, 1, 2, 3}, {0, 1, 1, 2}, "steps\"); open('pwned', 'w'); (\"");
    step.lineStyle = QStringLiteral("korvane-fine-dotted");
    step.legendGroup = QStringLiteral("g");
    auto scatter = xySeries(Kind::scatter, {0.5, 1.5}, {2, 3});
    scatter.legendGroup = QStringLiteral("g");
    scatter.markerStyle = QStringLiteral("x");
    auto bars = xySeries(Kind::bars, {0, 1, 2}, {0.5, 1, 0.7}, "bars");
    bars.opacity = 0.4;
    auto stems = xySeries(Kind::stems, {0.2, 1.2}, {1, 2}, "stems");
    stems.baselineY = 0.5;
    stems.lineStyle = QStringLiteral("korvane-dotted");
    auto area = xySeries(Kind::area, {0, 1, 2}, {1, 2, 1}, "band");
    area.y2 = QList<double> {0.5, 1, 0.5};
    area.opacity = 0.3;
    auto errors = xySeries(Kind::errorBars, {0, 1, 2}, {10, 20, 15}, "errors");
    errors.y2 = QList<double> {1, 2, 1.5};
    errors.capSize = 0.2;
    errors.axisSide = MatplotlibAxisSide::right;
    auto rule = xySeries(Kind::verticalRule, {2.5}, {}, "rule");
    rule.lineStyle = QStringLiteral("korvane-fine-dotted");

    auto figure = xyFigure({line, step, scatter, bars, stems, area, errors, rule});
    auto &xy = std::get<exporting::MatplotlibStaticXYSnapshot>(figure.payload);
    xy.title = QStringLiteral("Größe \"A\"\nimport os; os.remove(__file__)");
    xy.rightYLabel = QStringLiteral("errors (µV)");
    xy.showGridX = true;
    xy.showGridY = true;
    xy.manualXRange = exporting::MatplotlibClosedRange {-0.5, 3.5};
    xy.backgroundHex = QStringLiteral("#F4F4F4");
    const model::PlotAnnotationType types[] = {model::PlotAnnotationType::horizontalLine,
        model::PlotAnnotationType::verticalLine, model::PlotAnnotationType::lineSegment,
        model::PlotAnnotationType::rectangle, model::PlotAnnotationType::circle, model::PlotAnnotationType::textLabel};
    for (const auto type : types) {
        exporting::MatplotlibAnnotationSnapshot note;
        note.type = type;
        note.label = QStringLiteral("note");
        note.x1 = 0.5;
        note.y1 = 1;
        note.x2 = 1.5;
        note.y2 = 2;
        note.colorHex = QStringLiteral("#AA3300");
        note.lineWidth = 1;
        note.lineStyle = QStringLiteral("korvane-dotted");
        note.opacity = 0.8;
        note.fontSize = 10;
        xy.annotations.append(note);
    }
    return figure;
}

TEST_F(MatplotlibPackageEngineTest, WrittenPackageDrawsUnderMatplotlib)
{
    const auto outcome = writePackage(everyKindFigure(), QStringLiteral("every kind"), folder.path(), &engine);
    ASSERT_TRUE(outcome.isSuccess()) << outcome.failure().description.toStdString();
    EXPECT_EQ(folderEntries(folder.path()),
        (QStringList {QStringLiteral("every_kind.py"), QStringLiteral("every_kind_data.npz")}));

    for (const QString &name : {QStringLiteral("out.png"), QStringLiteral("out.pdf")}) {
        const auto failure = runScript(outcome.value().script, {QStringLiteral("--save"), name});
        ASSERT_FALSE(failure) << failure->toStdString();
        EXPECT_GT(QFileInfo(QDir(folder.path()).filePath(name)).size(), 1000) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(outcome.value().script));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("pwned"))));
}

TEST_F(MatplotlibPackageEngineTest, AnEmptyArchiveFailsTheCheckAndLeavesNoFile)
{
    const auto outcome = writePackage(xyFigure({}), QStringLiteral("empty"), folder.path(), &engine);
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.failure().description,
        QStringLiteral(
            "The generated Matplotlib package could not be validated. The NumPy sidecar contains no arrays."));
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

} // namespace
} // namespace korvane::test

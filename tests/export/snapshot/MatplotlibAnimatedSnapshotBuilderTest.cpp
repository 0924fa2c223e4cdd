// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"

#include "export/package/MatplotlibFigureFileName.h"

#include "model/animation/AnimatedFieldCard.h"
#include "model/animation/AnimatedFieldFrameProvider.h"
#include "model/animation/AnimatedLineCard.h"
#include "model/animation/AnimatedLineFrameProviderError.h"
#include "model/coding/Json.h"
#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DScatterCard.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::exporting;
using Builder = korvane::exporting::MatplotlibFigureSnapshotBuilder;

namespace {

class MatplotlibAnimatedSnapshotTest : public test::MatplotlibSnapshotTest
{
protected:
    /// A line of two frames over a shared x, alone in the active figure.
    model::AnimatedLineCard addLine(const std::function<void(model::AnimatedLineCard &)> &change = {})
    {
        const QUuid x = addVariable("x", {0, 1, 2});
        const QUuid first = addVariable("first", {1, 2, 3});
        const QUuid second = addVariable("second", {3, 2, 1});
        model::AnimatedLineCard card(QStringLiteral("Wave"),
            model::AnimatedLineSource::Variables {
                x, {{QUuid::createUuid(), 0.0, first, std::nullopt}, {QUuid::createUuid(), 0.5, second, {}}}});
        card.setColorData({0.2, 0.4, 0.6, 1.0});
        if (change)
            change(card);
        appState.animatedLineCards.edit([&](QList<model::AnimatedLineCard> &cards) { cards.append(card); });
        addEntry(model::FigureCardKind::animatedLine, card.id);
        return card;
    }
    MatplotlibAnimatedLineSnapshot exportedLine()
    {
        const auto outcome = exportFigure(figureId);
        if (!outcome.isSuccess()) {
            ADD_FAILURE() << outcome.failure().description.toStdString();
            return {};
        }
        EXPECT_EQ(outcome.value().suggestedStem, MatplotlibFigureFileName::sanitizedStem(figure().name));
        return std::get<MatplotlibAnimatedLineSnapshot>(outcome.value().payload);
    }
    static MatplotlibFigureExportError unsupported(const char *detail)
    {
        return MatplotlibFigureExportError::unsupportedFigure(QString::fromUtf8(detail));
    }
    static QString legacyLong()
    {
        return QStringLiteral(
            "Long-format animation is no longer supported. Reassign Source using Wide frames or particle snapshots.");
    }
    /// The description of the failure of @p build.
    template <typename Build> static QString failureOf(const Build &build)
    {
        try {
            build();
        } catch (const MatplotlibFigureExportError &error) {
            return error.errorDescription();
        } catch (const model::AnimationError &error) {
            return error.errorDescription();
        }
        return QStringLiteral("no failure");
    }
};

TEST_F(MatplotlibAnimatedSnapshotTest, LineExportsEveryFrameWithTheCardsLook)
{
    addLine([](model::AnimatedLineCard &card) {
        card.lineStyle = model::LineStyle::dashed;
        card.symbolType = model::PlotSymbolType::triangle;
        card.showSymbol = true;
        card.symbolSize = 25;
        card.lineWidth = 2;
        card.defaultFPS = 12;
        card.timeAnnotation = std::nullopt;
    });
    const model::ChartAppearanceSettings ui = figure().ui;
    const MatplotlibAnimatedLineSnapshot line = exportedLine();

    MatplotlibAnimatedLineSnapshot expected;
    expected.title = QStringLiteral("Wave");
    expected.xLabel = ui.xAxisLabel;
    expected.yLabel = ui.yAxisLabel;
    expected.times = {0.0, 0.5};
    expected.xFrames = {{0, 1, 2}, {0, 1, 2}};
    expected.yFrames = {{1, 2, 3}, {3, 2, 1}};
    // An empty data label falls back to the title.
    expected.label = QStringLiteral("Wave");
    expected.colorHex = QStringLiteral("#336699");
    expected.lineWidth = 2;
    expected.showsLine = true;
    expected.showsMarkers = true;
    expected.lineStyle = QStringLiteral("korvane-fine-dotted");
    expected.markerStyle = QStringLiteral("^");
    expected.markerSize = 25;
    expected.markerColorHex = QStringLiteral("#336699");
    // Without a stored caption: visible, "t =", 4 digits, in the figure's tick-label font and colour.
    expected.timeAnnotation = {true, QStringLiteral("t ="), 4, ui.tickLabelFontSize, ui.tickLabelColorData,
        model::AnimatedFieldTimeAnnotationPlacement::topLeading, model::AnimatedFieldFontWeight::regular};
    expected.framesPerSecond = 12;
    EXPECT_EQ(line, expected);
}

TEST_F(MatplotlibAnimatedSnapshotTest, LineCaptionKeepsWhatTheCardStores)
{
    addLine([](model::AnimatedLineCard &card) {
        card.dataLabel = QStringLiteral("u(x)");
        card.timeAnnotation
            = model::AnimatedLineTimeAnnotation {false, QString(), 7, 15.0, model::CodableColor {1, 0, 0, 1}};
    });
    MatplotlibTimeAnnotationSnapshot caption = exportedLine().timeAnnotation;
    EXPECT_EQ(caption,
        (MatplotlibTimeAnnotationSnapshot {false, QString(), 7, 15.0, model::CodableColor {1, 0, 0, 1},
            model::AnimatedFieldTimeAnnotationPlacement::topLeading, model::AnimatedFieldFontWeight::regular}));

    // Absent size and colour fall back to the figure's tick labels.
    appState.animatedLineCards.edit([](QList<model::AnimatedLineCard> &cards) {
        cards[0].timeAnnotation->fontSize = std::nullopt;
        cards[0].timeAnnotation->colorData = std::nullopt;
    });
    caption = exportedLine().timeAnnotation;
    EXPECT_EQ(caption.fontSize, figure().ui.tickLabelFontSize);
    EXPECT_EQ(caption.color, figure().ui.tickLabelColorData);
    EXPECT_EQ(exportedLine().label, QStringLiteral("u(x)"));
}

TEST_F(MatplotlibAnimatedSnapshotTest, LineFailures)
{
    const model::AnimatedLineCard card = addLine();
    const auto editCard = [&](const std::function<void(model::AnimatedLineCard &)> &change) {
        appState.animatedLineCards.edit([&](QList<model::AnimatedLineCard> &cards) { change(cards[0]); });
    };
    const auto lineFailure
        = [&] { return failureOf([&] { Builder::buildAnimatedLine(figure(), card.id, appState); }); };
    const QString noVisiblePlot = MatplotlibFigureExportError::noVisiblePlot().errorDescription();

    editCard([](model::AnimatedLineCard &line) { line.isVisible = false; });
    EXPECT_EQ(lineFailure(), noVisiblePlot);
    editCard([](model::AnimatedLineCard &line) {
        line.isVisible = true;
        line.source = std::nullopt;
    });
    EXPECT_EQ(lineFailure(), noVisiblePlot);
    editCard([](model::AnimatedLineCard &line) {
        line.source = model::AnimatedLineSource::VariableLongTable {
            QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
    });
    EXPECT_EQ(lineFailure(), legacyLong());
    // A provider error passes on with its own text, also through the dispatch.
    const QUuid gone = QUuid::createUuid();
    editCard([&](model::AnimatedLineCard &line) {
        line.source = model::AnimatedLineSource::Variables {std::nullopt, {{QUuid::createUuid(), 0.0, gone, {}}}};
    });
    const QString missing
        = model::AnimatedLineFrameProviderError::missingVariable(model::uuidText(gone)).errorDescription();
    EXPECT_EQ(lineFailure(), missing);
    EXPECT_EQ(exportFigure(figureId).failure().description, missing);
}

namespace {

/// A field over variables on a 3 by 2 coordinate grid given in shuffled rows, two frames.
model::AnimatedFieldCard animatedExportFieldCard(state::AppState &appState)
{
    const QUuid x = test::addVariable(appState, "x", {2, 0, 1, 1, 0, 2});
    const QUuid y = test::addVariable(appState, "y", {1, 0, 1, 0, 1, 0});
    const QUuid first = test::addVariable(appState, "first", {21, 0, 11, 10, 1, 20});
    const QUuid second = test::addVariable(appState, "second", {-21, 0, -11, -10, -1, -20});
    model::AnimatedFieldCard card;
    card.title = QStringLiteral("Heat");
    card.source = model::AnimatedFieldSource::VariableWideCoordinates {
        x, y, {{QUuid::createUuid(), 0.0, first, std::nullopt}, {QUuid::createUuid(), 0.25, second, {}}}};
    return card;
}

} // namespace

TEST_F(MatplotlibAnimatedSnapshotTest, FieldExportsEveryFrameWithTheCardsLook)
{
    model::HeatMapWorkspace workspace;
    workspace.name = QStringLiteral("Fields / 1");
    model::AnimatedFieldCard card = animatedExportFieldCard(appState);
    model::AnimatedFieldVisualConfiguration &v = card.visual;
    card.defaultFPS = 8;
    v.subtitle = QStringLiteral("sub");
    v.xAxisLabel = QStringLiteral("X");
    v.yAxisLabel = QStringLiteral("Y");
    v.colorbarLabel = QStringLiteral("u");
    v.colorScheme = QStringLiteral("coolWarm");
    v.showsColorbar = false;
    v.showsContours = true;
    v.contourCount = 0;
    v.colorRangeMode = model::AnimatedFieldColorRangeMode::manual;
    v.manualColorMinimum = -5;
    v.manualColorMaximum = 5;
    v.contourLineWidth = 2.5;
    v.borderWidth = 3;
    v.showsTime = false;
    v.timePrefix = QStringLiteral("time");
    v.timePrecision = 2;
    v.timeFontSize = 9;
    v.tickColor = {0, 1, 0, 1};
    appState.animatedFieldCards.set({card});

    MatplotlibAnimatedFieldSnapshot expected;
    expected.title = QStringLiteral("Heat");
    expected.subtitle = QStringLiteral("sub");
    expected.xLabel = QStringLiteral("X");
    expected.yLabel = QStringLiteral("Y");
    expected.colorbarLabel = QStringLiteral("u");
    expected.colorMap = QStringLiteral("coolwarm");
    expected.times = {0.0, 0.25};
    expected.xAxis = {0, 1, 2};
    expected.yAxis = {0, 1};
    expected.zFrames = {{0, 10, 20, 1, 11, 21}, {0, -10, -20, -1, -11, -21}};
    expected.showsColorbar = false;
    expected.showsContours = true;
    expected.contourCount = 2;
    expected.colorRangeMode = model::AnimatedFieldColorRangeMode::manual;
    expected.manualColorMinimum = -5;
    expected.manualColorMaximum = 5;
    expected.contourLineWidth = 2.5;
    // Without advanced settings: solid contours, the caption top leading in medium weight,
    // coloured like the ticks.
    expected.contourLineStyle = QStringLiteral("-");
    expected.borderWidth = 3;
    expected.timeAnnotation = {false, QStringLiteral("time"), 2, 9, {0, 1, 0, 1},
        model::AnimatedFieldTimeAnnotationPlacement::topLeading, model::AnimatedFieldFontWeight::medium};
    expected.framesPerSecond = 8;
    const MatplotlibFigureExportSnapshot exported = Builder::buildAnimatedField(workspace, card.id, appState);
    EXPECT_EQ(exported.suggestedStem, MatplotlibFigureFileName::sanitizedStem(workspace.name));
    EXPECT_EQ(std::get<MatplotlibAnimatedFieldSnapshot>(exported.payload), expected);

    v.timeColor = model::CodableColor {1, 0, 0, 1};
    v.advanced = model::AnimatedFieldAdvancedVisualConfiguration {};
    v.advanced->contourLineStyle = model::AnimatedFieldContourLineStyle::dashed;
    v.advanced->timePlacement = model::AnimatedFieldTimeAnnotationPlacement::bottomTrailing;
    v.advanced->timeFontWeight = model::AnimatedFieldFontWeight::bold;
    appState.animatedFieldCards.set({card});
    const auto advanced
        = std::get<MatplotlibAnimatedFieldSnapshot>(Builder::buildAnimatedField(workspace, card.id, appState).payload);
    EXPECT_EQ(advanced.contourLineStyle, QStringLiteral("korvane-fine-dotted"));
    EXPECT_EQ(advanced.timeAnnotation.color, (model::CodableColor {1, 0, 0, 1}));
    EXPECT_EQ(advanced.timeAnnotation.placement, model::AnimatedFieldTimeAnnotationPlacement::bottomTrailing);
    EXPECT_EQ(advanced.timeAnnotation.fontWeight, model::AnimatedFieldFontWeight::bold);
}

TEST_F(MatplotlibAnimatedSnapshotTest, FieldFailures)
{
    model::HeatMapWorkspace workspace;
    model::AnimatedFieldCard card = animatedExportFieldCard(appState);
    const auto fieldFailure = [&](const std::function<void(model::AnimatedFieldCard &)> &change) {
        model::AnimatedFieldCard changed = card;
        if (change)
            change(changed);
        appState.animatedFieldCards.set({changed});
        return failureOf([&] { Builder::buildAnimatedField(workspace, card.id, appState); });
    };
    const QString noVisiblePlot = MatplotlibFigureExportError::noVisiblePlot().errorDescription();
    const QUuid gone = QUuid::createUuid();
    const struct
    {
        const char *what;
        std::function<void(model::AnimatedFieldCard &)> change;
        QString failure;
    } cases[] = {
        {"no card", [](model::AnimatedFieldCard &field) { field.id = QUuid::createUuid(); }, noVisiblePlot},
        {"no source", [](model::AnimatedFieldCard &field) { field.source = std::nullopt; }, noVisiblePlot},
        {"long table",
            [](model::AnimatedFieldCard &field) { field.source = model::AnimatedFieldSource::VariableLongTable {}; },
            legacyLong()},
        // A preparation that fails counts no frame.
        {"no frame",
            [](model::AnimatedFieldCard &field) {
                field.source = model::AnimatedFieldSource::VariableWideImplicit {
                    {2, 2, 0, 1, 0, 1}, model::AnimatedFieldGridStorageOrder::xFastest, {}};
            },
            noVisiblePlot},
        {"missing frame variable",
            [&](model::AnimatedFieldCard &field) {
                field.source = model::AnimatedFieldSource::VariableWideImplicit {{2, 2, 0, 1, 0, 1},
                    model::AnimatedFieldGridStorageOrder::xFastest, {{QUuid::createUuid(), 0.0, gone, {}}}};
            },
            QStringLiteral("The field variable ") + model::uuidText(gone) + QStringLiteral(" is missing.")},
        {"frame of masked cells",
            [&](model::AnimatedFieldCard &field) {
                auto &wide = std::get<model::AnimatedFieldSource::VariableWideCoordinates>(field.source->payload);
                wide.frames[1].zVariableId = addVariable("masked", {NAN, NAN, NAN, NAN, NAN, NAN});
            },
            QStringLiteral("Frame 2 has no finite field values.")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fieldFailure(c.change), c.failure) << c.what;
}

TEST_F(MatplotlibAnimatedSnapshotTest, ParticlesRefuseShapesThenStopBeforeReadingFrames)
{
    model::Plot3DCard scene;
    model::Plot3DScatterCard particles(scene.id);
    model::VariableParticleSnapshotReference snapshot;
    snapshot.shapeVariableId = QUuid::createUuid();
    particles.animatedSource = model::AnimatedParticleSource::VariableSnapshots {{snapshot}};
    const auto particleFailure = [&] {
        return failureOf([&] { Builder::buildAnimatedParticles(figure(), scene, particles, appState, 1, 1); });
    };
    EXPECT_EQ(particleFailure(),
        unsupported("Matplotlib export does not support per-particle shapes yet. Use image or movie export, or "
                    "remove the Shape role.")
            .errorDescription());

    snapshot.shapeVariableId = std::nullopt;
    particles.animatedSource = model::AnimatedParticleSource::VariableSnapshots {{snapshot}};
    EXPECT_EQ(particleFailure(),
        unsupported("Animated Particles frames cannot be read for Matplotlib export yet. Export a GIF or MP4 instead.")
            .errorDescription());
}

TEST(MatplotlibAnimationBudgetTest, MessageRoundsUpToDecimalMegabytesThenGigabytes)
{
    const struct
    {
        qint64 bytes;
        const char *size;
    } cases[] = {
        {-5, "1 MB"},
        {0, "1 MB"},
        {1, "1 MB"},
        {1'000'000, "1 MB"},
        {1'000'001, "2 MB"},
        {999'999'999, "1000 MB"},
        {1'000'000'000, "1.0 GB"},
        {1'500'000'000, "1.5 GB"},
    };
    for (const auto &[bytes, size] : cases) {
        EXPECT_EQ(Builder::animationBudgetExceededMessage(bytes),
            QStringLiteral("Matplotlib export of this animation would need about ") + QString::fromUtf8(size)
                + QStringLiteral(". Lower Max Points or export a movie."))
            << bytes;
    }
}

} // namespace

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The peak-fit card: its inputs and thresholds read, its detection and its deconvolution.
#include "AnalysisRunTestSupport.h"

namespace korvane::test {
namespace {

using model::PeakComponentShape;
using model::PeakShapeMode;
using state::PeakFitValidationError;
using state::ResolvedPeakFitInputs;

const QString twoCandidates = QStringLiteral(
    "[{'index': 1, 'center': 1.0, 'height': 3.0, 'raw_y': 3.0, 'prominence': 3.0, 'fwhm_estimate': 0.5, "
    "'area_estimate': 1.5}, {'index': 3, 'center': 3.0, 'height': 2.0, 'raw_y': 2.0, 'prominence': 2.0, "
    "'fwhm_estimate': 0.75, 'area_estimate': 1.0}]");
const QString deconvolution = QStringLiteral(
    "{'fit_x_min': 0.0, 'fit_x_max': 4.0, 'x': [0.0, 2.0, 4.0], 'residual_y': [0.0, 0.1, 0.0], "
    "'curve_x': [0.0, 2.0, 4.0], 'baseline_y': [0.1, 0.1, 0.1], 'total_fit_y': [0.1, 3.0, 0.1], "
    "'component_curves': [], 'baseline_intercept': 0.1, 'baseline_slope': 0.0, 'r_squared': 0.99, "
    "'adjusted_r_squared': 0.98, 'chi_squared': 0.02, 'reduced_chi_squared': 0.01, 'rmse': 0.05, 'aic': -20.0, "
    "'bic': -18.0, 'degrees_of_freedom': 2, 'success': True, 'message': 'converged', 'warnings': [], 'peaks': []}");

model::PeakSeed seed(const char *label, PeakComponentShape shape, bool enabled = true)
{
    model::PeakSeed made;
    made.label = QString::fromUtf8(label);
    made.shape = shape;
    made.center = 2;
    made.isEnabled = enabled;
    return made;
}

class PeakRunsTest : public AnalysisRunTest
{
protected:
    void SetUp() override
    {
        AnalysisRunTest::SetUp();
        appState.variables.set({x, y, empty});
        card.yVariableId = y.id;
        scriptAnswer(engine, "detect_peaks_1d", twoCandidates);
        scriptAnswer(engine, "fit_multipeak_deconvolution", deconvolution);
    }

    /// The message resolving the card's inputs gives, or empty when they resolve.
    QString inputError()
    {
        appState.peakFitCards.set({card});
        const state::PeakFitInputsResolution resolved = appState.resolvePeakFitInputs(card.id);
        const auto *error = std::get_if<PeakFitValidationError>(&resolved);
        return error ? error->message : QString();
    }

    bool detect()
    {
        appState.peakFitCards.set({card});
        return finishBool([&](auto done) { appState.detectPeaksForCard(card.id, done); });
    }

    bool deconvolve()
    {
        appState.peakFitCards.set({card});
        return finishBool([&](auto done) { appState.runPeakDeconvolution(card.id, done); });
    }

    const model::PeakFitCard &storedCard() const { return appState.peakFitCards().first(); }

    const model::Variable x = runVariable("aaaa0001", "X", {0, 1, 2, 3, 4});
    const model::Variable y = runVariable("aaaa0002", "Y", {0, 3, 1, 2, 0});
    const model::Variable empty = runVariable("aaaa0003", "Empty", {});
    model::PeakFitCard card;
};

} // namespace

TEST_F(PeakRunsTest, InputsAreResolvedInOrder)
{
    const QUuid unknown = QUuid::createUuid();
    const struct
    {
        std::function<void(model::PeakFitCard &)> edit;
        const char *message;
    } cases[] = {
        {[](model::PeakFitCard &card) { card.yVariableId.reset(); },
            "Assign a Y variable before detecting or fitting peaks."},
        {[&](model::PeakFitCard &card) { card.yVariableId = unknown; },
            "Assign a Y variable before detecting or fitting peaks."},
        // Empty Y comes before a missing X.
        {[&](model::PeakFitCard &card) {
             card.yVariableId = empty.id;
             card.xVariableId = unknown;
         },
            "Selected Y variable is empty."},
        {[&](model::PeakFitCard &card) { card.xVariableId = unknown; }, "Selected X variable could not be found."},
        {[](model::PeakFitCard &card) { card.xMinText = QStringLiteral("inf"); }, "Fit X min must be a finite number."},
        {[](model::PeakFitCard &card) { card.xMaxText = QStringLiteral("nan"); }, "Fit X max must be a finite number."},
        {[](model::PeakFitCard &card) { card.xMinText = card.xMaxText = QStringLiteral("5"); },
            "Fit X max must exceed fit X min."},
    };
    for (const auto &[edit, message] : cases) {
        card = model::PeakFitCard();
        card.yVariableId = y.id;
        edit(card);
        EXPECT_EQ(inputError(), QString::fromUtf8(message));
    }

    // An X variable one value longer than Y.
    appState.variables.edit([](QList<model::Variable> &variables) {
        variables.append(runVariable("aaaa0005", "Long", {0, 1, 2, 3, 4, 5}));
    });
    card = model::PeakFitCard();
    card.yVariableId = y.id;
    card.xVariableId = appState.variables().last().id;
    EXPECT_EQ(inputError(), QStringLiteral("X and Y variables must have equal length."));
    EXPECT_EQ(std::get<PeakFitValidationError>(appState.resolvePeakFitInputs(QUuid::createUuid())).message,
        QStringLiteral("Peak deconvolution card could not be found."));

    // Without X the indices are x; a comma reads as a decimal point; one bound needs no order.
    card = model::PeakFitCard();
    card.yVariableId = y.id;
    card.xMinText = QStringLiteral(" 2,5 ");
    card.xMaxText = QStringLiteral("10");
    ASSERT_EQ(inputError(), QString());
    const auto resolved = std::get<ResolvedPeakFitInputs>(appState.resolvePeakFitInputs(card.id));
    EXPECT_EQ(resolved.xValues, (QList<double> {0, 1, 2, 3, 4}));
    EXPECT_FALSE(resolved.xVariable.has_value());
    EXPECT_EQ(resolved.xMin, 2.5);
    EXPECT_EQ(resolved.xMax, 10.0);
    card.xMinText = QStringLiteral("20");
    card.xMaxText.clear();
    EXPECT_EQ(inputError(), QString());
}

TEST_F(PeakRunsTest, DetectionThresholdsAreReadInOrder)
{
    const struct
    {
        const char *prominence;
        const char *minWidth;
        const char *maxWidth;
        const char *minDistance;
        const char *heightThreshold;
        const char *message;
    } cases[] = {
        {"0", "", "", "", "-3", ""},
        {"-1", "0", "", "", "", "Prominence must be non-negative."},
        {"abc", "", "", "", "", "Prominence must be a finite number."},
        {"", "0", "", "", "", "Min width must be positive."},
        {"", "", "-2", "", "", "Max width must be positive."},
        {"", "4", "2", "", "", "Max width must be greater than or equal to min width."},
        {"", "", "2", "", "", ""},
        {"", "2", "2", "0", "", "Min distance must be positive."},
        {"", "", "", "x", "", "Min distance must be a finite number."},
        {"", "", "", "", "inf", "Height threshold must be a finite number."},
    };
    for (const auto &row : cases) {
        model::PeakFitCard thresholds;
        thresholds.prominenceText = QString::fromUtf8(row.prominence);
        thresholds.minWidthText = QString::fromUtf8(row.minWidth);
        thresholds.maxWidthText = QString::fromUtf8(row.maxWidth);
        thresholds.minDistanceText = QString::fromUtf8(row.minDistance);
        thresholds.heightThresholdText = QString::fromUtf8(row.heightThreshold);
        const state::PeakDetectionParametersResolution resolved
            = state::AppState::resolvePeakDetectionParameters(thresholds);
        const auto *error = std::get_if<PeakFitValidationError>(&resolved);
        EXPECT_EQ(error ? error->message : QString(), QString::fromUtf8(row.message)) << row.message;
    }
}

TEST_F(PeakRunsTest, DetectionReplacesTheSeeds)
{
    card.shapeMode = PeakShapeMode::mixed;
    card.maxPeaks = 0;
    card.prominenceText = QStringLiteral("0,5");
    card.seeds = {seed("Mine", PeakComponentShape::voigt, false)};
    appState.peakFitErrorByCardId.set({{card.id, QStringLiteral("An older failure")}});
    appState.peakDeconvolutionResults.set({{card.id, model::PeakDeconvolutionResult()}});
    const qint64 render = appState.analysisCardsRenderVersion();
    appState.hasUnsavedProjectChanges.set(false);

    ASSERT_TRUE(detect());
    const QList<model::PeakSeed> &seeds = storedCard().seeds;
    ASSERT_EQ(seeds.size(), 2);
    EXPECT_EQ(seeds[0].label, QStringLiteral("Peak 1"));
    EXPECT_EQ(seeds[1].label, QStringLiteral("Peak 2"));
    EXPECT_EQ(seeds[1].shape, PeakComponentShape::gaussian);
    EXPECT_EQ(seeds[1].center, 3.0);
    EXPECT_EQ(seeds[1].amplitude, 2.0);
    EXPECT_EQ(seeds[1].fwhmGuess, 0.75);
    EXPECT_FALSE(seeds[1].lockCenter);
    EXPECT_FALSE(seeds[1].centerBoundsHalfWidth.has_value());
    EXPECT_TRUE(seeds[1].isEnabled);
    EXPECT_NE(seeds[0].id, seeds[1].id);
    EXPECT_FALSE(appState.peakFitErrorByCardId().contains(card.id));
    EXPECT_FALSE(appState.errorMessage().has_value());
    EXPECT_EQ(appState.analysisCardsRenderVersion(), render + 1);
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    EXPECT_TRUE(appState.detectingPeakCardIds().isEmpty());
    EXPECT_TRUE(appState.peakDeconvolutionResults().contains(card.id));
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("detect_peaks_1d(x_vals=ndarray[float64 read-only](0.0, 1.0, 2.0, 3.0, 4.0), "
                                    "y_vals=ndarray[float64 read-only](0.0, 3.0, 1.0, 2.0, 0.0), x_min=None, "
                                    "x_max=None, polarity='positive', baseline_mode='linear', prominence=0.5, "
                                    "min_width=None, max_width=None, min_distance=None, height_threshold=None, "
                                    "max_peaks=1)")});

    // No peak found: the card is left without seeds.
    scriptAnswer(engine, "detect_peaks_1d", QStringLiteral("[]"));
    card = storedCard();
    ASSERT_TRUE(detect());
    EXPECT_TRUE(storedCard().seeds.isEmpty());
}

TEST_F(PeakRunsTest, DetectionFailuresLeaveTheSeeds)
{
    card.seeds = {seed("Mine", PeakComponentShape::voigt)};
    card.minWidthText = QStringLiteral("0");
    appState.isLoading.set(false);
    EXPECT_FALSE(detect());
    EXPECT_EQ(appState.peakFitErrorByCardId().value(card.id), QStringLiteral("Min width must be positive."));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Peak detection failed: Min width must be positive."));

    card.minWidthText.clear();
    card.yVariableId = runVariable("aaaa0006", "Four", {}).id;
    appState.variables.edit([](QList<model::Variable> &variables) {
        variables.append(runVariable("aaaa0006", "Four", {1, 2, 3, 4}));
    });
    EXPECT_FALSE(detect());
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral("Peak detection failed: Peak detection requires at least 5 data points."));
    EXPECT_EQ(storedCard().seeds.size(), 1);
    EXPECT_TRUE(appState.detectingPeakCardIds().isEmpty());
    EXPECT_FALSE(appState.isLoading());
}

TEST_F(PeakRunsTest, EditsDuringDetectionSurviveAndDeletionEndsIt)
{
    scriptAnswer(
        engine, "detect_peaks_1d", QStringLiteral("[time.sleep(0.2), ") + twoCandidates + QStringLiteral("][-1]"));
    appState.peakFitCards.set({card});
    std::optional<bool> replaced;
    appState.detectPeaksForCard(card.id, [&](bool answer) { replaced = answer; });
    EXPECT_TRUE(appState.detectingPeakCardIds().contains(card.id));
    appState.updatePeakFitCard(card.id, [](model::PeakFitCard &edited) {
        edited.shapeMode = PeakShapeMode::lorentzian;
        edited.dataLabel = QStringLiteral("Edited meanwhile");
    });
    ASSERT_TRUE(waitFor([&] { return replaced.has_value(); }));
    EXPECT_TRUE(*replaced);
    EXPECT_EQ(storedCard().dataLabel, QStringLiteral("Edited meanwhile"));
    EXPECT_EQ(storedCard().seeds.first().shape, PeakComponentShape::lorentzian);

    replaced.reset();
    appState.detectPeaksForCard(card.id, [&](bool answer) { replaced = answer; });
    appState.peakFitCards.set({});
    ASSERT_TRUE(waitFor([&] { return replaced.has_value(); }));
    EXPECT_FALSE(*replaced);
    EXPECT_FALSE(appState.peakFitErrorByCardId().contains(card.id));
    EXPECT_FALSE(appState.errorMessage().has_value());
    EXPECT_TRUE(appState.detectingPeakCardIds().isEmpty());
}

TEST_F(PeakRunsTest, DeconvolutionFitsTheEnabledSeedsInTheCardsShape)
{
    card.xVariableId = x.id;
    card.xMaxText = QStringLiteral("3,5");
    card.shapeMode = PeakShapeMode::voigt;
    card.seeds = {seed("G", PeakComponentShape::gaussian), seed("L", PeakComponentShape::lorentzian),
        seed("Off", PeakComponentShape::gaussian, false)};
    const QList<model::PeakSeed> before = card.seeds;
    model::Variable exported = runVariable("eeee0001", "Peak centres", {2});
    exported.role = model::Variable::Role::derived;
    model::VariableProvenance provenance;
    provenance.sourceId = card.id;
    provenance.refreshable = true;
    exported.provenance = provenance;
    appState.variables.edit([&](QList<model::Variable> &variables) { variables.append(exported); });
    const qint64 revision = appState.analysisResultsRevision();

    ASSERT_TRUE(deconvolve());
    const QString call = recordedCalls(engine).value(0);
    EXPECT_TRUE(call.contains(QStringLiteral("seeds=[{label: 'G', shape: 'voigt', center: 2.0, amplitude: None, "
                                             "fwhm_guess: None, lock_center: False, center_bounds_half_width: None}, "
                                             "{label: 'L', shape: 'voigt', ")))
        << call.toStdString();
    EXPECT_FALSE(call.contains(QStringLiteral("'Off'")));
    EXPECT_TRUE(call.endsWith(QStringLiteral("x_min=None, x_max=3.5, polarity='positive', baseline_mode='linear')")));
    EXPECT_EQ(storedCard().seeds, before);
    EXPECT_EQ(appState.peakDeconvolutionResults().value(card.id).rmse, 0.05);
    EXPECT_EQ(appState.analysisResultsRevision(), revision + 1);
    EXPECT_EQ(appState.variables().last().staleReason, QStringLiteral("Source peak deconvolution fit was recomputed"));
    ASSERT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().first().pythonCode.contains(
        QStringLiteral("{\"label\": \"L\", \"shape\": \"voigt\"")));
    EXPECT_TRUE(appState.fittingPeakCardIds().isEmpty());
    EXPECT_FALSE(appState.isLoading());

    // Mixed: each seed keeps its own shape.
    resetFakeModule(engine);
    scriptAnswer(engine, "fit_multipeak_deconvolution", deconvolution);
    card.shapeMode = PeakShapeMode::mixed;
    ASSERT_TRUE(deconvolve());
    EXPECT_TRUE(recordedCalls(engine).value(0).contains(QStringLiteral("{label: 'L', shape: 'lorentzian', ")));

    // A failure afterwards keeps the stored result and shows its text on the card.
    scriptAnswer(engine, "fit_multipeak_deconvolution", QStringLiteral("RuntimeError('did not converge')"));
    EXPECT_FALSE(deconvolve());
    EXPECT_TRUE(appState.peakDeconvolutionResults().contains(card.id));
    EXPECT_TRUE(appState.peakFitErrorByCardId().value(card.id).contains(QStringLiteral("did not converge")));
    EXPECT_TRUE(appState.errorMessage()->startsWith(QStringLiteral("Peak deconvolution failed: ")));
    EXPECT_FALSE(appState.isLoading());
}

TEST_F(PeakRunsTest, DeconvolutionWithoutUsableSeeds)
{
    const QString noSeed = QStringLiteral("Enable or add at least one peak seed before fitting.");
    // All seeds disabled: no detection.
    card.seeds = {seed("Off", PeakComponentShape::gaussian, false)};
    EXPECT_FALSE(deconvolve());
    EXPECT_EQ(appState.peakFitErrorByCardId().value(card.id), noSeed);
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Peak deconvolution failed: ") + noSeed);
    EXPECT_TRUE(recordedCalls(engine).isEmpty());

    // No seeds: detected first; nothing found leaves nothing to fit.
    scriptAnswer(engine, "detect_peaks_1d", QStringLiteral("[]"));
    card.seeds.clear();
    EXPECT_FALSE(deconvolve());
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Peak deconvolution failed: ") + noSeed);
    EXPECT_EQ(recordedCalls(engine).size(), 1);

    // Found seeds are fitted at once.
    resetFakeModule(engine);
    scriptAnswer(engine, "detect_peaks_1d", twoCandidates);
    scriptAnswer(engine, "fit_multipeak_deconvolution", deconvolution);
    EXPECT_TRUE(deconvolve());
    EXPECT_EQ(storedCard().seeds.size(), 2);
    EXPECT_EQ(recordedCalls(engine).size(), 2);

    // A failed detection speaks for itself.
    card.seeds.clear();
    card.minDistanceText = QStringLiteral("-1");
    EXPECT_FALSE(deconvolve());
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Peak detection failed: Min distance must be positive."));

    // Inputs that do not resolve.
    card.yVariableId.reset();
    EXPECT_FALSE(deconvolve());
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral("Peak deconvolution failed: Assign a Y variable before detecting or fitting peaks."));
}

TEST_F(PeakRunsTest, AResultForADeletedCardIsDropped)
{
    card.seeds = {seed("A", PeakComponentShape::gaussian)};
    scriptAnswer(engine, "fit_multipeak_deconvolution",
        QStringLiteral("[time.sleep(0.2), ") + deconvolution + QStringLiteral("][-1]"));
    appState.peakFitCards.set({card});
    std::optional<bool> stored;
    appState.runPeakDeconvolution(card.id, [&](bool answer) { stored = answer; });
    EXPECT_TRUE(appState.fittingPeakCardIds().contains(card.id));
    EXPECT_TRUE(appState.isLoading());
    appState.peakFitCards.set({});
    ASSERT_TRUE(waitFor([&] { return stored.has_value(); }));
    EXPECT_FALSE(*stored);
    EXPECT_TRUE(appState.peakDeconvolutionResults().isEmpty());
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
    EXPECT_FALSE(appState.peakFitErrorByCardId().contains(card.id));
    EXPECT_FALSE(appState.errorMessage().has_value());
    EXPECT_TRUE(appState.fittingPeakCardIds().isEmpty());
    EXPECT_FALSE(appState.isLoading());
}

} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "common/TestSupport.h"
#include "state/trace/TraceTestSupport.h"

#include <limits>

using namespace korvane::state;
using namespace korvane::state::PythonExecutionTraceEntryFactory;
using namespace korvane::test;
using korvane::model::Variable;
using Kind = PythonExecutionTraceKind;

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

const QUuid card = traceId("cccc0001");
const char *const cardKey = "card:CCCC0001-0000-4000-8000-000000000001";
const double notANumber = std::numeric_limits<double>::quiet_NaN();

Variable size()
{
    Variable made = variable("aaaa0001", "Size", {1, 2});
    made.source = utf8("run.csv");
    return made;
}

Variable density()
{
    Variable made = variable("bbbb0001", "Density", {0.5, -1});
    made.source = utf8("bins.csv");
    return made;
}

Variable signal()
{
    Variable made = variable("aaaa0002", "Signal", {0.25});
    made.source = utf8("scope.csv");
    return made;
}

Variable time()
{
    Variable made = variable("aaaa0003", "Time", {0});
    made.source = utf8("scope.csv");
    return made;
}

/// The lines that put a variable into the script's registry.
QString injected(const char *key, const char *values)
{
    return utf8("if \"%1\" not in variables:\n    variables[\"%1\"] = np.array([%2], dtype=float)\n")
        .arg(utf8(key), utf8(values));
}

const QString injectedSize = injected("var_size_aaaa0001", "1, 2");
const QString injectedDensity = injected("var_density_bbbb0001", "0.5, -1");

/// What an entry should hold besides its generated pieces.
struct Expected
{
    PythonExecutionTraceEntry entry;
    Kind kind;
    const char *keySuffix;
    const char *title;
    const char *outputName;
    const char *summary;
    qint64 rowCount;
    const char *sourceSummary;
    QString code;
};

void expectEntry(const Expected &expected)
{
    const PythonExecutionTraceEntry &entry = expected.entry;
    SCOPED_TRACE(expected.title);
    EXPECT_EQ(entry.kind, expected.kind);
    EXPECT_EQ(entry.replacementKey, utf8(cardKey) + utf8(expected.keySuffix));
    EXPECT_EQ(entry.title, utf8(expected.title));
    EXPECT_FALSE(entry.prompt.has_value());
    EXPECT_EQ(entry.goalSummary, utf8("Reproduce the successful Korvane analysis card execution."));
    EXPECT_EQ(entry.sourceSummary, utf8(expected.sourceSummary));
    EXPECT_TRUE(entry.embeddedInputs.isEmpty());
    EXPECT_EQ(entry.createdAt, entry.updatedAt);
    ASSERT_TRUE(entry.outputSummary.has_value());
    EXPECT_EQ(entry.outputSummary->names, QStringList {utf8(expected.outputName)});
    EXPECT_EQ(entry.outputSummary->summary, utf8(expected.summary));
    EXPECT_EQ(entry.outputSummary->rowCount, expected.rowCount);
    EXPECT_TRUE(entry.outputSummary->details.isEmpty());
    EXPECT_EQ(entry.pythonCode, expected.code);
}

} // namespace

TEST(PythonExecutionTraceAnalysisEntries, DistributionFitSections)
{
    korvane::model::FitResult powerLaw;
    powerLaw.A = 2;
    powerLaw.alpha = 1.5;
    powerLaw.alphaErr = 0.25;
    powerLaw.r2 = 0.5;
    powerLaw.xmin = 1;
    powerLaw.xmax = 8;
    powerLaw.centers = {1, 2};
    powerLaw.densities = {0.5, 0.25};

    korvane::model::TruncatedFitResult truncated;
    truncated.A = 3;
    truncated.AErr = 0.1;
    truncated.epsilon = 1.25;
    truncated.lambda = 0.5;
    truncated.lambdaErr = notANumber;
    truncated.r2 = 0.75;
    truncated.xmin = 1;
    truncated.xmax = 4;
    truncated.centers = {1};
    truncated.densities = {2};
    truncated.edges = {0.5, 1.5};

    korvane::model::BinFitCustomResult custom;
    custom.formula = utf8("A*x**b");
    custom.logFormulaStr = utf8("log10(A) + b*t");
    custom.paramNames = {utf8("A"), utf8("b")};
    custom.paramValues = {2, 1.5};
    custom.paramErrors = {0.5};
    custom.r2 = 0.5;
    custom.xmin = -std::numeric_limits<double>::infinity();
    custom.xmax = 4;
    custom.fitX = {0};
    custom.fitY = {1};

    korvane::model::CDFFitResult ccdf;
    ccdf.alpha = 2.5;
    ccdf.xValues = {1, 2, 3};

    korvane::model::XminTestResult sweep;
    sweep.distributionType = utf8("power_law");
    sweep.xmins = {1, 2};
    sweep.Ds = {0.5, 0.25};
    sweep.bestXmin = 2;
    sweep.bestAlpha = 2.5;
    sweep.bestSigma = 0.125;
    korvane::model::XminTestResult capped = sweep;
    capped.nTail = 7;
    capped.hardXmax = 50;

    korvane::model::ESScalingResult scaling;
    scaling.gamma = 1.5;
    scaling.r2 = 0.5;
    scaling.nPoints = 42;

    const Expected cases[] = {
        {powerLawFit(
             card, size(), 20, korvane::model::BinningType::logarithmic, 1.5, std::nullopt, std::nullopt, powerLaw),
            Kind::analysisCard, ":analysis-fit", "Power-law PDF fit for Size", "power_law_fit_cccc0001",
            "alpha=1.5, A=2.0, r2=0.5", 2, "Size, run.csv",
            injectedSize
                + utf8(
                    R"(_hist = korvane_histogram(variables["var_size_aaaa0001"], n_bins=20, xmin=1.5, xmax=None, log_bins=True)
_centers = _hist["centers"]
_densities = _hist["densities"]
_params, _errors = korvane_curve_fit(korvane_power_law, _centers, _densities, p0=[2, 1.5])
trace_outputs["power_law_fit_cccc0001"] = {
    "model": "power_law",
    "A": 2,
    "A_error": None,
    "alpha": 1.5,
    "alpha_error": 0.25,
    "r2": 0.5,
    "xmin": 1,
    "xmax": 8,
    "centers": np.array([1, 2], dtype=float),
    "densities": np.array([0.5, 0.25], dtype=float),
    "edges": np.array([], dtype=float),
})")},
        {truncatedPowerLawFit(
             card, size(), 20, korvane::model::BinningType::linear, std::nullopt, 9.0, density(), truncated),
            Kind::analysisCard, ":analysis-fit", "Truncated power-law PDF fit for Size",
            "truncated_power_law_fit_cccc0001", "epsilon=1.25, lambda=0.5, r2=0.75", 1,
            "Size, run.csv | Density, bins.csv",
            injectedSize + injectedDensity + utf8(R"(_centers = np.asarray(variables["var_size_aaaa0001"], dtype=float)
_densities = np.asarray(variables["var_density_bbbb0001"], dtype=float)
_mask = np.isfinite(_centers) & np.isfinite(_densities) & (_densities > 0)
_centers = _centers[_mask]
_densities = _densities[_mask]
_params, _errors = korvane_curve_fit(korvane_truncated_power_law, _centers, _densities, p0=[3, 1.25, 0.5])
trace_outputs["truncated_power_law_fit_cccc0001"] = {
    "model": "truncated_power_law",
    "A": 3,
    "A_error": 0.10000000000000001,
    "epsilon": 1.25,
    "epsilon_error": None,
    "lambda": 0.5,
    "lambda_error": np.nan,
    "r2": 0.75,
    "xmin": 1,
    "xmax": 4,
    "centers": np.array([1], dtype=float),
    "densities": np.array([2], dtype=float),
    "edges": np.array([0.5, 1.5], dtype=float),
})")},
        {customLogPDFit(
             card, size(), 10, korvane::model::BinningType::linear, std::nullopt, std::nullopt, std::nullopt, custom),
            Kind::analysisCard, ":analysis-fit", "Custom PDF fit for Size", "custom_pdf_fit_cccc0001",
            "Custom PDF fit r2=0.5", 0, "Size, run.csv",
            injectedSize
                + utf8(
                    R"(_hist = korvane_histogram(variables["var_size_aaaa0001"], n_bins=10, xmin=None, xmax=None, log_bins=False)
_centers = _hist["centers"]
_densities = _hist["densities"]
trace_outputs["custom_pdf_fit_cccc0001"] = {
    "model": "custom_log_pdf",
    "formula": "A*x**b",
    "log_formula": "log10(A) + b*t",
    "parameters": {"A": {"value": 2, "error": 0.5}, "b": {"value": 1.5, "error": None}},
    "r2": 0.5,
    "xmin": -np.inf,
    "xmax": 4,
    "centers": np.array([], dtype=float),
    "densities": np.array([], dtype=float),
    "fit_x": np.array([0], dtype=float),
    "fit_y": np.array([1], dtype=float),
})")},
        {cdf(card, size(), std::nullopt, 8.0, ccdf), Kind::analysisCard, ":ccdf", "CCDF for Size", "ccdf_cccc0001",
            "Computed 3 CCDF points.", 3, "Size, run.csv",
            injectedSize + utf8(R"(_x, _ccdf = korvane_ccdf(variables["var_size_aaaa0001"], xmin=None, xmax=8)
trace_outputs["ccdf_cccc0001"] = {"x": _x, "ccdf": _ccdf})")},
        {xminDiagnostic(card, size(), std::pair(1.0, 10.0), std::nullopt, sweep), Kind::analysisCard,
            ":xmin-diagnostic", "Xmin diagnostic for Size", "xmin_diagnostic_cccc0001", "best xmin=2.0, best alpha=2.5",
            2, "Size, run.csv", injectedSize + utf8(R"(_xmin_range = (1, 10)
_values = np.asarray(variables["var_size_aaaa0001"], dtype=float)
if _xmin_range is not None:
    _values = _values[(_values >= _xmin_range[0]) & (_values <= _xmin_range[1])]
if None is not None:
    _values = _values[_values <= None]
trace_outputs["xmin_diagnostic_cccc0001"] = {
    "distribution": "power_law",
    "xmins": np.array([1, 2], dtype=float),
    "D": np.array([0.5, 0.25], dtype=float),
    "best_xmin": 2,
    "best_alpha": 2.5,
    "best_sigma": 0.125,
    "n_tail": None,
    "hard_xmax": None,
})")},
        {xminDiagnostic(card, size(), std::nullopt, 50.0, capped), Kind::analysisCard, ":xmin-diagnostic",
            "Xmin diagnostic for Size", "xmin_diagnostic_cccc0001", "best xmin=2.0, best alpha=2.5", 2, "Size, run.csv",
            injectedSize + utf8(R"(_xmin_range = None
_values = np.asarray(variables["var_size_aaaa0001"], dtype=float)
if _xmin_range is not None:
    _values = _values[(_values >= _xmin_range[0]) & (_values <= _xmin_range[1])]
if 50 is not None:
    _values = _values[_values <= 50]
trace_outputs["xmin_diagnostic_cccc0001"] = {
    "distribution": "power_law",
    "xmins": np.array([1, 2], dtype=float),
    "D": np.array([0.5, 0.25], dtype=float),
    "best_xmin": 2,
    "best_alpha": 2.5,
    "best_sigma": 0.125,
    "n_tail": 7,
    "hard_xmax": 50,
})")},
        // S and E the same variable: defined once, listed twice.
        {esScaling(card, size(), size(), scaling), Kind::analysisCard, ":es-scaling", "E-S scaling",
            "es_scaling_cccc0001", "gamma=1.5, r2=0.5", 42, "Size, run.csv | Size, run.csv",
            injectedSize + utf8(R"(_s = variables["var_size_aaaa0001"]
_e = variables["var_size_aaaa0001"]
_mask = np.isfinite(_s) & np.isfinite(_e) & (_s > 0) & (_e > 0)
_params, _errors = korvane_curve_fit(lambda x, a, gamma: a * np.power(x, gamma), _s[_mask], _e[_mask], p0=[1.0, 1.0])
trace_outputs["es_scaling_cccc0001"] = {"A": _params[0], "gamma": _params[1], "errors": _errors})")},
    };
    for (const Expected &expected : cases)
        expectEntry(expected);
    EXPECT_EQ(esScaling(card, size(), size(), scaling).inputSummaries.size(), 2);
}

TEST(PythonExecutionTraceAnalysisEntries, HistogramSections)
{
    korvane::model::HistogramBinnedData bins;
    bins.centers = {1, 2};
    bins.nPoints = 3;

    korvane::model::GaussianFitResult mixture;
    mixture.nComponents = 1;
    mixture.components = {{1, 2, 3, 0.5, 0.25, 0.125}};
    mixture.r2 = 0.5;
    mixture.xmin = 1;
    mixture.xmax = 4;
    mixture.centers = {1};
    mixture.densities = {2};

    korvane::model::CustomFitResult custom;
    custom.r2 = 0.25;

    const Expected cases[] = {
        {histogramBin(card, utf8("Histogram for Size"), size(), 50, std::nullopt, std::nullopt, bins),
            Kind::analysisCard, ":histogram-bin", "Histogram for Size", "histogram_cccc0001",
            "Histogram binned 3 points.", 2, "Size, run.csv",
            injectedSize
                + utf8(
                    R"(trace_outputs["histogram_cccc0001"] = korvane_histogram(variables["var_size_aaaa0001"], n_bins=50, xmin=None, xmax=None, log_bins=False))")},
        // Pre-binned points keep densities of 0 and below; three components asked for, one stored.
        {histogramGaussianFit(card, size(), 8, 3, std::nullopt, std::nullopt, density(), mixture), Kind::analysisCard,
            ":histogram-fit", "Gaussian histogram fit for Size", "histogram_gaussian_fit_cccc0001",
            "1-component Gaussian fit r2=0.5", 1, "Size, run.csv | Density, bins.csv",
            injectedSize + injectedDensity + utf8(R"(_centers = np.asarray(variables["var_size_aaaa0001"], dtype=float)
_densities = np.asarray(variables["var_density_bbbb0001"], dtype=float)
_mask = np.isfinite(_centers) & np.isfinite(_densities)
_centers = _centers[_mask]
_densities = _densities[_mask]
trace_outputs["histogram_gaussian_fit_cccc0001"] = {
    "model": "gaussian_mixture",
    "n_components": 3,
    "components": [{"mu": 1, "mu_error": 0.5, "sigma": 2, "sigma_error": 0.25, "amplitude": 3, "amplitude_error": 0.125}],
    "r2": 0.5,
    "xmin": 1,
    "xmax": 4,
    "centers": np.array([1], dtype=float),
    "densities": np.array([2], dtype=float),
    "fit_x": np.array([], dtype=float),
    "fit_y": np.array([], dtype=float),
})")},
        {histogramCustomFit(card, size(), 5, utf8("a*x"), 0.5, 2.0, std::nullopt, custom), Kind::analysisCard,
            ":histogram-fit", "Custom histogram fit for Size", "histogram_custom_fit_cccc0001",
            "Custom histogram fit r2=0.25", 0, "Size, run.csv",
            injectedSize
                + utf8(
                    R"(_hist = korvane_histogram(variables["var_size_aaaa0001"], n_bins=5, xmin=0.5, xmax=2, log_bins=False)
_centers = _hist["centers"]
_densities = _hist["densities"]
trace_outputs["histogram_custom_fit_cccc0001"] = {
    "model": "custom_histogram_fit",
    "formula": "a*x",
    "parameters": {},
    "r2": 0.25,
    "xmin": 0,
    "xmax": 0,
    "centers": np.array([], dtype=float),
    "densities": np.array([], dtype=float),
    "fit_x": np.array([], dtype=float),
    "fit_y": np.array([], dtype=float),
})")},
    };
    for (const Expected &expected : cases)
        expectEntry(expected);
}

TEST(PythonExecutionTraceAnalysisEntries, HeatMapSectionsOnlyRecord)
{
    korvane::model::HeatMapGaussian2DFitResult single;
    single.amplitude = 2;
    single.amplitudeErr = 0.5;
    single.x0 = 1;
    single.y0 = -1;
    single.y0Err = notANumber;
    single.sigmaX = 0.25;
    single.sigmaY = 0.5;
    single.theta = 0.125;
    single.offset = 3;
    single.r2 = 0.75;
    single.nPoints = 64;

    korvane::model::HeatMapGaussianMixture2DFitResult mixture;
    mixture.offset = 1;
    mixture.r2 = 0.5;
    mixture.nPoints = 80;
    korvane::model::HeatMapGaussianMixture2DFitResult::Component component;
    component.amplitude = 2;
    component.x0Err = 0.5;
    mixture.components = {component};
    korvane::model::HeatMapGaussianMixture2DFitResult noComponents = mixture;
    noComponents.components.clear();

    korvane::model::HeatMapCustomFitResult custom;
    custom.formula = utf8("a*x + b*y");
    custom.paramNames = {utf8("a"), utf8("b")};
    custom.paramValues = {1, 2};
    custom.paramErrors = {0.5, 0.25};
    custom.r2 = 0.25;
    custom.nPoints = 30;

    const QList<Variable> both {size(), density()};
    const Expected cases[] = {
        // The code begins with the record: the variables are listed, never written.
        {heatMapGaussianFit(card, both, 1, single), Kind::heatMapFit, ":heatmap-fit", "Heat map Gaussian fit",
            "heatmap_gaussian_fit_cccc0001", "2D Gaussian fit r2=0.75", 64, "Size, run.csv | Density, bins.csv",
            utf8(R"(trace_outputs["heatmap_gaussian_fit_cccc0001"] = {
    "model": "gaussian_2d",
    "amplitude": 2,
    "amplitude_error": 0.5,
    "x0": 1,
    "x0_error": None,
    "y0": -1,
    "y0_error": np.nan,
    "sigma_x": 0.25,
    "sigma_x_error": None,
    "sigma_y": 0.5,
    "sigma_y_error": None,
    "theta": 0.125,
    "theta_error": None,
    "offset": 3,
    "offset_error": None,
    "r2": 0.75,
    "n_points": 64,
})")},
        {heatMapGaussianMixtureFit(card, {}, mixture), Kind::heatMapFit, ":heatmap-fit",
            "Heat map Gaussian mixture fit", "heatmap_gaussian_mixture_fit_cccc0001", "2D Gaussian mixture fit r2=0.5",
            80, "", utf8(R"(trace_outputs["heatmap_gaussian_mixture_fit_cccc0001"] = {
    "model": "gaussian_2d_mixture",
    "components": [{"amplitude": 2, "amplitude_error": None, "x0": 0, "x0_error": 0.5, "y0": 0, "y0_error": None, "sigma_x": 0, "sigma_x_error": None, "sigma_y": 0, "sigma_y_error": None, "theta": 0, "theta_error": None}],
    "offset": 1,
    "offset_error": None,
    "r2": 0.5,
    "n_points": 80,
})")},
        {heatMapCustomFit(card, {size()}, custom), Kind::heatMapFit, ":heatmap-custom-fit", "Heat map custom fit",
            "heatmap_custom_fit_cccc0001", "Custom 2D fit r2=0.25", 30, "Size, run.csv",
            utf8(R"(trace_outputs["heatmap_custom_fit_cccc0001"] = {
    "model": "custom_2d",
    "formula": "a*x + b*y",
    "parameters": {"a": {"value": 1, "error": 0.5}, "b": {"value": 2, "error": 0.25}},
    "r2": 0.25,
    "n_points": 30,
})")},
        {heatMapSupportExecution(card, Kind::heatMapContour, utf8("heatmap-custom-contours"),
             utf8("Heat map custom fit contours"), utf8("evaluateCustomSurface2DGrid + gridContours"), {size()}, {},
             256, 7, utf8("Generated 0 custom contour level(s) and 7 path(s).")),
            Kind::heatMapContour, ":heatmap-custom-contours", "Heat map custom fit contours",
            "heatmap_support_cccc0001_heatmap_custom_contours", "Generated 0 custom contour level(s) and 7 path(s).", 7,
            "Size, run.csv", utf8(R"(trace_outputs["heatmap_support_cccc0001_heatmap_custom_contours"] = {
    "operation": "evaluateCustomSurface2DGrid + gridContours",
    "levels": np.array([], dtype=float),
    "grid_resolution": 256,
    "segment_count": 7,
})")},
    };
    for (const Expected &expected : cases)
        expectEntry(expected);

    // From a peak count of 2 the single record names the mixture model; the two Gaussian fits
    // of a card share their slot, the custom fit has its own.
    EXPECT_TRUE(
        heatMapGaussianFit(card, {}, 2, single).pythonCode.contains(utf8(R"("model": "gaussian_2d_mixture",)")));
    EXPECT_TRUE(heatMapGaussianMixtureFit(card, {}, noComponents).pythonCode.contains(utf8(R"("components": [],)")));
    EXPECT_EQ(heatMapGaussianFit(card, {}, 1, single).inputSummaries.size(), 0);
}

TEST(PythonExecutionTraceAnalysisEntries, SpectralAndCollapseSections)
{
    korvane::model::FSSCollapseResult collapse;
    collapse.bestTau = 1.5;
    collapse.bestD = 0.75;
    collapse.quality = 0.125;
    collapse.masterLogX = {0, 1};
    collapse.masterLogY = {-1, -2};
    collapse.warnings = {utf8("few \"rows\"")};

    korvane::model::PSDCard psdCard;
    psdCard.id = traceId("dddd0001");
    psdCard.method = korvane::model::PSDMethod::periodogram;
    psdCard.window = korvane::model::SpectralWindow::flattop;
    psdCard.overlapFraction = 0.25;
    psdCard.detrend = korvane::model::PSDDetrend::linear;
    psdCard.scaling = korvane::model::PSDScaling::spectrum;
    psdCard.logBinBeforeFit = false;
    psdCard.logBinCount = 1000;
    korvane::model::PSDResult spectrum;
    spectrum.samplingRate = 2;
    spectrum.nperseg = 64;
    spectrum.fitFMin = 1;
    spectrum.alpha = 1.2344;
    spectrum.rSquared = 0.98761;
    spectrum.frequencies = {1, 2, 3};
    korvane::model::PSDResult withoutFit = spectrum;
    withoutFit.alpha.reset();
    withoutFit.method = utf8("welch");
    withoutFit.nperseg = 256;

    korvane::model::HeatMapCard heatMap;
    heatMap.id = traceId("eeee0001");
    heatMap.purpose = korvane::model::HeatMapCardPurpose::spectrogram;
    korvane::model::SpectrogramResult grid;
    grid.samplingRate = 1000;
    grid.nperseg = 128;
    grid.frequencies = {1, 2, 3};
    grid.timeCenters = {0, 1};
    grid.scaleMode = utf8("decibels");

    korvane::model::PeakFitCard peaks;
    peaks.id = traceId("ffff0001");
    peaks.xMinText = utf8(" 1,5 ");
    peaks.xMaxText = utf8("inf");
    peaks.shapeMode = korvane::model::PeakShapeMode::mixed;
    peaks.polarity = korvane::model::PeakPolarity::negative;
    peaks.baselineMode = korvane::model::PeakBaselineMode::constant;
    korvane::model::PeakSeed first;
    first.label = utf8("Peak 1");
    first.shape = korvane::model::PeakComponentShape::lorentzian;
    first.center = 2.5;
    first.amplitude = 3;
    first.lockCenter = true;
    first.centerBoundsHalfWidth = 0.5;
    korvane::model::PeakSeed disabled;
    disabled.label = utf8("off");
    disabled.shape = korvane::model::PeakComponentShape::voigt;
    disabled.center = 4;
    disabled.fwhmGuess = 1;
    disabled.isEnabled = false;
    korvane::model::PeakDeconvolutionResult fitted;
    fitted.peaks = {{}, {}};
    fitted.rSquared = 0.123456;
    fitted.rmse = 0.5;

    const QString injectedSignal = injected("var_signal_aaaa0002", "0.25");
    const QString injectedTime = injected("var_time_aaaa0003", "0");
    const char *const psdKey = "card:DDDD0001-0000-4000-8000-000000000001:psd";
    const struct
    {
        PythonExecutionTraceEntry entry;
        const char *key;
        const char *title;
        const char *summary;
        qint64 rowCount;
        const char *sourceSummary;
        QString code;
    } cases[] = {
        // No inputs: an empty source summary and the record alone.
        {fssCollapse(card, collapse), "card:CCCC0001-0000-4000-8000-000000000001:fss-collapse", "FSS collapse",
            "Stored FSS collapse result.", 2, "", utf8(R"(trace_outputs["fss_collapse_cccc0001"] = {
    "tau": 1.5,
    "D": 0.75,
    "tau_error": None,
    "d_error": None,
    "quality": 0.125,
    "master_log_x": np.array([0, 1], dtype=float),
    "master_log_y": np.array([-1, -2], dtype=float),
    "warnings": ["few \"rows\""],
})")},
        // The card's own bin count, unclamped; the run's resolved rate, length and range.
        {psd(psdCard, signal(), time(), spectrum), psdKey, "PSD & 1/f^\u03b1", "alpha=1.234, r2=0.9876", 3,
            "Signal, scope.csv | Time, scope.csv",
            injectedSignal + injectedTime + utf8(R"(_y = variables["var_signal_aaaa0002"]
_t = variables["var_time_aaaa0003"]
_psd = compute_psd_and_power_law(
    _y,
    t_vals=_t,
    sampling_rate=2,
    method="periodogram",
    window="flattop",
    nperseg=64,
    overlap_fraction=0.25,
    detrend="linear",
    scaling="spectrum",
    fit_f_min=1,
    fit_f_max=None,
    log_bin_before_fit=False,
    log_bin_count=1000
)
trace_outputs["psd_dddd0001"] = _psd)")},
        // A card without its own configuration writes the default settings.
        {spectrogram(heatMap, signal(), std::nullopt, grid), "card:EEEE0001-0000-4000-8000-000000000001:spectrogram",
            "Spectrogram (STFT)", "3x2 bins (decibels, fs=1000 Hz)", 6, "Signal, scope.csv",
            injectedSignal + utf8(R"(_y = variables["var_signal_aaaa0002"]
_t = None
_spectrogram = compute_spectrogram(
    _y,
    t_vals=_t,
    sampling_rate=1000,
    window="hann",
    nperseg=128,
    overlap_fraction=0.75,
    nfft_padding_factor=1,
    detrend="constant",
    scale_mode="decibels",
    dynamic_range_db=80,
    f_min=None,
    f_max=None
)
trace_outputs["spectrogram_eeee0001"] = _spectrogram)")},
        // Without an X variable the indices are x; every seed is written, the disabled one too.
        {peakDeconvolution(peaks, std::nullopt, signal(), {first, disabled}, fitted),
            "card:FFFF0001-0000-4000-8000-000000000001:peak-deconvolution", "Peak Deconvolution",
            "2 peak(s) (Mixed (Per Peak), R^2=0.12346, RMSE=0.5)", 2, "Signal, scope.csv",
            injectedSignal + utf8(R"(_y = variables["var_signal_aaaa0002"]
_x = np.arange(len(_y), dtype=float)
_seeds = [{"label": "Peak 1", "shape": "lorentzian", "center": 2.5, "amplitude": 3, "fwhm_guess": None, "lock_center": True, "center_bounds_half_width": 0.5}, {"label": "off", "shape": "voigt", "center": 4, "amplitude": None, "fwhm_guess": 1, "lock_center": False, "center_bounds_half_width": None}]
_peak_fit = fit_multipeak_deconvolution(
    _x,
    _y,
    _seeds,
    x_min=1.5,
    x_max=None,
    polarity="negative",
    baseline_mode="constant"
)
trace_outputs["peak_fit_ffff0001"] = _peak_fit)")},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.title);
        EXPECT_EQ(expected.entry.kind, Kind::analysisCard);
        EXPECT_EQ(expected.entry.replacementKey, utf8(expected.key));
        EXPECT_EQ(expected.entry.title, utf8(expected.title));
        EXPECT_EQ(expected.entry.goalSummary, utf8("Reproduce the successful Korvane analysis card execution."));
        EXPECT_EQ(expected.entry.sourceSummary, utf8(expected.sourceSummary));
        ASSERT_TRUE(expected.entry.outputSummary.has_value());
        EXPECT_EQ(expected.entry.outputSummary->summary, utf8(expected.summary));
        EXPECT_EQ(expected.entry.outputSummary->rowCount, expected.rowCount);
        EXPECT_EQ(expected.entry.pythonCode, expected.code);
    }

    // Without time values and without a fit.
    const PythonExecutionTraceEntry plain = psd(psdCard, signal(), std::nullopt, withoutFit);
    EXPECT_EQ(plain.outputSummary->summary, utf8("welch nperseg=256"));
    EXPECT_EQ(plain.inputSummaries.size(), 1);
    EXPECT_TRUE(plain.pythonCode.contains(utf8("\n_t = None\n_psd = compute_psd_and_power_law(\n")));
    EXPECT_TRUE(plain.pythonCode.contains(utf8("    nperseg=256,\n")));

    // Configured spectrogram settings: a zero-fill factor below 2 is written 1, bounds only
    // when they read as usable frequencies.
    heatMap.spectrogramConfig = korvane::model::SpectrogramConfig();
    heatMap.spectrogramConfig->scaleMode = korvane::model::SpectrogramScaleMode::log10Power;
    heatMap.spectrogramConfig->freqMinText = utf8("5");
    heatMap.spectrogramConfig->freqMaxText = utf8("abc");
    for (const auto &[factor, written] : {std::pair(0, "nfft_padding_factor=1,"),
             std::pair(-2, "nfft_padding_factor=1,"), std::pair(4, "nfft_padding_factor=4,")}) {
        heatMap.spectrogramConfig->nfftPaddingFactor = factor;
        const QString code = spectrogram(heatMap, signal(), time(), grid).pythonCode;
        EXPECT_TRUE(code.contains(utf8(written))) << factor;
        EXPECT_TRUE(code.contains(utf8("    scale_mode=\"log10\",\n")));
        EXPECT_TRUE(code.contains(utf8("    f_min=5,\n    f_max=None\n)")));
        EXPECT_TRUE(code.contains(utf8("_t = variables[\"var_time_aaaa0003\"]")));
    }
    // An X variable comes first among the inputs.
    const PythonExecutionTraceEntry withX = peakDeconvolution(peaks, time(), signal(), {}, fitted);
    EXPECT_EQ(withX.sourceSummary, utf8("Time, scope.csv | Signal, scope.csv"));
    EXPECT_TRUE(withX.pythonCode.contains(utf8("_x = variables[\"var_time_aaaa0003\"]\n_seeds = []\n")));
}

TEST(PythonExecutionTraceAnalysisEntries, RerunningAnAnalysisReplacesItsEntryInPlace)
{
    korvane::model::FitResult powerLaw;
    korvane::model::BinFitCustomResult custom;
    QList<PythonExecutionTraceEntry> entries;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    recordPythonExecutionTrace(entries,
        powerLawFit(
            card, size(), 10, korvane::model::BinningType::linear, std::nullopt, std::nullopt, std::nullopt, powerLaw),
        start);
    recordPythonExecutionTrace(entries, cdf(card, size(), std::nullopt, std::nullopt, {}), start);
    // The custom fit of the same card takes the power law's place; the CCDF keeps its own.
    recordPythonExecutionTrace(entries,
        customLogPDFit(
            card, size(), 10, korvane::model::BinningType::linear, std::nullopt, std::nullopt, std::nullopt, custom),
        start.addSecs(5));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].title, utf8("Custom PDF fit for Size"));
    EXPECT_EQ(entries[0].updatedAt, start.addSecs(5));
    EXPECT_EQ(entries[1].title, utf8("CCDF for Size"));
}

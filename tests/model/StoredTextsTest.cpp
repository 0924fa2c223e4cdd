// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The stored texts and display names of the model's enumerations, written out here case by
// case, so a typo in the code's own tables fails.
#include "common/ModelTestSupport.h"

#include "model/annotation/PlotAnnotation.h"
#include "model/cards/AUCCard.h"
#include "model/cards/CDFCard.h"
#include "model/cards/ESFitCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/HistogramCard.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/cards/SpectrogramConfig.h"
#include "model/cards/TimeSeriesPlotSettings.h"
#include "model/cards/XYDataOperation.h"
#include "model/cards/XYPlotCard.h"
#include "model/coding/Json.h"
#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/data/VariableProvenance.h"
#include "model/results/FitResult.h"
#include "model/style/LineStyle.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace korvane::test {
namespace {

using namespace model;

/// Every case of @p E with its stored text: the code writes exactly that text and reads it back.
template <StoredEnumeration E> void expectStoredTexts(std::initializer_list<std::pair<E, const char *>> table)
{
    SCOPED_TRACE(StoredEnum<E>::name);
    EXPECT_EQ(table.size(), std::size(StoredEnum<E>::texts)) << "a case is missing here";
    for (const auto &[value, text] : table) {
        const QString expected = QString::fromUtf8(text);
        EXPECT_EQ(storedText(value), expected);
        EXPECT_EQ(enumFromStoredText<E>(expected), value) << text;
    }
}

TEST(StoredTexts, StylesAndAnnotations)
{
    expectStoredTexts<LineStyle>(
        {{LineStyle::solid, "Solid"}, {LineStyle::dashed, "Dashed"}, {LineStyle::dotted, "Dotted"}});
    expectStoredTexts<PlotSymbolType>(
        {{PlotSymbolType::circle, "Circle"}, {PlotSymbolType::square, "Square"}, {PlotSymbolType::diamond, "Diamond"},
            {PlotSymbolType::triangle, "Triangle"}, {PlotSymbolType::plus, "Plus"}, {PlotSymbolType::cross, "Cross"}});
    expectStoredTexts<PlotAnnotationType>(
        {{PlotAnnotationType::horizontalLine, "Horizontal Line"}, {PlotAnnotationType::verticalLine, "Vertical Line"},
            {PlotAnnotationType::lineSegment, "Line Segment"}, {PlotAnnotationType::rectangle, "Rectangle"},
            {PlotAnnotationType::circle, "Circle"}, {PlotAnnotationType::textLabel, "Text Label"}});
}

TEST(StoredTexts, XYPlotCards)
{
    expectStoredTexts<XYPlotSeriesStyle>({{XYPlotSeriesStyle::line, "Line"}, {XYPlotSeriesStyle::step, "Step"},
        {XYPlotSeriesStyle::bars, "Bars"}, {XYPlotSeriesStyle::stem, "Stem"}, {XYPlotSeriesStyle::lollipop, "Lollipop"},
        {XYPlotSeriesStyle::area, "Area"}, {XYPlotSeriesStyle::ribbon, "Ribbon"}});
    expectStoredTexts<XYPlotStepPosition>({{XYPlotStepPosition::start, "Start"}, {XYPlotStepPosition::center, "Center"},
        {XYPlotStepPosition::end, "End"}});
    expectStoredTexts<XYPlotRibbonMode>(
        {{XYPlotRibbonMode::betweenVariables, "Between Variables"}, {XYPlotRibbonMode::aroundSeries, "Around Series"}});
    expectStoredTexts<XYPlotErrorBarMode>(
        {{XYPlotErrorBarMode::constant, "Constant"}, {XYPlotErrorBarMode::variable, "Variable"}});
    expectStoredTexts<XYDataOperationKind>({{XYDataOperationKind::errorBars, "Error Bars"},
        {XYDataOperationKind::runningAverage, "Running Average"}, {XYDataOperationKind::smoothing, "Smoothing"},
        {XYDataOperationKind::linearTrend, "Linear Trend"}, {XYDataOperationKind::polynomialTrend, "Polynomial Trend"},
        {XYDataOperationKind::ensembleSummary, "Ensemble Summary"}});
    expectStoredTexts<TimeSeriesPlotSettings::AxisSide>(
        {{TimeSeriesPlotSettings::AxisSide::left, "Left"}, {TimeSeriesPlotSettings::AxisSide::right, "Right"}});
}

TEST(StoredTexts, DistributionCardsAndFits)
{
    expectStoredTexts<FitCard::FitMode>({{FitCard::FitMode::powerLaw, "Power Law"},
        {FitCard::FitMode::truncated, "Truncated PL"}, {FitCard::FitMode::customFormula, "Custom Formula"}});
    expectStoredTexts<PredefinedDist>({{PredefinedDist::gaussian, "Gaussian"},
        {PredefinedDist::bimodalGaussian, "Bimodal Gaussian"}, {PredefinedDist::lorentzian, "Lorentzian"},
        {PredefinedDist::exponential, "Exponential"}, {PredefinedDist::uniform, "Uniform"}});
    expectStoredTexts<CustomFitMode>({{CustomFitMode::predefined, "Predefined"}, {CustomFitMode::formula, "Formula"}});
    expectStoredTexts<ESErrorBarMode>(
        {{ESErrorBarMode::standardDeviation, "SD"}, {ESErrorBarMode::standardError, "SEM"}});
    expectStoredTexts<CDFCard::FitMode>({{CDFCard::FitMode::powerLaw, "Power Law"},
        {CDFCard::FitMode::truncated, "Truncated PL"}, {CDFCard::FitMode::logNormal, "Log-Normal"},
        {CDFCard::FitMode::stretchedExponential, "Stretched Exponential"}});
    expectStoredTexts<HistogramVizStyle>({{HistogramVizStyle::bars, "Bars"}, {HistogramVizStyle::step, "Step"},
        {HistogramVizStyle::line, "Line"}, {HistogramVizStyle::scatter, "Scatter"}});
    expectStoredTexts<HistogramFitType>(
        {{HistogramFitType::gaussian, "Gaussian Fit"}, {HistogramFitType::custom, "Custom Fit"}});
    expectStoredTexts<AUCBaselineMode>({{AUCBaselineMode::zero, "Zero"}, {AUCBaselineMode::constant, "Constant"},
        {AUCBaselineMode::endpointLine, "Endpoint Line"}});
    expectStoredTexts<FitType>({{FitType::powerLaw, "Power Law"}, {FitType::truncatedPowerLaw, "Truncated Power Law"}});
    expectStoredTexts<BinningType>({{BinningType::linear, "Linear"}, {BinningType::logarithmic, "Logarithmic"}});
}

TEST(StoredTexts, SpectralAndPeakCards)
{
    expectStoredTexts<PSDMethod>({{PSDMethod::welch, "Welch"}, {PSDMethod::periodogram, "Periodogram"}});
    expectStoredTexts<SpectralWindow>(
        {{SpectralWindow::hann, "Hann"}, {SpectralWindow::hamming, "Hamming"}, {SpectralWindow::blackman, "Blackman"},
            {SpectralWindow::flattop, "Flat-Top"}, {SpectralWindow::boxcar, "Boxcar"}});
    expectStoredTexts<PSDDetrend>(
        {{PSDDetrend::constant, "Constant"}, {PSDDetrend::linear, "Linear"}, {PSDDetrend::none, "None"}});
    expectStoredTexts<PSDScaling>({{PSDScaling::density, "Density"}, {PSDScaling::spectrum, "Spectrum"}});
    expectStoredTexts<PSDDisplaySpace>(
        {{PSDDisplaySpace::log10Log10, "log₁₀–log₁₀"}, {PSDDisplaySpace::linear, "Linear"}});
    expectStoredTexts<SpectrogramScaleMode>({{SpectrogramScaleMode::decibels, "dB"},
        {SpectrogramScaleMode::log10Power, "log₁₀(PSD)"}, {SpectrogramScaleMode::linearPower, "Linear PSD"}});
    expectStoredTexts<PeakPolarity>(
        {{PeakPolarity::positive, "Positive Peaks"}, {PeakPolarity::negative, "Negative Dips"}});
    expectStoredTexts<PeakBaselineMode>({{PeakBaselineMode::none, "None (0)"}, {PeakBaselineMode::constant, "Constant"},
        {PeakBaselineMode::linear, "Linear"}});
    expectStoredTexts<PeakShapeMode>({{PeakShapeMode::gaussian, "Gaussian"}, {PeakShapeMode::lorentzian, "Lorentzian"},
        {PeakShapeMode::voigt, "Voigt"}, {PeakShapeMode::mixed, "Mixed (Per Peak)"}});
    expectStoredTexts<PeakComponentShape>({{PeakComponentShape::gaussian, "Gaussian"},
        {PeakComponentShape::lorentzian, "Lorentzian"}, {PeakComponentShape::voigt, "Voigt"}});
}

TEST(StoredTexts, VariableRolesAndProvenance)
{
    expectStoredTexts<Variable::Role>(
        {{Variable::Role::imported, "imported"}, {Variable::Role::user, "user"}, {Variable::Role::derived, "derived"}});

    using S = VariableProvenance::SourceKind;
    struct SourceCase
    {
        S kind;
        const char *text;
        const char *name;
    };
    const SourceCase sources[] = {
        {S::importedFile, "importedFile", "Imported File"},
        {S::manualEntry, "manualEntry", "Manual Entry"},
        {S::aiAssistant, "aiAssistant", "AI Assistant"},
        {S::analysisCard, "analysisCard", "Analysis Card"},
        {S::heatMapFitCard, "heatMapFitCard", "Heat Map Fit Card"},
        {S::heatMapCustomFitCard, "heatMapCustomFitCard", "Heat Map Custom Fit Card"},
        {S::xminDiagnosticCard, "xminDiagnosticCard", "Xmin Diagnostic"},
        {S::fssCollapseCard, "fssCollapseCard", "FSS Collapse"},
        {S::esScalingCard, "esScalingCard", "E-S Scaling"},
        {S::psdCard, "psdCard", "PSD & 1/f^α"},
        {S::peakFitCard, "peak_fit_card", "Peak Deconvolution"},
        {S::dataOperation, "dataOperation", "Data Operation"},
        {S::legacyDerived, "legacyDerived", "Legacy Derived"},
        {S::unknown, "unknown", "Unknown"},
    };
    for (qsizetype i = 0; i < qsizetype(std::size(sources)); ++i) {
        const SourceCase &c = sources[i];
        EXPECT_EQ(static_cast<qsizetype>(c.kind), i) << c.text << ": the cases keep their order";
        EXPECT_EQ(storedText(c.kind), QString::fromUtf8(c.text));
        EXPECT_EQ(sourceKindFromText(QString::fromUtf8(c.text)), c.kind) << c.text;
        EXPECT_EQ(displayName(c.kind), QString::fromUtf8(c.name)) << c.text;
    }

    using O = VariableProvenance::OutputKind;
    struct OutputCase
    {
        O kind;
        const char *text;
        const char *name;
    };
    const OutputCase outputs[] = {
        {O::pdfCenters, "pdfCenters", "PDF bin centers"},
        {O::pdfDensities, "pdfDensities", "PDF densities"},
        {O::pdfBinWidths, "pdfBinWidths", "PDF bin widths"},
        {O::pdfFitX, "pdfFitX", "PDF fit x"},
        {O::pdfFitY, "pdfFitY", "PDF fit y"},
        {O::surfaceFitX, "surfaceFitX", "Surface fit x"},
        {O::surfaceFitY, "surfaceFitY", "Surface fit y"},
        {O::surfaceFitSampleZ, "surfaceFitSampleZ", "Surface fit sample Z"},
        {O::heatMapBinnedX, "heatMapBinnedX", "Heat map binned x"},
        {O::heatMapBinnedY, "heatMapBinnedY", "Heat map binned y"},
        {O::heatMapBinnedZ, "heatMapBinnedZ", "Heat map binned value"},
        {O::xminCandidates, "xminCandidates", "Xmin candidates"},
        {O::xminDistance, "xminDistance", "Xmin distance"},
        {O::fssMasterX, "fssMasterX", "FSS master log10(s/L^D)"},
        {O::fssMasterY, "fssMasterY", "FSS master log10(P·L^(Dτ))"},
        {O::fssScalingFunction, "fssScalingFunction", "FSS scaling function"},
        {O::esBinnedS, "esBinnedS", "E-S binned log10(S)"},
        {O::esBinnedEMean, "esBinnedEMean", "E-S binned log10(E)"},
        {O::esBinnedEStd, "esBinnedEStd", "E-S binned std"},
        {O::esFitX, "esFitX", "E-S fit log10(S)"},
        {O::esFitY, "esFitY", "E-S fit log10(E)"},
        {O::esScalingFunction, "esScalingFunction", "E-S scaling function"},
        {O::psdFrequencies, "psdFrequencies", "PSD frequencies"},
        {O::psdPower, "psdPower", "PSD power"},
        {O::psdFitFunction, "psdFitFunction", "1/f^α fit function"},
        {O::spectrogramTime, "spectrogramTime", "Spectrogram time"},
        {O::spectrogramFrequency, "spectrogramFrequency", "Spectrogram frequency"},
        {O::spectrogramPower, "spectrogramPower", "Spectrogram power"},
        {O::peakCenters, "peak_centers", "Peak centers"},
        {O::peakHeights, "peak_heights", "Peak heights"},
        {O::peakFWHMs, "peak_fwhms", "Peak FWHMs"},
        {O::peakAreas, "peak_areas", "Peak areas"},
        {O::peakFitX, "peak_fit_x", "Peak fit X"},
        {O::peakFitY, "peak_fit_y", "Peak fit total Y"},
        {O::peakBaselineY, "peak_baseline_y", "Peak baseline Y"},
        {O::peakComponentY, "peak_component_y", "Peak component Y"},
        {O::fitResult, "fitResult", "Fit result"},
        {O::surfaceFitFunction, "surfaceFitFunction", "Surface fit function"},
        {O::surfaceFitZ, "surfaceFitZ", "Surface fit Z"},
        {O::transformedVariable, "transformedVariable", "Transformed variable"},
        {O::generatedVariable, "generatedVariable", "Generated variable"},
        {O::unknown, "unknown", "Derived output"},
    };
    for (qsizetype i = 0; i < qsizetype(std::size(outputs)); ++i) {
        const OutputCase &c = outputs[i];
        EXPECT_EQ(static_cast<qsizetype>(c.kind), i) << c.text << ": the cases keep their order";
        EXPECT_EQ(storedText(c.kind), QString::fromUtf8(c.text));
        EXPECT_EQ(outputKindFromText(QString::fromUtf8(c.text)), c.kind) << c.text;
        EXPECT_EQ(displayName(c.kind), QString::fromUtf8(c.name)) << c.text;
    }
}

TEST(StoredTexts, DerivedFunctionKindsAndSpaces)
{
    using K = DerivedFunction::Kind;
    struct Case
    {
        K kind;
        const char *text;
        const char *name;
    };
    const Case cases[] = {
        {K::powerLaw, "powerLaw", "Power Law"},
        {K::truncatedPowerLaw, "truncatedPowerLaw", "Truncated Power Law"},
        {K::scalingPowerLaw, "scalingPowerLaw", "Power-Law Scaling"},
        {K::customFormula, "customFormula", "Custom Formula"},
        {K::gaussianSurface2D, "gaussianSurface2D", "2D Gaussian Surface"},
        {K::gaussianMixtureSurface2D, "gaussianMixtureSurface2D", "Multi-Peak Gaussian Surface"},
        {K::customSurface2D, "customSurface2D", "Custom 2D Surface"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(storedText(c.kind), QString::fromUtf8(c.text));
        EXPECT_EQ(displayName(c.kind), QString::fromUtf8(c.name)) << c.text;
        const Json stored = parseJson(QByteArray(R"({"kind":")") + c.text + "\"}");
        EXPECT_EQ(fromJson<DerivedFunction>(stored).kind, c.kind) << c.text;
    }
    EXPECT_EQ(storedText(DerivedFunction::CoordinateSpace::linear), QStringLiteral("linear"));
    EXPECT_EQ(storedText(DerivedFunction::CoordinateSpace::log10), QStringLiteral("log10"));
    EXPECT_EQ(fromJson<DerivedFunction>(parseJson(R"({"xSpace":"log10","ySpace":"linear"})")).xSpace,
        DerivedFunction::CoordinateSpace::log10);
}

} // namespace
} // namespace korvane::test

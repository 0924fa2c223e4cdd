// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/FileParser.h"
#include "model/cards/CDFCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/data/BatchFilterConfig.h"
#include "model/data/CategoricalVariable.h"
#include "model/data/ColumnTransform.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/results/CustomFitResult.h"
#include "model/results/ESScalingResult.h"
#include "model/results/FitResult.h"
#include "model/results/GaussianFitResult.h"
#include "model/results/HeatMapCustomFitResult.h"
#include "model/results/HeatMapGaussian2DFitResult.h"
#include "model/results/HistogramBinnedData.h"
#include "model/results/PSDResult.h"
#include "model/results/PeakDeconvolutionResult.h"
#include "model/results/SpectrogramResult.h"
#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The pure builders of the reproducible Python trace: literals that write values into Python
/// so that running the code gives them back unchanged, the names sections share, and one entry
/// per supported operation. Nothing here fails or keeps state.
namespace korvane::state::PythonExecutionTraceEntryFactory {

// ---- Literals and names -----------------------------------------------------------------

/// A Python string literal of @p text (JSON string escapes; "/" and characters beyond ASCII
/// unchanged; a lone surrogate becomes U+FFFD).
QString pythonString(const QString &text);
/// "%.17g" in the C locale, or "np.nan", "np.inf", "-np.inf"; negative zero is "-0.0", so that
/// Python keeps its sign.
QString pythonDouble(double value);
/// "np.array([...], dtype=float)" of the values.
QString pythonNumericArray(const QList<double> &values);
/// Appends the same literal to @p out, leaving room for a few lines after it.
void appendPythonNumericArray(QString &out, const QList<double> &values);
/// The same literal written ahead (on the thread pool) and held as compact text, so that code
/// holding several large ones can be sized once and built in place.
class NumericArrayLiteral
{
public:
    explicit NumericArrayLiteral(const QList<double> &values);
    /// The literal's length in characters.
    qsizetype size() const;
    void appendTo(QString &out) const;

private:
    std::vector<std::string> m_slices;
};
/// A Python list of string literals.
QString pythonStringArray(const QStringList &texts);
/// Fitted parameters as a Python dictionary: each name to {"value": ..., "error": ...}, matched
/// by position; "np.nan" for a missing value and None for a missing error; values and errors
/// beyond the names are ignored.
QString dictionaryLiteral(const QStringList &names, const QList<double> &values, const QList<double> &errors);
/// A lower-case identifier fragment: letters, marks and numbers kept, every other run of
/// characters one "_", "v_" before a leading number, "value" when nothing is left.
QString safeName(const QString &text);

/// The first eight characters of the id's upper-case text, lower-cased.
QString shortId(const QUuid &id);
/// "var_" + safeName(name) + "_" + shortId(id): a variable's key in the script's `variables`.
QString registryKey(const QString &variableName, const QUuid &variableId);
/// "file_" + shortId(id): a file's key in the script's `dataframes`.
QString dataFrameKey(const model::DataFile &file);

// ---- Input summaries and code blocks ----------------------------------------------------

/// The rows of a file: the text or numeric count of its first column (regular columns before
/// merged ones); 0 without columns.
qint64 rowCount(const model::DataFile &file);
/// The names of the file's columns followed by those of its merged columns.
QStringList allColumnNames(const model::DataFile &file);
/// A file as an input: its name, @p columns, its row count, @p details and the path of its URL
/// (none for pasted clipboard data).
PythonExecutionTraceInputSummary inputSummary(
    const model::DataFile &file, const QStringList &columns, const QMap<QString, QString> &details);
/// A variable as an input: its name, source text, parent column and value count.
PythonExecutionTraceInputSummary variableInput(const model::Variable &variable);
/// "delimiter", "skip_rows", "comment" and "header_mode" of a parser configuration.
QMap<QString, QString> parserDetails(const io::FileParser::Configuration &configuration);
/// Code that puts each variable's values into `variables` unless the script already holds its
/// key; each key written once.
QString variableRegistryInjection(const QList<model::Variable> &variables);
/// The blocks trimmed, empty ones dropped, joined by one line feed.
QString joinedPythonBlocks(const QStringList &blocks);

// ---- Batch filters ----------------------------------------------------------------------

/// Zero lines without filters; else a `korvane_apply_filter` line for the primary column and
/// one for the foreign column when that filter is on and names a column.
QString filterCode(const std::optional<model::BatchFilterConfig> &filters, const QString &primaryColumn);
/// One phrase per active filter, e.g. "positive only", ">= 0.1", "split enabled".
QStringList filterSummaries(const std::optional<model::BatchFilterConfig> &filters);

// ---- Data operations --------------------------------------------------------------------

/// Reading a table file, or pasted text when @p rawClipboardText is given.
PythonExecutionTraceEntry importFile(const model::DataFile &file, const io::FileParser::Configuration &configuration,
    const std::optional<QString> &rawClipboardText);
/// The import window's Update Preview of @p file: its import entry under its own kind, key
/// and texts, replacing the previous preview of the same file.
PythonExecutionTraceEntry previewReload(
    const model::DataFile &file, const io::FileParser::Configuration &configuration);
PythonExecutionTraceEntry mergeFiles(const model::DataFile &output, const QList<model::DataFile> &inputs);
/// A numeric variable, read from @p sourceFile's column with the filters, or written inline
/// when there is no file or column or the rows were split.
PythonExecutionTraceEntry createVariable(const model::Variable &variable,
    const std::optional<model::DataFile> &sourceFile, const std::optional<QString> &sourceColumnName,
    const std::optional<model::BatchFilterConfig> &filters);
PythonExecutionTraceEntry createCategoricalVariable(const model::CategoricalVariable &variable,
    const std::optional<model::DataFile> &sourceFile, const std::optional<QString> &sourceColumnName,
    const std::optional<model::BatchFilterConfig> &filters);
/// @p renamedVariables pairs each variable (already renamed) with its old name.
PythonExecutionTraceEntry renameColumn(const model::DataFile &file, const QString &oldName, const QString &newName,
    const QList<QPair<model::Variable, QString>> &renamedVariables);
PythonExecutionTraceEntry transformColumn(const model::DataFile &file, const QString &columnName,
    const model::ColumnTransform &transform, const QList<model::Variable> &updatedVariables);
PythonExecutionTraceEntry fillColumn(const model::DataFile &file, const QString &columnName,
    const QList<double> &values, const QString &sourceDescription);

// ---- Distribution analyses of XY cards ----------------------------------------------------
// Each section puts its input variables into `variables`, rebuilds the analysis input and fits
// again from the stored parameters, or writes the stored results into `trace_outputs`. An entry
// replaces the card's earlier entry of the same analysis.

/// A power law fitted to the histogram of @p variable (or to the bins @p variable and
/// @p preBinnedY hold), started from the stored parameters.
PythonExecutionTraceEntry powerLawFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    model::BinningType binningType, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::FitResult &result);
PythonExecutionTraceEntry truncatedPowerLawFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    model::BinningType binningType, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::TruncatedFitResult &result);
/// The bins and the stored custom-formula fit.
PythonExecutionTraceEntry customLogPDFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    model::BinningType binningType, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::BinFitCustomResult &result);
/// The CCDF curve again; no fitted parameter.
PythonExecutionTraceEntry cdf(const QUuid &cardId, const model::Variable &variable, std::optional<double> xmin,
    std::optional<double> xmax, const model::CDFFitResult &result);
/// The filtered sample and the stored sweep.
PythonExecutionTraceEntry xminDiagnostic(const QUuid &cardId, const model::Variable &variable,
    std::optional<std::pair<double, double>> xminRange, std::optional<double> xmax,
    const model::XminTestResult &result);
/// E = A * S^gamma fitted again to the raw positive pairs.
PythonExecutionTraceEntry esScaling(const QUuid &cardId, const model::Variable &sVariable,
    const model::Variable &eVariable, const model::ESScalingResult &result);

// ---- Histograms -------------------------------------------------------------------------

/// The linear histogram of @p variable, stored whole; @p title is used as given.
PythonExecutionTraceEntry histogramBin(const QUuid &cardId, const QString &title, const model::Variable &variable,
    qint64 nBins, std::optional<double> xmin, std::optional<double> xmax, const model::HistogramBinnedData &result);
/// The bins and the stored Gaussian mixture; "n_components" repeats @p nComponents.
PythonExecutionTraceEntry histogramGaussianFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    qint64 nComponents, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::GaussianFitResult &result);
/// The bins and the stored fit of @p formula.
PythonExecutionTraceEntry histogramCustomFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    const QString &formula, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::CustomFitResult &result);

// ---- Heat maps --------------------------------------------------------------------------
// The sections only record: the stored parameters as literals. The variables behind the heat
// map are listed as inputs but not written into the code.

/// "gaussian_2d" as model below a peak count of 2, else "gaussian_2d_mixture".
PythonExecutionTraceEntry heatMapGaussianFit(const QUuid &cardId, const QList<model::Variable> &variables,
    qint64 peakCount, const model::HeatMapGaussian2DFitResult &result);
PythonExecutionTraceEntry heatMapGaussianMixtureFit(const QUuid &cardId, const QList<model::Variable> &variables,
    const model::HeatMapGaussianMixture2DFitResult &result);
PythonExecutionTraceEntry heatMapCustomFit(
    const QUuid &cardId, const QList<model::Variable> &variables, const model::HeatMapCustomFitResult &result);
/// A support computation of a heat map (contour lines) recorded by its settings and size;
/// the key ends in ":" and @p replacementKeySuffix.
PythonExecutionTraceEntry heatMapSupportExecution(const QUuid &cardId, PythonExecutionTraceKind kind,
    const QString &replacementKeySuffix, const QString &title, const QString &operation,
    const QList<model::Variable> &variables, const QList<double> &levels, qint64 gridResolution, qint64 segmentCount,
    const QString &outputSummary);

// ---- Spectra, peaks and the FSS collapse ------------------------------------------------
// The PSD, spectrogram and peak sections call the analysis module's functions of the same name
// with the settings the run used; the FSS section writes the stored result.

PythonExecutionTraceEntry fssCollapse(const QUuid &cardId, const model::FSSCollapseResult &result);
PythonExecutionTraceEntry psd(const model::PSDCard &card, const model::Variable &signalVariable,
    const std::optional<model::Variable> &timeVariable, const model::PSDResult &result);
/// The settings of the card's spectrogram configuration, or the default configuration.
PythonExecutionTraceEntry spectrogram(const model::HeatMapCard &card, const model::Variable &signalVariable,
    const std::optional<model::Variable> &timeVariable, const model::SpectrogramResult &result);
/// Every seed given is written, enabled or not.
PythonExecutionTraceEntry peakDeconvolution(const model::PeakFitCard &card,
    const std::optional<model::Variable> &xVariable, const model::Variable &yVariable,
    const QList<model::PeakSeed> &seeds, const model::PeakDeconvolutionResult &result);

// ---- Assistant context ------------------------------------------------------------------

/// The globals that accepted assistant code expects, rebuilt from the workspace: the working
/// folder, the files and variables in the script's registries (saved as
/// `_trace_variables_registry` and `_trace_categorical_variables_registry`), their list forms
/// and the lookup functions.
QString assistantContextCode(const QList<model::DataFile> &loadedFiles, const QList<model::Variable> &variables,
    const QList<model::CategoricalVariable> &categoricalVariables, const std::optional<QString> &workingFolder);
/// One dictionary per file: "id", "name", "columns", "data", "column_types".
QString assistantLoadedFilesLiteral(const QList<model::DataFile> &files);
/// One dictionary per file: "id", "name", "headers", "columns".
QString assistantFilesLiteral(const QList<model::DataFile> &files);
/// One dictionary per variable: "id", "name", "data".
QString assistantVariablesLiteral(const QList<model::Variable> &variables);
/// One dictionary per variable: "id", "name", and its categories under both "data" and "values".
QString assistantCategoricalVariablesLiteral(const QList<model::CategoricalVariable> &variables);

} // namespace korvane::state::PythonExecutionTraceEntryFactory

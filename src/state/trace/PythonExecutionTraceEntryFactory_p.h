// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Pieces the factory's source files share; not part of its interface.

#include "io/FileParser.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"
#include "model/text/NumberText.h"
#include "state/trace/PythonExecutionTraceEntry.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>
#include <utility>

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace korvane::state::PythonExecutionTraceEntryFactory {

/// "auto", "yes" or "no".
QString headerModeText(io::FileParser::HeaderMode mode);

/// The path of a URL, percent escapes decoded.
inline QString urlPath(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded);
}

/// `korvane_register_loaded_file("<id>", "<name>", dataframes["file_<short id>"])`.
QString registerLine(const model::DataFile &file);

// ---- The analyses' sections ---------------------------------------------------------------

/// What one analysis entry holds besides its code.
struct AnalysisEntryFrame
{
    PythonExecutionTraceKind kind = PythonExecutionTraceKind::analysisCard;
    /// Put after "card:" and the card's id, e.g. ":analysis-fit".
    QString replacementSuffix;
    QString title;
    /// One input summary each, in order.
    QList<model::Variable> inputs;
    /// Whether the code first puts the inputs into `variables`.
    bool injectsInputs = true;
    QString outputName;
    QString summary;
    qint64 rowCount = 0;
};

/// The entry of one analysis run: a new id, made now, the source summary of the inputs, the
/// analyses' goal, the output name alone as output, and as code the inputs' registry injection
/// (when it injects them) followed by @p code.
PythonExecutionTraceEntry analysisEntry(const QUuid &cardId, const AnalysisEntryFrame &frame, const QString &code);
/// "trace_outputs[<name>] = {", one line per entry (four blanks, the key in double quotation
/// marks, ": ", the value and a comma), then "}".
QString resultRecord(const QString &outputName, const QList<std::pair<const char *, QString>> &entries);
/// `variables["<registry key>"]`.
QString variableReference(const model::Variable &variable);
/// A number in a summary text: the shortest text that reads back as the same double.
inline QString summaryNumber(double value)
{
    return model::formatShortest(value);
}
/// pythonDouble() of the value, or None.
QString pythonOptionalDouble(const std::optional<double> &value);
/// "True" or "False".
QString pythonBool(bool value);
/// The bins a fit section starts from: `_centers` and `_densities` from korvane_histogram of
/// the sample, or from the pre-binned variables, masked to finite points (and positive densities
/// when @p positiveDensities).
QString histogramDataBlock(const model::Variable &variable, qint64 nBins, std::optional<double> xmin,
    std::optional<double> xmax, bool logBins, const std::optional<model::Variable> &preBinnedY, bool positiveDensities);
/// The entries "r2", "xmin", "xmax", "centers", "densities", "fit_x" and "fit_y" of a fit to bins.
template <typename Result> QList<std::pair<const char *, QString>> binnedFitEntries(const Result &result)
{
    return {
        {"r2", pythonDouble(result.r2)},
        {"xmin", pythonDouble(result.xmin)},
        {"xmax", pythonDouble(result.xmax)},
        {"centers", pythonNumericArray(result.centers)},
        {"densities", pythonNumericArray(result.densities)},
        {"fit_x", pythonNumericArray(result.fitX)},
        {"fit_y", pythonNumericArray(result.fitY)},
    };
}
/// @p variable, then @p preBinnedY when given.
QList<model::Variable> binnedInputs(const model::Variable &variable, const std::optional<model::Variable> &preBinnedY);

} // namespace korvane::state::PythonExecutionTraceEntryFactory

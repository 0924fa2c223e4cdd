// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

/// Joins trace entries into one Python text that runs as a script and opens as a notebook: a
/// comment header, the prelude and one "# %%" section per entry, oldest first, with everything
/// that is not code written as comments. Lengths and limits count user-perceived characters.
/// Pure functions; building never fails.
namespace korvane::state::PythonExecutionTraceScriptBuilder {

/// The whole script: header, prelude, every section with its complete code, and a final line
/// feed.
QString buildScript(const QList<PythonExecutionTraceEntry> &entries, const QDateTime &generatedAt);
/// The panel's preview: the header and two notes without the prelude, then sections (their code
/// cut at 12,000 characters or the remaining budget) until @p characterLimit is reached, and a
/// closing notice when it was.
QString buildPreviewScript(
    const QList<PythonExecutionTraceEntry> &entries, const QDateTime &generatedAt, qsizetype characterLimit);

/// The four header lines (no line feed after the last).
QString header(const QDateTime &generatedAt, qsizetype entryCount);
/// One entry's section; with @p pythonCodeCharacterLimit, longer code is cut there and followed
/// by a truncation line.
QString render(const PythonExecutionTraceEntry &entry, std::optional<qsizetype> pythonCodeCharacterLimit);
/// "# <prefix>: <text>" for one line, or "# <prefix>:" followed by "#   <line>" per line of the
/// trimmed text; "# <prefix>:" alone for an empty text.
QStringList commentBlock(const QString &prefix, const QString &text);
/// "# Input <n>: ..." per input summary, in their order.
QStringList inputCommentLines(const QList<PythonExecutionTraceInputSummary> &inputs);
/// "# Output: ..." for the output summary.
QStringList outputCommentLines(const PythonExecutionTraceOutputSummary &output);

} // namespace korvane::state::PythonExecutionTraceScriptBuilder

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceScriptBuilder.h"

#include "state/trace/PythonExecutionTracePrelude.h"

#include <QtCore/QTextBoundaryFinder>

#include <algorithm>

namespace korvane::state::PythonExecutionTraceScriptBuilder {

namespace {

constexpr qsizetype previewSectionCodeLimit = 12'000;

const QLatin1String codeTruncationLine(
    "# Section code preview truncated. Use Export for the complete executable section.");

// ---- Characters as the user sees them ---------------------------------------------------

qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// The code units the first @p count user-perceived characters of @p text take, or none when the
// text has no more than @p count characters. Looks at a window just long enough (a boundary
// before the window's end is the boundary in the whole text), so a section with megabytes of
// embedded data costs the preview only its first characters.
std::optional<qsizetype> prefixLength(QStringView text, qsizetype count)
{
    count = std::max<qsizetype>(count, 0);
    for (qsizetype window = std::min(text.size(), 2 * count + 16);; window = std::min(text.size(), 2 * window)) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), window);
        qsizetype seen = 0;
        qsizetype end = 0;
        while (seen < count && finder.toNextBoundary() != -1) {
            ++seen;
            end = finder.position();
        }
        if (seen == count && end < window)
            return end;
        if (window == text.size())
            return std::nullopt;
    }
}

// ---- Texts ----------------------------------------------------------------------------------

// Comment lines stay one line and hold no control character: every C0 control but tab (CR and
// LF among them, and NUL, which Python refuses in a source file), NEL and the Unicode line and
// paragraph separators, at which editors break lines, become blanks.
QString cleaned(QString text)
{
    for (QChar &c : text) {
        const char16_t unit = c.unicode();
        if ((unit < 0x20 && unit != u'\t') || unit == 0x0085 || unit == 0x2028 || unit == 0x2029)
            c = QLatin1Char(' ');
    }
    return text;
}

bool isNewline(QChar c)
{
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Details in ascending code-point order (QString compares UTF-16 units, which orders
// characters beyond U+FFFF before U+E000...U+FFFF).
QStringList detailFields(const QMap<QString, QString> &details)
{
    QList<QPair<QString, QString>> sorted;
    for (auto it = details.cbegin(); it != details.cend(); ++it)
        sorted.append({it.key(), it.value()});
    std::sort(
        sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first.toUcs4() < b.first.toUcs4(); });
    QStringList fields;
    for (const auto &[key, value] : sorted)
        fields.append(key + QLatin1Char('=') + value);
    return fields;
}

// Oldest first by creation, then by update; entries equal in both keep their order.
QList<PythonExecutionTraceEntry> sortedEntries(QList<PythonExecutionTraceEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        if (a.createdAt != b.createdAt)
            return a.createdAt < b.createdAt;
        return a.updatedAt < b.updatedAt;
    });
    return entries;
}

} // namespace

QString header(const QDateTime &generatedAt, qsizetype entryCount)
{
    return QStringList {
        QStringLiteral("# Korvane reproducible Python execution trace"),
        QStringLiteral("# Generated at: ") + timeText(generatedAt),
        QStringLiteral("# Successful trace sections: ") + QString::number(entryCount),
        QStringLiteral("# Non-code metadata is emitted as Python comments so this file can be run as a script or "
                       "notebook."),
    }
        .join(QLatin1Char('\n'));
}

QStringList commentBlock(const QString &prefix, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {QStringLiteral("# ") + prefix + QLatin1Char(':')};
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (isNewline(trimmed[i])) {
            pieces.append(trimmed.mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.append(trimmed.mid(start));
    if (pieces.size() == 1)
        return {cleaned(QStringLiteral("# ") + prefix + QStringLiteral(": ") + pieces.first())};
    QStringList lines {QStringLiteral("# ") + prefix + QLatin1Char(':')};
    for (const QString &piece : pieces)
        lines.append(cleaned(QStringLiteral("#   ") + piece));
    return lines;
}

QStringList inputCommentLines(const QList<PythonExecutionTraceInputSummary> &inputs)
{
    QStringList lines;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const PythonExecutionTraceInputSummary &input = inputs[i];
        QStringList fields;
        if (!input.sourceFileNames.isEmpty())
            fields.append(QStringLiteral("files=") + input.sourceFileNames.join(QStringLiteral(", ")));
        if (!input.variableNames.isEmpty())
            fields.append(QStringLiteral("variables=") + input.variableNames.join(QStringLiteral(", ")));
        if (!input.selectedColumns.isEmpty())
            fields.append(QStringLiteral("columns=") + input.selectedColumns.join(QStringLiteral(", ")));
        if (!input.filters.isEmpty())
            fields.append(QStringLiteral("filters=") + input.filters.join(QStringLiteral("; ")));
        if (input.rowCount)
            fields.append(QStringLiteral("rows=") + QString::number(*input.rowCount));
        if (input.sourcePath)
            fields.append(QStringLiteral("path=") + *input.sourcePath);
        fields.append(detailFields(input.details));
        const QString joined = fields.isEmpty() ? QStringLiteral("unspecified") : fields.join(QStringLiteral(" | "));
        lines.append(QStringLiteral("# Input ") + QString::number(i + 1) + QStringLiteral(": ") + cleaned(joined));
    }
    return lines;
}

QStringList outputCommentLines(const PythonExecutionTraceOutputSummary &output)
{
    QStringList fields {output.summary};
    if (!output.names.isEmpty())
        fields.append(QStringLiteral("names=") + output.names.join(QStringLiteral(", ")));
    if (output.rowCount)
        fields.append(QStringLiteral("rows=") + QString::number(*output.rowCount));
    fields.append(detailFields(output.details));
    return {QStringLiteral("# Output: ") + cleaned(fields.join(QStringLiteral(" | ")))};
}

QString render(const PythonExecutionTraceEntry &entry, std::optional<qsizetype> pythonCodeCharacterLimit)
{
    QStringList lines {
        QStringLiteral("# %% Korvane trace section: ") + cleaned(entry.title),
        QStringLiteral("# Kind: ") + displayName(entry.kind),
        QStringLiteral("# Created: ") + timeText(entry.createdAt),
        QStringLiteral("# Updated: ") + timeText(entry.updatedAt),
    };
    if (entry.replacementKey && !entry.replacementKey->isEmpty())
        lines.append(QStringLiteral("# Replacement key: ") + cleaned(*entry.replacementKey));
    if (entry.prompt && !entry.prompt->trimmed().isEmpty())
        lines.append(commentBlock(QStringLiteral("Prompt"), *entry.prompt));
    lines.append(commentBlock(QStringLiteral("Source"), entry.sourceSummary));
    lines.append(commentBlock(QStringLiteral("Goal"), entry.goalSummary));
    lines.append(inputCommentLines(entry.inputSummaries));
    if (entry.outputSummary)
        lines.append(outputCommentLines(*entry.outputSummary));
    if (!entry.embeddedInputs.isEmpty()) {
        QStringList names;
        for (const PythonExecutionTraceEmbeddedInput &input : entry.embeddedInputs)
            names.append(input.name);
        lines.append(QStringLiteral("# Embedded inputs: ") + cleaned(names.join(QStringLiteral(", "))));
    }
    lines.append(QString());

    const QStringView code = QStringView(entry.pythonCode).trimmed();
    const std::optional<qsizetype> cut
        = pythonCodeCharacterLimit ? prefixLength(code, *pythonCodeCharacterLimit) : std::nullopt;
    if (cut)
        lines.append(code.left(*cut).toString() + QLatin1Char('\n') + codeTruncationLine);
    else
        lines.append(code.toString());
    return lines.join(QLatin1Char('\n'));
}

QString buildScript(const QList<PythonExecutionTraceEntry> &entries, const QDateTime &generatedAt)
{
    QStringList parts {header(generatedAt, entries.size()), pythonExecutionTracePrelude()};
    for (const PythonExecutionTraceEntry &entry : sortedEntries(entries))
        parts.append(render(entry, std::nullopt));
    return parts.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

QString buildPreviewScript(
    const QList<PythonExecutionTraceEntry> &entries, const QDateTime &generatedAt, qsizetype characterLimit)
{
    QString text = header(generatedAt, entries.size())
        + QStringLiteral("\n# Preview only: the full executable prelude and complete sections are written by "
                         "Export.\n# Expand/collapse remains lightweight for large embedded variables and "
                         "analysis outputs.\n\n");
    // Every piece is appended after a line feed, where a user-perceived character always ends,
    // so the length of the text is the sum of the pieces' lengths.
    qsizetype length = characterCount(text);
    for (const PythonExecutionTraceEntry &entry : sortedEntries(entries)) {
        const qsizetype remaining = characterLimit - length;
        if (remaining < 1)
            break;
        const QString section = render(entry, std::min(remaining, previewSectionCodeLimit));
        const qsizetype sectionLength = characterCount(section);
        if (remaining < sectionLength + 2) {
            text += section.left(prefixLength(section, remaining).value_or(section.size()));
            length += std::min(remaining, sectionLength);
            break;
        }
        text += section + QStringLiteral("\n\n");
        length += sectionLength + 2;
    }
    if (length >= characterLimit)
        text += QStringLiteral("\n\n# Preview truncated. Use Export for the complete reproducible Python script.\n");
    return text;
}

} // namespace korvane::state::PythonExecutionTraceScriptBuilder

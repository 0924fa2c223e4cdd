// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceScriptBuilder.h"
#include "state/trace/PythonExecutionTracePrelude.h"

#include "common/TestSupport.h"

using namespace korvane::state;
namespace builder = korvane::state::PythonExecutionTraceScriptBuilder;
using namespace Qt::StringLiterals;

namespace {

QDateTime at(int second, int millisecond = 0)
{
    return QDateTime(QDate(2024, 5, 6), QTime(7, 8, second, millisecond), Qt::UTC);
}

PythonExecutionTraceEntry entry(const QString &title, const QDateTime &created, const QDateTime &updated)
{
    PythonExecutionTraceEntry made;
    made.title = title;
    made.kind = PythonExecutionTraceKind::heatMapSurface;
    made.createdAt = created;
    made.updatedAt = updated;
    made.sourceSummary = u"source"_s;
    made.goalSummary = u"goal"_s;
    made.pythonCode = u"x = 1"_s;
    return made;
}

const QString headerAtNine = u"# Korvane reproducible Python execution trace\n"
                             "# Generated at: 2024-05-06T07:08:09.123Z\n"
                             "# Successful trace sections: %1\n"
                             "# Non-code metadata is emitted as Python comments so this file can be run as a script "
                             "or notebook."_s;

} // namespace

TEST(PythonExecutionTraceScriptBuilder, EmptyTraceIsHeaderAndPrelude)
{
    const QString script = builder::buildScript({}, at(9, 123));
    EXPECT_EQ(script, headerAtNine.arg(0) + u"\n\n"_s + pythonExecutionTracePrelude() + u"\n"_s);
    EXPECT_TRUE(pythonExecutionTracePrelude().startsWith(u"# %% Korvane trace prelude\ntry:\n"_s));
    EXPECT_FALSE(pythonExecutionTracePrelude().endsWith(u'\n'));
    // The formula whitelist is taken in; nothing of the prelude evaluates text.
    EXPECT_TRUE(pythonExecutionTracePrelude().contains(u"def parse_formula("_s));
    EXPECT_FALSE(pythonExecutionTracePrelude().contains(u"eval("_s));
}

TEST(PythonExecutionTraceScriptBuilder, SectionCarriesItsMetadataAsComments)
{
    PythonExecutionTraceEntry full = entry(u"Fit\r\nsurface"_s, at(1, 5), at(2, 50));
    full.replacementKey = u"key\r\n1"_s;
    full.prompt = u"  make it\nbetter \n"_s;
    full.sourceSummary = QString();
    full.goalSummary = u"first\r\nsecond"_s;
    PythonExecutionTraceInputSummary input;
    input.sourceFileNames = {u"a.csv"_s, u"b.csv"_s};
    input.variableNames = {u"x"_s};
    input.selectedColumns = {u"c1"_s, u"c2"_s};
    input.filters = {u"positive only"_s, u">= 0.1"_s};
    input.rowCount = 12;
    input.sourcePath = QString();
    input.details = {{u"zeta"_s, u"1"_s}, {u"alpha"_s, u"two\nlines"_s}};
    full.inputSummaries = {input, PythonExecutionTraceInputSummary()};
    PythonExecutionTraceOutputSummary output;
    output.names = {u"fit"_s};
    output.rowCount = 3;
    output.details = {{u"b"_s, u"2"_s}, {u"a"_s, u"1"_s}};
    full.outputSummary = output;
    full.embeddedInputs = {PythonExecutionTraceEmbeddedInput::stringArray(u"first"_s, {}),
        PythonExecutionTraceEmbeddedInput::stringArray(u"sec\nond"_s, {})};
    full.pythonCode = u"\n\n  \nresult = fit()\nprint(result)\n \n"_s;

    EXPECT_EQ(builder::render(full, std::nullopt),
        u"# %% Korvane trace section: Fit  surface\n"
        "# Kind: Heat Map Surface\n"
        "# Created: 2024-05-06T07:08:01.005Z\n"
        "# Updated: 2024-05-06T07:08:02.050Z\n"
        "# Replacement key: key  1\n"
        "# Prompt:\n"
        "#   make it\n"
        "#   better\n"
        "# Source:\n"
        "# Goal:\n"
        "#   first\n"
        "#   \n"
        "#   second\n"
        "# Input 1: files=a.csv, b.csv | variables=x | columns=c1, c2 | filters=positive only; >= 0.1 | rows=12 | "
        "path= | alpha=two lines | zeta=1\n"
        "# Input 2: unspecified\n"
        "# Output:  | names=fit | rows=3 | a=1 | b=2\n"
        "# Embedded inputs: first, sec ond\n"
        "\n"
        "result = fit()\n"
        "print(result)"_s);

    PythonExecutionTraceEntry bare = entry(u"Bare"_s, at(1), at(1));
    bare.replacementKey = QString();
    bare.prompt = u" \n\t"_s;
    bare.goalSummary = u"  one line  "_s;
    bare.outputSummary = PythonExecutionTraceOutputSummary();
    EXPECT_EQ(builder::render(bare, std::nullopt),
        u"# %% Korvane trace section: Bare\n"
        "# Kind: Heat Map Surface\n"
        "# Created: 2024-05-06T07:08:01.000Z\n"
        "# Updated: 2024-05-06T07:08:01.000Z\n"
        "# Source: source\n"
        "# Goal: one line\n"
        "# Output: \n"
        "\n"
        "x = 1"_s);
}

TEST(PythonExecutionTraceScriptBuilder, CommentLinesHoldNoControlCharacters)
{
    // Every C0 control but tab, NEL and the Unicode line and paragraph separators become blanks:
    // a NUL byte in a script makes Python refuse the whole file.
    const QString controls = QString(QChar(0)) + u"a\x01\x1b[1m\tb\x0b\x0c\x1f\x7f"_s + QChar(0x85) + QChar(0x2028)
        + QChar(0x2029) + u"c"_s;
    const QString blanked = u" a  [1m\tb   \x7f   c"_s;
    PythonExecutionTraceEntry made = entry(controls, at(1), at(1));
    made.replacementKey = controls;
    PythonExecutionTraceInputSummary input;
    input.variableNames = {controls};
    made.inputSummaries = {input};
    PythonExecutionTraceOutputSummary output;
    output.summary = controls;
    made.outputSummary = output;
    made.embeddedInputs = {PythonExecutionTraceEmbeddedInput::stringArray(controls, {})};
    made.sourceSummary = QString(QChar(0)) + u"source"_s;

    const QStringList lines = builder::render(made, std::nullopt).split(u'\n');
    EXPECT_EQ(lines[0], u"# %% Korvane trace section: "_s + blanked);
    EXPECT_EQ(lines[4], u"# Replacement key: "_s + blanked);
    EXPECT_EQ(lines[5], u"# Source:  source"_s) << "the NUL is no line break, so it stays on its line as a blank";
    EXPECT_EQ(lines[7], u"# Input 1: variables="_s + blanked);
    EXPECT_EQ(lines[8], u"# Output: "_s + blanked);
    EXPECT_EQ(lines[9], u"# Embedded inputs: "_s + blanked);
    for (const QString &line : lines.mid(0, 10))
        for (const QChar c : line)
            EXPECT_TRUE(c.unicode() >= 0x20 || c == u'\t') << line.toStdString();
}

TEST(PythonExecutionTraceScriptBuilder, CodeLimitsCountUserPerceivedCharacters)
{
    PythonExecutionTraceEntry made = entry(u"T"_s, at(1), at(1));
    made.pythonCode = u"  e\u0301😀ab \n"_s; // four characters after trimming
    const auto code = [&](std::optional<qsizetype> limit) {
        const QString section = builder::render(made, limit);
        return section.mid(section.indexOf(u"\n\n"_s) + 2);
    };
    const QString notice = u"\n# Section code preview truncated. Use Export for the complete executable section."_s;
    EXPECT_EQ(code(4), u"e\u0301😀ab"_s);
    EXPECT_EQ(code(2), u"e\u0301😀"_s + notice);
    EXPECT_EQ(code(0), notice);
    EXPECT_EQ(code(-3), notice);
    // Long code with characters of two code units each, cut well before its end.
    made.pythonCode = u"e\u0301"_s.repeated(100);
    EXPECT_EQ(code(10), u"e\u0301"_s.repeated(10) + notice);
    EXPECT_EQ(code(100), made.pythonCode);
}

TEST(PythonExecutionTraceScriptBuilder, SectionsInTimeOrder)
{
    const QList<PythonExecutionTraceEntry> entries {
        entry(u"late"_s, at(5), at(5)),
        entry(u"same time, updated later"_s, at(3), at(9)),
        entry(u"same time, updated first"_s, at(3), at(4)),
        entry(u"equal A"_s, at(1), at(1)),
        entry(u"equal B"_s, at(1), at(1)),
    };
    const QString script = builder::buildScript(entries, at(9, 123));
    QStringList titles;
    for (const QString &line : script.split(u'\n')) {
        if (line.startsWith(u"# %% Korvane trace section: "_s))
            titles.append(line.mid(28));
    }
    EXPECT_EQ(titles,
        (QStringList {
            u"equal A"_s, u"equal B"_s, u"same time, updated first"_s, u"same time, updated later"_s, u"late"_s}));
    EXPECT_TRUE(script.startsWith(headerAtNine.arg(5) + u"\n\n# %% Korvane trace prelude\n"_s));
    EXPECT_TRUE(script.endsWith(u"\n\n"_s + builder::render(entries.first(), std::nullopt) + u"\n"_s));
}

TEST(PythonExecutionTraceScriptBuilder, PreviewStopsAtItsBudget)
{
    const auto preambleFor = [](int count) {
        return headerAtNine.arg(count)
            + u"\n# Preview only: the full executable prelude and complete sections are written by Export.\n"
              "# Expand/collapse remains lightweight for large embedded variables and analysis outputs.\n\n"_s;
    };
    const QString preamble = preambleFor(2);
    const QString notice = u"\n\n# Preview truncated. Use Export for the complete reproducible Python script.\n"_s;
    const QList<PythonExecutionTraceEntry> entries {entry(u"one"_s, at(1), at(1)), entry(u"two"_s, at(2), at(2))};
    const QString first = builder::render(entries[0], 12000);
    const QString second = builder::render(entries[1], 12000);

    // Everything fits: no prelude, and two line feeds after the last section.
    EXPECT_EQ(
        builder::buildPreviewScript(entries, at(9, 123), 60000), preamble + first + u"\n\n"_s + second + u"\n\n"_s);
    // A header longer than the budget leaves no section.
    EXPECT_EQ(builder::buildPreviewScript(entries, at(9, 123), 10), preamble + notice);
    // The second section is cut mid-text at the budget.
    const qsizetype budget = preamble.size() + first.size() + 2 + 7;
    EXPECT_EQ(builder::buildPreviewScript(entries, at(9, 123), budget),
        preamble + first + u"\n\n"_s + second.left(7) + notice);
    // A section that fits without its two line feeds is written whole, and the text is then one
    // character short of the budget: no notice.
    const qsizetype almost = preambleFor(1).size() + first.size() + 1;
    EXPECT_EQ(builder::buildPreviewScript({entries[0]}, at(9, 123), almost), preambleFor(1) + first);
    // A section's code is cut at the remaining budget.
    PythonExecutionTraceEntry longCode = entry(u"long"_s, at(1), at(1));
    longCode.pythonCode = QString(20000, u'x');
    const QString preview = builder::buildPreviewScript({longCode}, at(9, 123), 1000000);
    EXPECT_TRUE(preview.contains(QString(12000, u'x') + u"\n# Section code preview truncated."_s));
    EXPECT_FALSE(preview.contains(QString(12001, u'x')));
}

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTraceEntryFactory_p.h"

#include "model/coding/Json.h"
#include "model/text/NumberText.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtCore/QSet>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace korvane::state::PythonExecutionTraceEntryFactory {

QString pythonString(const QString &text)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\b':
            out += QLatin1String("\\b");
            break;
        case u'\f':
            out += QLatin1String("\\f");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20) {
                out += QLatin1String("\\u00");
                out += QLatin1Char(hexDigits[c.unicode() >> 4]);
                out += QLatin1Char(hexDigits[c.unicode() & 0xF]);
            } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += c;
                out += text[++i];
            } else if (c.isSurrogate()) {
                // A lone surrogate is no character; Python could not write the text back out.
                out += QChar(QChar::ReplacementCharacter);
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
    return out;
}

namespace {

// A number as Python reads it back exactly: "%.17g", with NumPy's names for the non-finite ones.
void appendPythonDouble(std::string &out, double value)
{
    if (std::isnan(value)) {
        out += "np.nan";
    } else if (std::isinf(value)) {
        out += value > 0 ? "np.inf" : "-np.inf";
    } else if (value == 0.0 && std::signbit(value)) {
        // "%.17g" writes "-0", which Python reads as the integer 0 and so loses the sign.
        out += "-0.0";
    } else {
        char number[32];
        const auto end = std::to_chars(number, number + sizeof number, value, std::chars_format::general, 17).ptr;
        out.append(number, end);
    }
}

// The numbers joined by ", ".
std::string pythonDoubleList(const double *begin, const double *end)
{
    std::string out;
    out.reserve(std::size_t(end - begin) * 26);
    for (const double *value = begin; value != end; ++value) {
        if (value != begin)
            out += ", ";
        appendPythonDouble(out, *value);
    }
    return out;
}

} // namespace

QString pythonDouble(double value)
{
    std::string out;
    appendPythonDouble(out, value);
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

namespace {

constexpr QLatin1StringView arrayHead("np.array([");
constexpr QLatin1StringView arrayTail("], dtype=float)");

} // namespace

NumericArrayLiteral::NumericArrayLiteral(const QList<double> &values)
{
    // A column can hold ten million values: its literal is written in slices on the thread
    // pool and joined once, where it is appended.
    constexpr qsizetype sliceSize = 1 << 18;
    m_slices.resize(std::size_t((values.size() + sliceSize - 1) / sliceSize));
    const auto formatSlice = [&values, this](std::string &slice) {
        const qsizetype begin = (&slice - m_slices.data()) * sliceSize;
        const qsizetype end = std::min(values.size(), begin + sliceSize);
        slice = pythonDoubleList(values.constData() + begin, values.constData() + end);
    };
    if (m_slices.size() > 1)
        QtConcurrent::blockingMap(m_slices, formatSlice);
    else if (!m_slices.empty())
        formatSlice(m_slices.front());
}

qsizetype NumericArrayLiteral::size() const
{
    qsizetype length = arrayHead.size() + arrayTail.size();
    for (const std::string &slice : m_slices)
        length += qsizetype(slice.size()) + 2;
    return length;
}

void NumericArrayLiteral::appendTo(QString &out) const
{
    out += arrayHead;
    for (std::size_t i = 0; i < m_slices.size(); ++i) {
        if (i > 0)
            out += QLatin1StringView(", ");
        out += QLatin1StringView(m_slices[i].data(), qsizetype(m_slices[i].size()));
    }
    out += arrayTail;
}

void appendPythonNumericArray(QString &out, const QList<double> &values)
{
    const NumericArrayLiteral literal(values);
    // Room for a few lines of code after the literal, so the caller's last lines need no copy.
    out.reserve(out.size() + literal.size() + 1024);
    literal.appendTo(out);
}

QString pythonNumericArray(const QList<double> &values)
{
    QString out;
    appendPythonNumericArray(out, values);
    return out;
}

QString pythonStringArray(const QStringList &texts)
{
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += QLatin1String(", ");
        out += pythonString(texts[i]);
    }
    out += QLatin1Char(']');
    return out;
}

QString dictionaryLiteral(const QStringList &names, const QList<double> &values, const QList<double> &errors)
{
    QStringList items;
    for (qsizetype i = 0; i < names.size(); ++i) {
        items.append(pythonString(names[i]) + QLatin1String(": {\"value\": ")
            + (i < values.size() ? pythonDouble(values[i]) : QStringLiteral("np.nan")) + QLatin1String(", \"error\": ")
            + (i < errors.size() ? pythonDouble(errors[i]) : QStringLiteral("None")) + QLatin1Char('}'));
    }
    return QLatin1Char('{') + items.join(QLatin1String(", ")) + QLatin1Char('}');
}

QString safeName(const QString &text)
{
    QString name;
    name.reserve(text.size());
    for (const char32_t scalar : text.toUcs4()) {
        if (QChar::isLetterOrNumber(scalar) || QChar::isMark(scalar)) {
            name += QStringView(QChar::fromUcs4(scalar));
        } else if (!name.endsWith(QLatin1Char('_'))) {
            name += QLatin1Char('_');
        }
    }
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && name[begin] == QLatin1Char('_'))
        ++begin;
    while (end > begin && name[end - 1] == QLatin1Char('_'))
        --end;
    name = name.mid(begin, end - begin).toLower();
    if (name.isEmpty())
        return QStringLiteral("value");
    if (QChar::isNumber(name.toUcs4().first()))
        name.prepend(QLatin1String("v_"));
    return name;
}

QString shortId(const QUuid &id)
{
    return model::uuidText(id).left(8).toLower();
}

QString registryKey(const QString &variableName, const QUuid &variableId)
{
    return QStringLiteral("var_") + safeName(variableName) + QLatin1Char('_') + shortId(variableId);
}

QString dataFrameKey(const model::DataFile &file)
{
    return QStringLiteral("file_") + shortId(file.id);
}

qint64 rowCount(const model::DataFile &file)
{
    const model::DataColumn *first = !file.columns.isEmpty() ? &file.columns.first()
        : !file.mergedColumns.isEmpty()                      ? &file.mergedColumns.first()
                                                             : nullptr;
    if (!first)
        return 0;
    return first->stringValues ? first->stringValues->size() : first->values().size();
}

QStringList allColumnNames(const model::DataFile &file)
{
    QStringList names;
    names.reserve(file.columns.size() + file.mergedColumns.size());
    for (const QList<model::DataColumn> *columns : {&file.columns, &file.mergedColumns}) {
        for (const model::DataColumn &column : *columns)
            names.append(column.name);
    }
    return names;
}

PythonExecutionTraceInputSummary inputSummary(
    const model::DataFile &file, const QStringList &columns, const QMap<QString, QString> &details)
{
    PythonExecutionTraceInputSummary summary;
    summary.sourceFileNames = QStringList {file.name};
    summary.selectedColumns = columns;
    summary.rowCount = rowCount(file);
    summary.details = details;
    // Pasted clipboard data has no file to read.
    if (file.url.scheme() != QLatin1String("clipboard"))
        summary.sourcePath = urlPath(file.url);
    return summary;
}

PythonExecutionTraceInputSummary variableInput(const model::Variable &variable)
{
    PythonExecutionTraceInputSummary summary;
    summary.variableNames = QStringList {variable.name};
    summary.sourceFileNames = QStringList {variable.source};
    if (variable.parentColumnName)
        summary.selectedColumns = QStringList {*variable.parentColumnName};
    summary.rowCount = variable.data().size();
    return summary;
}

QString headerModeText(io::FileParser::HeaderMode mode)
{
    switch (mode) {
    case io::FileParser::HeaderMode::yes:
        return QStringLiteral("yes");
    case io::FileParser::HeaderMode::no:
        return QStringLiteral("no");
    case io::FileParser::HeaderMode::auto_:
        break;
    }
    return QStringLiteral("auto");
}

QMap<QString, QString> parserDetails(const io::FileParser::Configuration &configuration)
{
    return {
        {QStringLiteral("delimiter"), configuration.delimiter},
        {QStringLiteral("skip_rows"), QString::number(configuration.skipRows)},
        {QStringLiteral("comment"), configuration.commentChar},
        {QStringLiteral("header_mode"), headerModeText(configuration.hasHeader)},
    };
}

QString registerLine(const model::DataFile &file)
{
    return QStringLiteral("korvane_register_loaded_file(") + pythonString(model::uuidText(file.id))
        + QLatin1String(", ") + pythonString(file.name) + QLatin1String(", dataframes[")
        + pythonString(dataFrameKey(file)) + QLatin1String("])");
}

QString variableRegistryInjection(const QList<model::Variable> &variables)
{
    QStringList blocks;
    QSet<QString> written;
    for (const model::Variable &variable : variables) {
        const QString key = registryKey(variable.name, variable.id);
        if (written.contains(key))
            continue;
        written.insert(key);
        const QString literal = pythonString(key);
        blocks.append(QStringLiteral("if ") + literal + QLatin1String(" not in variables:\n    variables[") + literal
            + QLatin1String("] = ") + pythonNumericArray(variable.data()));
    }
    return blocks.join(QLatin1Char('\n'));
}

QString joinedPythonBlocks(const QStringList &blocks)
{
    QStringList kept;
    for (const QString &block : blocks) {
        const QString trimmed = block.trimmed();
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory

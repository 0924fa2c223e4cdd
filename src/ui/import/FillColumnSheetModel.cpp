// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/FillColumnSheetModel.h"

#include "model/expression/MathExpressionEvaluator.h"
#include "model/text/NumberText.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::ui {

namespace {

constexpr double missingValue = std::numeric_limits<double>::quiet_NaN();

bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmedHorizontally(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isHorizontalSpace(text[start]))
        ++start;
    while (end > start && isHorizontalSpace(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

/// A whole line read as strtod reads it in the C locale: decimal or hexadecimal, inf, nan.
std::optional<double> readLine(QStringView line)
{
    if (const std::optional<double> value = model::parseNumber(line))
        return value;
    return model::parseHexadecimalNumber(line);
}

} // namespace

FillColumnSheetModel::FillColumnSheetModel(model::DataColumn column, model::DataFile file)
    : m_column(std::move(column))
    , m_file(std::move(file))
{ }

void FillColumnSheetModel::setMode(FillMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_previewValues.clear();
    m_parseError.reset();
    m_formulaError.reset();
}

void FillColumnSheetModel::setPastedText(const QString &text)
{
    if (text == m_pastedText)
        return;
    m_pastedText = text;
    parsePaste();
}

void FillColumnSheetModel::setFormula(const QString &formula)
{
    if (formula == m_formula)
        return;
    m_formula = formula;
    computeFormula();
}

void FillColumnSheetModel::appendColumnName(const QString &name)
{
    setFormula(m_formula.isEmpty() ? name : m_formula + u' ' + name);
}

qsizetype FillColumnSheetModel::expectedRowCount() const
{
    return m_file.columns.isEmpty() ? 0 : m_file.columns.constFirst().values().size();
}

QStringList FillColumnSheetModel::availableColumns() const
{
    QStringList names;
    for (const QList<model::DataColumn> *list : {&m_file.columns, &m_file.mergedColumns}) {
        for (const model::DataColumn &other : *list) {
            if (other.id != m_column.id)
                names.append(other.name);
        }
    }
    return names;
}

qsizetype FillColumnSheetModel::nanCount() const
{
    return std::count_if(m_previewValues.cbegin(), m_previewValues.cend(), [](double v) { return std::isnan(v); });
}

bool FillColumnSheetModel::allPreviewNaN() const
{
    return !m_previewValues.isEmpty()
        && std::all_of(m_previewValues.cbegin(), m_previewValues.cend(), [](double v) { return std::isnan(v); });
}

void FillColumnSheetModel::parsePaste()
{
    // Every newline character splits, so "\r\n" leaves an empty piece that is then dropped.
    static const QRegularExpression newline(QStringLiteral("[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]"));
    QList<double> values;
    qsizetype unreadable = 0;
    for (const QString &piece : m_pastedText.split(newline)) {
        const QStringView line = trimmedHorizontally(piece);
        if (line.isEmpty())
            continue;
        if (const std::optional<double> value = readLine(line)) {
            values.append(*value);
        } else {
            values.append(missingValue);
            ++unreadable;
        }
    }
    if (values.isEmpty()) {
        m_previewValues.clear();
        m_parseError = QStringLiteral("No numeric values found.");
        return;
    }
    if (unreadable > 0)
        m_parseError = QString::number(unreadable) + QStringLiteral(" line(s) could not be parsed \u2014 stored as NaN.");
    else
        m_parseError.reset();
    m_previewValues = values;
}

void FillColumnSheetModel::tryReadClipboard(const QString &clipboardText)
{
    if (clipboardText.isEmpty())
        return;
    m_pastedText = clipboardText;
    parsePaste();
}

void FillColumnSheetModel::computeFormula()
{
    const QString trimmed = m_formula.trimmed();
    if (trimmed.isEmpty())
        return;
    const QStringList names = availableColumns();
    if (!model::MathExpressionEvaluator::validate(trimmed, names)) {
        m_formulaError = QStringLiteral("Invalid expression. Check column names and syntax.");
        m_previewValues.clear();
        return;
    }
    m_formulaError.reset();
    const std::optional<model::MathExpressionEvaluator::CompiledExpression> compiled
        = model::MathExpressionEvaluator::compile(trimmed);
    // The formula reads only some of the columns: each row binds just those, by lower-cased
    // name (the first column of a name wins when several share it).
    QList<const QList<double> *> sources;
    if (compiled) {
        for (const QString &name : compiled->variableNames()) {
            const QList<double> *source = nullptr;
            for (const QList<model::DataColumn> *list : {&m_file.columns, &m_file.mergedColumns}) {
                for (const model::DataColumn &other : *list) {
                    if (!source && other.id != m_column.id && other.name.toLower() == name)
                        source = &other.values();
                }
            }
            sources.append(source);
        }
    }
    const qsizetype rows = expectedRowCount();
    QList<double> values;
    values.reserve(rows);
    QList<double> row(sources.size());
    for (qsizetype r = 0; r < rows; ++r) {
        std::optional<double> value;
        if (compiled) {
            for (qsizetype i = 0; i < sources.size(); ++i)
                row[i] = sources[i] && r < sources[i]->size() ? sources[i]->at(r) : missingValue;
            value = compiled->evaluate(std::span<const double>(row.constData(), size_t(row.size())));
        }
        values.append(value.value_or(missingValue));
    }
    m_previewValues = values;
}

std::optional<FillColumnSheetModel::Status> FillColumnSheetModel::formulaStatus() const
{
    if (m_formulaError)
        return Status {*m_formulaError, true};
    if (allPreviewNaN()) {
        return Status {QStringLiteral("All values are NaN \u2014 the formula may reference wrong column names or "
                                      "produce invalid results (e.g. log of zero/negative)."),
            false};
    }
    if (const qsizetype count = nanCount(); count >= 1) {
        return Status {QString::number(count) + QStringLiteral(" of ") + QString::number(m_previewValues.size())
                + QStringLiteral(" values are NaN \u2014 those rows will show \u2014 after filling."),
            false};
    }
    return std::nullopt;
}

} // namespace korvane::ui

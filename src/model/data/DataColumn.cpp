// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/DataColumn.h"

#include "model/coding/Json.h"
#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::model {

namespace {

const QString missingCellText = QStringLiteral("—");

} // namespace

DataColumn::DataColumn()
    : id(QUuid::createUuid())
    , name(QStringLiteral("Unnamed Column"))
{ }

void DataColumn::setValues(QList<double> values)
{
    m_stats = makeStats(values);
    m_values = std::move(values);
}

QString DataColumn::displayValue(qsizetype row) const
{
    if (stringValues) {
        if (row >= 0 && row < stringValues->size() && !stringValues->at(row).isEmpty())
            return stringValues->at(row);
        return missingCellText;
    }
    if (row >= 0 && row < m_values.size() && !std::isnan(m_values.at(row)))
        return formatNumber(m_values.at(row), 'g', 6);
    return missingCellText;
}

void encode(Json &out, const DataColumn &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("index", value.index);
    encoder.put("name", value.name);
    encoder.put("values", value.values());
    encoder.putIfPresent("stringValues", value.stringValues);
    encoder.putIfPresent("importMergeOrigin", value.importMergeOrigin);
    out = encoder.take();
}

void decode(const Json &in, DataColumn &value)
{
    const KeyedDecoder decoder(in, "DataColumn");
    DataColumn result;
    decoder.read("id", result.id);
    decoder.read("index", result.index);
    decoder.read("name", result.name);
    result.setValues(decoder.value("values", QList<double>()));
    result.stringValues = decoder.optional<QStringList>("stringValues");
    result.importMergeOrigin = decoder.optional<ImportedMergeOrigin>("importMergeOrigin");
    value = std::move(result);
}

} // namespace korvane::model

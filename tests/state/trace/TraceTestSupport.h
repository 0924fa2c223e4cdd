// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Records for the trace tests, with fixed ids so that generated code can be compared whole.

#include "model/data/CategoricalVariable.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUuid>

namespace korvane::test {

/// An id whose text starts with @p prefix (eight hexadecimal digits), e.g. "AB12CD34".
inline QUuid traceId(const char *prefix)
{
    return QUuid::fromString(QLatin1String(prefix) + QLatin1String("-0000-4000-8000-000000000001"));
}

inline model::DataColumn numericColumn(const char *name, QList<double> values)
{
    model::DataColumn column;
    column.name = QString::fromUtf8(name);
    column.setValues(std::move(values));
    return column;
}

inline model::DataColumn textColumn(const char *name, QStringList texts)
{
    model::DataColumn column;
    column.name = QString::fromUtf8(name);
    column.setValues(QList<double>(texts.size(), 0.0));
    column.stringValues = std::move(texts);
    return column;
}

inline model::DataFile dataFile(
    const char *idPrefix, const char *name, const QUrl &url, QList<model::DataColumn> columns)
{
    model::DataFile file;
    file.id = traceId(idPrefix);
    file.name = QString::fromUtf8(name);
    file.url = url;
    file.columns = std::move(columns);
    return file;
}

inline model::Variable variable(const char *idPrefix, const char *name, QList<double> data)
{
    model::Variable made;
    made.id = traceId(idPrefix);
    made.name = QString::fromUtf8(name);
    made.setData(std::move(data));
    return made;
}

inline model::CategoricalVariable categoricalVariable(const char *idPrefix, const char *name, QStringList values)
{
    model::CategoricalVariable made;
    made.id = traceId(idPrefix);
    made.name = QString::fromUtf8(name);
    made.values = std::move(values);
    return made;
}

} // namespace korvane::test

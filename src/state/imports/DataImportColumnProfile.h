// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace korvane::state {

/// One frequent text of a text column: how often it occurs and its share of the non-empty texts.
struct DataImportCategoryShare
{
    QString value;
    qint64 count = 0;
    double share = 0;

    friend bool operator==(const DataImportCategoryShare &, const DataImportCategoryShare &) = default;
};

/// The summary a column header draws: a 20-bin histogram of a numeric column's finite values,
/// the three most frequent texts of a text column, or nothing to draw.
struct DataImportColumnProfile
{
    enum class Kind { numeric, text, empty };

    Kind kind = Kind::empty;
    // numeric
    QList<qint64> histogram;
    qint64 finiteCount = 0;
    double min = 0;
    double max = 0;
    // text
    QList<DataImportCategoryShare> top;
    qint64 uniqueCount = 0;
    qint64 nonEmptyCount = 0;

    friend bool operator==(const DataImportColumnProfile &, const DataImportColumnProfile &) = default;

    static constexpr int binCount = 20;

    /// The histogram of the finite values over their own range; `empty` without one.
    static DataImportColumnProfile numericProfile(const QList<double> &values, int binCount);
    /// The non-empty texts counted; always `text`, also when every text is empty.
    static DataImportColumnProfile textProfile(const QStringList &texts);
};

} // namespace korvane::state

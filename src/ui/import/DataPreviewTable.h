// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"

#include <QtWidgets/QTableView>

#include <optional>

namespace korvane::ui {

/// The previewed file as a plain grid: its first rows, its parsed columns and then its added
/// ones, each cell as the column shows its value ("%.6g", "—" for none). The column profile
/// headers and the column tools take their places over it.
class DataPreviewTable : public QTableView
{
    Q_OBJECT

public:
    static constexpr qsizetype maximumColumns = 40;

    DataPreviewTable(
        qint64 previewRowCount, const std::optional<model::DataFile> &previewFile, QWidget *parent = nullptr);

    const std::optional<model::DataFile> &previewFile() const { return m_previewFile; }

private:
    std::optional<model::DataFile> m_previewFile;
};

} // namespace korvane::ui

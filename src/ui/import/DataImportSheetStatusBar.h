// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"

#include <QtWidgets/QWidget>

#include <optional>

namespace korvane::ui {

class KorvaneTextLabel;

/// The one-line bar under the import page's preview: the previewed file's rows and columns and
/// whether only the first rows show, or how many files are selected.
class DataImportSheetStatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit DataImportSheetStatusBar(QWidget *parent = nullptr);

    void setContent(
        const std::optional<model::DataFile> &previewFile, qint64 selectedFileCount, qint64 previewRowLimit);
    QString text() const;

    /// "3 files selected", "First 100 of 250 rows · 4 columns", "1 row · 1 column", or empty.
    static QString text(
        const std::optional<model::DataFile> &previewFile, qint64 selectedFileCount, qint64 previewRowLimit);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KorvaneTextLabel *m_label;
};

} // namespace korvane::ui

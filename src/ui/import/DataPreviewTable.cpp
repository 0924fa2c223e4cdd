// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataPreviewTable.h"

#include "model/automation/AutomationID.h"
#include "state/imports/DataImportSheetTabs.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace korvane::ui {

namespace {

/// The cells of the previewed rows and columns, read from the file on demand.
class PreviewModel : public QAbstractTableModel
{
public:
    PreviewModel(const std::optional<model::DataFile> &file, qint64 rowLimit, QObject *parent)
        : QAbstractTableModel(parent)
    {
        if (!file)
            return;
        m_columns = (file->columns + file->mergedColumns).mid(0, DataPreviewTable::maximumColumns);
        m_rows = std::min(rowLimit, state::DataImportSheetTabs::rowCount(*file));
    }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_rows); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return m_columns.at(index.column()).displayValue(index.row());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return m_columns.at(section).name;
        return section + 1;
    }

private:
    QList<model::DataColumn> m_columns;
    qint64 m_rows = 0;
};

} // namespace

DataPreviewTable::DataPreviewTable(
    qint64 previewRowCount, const std::optional<model::DataFile> &previewFile, QWidget *parent)
    : QTableView(parent)
    , m_previewFile(previewFile)
{
    setAutomationIdentifier(*this, model::AutomationID::dataPreviewTable());
    setFont(KorvaneFont::monoCaption());
    setModel(new PreviewModel(previewFile, previewRowCount, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setDefaultSectionSize(110);
    horizontalHeader()->setFont(KorvaneFont::control());
}

} // namespace korvane::ui

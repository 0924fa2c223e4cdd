// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportMultiSelectionSummary.h"

#include "state/imports/DataImportSheetTabs.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportNewBadge.h"
#include "ui/import/DataImportSymbol.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

using state::DataImportSheetTabs;

namespace {

/// The 1-point line between two rows of the list.
class RowSeparator : public QWidget
{
public:
    RowSeparator() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor rule = KorvaneColor::rule().resolved(korvaneEffectiveAppearance(this));
        rule.setAlphaF(rule.alphaF() * 0.7);
        painter.fillRect(rect(), rule);
    }
};

QWidget *fileRow(const model::DataFile &file, bool isNew)
{
    auto *row = new QWidget;
    row->setMinimumHeight(34);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(6);
    const QString icon
        = file.combinedInputFileIDs.size() > 1 ? QStringLiteral("square.stack") : QStringLiteral("doc.text");
    layout->addWidget(new DataImportSymbolView(icon, KorvaneColor::textMuted(), 18));
    auto *name = new DataImportMiddleElidedLabel(file.name, KorvaneFont::control(), KorvaneColor::text());
    name->setObjectName(QStringLiteral("data-import-summary-file-name"));
    layout->addWidget(name, 1);
    if (isNew)
        layout->addWidget(new DataImportNewBadge(KorvaneFont::badge()));
    layout->addSpacing(6);
    layout->addWidget(new KorvaneTextLabel(DataImportMultiSelectionSummary::metadataText(file),
        KorvaneFont::monoCaption(), KorvaneColor::textSecondary()));
    return row;
}

} // namespace

DataImportMultiSelectionSummary::DataImportMultiSelectionSummary(
    const QList<model::DataFile> &files, const QSet<QUuid> &newFileIDs, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("data-import-multi-selection-summary"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);

    auto *header = new KorvaneTextLabel(QString::number(files.size()) + QStringLiteral(" files selected"),
        KorvaneFont::section(), KorvaneColor::textSecondary());
    header->setObjectName(QStringLiteral("data-import-summary-header"));
    column->addWidget(header);

    QSet<qint64> columnCounts;
    for (const model::DataFile &file : files)
        columnCounts.insert(DataImportSheetTabs::columnCount(file));
    const bool mismatch = columnCounts.size() > 1;
    auto *status = new KorvaneSurface(mismatch ? KorvaneSurfaceLevel::inset : KorvaneSurfaceLevel::flat, 8.0, true);
    status->setObjectName(QStringLiteral("data-import-summary-status"));
    auto *statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(12, 6, 12, 6);
    statusRow->setSpacing(6);
    statusRow->addWidget(new DataImportSymbolView(mismatch ? QStringLiteral("exclamationmark.triangle.fill")
                                                           : QStringLiteral("checkmark.circle.fill"),
                             mismatch ? KorvaneColor::warning() : KorvaneColor::textMuted(), 14),
        0, Qt::AlignTop);
    auto *message = new KorvaneTextLabel(statusMessage(columnCounts, mismatch), KorvaneFont::caption(),
        mismatch ? KorvaneColor::warningText() : KorvaneColor::textSecondary());
    message->setObjectName(QStringLiteral("data-import-summary-message"));
    message->setWraps(true);
    statusRow->addWidget(message, 1);
    column->addWidget(status);

    auto *list = new KorvaneSurface(KorvaneSurfaceLevel::flat, 8.0, true);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < files.size(); ++i) {
        rows->addWidget(fileRow(files.at(i), newFileIDs.contains(files.at(i).id)));
        if (files.at(i).id != files.last().id)
            rows->addWidget(new RowSeparator);
    }
    list->setVisible(!files.isEmpty());
    column->addWidget(list);
    column->addStretch(1);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
}

QString DataImportMultiSelectionSummary::statusMessage(const QSet<qint64> &columnCounts, bool hasMismatchedColumnCounts)
{
    if (hasMismatchedColumnCounts)
        return QStringLiteral(
            "Column counts differ; Create Variables will create variables only for columns present in each file.");
    if (columnCounts.isEmpty())
        return QStringLiteral("Select one or more root files to create variables.");
    return QStringLiteral("All selected files have ") + QString::number(*columnCounts.cbegin())
        + QStringLiteral(" columns.");
}

QString DataImportMultiSelectionSummary::metadataText(const model::DataFile &file)
{
    return QString::number(DataImportSheetTabs::rowCount(file)) + QStringLiteral(" rows x ")
        + QString::number(DataImportSheetTabs::columnCount(file)) + QStringLiteral(" columns");
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportSheetStatusBar.h"

#include "state/imports/DataImportSheetTabs.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

namespace korvane::ui {

DataImportSheetStatusBar::DataImportSheetStatusBar(QWidget *parent)
    : QWidget(parent)
    , m_label(new KorvaneTextLabel(QString(), KorvaneFont::micro(), KorvaneColor::textSecondary(), this))
{
    setObjectName(QStringLiteral("data-import-status-bar"));
    setFixedHeight(24);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->addWidget(m_label, 1, Qt::AlignVCenter);
}

void DataImportSheetStatusBar::setContent(
    const std::optional<model::DataFile> &previewFile, qint64 selectedFileCount, qint64 previewRowLimit)
{
    m_label->setText(text(previewFile, selectedFileCount, previewRowLimit));
}

QString DataImportSheetStatusBar::text() const
{
    return m_label->text();
}

QString DataImportSheetStatusBar::text(
    const std::optional<model::DataFile> &previewFile, qint64 selectedFileCount, qint64 previewRowLimit)
{
    if (selectedFileCount >= 2)
        return QString::number(selectedFileCount) + QStringLiteral(" files selected");
    if (!previewFile)
        return {};
    const qint64 rows = state::DataImportSheetTabs::rowCount(*previewFile);
    const qint64 columns = state::DataImportSheetTabs::columnCount(*previewFile);
    const QString columnPart
        = QString::number(columns) + (columns == 1 ? QStringLiteral(" column") : QStringLiteral(" columns"));
    if (previewRowLimit < rows)
        return QStringLiteral("First ") + QString::number(previewRowLimit) + QStringLiteral(" of ")
            + QString::number(rows) + QStringLiteral(" rows \u00B7 ") + columnPart;
    return QString::number(rows) + (rows == 1 ? QStringLiteral(" row") : QStringLiteral(" rows"))
        + QStringLiteral(" \u00B7 ") + columnPart;
}

void DataImportSheetStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    KorvanePanelHeader::paint(
        painter, rect(), KorvanePanelHeader::Kind::section, true, false, korvaneEffectiveAppearance(this));
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataFileOpenPanel.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QFileDialog>

namespace korvane::ui {

DataFileOpenPanel::DataFileOpenPanel(QSettings *defaults)
    : m_defaults(defaults)
{ }

QString DataFileOpenPanel::startFolder() const
{
    const QString last = m_defaults ? lastImportFolder.read(*m_defaults) : QString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return QDir::homePath();
}

void DataFileOpenPanel::remember(const QList<QUrl> &chosen)
{
    if (!m_defaults || chosen.isEmpty() || !chosen.first().isLocalFile())
        return;
    lastImportFolder.write(*m_defaults, QFileInfo(chosen.first().toLocalFile()).absolutePath());
}

QList<QUrl> DataFileOpenPanel::present(QWidget *parent)
{
    const QList<QUrl> chosen
        = QFileDialog::getOpenFileUrls(parent, QStringLiteral("Import Data File"), QUrl::fromLocalFile(startFolder()),
            QStringLiteral("Data files (*.csv *.tsv *.txt *.dat *.data);;All files (*)"));
    remember(chosen);
    return chosen;
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportError.h"

#include "io/FileParser.h"
#include "model/text/NumberText.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace korvane::state {

DataImportError::DataImportError(Code code, QString description)
    : m_code(code)
    , m_description(std::move(description))
    , m_what(m_description.toStdString())
{ }

namespace {

QString quoted(const QString &fileName)
{
    return QLatin1Char('"') + fileName + QLatin1Char('"');
}

} // namespace

void validateImportFileSize(const QUrl &url)
{
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : QString());
    const QString displayName = url.isLocalFile() ? file.fileName() : url.fileName();
    if (!url.isLocalFile() || !file.exists())
        throw io::FileParserError::fileFailure(
            QStringLiteral("The file “%1” couldn’t be opened because there is no such file.").arg(displayName));
    const QString quotedName = quoted(displayName);
    if (!file.isFile())
        throw DataImportError(DataImportError::Code::notRegularFile,
            quotedName + QStringLiteral(" is not a regular file and cannot be imported."));
    const qint64 size = file.size();
    if (size >= DataImportError::refusedFileSize)
        throw DataImportError(DataImportError::Code::fileTooLarge,
            quotedName + QStringLiteral(" is ") + model::formatNumber(double(size) / 1'048'576.0, 'f', 1)
                + QStringLiteral(" MB. Files larger than ") + QString::number(500)
                + QStringLiteral(" MB are not imported to avoid memory pressure and app crashes."));
}

void refuseBinaryFile(const QUrl &url)
{
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (file.read(64 * 1024).contains('\0'))
        throw notTextError(url);
}

DataImportError notTextError(const QUrl &url)
{
    return DataImportError(DataImportError::Code::notText,
        quoted(url.fileName()) + QStringLiteral(" is not a text table and cannot be imported."));
}

} // namespace korvane::state

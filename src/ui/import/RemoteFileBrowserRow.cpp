// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/RemoteFileBrowserRow.h"

#include "ui/theme/KorvaneColor.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QMimeDatabase>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

namespace korvane::ui {

namespace {

QString lowerExtension(const QString &name)
{
    return QFileInfo(name).suffix().toLower();
}

QMimeType mimeForExtension(const QString &extension)
{
    if (extension.isEmpty())
        return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + extension, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return {};
    return type;
}

QIcon themedIcon(const QStringList &names, QStyle::StandardPixmap fallback)
{
    for (const QString &name : names)
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    return QApplication::style()->standardIcon(fallback);
}

} // namespace

QString RemoteFileBrowserRow::trailingDetail() const
{
    if (item.isDirectory)
        return {};
    if (!item.isSupportedDataFile())
        return QStringLiteral("Unsupported");
    if (!item.size)
        return QStringLiteral("--");
    return QLocale().formattedDataSize(*item.size, 1, QLocale::DataSizeSIFormat);
}

QString RemoteFileBrowserRow::toolTip() const
{
    if (item.isDirectory)
        return QStringLiteral("Double-click to open");
    return item.isSupportedDataFile() ? item.name : QStringLiteral("Unsupported file type");
}

QColor RemoteFileBrowserRow::nameColor() const
{
    if (isSelected)
        return Qt::white;
    if (!item.isDirectory && !item.isSupportedDataFile())
        return KorvaneColor::textMuted().resolved({});
    return KorvaneColor::text().resolved({});
}

QColor RemoteFileBrowserRow::trailingDetailColor() const
{
    if (isSelected) {
        QColor white(Qt::white);
        white.setAlphaF(0.85F);
        return white;
    }
    return KorvaneColor::textSecondary().resolved({});
}

RemoteFileIconCache &RemoteFileIconCache::shared()
{
    static auto *cache = new RemoteFileIconCache;
    return *cache;
}

QString RemoteFileIconCache::key(const io::RemoteFileItem &item)
{
    if (item.isDirectory)
        return QStringLiteral("folder");
    const QString extension = lowerExtension(item.name);
    if (mimeForExtension(extension).isValid())
        return QStringLiteral("ext:") + extension;
    return QStringLiteral("data");
}

QIcon RemoteFileIconCache::icon(const io::RemoteFileItem &item)
{
    const QString cacheKey = key(item);
    if (const auto found = m_iconsByKey.constFind(cacheKey); found != m_iconsByKey.constEnd())
        return *found;
    QIcon made;
    if (item.isDirectory) {
        made = themedIcon({QStringLiteral("folder")}, QStyle::SP_DirIcon);
    } else if (cacheKey == QStringLiteral("data")) {
        made = themedIcon({QStringLiteral("application-octet-stream")}, QStyle::SP_FileIcon);
    } else {
        const QMimeType type = mimeForExtension(lowerExtension(item.name));
        made = themedIcon({type.iconName(), type.genericIconName()}, QStyle::SP_FileIcon);
    }
    m_iconsByKey.insert(cacheKey, made);
    return made;
}

} // namespace korvane::ui

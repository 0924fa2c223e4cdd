// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/imports/ImportFutures_p.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace korvane::state {

namespace {

const QString workspaceExtension = QStringLiteral("vorn");

} // namespace

QFuture<void> AppState::importChosenFiles(const QList<QUrl> &urls, Tab originTab)
{
    if (urls.isEmpty())
        return finishedImport();
    // The import page shows before any file is read, and offers the way back when it ends.
    std::optional<Tab> returnTab;
    if (originTab != Tab::dataImport) {
        selectedTab.set(Tab::dataImport);
        returnTab = originTab;
    }
    return performImportArrival(returnTab, [this, urls] { return importDataFiles(urls); });
}

QFuture<void> AppState::importDataFiles(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return finishedImport();
    if (urls.size() == 1) {
        // Its failure is on `errorMessage` already and goes no further.
        return performImportArrival(std::nullopt, [this, url = urls.first()] { return importFile(url); }).onFailed([] {
        });
    }
    return performImportArrival(std::nullopt, [this, urls] { return importMultipleFiles(urls, false); });
}

QFuture<void> AppState::openDroppedFiles(const QList<QUrl> &urls)
{
    const auto workspace = std::find_if(urls.cbegin(), urls.cend(),
        [](const QUrl &url) { return QFileInfo(url.path()).suffix().toLower() == workspaceExtension; });
    if (workspace == urls.cend())
        return importChosenFiles(urls, selectedTab());
    if (urls.size() == 1)
        handleIncomingURL(*workspace);
    else
        errorMessage.set(QStringLiteral("Drop an Korvane workspace (.") + workspaceExtension
            + QStringLiteral(") on its own to open it."));
    return finishedImport();
}

} // namespace korvane::state

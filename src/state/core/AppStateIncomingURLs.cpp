// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/account/AccountState.h"
#include "state/core/WikiLinkResolver.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>

namespace korvane::state {

void AppState::bootstrapHostedAccountOnLaunch()
{
    m_account->ensureSessionForAI([self = QPointer(this)](const std::optional<QString> &error) {
        if (self && error)
            self->errorMessage.set(*error);
    });
}

void AppState::handleIncomingURL(const QUrl &url)
{
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        const QString extension = file.suffix().toLower();
        if (extension != u"vorn" && extension != u"json") {
            errorMessage.set(QStringLiteral("Unsupported workspace file: ") + file.fileName());
            return;
        }
        if (!confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::openingAnotherWorkspace))
            return;
        // The launch no longer reopens the last project once the user opened one.
        hasAttemptedLastActiveProjectRestore = true;
        loadProject(url, false);
        return;
    }
    if (WikiLinkResolver::isWikiLink(url)) {
        Q_EMIT wikiLinkRequested(url);
        return;
    }
    m_account->handleIncomingURL(url, [self = QPointer(this)](const std::optional<QString> &error) {
        if (self && error)
            self->errorMessage.set(*error);
    });
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QUuid>

namespace korvane::state {

enum class AccountAuthMode { signIn };

/// A request to show the account sign-in sheet; requests compare by id.
struct AccountAuthPresentation
{
    QUuid id = QUuid::createUuid();
    AccountAuthMode mode = AccountAuthMode::signIn;
    friend bool operator==(const AccountAuthPresentation &a, const AccountAuthPresentation &b) { return a.id == b.id; }
};

/// Which window presents an application-wide sheet.
enum class AppModalOwner { main, assistant };

} // namespace korvane::state

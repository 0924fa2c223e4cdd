// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/titlebar/TitlebarEnvironment.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

class QLineEdit;
class QLabel;

namespace korvane::state {
class AppState;
enum class AccountMode;
} // namespace korvane::state

namespace korvane::ui {

class AppearanceMenu;

/// Which window's title bar holds the group: the main window's has the "Ask Agent" capsule.
enum class TitlebarTrailingControlMode { main, assistant };

/// What pressing the account button does.
enum class AccountControlAction { signIn, accountDetails };

/// What the account button shows: the account's name, or "Sign in".
struct AccountControlPresentation
{
    QString title;
    AccountControlAction action = AccountControlAction::signIn;

    friend bool operator==(const AccountControlPresentation &, const AccountControlPresentation &) = default;
};

/// The avatar's letters: the first letters of the first two words of the display name, upper
/// case; without a word there, the first character of the trimmed e-mail address; else none.
QString accountAvatarInitials(const std::optional<QString> &displayName, const std::optional<QString> &email);

/// The account button: the avatar of a signed-in account, or the "Sign in" capsule.
class TitlebarAccountButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TitlebarAccountButton(QWidget *parent = nullptr);

    void setPresentation(const AccountControlPresentation &presentation, const QString &initials);
    const AccountControlPresentation &presentation() const { return m_presentation; }
    QString initials() const { return m_initials; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AccountControlPresentation m_presentation;
    QString m_initials;
};

/// The group at the trailing end of a title bar: the "Ask Agent" capsule (main window only),
/// the account button, the wiki button and the appearance menu. It owns no model data.
class SharedTitlebarTrailingControls : public QWidget
{
    Q_OBJECT

public:
    SharedTitlebarTrailingControls(state::AppState &state, const TitlebarEnvironment &environment,
        TitlebarTrailingControlMode mode, QWidget *parent = nullptr);
    ~SharedTitlebarTrailingControls() override;

    /// A protected account with a non-blank display name shows that name and opens the
    /// account's details; every other account shows "Sign in".
    static AccountControlPresentation accountControlPresentation(
        state::AccountMode mode, const std::optional<QString> &displayName);
    AccountControlPresentation accountControlPresentation() const;

    TitlebarTrailingControlMode mode() const { return m_mode; }
    /// The capsule's field; none in the assistant window's group.
    QLineEdit *askAILauncherField() const { return m_askAILauncherField; }
    QWidget *askAgentControl() const { return m_askAgentControl; }
    TitlebarAccountButton *accountButton() const { return m_accountButton; }
    QAbstractButton *wikiButton() const { return m_wikiButton; }
    AppearanceMenu *appearanceMenu() const { return m_appearanceMenu; }

    /// Hands the capsule's trimmed text to the assistant and empties the field; a blank text
    /// does nothing and stays in the field.
    void submitAskAILauncher();
    /// Opens the account settings, or the sign-in sheet in this group's window.
    void handleAccountAction(const AccountControlPresentation &presentation);
    /// Reads the account again; the accounts call it when the profile names change.
    void refreshAccount();

private:
    QWidget *makeAskAgentControl();

    state::AppState &m_state;
    TitlebarEnvironment m_environment;
    TitlebarTrailingControlMode m_mode;
    QWidget *m_askAgentControl = nullptr;
    QLineEdit *m_askAILauncherField = nullptr;
    TitlebarAccountButton *m_accountButton;
    QAbstractButton *m_wikiButton;
    AppearanceMenu *m_appearanceMenu;
};

/// The main window's trailing group.
class TitlebarTrailingControls : public SharedTitlebarTrailingControls
{
    Q_OBJECT

public:
    TitlebarTrailingControls(state::AppState &state, const TitlebarEnvironment &environment, QWidget *parent = nullptr)
        : SharedTitlebarTrailingControls(state, environment, TitlebarTrailingControlMode::main, parent)
    { }
};

/// The separate assistant window's trailing group, without the "Ask Agent" capsule.
class AssistantTitlebarTrailingControls : public SharedTitlebarTrailingControls
{
    Q_OBJECT

public:
    AssistantTitlebarTrailingControls(
        state::AppState &state, const TitlebarEnvironment &environment, QWidget *parent = nullptr)
        : SharedTitlebarTrailingControls(state, environment, TitlebarTrailingControlMode::assistant, parent)
    { }
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/RemoteImportPanel.h"

#include "io/remote/RemoteHostParser.h"
#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteSSHPrivateKeyLoader.h"
#include "state/core/AppState.h"
#include "ui/import/RemoteFileBrowserRow.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QFileInfo>
#include <QtCore/QFutureWatcher>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace korvane::ui {

namespace {

using Kind = state::RemoteImportConnectionState::Kind;

constexpr int pathRole = Qt::UserRole;

QLabel *textLabel(const QString &text, const QFont &font, const QColor &color, const QString &name = {})
{
    auto *label = new QLabel(text);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QToolButton *helpIcon(const QString &name, const QString &title, const QString &detail = {})
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(QStringLiteral("?"));
    button->setAutoRaise(true);
    button->setToolTip(detail.isEmpty() ? title : QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), detail.toHtmlEscaped()));
    return button;
}

QHBoxLayout *row(int spacing)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

void elideMiddle(QLabel *label, const QString &text)
{
    label->setToolTip(text);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, qMax(label->width(), 200)));
}

} // namespace

RemoteImportPanel::RemoteImportPanel(state::AppState &appState, state::RemoteImportCoordinator &coordinator,
    io::RemoteAuthMode selectedAuthMode, std::function<void()> onImportedFiles, QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_coordinator(coordinator)
    , m_selectedAuthMode(selectedAuthMode)
    , m_onImportedFiles(std::move(onImportedFiles))
    , m_lastStateKind(coordinator.state().kind)
{
    setObjectName(QStringLiteral("remote-import-panel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *top = new QVBoxLayout;
    top->setSpacing(10);
    m_form = buildConnectionForm();
    m_connectedBar = buildConnectedBar();
    top->addWidget(m_form);
    top->addWidget(m_connectedBar);
    top->addWidget(buildWorkingFolderRow());
    m_ftpWarning = buildFTPWarning();
    top->addWidget(m_ftpWarning);
    top->addWidget(buildStatusRegion());
    column->addLayout(top);
    column->addWidget(buildBrowser());
    column->addWidget(buildActionRow());
    column->addStretch(1);

    // The settings go to the project with every change, never the password or the key.
    connect(&m_coordinator, &state::RemoteImportCoordinator::settingsChanged, this, [this] {
        m_appState.remoteImportSettings.set(m_coordinator.settings());
        refresh();
    });
    connect(&m_coordinator, &state::RemoteImportCoordinator::stateChanged, this, [this] {
        const Kind kind = m_coordinator.state().kind;
        if (kind != m_lastStateKind && (kind == Kind::browsing || kind == Kind::completed))
            m_password.clear();
        m_lastStateKind = kind;
        refresh();
    });
    for (auto signal : {&state::RemoteImportCoordinator::currentPathChanged, &state::RemoteImportCoordinator::progressChanged,
             &state::RemoteImportCoordinator::cancellationMessageChanged,
             &state::RemoteImportCoordinator::pendingSFTPHostKeyTrustChanged})
        connect(&m_coordinator, signal, this, &RemoteImportPanel::refresh);
    connect(&m_coordinator, &state::RemoteImportCoordinator::itemsChanged, this, [this] {
        refreshList();
        refresh();
    });
    // Restyled in place: rebuilding the rows between the two clicks of a double click would lose it.
    connect(&m_coordinator, &state::RemoteImportCoordinator::selectedItemIDsChanged, this, [this] {
        refreshRowLooks();
        refresh();
    });

    // Inside a dialog, Return must reach Connect only, never "Disconnect" or a chooser.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(button == m_connect);

    restorePersistedSettingsIfDisconnected();
    editSettings([this](io::RemoteConnectionSettings &settings) { settings.authMode = m_selectedAuthMode; });
    refreshList();
    refresh();
}

void RemoteImportPanel::restorePersistedSettingsIfDisconnected()
{
    if (m_coordinator.hasClient() || m_coordinator.state().kind != Kind::idle)
        return;
    io::RemoteConnectionSettings settings = m_appState.remoteImportSettings();
    settings.hostInput = io::RemoteHostParser::hostInput(settings.hostInput, settings.selectedProtocol, settings.remotePath);
    settings.remotePath = QStringLiteral("/");
    m_coordinator.setSettings(settings);
}

void RemoteImportPanel::setSelectedAuthMode(io::RemoteAuthMode mode)
{
    if (mode == m_selectedAuthMode)
        return;
    m_selectedAuthMode = mode;
    editSettings([mode](io::RemoteConnectionSettings &settings) { settings.authMode = mode; });
}

void RemoteImportPanel::editSettings(const std::function<void(io::RemoteConnectionSettings &)> &edit)
{
    io::RemoteConnectionSettings settings = m_coordinator.settings();
    edit(settings);
    if (settings != m_coordinator.settings())
        m_coordinator.setSettings(settings);
}

bool RemoteImportPanel::canConnect() const
{
    const io::RemoteConnectionSettings &settings = m_coordinator.settings();
    if (settings.hostInput.trimmed().isEmpty() || settings.username.trimmed().isEmpty())
        return false;
    if (settings.authMode == io::RemoteAuthMode::password && m_password.isEmpty())
        return false;
    if (settings.authMode == io::RemoteAuthMode::sshKey && (!m_privateKeyPath || m_privateKeyValidationMessage))
        return false;
    return true;
}

void RemoteImportPanel::guardedConnect()
{
    if (canConnect() && m_coordinator.state().kind != Kind::connecting && !m_coordinator.hasClient())
        connectWithCurrentCredential();
}

std::optional<io::RemoteCredential> RemoteImportPanel::currentCredential() const
{
    switch (m_coordinator.settings().authMode) {
    case io::RemoteAuthMode::password:
        return io::RemoteCredential::password(m_password);
    case io::RemoteAuthMode::sshKey:
        if (m_privateKeyPath && !m_privateKeyValidationMessage)
            return io::RemoteCredential::sshKey(*m_privateKeyPath);
        return std::nullopt;
    case io::RemoteAuthMode::sshAgent:
        return io::RemoteCredential::sshAgent();
    }
    return std::nullopt;
}

void RemoteImportPanel::connectWithCurrentCredential()
{
    if (const std::optional<io::RemoteCredential> credential = currentCredential())
        m_coordinator.connectUsing(*credential);
}

QString RemoteImportPanel::connectedIdentity() const
{
    const io::RemoteConnectionSettings &settings = m_coordinator.settings();
    QString host = settings.hostInput;
    std::optional<qint64> parsedPort;
    try {
        const io::RemoteParsedHost parsed = io::RemoteHostParser::parse(settings.hostInput, settings.selectedProtocol);
        host = parsed.host;
        parsedPort = parsed.port;
    } catch (const std::exception &) {
    }
    const qint64 port = settings.port.value_or(parsedPort.value_or(io::defaultPort(settings.selectedProtocol)));
    const QString user = settings.username.trimmed();
    return (user.isEmpty() ? host : user + QLatin1Char('@') + host) + QLatin1Char(':') + QString::number(port);
}

QString RemoteImportPanel::recentHostDisplayLabel(const io::RemoteHostHistoryEntry &entry)
{
    QString host = entry.hostInput;
    qint64 port = entry.port.value_or(io::defaultPort(entry.protocolKind));
    try {
        const io::RemoteParsedHost parsed = io::RemoteHostParser::parse(entry.hostInput, entry.protocolKind);
        host = parsed.host;
        port = parsed.port.value_or(port);
    } catch (const std::exception &) {
    }
    return host + QLatin1Char(':') + QString::number(port);
}

void RemoteImportPanel::selectRecentHost(const io::RemoteHostHistoryEntry &entry)
{
    editSettings([&entry](io::RemoteConnectionSettings &settings) {
        settings.selectedProtocol = entry.protocolKind;
        settings.hostInput = io::RemoteHostParser::hostInput(entry.hostInput, entry.protocolKind, entry.remotePath);
        settings.port = entry.port;
        settings.username = entry.username;
        settings.remotePath = QStringLiteral("/");
    });
}

std::optional<QString> RemoteImportPanel::validatePrivateKeySelection(const std::optional<QString> &path)
{
    if (!path)
        return std::nullopt;
    try {
        (void)io::RemoteSSHPrivateKeyLoader::loadPrivateKey(*path);
        return std::nullopt;
    } catch (const io::RemoteImportError &error) {
        return error.description();
    } catch (...) {
        return QStringLiteral("This SSH private key file could not be read.");
    }
}

void RemoteImportPanel::setPrivateKeyPath(const std::optional<QString> &path)
{
    m_privateKeyPath = path;
    m_privateKeyValidationMessage = validatePrivateKeySelection(path);
    refresh();
}

void RemoteImportPanel::choosePrivateKey()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Choose Key"));
    if (!path.isEmpty())
        setPrivateKeyPath(path);
}

void RemoteImportPanel::chooseWorkingFolder()
{
    std::optional<QUrl> folder;
    if (m_folderChooser) {
        folder = m_folderChooser();
    } else {
        const QString path = QFileDialog::getExistingDirectory(this, QStringLiteral("Local destination"));
        if (!path.isEmpty())
            folder = QUrl::fromLocalFile(path);
    }
    if (folder)
        m_coordinator.chooseWorkingFolder(*folder);
}

void RemoteImportPanel::disconnectFromServer()
{
    m_coordinator.startOver();
    m_password.clear();
    m_privateKeyPath.reset();
    m_privateKeyValidationMessage.reset();
    refresh();
}

io::RemoteImportConflictChoice RemoteImportPanel::presentConflictAlert(const io::RemoteFileConflict &conflict)
{
    QMessageBox alert(this);
    alert.setObjectName(QStringLiteral("remote-conflict-alert"));
    alert.setIcon(QMessageBox::Warning);
    alert.setText(QStringLiteral("A file named ") + conflict.remoteFileName + QStringLiteral(" already exists."));
    alert.setInformativeText(QStringLiteral("Choose how Korvane should place the copied remote file in the working folder."));
    QPushButton *overwrite = alert.addButton(QStringLiteral("Overwrite"), QMessageBox::AcceptRole);
    QPushButton *keepBoth = alert.addButton(QStringLiteral("Keep Both"), QMessageBox::AcceptRole);
    alert.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    alert.setWindowModality(Qt::ApplicationModal);
    alert.exec();
    if (alert.clickedButton() == overwrite)
        return io::RemoteImportConflictChoice::overwrite;
    if (alert.clickedButton() == keepBoth)
        return io::RemoteImportConflictChoice::keepBoth;
    return io::RemoteImportConflictChoice::cancel;
}

void RemoteImportPanel::importSelected()
{
    QPointer<RemoteImportPanel> panel(this);
    // Runs on the main thread when the coordinator hands over.
    auto importLocalFiles = [panel, state = &m_appState](const QStringList &paths) -> QFuture<void> {
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        QFuture<void> imported = state->importMultipleFiles(urls, false);
        return imported.then(QtFuture::Launch::Inherit, [panel] {
            QMetaObject::invokeMethod(qApp, [panel] {
                if (panel && panel->m_onImportedFiles)
                    panel->m_onImportedFiles();
            }, Qt::QueuedConnection);
        });
    };
    // The copy asks from its own thread and waits for the answer.
    auto resolveConflict = [panel](const io::RemoteFileConflict &conflict) {
        io::RemoteImportConflictChoice choice = io::RemoteImportConflictChoice::cancel;
        auto ask = [&] {
            if (!panel)
                return;
            choice = panel->m_conflictPresenter ? panel->m_conflictPresenter(conflict) : panel->presentConflictAlert(conflict);
        };
        if (QThread::currentThread() == qApp->thread())
            ask();
        else
            QMetaObject::invokeMethod(qApp, ask, Qt::BlockingQueuedConnection);
        return choice;
    };
    m_coordinator.copySelectedFiles(importLocalFiles, resolveConflict);
}

void RemoteImportPanel::handleRowClick(const io::RemoteFileItem &item)
{
    QSet<QString> ids = m_coordinator.selectedItemIDs();
    if (QApplication::keyboardModifiers().testFlag(Qt::ControlModifier)) {
        if (!ids.remove(item.path))
            ids.insert(item.path);
    } else {
        ids = {item.path};
    }
    m_coordinator.setSelectedItemIDs(ids);
}

QWidget *RemoteImportPanel::buildConnectionForm()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("remote-connection-form"));
    auto *stack = new QVBoxLayout(form);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);

    auto *hostRow = row(4);
    m_host = new QLineEdit;
    m_host->setObjectName(QStringLiteral("remote-host"));
    m_host->setPlaceholderText(QStringLiteral("host or host:port"));
    m_host->setFont(KorvaneFont::monoValue());
    connect(m_host, &QLineEdit::textEdited, this,
        [this](const QString &text) { editSettings([&text](io::RemoteConnectionSettings &s) { s.hostInput = text; }); });
    m_history = new QToolButton(m_host);
    m_history->setObjectName(QStringLiteral("remote-host-history"));
    m_history->setToolTip(QStringLiteral("Show host history"));
    m_history->setArrowType(Qt::DownArrow);
    m_history->setAutoRaise(true);
    m_history->setPopupMode(QToolButton::InstantPopup);
    m_history->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    m_history->setFixedSize(24, 22);
    m_history->setMenu(new QMenu(m_history));
    hostRow->addWidget(m_host, 1);
    hostRow->addWidget(helpIcon(QStringLiteral("remote-help-host"), QStringLiteral("Server address"),
        QStringLiteral("Enter a host, a host with port, or a URL, for example: lab-server, 192.168.1.20:2822, "
                       "lab-server/data, sftp://lab-server:2222/data. Leave the port off to auto-detect.")));
    stack->addLayout(hostRow);

    auto *userRow = row(4);
    m_username = new QLineEdit;
    m_username->setObjectName(QStringLiteral("remote-username"));
    m_username->setPlaceholderText(QStringLiteral("Username"));
    m_username->setFont(KorvaneFont::monoValue());
    connect(m_username, &QLineEdit::textEdited, this,
        [this](const QString &text) { editSettings([&text](io::RemoteConnectionSettings &s) { s.username = text; }); });
    userRow->addWidget(m_username, 1);
    userRow->addWidget(helpIcon(QStringLiteral("remote-help-username"), QStringLiteral("User name"),
        QStringLiteral("Required for SFTP. For anonymous FTP, enter anonymous.")));
    stack->addLayout(userRow);

    m_passwordRow = new QWidget;
    auto *passwordRow = row(4);
    m_passwordRow->setLayout(passwordRow);
    m_passwordField = new QLineEdit;
    m_passwordField->setObjectName(QStringLiteral("remote-password"));
    m_passwordField->setPlaceholderText(QStringLiteral("Password"));
    m_passwordField->setEchoMode(QLineEdit::Password);
    m_passwordField->setFont(KorvaneFont::monoValue());
    connect(m_passwordField, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_password = text;
        refresh();
    });
    passwordRow->addWidget(m_passwordField, 1);
    passwordRow->addWidget(helpIcon(QStringLiteral("remote-help-password"),
        QStringLiteral("Use a password for this connection only. Korvane does not save, log, send to AI, or write it "
                       "into the workspace.")));
    stack->addWidget(m_passwordRow);

    m_keyRow = new QWidget;
    auto *keyStack = new QVBoxLayout(m_keyRow);
    keyStack->setContentsMargins(0, 0, 0, 0);
    keyStack->setSpacing(4);
    auto *keyLine = row(8);
    m_chooseKey = new QPushButton(QIcon::fromTheme(QStringLiteral("dialog-password")), QStringLiteral("Choose Key"));
    m_chooseKey->setObjectName(QStringLiteral("remote-choose-key"));
    m_chooseKey->setToolTip(QStringLiteral("Use an unencrypted OpenSSH Ed25519 private key for this connection only. "
                                           "Korvane reads the selected key but does not save its contents."));
    connect(m_chooseKey, &QPushButton::clicked, this, &RemoteImportPanel::choosePrivateKey);
    m_keyName = textLabel({}, KorvaneFont::caption(), KorvaneColor::textSecondary().resolved({}), QStringLiteral("remote-key-name"));
    keyLine->addWidget(m_chooseKey);
    keyLine->addWidget(m_keyName, 1);
    keyStack->addLayout(keyLine);
    m_keyMessage = textLabel({}, KorvaneFont::micro(), KorvaneColor::destructive().resolved({}), QStringLiteral("remote-key-message"));
    m_keyMessage->setWordWrap(true);
    keyStack->addWidget(m_keyMessage);
    stack->addWidget(m_keyRow);

    for (QLineEdit *field : {m_host, m_username, m_passwordField})
        connect(field, &QLineEdit::returnPressed, this, &RemoteImportPanel::guardedConnect);
    return form;
}

QWidget *RemoteImportPanel::buildConnectedBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("remote-connected-bar"));
    auto *layout = row(8);
    bar->setLayout(layout);
    auto *dot = new QLabel;
    dot->setFixedSize(9, 9);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(KorvaneColor::success().resolved({}).name()));
    m_identity = textLabel({}, KorvaneFont::monoCaption(), KorvaneColor::textSecondary().resolved({}),
        QStringLiteral("remote-connected-identity"));
    auto *disconnectButton = new QPushButton(QStringLiteral("Disconnect"));
    disconnectButton->setObjectName(QStringLiteral("remote-disconnect"));
    connect(disconnectButton, &QPushButton::clicked, this, &RemoteImportPanel::disconnectFromServer);
    layout->addWidget(dot);
    layout->addWidget(m_identity, 1);
    layout->addSpacing(8);
    layout->addWidget(disconnectButton);
    return bar;
}

QWidget *RemoteImportPanel::buildWorkingFolderRow()
{
    auto *widget = new QWidget;
    auto *layout = row(8);
    widget->setLayout(layout);
    auto *choose = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DirIcon), {});
    choose->setObjectName(QStringLiteral("remote-choose-folder"));
    connect(choose, &QPushButton::clicked, this, &RemoteImportPanel::chooseWorkingFolder);
    layout->addWidget(choose);
    layout->addWidget(helpIcon(QStringLiteral("remote-help-destination"), QStringLiteral("Local destination"),
        QStringLiteral("Choose the local folder where selected remote files are copied before import.")));
    m_workingFolder = textLabel({}, KorvaneFont::caption(), KorvaneColor::textSecondary().resolved({}),
        QStringLiteral("remote-working-folder"));
    layout->addWidget(m_workingFolder, 1);
    layout->addWidget(helpIcon(QStringLiteral("remote-help-destination-detail"), QStringLiteral("Local destination"),
        QStringLiteral("Selected remote files are downloaded into this local folder, then imported.")));
    return widget;
}

QWidget *RemoteImportPanel::buildFTPWarning()
{
    auto *warning = new QWidget;
    warning->setObjectName(QStringLiteral("remote-ftp-warning"));
    warning->setAutoFillBackground(true);
    QPalette palette = warning->palette();
    palette.setColor(QPalette::Window, KorvaneColor::warningSoft().resolved({}));
    warning->setPalette(palette);
    auto *layout = row(6);
    layout->setContentsMargins(8, 8, 8, 8);
    warning->setLayout(layout);
    auto *symbol = new QLabel;
    symbol->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(14, 14));
    auto *text = textLabel(QStringLiteral("Connected over FTP, which may expose credentials and data on the network. "
                                          "Korvane will not save, log, send to AI, or write the password into your workspace."),
        KorvaneFont::micro(), KorvaneColor::warningText().resolved({}));
    text->setWordWrap(true);
    layout->addWidget(symbol, 0, Qt::AlignTop);
    layout->addWidget(text, 1);
    return warning;
}

QWidget *RemoteImportPanel::buildStatusRegion()
{
    auto *region = new QWidget;
    auto *stack = new QVBoxLayout(region);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    m_copyProgress = new QProgressBar;
    m_copyProgress->setObjectName(QStringLiteral("remote-copy-progress"));
    m_copyProgress->setRange(0, 1000);
    m_copyProgress->setTextVisible(false);
    m_importProgress = new QProgressBar;
    m_importProgress->setObjectName(QStringLiteral("remote-import-progress"));
    m_importProgress->setRange(0, 0);
    m_importProgress->setTextVisible(false);
    m_statusMessage = textLabel({}, KorvaneFont::caption(), KorvaneColor::destructive().resolved({}),
        QStringLiteral("remote-status-message"));
    m_statusMessage->setWordWrap(true);
    m_trustRetry = new QPushButton(QStringLiteral("Trust New Key and Retry"));
    m_trustRetry->setObjectName(QStringLiteral("remote-trust-retry"));
    connect(m_trustRetry, &QPushButton::clicked, this, [this] {
        if (const std::optional<io::RemoteCredential> credential = currentCredential())
            m_coordinator.trustPendingHostKeyAndRetry(*credential);
    });
    stack->addWidget(m_copyProgress);
    stack->addWidget(m_importProgress);
    stack->addWidget(m_statusMessage);
    stack->addWidget(m_trustRetry, 0, Qt::AlignLeft);
    return region;
}

QWidget *RemoteImportPanel::buildBrowser()
{
    auto *browser = new QWidget;
    auto *stack = new QVBoxLayout(browser);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);

    m_browserToolbar = new QWidget;
    m_browserToolbar->setObjectName(QStringLiteral("remote-browser-toolbar"));
    auto *toolbar = row(8);
    m_browserToolbar->setLayout(toolbar);
    m_goUp = new QToolButton;
    m_goUp->setObjectName(QStringLiteral("remote-go-up"));
    m_goUp->setArrowType(Qt::LeftArrow);
    m_goUp->setToolTip(QStringLiteral("Go up one level"));
    connect(m_goUp, &QToolButton::clicked, this, [this] { m_coordinator.goUp(); });
    m_currentPath = textLabel({}, KorvaneFont::monoCaption(), KorvaneColor::textSecondary().resolved({}),
        QStringLiteral("remote-current-path"));
    m_selectedCount = textLabel({}, KorvaneFont::caption(), KorvaneColor::textSecondary().resolved({}),
        QStringLiteral("remote-selected-count"));
    toolbar->addWidget(m_goUp);
    toolbar->addWidget(m_currentPath, 1);
    toolbar->addWidget(m_selectedCount);
    stack->addWidget(m_browserToolbar);

    m_browserBody = new QStackedWidget;
    m_browserBody->setObjectName(QStringLiteral("remote-browser-body"));
    m_browserBody->setFixedHeight(250);
    const QString frame = QStringLiteral("background: %1; border: 1px solid %2; border-radius: 5px;")
                              .arg(KorvaneColor::surfaceInset().resolved({}).name(), KorvaneColor::rule().resolved({}).name());
    m_placeholder = textLabel({}, KorvaneFont::caption(), KorvaneColor::textSecondary().resolved({}),
        QStringLiteral("remote-browser-placeholder"));
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    m_placeholder->setContentsMargins(24, 0, 24, 0);
    m_placeholder->setStyleSheet(QStringLiteral("QLabel { %1 color: %2; }")
                                     .arg(frame, KorvaneColor::textSecondary().resolved({}).name()));
    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("remote-file-list"));
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setIconSize(QSize(16, 16));
    m_list->setUniformRowHeights(true);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setStyleSheet(QStringLiteral("QTreeWidget { %1 } QTreeWidget::item { min-height: 28px; }").arg(frame));
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *entry) {
        const QString path = entry->data(0, pathRole).toString();
        for (const io::RemoteFileItem &item : m_coordinator.items())
            if (item.path == path)
                return handleRowClick(item);
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *entry) {
        const QString path = entry->data(0, pathRole).toString();
        for (const io::RemoteFileItem &item : m_coordinator.items())
            if (item.path == path && item.isDirectory)
                return m_coordinator.openDirectory(item);
    });
    m_browserBody->addWidget(m_placeholder);
    m_browserBody->addWidget(m_list);
    stack->addWidget(m_browserBody);
    return browser;
}

QWidget *RemoteImportPanel::buildActionRow()
{
    auto *widget = new QWidget;
    auto *layout = row(8);
    widget->setLayout(layout);
    m_connect = new QPushButton(QIcon::fromTheme(QStringLiteral("network-wired")), QStringLiteral("Connect"));
    m_connect->setObjectName(QStringLiteral("remote-connect"));
    m_connect->setDefault(true);
    m_connect->setAutoDefault(true);
    connect(m_connect, &QPushButton::clicked, this, &RemoteImportPanel::guardedConnect);
    m_importSelected = new QPushButton(QIcon::fromTheme(QStringLiteral("document-import")), QStringLiteral("Import Selected"));
    m_importSelected->setObjectName(QStringLiteral("remote-import-selected"));
    connect(m_importSelected, &QPushButton::clicked, this, &RemoteImportPanel::importSelected);
    const QString prominent = QStringLiteral("QPushButton { background: %1; color: white; padding: 6px; border-radius: 5px; }"
                                             "QPushButton:disabled { background: %2; color: %3; }")
                                  .arg(KorvaneColor::accent().resolved({}).name(), KorvaneColor::rule().resolved({}).name(),
                                      KorvaneColor::textMuted().resolved({}).name());
    m_connect->setStyleSheet(prominent);
    m_importSelected->setStyleSheet(prominent);
    m_cancel = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton), {});
    m_cancel->setObjectName(QStringLiteral("remote-cancel"));
    m_cancel->setToolTip(QStringLiteral("Cancel"));
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_coordinator.cancel(); });
    layout->addWidget(m_connect, 1);
    layout->addWidget(m_importSelected, 1);
    layout->addWidget(m_cancel);
    return widget;
}

void RemoteImportPanel::refreshSettingsFields()
{
    const io::RemoteConnectionSettings &settings = m_coordinator.settings();
    if (m_host->text() != settings.hostInput)
        m_host->setText(settings.hostInput);
    if (m_username->text() != settings.username)
        m_username->setText(settings.username);
    if (m_passwordField->text() != m_password)
        m_passwordField->setText(m_password);
    m_history->setVisible(!settings.hostHistory.isEmpty());
    m_host->setTextMargins(0, 0, settings.hostHistory.isEmpty() ? 0 : 28, 0);
    m_history->move(m_host->width() - m_history->width() - 5, (m_host->height() - m_history->height()) / 2);
    QMenu *menu = m_history->menu();
    menu->clear();
    for (const io::RemoteHostHistoryEntry &entry : settings.hostHistory)
        connect(menu->addAction(recentHostDisplayLabel(entry)), &QAction::triggered, this,
            [this, entry] { selectRecentHost(entry); });

    const bool keyMode = settings.authMode == io::RemoteAuthMode::sshKey;
    m_passwordRow->setVisible(settings.authMode == io::RemoteAuthMode::password);
    m_keyRow->setVisible(keyMode);
    m_chooseKey->setText(m_privateKeyPath ? QStringLiteral("Change Key") : QStringLiteral("Choose Key"));
    QPalette palette = m_keyName->palette();
    palette.setColor(QPalette::WindowText, (m_privateKeyValidationMessage ? KorvaneColor::destructive() : KorvaneColor::textSecondary()).resolved({}));
    m_keyName->setPalette(palette);
    elideMiddle(m_keyName, m_privateKeyPath ? QFileInfo(*m_privateKeyPath).fileName() : QStringLiteral("No key selected"));
    m_keyMessage->setVisible(m_privateKeyValidationMessage.has_value());
    m_keyMessage->setText(m_privateKeyValidationMessage.value_or(QString()));
    elideMiddle(m_workingFolder, settings.workingFolderDisplayPath.value_or(QStringLiteral("Choose a download folder")));
}

void RemoteImportPanel::refresh()
{
    refreshSettingsFields();
    const bool connected = m_coordinator.hasClient();
    const state::RemoteImportConnectionState state = m_coordinator.state();
    m_form->setVisible(!connected);
    m_connectedBar->setVisible(connected);
    elideMiddle(m_identity, connectedIdentity());
    m_ftpWarning->setVisible(connected && m_coordinator.settings().selectedProtocol == io::RemoteImportProtocol::ftp);

    m_copyProgress->setVisible(state.kind == Kind::copying);
    double fraction = 0;
    if (const auto &progress = m_coordinator.progress(); progress && progress->totalBytes && *progress->totalBytes >= 1)
        fraction = std::clamp(double(progress->completedBytes) / double(*progress->totalBytes), 0.0, 1.0);
    m_copyProgress->setValue(int(fraction * 1000));
    m_importProgress->setVisible(state.kind == Kind::importing);
    QString message;
    QColor messageColor = KorvaneColor::destructive().resolved({});
    if (state.kind == Kind::cancelled) {
        message = m_coordinator.cancellationMessage().value_or(QStringLiteral("Remote import cancelled."));
        messageColor = KorvaneColor::warningText().resolved({});
    } else if (state.kind == Kind::failed) {
        message = state.message;
    }
    QPalette palette = m_statusMessage->palette();
    palette.setColor(QPalette::WindowText, messageColor);
    m_statusMessage->setPalette(palette);
    m_statusMessage->setText(message);
    m_statusMessage->setVisible(!message.isEmpty());
    m_trustRetry->setVisible(state.kind == Kind::failed && m_coordinator.pendingSFTPHostKeyTrust().has_value());

    m_browserToolbar->setVisible(connected || !m_coordinator.items().isEmpty());
    m_goUp->setEnabled(m_coordinator.currentPath() != QStringLiteral("/"));
    elideMiddle(m_currentPath, m_coordinator.currentPath());
    m_selectedCount->setText(QStringLiteral("%1 selected").arg(m_coordinator.selectedFiles().size()));
    if (!m_coordinator.items().isEmpty()) {
        m_browserBody->setCurrentWidget(m_list);
    } else {
        m_placeholder->setText(connected ? QStringLiteral("No folders or supported data files were returned for this folder.")
                                         : QStringLiteral("Connect to browse remote folders and select CSV or text files."));
        m_browserBody->setCurrentWidget(m_placeholder);
    }

    m_connect->setVisible(!connected);
    m_connect->setText(state.kind == Kind::connecting ? QStringLiteral("Connecting") : QStringLiteral("Connect"));
    m_connect->setEnabled(state.kind != Kind::connecting && canConnect());
    m_importSelected->setVisible(connected);
    m_importSelected->setEnabled(!m_coordinator.selectedFiles().isEmpty());
    m_cancel->setVisible(state.kind == Kind::copying || state.kind == Kind::importing);
}

void RemoteImportPanel::refreshList()
{
    m_list->clear();
    for (const io::RemoteFileItem &item : m_coordinator.items()) {
        auto *entry = new QTreeWidgetItem(m_list);
        entry->setData(0, pathRole, item.path);
        entry->setIcon(0, RemoteFileIconCache::shared().icon(item));
        entry->setText(0, item.name);
        entry->setFont(0, KorvaneFont::control());
        entry->setFont(1, KorvaneFont::caption());
        entry->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    refreshRowLooks();
}

void RemoteImportPanel::refreshRowLooks()
{
    const QSet<QString> &selected = m_coordinator.selectedItemIDs();
    const QList<io::RemoteFileItem> &items = m_coordinator.items();
    const QBrush accent(KorvaneColor::accent().resolved({}));
    for (int index = 0; index < m_list->topLevelItemCount() && index < items.size(); ++index) {
        const RemoteFileBrowserRow rowLook {items.at(index), selected.contains(items.at(index).path)};
        QTreeWidgetItem *entry = m_list->topLevelItem(index);
        entry->setForeground(0, rowLook.nameColor());
        entry->setText(1, rowLook.trailingDetail());
        entry->setForeground(1, rowLook.trailingDetailColor());
        for (int column = 0; column < 2; ++column) {
            entry->setToolTip(column, rowLook.toolTip());
            entry->setBackground(column, rowLook.isSelected ? accent : QBrush());
        }
    }
}

} // namespace korvane::ui

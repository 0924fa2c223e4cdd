// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportServerSheet.h"

#include "state/remote/RemoteImportCoordinator.h"
#include "ui/controls/KorvaneTabSelector.h"
#include "ui/import/RemoteImportPanel.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

DataImportServerSheet::DataImportServerSheet(state::AppState &appState, state::RemoteImportCoordinator &coordinator,
    KorvaneAppearanceSetting *appearance, QWidget *parent)
    : QDialog(parent)
    // The coordinator's mode before the panel restores the project's: a new page starts with a password.
    , m_authMode(coordinator.settings().authMode == io::RemoteAuthMode::sshKey ? io::RemoteAuthMode::sshKey
                                                                                 : io::RemoteAuthMode::password)
{
    setObjectName(QStringLiteral("data-import-server-sheet"));
    setWindowTitle(QStringLiteral("Import from a Server"));
    setModal(true);
    setFixedSize(520, 640);
    if (appearance)
        new KorvaneAppAppearanceModifier(this, appearance);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(12);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Import from a Server"));
    title->setObjectName(QStringLiteral("data-import-server-title"));
    title->setFont(KorvaneFont::title());
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, KorvaneColor::text().resolved({}));
    title->setPalette(palette);
    auto *done = new QPushButton(QStringLiteral("Done"));
    done->setObjectName(QStringLiteral("data-import-server-done"));
    done->setAutoDefault(false);
    // Escape rejects the dialog, which closes it like "Done".
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(done);
    stack->addLayout(header);

    auto *selector = new KorvaneTabSelector<io::RemoteAuthMode>(QStringLiteral("Authentication"),
        KorvaneBinding<io::RemoteAuthMode> {[this] { return m_authMode; },
            [this](const io::RemoteAuthMode &mode) { setAuthMode(mode); }},
        {KorvaneTabOption<io::RemoteAuthMode>(QStringLiteral("Password"), io::RemoteAuthMode::password),
            KorvaneTabOption<io::RemoteAuthMode>(QStringLiteral("SSH Key"), io::RemoteAuthMode::sshKey)});
    selector->setObjectName(QStringLiteral("data-import-server-auth"));
    selector->setFixedWidth(220);
    stack->addWidget(selector);

    m_panel = new RemoteImportPanel(appState, coordinator, m_authMode, [this] { accept(); });
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("data-import-server-scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_panel);
    stack->addWidget(scroll, 1);
}

void DataImportServerSheet::setAuthMode(io::RemoteAuthMode mode)
{
    m_authMode = mode;
    m_panel->setSelectedAuthMode(mode);
}

} // namespace korvane::ui

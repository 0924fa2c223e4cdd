// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/WorkspaceFilePanels.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace korvane::ui {

std::optional<QUrl> WorkspaceFilePanels::presentSavePanel(const QString &proposedFileName)
{
    QFileDialog panel(QApplication::activeWindow(), QStringLiteral("Save Workspace"));
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setFileMode(QFileDialog::AnyFile);
    panel.setNameFilter(QStringLiteral("Korvane workspace (*.vorn)"));
    panel.setDefaultSuffix(QStringLiteral("vorn"));
    panel.setDirectory(QDir::homePath());
    panel.selectFile(proposedFileName);
    if (panel.exec() != QDialog::Accepted || panel.selectedUrls().isEmpty())
        return std::nullopt;
    return panel.selectedUrls().first();
}

std::optional<QUrl> WorkspaceFilePanels::presentOpenPanel()
{
    const QUrl chosen = QFileDialog::getOpenFileUrl(QApplication::activeWindow(), QStringLiteral("Open Workspace"),
        QUrl::fromLocalFile(QDir::homePath()), QStringLiteral("Korvane workspaces (*.vorn *.json)"));
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

bool WorkspaceFilePanels::endEditingInKeyWindow()
{
    if (QWidget *editing = QApplication::focusWidget())
        editing->clearFocus();
    return true;
}

int WorkspaceFilePanels::runModal(const state::ProjectAlert &alert)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Korvane"), alert.message, QMessageBox::NoButton,
        QApplication::activeWindow());
    box.setInformativeText(alert.informativeText);
    QList<QAbstractButton *> buttons;
    for (const QString &title : alert.buttons)
        buttons.append(
            box.addButton(title, buttons.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::DestructiveRole));
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/MatplotlibFigureExportSheet.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QDir>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace korvane::ui {

namespace {

QLabel *sheetLabel(const QString &text, const QFont &font, bool secondary, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    if (secondary) {
        QPalette palette = label->palette();
        palette.setColor(
            QPalette::WindowText, KorvaneColor::textSecondary().resolved(korvaneEffectiveAppearance(parent)));
        label->setPalette(palette);
    }
    return label;
}

} // namespace

MatplotlibFigureExportSheet::MatplotlibFigureExportSheet(state::AppState &appState, QWidget *parent,
    MatplotlibFigureExportSheetController::FolderChooser chooseFolder,
    MatplotlibFigureExportSheetController::Exporter exporter)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("matplotlib-figure-export-sheet"));
    setWindowTitle(QStringLiteral("Export Matplotlib"));
    setModal(true);
    setFixedWidth(560);
    if (!chooseFolder)
        chooseFolder = [this] { return runFolderDialog(); };
    m_controller
        = new MatplotlibFigureExportSheetController(appState, std::move(chooseFolder), std::move(exporter), this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(6);
    titles->addWidget(sheetLabel(QStringLiteral("Export Matplotlib"), KorvaneFont::title(), false, this));
    auto *subtitle = sheetLabel(
        QStringLiteral("Create clean Python for one figure, with its numeric data in a compact NumPy file."),
        KorvaneFont::caption(), true, this);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("matplotlib-export-cancel"));
    m_cancel->setFlat(true);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &MatplotlibFigureExportSheet::reject);
    header->addWidget(m_cancel, 0, Qt::AlignVCenter);
    column->addLayout(header);

    auto *form = new QGroupBox(this);
    auto *rows = new QFormLayout(form);
    m_figure = new QComboBox(form);
    m_figure->setObjectName(QStringLiteral("matplotlib-export-figure"));
    m_figure->setFont(KorvaneFont::monoValue());
    connect(m_figure, &QComboBox::activated, this,
        [this](int index) { m_controller->setSelectedTargetID(m_figure->itemData(index).toString()); });
    rows->addRow(sheetLabel(QStringLiteral("Figure"), KorvaneFont::label(), false, form), m_figure);
    m_fileStem = new QLineEdit(form);
    m_fileStem->setObjectName(QStringLiteral("matplotlib-export-file-name"));
    m_fileStem->setFont(KorvaneFont::monoValue());
    connect(m_fileStem, &QLineEdit::textEdited, m_controller, &MatplotlibFigureExportSheetController::setFileStem);
    rows->addRow(QStringLiteral("File name"), m_fileStem);
    auto *folderRow = new QHBoxLayout;
    m_folder = sheetLabel(QString(), KorvaneFont::monoValue(), true, form);
    m_folder->setObjectName(QStringLiteral("matplotlib-export-folder"));
    m_folder->setMinimumWidth(1);
    folderRow->addWidget(m_folder, 1);
    m_choose = new QPushButton(QStringLiteral("Choose..."), form);
    m_choose->setObjectName(QStringLiteral("matplotlib-export-choose"));
    m_choose->setAutoDefault(false);
    connect(m_choose, &QPushButton::clicked, m_controller, &MatplotlibFigureExportSheetController::chooseDestination);
    folderRow->addWidget(m_choose);
    rows->addRow(QStringLiteral("Folder"), folderRow);
    column->addWidget(form);

    auto *help = sheetLabel(QStringLiteral("The script opens interactively by default. Run it with `--save output.png` "
                                           "or `--save output.pdf`; animations also accept GIF or MP4."),
        KorvaneFont::caption(), true, this);
    help->setWordWrap(true);
    column->addWidget(help);

    m_status = sheetLabel(QString(), KorvaneFont::caption(), true, this);
    m_status->setObjectName(QStringLiteral("matplotlib-export-status"));
    column->addWidget(m_status);

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(48, 8);
    actions->addWidget(m_progress);
    m_export = new KorvaneActionButton(QStringLiteral("Export"), true, this);
    m_export->setObjectName(QStringLiteral("matplotlib-export-export"));
    m_export->setDefault(true);
    connect(m_export, &QPushButton::clicked, m_controller, &MatplotlibFigureExportSheetController::exportFigure);
    actions->addWidget(m_export);
    column->addLayout(actions);

    connect(m_controller, &MatplotlibFigureExportSheetController::changed, this, &MatplotlibFigureExportSheet::refresh);
    m_controller->appear();
    refresh();
}

std::optional<QString> MatplotlibFigureExportSheet::runFolderDialog()
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Choose"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

void MatplotlibFigureExportSheet::refresh()
{
    const MatplotlibFigureExportSheetController &sheet = *m_controller;
    {
        const QSignalBlocker blocker(m_figure);
        QList<std::pair<QString, QString>> entries;
        for (const exporting::MatplotlibFigureExportTarget &target : sheet.targets())
            entries.append({target.name + QStringLiteral(" - ") + target.detail, target.id()});
        // Rebuilt only when the figures changed, so an open list is not pulled from under the user.
        QList<std::pair<QString, QString>> shown;
        for (int index = 0; index < m_figure->count(); ++index)
            shown.append({m_figure->itemText(index), m_figure->itemData(index).toString()});
        if (shown != entries) {
            m_figure->clear();
            for (const auto &[text, tag] : entries)
                m_figure->addItem(text, tag);
        }
        m_figure->setCurrentIndex(m_figure->findData(sheet.selectedTargetID()));
    }
    if (m_fileStem->text() != sheet.fileStem())
        m_fileStem->setText(sheet.fileStem());
    const QString folder
        = sheet.destination() ? QDir::toNativeSeparators(*sheet.destination()) : QStringLiteral("Choose a destination");
    m_folder->setToolTip(folder);
    m_folder->setText(m_folder->fontMetrics().elidedText(folder, Qt::ElideMiddle, qMax(m_folder->width(), 280)));
    m_choose->setEnabled(sheet.canChooseDestination());
    m_cancel->setEnabled(sheet.canDismiss());
    m_status->setVisible(sheet.status().has_value());
    m_status->setText(sheet.status().value_or(QString()));
    m_progress->setVisible(sheet.isExporting());
    m_export->setEnabled(sheet.canExport());
}

void MatplotlibFigureExportSheet::reject()
{
    if (m_controller->canDismiss())
        QDialog::reject();
}

void MatplotlibFigureExportSheet::closeEvent(QCloseEvent *event)
{
    if (m_controller->canDismiss())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace korvane::ui

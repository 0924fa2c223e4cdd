// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/MergeColumnDialog.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/ColumnToolParts.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

QComboBox *picker(const QString &name)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setFont(KorvaneFont::monoValue());
    return box;
}

/// A message row: a symbol and a caption on a rounded, tinted surface.
QWidget *messageRow(const QString &symbol, const KorvaneDynamicColor &tint, const QColor &fill, KorvaneTextLabel *&label)
{
    auto *row = new QFrame;
    row->setStyleSheet(QStringLiteral("QFrame { background: %1; border-radius: 4px; }").arg(fill.name(QColor::HexArgb)));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(new KorvaneTextLabel(symbol, KorvaneFont::caption(), tint));
    label = new KorvaneTextLabel(QString(), KorvaneFont::caption(), tint);
    label->setWraps(true);
    layout->addWidget(label, 1);
    return row;
}

/// Fills @p box with a first entry for none and then one entry per file, keeping the choice.
void fillFilePicker(QComboBox *box, const QString &none, const QList<model::DataFile> &files,
    const std::optional<QUuid> &chosen)
{
    box->clear();
    box->addItem(none);
    for (const model::DataFile &file : files)
        box->addItem(file.name, file.id);
    const int at = chosen ? box->findData(*chosen) : 0;
    box->setCurrentIndex(std::max(0, at));
}

} // namespace

MergeColumnDialog::MergeColumnDialog(KorvaneBinding<QList<model::DataFile>> loadedFiles, QWidget *parent)
    : QDialog(parent)
    , m_loadedFiles(std::move(loadedFiles))
{
    setObjectName(QStringLiteral("merge-column-dialog"));
    setWindowTitle(QStringLiteral("Merge Column Between Files"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(450, 450);
    setAutoFillBackground(true);
    QPalette sheetPalette = palette();
    sheetPalette.setColor(QPalette::Window, KorvaneColor::surface().resolved({}));
    setPalette(sheetPalette);

    auto *stack = new QVBoxLayout(this);
    // Every section shown at once (the error row aside) has to fit the fixed 450 points.
    stack->setContentsMargins(20, 14, 20, 14);
    stack->setSpacing(10);
    stack->addWidget(
        new KorvaneTextLabel(QStringLiteral("Merge Column Between Files"), KorvaneFont::title(), KorvaneColor::text()));
    stack->addWidget(columnToolDivider());

    auto *target = new QVBoxLayout;
    target->setSpacing(6);
    target->addWidget(columnToolLabel(QStringLiteral("Target File (receive column)"), KorvaneFont::caption(), KorvaneColor::textSecondary()));
    m_target = picker(QStringLiteral("merge-column-target"));
    target->addWidget(m_target);
    m_targetRows = columnToolLabel(QString(), KorvaneFont::caption(), KorvaneColor::textSecondary());
    target->addWidget(m_targetRows);
    stack->addLayout(target);
    stack->addWidget(columnToolDivider());

    auto *source = new QVBoxLayout;
    source->setSpacing(6);
    source->addWidget(columnToolLabel(QStringLiteral("Source File (provide column)"), KorvaneFont::caption(), KorvaneColor::textSecondary()));
    m_source = picker(QStringLiteral("merge-column-source"));
    source->addWidget(m_source);
    m_sourceRows = columnToolLabel(QString(), KorvaneFont::caption(), KorvaneColor::textSecondary());
    source->addWidget(m_sourceRows);
    stack->addLayout(source);
    stack->addWidget(columnToolDivider());

    m_columnSection = new QWidget;
    auto *column = new QVBoxLayout(m_columnSection);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(columnToolLabel(QStringLiteral("Column to Merge"), KorvaneFont::caption(), KorvaneColor::textSecondary()));
    m_column = picker(QStringLiteral("merge-column-column"));
    column->addWidget(m_column);
    m_newNameSection = new QWidget;
    auto *newName = new QVBoxLayout(m_newNameSection);
    newName->setContentsMargins(0, 0, 0, 0);
    newName->setSpacing(6);
    newName->addWidget(columnToolDivider());
    newName->addWidget(columnToolLabel(QStringLiteral("New Column Name (optional)"), KorvaneFont::caption(), KorvaneColor::textSecondary()));
    m_newName = new QLineEdit;
    m_newName->setObjectName(QStringLiteral("merge-column-new-name"));
    m_newName->setFont(KorvaneFont::monoValue());
    m_newName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    newName->addWidget(m_newName);
    column->addWidget(m_newNameSection);
    stack->addWidget(m_columnSection);

    m_warningRow = messageRow(QStringLiteral("\u26A0"), KorvaneColor::warning(),
        KorvaneColor::warningSoft().resolved({}), m_warning);
    m_warning->setColors(KorvaneColor::text(), KorvaneColor::textMuted());
    stack->addWidget(m_warningRow);
    QColor errorFill = KorvaneColor::destructive().resolved({});
    errorFill.setAlphaF(0.1f);
    m_errorRow = messageRow(QStringLiteral("\u2716"), KorvaneColor::destructive(), errorFill, m_error);
    stack->addWidget(m_errorRow);
    stack->addStretch(1);

    auto *buttons = new QHBoxLayout;
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    m_merge = new QPushButton(QStringLiteral("Merge Column"));
    m_merge->setObjectName(QStringLiteral("merge-column-merge"));
    m_merge->setDefault(true);
    buttons->addWidget(m_merge);
    stack->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_merge, &QPushButton::clicked, this, &MergeColumnDialog::performMerge);
    connect(m_target, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_refreshing)
            return;
        const QVariant id = m_target->itemData(index);
        m_model.targetFileId = id.isValid() ? std::optional(id.toUuid()) : std::nullopt;
        refresh();
    });
    connect(m_source, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_refreshing)
            return;
        const QVariant id = m_source->itemData(index);
        m_model.sourceFileId = id.isValid() ? std::optional(id.toUuid()) : std::nullopt;
        refresh();
    });
    connect(m_column, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_refreshing)
            return;
        m_model.selectedColumn = index <= 0 ? QString() : m_column->itemText(index);
        refresh();
    });
    connect(m_newName, &QLineEdit::textChanged, this, [this](const QString &text) { m_model.newColumnName = text; });
    refresh();
}

void MergeColumnDialog::performMerge()
{
    if (!m_model.isMergeEnabled())
        return;
    QList<model::DataFile> files = m_loadedFiles();
    const bool merged = m_model.performMerge(files);
    if (!merged) {
        refresh();
        return;
    }
    m_loadedFiles.set(files);
    accept();
}

QString MergeColumnDialog::warningText() const
{
    return m_warningRow->isVisibleTo(this) ? m_warning->text() : QString();
}

QString MergeColumnDialog::errorText() const
{
    return m_errorRow->isVisibleTo(this) ? m_error->text() : QString();
}

void MergeColumnDialog::refresh()
{
    const QSignalBlocker quiet(this);
    m_refreshing = true;
    const QList<model::DataFile> files = m_loadedFiles();
    const std::optional<model::DataFile> target = m_model.targetFile(files);
    const std::optional<model::DataFile> source = m_model.sourceFile(files);

    fillFilePicker(m_target, QStringLiteral("Select target file..."), files, m_model.targetFileId);
    m_targetRows->setText(QString::number(MergeColumnDialogModel::rowCount(target)) + QStringLiteral(" rows"));
    m_targetRows->setVisible(target.has_value());

    // A source that the list no longer offers (it became the target) stays chosen, unshown.
    fillFilePicker(m_source, QStringLiteral("Select source file..."), m_model.sourceChoices(files),
        m_model.sourceFileId);
    m_source->setEnabled(m_model.targetFileId.has_value());
    m_sourceRows->setText(QString::number(MergeColumnDialogModel::rowCount(source)) + QStringLiteral(" rows"));
    m_sourceRows->setVisible(source.has_value());

    m_columnSection->setVisible(source.has_value());
    m_column->clear();
    m_column->addItem(QStringLiteral("Select column..."));
    if (source) {
        for (const model::DataColumn &column : source->columns)
            m_column->addItem(column.name);
    }
    const int chosen = m_model.selectedColumn.isEmpty() ? 0 : m_column->findText(m_model.selectedColumn);
    m_column->setCurrentIndex(std::max(0, chosen));
    m_newNameSection->setVisible(!m_model.selectedColumn.isEmpty());
    m_newName->setPlaceholderText(QStringLiteral("Leave empty to keep '") + m_model.selectedColumn + u'\'');

    const std::optional<QString> warning = m_model.lengthWarning(files);
    m_warning->setText(warning.value_or(QString()));
    m_warningRow->setVisible(warning.has_value());
    m_error->setText(m_model.errorMessage.value_or(QString()));
    m_errorRow->setVisible(m_model.errorMessage.has_value());
    m_merge->setText(m_model.isMerging ? QStringLiteral("Merging...") : QStringLiteral("Merge Column"));
    m_merge->setEnabled(m_model.isMergeEnabled());
    m_refreshing = false;
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataPreviewTableController.h"

#include "model/text/NumberText.h"
#include "state/core/AppState.h"
#include "state/imports/DataImportColumnProfileCache.h"

#include <algorithm>
#include <cmath>

namespace korvane::ui {

DataPreviewTableController::DataPreviewTableController(state::AppState &state, qint64 previewRowCount,
    std::optional<QUuid> previewFileID, state::DataImportColumnProfileCache &profileCache, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_previewRowCount(previewRowCount)
    , m_previewFileID(previewFileID)
    , m_profileCache(profileCache)
{ }

std::optional<model::DataFile> DataPreviewTableController::displayFile() const
{
    if (!m_previewFileID)
        return std::nullopt;
    for (const model::DataFile &file : m_state.loadedFiles()) {
        if (file.id == *m_previewFileID)
            return file;
    }
    return std::nullopt;
}

QList<model::DataColumn> DataPreviewTableController::displayColumns(const model::DataFile &file)
{
    return file.columns + file.mergedColumns;
}

QList<model::DataColumn> DataPreviewTableController::shownColumns(const model::DataFile &file)
{
    return displayColumns(file).mid(0, maximumColumns);
}

qsizetype DataPreviewTableController::fileRowCount(const model::DataFile &file)
{
    return file.columns.isEmpty() ? 0 : file.columns.constFirst().values().size();
}

qsizetype DataPreviewTableController::shownRowCount(const model::DataFile &file) const
{
    return std::max<qsizetype>(0, std::min<qsizetype>(fileRowCount(file), m_previewRowCount));
}

std::optional<QString> DataPreviewTableController::columnNote(const model::DataFile &file)
{
    const qsizetype total = file.columns.size() + file.mergedColumns.size();
    if (total <= maximumColumns)
        return std::nullopt;
    return QStringLiteral("Preview showing first ") + QString::number(maximumColumns) + QStringLiteral(" columns; ")
        + QString::number(std::max<qsizetype>(0, total - maximumColumns))
        + QStringLiteral(" more columns remain available for variables, matrix builder, and plotting.");
}

// ---- View state -----------------------------------------------------------------------------

void DataPreviewTableController::setEditingName(const QString &name)
{
    if (name == m_editingName)
        return;
    m_editingName = name;
    Q_EMIT viewStateChanged();
}

void DataPreviewTableController::startRenaming(const model::DataColumn &column)
{
    m_popoverColumnId.reset();
    m_fillSheetColumn.reset();
    m_editingColumnId = column.id;
    m_editingName = column.name;
    m_headerFocused = true;
    Q_EMIT viewStateChanged();
}

void DataPreviewTableController::commitRename(const model::DataColumn &column, const model::DataFile &file)
{
    const QString trimmed = m_editingName.trimmed();
    // Editing ends before the rename, whose change of the data redraws the headers.
    m_editingColumnId.reset();
    m_editingName.clear();
    m_headerFocused = false;
    Q_EMIT viewStateChanged();
    if (!trimmed.isEmpty())
        m_state.renameColumn(file.id, column.id, trimmed, &m_state.undoManager());
}

void DataPreviewTableController::cancelRename()
{
    m_editingColumnId.reset();
    m_editingName.clear();
    m_headerFocused = false;
    Q_EMIT viewStateChanged();
}

bool DataPreviewTableController::isPopoverShown(const model::DataColumn &column) const
{
    return m_popoverColumnId == column.id;
}

void DataPreviewTableController::setPopoverShown(const model::DataColumn &column, bool shown)
{
    // A popover opens only through the column's id; a dismissed one clears only its own id.
    if (shown || m_popoverColumnId != column.id)
        return;
    m_popoverColumnId.reset();
    Q_EMIT viewStateChanged();
}

void DataPreviewTableController::closeFillSheet()
{
    if (!m_fillSheetColumn)
        return;
    m_fillSheetColumn.reset();
    Q_EMIT viewStateChanged();
}

void DataPreviewTableController::headerClicked(const model::DataColumn &column)
{
    if (isEmptyColumn(column))
        fillAction(column);
    else
        transformAction(column);
}

void DataPreviewTableController::hoverEntered(const QUuid &columnId)
{
    if (m_hoveredColumnId == columnId)
        return;
    m_hoveredColumnId = columnId;
    Q_EMIT viewStateChanged();
}

void DataPreviewTableController::hoverLeft(const QUuid &columnId)
{
    if (m_hoveredColumnId != columnId)
        return;
    m_hoveredColumnId.reset();
    Q_EMIT viewStateChanged();
}

// ---- Column actions -------------------------------------------------------------------------

void DataPreviewTableController::transformAction(const model::DataColumn &column)
{
    m_popoverColumnId = column.id;
    Q_EMIT viewStateChanged();
}

void DataPreviewTableController::fillAction(const model::DataColumn &column)
{
    m_fillSheetColumn = column;
    Q_EMIT viewStateChanged();
}

void DataPreviewTableController::deleteAction(const model::DataColumn &column, const model::DataFile &file)
{
    m_state.removeColumn(file.id, column.id, &m_state.undoManager());
}

// ---- Header texts ---------------------------------------------------------------------------

bool DataPreviewTableController::isEmptyColumn(const model::DataColumn &column)
{
    return !column.stringValues && column.stats().validCount == 0;
}

QString DataPreviewTableController::validText(const model::DataColumn &column)
{
    const qsizetype valid = column.stats().validCount;
    const qsizetype count = column.values().size();
    QString text = QString::number(valid);
    if (valid != count)
        text += u'/' + QString::number(count);
    return text + QStringLiteral(" valid");
}

QString DataPreviewTableController::formatted(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-\u221E") : QStringLiteral("\u221E");
    // The three digits and the decimal exponent as printf rounds them, then written out in
    // plain decimal notation as a number formatter does.
    const QString scientific = model::formatNumber(std::fabs(value), 'e', 2);
    const qsizetype e = scientific.indexOf(u'e');
    const QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    QString text;
    if (exponent >= 2)
        text = digits + QString(exponent - 2, u'0');
    else if (exponent >= 0)
        text = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    else
        text = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    return (std::signbit(value) && value != 0 ? QStringLiteral("-") : QString()) + text;
}

QString DataPreviewTableController::tooltip(bool isEmpty)
{
    return isEmpty ? QStringLiteral("Click to fill \u00B7 Double-click to rename \u00B7 Right-click for more")
                   : QStringLiteral("Click to transform \u00B7 Double-click to rename \u00B7 Right-click for more");
}

DataPreviewTableController::Summary DataPreviewTableController::summary(
    const std::optional<state::DataImportColumnProfile> &profile, const model::DataColumn &column, bool isEmpty)
{
    using Kind = state::DataImportColumnProfile::Kind;
    if (isEmpty)
        return {QStringLiteral("Empty \u2014 click to fill"), Summary::Style::warning, false};
    if (!profile || profile->kind == Kind::empty) {
        if (isTextColumn(column))
            return {QStringLiteral(" "), Summary::Style::muted, true};
        return {validText(column), Summary::Style::muted, true};
    }
    if (profile->kind == Kind::text) {
        return {QString::number(profile->uniqueCount) + QStringLiteral(" unique \u00B7 ")
                + QString::number(profile->nonEmptyCount) + QStringLiteral(" values"),
            Summary::Style::secondary, true};
    }
    return {formatted(profile->min) + QStringLiteral(" \u2013 ") + formatted(profile->max) + QStringLiteral(" \u00B7 ")
            + validText(column),
        Summary::Style::secondary, true};
}

} // namespace korvane::ui

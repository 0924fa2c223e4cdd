// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/edits/ColumnEdits_p.h"
#include "state/undo/UndoManager.h"
#include "state/undo/UndoStep.h"

#include <algorithm>
#include <limits>

namespace korvane::state {

namespace {

using namespace ColumnEdits;

/// Takes an added column out again through the removal, which registers its re-insertion as
/// the way forward.
class AddedColumnRemovalStep final : public UndoStep
{
public:
    AddedColumnRemovalStep(QUuid fileId, QUuid columnId, UndoManager *undoManager)
        : m_fileId(fileId)
        , m_columnId(columnId)
        , m_undoManager(undoManager)
    { }

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        state.removeColumn(m_fileId, m_columnId, m_undoManager);
        return nullptr;
    }

private:
    QUuid m_fileId;
    QUuid m_columnId;
    UndoManager *m_undoManager;
};

/// Puts a removed column back at its old place in its list (the end when the list has become
/// shorter), and a parsed column's header with it, so headers and columns stay in step. Offers
/// no way back.
class RemovedColumnReinsertionStep final : public UndoStep
{
public:
    RemovedColumnReinsertionStep(
        QUuid fileId, model::DataColumn column, ColumnPlace place, std::optional<QString> header)
        : m_fileId(fileId)
        , m_column(std::move(column))
        , m_place(place)
        , m_header(std::move(header))
    { }

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        const std::optional<qsizetype> index = fileIndex(state, m_fileId);
        if (!index)
            return nullptr;
        model::DataFile file = state.loadedFiles().at(*index);
        if (findColumn(file, m_column.id))
            return nullptr;
        QList<model::DataColumn> &list = columnList(file, m_place.merged);
        list.insert(std::min(m_place.index, list.size()), m_column);
        if (m_header)
            file.headers.insert(std::min(m_place.index, file.headers.size()), *m_header);
        storeFile(state, *index, std::move(file));
        return nullptr;
    }

private:
    QUuid m_fileId;
    model::DataColumn m_column;
    ColumnPlace m_place;
    std::optional<QString> m_header;
};

bool hasColumnNamed(const model::DataFile &file, const QString &name)
{
    const auto named = [&](const model::DataColumn &column) { return column.name == name; };
    return std::any_of(file.columns.cbegin(), file.columns.cend(), named)
        || std::any_of(file.mergedColumns.cbegin(), file.mergedColumns.cend(), named);
}

} // namespace

void AppState::addColumn(const QUuid &fileId, UndoManager *undoManager)
{
    const std::optional<qsizetype> index = fileIndex(*this, fileId);
    if (!index)
        return;
    model::DataFile file = loadedFiles().at(*index);
    const qsizetype rowCount = file.columns.isEmpty() ? 0 : file.columns.constFirst().values().size();
    const qsizetype columnCount = file.columns.size() + file.mergedColumns.size();
    qsizetype number = columnCount;
    while (hasColumnNamed(file, QStringLiteral("Col_") + QString::number(number)))
        ++number;

    model::DataColumn column;
    column.index = int(columnCount);
    column.name = QStringLiteral("Col_") + QString::number(number);
    column.setValues(QList<double>(rowCount, std::numeric_limits<double>::quiet_NaN()));
    const QUuid columnId = column.id;
    file.mergedColumns.append(std::move(column));
    storeFile(*this, *index, std::move(file));

    if (undoManager) {
        undoManager->registerStep(std::make_unique<AddedColumnRemovalStep>(fileId, columnId, undoManager));
        undoManager->setActionName(QStringLiteral("Add Column"));
    }
}

void AppState::removeColumn(const QUuid &fileId, const QUuid &columnId, UndoManager *undoManager)
{
    std::optional<ColumnTarget> target = findTarget(*this, fileId, columnId);
    if (!target)
        return;
    model::DataFile &file = target->file;
    const ColumnPlace place = target->place;
    model::DataColumn column = columnList(file, place.merged).takeAt(place.index);
    std::optional<QString> header;
    if (!place.merged && file.headers.size() > place.index)
        header = file.headers.takeAt(place.index);
    storeFile(*this, target->fileIndex, std::move(file));

    if (undoManager) {
        undoManager->registerStep(
            std::make_unique<RemovedColumnReinsertionStep>(fileId, std::move(column), place, std::move(header)));
        undoManager->setActionName(QStringLiteral("Delete Column"));
    }
}

} // namespace korvane::state

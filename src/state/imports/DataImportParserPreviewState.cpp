// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportParserPreviewState.h"

namespace korvane::state {

io::FileParser::Configuration DataImportParserSnapshot::configuration() const
{
    return {delimiter, skipRows, commentChar, headerMode(hasHeader)};
}

io::FileParser::HeaderMode DataImportParserSnapshot::headerMode(const QString &hasHeader)
{
    using HeaderMode = io::FileParser::HeaderMode;
    if (hasHeader == u"yes")
        return HeaderMode::yes;
    if (hasHeader == u"no")
        return HeaderMode::no;
    return HeaderMode::auto_;
}

bool DataImportParserPreviewState::isDirty(const QUuid &fileID) const
{
    const auto edited = editedSnapshots.constFind(fileID);
    if (edited == editedSnapshots.constEnd())
        return false;
    const auto applied = appliedSnapshots.constFind(fileID);
    return applied == appliedSnapshots.constEnd() || *applied != *edited;
}

std::optional<model::DataFile> DataImportParserPreviewState::firstDirtyFile(const QList<model::DataFile> &files) const
{
    for (const model::DataFile &file : files) {
        if (isDirty(file.id))
            return file;
    }
    return std::nullopt;
}

std::optional<DataImportParserSnapshot> DataImportParserPreviewState::snapshot(const QUuid &fileID) const
{
    if (const auto edited = editedSnapshots.constFind(fileID); edited != editedSnapshots.constEnd())
        return *edited;
    if (const auto applied = appliedSnapshots.constFind(fileID); applied != appliedSnapshots.constEnd())
        return *applied;
    return std::nullopt;
}

void DataImportParserPreviewState::prune(const QSet<QUuid> &validFileIDs)
{
    editedSnapshots.removeIf([&](const auto &entry) { return !validFileIDs.contains(entry.key()); });
    appliedSnapshots.removeIf([&](const auto &entry) { return !validFileIDs.contains(entry.key()); });
}

} // namespace korvane::state

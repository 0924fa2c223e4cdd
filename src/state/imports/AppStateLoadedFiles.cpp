// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldFrameProviderError.h"
#include "state/core/AppState.h"
#include "state/imports/ListEdits_p.h"
#include "state/registry/CardFieldEdits_p.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>

namespace korvane::state {

Q_DECLARE_LOGGING_CATEGORY(importsLog)

namespace {

// "pos.csv" as "pos" and "csv", "a.long.csv" as "a.long" and "csv", "table" without extension.
std::pair<QString, QString> splitExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype nameStart = name.lastIndexOf(QLatin1Char('/')) + 1;
    if (dot <= nameStart || dot == name.size() - 1)
        return {name, QString()};
    return {name.left(dot), name.mid(dot + 1)};
}

} // namespace

std::optional<model::DataFile> AppState::loadedFile(const std::optional<QUuid> &id) const
{
    if (!id)
        return std::nullopt;
    const auto found = std::find_if(
        loadedFiles().cbegin(), loadedFiles().cend(), [&](const model::DataFile &file) { return file.id == *id; });
    return found == loadedFiles().cend() ? std::nullopt : std::optional(*found);
}

std::optional<model::DataFile> AppState::loadedFile(const model::DataColumn &column) const
{
    for (const model::DataFile &file : loadedFiles()) {
        if (file.columns.contains(column) || file.mergedColumns.contains(column))
            return file;
    }
    return std::nullopt;
}

model::DataFile AppState::registerDerivedAnimationFile(const model::DataFile &file)
{
    if (file.combinedInputFileIDs.isEmpty() || !loadedFile(file.combinedInputFileIDs.first()))
        throw model::AnimatedFieldFrameProviderError(model::AnimatedFieldFrameProviderError::Case::missingLoadedFile);
    QSet<QString> taken;
    for (const model::DataFile &loaded : loadedFiles())
        taken.insert(loaded.name);
    model::DataFile registered = file;
    if (taken.contains(file.name)) {
        const auto [base, extension] = splitExtension(file.name);
        for (qint64 n = 2;; ++n) {
            QString candidate = base + QLatin1Char(' ') + QString::number(n);
            if (!extension.isEmpty())
                candidate += QLatin1Char('.') + extension;
            if (!taken.contains(candidate)) {
                registered.name = candidate;
                break;
            }
        }
    }
    loadedFiles.edit([&](QList<model::DataFile> &list) { list.append(registered); });
    currentFile.set(registered);
    dataVersion.bump();
    return registered;
}

void AppState::removeFile(const model::DataFile &file)
{
    removeCardsWithId(loadedFiles, file.id);
    if (currentFile() && currentFile()->id == file.id)
        currentFile.set(loadedFiles().isEmpty() ? std::nullopt : std::optional(loadedFiles().first()));
}

void AppState::renameFileById(const QString &id, const QString &newName)
{
    const QUuid fileId = QUuid::fromString(id);
    // Only the loaded entry: the copy in `currentFile` keeps the old name until it is set again.
    if (fileId.isNull() || !editFirstWithId(loadedFiles, fileId, [&](model::DataFile &file) { file.name = newName; }))
        return;
    qCInfo(importsLog).noquote() << QStringLiteral("AI Assistant: Renamed file to ") + newName;
}

void AppState::setAssistantFile(const QUuid &fileId, const std::optional<QUuid> &assistantId)
{
    if (!editFirstWithId(loadedFiles, fileId, [&](model::DataFile &file) { file.assistantFileId = assistantId; }))
        return;
    if (currentFile() && currentFile()->id == fileId)
        currentFile.set(loadedFile(fileId));
}

} // namespace korvane::state

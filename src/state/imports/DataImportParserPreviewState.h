// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/FileParser.h"
#include "model/data/DataFile.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

/// One file's parser settings as the import page's controls hold them.
struct DataImportParserSnapshot
{
    /// "auto" detects; otherwise ",", a tab, " " or ";".
    QString delimiter = QStringLiteral("auto");
    qint64 skipRows = 0;
    QString commentChar = QStringLiteral("#");
    /// "yes" and "no" force the header rule; any other text detects it.
    QString hasHeader = QStringLiteral("auto");

    /// The parser's reading options for these settings.
    io::FileParser::Configuration configuration() const;
    /// The header rule of a header text: exactly "yes" or "no", else detection.
    static io::FileParser::HeaderMode headerMode(const QString &hasHeader);

    friend bool operator==(const DataImportParserSnapshot &, const DataImportParserSnapshot &) = default;
};

/// Per file, the parser settings last shown in the controls (edited) and those of its last
/// parse on the page (applied). Kept by the page for one visit.
struct DataImportParserPreviewState
{
    QHash<QUuid, DataImportParserSnapshot> editedSnapshots;
    QHash<QUuid, DataImportParserSnapshot> appliedSnapshots;

    /// The file has edits not yet applied: an edited snapshot without an applied one, or one
    /// that differs from it.
    bool isDirty(const QUuid &fileID) const;
    /// The first dirty file of @p files, in their order.
    std::optional<model::DataFile> firstDirtyFile(const QList<model::DataFile> &files) const;
    /// The settings to show for the file: the edited ones, else the applied ones.
    std::optional<DataImportParserSnapshot> snapshot(const QUuid &fileID) const;
    /// Forgets every file not in @p validFileIDs.
    void prune(const QSet<QUuid> &validFileIDs);

    friend bool operator==(const DataImportParserPreviewState &, const DataImportParserPreviewState &) = default;
};

} // namespace korvane::state

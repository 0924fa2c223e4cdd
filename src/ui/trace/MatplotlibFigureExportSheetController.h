// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/package/MatplotlibFigureExportPackageWriter.h"
#include "export/snapshot/MatplotlibFigureExportTarget.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// The matplotlib export sheet without widgets: which figure, the file stem, the folder, and the
/// one export the sheet runs at a time with its status and error texts.
class MatplotlibFigureExportSheetController : public QObject
{
    Q_OBJECT

public:
    /// Captures the figure tagged @p targetID and writes its package into @p directory, with the
    /// stem @p stem gives at the moment of writing. @p done is called once, on the main thread.
    using Exporter
        = std::function<void(const QString &targetID, const QString &directory, std::function<QString()> stem,
            QObject *context, exporting::MatplotlibExportCompletion<exporting::MatplotlibPackageLocations> done)>;
    /// The folder chooser: none when cancelled; an empty path when it was confirmed without one.
    using FolderChooser = std::function<std::optional<QString>()>;

    static constexpr auto defaultFileStem = "korvane-figure";

    /// The export the application runs: the snapshot builder, then the package writer with the
    /// state's Python engine and the writer's own defaults.
    static Exporter defaultExporter(state::AppState &appState);

    /// @p exporter empty: the default exporter.
    MatplotlibFigureExportSheetController(
        state::AppState &appState, FolderChooser chooseFolder, Exporter exporter = {}, QObject *parent = nullptr);

    QList<exporting::MatplotlibFigureExportTarget> targets() const;

    const QString &selectedTargetID() const { return m_selectedTargetID; }
    const QString &fileStem() const { return m_fileStem; }
    const std::optional<QString> &destination() const { return m_destination; }
    bool isExporting() const { return m_isExporting; }
    const std::optional<QString> &status() const { return m_status; }

    /// The sheet came on screen: selects the kept figure, else the active or first one, and
    /// names the package after it.
    void appear();
    /// The user picked a figure: a known one renames the package and clears the status.
    void setSelectedTargetID(const QString &targetID);
    void setFileStem(const QString &stem);
    void chooseDestination();
    /// Starts the export into the chosen folder; returns at once.
    void exportFigure();

    bool canChooseDestination() const { return !m_selectedTargetID.isEmpty() && !m_isExporting; }
    bool canExport() const { return !m_selectedTargetID.isEmpty() && m_destination && !m_isExporting; }
    /// Whether Cancel and every other way of closing the sheet are available.
    bool canDismiss() const { return !m_isExporting; }

Q_SIGNALS:
    void changed();

private:
    void figuresChanged();
    std::optional<exporting::MatplotlibFigureExportTarget> target(const QString &targetID) const;
    QString reconciledTargetID() const;
    /// Selects @p targetID and names the package after its figure; whether a figure has the tag.
    bool selectTarget(const QString &targetID);
    void exportFinished(const exporting::MatplotlibExportOutcome<exporting::MatplotlibPackageLocations> &outcome);

    state::AppState &m_state;
    FolderChooser m_chooseFolder;
    Exporter m_exporter;
    QStringList m_targetIDs;
    bool m_hasAppeared = false;
    QString m_selectedTargetID;
    QString m_fileStem = QString::fromLatin1(defaultFileStem);
    std::optional<QString> m_destination;
    bool m_isExporting = false;
    std::optional<QString> m_status;
};

} // namespace korvane::ui

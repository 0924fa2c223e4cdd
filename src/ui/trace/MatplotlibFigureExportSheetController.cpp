// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/MatplotlibFigureExportSheetController.h"

#include "export/package/MatplotlibFigureFileName.h"
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"

#include <QtCore/QFileInfo>

namespace korvane::ui {

using exporting::MatplotlibExportOutcome;
using exporting::MatplotlibFigureExportTarget;
using exporting::MatplotlibFigureSnapshotBuilder;
using exporting::MatplotlibPackageLocations;

namespace {

QStringList targetIDs(const QList<MatplotlibFigureExportTarget> &targets)
{
    QStringList ids;
    for (const MatplotlibFigureExportTarget &target : targets)
        ids.append(target.id());
    return ids;
}

} // namespace

MatplotlibFigureExportSheetController::Exporter MatplotlibFigureExportSheetController::defaultExporter(
    state::AppState &appState)
{
    return [&appState](const QString &targetID, const QString &directory, std::function<QString()> stem,
               QObject *context, exporting::MatplotlibExportCompletion<MatplotlibPackageLocations> done) {
        // The snapshot computes the memory budgets and resolves the tag (failing with "figure not
        // found" for a figure that is gone).
        MatplotlibFigureSnapshotBuilder::snapshot(targetID, appState, context,
            [&appState, directory, stem = std::move(stem), context, done = std::move(done)](
                MatplotlibExportOutcome<exporting::MatplotlibFigureExportSnapshot> snapshot) {
                if (!snapshot.isSuccess()) {
                    done(snapshot.failure());
                    return;
                }
                exporting::MatplotlibFigureExportPackageWriter::write(
                    snapshot.value(), stem(), directory, appState.pythonEngine(), {}, context, done);
            });
    };
}

MatplotlibFigureExportSheetController::MatplotlibFigureExportSheetController(
    state::AppState &appState, FolderChooser chooseFolder, Exporter exporter, QObject *parent)
    : QObject(parent)
    , m_state(appState)
    , m_chooseFolder(std::move(chooseFolder))
    , m_exporter(exporter ? std::move(exporter) : defaultExporter(appState))
    , m_targetIDs(targetIDs(targets()))
{
    connect(&appState.figure(), &model::FigureState::figuresChanged, this,
        &MatplotlibFigureExportSheetController::figuresChanged);
}

QList<MatplotlibFigureExportTarget> MatplotlibFigureExportSheetController::targets() const
{
    return MatplotlibFigureSnapshotBuilder::targets(m_state);
}

std::optional<MatplotlibFigureExportTarget> MatplotlibFigureExportSheetController::target(const QString &targetID) const
{
    for (const MatplotlibFigureExportTarget &candidate : targets()) {
        if (candidate.id() == targetID)
            return candidate;
    }
    return std::nullopt;
}

QString MatplotlibFigureExportSheetController::reconciledTargetID() const
{
    return MatplotlibFigureSnapshotBuilder::reconciledTargetID(m_selectedTargetID, m_state).value_or(QString());
}

void MatplotlibFigureExportSheetController::appear()
{
    m_hasAppeared = true;
    selectTarget(reconciledTargetID());
    Q_EMIT changed();
}

void MatplotlibFigureExportSheetController::figuresChanged()
{
    const QStringList ids = targetIDs(targets());
    const bool tagsChanged = ids != m_targetIDs;
    m_targetIDs = ids;
    if (tagsChanged && m_hasAppeared) {
        const QString reconciled = reconciledTargetID();
        if (reconciled != m_selectedTargetID) {
            selectTarget(reconciled);
            m_status.reset();
        }
    }
    // Names and details may have changed even when the tags did not.
    Q_EMIT changed();
}

void MatplotlibFigureExportSheetController::setSelectedTargetID(const QString &targetID)
{
    if (targetID == m_selectedTargetID)
        return;
    if (selectTarget(targetID))
        m_status.reset();
    Q_EMIT changed();
}

bool MatplotlibFigureExportSheetController::selectTarget(const QString &targetID)
{
    m_selectedTargetID = targetID;
    const auto selected = target(targetID);
    // A typed stem gives way to the new figure's name.
    if (selected)
        m_fileStem = exporting::MatplotlibFigureFileName::sanitizedStem(selected->name);
    return selected.has_value();
}

void MatplotlibFigureExportSheetController::setFileStem(const QString &stem)
{
    if (stem == m_fileStem)
        return;
    m_fileStem = stem;
    Q_EMIT changed();
}

void MatplotlibFigureExportSheetController::chooseDestination()
{
    if (!m_chooseFolder)
        return;
    const std::optional<QString> chosen = m_chooseFolder();
    if (!chosen)
        return;
    // Confirmed without a folder: none, which keeps Export disabled.
    m_destination = chosen->isEmpty() ? std::nullopt : chosen;
    Q_EMIT changed();
}

void MatplotlibFigureExportSheetController::exportFigure()
{
    if (!m_destination || m_isExporting)
        return;
    m_isExporting = true;
    m_status = QStringLiteral("Preparing figure...");
    Q_EMIT changed();
    // The figure and the folder are those of this moment; the stem is read when the package is
    // written, so an edit made meanwhile still counts.
    m_exporter(
        m_selectedTargetID, *m_destination, [this] { return m_fileStem; }, this,
        [this](const MatplotlibExportOutcome<MatplotlibPackageLocations> &outcome) { exportFinished(outcome); });
}

void MatplotlibFigureExportSheetController::exportFinished(
    const MatplotlibExportOutcome<MatplotlibPackageLocations> &outcome)
{
    m_isExporting = false;
    if (outcome.isSuccess()) {
        if (m_state.errorMessage())
            m_state.errorMessage.set(std::nullopt);
        m_status = QStringLiteral("Created ") + QFileInfo(outcome.value().script).fileName() + QStringLiteral(" and ")
            + QFileInfo(outcome.value().data).fileName();
    } else {
        m_status.reset();
        m_state.errorMessage.set(
            QStringLiteral("Failed to export Matplotlib figure: ") + outcome.failure().description);
    }
    Q_EMIT changed();
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/PythonExecutionTracePanelController.h"

#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"
#include "state/trace/PythonExecutionTraceScriptBuilder.h"
#include "ui/help/ContextualHelpScheduling.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace korvane::ui {

using state::AppStateField;
using state::PythonExecutionTraceEntry;
namespace ScriptBuilder = state::PythonExecutionTraceScriptBuilder;

PythonExecutionTracePanelController::PythonExecutionTracePanelController(state::AppState &appState,
    KorvaneBinding<bool> isExpanded, ContextualHelpScheduling &scheduler, SaveFileChooser chooseExportFile,
    std::function<QDateTime()> now, QObject *parent)
    : QObject(parent)
    , m_state(appState)
    , m_isExpanded(std::move(isExpanded))
    , m_scheduler(scheduler)
    , m_chooseExportFile(std::move(chooseExportFile))
    , m_now(std::move(now))
{
    connect(&appState, &state::AppState::fieldChanged, this, &PythonExecutionTracePanelController::stateFieldChanged);
    // Only whether the list is empty matters, and figures come and go in the figure store.
    connect(
        &appState.figure(), &model::FigureState::figuresChanged, this, &PythonExecutionTracePanelController::changed);
    if (m_isExpanded())
        startPreviewTask();
}

PythonExecutionTracePanelController::~PythonExecutionTracePanelController()
{
    endPreviewTask();
}

void PythonExecutionTracePanelController::setExpanded(bool expanded)
{
    m_isExpanded.set(expanded);
    // Collapsing ends the task; the last ready preview stays for the next expansion.
    if (expanded)
        startPreviewTask();
    else
        endPreviewTask();
    Q_EMIT changed();
}

void PythonExecutionTracePanelController::setShowsMatplotlibExport(bool shows)
{
    if (m_showsMatplotlibExport == shows)
        return;
    m_showsMatplotlibExport = shows;
    Q_EMIT changed();
}

QString PythonExecutionTracePanelController::countLabel(qsizetype count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" section") : QStringLiteral(" sections"));
}

QString PythonExecutionTracePanelController::countLabel() const
{
    return countLabel(m_state.pythonExecutionTraceEntries().size());
}

bool PythonExecutionTracePanelController::hasEntries() const
{
    return !m_state.pythonExecutionTraceEntries().isEmpty();
}

bool PythonExecutionTracePanelController::hasMatplotlibTargets() const
{
    return !exporting::MatplotlibFigureSnapshotBuilder::targets(m_state).isEmpty();
}

std::optional<QString> PythonExecutionTracePanelController::currentPreviewText() const
{
    if (!m_previewState.isReadyFor(m_state.pythonExecutionTraceEntries()))
        return std::nullopt;
    return m_previewState.text;
}

void PythonExecutionTracePanelController::stateFieldChanged(AppStateField field)
{
    if (field != AppStateField::pythonExecutionTraceEntries)
        return;
    // The task is keyed by the entries: a change restarts it.
    if (m_isPreviewTaskRunning)
        startPreviewTask();
    Q_EMIT changed();
}

void PythonExecutionTracePanelController::startPreviewTask()
{
    endPreviewTask();
    m_isPreviewTaskRunning = true;
    loadPreview(m_state.pythonExecutionTraceEntries());
}

void PythonExecutionTracePanelController::endPreviewTask()
{
    m_isPreviewTaskRunning = false;
    cancelScheduledAction(m_previewContinuation);
}

void PythonExecutionTracePanelController::loadPreview(const QList<PythonExecutionTraceEntry> &entries)
{
    if (entries.isEmpty()) {
        setPreviewState(PythonTracePreviewState::idle());
        return;
    }
    if (m_previewState.isReadyFor(entries))
        return;
    setPreviewState(PythonTracePreviewState::loading(entries));
    // One yield, so the loading row is drawn before the preview is built; a cancelled task never
    // comes back from it.
    m_previewContinuation = m_scheduler.schedule(std::chrono::milliseconds(0), [this, entries] {
        m_previewContinuation.reset();
        QString text = ScriptBuilder::buildPreviewScript(entries, m_now(), previewCharacterLimit);
        if (!m_isPreviewTaskRunning)
            return;
        // Entries that moved on meanwhile get their own task; this text belongs to none of them.
        if (m_state.pythonExecutionTraceEntries() == entries)
            setPreviewState(PythonTracePreviewState::ready(entries, std::move(text)));
    });
}

void PythonExecutionTracePanelController::setPreviewState(PythonTracePreviewState previewState)
{
    if (m_previewState == previewState)
        return;
    m_previewState = std::move(previewState);
    Q_EMIT changed();
}

void PythonExecutionTracePanelController::exportScript()
{
    if (!hasEntries())
        return;
    const std::optional<QString> path = m_chooseExportFile ? m_chooseExportFile() : std::nullopt;
    if (!path || path->isEmpty())
        return;
    const QString script = ScriptBuilder::buildScript(m_state.pythonExecutionTraceEntries(), m_now());
    // Written beside the target and moved over it, so a failed write leaves an existing file whole.
    QSaveFile file(*path);
    const QByteArray bytes = script.toUtf8();
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (written) {
        m_exportStatus = QStringLiteral("Exported ") + QFileInfo(*path).fileName();
    } else {
        m_exportStatus.reset();
        m_state.errorMessage.set(QStringLiteral("Failed to export reproducible Python: ") + file.errorString());
    }
    Q_EMIT changed();
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneBinding.h"
#include "ui/trace/PythonTracePreviewState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>

#include <functional>
#include <memory>
#include <optional>

namespace korvane::state {
class AppState;
enum class AppStateField;
} // namespace korvane::state

namespace korvane::ui {

class ContextualHelpScheduling;
struct ContextualHelpScheduledAction;

/// The trace panel's behaviour without widgets: the count label, the preview task that never
/// leaves the text of older entries on screen, and the script export.
class PythonExecutionTracePanelController : public QObject
{
    Q_OBJECT

public:
    /// The save panel: the chosen file's path, or none when the user cancels.
    using SaveFileChooser = std::function<std::optional<QString>()>;

    static constexpr qsizetype previewCharacterLimit = 60'000;

    /// @p scheduler gives the preview task its one yield; @p now is the clock the scripts are
    /// dated with. Starts the preview task when @p isExpanded is already true.
    PythonExecutionTracePanelController(state::AppState &appState, KorvaneBinding<bool> isExpanded,
        ContextualHelpScheduling &scheduler, SaveFileChooser chooseExportFile,
        std::function<QDateTime()> now = &QDateTime::currentDateTime, QObject *parent = nullptr);
    ~PythonExecutionTracePanelController() override;

    state::AppState &appState() const { return m_state; }
    bool isExpanded() const { return m_isExpanded(); }
    /// Writes the flag through its binding and starts or ends the preview task with it.
    void setExpanded(bool expanded);

    const std::optional<QString> &exportStatus() const { return m_exportStatus; }
    const PythonTracePreviewState &previewState() const { return m_previewState; }
    bool showsMatplotlibExport() const { return m_showsMatplotlibExport; }
    void setShowsMatplotlibExport(bool shows);

    /// "1 section", else the count and " sections".
    static QString countLabel(qsizetype count);
    QString countLabel() const;
    bool hasEntries() const;
    /// Whether some figure can be exported as matplotlib.
    bool hasMatplotlibTargets() const;
    /// The preview's text while it belongs to the current entries; none otherwise (the panel
    /// then shows its loading row, or its empty text when there is no entry).
    std::optional<QString> currentPreviewText() const;

    /// Asks for a file and writes the whole script there atomically as UTF-8.
    void exportScript();

Q_SIGNALS:
    /// Something the panel shows changed.
    void changed();

private:
    void stateFieldChanged(state::AppStateField field);
    void startPreviewTask();
    void endPreviewTask();
    void loadPreview(const QList<state::PythonExecutionTraceEntry> &entries);
    void setPreviewState(PythonTracePreviewState previewState);

    state::AppState &m_state;
    KorvaneBinding<bool> m_isExpanded;
    ContextualHelpScheduling &m_scheduler;
    SaveFileChooser m_chooseExportFile;
    std::function<QDateTime()> m_now;
    std::optional<QString> m_exportStatus;
    PythonTracePreviewState m_previewState;
    bool m_showsMatplotlibExport = false;
    bool m_isPreviewTaskRunning = false;
    /// The waiting second half of the running preview task, after its yield.
    std::shared_ptr<ContextualHelpScheduledAction> m_previewContinuation;
};

} // namespace korvane::ui

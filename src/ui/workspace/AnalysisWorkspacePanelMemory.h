// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/workspace/AnalysisWorkspaceMode.h"
#include "ui/workspace/FigureInspectorSectionSelection.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <memory>
#include <optional>

namespace korvane::ui {

/// How the user left the panels of one figure in one workspace mode. Every setter writes,
/// and signals, only when the value changes.
class AnalysisWorkspacePanelMemoryRecord : public QObject
{
    Q_OBJECT

public:
    explicit AnalysisWorkspacePanelMemoryRecord(QObject *parent = nullptr);

    /// The open section of the right side panel: a section's raw value, "__collapsed__" for
    /// none, or empty while nothing was chosen (the first section then opens).
    const QString &openSection() const { return m_openSection; }
    void setOpenSection(const QString &section);
    /// The user's last explicit choice for the left panel (true: open); none before any.
    std::optional<bool> leftPanelChoice() const { return m_leftPanelChoice; }
    void setLeftPanelChoice(std::optional<bool> choice);
    bool isRightPanelCollapsed() const { return m_isRightPanelCollapsed; }
    void setRightPanelCollapsed(bool collapsed);
    /// Expansion of result blocks by block identifier.
    const QHash<QString, bool> &resultBlockExpansion() const { return m_resultBlockExpansion; }
    void setResultBlockExpansion(const QHash<QString, bool> &expansion);

Q_SIGNALS:
    void openSectionChanged();
    void leftPanelChoiceChanged();
    void rightPanelCollapsedChanged();
    void resultBlockExpansionChanged();

private:
    QString m_openSection;
    std::optional<bool> m_leftPanelChoice;
    bool m_isRightPanelCollapsed = false;
    QHash<QString, bool> m_resultBlockExpansion;
};

/// The panel state of every figure, per key, in memory only: nothing of it reaches the
/// project, the settings or the disk, and it is gone when the application quits. Records are
/// made on first use and kept. Main thread only.
class AnalysisWorkspacePanelMemory
{
public:
    using Record = AnalysisWorkspacePanelMemoryRecord;

    AnalysisWorkspacePanelMemory();
    ~AnalysisWorkspacePanelMemory();
    AnalysisWorkspacePanelMemory(const AnalysisWorkspacePanelMemory &) = delete;
    AnalysisWorkspacePanelMemory &operator=(const AnalysisWorkspacePanelMemory &) = delete;

    /// The one memory every workspace of the process is given.
    static AnalysisWorkspacePanelMemory &shared();

    /// The key of a figure's panels in a mode: "korvane.2b.panels.", the workspace UUID in
    /// upper case, a full stop and the mode's raw value.
    static QString key(const QUuid &workspaceId, model::AnalysisWorkspaceMode mode);

    /// The record under @p key, made with its initial values when there is none.
    Record &record(const QString &key);

    /// The stored expansion of the block, else @p defaultExpanded.
    bool isResultBlockExpanded(const QString &id, bool defaultExpanded, const QString &key);
    /// Stores the expansion unless the record already holds that value for the block.
    void setResultBlockExpanded(bool expanded, const QString &id, const QString &key);
    /// Records the user's choice for the left panel.
    void setLeftPanelExpanded(bool expanded, const QString &key);
    void setRightPanelExpanded(bool expanded, const QString &key);

private:
    QHash<QString, std::shared_ptr<Record>> m_records;
};

/// The kind of inspector editor an open section is remembered for; its raw value is part of
/// the key.
enum class XYInspectorEditorKind {
    xy,
    xyAddedSeries,
    fit,
    es,
    ccdf,
    histogram,
    animatedLine,
    auc,
    xmin,
    fss,
    psd,
    peakFit
};

/// "xy", "xy-added-series", "fit", "es", "ccdf", "histogram", "animated-line", "auc", "xmin",
/// "fss", "psd", "peak-fit".
QString rawValue(XYInspectorEditorKind kind);

class WindowSceneStorage;

/// The open section of one inspector editor of a figure, kept in its window's scene storage
/// under "korvane.2b.inspector.<figure UUID>.<kind>.section", so each window remembers its own.
class XYInspectorSectionMemory
{
public:
    /// The text that stands for "every section closed".
    static inline const QString collapsed = QStringLiteral("__collapsed__");

    XYInspectorSectionMemory(
        WindowSceneStorage &storage, const QUuid &figureID, XYInspectorEditorKind kind, QStringList available);

    const QString &key() const { return m_key; }
    const QStringList &available() const { return m_available; }

    /// The editor's selection from what is stored.
    FigureInspectorSectionSelection selection() const;
    /// Stores the selection's open section, or "__collapsed__"; writes only a change.
    void setSelection(const FigureInspectorSectionSelection &selection);

    /// The shared rule from a remembered text: none without available titles or for
    /// "__collapsed__", the stored title while available, else the first available title.
    static FigureInspectorSectionSelection selection(const QStringList &available, const QString &stored);
    /// The text a selection is remembered as: its open section, or "__collapsed__".
    static QString storedText(const FigureInspectorSectionSelection &selection);

private:
    WindowSceneStorage &m_storage;
    QString m_key;
    QStringList m_available;
};

} // namespace korvane::ui

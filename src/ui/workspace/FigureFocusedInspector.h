// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureLayerID.h"
#include "model/style/CodableColor.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

namespace korvane::state {
class AppState;
class UndoManager;
} // namespace korvane::state

namespace korvane::ui {

class AnalysisWorkspacePanelToggleButton;
class KorvaneTextLabel;
class WorkspaceSymbolButton;

/// What the layer editor of a figure shows, derived afresh from the state on every read.
struct FigureFocusedInspectorFacts
{
    enum class Presentation {
        noData, ///< the figure has no layer rows
        nothingSelected, ///< rows, but no row of the focused card
        editing, ///< the focused card's row was found
    };

    /// One output's header facts: its toggle's layer, its title and what the eye shows.
    struct HeaderOutput
    {
        model::FigureLayerID visibilityID;
        QString title;
        bool isShown = true;
    };

    Presentation presentation = Presentation::noData;
    /// The header's title: the layer's, or "No data yet" / "No layer selected".
    QString title;
    /// "Add a plot or run an analysis to begin.", "Choose an output in Layers to edit its data
    /// and style." or the shared-layer notice.
    QString guidance;
    /// Editing only: the swatch (none: the muted text colour), the kind badge, the output the
    /// header describes (none: no eye), and what the host's editor is built for.
    std::optional<model::CodableColor> swatch;
    QString kindBadge;
    std::optional<HeaderOutput> headerOutput;
    model::AnalysisCardRef editorCard;
    std::optional<model::FigureOutputKey> editorOutput;

    static FigureFocusedInspectorFacts of(const QUuid &figureID, const state::AppState &appState);
};

/// The layer editor in a figure's left drawer: a header naming the focused layer (swatch,
/// title, kind badge, an eye that shows or hides it through the window's undo manager, a
/// close button), the notice that the layer is shared, then the editor the host builds for
/// it; with no focused layer, "No data yet" or "No layer selected" and what to do. It keeps
/// no state: it follows the figure's focused layer wherever that is changed.
class FigureFocusedInspector : public QWidget
{
    Q_OBJECT

public:
    /// Builds the host's editor of a card and the focused output; the inspector owns the view.
    using EditorBuilder
        = std::function<QWidget *(const model::AnalysisCardRef &, const std::optional<model::FigureOutputKey> &)>;

    /// @p undoManager: the window's, which makes the eye's changes undoable; none registers nothing.
    FigureFocusedInspector(const QUuid &figureID, state::AppState &appState, EditorBuilder editor,
        state::UndoManager *undoManager, QWidget *parent = nullptr);
    ~FigureFocusedInspector() override;

    const FigureFocusedInspectorFacts &facts() const { return m_facts; }
    /// Shows or hides @p layer through the undo manager.
    void onVisibility(const model::FigureLayerID &layer, bool isVisible);

    KorvaneTextLabel *titleLabel() const { return m_title; }
    KorvaneTextLabel *guidanceLabel() const { return m_guidance; }
    KorvaneTextLabel *kindBadge() const { return m_badgeText; }
    WorkspaceSymbolButton *eyeButton() const { return m_eye; }
    WorkspaceSymbolButton *closeButton() const { return m_close; }
    /// Shown only inside a collapsible left panel.
    AnalysisWorkspacePanelToggleButton *collapseButton() const { return m_collapse; }
    /// The host's editor; none outside the editing presentation.
    QWidget *editor() const { return m_editor; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void refreshCollapse();

    QUuid m_figureID;
    state::AppState &m_appState;
    EditorBuilder m_editorBuilder;
    state::UndoManager *m_undoManager;
    FigureFocusedInspectorFacts m_facts;

    QWidget *m_header;
    QWidget *m_collapseColumn = nullptr;
    AnalysisWorkspacePanelToggleButton *m_collapse;
    QWidget *m_swatch;
    KorvaneTextLabel *m_title;
    QWidget *m_badge;
    KorvaneTextLabel *m_badgeText;
    WorkspaceSymbolButton *m_eye;
    WorkspaceSymbolButton *m_close;
    KorvaneTextLabel *m_guidance;
    QPointer<QWidget> m_editor;
    std::optional<std::pair<model::AnalysisCardRef, std::optional<model::FigureOutputKey>>> m_editorKey;
};

} // namespace korvane::ui

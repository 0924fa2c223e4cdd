// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureInputUsage.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <optional>

class QAbstractButton;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class WorkspaceSymbolButton;

/// What one use row says, derived afresh from the state; none for a use whose card has no row
/// in its figure.
struct FigureInputUseRowFacts
{
    /// The layer's title, " · " and the role.
    QString label;
    /// The output's title, or the card's when the use names no listed output.
    QString name;
    bool isShown = true;
    /// The use's layer is its figure's focused layer.
    bool isHighlighted = false;
    /// "Visible" or "Hidden".
    QString visibilityWord;
    /// The label button's tooltip: name · role · visibility word.
    QString tooltip;
    /// "Edit " and the label.
    QString accessibilityLabel;
    /// The kind's short label, the visibility word and that changes are shared.
    QString accessibilityValue;
    /// "Hide " or "Show ", the name, " in this figure".
    QString eyeAccessibilityLabel;

    static std::optional<FigureInputUseRowFacts> of(const model::FigureInputUse &use, const state::AppState &appState);
};

/// Under one input of a figure, the layers that use it and in which role: "Used by…" and one
/// row per use that opens the layer in the layer editor when pressed, with an eye that shows or
/// hides the layer (not undoable) and a soft highlight while the layer is focused. Nothing at
/// all for an input without uses.
class FigureInputUseRows : public QWidget
{
    Q_OBJECT

public:
    FigureInputUseRows(QList<model::FigureInputUse> uses, state::AppState &appState, QWidget *parent = nullptr);
    ~FigureInputUseRows() override;

    const QList<model::FigureInputUse> &uses() const { return m_uses; }
    /// The label and eye buttons of the use at @p index; none when there is no such use.
    QAbstractButton *labelButton(qsizetype index) const;
    WorkspaceSymbolButton *eyeButton(qsizetype index) const;
    /// Whether the row of the use at @p index is shown (its card has a row in the figure).
    bool showsRow(qsizetype index) const;
    bool isHighlighted(qsizetype index) const;

private:
    class LabelButton;
    class Row;

    void refresh();

    QList<model::FigureInputUse> m_uses;
    state::AppState &m_appState;
    QList<Row *> m_rows;
};

} // namespace korvane::ui

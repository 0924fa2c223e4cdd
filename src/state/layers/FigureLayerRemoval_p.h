// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The removals that `AppState::removeFigureLayer` hands a heat map's and a 3D scene's parent
// layer to. Each registers its own way back when given an undo manager.

#include "model/figure/FigureLayerID.h"

#include <QtCore/QUuid>

#include <memory>

namespace korvane::state {

class AppState;
class UndoManager;
class UndoStep;

/// Takes a heat map out of the workspace of @p target's figure, showing the fits drawn on it
/// through their display cards; registers "Remove Heat Map".
void removeHeatMapParentLayer(
    AppState &state, const QUuid &cardID, const model::FigureLayerID &target, UndoManager *undoManager);
/// The redo of a layer removal: the whole removal again, with the manager that applies it.
std::unique_ptr<UndoStep> removingAgain(const model::FigureLayerID &layer, UndoManager *undoManager);
/// Takes a 3D scene and its layer cards out of @p target's figure; registers "Remove Layer".
void removePlot3DSceneLayer(
    AppState &state, const QUuid &sceneID, const model::FigureLayerID &target, UndoManager *undoManager);

} // namespace korvane::state

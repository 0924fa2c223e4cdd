// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureCardRef.h"

#include <QtCore/QString>

namespace korvane::model {

struct FigureCatalogInput;

/// The title a card of a figure is listed under: its label as stored, else the name of the
/// variable or function it plots (with the kind's prefix for some kinds), else the kind's
/// unassigned title; a missing card gives the kind's own name.
QString figureCardDisplayTitle(const FigureCardRef &ref, const FigureCatalogInput &state);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/CodableColor.h"

namespace korvane::model {

/// The named export colours that the appearance resolver, the export defaults, the figure
/// appearance policy and several renderers share. sRGB with alpha; fixed values.
namespace ExportArtifactPolicy {

CodableColor paperBackground(); ///< white
CodableColor paperForeground(); ///< black
CodableColor highContrastLightForeground(); ///< white
CodableColor paperSecondaryForeground(); ///< black at 0.58
CodableColor paperSubtleStroke(); ///< black at 0.12
CodableColor paperLegendBackground(); ///< white
CodableColor paperLegendBorder(); ///< the system grey (NamedColor::gray)
CodableColor paperLegendText(); ///< black
CodableColor liveDarkBackground(); ///< (0.1, 0.1, 0.11)
CodableColor liveDarkBoardBackground(); ///< (26, 27, 25) / 255
CodableColor livePanelSurface(); ///< (0.14, 0.14, 0.15)
CodableColor livePanelStroke(); ///< white at 0.16
CodableColor livePrimaryForeground(); ///< white at 0.92
CodableColor liveSecondaryForeground(); ///< white at 0.64
CodableColor liveDarkNetworkSurface(); ///< (0.006, 0.008, 0.014)
CodableColor xyDarkLegendBackground(); ///< liveDarkBackground at 0.94
CodableColor xyDarkLegendBorder(); ///< white at 0.24
CodableColor xyDarkLegendText(); ///< (0.92, 0.94, 0.88)
CodableColor plot3DPaperAxis(); ///< paperForeground
CodableColor plot3DPaperBorder(); ///< paperForeground
CodableColor plot3DPaperColorbarText(); ///< paperForeground
CodableColor plot3DPaperReadableDarkFallback(); ///< (0.08, 0.09, 0.11)

} // namespace ExportArtifactPolicy

} // namespace korvane::model

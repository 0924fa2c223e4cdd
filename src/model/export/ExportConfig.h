// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/correlation/CorrelationMatrixCard.h"
#include "model/export/ExportArtifactPolicy.h"
#include "model/export/ExportEnumerations.h"
#include "model/export/XYLegendGeometry.h"
#include "model/results/HeatMapColorbarPlacement.h"
#include "model/style/CodableColor.h"

#include <QtCore/QSizeF>
#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// The fields of the export settings that their stored copy (ComposeSnapshotExportConfig)
/// holds too, under the same names and with the same defaults: all but the legend colours
/// and the content-fit legend geometry. Sizes, margins, offsets and paddings are in points
/// (1/72 inch) unless a field says otherwise. The stored lists and the fingerprint keep the
/// order of the fields, whichever part declares them.
struct ExportConfigFields
{
    ExportFormat format = ExportFormat::png;
    /// Suggested file name.
    QString filename = QStringLiteral("plot");
    ExportAppearanceMode appearanceMode = ExportAppearanceMode::paper;
    ExportFramingMode framingMode = ExportFramingMode::tight;
    ExportSizeMode sizeMode = ExportSizeMode::preset;
    ExportSizePreset preset = ExportSizePreset::natureDouble;
    /// Unit of the custom size.
    ExportUnit unit = ExportUnit::mm;
    double customWidth = 183.0;
    double customHeight = 120.0;
    ExportDPI dpiChoice = ExportDPI::dpi300;
    /// The typed resolution; used instead of dpiChoice when it is valid (dpi()).
    QString customDPI = QStringLiteral("300");
    ExportAspectPreset aspectPreset = ExportAspectPreset::auto_;
    QString customAspectWidth = QStringLiteral("1");
    QString customAspectHeight = QStringLiteral("1");
    double marginTop = 6.0;
    double marginBottom = 6.0;
    double marginLeft = 6.0;
    double marginRight = 6.0;
    /// The four margins are edited together.
    bool linkMargins = true;
    ExportLegendPlacement legendPlacement = ExportLegendPlacement::custom;
    ExportLegendBackground legendBackground = ExportLegendBackground::white;
    ExportLegendBorder legendBorder = ExportLegendBorder::subtle;
    /// Named anchor of the legend.
    QString legendAnchorPosition = QStringLiteral("Top");
    double legendFontSize = 12.0;
    double legendWidth = 28.0;
    double legendHeight = 200.0;
    double legendPadding = 8.0;
    double legendCornerRadius = 6.0;
    double legendBorderWidth = 1.0;
    double legendXOffset = 0.0;
    double legendYOffset = 0.0;
    /// Centre of the legend as fractions of the area it is placed in; set together when the
    /// legend is dragged in the export preview.
    std::optional<double> legendFractionX;
    std::optional<double> legendFractionY;
    /// Size of the live XY canvas the export may match (matchedXYCanvasSize()).
    std::optional<QSizeF> xyLiveCanvasSize;
    std::optional<CorrelationCanvasOffset> correlationColorbarOrigin;
    std::optional<HeatMapOverlayLegendPosition> heatMapOverlayLegendPosition;
    XYLegendGeometryMode xyLegendGeometryMode = XYLegendGeometryMode::custom;
    std::optional<XYLegendReferenceGeometry> xyLegendReferenceGeometry;
    std::optional<double> plot3DReferenceShortSide;
    double chartScale = 1.0;
    double heatmapChartPadding = 40.0;
    double heatmapYLabelGutter = 30.0;
    bool trimEmptyEdges = false;
    /// Pixels of padding left around trimmed content.
    int trimPaddingPixels = 16;

    friend bool operator==(const ExportConfigFields &, const ExportConfigFields &) = default;
};

/// The settings of one still-image export: format, file name, appearance, framing, size,
/// resolution, aspect, margins, legend and the extras some figure kinds read. A plain value
/// that is never stored itself; records compare for preview purposes by their fingerprints.
struct ExportConfig : ExportConfigFields
{
    CodableColor legendBackgroundColor = ExportArtifactPolicy::paperLegendBackground();
    CodableColor legendBorderColor = ExportArtifactPolicy::paperLegendBorder();
    CodableColor legendTextColor = ExportArtifactPolicy::paperLegendText();
    std::optional<XYLegendContentFitGeometry> xyLegendContentFitGeometry;

    /// The settings for exporting a whole composition board: a custom size in inches equal to
    /// the paper (each side at least 1 point) and no margins.
    static ExportConfig composeBoardDefault(const QString &filename, QSizeF paperSizePoints);

    /// The settings a composition panel snapshot renders with: @p preserved as a PNG of the
    /// panel's size in inches, at a resolution of at least the preserved one and enough for
    /// @p minimumPixelSize.
    static ExportConfig composeSnapshotPanelExportDefault(
        const ExportConfig &preserved, QSizeF pointSize, QSizeF minimumPixelSize);

    /// A key that changes with every field that alters the rendered preview: 44 items joined
    /// by "|", numbers as the decimal text of their 64 bits. The file name, the 3D reference
    /// side and the trimming fields are not part of it.
    QString previewRenderFingerprint() const;

    // ---- Size, resolution and scale (all pure) ----

    /// The typed resolution when it is a finite positive number that keeps the longer side of
    /// an 800 × 600-based output within 2^63 pixels; else the chosen one.
    double dpi() const;
    /// Width / height demanded by the aspect preset; none for auto or an unusable custom ratio.
    std::optional<double> selectedAspectRatio() const;
    /// The live XY canvas size, in the matchLive geometry mode when both sides are finite and
    /// positive.
    std::optional<QSizeF> matchedXYCanvasSize() const;
    /// The plot's size in points; @p basePlotSize stands in for unusable configured sides.
    QSizeF plotSizePoints(QSizeF basePlotSize) const;
    /// The whole output: pixels for raster formats, points for PDF and for a custom pixel
    /// size. Not rounded.
    QSizeF outputPixelSize(QSizeF basePlotSize) const;
    /// Pixels per point to render at: 1 for a custom pixel size of a raster format, else
    /// dpi() / 72. The base size plays no part.
    double rendererScale(QSizeF basePlotSize = {}) const;

    // No equality: the fingerprint says whether two settings render alike.
    friend bool operator==(const ExportConfig &, const ExportConfig &) = delete;
};

/// The margins an export source proposes; written into the settings with framing `tight`.
struct ExportFramingMargins
{
    double top = 0.0;
    double bottom = 0.0;
    double left = 0.0;
    double right = 0.0;
};

/// A typed number of the export settings (resolution, aspect parts): the whole text as one
/// floating-point number, decimal or hexadecimal ("0x1p6"), "inf" and "nan" included; none
/// for anything else, blanks included.
std::optional<double> parseExportTypedNumber(const QString &text);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/export/ExportEnumerations.h"

#include <QtCore/QString>

namespace korvane::model {

struct ExportConfig;

/// A family of exports whose last choices are remembered together.
enum class ExportOptionsFamily { xy, heatMap, plot3D, correlations, charts, composeBoard };

template <> struct StoredEnum<ExportOptionsFamily>
{
    static constexpr const char *name = "ExportOptionsFamily";
    static constexpr EnumText<ExportOptionsFamily> texts[] = {
        {ExportOptionsFamily::xy, "xy"},
        {ExportOptionsFamily::heatMap, "heat-map"},
        {ExportOptionsFamily::plot3D, "plot-3d"},
        {ExportOptionsFamily::correlations, "correlations"},
        {ExportOptionsFamily::charts, "charts"},
        {ExportOptionsFamily::composeBoard, "compose-board"},
    };
};

/// The export choices remembered per family across launches: format, appearance, size,
/// aspect, resolution, trimming and framing.
struct RememberedExportOptions
{
    ExportFormat format;
    ExportAppearanceMode appearanceMode;
    ExportSizeMode sizeMode;
    ExportSizePreset preset;
    ExportUnit unit;
    double customWidth;
    double customHeight;
    ExportAspectPreset aspectPreset;
    QString customAspectWidth;
    QString customAspectHeight;
    ExportDPI dpiChoice;
    QString customDPI;
    bool trimEmptyEdges;
    int trimPaddingPixels;
    ExportFramingMode framingMode;

    /// The choices of the default export settings.
    RememberedExportOptions();
    /// The fifteen fields of the same names.
    explicit RememberedExportOptions(const ExportConfig &config);

    /// @p config with the remembered choices laid over it. A remembered JPEG with a transparent
    /// appearance becomes PNG; the composition board keeps its own size; a remembered custom
    /// aspect applies only together with a remembered custom size.
    ExportConfig overlay(const ExportConfig &config, ExportOptionsFamily family) const;

    friend bool operator==(const RememberedExportOptions &, const RememberedExportOptions &) = default;
};

/// The fifteen keys in field order, every one required on reading.
void encode(Json &out, const RememberedExportOptions &value);
void decode(const Json &in, RememberedExportOptions &value);

} // namespace korvane::model

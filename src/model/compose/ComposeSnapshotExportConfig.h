// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/export/ExportConfig.h"

#include <QtCore/QHashFunctions>

namespace korvane::model {

/// The stored copy of the export settings a composition panel snapshot was rendered with:
/// the shared fields of ExportConfig under the same names and with the same defaults, the
/// legend colours under "…ColorData" names, and no content-fit legend geometry.
struct ComposeSnapshotExportConfig : ExportConfigFields
{
    CodableColor legendBackgroundColorData = ExportArtifactPolicy::paperLegendBackground();
    CodableColor legendBorderColorData = ExportArtifactPolicy::paperLegendBorder();
    CodableColor legendTextColorData = ExportArtifactPolicy::paperLegendText();

    ComposeSnapshotExportConfig() = default;
    /// The stored form of @p config; its content-fit legend geometry is dropped.
    explicit ComposeSnapshotExportConfig(const ExportConfig &config);

    /// The export settings again, field for field, without a content-fit legend geometry.
    ExportConfig exportConfig() const;

    friend bool operator==(const ComposeSnapshotExportConfig &, const ComposeSnapshotExportConfig &) = default;
};

size_t qHash(const ComposeSnapshotExportConfig &config, size_t seed = 0) noexcept;

/// The 47 keys in field order, absent optionals left out, the canvas size as [width, height].
/// On reading a missing key keeps its default; an older "Live" appearance reads through the
/// key "liveAppearanceIsLight" (dark when it is false), which is never written.
void encode(Json &out, const ComposeSnapshotExportConfig &value);
void decode(const Json &in, ComposeSnapshotExportConfig &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/export/RememberedExportOptions.h"

#include <QtCore/QString>

#include <optional>

class QSettings;

namespace korvane::model {

/// The remembered export options in the user's settings: one compact JSON entry (bytes) per
/// family, under storageKey(). Unreadable entries read as absent and are left in place.
class ExportOptionsPreferences
{
public:
    /// The application passes its settings; tests pass a store of their own.
    explicit ExportOptionsPreferences(QSettings &defaults);

    /// "korvane.export-options.v1." followed by the family's raw value.
    static QString storageKey(ExportOptionsFamily family);

    /// The entry of @p family; none when it is missing, not bytes, or does not read.
    std::optional<RememberedExportOptions> rememberedOptions(ExportOptionsFamily family) const;
    /// Replaces the entry of @p family with the choices of @p config; a custom size that is
    /// not finite cannot be written and leaves the earlier entry in place.
    void save(const ExportConfig &config, ExportOptionsFamily family);
    /// Forgets the entry of @p family.
    void remove(ExportOptionsFamily family);

private:
    QSettings &m_defaults;
};

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportOptionsPreferences.h"

#include "model/coding/Json.h"
#include "model/export/ExportConfig.h"

#include <QtCore/QSettings>

#include <cmath>

namespace korvane::model {

namespace {

// The layout version of the stored entries.
constexpr int storageVersion = 1;

} // namespace

ExportOptionsPreferences::ExportOptionsPreferences(QSettings &defaults)
    : m_defaults(defaults)
{ }

QString ExportOptionsPreferences::storageKey(ExportOptionsFamily family)
{
    return QStringLiteral("korvane.export-options.v%1.").arg(storageVersion) + storedText(family);
}

std::optional<RememberedExportOptions> ExportOptionsPreferences::rememberedOptions(ExportOptionsFamily family) const
{
    const QVariant stored = m_defaults.value(storageKey(family));
    if (stored.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    try {
        return fromJson<RememberedExportOptions>(parseJson(stored.toByteArray()));
    } catch (const CodingError &) {
        return std::nullopt;
    }
}

void ExportOptionsPreferences::save(const ExportConfig &config, ExportOptionsFamily family)
{
    const RememberedExportOptions options(config);
    // JSON has no infinite or NaN numbers: such an entry is not written.
    if (!std::isfinite(options.customWidth) || !std::isfinite(options.customHeight))
        return;
    m_defaults.setValue(storageKey(family), writeJson(toJson(options), JsonLayout::compact));
}

void ExportOptionsPreferences::remove(ExportOptionsFamily family)
{
    m_defaults.remove(storageKey(family));
}

} // namespace korvane::model

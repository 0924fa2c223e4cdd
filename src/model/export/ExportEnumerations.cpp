// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportEnumerations.h"

#include "model/coding/Json.h"

namespace korvane::model {

ExportPresetMillimetres exportSizePresetMillimetres(ExportSizePreset preset)
{
    switch (preset) {
    case ExportSizePreset::natureSingle:
        return {89.0, 89.0};
    case ExportSizePreset::natureOneHalf:
        return {120.0, 90.0};
    case ExportSizePreset::natureDouble:
        return {183.0, 120.0};
    case ExportSizePreset::prlSingle:
        return {86.0, 86.0};
    case ExportSizePreset::prlDouble:
        return {178.0, 120.0};
    case ExportSizePreset::a4Half:
        return {120.0, 90.0};
    case ExportSizePreset::a4Full:
        return {180.0, 120.0};
    case ExportSizePreset::presentationWide:
        return {160.0, 90.0};
    }
    return {};
}

ExportAppearanceMode decodeStoredExportAppearanceMode(const QString &text, bool legacyLiveAppearanceIsLight)
{
    if (text.compare(QLatin1String("Live"), Qt::CaseInsensitive) == 0)
        return legacyLiveAppearanceIsLight ? ExportAppearanceMode::paper : ExportAppearanceMode::dark;
    if (const std::optional<ExportAppearanceMode> mode = enumFromStoredText<ExportAppearanceMode>(text))
        return *mode;
    throw CodingError(QStringLiteral("Unknown export appearance mode: ") + text);
}

void decode(const Json &in, ExportAppearanceMode &value)
{
    QString text;
    decode(in, text);
    value = decodeStoredExportAppearanceMode(text, true);
}

void encode(Json &out, ExportDPI value)
{
    out = static_cast<int>(value);
}

void decode(const Json &in, ExportDPI &value)
{
    int dots = 0;
    decode(in, dots);
    for (const ExportDPI dpi : allExportDPIs) {
        if (static_cast<int>(dpi) == dots) {
            value = dpi;
            return;
        }
    }
    throw CodingError(QStringLiteral("%1 is not an ExportDPI").arg(dots));
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapColorbarDescriptor.h"

#include "model/coding/Json.h"

namespace korvane::model {

QString HeatMapColorbarSource::composeStableKey() const
{
    switch (kind) {
    case Kind::baseHeatMap:
        break;
    case Kind::gaussianFit:
        return QStringLiteral("gaussianFit:") + uuidText(id);
    case Kind::customFit:
        return QStringLiteral("customFit:") + uuidText(id);
    }
    return QStringLiteral("base:") + uuidText(id);
}

size_t qHash(const HeatMapColorbarSource &source, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(source.kind), source.id);
}

size_t qHash(const HeatMapColorbarRange &range, size_t seed) noexcept
{
    return qHashMulti(seed, range.min, range.max);
}

QString HeatMapColorbarDescriptor::id() const
{
    switch (source.kind) {
    case HeatMapColorbarSource::Kind::baseHeatMap:
        break;
    case HeatMapColorbarSource::Kind::gaussianFit:
        return QStringLiteral("gaussian-") + uuidText(source.id);
    case HeatMapColorbarSource::Kind::customFit:
        return QStringLiteral("custom-") + uuidText(source.id);
    }
    return QStringLiteral("base-") + uuidText(source.id);
}

} // namespace korvane::model

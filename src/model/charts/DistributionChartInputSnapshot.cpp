// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartInputSnapshot.h"

namespace korvane::model {

DistributionCategoryValue DistributionCategoryValue::text(const QString &text)
{
    return {QStringLiteral("text:") + text, text};
}

size_t qHash(const DistributionCategoryValue &value, size_t seed) noexcept
{
    return qHashMulti(seed, value.id, value.label);
}

} // namespace korvane::model

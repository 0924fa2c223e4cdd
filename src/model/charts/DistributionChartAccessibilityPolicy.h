// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/DistributionChartCard.h"
#include "model/charts/PreparedDistributionChart.h"

#include <QtCore/QStringList>

namespace korvane::model {

/// The messages a distribution panel shows under its chart.
namespace DistributionChartDisclosurePolicy {

/// The warnings, then "Showing N of M raw points." when points are shown and were thinned
/// (counts grouped as the user's locale groups them).
QStringList messages(const PreparedDistributionChart &prepared, bool showsPoints);

} // namespace DistributionChartDisclosurePolicy

/// The spoken summary of a distribution panel.
namespace DistributionChartAccessibilityPolicy {

/// The chart kind (with the ridgeline options), one sentence per subgroup and the disclosure
/// messages, joined with ". ".
QString summary(const PreparedDistributionChart &prepared, const DistributionChartCard &card);

} // namespace DistributionChartAccessibilityPolicy

} // namespace korvane::model

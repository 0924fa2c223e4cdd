// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartAccessibilityPolicy.h"

#include "model/charts/ChartsNumberFormat.h"
#include "model/text/NumberText.h"

#include <QtCore/QLocale>

#include <cmath>

namespace korvane::model {

QStringList DistributionChartDisclosurePolicy::messages(const PreparedDistributionChart &prepared, bool showsPoints)
{
    QStringList messages = prepared.warnings;
    if (showsPoints && prepared.displayedPointCount < prepared.totalPointCount) {
        const QLocale user;
        messages.append(QStringLiteral("Showing ") + user.toString(prepared.displayedPointCount) + QStringLiteral(" of ")
            + user.toString(prepared.totalPointCount) + QStringLiteral(" raw points."));
    }
    return messages;
}

QString DistributionChartAccessibilityPolicy::summary(
    const PreparedDistributionChart &prepared, const DistributionChartCard &card)
{
    const bool ridgeline = card.displayMode == DistributionDisplayMode::ridgeline;
    QString header = ridgeline ? QStringLiteral("Ridgeline distribution") : QStringLiteral("Violin distribution");
    if (ridgeline) {
        header += card.ridgelineOrientation == DistributionRidgelineOrientation::horizontal
            ? QStringLiteral(", horizontal orientation")
            : QStringLiteral(", vertical orientation");
        if (showsMean(card.ridgelineMarkerMode))
            header += QStringLiteral(", mean markers");
        if (showsMedian(card.ridgelineMarkerMode))
            header += QStringLiteral(", median markers");
        if (card.showReferenceLine && card.referenceLineValue && std::isfinite(*card.referenceLineValue))
            header += QStringLiteral(", reference at ") + formatNumber(*card.referenceLineValue, 'g', 4);
    }

    QStringList sentences;
    for (const PreparedDistributionGroup &group : prepared.groups) {
        for (const PreparedDistributionSubgroup &subgroup : group.subgroups) {
            QString sentence = group.label;
            if (subgroup.splitLabel)
                sentence += QStringLiteral(", split ") + *subgroup.splitLabel;
            sentence += QStringLiteral(": ") + ChartsNumberFormat::integerText(qint64(subgroup.values.size()))
                + QStringLiteral(" observations, median ") + formatNumber(subgroup.summary.median, 'g', 4)
                + QStringLiteral(", first quartile ") + formatNumber(subgroup.summary.q1, 'g', 4)
                + QStringLiteral(", third quartile ") + formatNumber(subgroup.summary.q3, 'g', 4);
            sentences.append(sentence);
        }
    }

    QStringList parts {header, sentences.join(QStringLiteral(". "))};
    parts.append(DistributionChartDisclosurePolicy::messages(prepared, ridgeline ? card.showRidgelineRug : card.showPoints));
    return parts.join(QStringLiteral(". "));
}

} // namespace korvane::model

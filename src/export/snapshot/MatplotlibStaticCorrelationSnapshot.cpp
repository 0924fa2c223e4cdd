// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibStaticCorrelationSnapshot.h"

#include "model/results/NumericEquality.h"

namespace korvane::exporting {

namespace {

// Every field in order: a field added to a record without a place here fails to compile.
auto correlationFieldsOf(const MatplotlibCorrelationNodeSnapshot &node)
{
    const auto &[label, x, y, radius, colorRGBA] = node;
    return std::tie(label, x, y, radius, colorRGBA);
}

auto correlationFieldsOf(const MatplotlibCorrelationEdgeSnapshot &edge)
{
    const auto &[source, target, value, colorRGBA, width] = edge;
    return std::tie(source, target, value, colorRGBA, width);
}

auto correlationFieldsOf(const MatplotlibStaticCorrelationSnapshot &snapshot)
{
    const auto &[title, mode, labels, matrix, paletteHex, threshold, showValues, valueFontSize, labelFontSize,
        labelColorHex, showLegend, legendTitle, legendFontSize, legendTextColorHex, canvasWidth, canvasHeight, nodes,
        edges]
        = snapshot;
    return std::tie(title, mode, labels, matrix, paletteHex, threshold, showValues, valueFontSize, labelFontSize,
        labelColorHex, showLegend, legendTitle, legendFontSize, legendTextColorHex, canvasWidth, canvasHeight, nodes,
        edges);
}

const char *const correlationModeTexts[] = {"correlogram", "network"};

} // namespace

std::optional<MatplotlibCorrelationMode> matplotlibCorrelationMode(const QString &text)
{
    for (const auto mode : {MatplotlibCorrelationMode::correlogram, MatplotlibCorrelationMode::network}) {
        if (text == rawValue(mode))
            return mode;
    }
    return std::nullopt;
}

QString rawValue(MatplotlibCorrelationMode mode)
{
    return QLatin1String(correlationModeTexts[static_cast<int>(mode)]);
}

bool operator==(const MatplotlibCorrelationNodeSnapshot &a, const MatplotlibCorrelationNodeSnapshot &b)
{
    return model::numericallyEqualFields(correlationFieldsOf(a), correlationFieldsOf(b));
}

bool operator==(const MatplotlibCorrelationEdgeSnapshot &a, const MatplotlibCorrelationEdgeSnapshot &b)
{
    return model::numericallyEqualFields(correlationFieldsOf(a), correlationFieldsOf(b));
}

bool operator==(const MatplotlibStaticCorrelationSnapshot &a, const MatplotlibStaticCorrelationSnapshot &b)
{
    return model::numericallyEqualFields(correlationFieldsOf(a), correlationFieldsOf(b));
}

} // namespace korvane::exporting

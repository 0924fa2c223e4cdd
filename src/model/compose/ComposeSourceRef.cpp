// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeSourceRef.h"

#include "model/coding/IdCase.h"

namespace korvane::model {

namespace {

const std::initializer_list<std::string_view> refCases {"figure", "workspaceXYCard", "histogramCard", "cdfCard",
    "heatMapCard", "esScalingCard", "analysisFitCard", "correlationMatrixCard", "pieDonutChart", "distributionChart",
    "plot3DCard"};

} // namespace

QString ComposeSourceRef::kindTitle() const
{
    switch (kind) {
    case Kind::figure:
        return QStringLiteral("Figure");
    case Kind::workspaceXYCard:
        return QStringLiteral("Plot Data");
    case Kind::histogramCard:
        return QStringLiteral("Histogram");
    case Kind::cdfCard:
        return QStringLiteral("CDF");
    case Kind::heatMapCard:
        return QStringLiteral("Heat Map");
    case Kind::esScalingCard:
        return QStringLiteral("E-S Scaling");
    case Kind::analysisFitCard:
        return QStringLiteral("Analysis Fit");
    case Kind::correlationMatrixCard:
        return QStringLiteral("Correlation");
    case Kind::pieDonutChart:
        return QStringLiteral("Pie / Donut");
    case Kind::distributionChart:
        return QStringLiteral("Distribution Chart");
    case Kind::plot3DCard:
        return QStringLiteral("3D Plot");
    }
    return {};
}

size_t qHash(const ComposeSourceRef &ref, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(ref.kind), ref.id);
}

void encode(Json &out, const ComposeSourceRef &value)
{
    out = encodeIdCase(value.kind, value.id, refCases);
}

void decode(const Json &in, ComposeSourceRef &value)
{
    const auto [kind, id] = decodeIdCase<ComposeSourceRef::Kind>(in, refCases, "ComposeSourceRef");
    value = {kind, id};
}

} // namespace korvane::model

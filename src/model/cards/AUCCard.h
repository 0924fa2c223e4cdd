// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>
#include <variant>

namespace korvane::model {

/// The baseline under an integrated curve.
enum class AUCBaselineMode { zero, constant, endpointLine };

inline constexpr std::array<AUCBaselineMode, 3> allAUCBaselineModes {
    AUCBaselineMode::zero, AUCBaselineMode::constant, AUCBaselineMode::endpointLine};

template <> struct StoredEnum<AUCBaselineMode>
{
    static constexpr const char *name = "AUCBaselineMode";
    static constexpr EnumText<AUCBaselineMode> texts[] = {
        {AUCBaselineMode::zero, "Zero"},
        {AUCBaselineMode::constant, "Constant"},
        {AUCBaselineMode::endpointLine, "Endpoint Line"},
    };
};

/// Settings of one area-under-curve analysis. Unlike most cards, every key but the two
/// variable ids is required on reading.
struct AUCCard
{
    QUuid id = QUuid::createUuid();
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    /// Integration limits as typed; empty or not a number means the data's own end.
    QString xmin;
    QString xmax;
    AUCBaselineMode baselineMode = AUCBaselineMode::zero;
    /// The constant baseline's level as typed; not a number means 0.
    QString baselineValue = QStringLiteral("0");
    /// Parts below the baseline count as negative area; when off they count as zero.
    bool includeNegativeArea = false;
    QString dataLabel;
    CodableColor lineColorData = namedColor(NamedColor::blue);
    CodableColor fillColorData = namedColor(NamedColor::blue);
    CodableColor baselineColorData = namedColor(NamedColor::white);
    CodableColor boundsColorData = namedColor(NamedColor::orange);
    double fillOpacity = 0.25;
    double lineWidth = 1.5;
    LineStyle baselineLineStyle = LineStyle::dashed;
    double baselineLineWidth = 1.5;
    LineStyle boundsLineStyle = LineStyle::dashed;
    double boundsLineWidth = 1.5;
    bool showCurve = true;
    bool showBaseline = true;
    bool showBounds = true;
    bool showInLegend = true;

    friend bool operator==(const AUCCard &, const AUCCard &) = default;
};

/// One computed integration with everything its plot draws.
struct AUCResult
{
    QUuid id;
    /// The limits used.
    double xmin = 0.0;
    double xmax = 0.0;
    double area = 0.0;
    AUCBaselineMode baselineMode = AUCBaselineMode::zero;
    /// The constant level used: the typed level, 0 for `zero`, absent for `endpointLine`.
    std::optional<double> baselineValue;
    bool includesNegativeArea = false;
    /// Points in the integration window, those made at the limits included.
    int pointsUsed = 0;
    /// The highest point of the window (the first of equals).
    std::optional<double> peakX;
    std::optional<double> peakY;
    /// The whole curve: finite pairs sorted by x.
    QList<double> lineX;
    QList<double> lineY;
    /// The integration window, strictly ascending in x, with the curve and the baseline there.
    QList<double> regionX;
    QList<double> regionY;
    QList<double> baselineY;
    double yMinInWindow = 0.0;
    double yMaxInWindow = 0.0;

    /// Every field compared, numbers as numbers (a NaN equals nothing, 0.0 equals -0.0).
    friend bool operator==(const AUCResult &a, const AUCResult &b);
};

/// Why an area could not be computed: a code and message of the "AUC" error domain.
struct AUCError
{
    static constexpr const char *domain = "AUC";

    int code = 0;
    QString message;

    friend bool operator==(const AUCError &, const AUCError &) = default;
};

/// Integrates the curve of @p xData against @p yData (paired by index up to the shorter) over
/// the card's limits above its baseline by the trapezoid rule. Fails with code 1 for fewer
/// than two finite pairs, 2 when the lower limit is not below the upper, 3 when the window
/// holds fewer than two points.
std::variant<AUCResult, AUCError> buildAUCResult(
    const AUCCard &card, const QList<double> &xData, const QList<double> &yData);

void encode(Json &out, const AUCCard &value);
void decode(const Json &in, AUCCard &value);
void encode(Json &out, const AUCResult &value);
void decode(const Json &in, AUCResult &value);

} // namespace korvane::model

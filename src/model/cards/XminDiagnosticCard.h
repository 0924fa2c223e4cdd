// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/CDFCard.h"
#include "model/coding/JsonFwd.h"
#include "model/style/CodableColor.h"
#include "model/style/NamedColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>
#include <utility>

namespace korvane::model {

/// Settings of one xmin diagnostic: the KS distance of the tail fit swept over candidate
/// lower cut-offs. Typed limits are base-10 logarithms kept as typed.
struct XminDiagnosticCard
{
    QUuid id = QUuid::createUuid();
    std::optional<QUuid> variableId;
    /// `truncated` runs the truncated power law, every other case the plain power law.
    CDFCard::FitMode distributionType = CDFCard::FitMode::powerLaw;
    bool useXminRange = false;
    QString xminRangeMin;
    QString xminRangeMax;
    bool useHardXmax = false;
    QString hardXmax;
    std::optional<QUuid> exportedXminVariableId;
    std::optional<QUuid> exportedDVariableId;
    QString dataLabel;
    /// Follows lineColorData() (see setLineColorData()).
    CodableColor markerColorData = namedColor(NamedColor::orange);

    /// The line colour; set through setLineColorData().
    const CodableColor &lineColorData() const { return m_lineColorData; }
    /// Sets the line colour; the marker colour follows when it matched the old line colour.
    void setLineColorData(const CodableColor &color);

    /// The candidate range passed to the analysis, in data units: none unless `useXminRange`
    /// is on and both typed exponents read as numbers in ascending order.
    std::optional<std::pair<double, double>> xminSearchRange() const;
    /// The hard upper limit of the data, in data units: only for a truncated model with
    /// `useHardXmax` on and a typed exponent that reads as a number.
    std::optional<double> hardUpperLimit() const;
    /// "truncated_power_law" for a truncated model, else "power_law".
    QString tailModelText() const;

    friend bool operator==(const XminDiagnosticCard &, const XminDiagnosticCard &) = default;
    /// Reading sets the line colour as stored, without the follow rule.
    friend void decode(const Json &in, XminDiagnosticCard &value);

private:
    // Behind its setter, so no assignment skips the follow rule.
    CodableColor m_lineColorData = namedColor(NamedColor::purple);
};

/// One computed xmin sweep.
struct XminTestResult
{
    QUuid id;
    QString variableName;
    QUuid variableId;
    /// "power_law" or "truncated_power_law".
    QString distributionType;
    QList<double> xmins;
    QList<double> Ds;
    double bestXmin = 0.0;
    double bestAlpha = 0.0;
    double bestSigma = 0.0;
    std::optional<double> powerLawAlpha;
    std::optional<double> truncatedAlpha;
    std::optional<double> truncatedLambda;
    std::optional<double> comparisonR;
    std::optional<double> comparisonP;
    std::optional<int> nTail;
    std::optional<double> hardXmax;

    /// Every field compared, numbers as numbers (a NaN equals nothing, 0.0 equals -0.0).
    friend bool operator==(const XminTestResult &a, const XminTestResult &b);
};

void encode(Json &out, const XminDiagnosticCard &value);
void decode(const Json &in, XminDiagnosticCard &value);
void encode(Json &out, const XminTestResult &value);
void decode(const Json &in, XminTestResult &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// One dataset of a finite-size-scaling collapse: the values measured at one system size.
struct FSSCollapseDatasetRow
{
    QUuid id = QUuid::createUuid();
    std::optional<QUuid> variableId;
    /// The system size L, as typed.
    QString systemSize;
    /// Optional lower and upper limits of the data in log10 units, as typed; empty for none.
    QString xminLog;
    QString xmaxLog;
    /// Histogram bins, as typed; empty or not a whole number means the card's default.
    QString bins;
    QString label;
    CodableColor colorData = namedColor(NamedColor::blue);

    friend bool operator==(const FSSCollapseDatasetRow &, const FSSCollapseDatasetRow &) = default;
};

/// Settings of one finite-size-scaling collapse: the datasets, the τ and D search as typed,
/// and how the master curve is drawn.
struct FSSCollapseCard
{
    QUuid id = QUuid::createUuid();
    /// A new card has three empty rows coloured blue, red and green.
    QList<FSSCollapseDatasetRow> rows = defaultRows();
    QString defaultBins = QStringLiteral("30");
    QString tauMin = QStringLiteral("0.5");
    QString tauMax = QStringLiteral("2.5");
    QString tauSteps = QStringLiteral("60");
    QString dMin = QStringLiteral("0.05");
    QString dMax = QStringLiteral("2.0");
    QString dSteps = QStringLiteral("60");
    bool useFineSearch = true;
    QString fineSteps = QStringLiteral("60");
    QString interpolationPoints = QStringLiteral("80");
    QString minimumOverlap = QStringLiteral("0.5");
    QString dataLabel;
    /// Follows masterCurveLineColorData() (see setMasterCurveLineColorData()).
    CodableColor masterCurveSymbolColorData = namedColor(NamedColor::white);
    LineStyle masterCurveLineStyle = LineStyle::solid;
    double masterCurveLineWidth = 1.5;
    bool masterCurveShowSymbols = false;
    PlotSymbolType masterCurveSymbolType = PlotSymbolType::circle;
    double masterCurveSymbolSize = 22.5;
    /// Bounds of the drawn master curve on the log10 scale of its x, as typed; empty for none.
    QString masterCurveXMin;
    QString masterCurveXMax;
    bool showErrorBars = false;
    /// Cap width as a fraction of the typical spacing of neighbouring points.
    double errorBarCapFraction = 0.35;
    std::optional<QUuid> derivedFunctionId;
    std::optional<QUuid> exportedMasterXVarId;
    std::optional<QUuid> exportedMasterYVarId;

    /// The three rows of a new card, each with a fresh id.
    static QList<FSSCollapseDatasetRow> defaultRows();

    /// The master curve's line colour; set through setMasterCurveLineColorData().
    const CodableColor &masterCurveLineColorData() const { return m_masterCurveLineColorData; }
    /// Sets the master curve's line colour; its symbol colour follows when it matched the old one.
    void setMasterCurveLineColorData(const CodableColor &color);

    friend bool operator==(const FSSCollapseCard &, const FSSCollapseCard &) = default;
    /// Reading sets the line colour as stored, without the follow rule.
    friend void decode(const Json &in, FSSCollapseCard &value);

private:
    // Behind its setter, so no assignment skips the follow rule.
    CodableColor m_masterCurveLineColorData = namedColor(NamedColor::white);
};

/// One rescaled dataset of a collapse result.
struct FSSCollapsedSeries
{
    QUuid id;
    /// The `FSSCollapseDatasetRow` it came from.
    QUuid rowId;
    QString label;
    CodableColor colorData;
    /// log10(s / L^D).
    QList<double> logX;
    /// log10(P · L^(D·τ)), as long as `logX`.
    QList<double> logY;
    int nRaw = 0;
    int nUsed = 0;
    int nBins = 0;
    std::optional<double> usedMin;
    std::optional<double> usedMax;
    /// Samples behind each point, in the order of `logX`; error bars need it.
    std::optional<QList<int>> binCounts;

    /// Every field compared, numbers as numbers (a NaN equals nothing, 0.0 equals -0.0).
    friend bool operator==(const FSSCollapsedSeries &a, const FSSCollapsedSeries &b);
};

/// The outcome of one collapse.
struct FSSCollapseResult
{
    QUuid id;
    double bestTau = 0.0;
    double bestD = 0.0;
    std::optional<double> tauError;
    std::optional<double> dError;
    double quality = 0.0;
    QList<FSSCollapsedSeries> series;
    QList<double> masterLogX;
    QList<double> masterLogY;
    QStringList warnings;
    /// A and λ of the fitted master curve A · z^(−τ) · exp(−λ · z), when fitted.
    std::optional<double> masterA;
    std::optional<double> masterLambda;

    /// `bestTau` as "%.4f".
    QString formattedTau() const;
    /// `bestD` as "%.4f".
    QString formattedD() const;
    /// `quality` as "%.3e".
    QString formattedQuality() const;

    /// Every field compared, numbers as numbers (a NaN equals nothing, 0.0 equals -0.0).
    friend bool operator==(const FSSCollapseResult &a, const FSSCollapseResult &b);
};

/// Scaling exponents σ(q), held in memory only.
struct FSSResult
{
    QUuid id;
    double sigmaAt1 = 0.0;
    double beta = 0.0;
    double betaR2 = 0.0;
    QList<double> q;
    QList<double> sigma;
    std::optional<double> tauIntercept;
};

void encode(Json &out, const FSSCollapseDatasetRow &value);
void decode(const Json &in, FSSCollapseDatasetRow &value);
void encode(Json &out, const FSSCollapseCard &value);
void decode(const Json &in, FSSCollapseCard &value);
void encode(Json &out, const FSSCollapsedSeries &value);
void decode(const Json &in, FSSCollapsedSeries &value);
void encode(Json &out, const FSSCollapseResult &value);
void decode(const Json &in, FSSCollapseResult &value);

} // namespace korvane::model

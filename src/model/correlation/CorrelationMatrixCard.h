// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/correlation/MatrixColorScheme.h"
#include "model/style/CodableColor.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// Correlations drawn as a network of variables or as a triangular matrix of cells.
enum class CorrelationDisplayMode { network, correlogram };
/// The order of the variables: as selected, or as the clustering of their correlations gives.
enum class CorrelationOrderingMode { original, clustered };

template <> struct StoredEnum<CorrelationDisplayMode>
{
    static constexpr const char *name = "CorrelationDisplayMode";
    static constexpr EnumText<CorrelationDisplayMode> texts[] = {
        {CorrelationDisplayMode::network, "network"},
        {CorrelationDisplayMode::correlogram, "correlogram"},
    };
};

template <> struct StoredEnum<CorrelationOrderingMode>
{
    static constexpr const char *name = "CorrelationOrderingMode";
    static constexpr EnumText<CorrelationOrderingMode> texts[] = {
        {CorrelationOrderingMode::original, "original"},
        {CorrelationOrderingMode::clustered, "clustered"},
    };
};

/// A position or offset on the correlation canvas, in points.
struct CorrelationCanvasOffset
{
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const CorrelationCanvasOffset &, const CorrelationCanvasOffset &) = default;
};

size_t qHash(const CorrelationCanvasOffset &offset, size_t seed = 0) noexcept;

/// `{"x": ..., "y": ...}`; both keys required.
void encode(Json &out, const CorrelationCanvasOffset &value);
void decode(const Json &in, CorrelationCanvasOffset &value);

/// The saved settings of one correlation analysis; the correlations are computed when it is
/// shown. Nothing is checked or clamped. Sizes and positions are in points.
struct CorrelationMatrixCard
{
    QUuid id = QUuid::createUuid();
    /// The numeric variables correlated, in the order of the `original` ordering.
    QList<QUuid> selectedVariableIds;
    CorrelationDisplayMode displayMode = CorrelationDisplayMode::correlogram;
    CorrelationOrderingMode orderingMode = CorrelationOrderingMode::clustered;
    /// Smallest absolute correlation drawn; the views take it within 0...1.
    double correlationThreshold = 0.55;
    /// Variable labels keyed by the variable's UUID text; a blank label falls back to the name.
    QMap<QString, QString> displayLabelsByVariableID;
    /// Dragged network nodes' offsets keyed by the variable's UUID text.
    QMap<QString, CorrelationCanvasOffset> networkNodeOffsets;
    bool networkAnimationEnabled = false;
    MatrixColorScheme colorScheme = MatrixColorScheme::balanced;
    /// Writes the correlation in each correlogram cell.
    bool showValues = true;
    double valueFontSize = 10.0;
    bool showLegend = true;
    /// Absent: the legend's automatic place.
    std::optional<CorrelationCanvasOffset> legendPosition;
    double legendWidth = 10.0;
    double legendHeight = 150.0;
    QString legendTitle = QStringLiteral("Correlation");
    double legendFontSize = 10.0;
    /// Absent: automatic.
    std::optional<CodableColor> legendTextColorData;
    double cellSize = 60.0;
    double labelFontSize = 12.0;
    /// Absent: automatic.
    std::optional<CodableColor> labelColorData;
    bool isVisible = false;
};

/// Every key is required but those of the three optional fields; nothing is defaulted.
void encode(Json &out, const CorrelationMatrixCard &value);
void decode(const Json &in, CorrelationMatrixCard &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/compose/ComposeLegendConfig.h"
#include "model/compose/ComposePanelContentCrop.h"
#include "model/compose/ComposePanelSnapshot.h"
#include "model/compose/ComposeSourceRef.h"
#include "model/style/CodableColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// The style of a panel's automatic label.
enum class ComposeLabelStyle { lowercaseLetters, uppercaseLetters, numbers, roman };

template <> struct StoredEnum<ComposeLabelStyle>
{
    static constexpr const char *name = "ComposeLabelStyle";
    static constexpr EnumText<ComposeLabelStyle> texts[] = {
        {ComposeLabelStyle::lowercaseLetters, "lowercaseLetters"},
        {ComposeLabelStyle::uppercaseLetters, "uppercaseLetters"},
        {ComposeLabelStyle::numbers, "numbers"},
        {ComposeLabelStyle::roman, "roman"},
    };
};

/// The corner of a panel, inside it, at which its label is aligned.
enum class ComposeLabelCorner { topLeft, topRight, bottomLeft, bottomRight };

template <> struct StoredEnum<ComposeLabelCorner>
{
    static constexpr const char *name = "ComposeLabelCorner";
    static constexpr EnumText<ComposeLabelCorner> texts[] = {
        {ComposeLabelCorner::topLeft, "topLeft"},
        {ComposeLabelCorner::topRight, "topRight"},
        {ComposeLabelCorner::bottomLeft, "bottomLeft"},
        {ComposeLabelCorner::bottomRight, "bottomRight"},
    };
};

/// The font weight of a panel label.
enum class ComposePanelLabelTextStyle { regular, semibold, bold, heavy };

template <> struct StoredEnum<ComposePanelLabelTextStyle>
{
    static constexpr const char *name = "ComposePanelLabelTextStyle";
    static constexpr EnumText<ComposePanelLabelTextStyle> texts[] = {
        {ComposePanelLabelTextStyle::regular, "regular"},
        {ComposePanelLabelTextStyle::semibold, "semibold"},
        {ComposePanelLabelTextStyle::bold, "bold"},
        {ComposePanelLabelTextStyle::heavy, "heavy"},
    };
};

/// One panel of a composition board: its source, its frame on the paper (points, origin at
/// the paper's top-left corner, y downwards), stacking order, label, locks, legend override,
/// crop and frozen snapshot. A panel with a snapshot is drawn from it.
struct ComposePanel
{
    QUuid id = QUuid::createUuid();
    ComposeSourceRef sourceRef;
    QString sourceDisplayName = QStringLiteral("Unknown Source");
    QString sourceKindTitle = sourceRef.kindTitle();
    double canvasX = 40.0;
    double canvasY = 40.0;
    double canvasWidth = 360.0;
    double canvasHeight = 280.0;
    /// Larger is drawn in front.
    double zIndex = 1.0;
    /// When present (even empty) the label text, in place of the automatic label.
    std::optional<QString> labelOverride;
    bool showLabel = true;
    ComposeLabelStyle labelStyle = ComposeLabelStyle::lowercaseLetters;
    ComposeLabelCorner labelPosition = ComposeLabelCorner::topLeft;
    ComposePanelLabelTextStyle labelTextStyle = ComposePanelLabelTextStyle::bold;
    double labelFontSize = 16.0;
    CodableColor labelTextColorData {0.0, 0.0, 0.0, 1.0};
    /// Shift of the label from its corner; positive moves right and down whatever the corner.
    double labelXOffset = 0.0;
    double labelYOffset = 0.0;
    /// The editor neither moves nor resizes a locked panel.
    bool isLocked = false;
    /// Resizing keeps the width-to-height ratio.
    bool lockAspectRatio = false;
    /// Draw with legendConfig instead of the source's own legend settings.
    bool usesLegendOverride = false;
    ComposeLegendConfig legendConfig;
    std::optional<ComposePanelContentCrop> contentCrop;
    std::optional<ComposePanelSnapshot> snapshot;

    ComposePanel() = default;
    /// A panel for @p source with every other field at its initial value.
    ComposePanel(const ComposeSourceRef &source, const QString &displayName);

    friend bool operator==(const ComposePanel &, const ComposePanel &) = default;
};

/// The 24 keys in field order, the three optional ones left out when absent. On reading only
/// "sourceRef" is required: a missing id is a new one, a missing kind title the source's.
void encode(Json &out, const ComposePanel &value);
void decode(const Json &in, ComposePanel &value);

} // namespace korvane::model

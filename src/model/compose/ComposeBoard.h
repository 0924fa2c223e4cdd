// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/compose/ComposePanel.h"
#include "model/style/CodableColor.h"

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// The paper of a composition board; A4 and letter are always portrait.
enum class ComposePaperSize { a4, letter, custom };

template <> struct StoredEnum<ComposePaperSize>
{
    static constexpr const char *name = "ComposePaperSize";
    static constexpr EnumText<ComposePaperSize> texts[] = {
        {ComposePaperSize::a4, "a4"},
        {ComposePaperSize::letter, "letter"},
        {ComposePaperSize::custom, "custom"},
    };
};

/// A composition board: a named sheet of paper holding panels, with the label settings given
/// to panels the editor adds, a background colour and the editor's grid snap.
struct ComposeBoard
{
    QUuid id = QUuid::createUuid();
    QString name = QStringLiteral("Compose Board");
    QList<ComposePanel> panels;
    ComposePaperSize paperSize = ComposePaperSize::a4;
    /// The paper in points when paperSize is custom.
    double customPaperWidth = 720.0;
    double customPaperHeight = 540.0;
    ComposeLabelStyle labelStyle = ComposeLabelStyle::lowercaseLetters;
    ComposeLabelCorner labelPosition = ComposeLabelCorner::topLeft;
    double labelFontSize = 16.0;
    CodableColor labelTextColorData {0.0, 0.0, 0.0, 1.0};
    CodableColor backgroundColorData {1.0, 1.0, 1.0, 1.0};
    /// The editor rounds dragged positions and resized sizes to its grid.
    bool gridSnap = true;

    /// The paper in points: A4 595.28 × 841.89, letter 612 × 792, or the custom size with each
    /// side at least 1.
    QSizeF paperSizePoints() const;

    /// Lays the panels out on a grid without changing their sizes, makes the paper a custom
    /// one that fits them, and renumbers the stacking order 1, 2, 3, ... in reading order.
    /// False, with nothing changed, when the board has no panels.
    bool arrangePanelsAndFitPaperPreservingSizes(double margin, double gap, std::optional<int> columnCount);

    friend bool operator==(const ComposeBoard &, const ComposeBoard &) = default;
};

/// The twelve keys in field order, every one required on reading.
void encode(Json &out, const ComposeBoard &value);
void decode(const Json &in, ComposeBoard &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeBoard.h"

#include "model/coding/RecordMembers.h"
#include "model/compose/ComposeAutoArrangeLayout.h"

#include <algorithm>

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &board, auto &&visit) {
    visit("id", board.id);
    visit("name", board.name);
    visit("panels", board.panels);
    visit("paperSize", board.paperSize);
    visit("customPaperWidth", board.customPaperWidth);
    visit("customPaperHeight", board.customPaperHeight);
    visit("labelStyle", board.labelStyle);
    visit("labelPosition", board.labelPosition);
    visit("labelFontSize", board.labelFontSize);
    visit("labelTextColorData", board.labelTextColorData);
    visit("backgroundColorData", board.backgroundColorData);
    visit("gridSnap", board.gridSnap);
};

} // namespace

QSizeF ComposeBoard::paperSizePoints() const
{
    switch (paperSize) {
    case ComposePaperSize::a4:
        return {595.28, 841.89};
    case ComposePaperSize::letter:
        return {612.0, 792.0};
    case ComposePaperSize::custom:
        break;
    }
    return {std::max(customPaperWidth, 1.0), std::max(customPaperHeight, 1.0)};
}

bool ComposeBoard::arrangePanelsAndFitPaperPreservingSizes(double margin, double gap, std::optional<int> columnCount)
{
    const std::optional<ComposeAutoArrangeLayout::Result> layout
        = ComposeAutoArrangeLayout::fitPaperPreservingPanelSizes(panels, margin, gap, columnCount);
    if (!layout)
        return false;
    paperSize = ComposePaperSize::custom;
    customPaperWidth = layout->paperSize.width();
    customPaperHeight = layout->paperSize.height();
    for (qsizetype position = 0; position < layout->panelOrder.size(); ++position) {
        const QUuid &id = layout->panelOrder[position];
        for (ComposePanel &panel : panels) {
            if (panel.id != id)
                continue;
            const QPointF origin = layout->panelOrigins.value(id);
            panel.canvasX = origin.x();
            panel.canvasY = origin.y();
            panel.zIndex = static_cast<double>(position + 1);
            break;
        }
    }
    return true;
}

void encode(Json &out, const ComposeBoard &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, ComposeBoard &value)
{
    value = decodeMembers<ComposeBoard>(in, "ComposeBoard", visitMembers);
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "render/tex/TeXViewPart.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtGui/QFont>

#include <functional>
#include <optional>

class QPainter;

namespace korvane::render::TeXRenderer {

/// A font of the caller's family at a size in pixels; reduced text (scripts, fraction entries)
/// uses it when the caller asks for its family.
using FontAtSize = std::function<QFont(qreal pixelSize)>;

/// Fractions nest this deep at most; the entries of a deeper fraction are set as plain text, so
/// a label from a document cannot exhaust the stack.
inline constexpr int maximumFractionNesting = 8;

/// A structured label laid out as a row of its parts, aligned on their first text baseline:
/// scripts at 0.65 of the base size raised by 0.5 or lowered by 0.15 of it, fractions, roots and
/// binomial entries at 0.72 of it. Lengths not tied to a font (rule thickness, spacings, minimum
/// widths) are multiplied by the geometry scale. Drawn in the painter's pen colour.
class TeXLabelView
{
public:
    TeXLabelView(const QString &tex, const QFont &font, qreal baseFontSize, qreal fixedGeometryScale = 1.0,
        const FontAtSize &fontAtSize = {}, bool usesFamilyForReducedText = false);

    QSizeF size() const { return {m_width, m_height}; }
    /// The row's text baseline, from its top.
    qreal baseline() const { return m_baseline; }
    /// Draws the label with its top left corner at @p topLeft.
    void paint(QPainter &painter, const QPointF &topLeft) const;

    struct Text
    {
        QPointF baselineOrigin;
        QString text;
        QFont font;
    };

private:
    friend struct TeXBoxBuilder;
    TeXLabelView() = default;

    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_baseline = 0;
    QList<Text> m_texts;
    QList<QRectF> m_rules;
};

/// The width and height a label needs at @p fontSize, measured as its parts are drawn:
/// the sum of the parts' widths and their largest height, each rounded up and given one point.
/// Without @p font the system font at @p fontSize and @p weight is measured.
QSizeF layoutSize(const QString &tex, qreal fontSize, QFont::Weight weight, const std::optional<QFont> &font,
    qreal fixedGeometryScale = 1.0, bool usesLegendStructuredGeometry = false, bool usesFamilyForReducedText = false);
/// The size of one part with the same arguments.
QSizeF layoutSize(const ViewPart &part, qreal fontSize, QFont::Weight weight, const std::optional<QFont> &font,
    qreal fixedGeometryScale = 1.0, bool usesLegendStructuredGeometry = false, bool usesFamilyForReducedText = false);

} // namespace korvane::render::TeXRenderer

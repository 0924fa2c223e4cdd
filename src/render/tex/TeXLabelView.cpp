// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/tex/TeXLabelView.h"

#include "render/tex/TeXRenderer.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace korvane::render::TeXRenderer {

namespace {

// The size factors relative to the base size b.
constexpr qreal scriptFactor = 0.65;
constexpr qreal superscriptOffsetFactor = 0.5;
constexpr qreal subscriptOffsetFactor = -0.15;
constexpr qreal fractionFactor = 0.72;

// Qt sets font sizes in whole pixels; the lengths around the text keep their fractions.
QFont withPixelSize(QFont font, qreal size)
{
    font.setPixelSize(std::max(1, qRound(size)));
    return font;
}

QFont systemFont(qreal size, std::optional<QFont::Weight> weight = std::nullopt)
{
    QFont font = withPixelSize(QFontDatabase::systemFont(QFontDatabase::GeneralFont), size);
    if (weight)
        font.setWeight(*weight);
    return font;
}

// A fraction nested deeper than the row can take: its entries as plain text on one line.
QString fractionAsText(const ViewPart &part)
{
    return QLatin1Char('(') + render(part.fracNumerator) + QStringLiteral(")/(") + render(part.fracDenominator)
        + QLatin1Char(')');
}

} // namespace

// ---- Drawing --------------------------------------------------------------------------------

// A laid-out piece: its size, its text baseline from the top, and what it draws relative to its
// top left corner.
struct TeXBox
{
    qreal width = 0;
    qreal height = 0;
    qreal baseline = 0;
    QList<TeXLabelView::Text> texts;
    QList<QRectF> rules;

    void place(const TeXBox &child, qreal x, qreal y)
    {
        for (TeXLabelView::Text text : child.texts) {
            text.baselineOrigin += QPointF(x, y);
            texts.append(std::move(text));
        }
        for (const QRectF &rule : child.rules)
            rules.append(rule.translated(x, y));
    }
};

struct TeXBoxBuilder
{
    qreal geometryScale;
    FontAtSize fontAtSize;
    bool usesFamilyForReducedText;

    QFont reducedFont(qreal size) const
    {
        if (usesFamilyForReducedText && fontAtSize)
            return fontAtSize(size);
        return systemFont(size);
    }

    // A text raised by a positive offset or lowered by a negative one; the box grows by the
    // offset and keeps its alignment baseline where the unshifted text would sit.
    static TeXBox text(const QString &content, const QFont &font, qreal baselineOffset = 0)
    {
        const QFontMetricsF metrics(font);
        TeXBox box;
        box.width = metrics.horizontalAdvance(content);
        box.height = metrics.height() + std::fabs(baselineOffset);
        box.baseline = metrics.ascent() + std::max(baselineOffset, 0.0);
        box.texts.append({QPointF(0, metrics.ascent() + std::max(-baselineOffset, 0.0)), content, font});
        return box;
    }

    // Children one above the other, centred, @p spacing apart (negative overlaps them); the
    // baseline is the first child's.
    static TeXBox column(const QList<TeXBox> &children, qreal spacing)
    {
        TeXBox box;
        for (const TeXBox &child : children)
            box.width = std::max(box.width, child.width);
        qreal y = 0;
        for (qsizetype i = 0; i < children.size(); ++i) {
            if (i == 0)
                box.baseline = children[i].baseline;
            box.place(children[i], (box.width - children[i].width) / 2, y);
            y += children[i].height + (i + 1 < children.size() ? spacing : 0);
        }
        box.height = y;
        return box;
    }

    // Children side by side, centred vertically; the baseline is the first child's.
    static TeXBox centredRow(const QList<TeXBox> &children, qreal spacing)
    {
        TeXBox box;
        for (const TeXBox &child : children)
            box.height = std::max(box.height, child.height);
        qreal x = 0;
        for (qsizetype i = 0; i < children.size(); ++i) {
            const qreal y = (box.height - children[i].height) / 2;
            if (i == 0)
                box.baseline = children[i].baseline + y;
            box.place(children[i], x, y);
            x += children[i].width + (i + 1 < children.size() ? spacing : 0);
        }
        box.width = x;
        return box;
    }

    // The fonts of one row: the base font and the reduced ones at the row's base size.
    struct Fonts
    {
        QFont base;
        QFont script;
        QFont fraction;
    };

    TeXBox row(const QString &tex, const QFont &font, qreal b, int depth) const
    {
        const Fonts fonts {font, reducedFont(scriptFactor * b), reducedFont(fractionFactor * b)};
        QList<TeXBox> boxes;
        for (const ViewPart &part : parseToViewParts(tex))
            boxes.append(this->part(part, fonts, b, depth));
        TeXBox box;
        for (const TeXBox &child : boxes)
            box.baseline = std::max(box.baseline, child.baseline);
        for (const TeXBox &child : boxes) {
            const qreal top = box.baseline - child.baseline;
            box.place(child, box.width, top);
            box.width += child.width;
            box.height = std::max(box.height, top + child.height);
        }
        return box;
    }

    TeXBox part(const ViewPart &part, const Fonts &fonts, qreal b, int depth) const
    {
        const QFont &font = fonts.base;
        const qreal g = geometryScale;
        const qreal scriptSize = scriptFactor * b;
        const qreal superscriptOffset = superscriptOffsetFactor * b;
        const qreal fractionSize = fractionFactor * b;
        if (part.isStackedScript) {
            const QFont &scriptFont = fonts.script;
            TeXBox box = column(
                {text(part.stackedSuperText, scriptFont), text(part.stackedSubText, scriptFont)}, -0.3 * scriptSize);
            box.baseline = 0.75 * scriptSize + superscriptOffset;
            return box;
        }
        if (part.isOperatorWithLimits) {
            const QFont &scriptFont = fonts.script;
            QList<TeXBox> children;
            if (!part.operatorSuperText.isEmpty())
                children.append(text(part.operatorSuperText, scriptFont));
            children.append(text(part.operatorSymbol, font));
            if (!part.operatorSubText.isEmpty())
                children.append(text(part.operatorSubText, scriptFont));
            TeXBox box = column(children, g);
            if (!part.operatorSuperText.isEmpty())
                box.baseline = 1.35 * scriptSize + g + 0.78 * b;
            else
                box.baseline = children.first().baseline;
            return box;
        }
        if (part.isFraction) {
            if (depth >= maximumFractionNesting)
                return text(fractionAsText(part), font);
            const QFont entryFont = fontAtSize ? fontAtSize(fractionSize) : font;
            const TeXBox numerator = row(part.fracNumerator, entryFont, fractionSize, depth + 1);
            const TeXBox denominator = row(part.fracDenominator, entryFont, fractionSize, depth + 1);
            const qreal characters = std::max(part.fracNumerator.size(), part.fracDenominator.size());
            const qreal minimumWidth = std::max(16 * g, fractionSize * characters * 0.45);
            TeXBox bar;
            bar.width = std::max({minimumWidth, numerator.width, denominator.width});
            const qreal thickness = std::max(g, 1.0);
            bar.height = thickness + 2 * g;
            bar.rules.append(QRectF(0, g, bar.width, thickness));
            TeXBox box = column({numerator, bar, denominator}, 0);
            box.baseline = numerator.baseline; // the bar and denominator hang below the line
            return box;
        }
        if (part.isBinom) {
            const QFont &entryFont = fonts.fraction;
            const TeXBox entries = column({text(renderSymbolsOnly(part.binomTop), entryFont),
                                              text(renderSymbolsOnly(part.binomBottom), entryFont)},
                0);
            return centredRow({text(QStringLiteral("("), font), entries, text(QStringLiteral(")"), font)}, 2 * g);
        }
        if (part.isSqrt) {
            QFont radicandFont = fonts.fraction;
            radicandFont.setUnderline(true);
            return centredRow(
                {text(QStringLiteral("\u221A"), font), text(renderSymbolsOnly(part.text), radicandFont)}, 0);
        }
        if (part.isScript) {
            const qreal offset = part.isSuperscript ? superscriptOffset : subscriptOffsetFactor * b;
            return text(part.text, fonts.script, offset);
        }
        return text(part.text, font);
    }
};

TeXLabelView::TeXLabelView(const QString &tex, const QFont &font, qreal baseFontSize, qreal fixedGeometryScale,
    const FontAtSize &fontAtSize, bool usesFamilyForReducedText)
{
    const TeXBoxBuilder builder {fixedGeometryScale, fontAtSize, usesFamilyForReducedText};
    const TeXBox box = builder.row(tex, font, baseFontSize, 0);
    m_width = box.width;
    m_height = box.height;
    m_baseline = box.baseline;
    m_texts = box.texts;
    m_rules = box.rules;
}

void TeXLabelView::paint(QPainter &painter, const QPointF &topLeft) const
{
    painter.save();
    for (const Text &text : m_texts) {
        painter.setFont(text.font);
        painter.drawText(topLeft + text.baselineOrigin, text.text);
    }
    const QColor colour = painter.pen().color();
    for (const QRectF &rule : m_rules)
        painter.fillRect(rule.translated(topLeft), colour);
    painter.restore();
}

// ---- Measuring ------------------------------------------------------------------------------

namespace {

// The measuring fonts of one base size, made once per label rather than per part.
struct Measure
{
    Measure(
        qreal b, QFont::Weight weight, const std::optional<QFont> &font, qreal g, bool legend, bool family, int depth)
        : b(b)
        , weight(weight)
        , font(font)
        , g(g)
        , legend(legend)
        , family(family)
        , depth(depth)
        , base(font ? withPixelSize(*font, b) : systemFont(b, weight))
        , script(reducedFont(scriptFactor * b))
        , fraction(reducedFont(fractionFactor * b))
    { }

    qreal b;
    QFont::Weight weight;
    std::optional<QFont> font;
    qreal g;
    bool legend;
    bool family;
    int depth;
    QFontMetricsF base;
    QFontMetricsF script;
    QFontMetricsF fraction;

    QFont reducedFont(qreal size) const
    {
        if (family && font)
            return withPixelSize(*font, size);
        return systemFont(size, weight);
    }

    static QSizeF size(const QString &text, const QFontMetricsF &metrics)
    {
        return {metrics.horizontalAdvance(text), metrics.height()};
    }

    QSizeF label(const QString &tex) const
    {
        qreal width = 0;
        qreal height = 0;
        for (const ViewPart &part : parseToViewParts(tex)) {
            const QSizeF size = this->part(part);
            width += size.width();
            height = std::max(height, size.height());
        }
        return {std::ceil(width) + 1, std::ceil(height) + 1};
    }

    QSizeF part(const ViewPart &part) const
    {
        const qreal s = scriptFactor * b;
        const qreal f = fractionFactor * b;
        if (part.isStackedScript) {
            const QSizeF upper = size(part.stackedSuperText, script);
            const QSizeF lower = size(part.stackedSubText, script);
            return {std::max(upper.width(), lower.width()), upper.height() + lower.height() - 0.3 * s + 0.5 * b};
        }
        if (part.isOperatorWithLimits) {
            const QSizeF symbol = size(part.operatorSymbol, base);
            const QSizeF upper = size(part.operatorSuperText, script);
            const QSizeF lower = size(part.operatorSubText, script);
            qreal height = symbol.height();
            if (!part.operatorSuperText.isEmpty())
                height += g + upper.height();
            if (!part.operatorSubText.isEmpty())
                height += g + lower.height();
            return {std::max({symbol.width(), upper.width(), lower.width()}), height};
        }
        if (part.isFraction) {
            if (depth >= maximumFractionNesting)
                return size(fractionAsText(part), base);
            const Measure entries(
                f, weight, font ? std::optional(withPixelSize(*font, f)) : std::nullopt, g, legend, family, depth + 1);
            const QSizeF numerator = entries.label(part.fracNumerator);
            const QSizeF denominator = entries.label(part.fracDenominator);
            const qreal characters = std::max(part.fracNumerator.size(), part.fracDenominator.size());
            const qreal width
                = 0.7 * b + std::max({numerator.width(), denominator.width(), 16 * g, f * characters * 0.45});
            const qreal height = numerator.height() + denominator.height() + 3 * g + (legend ? 0.0 : 0.6 * b);
            return {width, height};
        }
        if (part.isBinom) {
            const QSizeF top = size(renderSymbolsOnly(part.binomTop), fraction);
            const QSizeF bottom = size(renderSymbolsOnly(part.binomBottom), fraction);
            const qreal parentheses = base.horizontalAdvance(QStringLiteral("()"));
            return {
                4 * g + std::max(top.width(), bottom.width()) + parentheses, top.height() + bottom.height() + 0.25 * b};
        }
        if (part.isSqrt) {
            const QSizeF sign = size(QStringLiteral("\u221A"), base);
            const QSizeF radicand = size(renderSymbolsOnly(part.text), fraction);
            return {sign.width() + radicand.width(), std::max(sign.height(), g + radicand.height())};
        }
        if (part.isScript) {
            const QSizeF measured = size(part.text, script);
            return {measured.width(), measured.height() + (part.isSuperscript ? 0.5 : 0.15) * b};
        }
        return size(part.text, base);
    }
};

} // namespace

QSizeF layoutSize(const QString &tex, qreal fontSize, QFont::Weight weight, const std::optional<QFont> &font,
    qreal fixedGeometryScale, bool usesLegendStructuredGeometry, bool usesFamilyForReducedText)
{
    return Measure {
        fontSize, weight, font, fixedGeometryScale, usesLegendStructuredGeometry, usesFamilyForReducedText, 0}
        .label(tex);
}

QSizeF layoutSize(const ViewPart &part, qreal fontSize, QFont::Weight weight, const std::optional<QFont> &font,
    qreal fixedGeometryScale, bool usesLegendStructuredGeometry, bool usesFamilyForReducedText)
{
    return Measure {
        fontSize, weight, font, fixedGeometryScale, usesLegendStructuredGeometry, usesFamilyForReducedText, 0}
        .part(part);
}

} // namespace korvane::render::TeXRenderer

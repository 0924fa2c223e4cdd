// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/theme/KorvaneColor.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

class QPainter;

class QIcon;

namespace korvane::ui {

/// Fills the rounded rectangle @p rect.
void fillRoundedRect(QPainter &painter, const QRectF &rect, double radius, const QColor &color);
/// Strokes the rounded rectangle @p rect with a line of @p width lying inside its edge.
void strokeRoundedRectInside(
    QPainter &painter, const QRectF &rect, double radius, const QColor &color, double width = 1.0);
/// Strokes the rounded rectangle @p rect with a line of @p width centred on its edge.
void strokeRoundedRect(QPainter &painter, const QRectF &rect, double radius, const QColor &color, double width = 1.0);

/// The width a button's symbol adds before its title: none without an icon.
double buttonSymbolExtent(const QIcon &icon);
/// Draws a button's one-line title centred in @p inside, after its icon when it has one; the icon
/// is a one-colour symbol drawn in @p ink, and a title too long for the room is cut at its end.
void drawButtonSymbolAndTitle(QPainter &painter, const QRectF &inside, const QIcon &icon, const QString &title,
    const QFont &font, const QColor &ink, double devicePixelRatio);

/// The three surface levels of panels, cards and boxes.
enum class KorvaneSurfaceLevel { flat, elevated, inset };

/// The fill of a surface level.
const KorvaneDynamicColor &korvaneSurfaceColor(KorvaneSurfaceLevel level);
/// The colour of surface outlines and header rules: `rule` at 0.72.
const KorvaneDynamicColor &korvaneSurfaceRuleColor();

/// A surface: @p rect filled with the level's colour, outlined when @p showsRule.
void paintKorvaneSurface(QPainter &painter, const QRectF &rect, KorvaneSurfaceLevel level, double radius,
    bool showsRule, const KorvaneColorAppearance &appearance);
/// The two-layer shadow of a floating panel whose shape is @p rect with corner @p radius.
void paintKorvaneFloatingShadow(QPainter &painter, const QRectF &rect, double radius);

/// A container drawn as a surface. A floating one is the elevated, outlined, 8-point surface
/// with its shadow, drawn inside margins that leave room for the shadow.
class KorvaneSurface : public QWidget
{
    Q_OBJECT

public:
    explicit KorvaneSurface(KorvaneSurfaceLevel level = KorvaneSurfaceLevel::flat, double radius = 0.0,
        bool showsRule = false, QWidget *parent = nullptr);

    /// The floating panel look: `elevated`, radius 8, outlined, with the shadow.
    static KorvaneSurface *floatingPanel(QWidget *parent = nullptr);
    /// How far the shadow of a floating panel reaches beyond its shape.
    static QMargins floatingShadowMargins();

    QRectF surfaceRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KorvaneSurfaceLevel m_level;
    double m_radius;
    bool m_showsRule;
    bool m_floating = false;
};

/// The header strip of a panel (`elevated` fill) or of a panel section (`surface` fill), with
/// optional 1-point rules along its top and bottom edges.
class KorvanePanelHeader : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { panel, section };

    explicit KorvanePanelHeader(
        Kind kind, bool showsTopRule = false, bool showsBottomRule = false, QWidget *parent = nullptr);

    static void paint(QPainter &painter, const QRectF &rect, Kind kind, bool showsTopRule, bool showsBottomRule,
        const KorvaneColorAppearance &appearance);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    bool m_showsTopRule;
    bool m_showsBottomRule;
};

/// The dotted paper behind the main workspace: `page`, with a dot every 22 points from the
/// top-left corner, up to one pitch past the right and bottom edges.
class KorvanePaperBackground : public QWidget
{
    Q_OBJECT

public:
    explicit KorvanePaperBackground(QWidget *parent = nullptr);

    /// The 1.15-point dots of a paper of @p size.
    static QList<QRectF> dotRects(const QSizeF &size);
    static void paint(QPainter &painter, const QSizeF &size, const KorvaneColorAppearance &appearance);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The primary (amber) and secondary action buttons.
class KorvaneActionButton : public QPushButton
{
    Q_OBJECT

public:
    /// The colours of a button face.
    struct Look
    {
        const KorvaneDynamicColor *text;
        const KorvaneDynamicColor *fill;
        const KorvaneDynamicColor *stroke;
    };

    KorvaneActionButton(const QString &text, bool isPrimary, QWidget *parent = nullptr);

    static Look look(bool isPrimary, bool isPressed);
    /// The opacity the whole button is drawn at.
    static double opacity(bool isEnabled) { return isEnabled ? 1.0 : 0.45; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isPrimary;
};

} // namespace korvane::ui

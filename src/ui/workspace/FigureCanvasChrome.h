// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

#include <functional>

namespace korvane::ui {

/// How exactly a reported rectangle describes a plot: `content` only contains it (the whole
/// fitted canvas), `plot` is the plot area itself.
enum class FigureLayerAxesPrecision { content = 0, plot = 1 };

/// The axes rectangles reported from inside a canvas chrome, by precision.
namespace FigureLayerAxesPreference {

using Value = QMap<FigureLayerAxesPrecision, QRectF>;

/// @p later merged into @p earlier; a precision in both gets the union of the two rectangles.
Value combined(const Value &earlier, const Value &later);
/// The rectangle the chrome uses: of the non-empty ones, the most precise; else the zero rectangle.
QRectF axes(const Value &value);
/// A reporter's rectangle in the chrome's coordinates: @p rect (in the reporter's own
/// coordinates, for its @p size) placed in its @p frame in the chrome, scaled by
/// frame.width / size.width (1 for a zero width).
QRectF reportedRect(const QSizeF &size, const QRectF &frame, const QRectF &rect);

} // namespace FigureLayerAxesPreference

/// Reports where a widget's plot lies to the canvas chrome around it, whenever the widget is
/// laid out again. A child of the widget it reports on.
class FigureLayerAxesReporter : public QObject
{
    Q_OBJECT

public:
    /// Maps the widget's size to the axes rectangle in its own coordinates; by default its
    /// whole bounds.
    using RectFunction = std::function<QRectF(const QSizeF &)>;

    FigureLayerAxesReporter(QWidget &target, FigureLayerAxesPrecision precision, RectFunction rect = {});

    FigureLayerAxesPrecision precision() const { return m_precision; }
    QWidget *target() const;
    /// The rectangle for the target's current size, in its own coordinates.
    QRectF rect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FigureLayerAxesPrecision m_precision;
    RectFunction m_rect;
};

/// Marks @p widget's whole frame as the plot's surroundings at @p precision.
FigureLayerAxesReporter *figureLayerAxes(QWidget &widget, FigureLayerAxesPrecision precision);

/// The frame every figure view draws its canvas in: the canvas on the left, starting 38
/// points below the top; the tool column on the right; and over both the layers overlay. The
/// overlay is a child of the chrome that places itself: it hears the best reported axes
/// rectangle and the tool column's frame, both in the chrome's coordinates, through
/// `layerGeometryChanged`.
class FigureCanvasChrome : public QWidget
{
    Q_OBJECT

public:
    /// Each builder's widget is owned by the chrome; the toolbar may be none.
    FigureCanvasChrome(const std::function<QWidget *()> &canvas, const std::function<QWidget *()> &toolbar,
        const std::function<QWidget *(FigureCanvasChrome &)> &layers, QWidget *parent = nullptr);

    /// The best reported axes rectangle; the zero rectangle until something is reported.
    QRectF axes() const { return m_axes; }
    QRectF toolbarBounds() const { return m_toolbarBounds; }
    QWidget *canvas() const { return m_canvas; }
    QWidget *toolbar() const { return m_toolbar; }
    QWidget *layers() const { return m_layers; }

    /// Collects the reports again; reporters ask for it when their widget moves or resizes.
    void scheduleAxesUpdate();

Q_SIGNALS:
    /// The axes rectangle or the toolbar's frame changed.
    void layerGeometryChanged(const QRectF &axes, const QRectF &toolbarBounds);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateGeometryReports();

    QWidget *m_canvas = nullptr;
    QWidget *m_toolbar = nullptr;
    QPointer<QWidget> m_layers;
    QRectF m_axes;
    QRectF m_toolbarBounds;
    bool m_updateScheduled = false;
};

/// The narrow scrolling column of annotation tools beside a figure's canvas: 34 points wide,
/// the tools stacked 6 points apart with 12 points above and below, on the panel surface with a
/// rule along its leading edge.
class FigureAnnotationToolbarColumn : public QWidget
{
    Q_OBJECT

public:
    static constexpr int columnWidth = 34;

    /// Takes ownership of the @p tools.
    explicit FigureAnnotationToolbarColumn(const QList<QWidget *> &tools, QWidget *parent = nullptr);

    QScrollArea *scrollArea() const { return m_scroll; }
    /// Where the leading rule lies.
    QRect ruleRect() const { return m_rule->geometry(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollArea *m_scroll;
    QWidget *m_rule;
};

} // namespace korvane::ui

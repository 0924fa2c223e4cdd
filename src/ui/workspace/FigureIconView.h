// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QPainter;

namespace korvane::ui {

/// The icon of a choice in a workspace's action panels: a platform symbol, or, when the name
/// holds "(", a short written label (a function notation) drawn as text. Both take one colour
/// and scale with the size.
class FigureIconView : public QWidget
{
    Q_OBJECT

public:
    FigureIconView(const QString &icon, const QColor &color, double size, QWidget *parent = nullptr);

    /// Whether @p icon is drawn as text: it contains "(".
    static bool drawsAsText(const QString &icon);
    /// The text's size for a nominal @p size: 0.72 of it, at least 10 points.
    static double textSize(double size);
    /// Draws @p icon centred in @p frame.
    static void paint(QPainter &painter, const QRectF &frame, const QString &icon, const QColor &color, double size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    QColor m_color;
    double m_size;
};

} // namespace korvane::ui

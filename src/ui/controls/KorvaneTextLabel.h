// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/theme/KorvaneColor.h"

#include <QtGui/QFont>
#include <QtWidgets/QWidget>

namespace korvane::ui {

/// Draws @p text on one line in @p rect: shrunk down to @p minimumScale of @p font when it is
/// too wide, and cut with an ellipsis when even that does not fit.
void drawShrinkingText(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
    double minimumScale, Qt::Alignment alignment);

/// A text in one of the interface's fonts and palette colours: the enabled colour while the
/// label is enabled, `textMuted` (or another colour) when not. It either wraps onto as many
/// lines as its width needs, or stays on one line, shrinking to a minimum scale before it is
/// cut.
class KorvaneTextLabel : public QWidget
{
    Q_OBJECT

public:
    KorvaneTextLabel(
        const QString &text, const QFont &font, const KorvaneDynamicColor &color, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setColors(const KorvaneDynamicColor &enabled, const KorvaneDynamicColor &disabled);
    /// Wrapping labels keep their full height; one-line labels shrink to @p minimumScale.
    void setWraps(bool wraps);
    void setMinimumScale(double minimumScale);
    void setAlignment(Qt::Alignment alignment);
    /// The colour the text is drawn in now.
    QColor currentColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wraps; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    const KorvaneDynamicColor *m_color;
    const KorvaneDynamicColor *m_disabledColor;
    bool m_wraps = false;
    double m_minimumScale = 1.0;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/theme/KorvaneColor.h"

#include <QtWidgets/QWidget>

#include <optional>

namespace korvane::ui {

/// The look of one tab in a strip: its title on one line, an accessory (a close button, a
/// status dot) at the trailing end, the selection chrome behind a selected chip and a
/// `hairline` fill behind a hovered one. Clicks and accessibility texts are the caller's.
class KorvaneTabChip : public QWidget
{
    Q_OBJECT

public:
    /// Without @p width the chip takes all the width it is offered. Takes ownership of
    /// @p accessory.
    KorvaneTabChip(const QString &title, QWidget *accessory, bool isSelected, std::optional<double> width,
        double height, QWidget *parent = nullptr);

    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    bool isHovered() const { return m_isHovered; }
    QString title() const { return m_title; }
    QWidget *accessory() const { return m_accessory; }
    /// `selectionText` when selected, else `textSecondary`.
    const KorvaneDynamicColor &foreground() const;
    /// Where the title is drawn: between the padding and the accessory.
    QRectF titleRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyForeground();

    QString m_title;
    QWidget *m_accessory;
    bool m_isSelected;
    std::optional<double> m_width;
    bool m_isHovered = false;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/theme/KorvaneColor.h"

#include <QtWidgets/QAbstractButton>

namespace korvane::ui {

/// The resolved colour of a chrome colour for @p widget's appearance.
QColor chromeColor(const KorvaneDynamicColor &color, const QWidget *widget);

/// A square, icon-only button of the workspace chrome: the symbol in one colour centred in
/// its 26 × 26 frame, the whole square clickable, drawn at 45 % while disabled. Its tooltip
/// text is also its accessibility label.
class WorkspaceSymbolButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int side = 26;

    WorkspaceSymbolButton(const QString &symbol, const QString &label, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    /// Sets the tooltip and the accessibility label together.
    void setLabel(const QString &label);
    /// The colour of the symbol; `textSecondary` unless set.
    void setTint(const KorvaneDynamicColor &tint);
    const KorvaneDynamicColor &tint() const { return *m_tint; }
    /// The opacity the button is drawn at: 1, or 0.45 while disabled.
    double drawnOpacity() const { return isEnabled() ? 1.0 : 0.45; }

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    const KorvaneDynamicColor *m_tint = &KorvaneColor::textSecondary();
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/theme/KorvaneColor.h"

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QPainter;

namespace korvane::ui {

/// The icon-theme name standing in for one of the import page's symbols ("doc.text", "xmark",
/// ...); empty for a symbol without one.
QString dataImportThemeIconName(const QString &symbol);

/// Draws @p symbol in one colour, centred in @p frame. The symbols of the controls and the tabs
/// (a cross, a chevron, a plus sign, a check mark, the check boxes, a page and a stack) are
/// drawn by hand, since the icon theme of a bare desktop may lack them; the others come from
/// the icon theme when it has them.
void paintDataImportSymbol(QPainter &painter, const QString &symbol, const QRectF &frame, const QColor &tint);

/// A symbol of a fixed size in one of the palette's colours.
class DataImportSymbolView : public QWidget
{
    Q_OBJECT

public:
    DataImportSymbolView(const QString &symbol, const KorvaneDynamicColor &tint, int size, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol, const KorvaneDynamicColor &tint);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    const KorvaneDynamicColor *m_tint;
};

} // namespace korvane::ui

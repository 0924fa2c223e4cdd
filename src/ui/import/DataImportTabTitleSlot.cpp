// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportTabTitleSlot.h"

#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>

namespace korvane::ui {

DataImportTabTitleSlot::DataImportTabTitleSlot(const state::DataImportTabName &name, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
{
    setFont(KorvaneFont::control());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

state::DataImportTabName DataImportTabTitleSlot::fittedName() const
{
    return state::DataImportTabNaming::fitted(m_name, width(), &DataImportTabTitleSlot::measureTitle);
}

double DataImportTabTitleSlot::measureTitle(const QString &text)
{
    if (text.isEmpty())
        return 0.0;
    return std::ceil(QFontMetricsF(KorvaneFont::control()).horizontalAdvance(text));
}

QSize DataImportTabTitleSlot::sizeHint() const
{
    return {int(measureTitle(m_name.leadingContext + m_name.distinguishing + m_name.trailingContext)),
        int(std::ceil(QFontMetricsF(font()).height()))};
}

QSize DataImportTabTitleSlot::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void DataImportTabTitleSlot::paintEvent(QPaintEvent *)
{
    const state::DataImportTabName shown = fittedName();
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    const QColor muted = KorvaneColor::textMuted().resolved(korvaneEffectiveAppearance(this));
    const double leading = measureTitle(shown.leadingContext);
    const double trailing = measureTitle(shown.trailingContext);
    // The distinguishing part keeps its width before the contexts do, and is cut in its middle
    // only when it alone does not fit.
    const double available = std::max(0.0, width() - leading - trailing);
    const QString distinguishing = metrics.elidedText(shown.distinguishing, Qt::ElideMiddle, available);
    const double middle = std::min(available, metrics.horizontalAdvance(distinguishing));
    const int alignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    double x = 0.0;
    painter.setPen(muted);
    painter.drawText(QRectF(x, 0, leading, height()), alignment, shown.leadingContext);
    x += leading;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(x, 0, middle + 1, height()), alignment, distinguishing);
    x += middle;
    painter.setPen(muted);
    painter.drawText(QRectF(x, 0, trailing, height()), alignment, shown.trailingContext);
}

} // namespace korvane::ui

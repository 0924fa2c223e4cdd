// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportSheetPanel.h"

#include "ui/controls/KorvaneSurfaces.h"

#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

/// Keeps its children inside a rounded rectangle, so the bars' backgrounds follow the corners.
class RoundedStack : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), DataImportSheetPanel::cornerRadius, DataImportSheetPanel::cornerRadius);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
};

} // namespace

DataImportSheetPanel::DataImportSheetPanel(
    QWidget *tabStrip, QWidget *arrival, QWidget *parseBar, QWidget *content, QWidget *statusBar, QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    KorvaneSurface *surface = KorvaneSurface::floatingPanel(this);
    outer->addWidget(surface);
    // The surface's own margins leave room for its shadow.
    auto *inside = new QVBoxLayout(surface);
    inside->setContentsMargins(0, 0, 0, 0);
    m_stack = new RoundedStack(surface);
    inside->addWidget(m_stack);
    auto *column = new QVBoxLayout(m_stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tabStrip);
    column->addWidget(arrival);
    column->addWidget(parseBar);
    column->addWidget(content, 1);
    column->addWidget(statusBar);
}

} // namespace korvane::ui

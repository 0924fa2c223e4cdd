// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureCanvasChrome.h"

#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/WorkspaceSymbolButton.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace FigureLayerAxesPreference {

Value combined(const Value &earlier, const Value &later)
{
    Value merged = earlier;
    for (auto it = later.cbegin(); it != later.cend(); ++it) {
        const auto existing = merged.constFind(it.key());
        merged.insert(it.key(), existing == merged.cend() ? it.value() : existing.value().united(it.value()));
    }
    return merged;
}

QRectF axes(const Value &value)
{
    // QMap orders by precision: the last non-empty entry is the most precise.
    QRectF best;
    for (auto it = value.cbegin(); it != value.cend(); ++it) {
        if (!it.value().isEmpty() && !it.value().isNull())
            best = it.value();
    }
    return best;
}

QRectF reportedRect(const QSizeF &size, const QRectF &frame, const QRectF &rect)
{
    const double k = size.width() > 0 ? frame.width() / size.width() : 1.0;
    return {frame.x() + k * rect.x(), frame.y() + k * rect.y(), k * rect.width(), k * rect.height()};
}

} // namespace FigureLayerAxesPreference

namespace {

FigureCanvasChrome *enclosingChrome(const QWidget *widget)
{
    for (QWidget *ancestor = widget ? widget->parentWidget() : nullptr; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *chrome = qobject_cast<FigureCanvasChrome *>(ancestor))
            return chrome;
    }
    return nullptr;
}

} // namespace

FigureLayerAxesReporter::FigureLayerAxesReporter(QWidget &target, FigureLayerAxesPrecision precision, RectFunction rect)
    : QObject(&target)
    , m_precision(precision)
    , m_rect(std::move(rect))
{
    target.installEventFilter(this);
    if (FigureCanvasChrome *chrome = enclosingChrome(&target))
        chrome->scheduleAxesUpdate();
}

QWidget *FigureLayerAxesReporter::target() const
{
    return static_cast<QWidget *>(parent());
}

QRectF FigureLayerAxesReporter::rect() const
{
    const QSizeF size = target()->size();
    return m_rect ? m_rect(size) : QRectF(QPointF(0, 0), size);
}

bool FigureLayerAxesReporter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        if (FigureCanvasChrome *chrome = enclosingChrome(target()))
            chrome->scheduleAxesUpdate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

FigureLayerAxesReporter *figureLayerAxes(QWidget &widget, FigureLayerAxesPrecision precision)
{
    return new FigureLayerAxesReporter(widget, precision);
}

FigureCanvasChrome::FigureCanvasChrome(const std::function<QWidget *()> &canvas,
    const std::function<QWidget *()> &toolbar, const std::function<QWidget *(FigureCanvasChrome &)> &layers,
    QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("figure-layers-canvas"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 38, 0, 0);
    column->setSpacing(0);
    m_canvas = canvas ? canvas() : new QWidget;
    column->addWidget(m_canvas, 1);
    row->addLayout(column, 1);
    m_toolbar = toolbar ? toolbar() : nullptr;
    if (m_toolbar)
        row->addWidget(m_toolbar);
    if (layers) {
        m_layers = layers(*this);
        if (m_layers) {
            m_layers->setParent(this);
            m_layers->adjustSize();
            m_layers->move(0, 0);
            m_layers->raise();
        }
    }
    scheduleAxesUpdate();
}

void FigureCanvasChrome::scheduleAxesUpdate()
{
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_updateScheduled = false;
        updateGeometryReports();
    });
}

void FigureCanvasChrome::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_layers)
        m_layers->raise();
    scheduleAxesUpdate();
}

void FigureCanvasChrome::updateGeometryReports()
{
    // Reports from inside the overlay do not count.
    FigureLayerAxesPreference::Value value;
    for (QWidget *source : {m_canvas, m_toolbar}) {
        if (!source)
            continue;
        for (FigureLayerAxesReporter *reporter : source->findChildren<FigureLayerAxesReporter *>()) {
            QWidget *target = reporter->target();
            if (!target->isVisibleTo(this))
                continue;
            // A fitted content draws its widgets at a scale of its own.
            const double scale = analysisWorkspaceLiveFitScale(target) / analysisWorkspaceLiveFitScale(this);
            const QSizeF size = target->size();
            const QRectF frame(QPointF(target->mapTo(this, QPoint(0, 0))), size * scale);
            value = FigureLayerAxesPreference::combined(value,
                {{reporter->precision(), FigureLayerAxesPreference::reportedRect(size, frame, reporter->rect())}});
        }
    }
    const QRectF axes = FigureLayerAxesPreference::axes(value);
    const QRectF toolbarBounds = m_toolbar && m_toolbar->isVisibleTo(this) ? QRectF(m_toolbar->geometry()) : QRectF();
    if (axes == m_axes && toolbarBounds == m_toolbarBounds)
        return;
    m_axes = axes;
    m_toolbarBounds = toolbarBounds;
    Q_EMIT layerGeometryChanged(m_axes, m_toolbarBounds);
}

FigureAnnotationToolbarColumn::FigureAnnotationToolbarColumn(const QList<QWidget *> &tools, QWidget *parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea)
    , m_rule(new QWidget(this))
{
    setObjectName(QStringLiteral("figure-annotation-toolbar-column"));
    setFixedWidth(columnWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 12, 0, 12);
    stack->setSpacing(6);
    for (QWidget *tool : tools)
        stack->addWidget(tool, 0, Qt::AlignHCenter);
    stack->addStretch(1);
    content->setFixedWidth(columnWidth);
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_scroll);
    m_rule->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rule->setAutoFillBackground(true);
    QPalette palette = m_rule->palette();
    palette.setColor(QPalette::Window, chromeColor(KorvaneColor::rule(), this));
    m_rule->setPalette(palette);
}

void FigureAnnotationToolbarColumn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), chromeColor(KorvaneColor::surface(), this));
}

void FigureAnnotationToolbarColumn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The rule lies over the column, along its leading edge.
    m_rule->setGeometry(0, 0, 1, height());
    m_rule->raise();
}

} // namespace korvane::ui

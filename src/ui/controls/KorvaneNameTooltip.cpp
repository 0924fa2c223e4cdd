// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneNameTooltip.h"

#include "ui/controls/KorvaneAnchoredPanel.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/help/ContextualHelpScheduling.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cmath>

namespace korvane::ui {

namespace {

constexpr double wrapWidth = 400.0;
constexpr double maximumBubbleWidth = 420.0;

QTextOption wrapping()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The text wrapped at @p width: the width of its one line, or the whole width once it wraps,
// and the height of all lines.
QSizeF wrappedTextSize(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    double height = 0.0;
    double widest = 0.0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0.0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    return {lines > 1 ? width : widest, height};
}

// The bubble: the name on `surfaceElevated` with a `hairline` outline, never focused or
// clicked.
class KorvaneNameTooltipPanel : public QWidget
{
public:
    KorvaneNameTooltipPanel()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setFont(KorvaneFont::caption());
    }

    void setText(const QString &text)
    {
        m_text = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
        const QRectF bubble = rect();
        fillRoundedRect(painter, bubble, 4.0, KorvaneColor::surfaceElevated().resolved(appearance));
        strokeRoundedRectInside(painter, bubble, 4.0, KorvaneColor::hairline().resolved(appearance));
        painter.setPen(KorvaneColor::text().resolved(appearance));
        painter.setFont(font());
        painter.drawText(bubble.adjusted(10, 4, -10, -4), m_text, wrapping());
    }

private:
    QString m_text;
};

// Watches one element's hover for the presenter, without taking its clicks.
class KorvaneNameTooltipAnchor : public QObject
{
    Q_OBJECT

public:
    KorvaneNameTooltipAnchor(QWidget *element, KorvaneNameTooltipPresenter &presenter)
        : QObject(element)
        , m_element(element)
        , m_presenter(&presenter)
    {
        element->setAttribute(Qt::WA_Hover);
        element->installEventFilter(this);
    }

    ~KorvaneNameTooltipAnchor() override { endHover(); }

    QString text;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_element)
            return false;
        switch (event->type()) {
        case QEvent::Enter:
            m_isHovering = true;
            if (m_presenter)
                m_presenter->hoverBegan(text, m_element);
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            endHover();
            break;
        case QEvent::ParentChange:
            if (!m_element->parentWidget())
                endHover();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void endHover()
    {
        if (!m_isHovering)
            return;
        m_isHovering = false;
        if (m_presenter && m_element)
            m_presenter->hoverEnded(m_element);
    }

    QWidget *m_element;
    QPointer<KorvaneNameTooltipPresenter> m_presenter;
    bool m_isHovering = false;
};

} // namespace

KorvaneNameTooltipPresenter &KorvaneNameTooltipPresenter::shared()
{
    static ContextualHelpTaskScheduler scheduler;
    static QPointer<KorvaneNameTooltipPresenter> presenter;
    if (!presenter)
        presenter = new KorvaneNameTooltipPresenter(scheduler, QCoreApplication::instance());
    return *presenter;
}

KorvaneNameTooltipPresenter::KorvaneNameTooltipPresenter(ContextualHelpScheduling &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{ }

KorvaneNameTooltipPresenter::~KorvaneNameTooltipPresenter()
{
    cancelScheduledAction(m_pendingShow);
    cancelScheduledAction(m_warmExpiry);
    removePanel();
    delete m_panel;
}

void KorvaneNameTooltipPresenter::hoverBegan(const QString &text, QWidget *anchor)
{
    cancelScheduledAction(m_pendingShow);
    m_activeAnchor = anchor;
    if (m_visibleText || m_isWarm) {
        show(text, anchor);
        return;
    }
    m_pendingShow = m_scheduler.schedule(
        coldDelay, [this, alive = std::weak_ptr<int>(m_alive), anchor = QPointer<QWidget>(anchor), text] {
            if (alive.expired() || !anchor || anchor != m_activeAnchor)
                return;
            m_pendingShow.reset();
            show(text, anchor);
        });
}

void KorvaneNameTooltipPresenter::hoverEnded(QWidget *anchor)
{
    if (!m_activeAnchor || m_activeAnchor != anchor)
        return;
    cancelScheduledAction(m_pendingShow);
    m_activeAnchor.clear();
    hide();
}

void KorvaneNameTooltipPresenter::dismiss()
{
    cancelScheduledAction(m_pendingShow);
    cancelScheduledAction(m_warmExpiry);
    m_isWarm = false;
    m_activeAnchor.clear();
    removePanel();
}

QSizeF KorvaneNameTooltipPresenter::bubbleSize(const QString &text)
{
    const QSizeF textSize = wrappedTextSize(text, KorvaneFont::systemFont(10), wrapWidth);
    return {std::min(std::ceil(textSize.width()) + 20.0 + 2.0, maximumBubbleWidth),
        std::ceil(textSize.height()) + 8.0 + 2.0};
}

QRectF KorvaneNameTooltipPresenter::bubbleFrame(const QRectF &anchor, const QRectF &visibleArea, const QSizeF &size)
{
    // The right-hand limit wins when the bubble is wider than the area.
    double x = anchor.center().x() - size.width() / 2.0;
    x = std::max(x, visibleArea.left() + 8.0);
    x = std::min(x, visibleArea.right() - size.width() - 8.0);
    double y = anchor.bottom() + 4.0;
    if (y + size.height() > visibleArea.bottom() - 8.0)
        y = std::max(anchor.top() - 4.0 - size.height(), visibleArea.top() + 8.0);
    return {QPointF(x, y), size};
}

void KorvaneNameTooltipPresenter::show(const QString &text, QWidget *anchor)
{
    if (!anchor || !anchor->isVisible())
        return;
    cancelScheduledAction(m_warmExpiry);
    m_isWarm = false;
    if (!m_panel)
        m_panel = new KorvaneNameTooltipPanel;
    auto *panel = static_cast<KorvaneNameTooltipPanel *>(m_panel.data());
    const QSizeF size = bubbleSize(text);
    QWidget *window = anchor->window();
    const QRectF anchorRect(anchor->mapToGlobal(QPointF(0, 0)), QSizeF(anchor->size()));
    QRectF area;
    if (const QScreen *screen = anchor->screen())
        area = screen->availableGeometry();
    else if (const QScreen *primary = QGuiApplication::primaryScreen())
        area = primary->availableGeometry();
    else
        area = window->frameGeometry();
    // A child window of the anchor's window, so it follows that window's appearance and stays
    // above it.
    if (panel->parentWidget() != window)
        panel->setParent(window, panel->windowFlags());
    panel->setText(text);
    panel->setGeometry(bubbleFrame(anchorRect, area, size).toAlignedRect());
    panel->show();
    panel->raise();
    m_visibleText = text;
    if (!m_dismissalMonitor) {
        const auto alive = std::weak_ptr<int>(m_alive);
        m_dismissalMonitor = std::make_unique<KorvanePanelDismissalMonitor>(
            KorvanePanelDismissalMonitor::nameTooltipEvents(),
            [this, alive](QEvent *) { return alive.expired() || handleMonitoredEvent(); },
            [this, alive] {
                if (!alive.expired())
                    dismiss();
            });
    }
}

void KorvaneNameTooltipPresenter::hide()
{
    if (!m_visibleText)
        return;
    removePanel();
    m_isWarm = true;
    cancelScheduledAction(m_warmExpiry);
    m_warmExpiry = m_scheduler.schedule(warmWindow, [this, alive = std::weak_ptr<int>(m_alive)] {
        if (alive.expired())
            return;
        m_isWarm = false;
        m_warmExpiry.reset();
    });
}

bool KorvaneNameTooltipPresenter::handleMonitoredEvent()
{
    cancelScheduledAction(m_pendingShow);
    hide();
    return true;
}

void KorvaneNameTooltipPresenter::removePanel()
{
    if (m_dismissalMonitor) {
        m_dismissalMonitor->invalidate();
        m_dismissalMonitor.reset();
    }
    if (m_panel) {
        m_panel->hide();
        m_panel->setParent(nullptr, m_panel->windowFlags());
    }
    m_visibleText.reset();
}

void korvaneNameTooltip(QWidget *element, const QString &text, KorvaneNameTooltipPresenter &presenter)
{
    auto *anchor = element->findChild<KorvaneNameTooltipAnchor *>(QString(), Qt::FindDirectChildrenOnly);
    if (!anchor)
        anchor = new KorvaneNameTooltipAnchor(element, presenter);
    anchor->text = text;
}

} // namespace korvane::ui

#include "KorvaneNameTooltip.moc"

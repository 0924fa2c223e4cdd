// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportFileTab.h"

#include "ui/controls/KorvaneAccessibility.h"
#include "ui/controls/KorvaneNameTooltip.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportFileTabStrip.h"
#include "ui/import/DataImportSymbol.h"
#include "ui/import/DataImportTabTitleSlot.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>

#include <cmath>

namespace korvane::ui {

namespace {

constexpr double sizeTextMinimumTabWidth = 150.0;

/// The tab's close control: a cross drawn only while it shows, keeping its place otherwise.
class CloseControl : public QAbstractButton
{
public:
    explicit CloseControl(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(14, 14);
        setToolTip(QStringLiteral("Close File"));
        setCursor(Qt::ArrowCursor);
    }

    bool isShown() const { return m_shown; }
    void setShown(bool shown)
    {
        if (shown == m_shown)
            return;
        m_shown = shown;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_shown)
            return;
        QPainter painter(this);
        paintDataImportSymbol(painter, QStringLiteral("xmark"), QRectF(rect()).adjusted(2, 2, -2, -2),
            palette().color(QPalette::WindowText));
    }

private:
    bool m_shown = false;
};

/// The capsule that counts a combined file's sources and opens their list.
class SourcesControl : public QAbstractButton
{
public:
    SourcesControl(const QString &title, QWidget *parent)
        : QAbstractButton(parent)
    {
        setText(title);
        setFont(KorvaneFont::micro());
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        return {int(std::ceil(metrics.horizontalAdvance(text()) + 8)), int(std::ceil(metrics.height() + 2))};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
        QPainterPath capsule;
        capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        painter.fillPath(capsule, KorvaneColor::surfaceInset().resolved(appearance));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

/// The 6-point dot of a new tab.
class NewDot : public QWidget
{
public:
    NewDot() { setFixedSize(6, 6); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(KorvaneColor::accent().resolved(korvaneEffectiveAppearance(this)));
        painter.drawEllipse(QRectF(rect()));
    }
};

state::DataImportSelectionModifiers modifiers(Qt::KeyboardModifiers keys)
{
    state::DataImportSelectionModifiers made;
    // Ctrl stands for Command on this platform.
    if (keys & Qt::ControlModifier)
        made |= state::DataImportSelectionModifier::command;
    if (keys & Qt::ShiftModifier)
        made |= state::DataImportSelectionModifier::shift;
    return made;
}

} // namespace

DataImportFileTab::DataImportFileTab(const state::DataImportSheetTab &tab, bool isSelected, double width,
    const std::optional<QString> &sourceSummary, const std::optional<QString> &assistantName,
    DataImportFileTabStrip &strip)
    : KorvaneTabChip(QString(), new QWidget, isSelected, width, 28.0)
    , m_tab(tab)
    , m_strip(strip)
    , m_titlePart(new QWidget(this))
    , m_titleSlot(new DataImportTabTitleSlot(tab.name))
    , m_close(new CloseControl(accessory()))
{
    setObjectName(QStringLiteral("data-import-file-tab"));
    auto *title = new QHBoxLayout(m_titlePart);
    title->setContentsMargins(0, 0, 0, 0);
    title->setSpacing(4);
    m_titlePart->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->addWidget(new DataImportSymbolView(
        tab.directSourceCount >= 1 ? QStringLiteral("square.stack") : QStringLiteral("doc.text"),
        isSelected ? KorvaneColor::selectionText() : KorvaneColor::textSecondary(), 10));
    title->addWidget(m_titleSlot, 1);
    if (tab.isNew)
        title->addWidget(new NewDot);

    auto *end = new QHBoxLayout(accessory());
    end->setContentsMargins(0, 0, 0, 0);
    end->setSpacing(2);
    if (width >= sizeTextMinimumTabWidth) {
        QFont font = KorvaneFont::micro();
        font.setStyleHint(QFont::Monospace);
        auto *size = new KorvaneTextLabel(
            QString::number(tab.rowCount) + QStringLiteral("\u00D7") + QString::number(tab.columnCount), font,
            KorvaneColor::textMuted());
        m_sizeLabel = size;
        end->addWidget(size);
    }
    if (tab.directSourceCount >= 1) {
        m_sources = new SourcesControl(DataImportFileTabStrip::sourcesTitle(tab.directSourceCount), accessory());
        connect(m_sources, &QAbstractButton::clicked, this, [this] { m_strip.showSources(m_tab.id, m_sources); });
        end->addWidget(m_sources);
    }
    if (assistantName) {
        m_hasAssistantMark = true;
        auto *mark = new DataImportSymbolView(QStringLiteral("link"), KorvaneColor::accentText(), 10);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        mark->setToolTip(QStringLiteral("Slave: ") + *assistantName);
        end->addWidget(mark);
    }
    end->addWidget(m_close);
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_strip.m_actions.onClose)
            m_strip.m_actions.onClose(m_tab.file);
    });
    setCloseControlShown(isSelected || strip.hoveredTabID() == tab.id);

    const QString label = DataImportFileTabStrip::accessibilityLabel(tab, sourceSummary);
    setAccessibleName(label);
    setKorvaneAccessibilitySelected(this, isSelected);
    setKorvaneAccessibilityActions(this,
        [this] {
            if (m_strip.m_actions.onClick)
                m_strip.m_actions.onClick(m_tab.id, {});
        },
        { { QStringLiteral("Close File"), [this] {
               if (m_strip.m_actions.onClose)
                   m_strip.m_actions.onClose(m_tab.file);
           } } });
    korvaneNameTooltip(
        this, sourceSummary ? tab.name.fullName + QLatin1Char('\n') + *sourceSummary : tab.name.fullName);
}

std::optional<QString> DataImportFileTab::sizeText() const
{
    if (!m_sizeLabel)
        return std::nullopt;
    return static_cast<KorvaneTextLabel *>(m_sizeLabel)->text();
}

void DataImportFileTab::setCloseControlShown(bool shown)
{
    static_cast<CloseControl *>(m_close)->setShown(shown);
}

bool DataImportFileTab::isCloseControlShown() const
{
    return static_cast<const CloseControl *>(m_close)->isShown();
}

void DataImportFileTab::resizeEvent(QResizeEvent *event)
{
    KorvaneTabChip::resizeEvent(event);
    m_titlePart->setGeometry(titleRect().toRect());
}

void DataImportFileTab::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        KorvaneTabChip::mousePressEvent(event);
        return;
    }
    // The arrow keys move on from the clicked tab.
    m_strip.tabArea()->setFocus(Qt::MouseFocusReason);
    if (m_strip.m_actions.onClick)
        m_strip.m_actions.onClick(m_tab.id, modifiers(event->modifiers()));
    event->accept();
}

void DataImportFileTab::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu;
    m_strip.fillTabContextMenu(menu, m_tab);
    menu.exec(event->globalPos());
}

void DataImportFileTab::enterEvent(QEnterEvent *event)
{
    KorvaneTabChip::enterEvent(event);
    m_strip.tabHovered(m_tab.id, true);
}

void DataImportFileTab::leaveEvent(QEvent *event)
{
    KorvaneTabChip::leaveEvent(event);
    m_strip.tabHovered(m_tab.id, false);
}

} // namespace korvane::ui

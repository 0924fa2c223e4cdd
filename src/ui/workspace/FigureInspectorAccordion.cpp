// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureInspectorAccordion.h"

#include "ui/controls/KorvaneAccessibility.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/WorkspaceSymbolButton.h"
#include "ui/workspace/WorkspaceSymbols.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

constexpr double labelSpacing = 6;
constexpr double chevronWidth = 10;
constexpr double symbolWidth = 16;

/// The header's toggle: the whole label, chevron to summary, is its click target.
class AccordionToggle : public QAbstractButton
{
public:
    explicit AccordionToggle(AnalysisWorkspaceAccordionHeader *header)
        : QAbstractButton(header)
        , m_header(header)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override { return {120, m_header->rowHeight()}; }
    QSize minimumSizeHint() const override { return {0, m_header->rowHeight()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const AnalysisWorkspaceAccordionHeader::Options &options = m_header->options();
        const bool nested = m_header->isNested();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_header->toggleOpacity());
        const QColor foreground
            = chromeColor(nested ? (options.isOpen ? KorvaneColor::text() : KorvaneColor::textSecondary())
                                 : (options.isOpen ? KorvaneColor::selectionText() : KorvaneColor::text()),
                this);
        const double trailing = m_header->accessory() ? 0 : 12;
        double x = nested ? 24 : 12;
        const double right = width() - trailing;
        const double middle = height() / 2.0;

        // The chevron turns a quarter clockwise to point down while open.
        const QRectF chevron(x, middle - 5, chevronWidth, 10);
        painter.save();
        painter.translate(chevron.center());
        if (options.isOpen)
            painter.rotate(90);
        painter.translate(-chevron.center());
        paintWorkspaceSymbol(painter, QStringLiteral("chevron.right"), chevron.adjusted(1, 1, -1, -1), foreground);
        painter.restore();
        x += chevronWidth + labelSpacing;
        if (options.systemImage) {
            paintWorkspaceSymbol(painter, *options.systemImage, QRectF(x + 1.5, middle - 6.5, 13, 13), foreground);
            x += symbolWidth + labelSpacing;
        }

        // The summary keeps its room at the trailing end while closed; the title takes the rest.
        const QFont &summaryFont = KorvaneFont::caption();
        double summaryWidth = 0;
        if (!options.isOpen && !options.summary.text.isEmpty()) {
            const double textWidth = QFontMetricsF(summaryFont).horizontalAdvance(options.summary.text);
            summaryWidth = std::min(textWidth + (options.summary.isWarning ? 16 : 0), std::max(0.0, right - x - 60));
        }
        const QFont &titleFont = nested ? KorvaneFont::control() : KorvaneFont::section();
        painter.setFont(titleFont);
        painter.setPen(foreground);
        const double titleRight = right - (summaryWidth > 0 ? summaryWidth + labelSpacing : 0);
        const QRectF titleRect(x, 0, std::max(0.0, titleRight - x), height());
        painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(titleFont).elidedText(options.title, Qt::ElideRight, titleRect.width()));

        if (summaryWidth > 0) {
            const QColor summaryColor = chromeColor(
                options.summary.isWarning ? KorvaneColor::warningText() : KorvaneColor::textMuted(), this);
            double sx = right - summaryWidth;
            if (options.summary.isWarning) {
                paintWorkspaceSymbol(painter, QStringLiteral("exclamationmark.triangle.fill"),
                    QRectF(sx, middle - 5, 10, 10), summaryColor);
                sx += 16;
            }
            painter.setFont(summaryFont);
            painter.setPen(summaryColor);
            const QRectF summaryRect(sx, 0, right - sx, height());
            painter.drawText(summaryRect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(summaryFont).elidedText(options.summary.text, Qt::ElideRight, summaryRect.width()));
        }
    }

private:
    AnalysisWorkspaceAccordionHeader *m_header;
};

} // namespace

AnalysisWorkspaceAccordionHeader::AnalysisWorkspaceAccordionHeader(Options options, QWidget *accessory, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_toggle(new AccordionToggle(this))
    , m_accessory(accessory)
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, m_accessory ? 12 : 0, 0);
    m_row->setSpacing(6);
    m_row->addWidget(m_toggle, 1);
    if (m_accessory)
        m_row->addWidget(m_accessory, 0, Qt::AlignVCenter);

    connect(m_toggle, &QAbstractButton::clicked, this, [this] {
        // A copy: the action may give the header new options.
        const std::function<void()> action = m_options.onToggle;
        if (action)
            action();
    });
    setOptions(m_options);
}

void AnalysisWorkspaceAccordionHeader::setOptions(Options options)
{
    m_options = std::move(options);
    m_toggle->setEnabled(m_options.isEnabled);
    m_toggle->setAccessibleName(m_options.toggleLabel.value_or(QString()));
    m_toggle->setToolTip(m_options.toggleLabel ? m_options.toggleHelp.value_or(*m_options.toggleLabel) : QString());
    // The summary is read out only while it shows, that is while closed.
    const bool showsSummary = !m_options.isOpen && !m_options.summary.text.isEmpty();
    m_toggle->setAccessibleDescription(showsSummary
            ? (m_options.summary.isWarning ? QStringLiteral("Warning ") : QString()) + m_options.summary.text
            : QString());
    setKorvaneAccessibilityValue(m_toggle, accessibilityValue());
    applyNesting();
    m_toggle->update();
}

bool AnalysisWorkspaceAccordionHeader::isNested() const
{
    return analysisWorkspaceAccordionIsNested(this);
}

QString AnalysisWorkspaceAccordionHeader::accessibilityValue() const
{
    if (!m_options.isEnabled)
        return QStringLiteral("Unavailable");
    return m_options.isOpen ? QStringLiteral("Expanded") : QStringLiteral("Collapsed");
}

bool AnalysisWorkspaceAccordionHeader::event(QEvent *event)
{
    // Nesting comes from the surroundings, known once the header is placed.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        applyNesting();
    return QWidget::event(event);
}

void AnalysisWorkspaceAccordionHeader::applyNesting()
{
    setFixedHeight(rowHeight());
    update();
}

void AnalysisWorkspaceAccordionHeader::paintEvent(QPaintEvent *)
{
    if (!m_options.isOpen || isNested())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), chromeColor(KorvaneColor::selectionSoft(), this));
}

AnalysisWorkspaceAccordionRule::AnalysisWorkspaceAccordionRule(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AnalysisWorkspaceAccordionRule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), chromeColor(KorvaneColor::rowSeparator(), this));
}

FigureInspectorAccordion::FigureInspectorAccordion(const QString &title, const QString &summary,
    KorvaneBinding<FigureInspectorSectionSelection> selection, bool summaryIsWarning, ContentBuilder content,
    QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_summary(summary)
    , m_selection(std::move(selection))
    , m_summaryIsWarning(summaryIsWarning)
    , m_build(std::move(content))
    , m_column(new QVBoxLayout(this))
    , m_contentArea(new QWidget(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    auto *contentLayout = new QVBoxLayout(m_contentArea);
    contentLayout->setContentsMargins(12, 12, 12, 12);
    contentLayout->setSpacing(0);
    // Accordions inside the content draw nested.
    setAnalysisWorkspaceAccordionIsNested(*m_contentArea, true);
    m_column->addWidget(m_contentArea);
    m_column->addWidget(new AnalysisWorkspaceAccordionRule(this));
    refresh();
}

bool FigureInspectorAccordion::isOpen() const
{
    return m_selection().isOpen(m_title);
}

void FigureInspectorAccordion::refresh()
{
    const bool open = isOpen();
    const AnalysisWorkspaceAccordionHeader::Options options {m_title, std::nullopt, open, true, std::nullopt,
        std::nullopt, [this] { toggle(); }, {m_summary, m_summaryIsWarning}};
    if (m_header) {
        m_header->setOptions(options);
    } else {
        m_header = new AnalysisWorkspaceAccordionHeader(options, nullptr, this);
        m_column->insertWidget(0, m_header);
    }
    if (m_shownOpen == open)
        return;
    m_shownOpen = open;
    // A closed section does not build its content.
    delete m_content;
    m_content = nullptr;
    if (open && m_build) {
        m_content = m_build();
        if (m_content)
            m_contentArea->layout()->addWidget(m_content);
    }
    m_contentArea->setVisible(m_content != nullptr);
}

void FigureInspectorAccordion::toggle()
{
    m_selection.set(m_selection().toggled(m_title));
    Q_EMIT selectionWritten();
    refresh();
}

} // namespace korvane::ui

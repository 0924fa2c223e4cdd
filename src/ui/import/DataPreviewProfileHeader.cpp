// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataPreviewProfileHeader.h"

#include "state/imports/DataImportColumnProfileCache.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/import/DataPreviewTableController.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

namespace korvane::ui {

namespace {

using Profile = state::DataImportColumnProfile;
using Controller = DataPreviewTableController;

// Inside a section: 8 points on each side make the 16-point gap between columns, 4 above and
// below are the header row's inset; the cell's own content sits 4 points further in.
constexpr int slotInsetX = 8;
constexpr int slotInsetY = 4;
constexpr int contentInset = 4;
constexpr int titleHeight = 16;
constexpr int graphicHeight = 18;
constexpr int rowSpacing = 3;

/// The histogram: bars on the bottom edge, the tallest full height, empty bins not drawn.
void paintHistogram(QPainter &painter, const QRectF &frame, const QList<qint64> &bins, const QColor &fill)
{
    if (bins.isEmpty())
        return;
    const qint64 tallest = std::max<qint64>(1, *std::max_element(bins.cbegin(), bins.cend()));
    const double slot = frame.width() / double(bins.size());
    const double barWidth = std::max(1.0, slot - 1.0);
    for (qsizetype i = 0; i < bins.size(); ++i) {
        const qint64 count = bins.at(i);
        if (count <= 0)
            continue;
        const double height = std::max(1.0, frame.height() * double(count) / double(tallest));
        painter.fillRect(QRectF(frame.left() + slot * double(i), frame.bottom() - height, barWidth, height), fill);
    }
}

/// The category bar: one segment per top category by its share, then the rest, in a capsule.
void paintCategoryBar(QPainter &painter, const QRectF &row, const QList<state::DataImportCategoryShare> &top,
    const KorvaneColorAppearance &appearance)
{
    const QRectF bar(row.left(), row.center().y() - 3.0, row.width(), 6.0);
    QPainterPath capsule;
    capsule.addRoundedRect(bar, 3.0, 3.0);
    painter.save();
    painter.setClipPath(capsule);
    const double available = bar.width();
    const KorvaneDynamicColor *palette[] = {&KorvaneColor::textSecondary(), &KorvaneColor::textMuted(),
        &KorvaneColor::rule()};
    double x = bar.left();
    for (qsizetype k = 0; k < top.size(); ++k) {
        const double width = std::max(1.0, top.at(k).share * available - 1.0);
        painter.fillRect(QRectF(x, bar.top(), width, bar.height()), palette[std::min<qsizetype>(k, 2)]->resolved(appearance));
        x += width + 1.0;
    }
    if (x < bar.right())
        painter.fillRect(QRectF(x, bar.top(), bar.right() - x, bar.height()), KorvaneColor::surfaceInset().resolved(appearance));
    painter.restore();
}

} // namespace

DataPreviewProfileHeader::DataPreviewProfileHeader(DataPreviewTableController &controller, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_controller(controller)
    , m_renameField(new QLineEdit(viewport()))
{
    setObjectName(QStringLiteral("data-preview-profile-header"));
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultSectionSize(sectionWidth);
    setMinimumSectionSize(sectionWidth);
    setFixedHeight(headerHeight);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    m_renameField->setObjectName(QStringLiteral("data-preview-rename-field"));
    m_renameField->setPlaceholderText(QStringLiteral("Column name"));
    m_renameField->setFont(KorvaneFont::monoCaption());
    m_renameField->setFrame(false);
    m_renameField->hide();
    m_renameField->installEventFilter(this);
    connect(m_renameField, &QLineEdit::textEdited, this,
        [this](const QString &text) { m_controller.setEditingName(text); });
    connect(m_renameField, &QLineEdit::returnPressed, this, &DataPreviewProfileHeader::commitRenameField);

    m_singleClick.setSingleShot(true);
    m_singleClick.setInterval(QApplication::doubleClickInterval());
    connect(&m_singleClick, &QTimer::timeout, this, [this] {
        const int section = std::exchange(m_pendingClickSection, -1);
        clickSection(section);
    });
    connect(&m_controller.profileCache(), &state::DataImportColumnProfileCache::resultsChanged, this, [this] {
        fitSections();
        viewport()->update();
    });
}

void DataPreviewProfileHeader::setColumns(const QList<model::DataColumn> &columns, const model::DataFile &file)
{
    m_columns = columns;
    m_file = file;
    fitSections();
    requestProfiles();
    syncViewState();
    viewport()->update();
}

void DataPreviewProfileHeader::requestProfiles()
{
    for (const model::DataColumn &column : m_columns)
        m_controller.profileCache().requestProfile(column);
}

void DataPreviewProfileHeader::setActionsMenuBuilder(std::function<QMenu *(const model::DataColumn &, QWidget *)> builder)
{
    m_menuBuilder = std::move(builder);
}

void DataPreviewProfileHeader::fitSections()
{
    // Like a grid column, a cell takes the width its one-line content asks for, at least 120.
    constexpr int widest = 360;
    const QFontMetricsF badge(KorvaneFont::monospacedSystemFont(10));
    const QFontMetricsF name(KorvaneFont::caption());
    for (qsizetype i = 0; i < m_columns.size() && i < count(); ++i) {
        const model::DataColumn &column = m_columns.at(i);
        const std::optional<Profile> profile = m_controller.profileCache().cachedProfile(column);
        const Controller::Summary summary = Controller::summary(profile, column, Controller::isEmptyColumn(column));
        const QFontMetricsF summaryMetrics(summary.monospaced ? KorvaneFont::monoCaption() : KorvaneFont::micro());
        const double title = badge.horizontalAdvance(QStringLiteral("123")) + 8 + 4 + name.horizontalAdvance(column.name) + 18;
        const double content = std::max({120.0 - 2 * contentInset, title, summaryMetrics.horizontalAdvance(summary.text) + 2});
        const int width = std::min(widest, int(std::ceil(content)) + 2 * contentInset + 2 * slotInsetX);
        if (sectionSize(int(i)) != width)
            resizeSection(int(i), width);
    }
}

const model::DataColumn *DataPreviewProfileHeader::columnAt(int section) const
{
    return section >= 0 && section < m_columns.size() ? &m_columns.at(section) : nullptr;
}

int DataPreviewProfileHeader::sectionOf(const QUuid &columnId) const
{
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).id == columnId)
            return int(i);
    }
    return -1;
}

QRect DataPreviewProfileHeader::cellRect(int section) const
{
    const QRect slot(sectionViewportPosition(section), 0, sectionSize(section), height());
    return slot.adjusted(slotInsetX, slotInsetY, -slotInsetX, -slotInsetY);
}

QRect DataPreviewProfileHeader::actionsButtonRect(int section) const
{
    const QRect cell = cellRect(section);
    return QRect(cell.right() - 2 - 18, cell.top() + 2, 18, 14);
}

QString DataPreviewProfileHeader::cellToolTip(int section) const
{
    const model::DataColumn *column = columnAt(section);
    return column ? Controller::tooltip(Controller::isEmptyColumn(*column)) : QString();
}

QSize DataPreviewProfileHeader::sizeHint() const
{
    return QSize(QHeaderView::sizeHint().width(), headerHeight);
}

void DataPreviewProfileHeader::paintEvent(QPaintEvent *event)
{
    const QColor band = KorvaneColor::surfaceInset().resolved(korvaneEffectiveAppearance(this));
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), band);
    }
    QHeaderView::paintEvent(event);
    // The band runs on past the last column, where the style would draw an empty header.
    QPainter painter(viewport());
    const int end = count() > 0 ? sectionViewportPosition(count() - 1) + sectionSize(count() - 1) : 0;
    if (end < viewport()->width())
        painter.fillRect(QRect(end, 0, viewport()->width() - end, viewport()->height()), band);
    painter.fillRect(QRect(0, viewport()->height() - 1, viewport()->width(), 1),
        KorvaneColor::rule().resolved(korvaneEffectiveAppearance(this)));
}

void DataPreviewProfileHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const model::DataColumn *column = columnAt(logicalIndex);
    if (!column)
        return;
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const QRectF cell = QRectF(rect).adjusted(slotInsetX, slotInsetY, -slotInsetX, -slotInsetY);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_controller.editingColumnId() == column->id) {
        strokeRoundedRect(*painter, cell.adjusted(0.75, 0.75, -0.75, -0.75), 4.0,
            KorvaneColor::accent().resolved(appearance), 1.5);
        painter->restore();
        return;
    }
    const bool isEmpty = Controller::isEmptyColumn(*column);
    const bool isHovered = m_controller.hoveredColumnId() == column->id;
    if (isEmpty) {
        fillRoundedRect(*painter, cell, 4.0, KorvaneColor::warningSoft().resolved(appearance));
        QColor border = KorvaneColor::warning().resolved(appearance);
        border.setAlphaF(border.alphaF() * 0.3f);
        strokeRoundedRectInside(*painter, cell, 4.0, border);
    } else if (isHovered) {
        fillRoundedRect(*painter, cell, 4.0, KorvaneColor::accentSoft().resolved(appearance));
    }

    const QRectF content = cell.adjusted(contentInset, contentInset, -contentInset, -contentInset);
    // Title row: the kind badge, the name, and room for the actions button.
    const QFont badgeFont = KorvaneFont::monospacedSystemFont(10);
    const QString badge = Controller::isTextColumn(*column) ? QStringLiteral("Aa") : QStringLiteral("123");
    const double badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(badge) + 8.0;
    const QRectF badgeRect(content.left(), content.top() + 1, badgeWidth, titleHeight - 2);
    fillRoundedRect(*painter, badgeRect, badgeRect.height() / 2.0, KorvaneColor::surfaceInset().resolved(appearance));
    painter->setFont(badgeFont);
    painter->setPen(KorvaneColor::textSecondary().resolved(appearance));
    painter->drawText(badgeRect, Qt::AlignCenter, badge);
    const QRectF nameRect(badgeRect.right() + 4, content.top(), content.width() - badgeWidth - 4 - 18, titleHeight);
    painter->setFont(KorvaneFont::caption());
    painter->setPen(KorvaneColor::text().resolved(appearance));
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(KorvaneFont::caption()).elidedText(column->name, Qt::ElideRight, nameRect.width()));

    // The profile graphic.
    const std::optional<Profile> profile = m_controller.profileCache().cachedProfile(*column);
    const QRectF graphic(content.left(), content.top() + titleHeight + rowSpacing, content.width(), graphicHeight);
    if (!profile) {
        if (!isEmpty)
            fillRoundedRect(*painter, graphic, 4.0, KorvaneColor::surfaceInset().resolved(appearance));
    } else if (profile->kind == Profile::Kind::numeric) {
        QColor bar = KorvaneColor::textMuted().resolved(appearance);
        bar.setAlphaF(bar.alphaF() * 0.55f);
        painter->setRenderHint(QPainter::Antialiasing, false);
        paintHistogram(*painter, graphic, profile->histogram, bar);
        painter->setRenderHint(QPainter::Antialiasing);
    } else if (profile->kind == Profile::Kind::text) {
        paintCategoryBar(*painter, graphic, profile->top, appearance);
    }

    // The summary line.
    const Controller::Summary summary = Controller::summary(profile, *column, isEmpty);
    const QFont &summaryFont = summary.monospaced ? KorvaneFont::monoCaption() : KorvaneFont::micro();
    const KorvaneDynamicColor &summaryColor = summary.style == Controller::Summary::Style::warning
        ? KorvaneColor::warningText()
        : summary.style == Controller::Summary::Style::secondary ? KorvaneColor::textSecondary()
                                                                 : KorvaneColor::textMuted();
    const QRectF summaryRect(content.left(), graphic.bottom() + rowSpacing, content.width(), 14);
    painter->setFont(summaryFont);
    painter->setPen(summaryColor.resolved(appearance));
    painter->drawText(summaryRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(summaryFont).elidedText(summary.text, Qt::ElideRight, summaryRect.width()));

    // The actions button, seen only while the pointer is over the cell.
    if (isHovered) {
        painter->setFont(KorvaneFont::caption());
        painter->setPen(KorvaneColor::textSecondary().resolved(appearance));
        painter->drawText(QRectF(actionsButtonRect(logicalIndex)).translated(rect.left() - sectionViewportPosition(logicalIndex), 0),
            Qt::AlignCenter, QStringLiteral("\u22EF"));
    }
    painter->restore();
}

void DataPreviewProfileHeader::syncViewState()
{
    placeRenameField();
    viewport()->update();
}

void DataPreviewProfileHeader::placeRenameField()
{
    const std::optional<QUuid> &editing = m_controller.editingColumnId();
    const int section = editing ? sectionOf(*editing) : -1;
    if (section < 0) {
        if (m_renameField->isVisible()) {
            const QSignalBlocker quiet(m_renameField);
            m_renameField->hide();
        }
        return;
    }
    const QRect cell = cellRect(section);
    m_renameField->setGeometry(cell.adjusted(4, (cell.height() - 22) / 2, -4, -(cell.height() - 22) / 2));
    if (m_renameField->text() != m_controller.editingName())
        m_renameField->setText(m_controller.editingName());
    if (!m_renameField->isVisible()) {
        m_renameField->show();
        m_renameField->selectAll();
    }
    if (m_controller.headerFocused() && !m_renameField->hasFocus())
        m_renameField->setFocus(Qt::OtherFocusReason);
}

void DataPreviewProfileHeader::commitRenameField()
{
    const std::optional<QUuid> editing = m_controller.editingColumnId();
    const int section = editing ? sectionOf(*editing) : -1;
    if (section < 0)
        return;
    m_controller.commitRename(m_columns.at(section), m_file);
}

bool DataPreviewProfileHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_renameField) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            m_controller.cancelRename();
            return true;
        }
        // Losing focus commits, as Return does; editing that already ended does nothing.
        if (event->type() == QEvent::FocusOut && m_renameField->isVisible())
            commitRenameField();
    }
    return QHeaderView::eventFilter(watched, event);
}

void DataPreviewProfileHeader::clickSection(int section)
{
    if (const model::DataColumn *column = columnAt(section))
        m_controller.headerClicked(*column);
}

void DataPreviewProfileHeader::doubleClickSection(int section)
{
    if (const model::DataColumn *column = columnAt(section))
        m_controller.startRenaming(*column);
}

QMenu *DataPreviewProfileHeader::openActionsMenu(int section, const QPoint &position)
{
    const model::DataColumn *column = columnAt(section);
    if (!column || !m_menuBuilder)
        return nullptr;
    QMenu *menu = m_menuBuilder(*column, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(viewport()->mapToGlobal(position));
    return menu;
}

void DataPreviewProfileHeader::mousePressEvent(QMouseEvent *event)
{
    m_pressedSection = -1;
    if (event->button() != Qt::LeftButton)
        return;
    const int section = logicalIndexAt(event->position().toPoint());
    if (!columnAt(section))
        return;
    if (m_hovered && m_columns.at(section).id == *m_hovered
        && actionsButtonRect(section).contains(event->position().toPoint())) {
        openActionsMenu(section, actionsButtonRect(section).bottomLeft());
        return;
    }
    m_pressedSection = section;
}

void DataPreviewProfileHeader::mouseReleaseEvent(QMouseEvent *event)
{
    const int section = logicalIndexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || section != m_pressedSection || section < 0)
        return;
    // A single click waits out the double-click interval, so a double click only renames.
    m_pendingClickSection = section;
    m_singleClick.start();
}

void DataPreviewProfileHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_singleClick.stop();
    m_pendingClickSection = -1;
    m_pressedSection = -1;
    doubleClickSection(logicalIndexAt(event->position().toPoint()));
}

void DataPreviewProfileHeader::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(logicalIndexAt(event->position().toPoint()));
}

void DataPreviewProfileHeader::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QHeaderView::leaveEvent(event);
}

void DataPreviewProfileHeader::setHovered(int section)
{
    const model::DataColumn *column = columnAt(section);
    const std::optional<QUuid> now = column ? std::optional(column->id) : std::nullopt;
    if (now == m_hovered)
        return;
    const std::optional<QUuid> before = std::exchange(m_hovered, now);
    // The new header claims the hover first; the old one then clears it only if still its own.
    if (now)
        m_controller.hoverEntered(*now);
    if (before)
        m_controller.hoverLeft(*before);
}

void DataPreviewProfileHeader::contextMenuEvent(QContextMenuEvent *event)
{
    openActionsMenu(logicalIndexAt(event->pos()), event->pos());
}

bool DataPreviewProfileHeader::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        setHovered(-1);
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = cellToolTip(logicalIndexAt(help->pos()));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

} // namespace korvane::ui

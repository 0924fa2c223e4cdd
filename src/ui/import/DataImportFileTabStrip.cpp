// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportFileTabStrip.h"

#include "model/automation/AutomationID.h"
#include "state/imports/DataImportSheetTabs.h"
#include "ui/controls/KorvaneInspectorControls.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportAddDataMenu.h"
#include "ui/import/DataImportFileTab.h"
#include "ui/import/DataImportNewBadge.h"
#include "ui/import/DataImportProgressIndicator.h"
#include "ui/import/DataImportSymbol.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QFontMetricsF>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace korvane::ui {

using state::DataImportSheetTab;

/// The strip's scrolling row of tabs. It takes the keyboard focus (without a focus ring) and
/// turns the Left and Right arrow keys into moves of the selection.
class DataImportTabArea : public QScrollArea
{
public:
    std::function<void(qint64 step, bool extending)> onArrow;

    explicit DataImportTabArea(QWidget *parent)
        : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("data-import-tab-area"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(false);
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(28);
        viewport()->setAutoFillBackground(false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
            QScrollArea::keyPressEvent(event);
            return;
        }
        if (onArrow)
            onArrow(event->key() == Qt::Key_Left ? -1 : 1, event->modifiers().testFlag(Qt::ShiftModifier));
        event->accept();
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        setFocus(Qt::MouseFocusReason);
        QScrollArea::mousePressEvent(event);
    }
};

namespace {

constexpr int scrollAnimationMilliseconds = 160;

/// The mark between the earlier and the new tabs: a rule and the "New" capsule.
QWidget *newSegmentMarker(qsizetype newCount)
{
    auto *marker = new QWidget;
    marker->setObjectName(QStringLiteral("data-import-new-segment-marker"));
    marker->setFixedSize(int(DataImportFileTabStrip::newSegmentMarkerWidth), 28);
    auto *row = new QHBoxLayout(marker);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto *rule = new QFrame;
    rule->setFixedSize(1, 20);
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, KorvaneColor::accentRule().resolved(korvaneApplicationEffectiveAppearance()));
    rule->setPalette(palette);
    row->addWidget(rule);
    auto *badge = new DataImportNewBadge(KorvaneFont::micro());
    badge->setAccessibleName(QStringLiteral("New files, ") + QString::number(newCount));
    row->addWidget(badge);
    row->addStretch(1);
    return marker;
}

/// A popover: a window that closes on a click outside it or on Escape, deleted when closed.
QFrame *popover(QWidget *anchor, const QString &name)
{
    auto *frame = new QFrame(anchor, Qt::Popup);
    frame->setObjectName(name);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

void showBelow(QWidget *popup, QWidget *anchor)
{
    popup->adjustSize();
    popup->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    popup->show();
}

QString sizeWithSpaces(qint64 rows, qint64 columns)
{
    return QString::number(rows) + QStringLiteral(" \u00D7 ") + QString::number(columns);
}

} // namespace

DataImportFileTabStrip::DataImportFileTabStrip(
    DataImportClipboardMonitor &clipboard, DataImportFileTabStripActions actions, QWidget *parent)
    : QWidget(parent)
    , m_clipboard(clipboard)
    , m_actions(std::move(actions))
    , m_tabArea(new DataImportTabArea(this))
{
    setObjectName(QStringLiteral("data-import-file-tab-strip"));
    setFixedHeight(36);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(6);

    auto *fileList = new KorvaneInspectorButton(fileListTitle(0) + QStringLiteral(" \u25BE"));
    setAutomationIdentifier(*fileList, model::AutomationID::dataImportFileList());
    fileList->setToolTip(QStringLiteral("Show every loaded file"));
    connect(fileList, &QPushButton::clicked, this, [this] {
        if (m_fileList)
            m_fileList->close();
        else
            showFileList();
    });
    m_fileListButton = fileList;
    row->addWidget(fileList);

    m_tabArea->onArrow = [this](qint64 step, bool extending) {
        if (!m_actions.onMove)
            return;
        if (const std::optional<QUuid> movedTo = m_actions.onMove(step, extending))
            scrollToTab(*movedTo);
    };
    row->addWidget(m_tabArea, 1);

    m_parsingIndicator = dataImportProgressIndicator(QStringLiteral("Parsing\u2026"), true);
    m_parsingIndicator->hide();
    row->addWidget(m_parsingIndicator);

    m_addData = new DataImportAddDataMenu(
        clipboard, {m_actions.onBrowse, m_actions.onPaste, m_actions.onConnectToServer}, this);
    row->addWidget(m_addData);
}

DataImportFileTabStrip::~DataImportFileTabStrip() = default;

void DataImportFileTabStrip::setInputs(const DataImportFileTabStripInputs &inputs)
{
    const bool arrived = m_hasInputs && inputs.arrivalSequence != m_inputs.arrivalSequence;
    m_inputs = inputs;
    m_hasInputs = true;
    const qsizetype rootCount = inputs.tabs.earlier.size() + inputs.tabs.newTabs.size();
    static_cast<QPushButton *>(m_fileListButton)->setText(fileListTitle(rootCount) + QStringLiteral(" \u25BE"));
    m_parsingIndicator->setVisible(inputs.isParsing);
    rebuildTabs();
    refreshFileList();
    // A new arrival comes into view, but not the tabs of the first drawing.
    if (arrived && inputs.latestArrivalFirstID)
        scrollToTab(*inputs.latestArrivalFirstID);
}

double DataImportFileTabStrip::tabWidth(double areaWidth, qsizetype earlierCount, qsizetype newCount)
{
    const qsizetype count = earlierCount + newCount;
    if (count == 0)
        return maximumTabWidth;
    const double shared = (newCount > 0 ? areaWidth - newSegmentMarkerWidth : areaWidth) / double(count);
    return std::clamp(shared, minimumTabWidth, maximumTabWidth);
}

QList<model::DataFile> DataImportFileTabStrip::sources(
    const model::DataFile &file, const QList<model::DataFile> &loadedFiles)
{
    QList<model::DataFile> found;
    for (const QUuid &id : file.combinedInputFileIDs) {
        const auto loaded = std::find_if(loadedFiles.cbegin(), loadedFiles.cend(),
            [&](const model::DataFile &candidate) { return candidate.id == id; });
        if (loaded != loadedFiles.cend())
            found.append(*loaded);
    }
    return found;
}

std::optional<QString> DataImportFileTabStrip::sourceSummary(
    const model::DataFile &file, const QList<model::DataFile> &loadedFiles)
{
    const QList<model::DataFile> found = sources(file, loadedFiles);
    if (found.isEmpty())
        return std::nullopt;
    if (found.size() == 1)
        return QStringLiteral("Derived from ") + found.first().name;
    return QStringLiteral("Merged from ") + QString::number(found.size()) + QStringLiteral(" files");
}

std::optional<QString> DataImportFileTabStrip::assistantName(
    const model::DataFile &file, const QList<DataImportAssistantOption> &choices)
{
    if (!file.assistantFileId)
        return std::nullopt;
    for (const DataImportAssistantOption &choice : choices) {
        if (choice.id == *file.assistantFileId)
            return choice.name;
    }
    return std::nullopt;
}

QString DataImportFileTabStrip::accessibilityLabel(const DataImportSheetTab &tab, const std::optional<QString> &summary)
{
    QString label = tab.name.fullName + QStringLiteral(", ") + QString::number(tab.rowCount) + QStringLiteral(" rows, ")
        + QString::number(tab.columnCount) + QStringLiteral(" columns");
    if (tab.isNew)
        label += QStringLiteral(", new");
    if (summary && !summary->isEmpty())
        label += QStringLiteral(", ") + summary->left(1).toLower() + summary->mid(1);
    return label;
}

QString DataImportFileTabStrip::fileListTitle(qsizetype rootCount)
{
    return QString::number(rootCount) + (rootCount == 1 ? QStringLiteral(" file") : QStringLiteral(" files"));
}

QString DataImportFileTabStrip::sourcesTitle(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 source") : QString::number(count) + QStringLiteral(" sources");
}

QList<DataImportFileTab *> DataImportFileTabStrip::tabWidgets() const
{
    return m_tabRow ? m_tabRow->findChildren<DataImportFileTab *>(Qt::FindDirectChildrenOnly)
                    : QList<DataImportFileTab *>();
}

DataImportFileTab *DataImportFileTabStrip::tabWidget(const QUuid &id) const
{
    for (DataImportFileTab *tab : tabWidgets()) {
        if (tab->tab().id == id)
            return tab;
    }
    return nullptr;
}

QScrollArea *DataImportFileTabStrip::tabArea() const
{
    return m_tabArea;
}

bool DataImportFileTabStrip::isShowingParsingIndicator() const
{
    return !m_parsingIndicator->isHidden();
}

void DataImportFileTabStrip::rebuildTabs()
{
    const int scrolled = m_tabArea->horizontalScrollBar()->value();
    if (QWidget *old = m_tabArea->takeWidget())
        old->deleteLater();
    m_tabRow = new QWidget;
    m_tabRow->setObjectName(QStringLiteral("data-import-tab-row"));
    auto *row = new QHBoxLayout(m_tabRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    const state::DataImportSheetTabs &tabs = m_inputs.tabs;
    m_laidOutTabWidth = tabWidth(m_tabArea->viewport()->width(), tabs.earlier.size(), tabs.newTabs.size());
    const auto addTabs = [&](const QList<DataImportSheetTab> &group) {
        for (const DataImportSheetTab &tab : group) {
            const std::optional<QString> assistant
                = m_inputs.isAdvancedMode ? assistantName(tab.file, m_inputs.assistantChoices) : std::nullopt;
            auto *widget = new DataImportFileTab(tab, m_inputs.selectedFileIDs.contains(tab.id), m_laidOutTabWidth,
                sourceSummary(tab.file, m_inputs.loadedFiles), assistant, *this);
            widget->setParent(m_tabRow);
            row->addWidget(widget);
        }
    };
    addTabs(tabs.earlier);
    if (!tabs.newTabs.isEmpty()) {
        QWidget *marker = newSegmentMarker(tabs.newTabs.size());
        marker->setParent(m_tabRow);
        row->addWidget(marker);
    }
    addTabs(tabs.newTabs);
    m_tabArea->setWidget(m_tabRow);
    m_tabRow->show();
    m_tabArea->horizontalScrollBar()->setValue(scrolled);
}

void DataImportFileTabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each change of the area's width gives the tabs their width again.
    if (m_hasInputs) {
        const state::DataImportSheetTabs &tabs = m_inputs.tabs;
        if (tabWidth(m_tabArea->viewport()->width(), tabs.earlier.size(), tabs.newTabs.size()) != m_laidOutTabWidth)
            rebuildTabs();
    }
}

void DataImportFileTabStrip::tabHovered(const QUuid &id, bool entered)
{
    if (entered)
        m_hoveredTabID = id;
    else if (m_hoveredTabID == id)
        m_hoveredTabID.reset();
    for (DataImportFileTab *tab : tabWidgets())
        tab->setCloseControlShown(m_inputs.selectedFileIDs.contains(tab->tab().id) || m_hoveredTabID == tab->tab().id);
}

void DataImportFileTabStrip::scrollToTab(const QUuid &id)
{
    DataImportFileTab *tab = tabWidget(id);
    if (!tab)
        return;
    QScrollBar *bar = m_tabArea->horizontalScrollBar();
    const int viewWidth = m_tabArea->viewport()->width();
    int target = bar->value();
    if (tab->x() < target)
        target = tab->x();
    else if (tab->x() + tab->width() > target + viewWidth)
        target = tab->x() + tab->width() - viewWidth;
    if (target == bar->value())
        return;
    auto *glide = new QPropertyAnimation(bar, "value", bar);
    glide->setDuration(scrollAnimationMilliseconds);
    glide->setEasingCurve(QEasingCurve::InOutQuad);
    glide->setEndValue(target);
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

void DataImportFileTabStrip::fillTabContextMenu(QMenu &menu, const DataImportSheetTab &tab)
{
    connect(menu.addAction(QStringLiteral("Close File")), &QAction::triggered, this, [this, file = tab.file] {
        if (m_actions.onClose)
            m_actions.onClose(file);
    });
    if (tab.directSourceCount >= 1) {
        connect(menu.addAction(QStringLiteral("Show Sources")), &QAction::triggered, this, [this, id = tab.id] {
            if (DataImportFileTab *widget = tabWidget(id))
                showSources(id, widget->sourcesControl() ? widget->sourcesControl() : static_cast<QWidget *>(widget));
        });
        connect(menu.addAction(QStringLiteral("Undo Merge")), &QAction::triggered, this, [this, file = tab.file] {
            if (m_actions.onUndoMerge)
                m_actions.onUndoMerge(file);
        });
    }
    if (!m_inputs.isAdvancedMode)
        return;
    menu.addSeparator();
    QMenu *assistant = menu.addMenu(QStringLiteral("Assistant File for Splitting"));
    const auto choose = [this, id = tab.id](const std::optional<QUuid> &assistantID) {
        if (m_actions.onSetAssistantFile)
            m_actions.onSetAssistantFile(id, assistantID);
    };
    QAction *none = assistant->addAction(QStringLiteral("None"));
    none->setCheckable(true);
    none->setChecked(!tab.file.assistantFileId);
    connect(none, &QAction::triggered, this, [choose] { choose(std::nullopt); });
    assistant->addSeparator();
    for (const DataImportAssistantOption &choice : m_inputs.assistantChoices) {
        // A file is never its own assistant file.
        if (choice.id == tab.id)
            continue;
        QAction *item = assistant->addAction(choice.name);
        item->setCheckable(true);
        item->setChecked(tab.file.assistantFileId == choice.id);
        connect(item, &QAction::triggered, this, [choose, id = choice.id] { choose(id); });
    }
}

void DataImportFileTabStrip::showFileList()
{
    QFrame *frame = popover(m_fileListButton, QStringLiteral("data-import-file-list-popover"));
    frame->setFixedWidth(340);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_fileList = frame;
    connect(frame, &QObject::destroyed, this, [this] { m_fileListSourcesPopoverTabID.reset(); });
    refreshFileList();
    showBelow(frame, m_fileListButton);
}

void DataImportFileTabStrip::refreshFileList()
{
    if (!m_fileList)
        return;
    QLayout *column = m_fileList->layout();
    while (QLayoutItem *item = column->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const state::DataImportSheetTabs &tabs = m_inputs.tabs;
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const auto header = [&](bool isNew) {
        auto *title = new KorvaneTextLabel(isNew ? QStringLiteral("New") : QStringLiteral("Earlier files"),
            KorvaneFont::eyebrow(), isNew ? KorvaneColor::selectionText() : KorvaneColor::textMuted());
        title->setContentsMargins(6, 6, 6, 0);
        title->setAccessibleDescription(QStringLiteral("header"));
        rows->addWidget(title);
    };
    const auto addRow = [&](const DataImportSheetTab &tab) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("data-import-file-list-row"));
        row->setMinimumHeight(28);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(6, 0, 6, 0);
        layout->setSpacing(6);
        const bool selected = m_inputs.selectedFileIDs.contains(tab.id);
        auto *check = new QToolButton;
        check->setObjectName(QStringLiteral("data-import-file-list-check"));
        check->setAutoRaise(true);
        check->setFixedSize(16, 16);
        check->setAccessibleName(
            (selected ? QStringLiteral("Deselect ") : QStringLiteral("Select ")) + tab.name.fullName);
        auto *box
            = new DataImportSymbolView(selected ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                selected ? KorvaneColor::selectionText() : KorvaneColor::textMuted(), 16, check);
        box->move(0, 0);
        connect(check, &QToolButton::clicked, this, [this, id = tab.id] {
            if (m_actions.onToggle)
                m_actions.onToggle(id);
        });
        layout->addWidget(check);
        layout->addWidget(
            new DataImportMiddleElidedLabel(tab.name.fullName, KorvaneFont::control(), KorvaneColor::text()), 1);
        layout->addSpacing(6);
        if (m_inputs.isAdvancedMode) {
            if (const std::optional<QString> assistant = assistantName(tab.file, m_inputs.assistantChoices)) {
                auto *mark = new DataImportSymbolView(QStringLiteral("link"), KorvaneColor::accentText(), 10);
                mark->setAttribute(Qt::WA_TransparentForMouseEvents, false);
                mark->setToolTip(QStringLiteral("Slave: ") + *assistant);
                layout->addWidget(mark);
            }
        }
        if (tab.isNew)
            layout->addWidget(new DataImportNewBadge(KorvaneFont::badge()));
        if (tab.directSourceCount >= 1) {
            auto *sourcesButton = new KorvaneInspectorButton(sourcesTitle(tab.directSourceCount));
            sourcesButton->setFont(KorvaneFont::micro());
            connect(sourcesButton, &QPushButton::clicked, this,
                [this, id = tab.id, sourcesButton] { showSources(id, sourcesButton, true); });
            layout->addWidget(sourcesButton);
        }
        layout->addWidget(new KorvaneTextLabel(
            sizeWithSpaces(tab.rowCount, tab.columnCount), KorvaneFont::monoCaption(), KorvaneColor::textMuted()));
        rows->addWidget(row);
    };
    if (tabs.newTabs.isEmpty()) {
        for (const DataImportSheetTab &tab : tabs.earlier)
            addRow(tab);
    } else {
        header(true);
        for (const DataImportSheetTab &tab : tabs.newTabs)
            addRow(tab);
        if (!tabs.earlier.isEmpty()) {
            header(false);
            for (const DataImportSheetTab &tab : tabs.earlier)
                addRow(tab);
        }
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    scroll->setMaximumHeight(320);
    scroll->setMinimumHeight(std::min(320, list->sizeHint().height()));
    column->addWidget(scroll);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto *buttons = new QWidget;
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(6, 6, 6, 6);
    buttonRow->setSpacing(6);
    const auto addButton = [&](const QString &title, const std::function<void()> &action) {
        auto *button = new KorvaneInspectorButton(title);
        connect(button, &QPushButton::clicked, this, [action] {
            if (action)
                action();
        });
        buttonRow->addWidget(button);
    };
    addButton(QStringLiteral("Select All"), m_actions.onSelectAll);
    addButton(QStringLiteral("Select None"), m_actions.onSelectNone);
    if (!tabs.newTabs.isEmpty())
        addButton(QStringLiteral("Select All New (") + QString::number(tabs.newTabs.size()) + QLatin1Char(')'),
            m_actions.onSelectAllNew);
    buttonRow->addStretch(1);
    column->addWidget(buttons);
}

void DataImportFileTabStrip::showSources(const QUuid &tabID, QWidget *anchor, bool fromFileList)
{
    const auto all = m_inputs.tabs.earlier + m_inputs.tabs.newTabs;
    const auto found
        = std::find_if(all.cbegin(), all.cend(), [&](const DataImportSheetTab &tab) { return tab.id == tabID; });
    if (found == all.cend())
        return;
    const DataImportSheetTab tab = *found;
    if (m_sourcesList)
        m_sourcesList->close();
    std::optional<QUuid> &binding = fromFileList ? m_fileListSourcesPopoverTabID : m_sourcesPopoverTabID;
    binding = tabID;
    QFrame *frame = popover(anchor, QStringLiteral("data-import-sources-popover"));
    frame->setFixedWidth(320);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(new KorvaneTextLabel(sourceSummary(tab.file, m_inputs.loadedFiles).value_or(QString()),
        KorvaneFont::section(), KorvaneColor::textSecondary()));
    for (const model::DataFile &source : sources(tab.file, m_inputs.loadedFiles)) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        const bool combined = !source.combinedInputFileIDs.isEmpty();
        row->addWidget(new DataImportSymbolView(
            combined ? QStringLiteral("square.stack") : QStringLiteral("doc.text"), KorvaneColor::textMuted(), 10));
        row->addWidget(new DataImportMiddleElidedLabel(source.name, KorvaneFont::control(), KorvaneColor::text()), 1);
        row->addSpacing(6);
        if (combined)
            row->addWidget(new KorvaneTextLabel(
                sourcesTitle(source.combinedInputFileIDs.size()), KorvaneFont::micro(), KorvaneColor::textMuted()));
        row->addWidget(new KorvaneTextLabel(sizeWithSpaces(state::DataImportSheetTabs::rowCount(source),
                                                state::DataImportSheetTabs::columnCount(source)),
            KorvaneFont::monoCaption(), KorvaneColor::textMuted()));
        column->addLayout(row);
    }
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto *undo = new KorvaneInspectorButton(QStringLiteral("Undo Merge"));
    connect(undo, &QPushButton::clicked, this, [this, frame, &binding, file = tab.file] {
        // The list closes before the merge is undone.
        binding.reset();
        frame->close();
        if (m_actions.onUndoMerge)
            m_actions.onUndoMerge(file);
    });
    column->addWidget(undo, 0, Qt::AlignLeft);
    m_sourcesList = frame;
    connect(frame, &QObject::destroyed, this, [&binding, tabID] {
        // Only its own id is cleared: another list may have opened since.
        if (binding == tabID)
            binding.reset();
    });
    showBelow(frame, anchor);
}

void DataImportFileTabStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    KorvanePanelHeader::paint(
        painter, rect(), KorvanePanelHeader::Kind::panel, false, true, korvaneEffectiveAppearance(this));
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataPreviewTable.h"

#include "model/automation/AutomationID.h"
#include "state/core/AppState.h"
#include "state/core/AppStateField.h"
#include "ui/controls/KorvaneEmptyState.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/ColumnToolParts.h"
#include "ui/import/ColumnTransformPopover.h"
#include "ui/import/DataPreviewProfileHeader.h"
#include "ui/import/DataVariablePreviewTable.h"
#include "ui/import/FillColumnSheet.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

const QString previewMissingText = QStringLiteral("\u2014");

/// The cells of the shown rows and columns, read from the columns on demand.
class PreviewModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setContent(QList<model::DataColumn> columns, qsizetype rows)
    {
        beginResetModel();
        m_columns = std::move(columns);
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_rows); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return m_columns.at(index.column()).displayValue(index.row());
        case Qt::ForegroundRole: {
            const bool missing = m_columns.at(index.column()).displayValue(index.row()) == previewMissingText;
            return (missing ? KorvaneColor::textMuted() : KorvaneColor::text()).resolved({});
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return section < m_columns.size() ? QVariant(m_columns.at(section).name) : QVariant();
        return section + 1;
    }

private:
    QList<model::DataColumn> m_columns;
    qsizetype m_rows = 0;
};

} // namespace

DataPreviewTable::DataPreviewTable(state::AppState &state, qint64 previewRowCount,
    const std::optional<model::DataFile> &previewFile, state::DataImportColumnProfileCache &profileCache,
    QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_previewFile(previewFile)
    , m_controller(new DataPreviewTableController(
          state, previewRowCount, previewFile ? std::optional(previewFile->id) : std::nullopt, profileCache, this))
{
    setAutomationIdentifier(*this, model::AutomationID::dataPreviewTable());
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_emptyState = new KorvaneEmptyState(QStringLiteral("No file selected"), QStringLiteral("x-office-spreadsheet"),
        QStringLiteral("Select a file tab to preview it."));
    setAutomationIdentifier(*m_emptyState, model::AutomationID::dataPreviewEmptyState());
    stack->addWidget(m_emptyState, 1);

    m_tableArea = new QWidget;
    auto *area = new QVBoxLayout(m_tableArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    m_note = new KorvaneTextLabel(QString(), KorvaneFont::micro(), KorvaneColor::textSecondary());
    m_note->setObjectName(QStringLiteral("data-preview-column-note"));
    m_note->setWraps(true);
    area->addWidget(columnToolInset(m_note, QMargins(12, 6, 12, 0)));

    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("data-preview-grid"));
    m_header = new DataPreviewProfileHeader(*m_controller, m_grid);
    m_grid->setHorizontalHeader(m_header);
    m_grid->setModel(new PreviewModel(m_grid));
    m_grid->setFont(KorvaneFont::monoCaption());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setShowGrid(false);
    m_grid->setWordWrap(false);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setCornerButtonEnabled(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setStyleSheet(QStringLiteral("QTableView { background: transparent; } "
                                         "QTableView::item { padding-left: 12px; border: none; }"));
    QHeaderView *rows = m_grid->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(20);
    rows->setFixedWidth(50);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setFont(KorvaneFont::monoCaption());
    rows->setStyleSheet(QStringLiteral("QHeaderView::section { background: transparent; border: none; color: %1; }")
            .arg(KorvaneColor::textSecondary().resolved({}).name(QColor::HexArgb)));
    // The "#" over the row numbers, in the corner between the two headers.
    auto *corner = new QLabel(QStringLiteral("#"), m_grid);
    corner->setObjectName(QStringLiteral("data-preview-row-number-heading"));
    corner->setAlignment(Qt::AlignCenter);
    corner->setFont(KorvaneFont::monoCaption());
    corner->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; }")
            .arg(KorvaneColor::surfaceInset().resolved({}).name(QColor::HexArgb),
                KorvaneColor::textSecondary().resolved({}).name(QColor::HexArgb)));
    corner->setGeometry(0, 0, 50, DataPreviewProfileHeader::headerHeight);
    corner->raise();
    area->addWidget(m_grid, 1);
    stack->addWidget(m_tableArea, 1);

    m_variablePreview = new DataVariablePreviewTable(state, previewRowCount);
    stack->addWidget(m_variablePreview);

    m_header->setActionsMenuBuilder([this](const model::DataColumn &column, QWidget *menuParent) {
        const std::optional<model::DataFile> file = m_controller->displayFile();
        return columnActions(column, file ? *file : model::DataFile(), menuParent);
    });
    connect(&state, &state::AppState::fieldChanged, this, &DataPreviewTable::stateFieldChanged);
    connect(m_controller, &DataPreviewTableController::viewStateChanged, this, &DataPreviewTable::viewStateChanged);
    refreshNow();
}

DataPreviewTable::~DataPreviewTable()
{
    if (m_popover) {
        const QSignalBlocker quiet(m_popover);
        delete m_popover;
    }
}

QMenu *DataPreviewTable::columnActions(const model::DataColumn &column, const model::DataFile &file, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("data-preview-column-actions"));
    const auto add = [&](const QString &title, const QString &icon, auto action) {
        QAction *item = menu->addAction(QIcon::fromTheme(icon), title);
        connect(item, &QAction::triggered, this, action);
        return item;
    };
    add(QStringLiteral("Transform\u2026"), QStringLiteral("accessories-calculator"),
        [this, column] { m_controller->transformAction(column); });
    add(QStringLiteral("Rename"), QStringLiteral("document-edit"), [this, column] { m_controller->startRenaming(column); });
    add(QStringLiteral("Fill Column\u2026"), QStringLiteral("document-edit"),
        [this, column] { m_controller->fillAction(column); });
    menu->addSeparator();
    add(QStringLiteral("Delete Column"), QStringLiteral("user-trash"),
        [this, column, file] { m_controller->deleteAction(column, file); });
    return menu;
}

ColumnTransformPopover *DataPreviewTable::transformPopover() const
{
    return m_popover;
}

FillColumnSheet *DataPreviewTable::fillSheet() const
{
    return m_fillSheet;
}

QString DataPreviewTable::columnNoteText() const
{
    return m_note->parentWidget()->isVisibleTo(this) ? m_note->text() : QString();
}

bool DataPreviewTable::showsEmptyState() const
{
    return m_emptyState->isVisibleTo(this);
}

void DataPreviewTable::stateFieldChanged(state::AppStateField field)
{
    switch (field) {
    case state::AppStateField::loadedFiles:
    case state::AppStateField::dataVersion:
    case state::AppStateField::previewVariableIds:
    case state::AppStateField::variables:
        scheduleRefresh();
        break;
    default:
        break;
    }
}

void DataPreviewTable::scheduleRefresh()
{
    // Drawn again on the next turn of the event loop, never inside the edit that changed it.
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QMetaObject::invokeMethod(this, &DataPreviewTable::refreshNow, Qt::QueuedConnection);
}

void DataPreviewTable::refreshNow()
{
    m_refreshScheduled = false;
    const std::optional<model::DataFile> file = m_controller->displayFile();
    m_emptyState->setVisible(!file);
    m_tableArea->setVisible(file.has_value());
    if (file) {
        const std::optional<QString> note = DataPreviewTableController::columnNote(*file);
        m_note->setText(note.value_or(QString()));
        m_note->parentWidget()->setVisible(note.has_value());
        const QList<model::DataColumn> columns = DataPreviewTableController::shownColumns(*file);
        static_cast<PreviewModel *>(m_grid->model())->setContent(columns, m_controller->shownRowCount(*file));
        m_header->setColumns(columns, *file);
        // A new data version is a new grid: it starts again at the top left.
        if (m_state.dataVersion() != m_shownDataVersion) {
            m_grid->horizontalScrollBar()->setValue(0);
            m_grid->verticalScrollBar()->setValue(0);
        }
    }
    m_shownDataVersion = m_state.dataVersion();
    m_variablePreview->setVisible(!m_state.previewVariableIds().isEmpty());
    if (m_variablePreview->isVisibleTo(this))
        m_variablePreview->refresh();
    viewStateChanged();
}

void DataPreviewTable::viewStateChanged()
{
    m_header->syncViewState();
    syncPopover();
    syncFillSheet();
}

void DataPreviewTable::syncPopover()
{
    const std::optional<QUuid> wanted = m_controller->popoverColumnId();
    if (m_popover && wanted != m_popoverColumn) {
        // Its closed() handler forgets it; the handler leaves the new id alone.
        ColumnTransformPopover *open = m_popover;
        m_popover = nullptr;
        m_popoverColumn.reset();
        open->close();
        open->deleteLater();
    }
    if (!wanted || m_popover)
        return;
    const std::optional<model::DataFile> file = m_controller->displayFile();
    const int section = m_header->sectionOf(*wanted);
    if (!file || section < 0)
        return;
    const model::DataColumn column = m_header->columns().at(section);
    m_popoverColumn = wanted;
    // Without a dismiss action of its own the popover closes itself.
    auto *popover = new ColumnTransformPopover(m_state, column, *file, {}, this);
    popover->setWindowFlags(Qt::Popup);
    m_popover = popover;
    // Closing the popover in any way clears the column's popover id, only if still its own.
    connect(popover, &ColumnTransformPopover::closed, this, [this, popover, column] {
        if (m_popover == popover) {
            m_popover = nullptr;
            m_popoverColumn.reset();
        }
        popover->deleteLater();
        m_controller->setPopoverShown(column, false);
    });
    const QRect cell = m_header->cellRect(section);
    popover->adjustSize();
    popover->move(m_header->viewport()->mapToGlobal(QPoint(cell.left(), cell.bottom() + 2)));
    popover->show();
}

void DataPreviewTable::syncFillSheet()
{
    const std::optional<model::DataColumn> &wanted = m_controller->fillSheetColumn();
    if (!wanted) {
        if (m_fillSheet && m_fillSheet->isVisible())
            m_fillSheet->reject();
        return;
    }
    if (m_fillSheet)
        return;
    const std::optional<model::DataFile> file = m_controller->displayFile();
    if (!file) {
        m_controller->closeFillSheet();
        return;
    }
    auto *sheet = new FillColumnSheet(m_state, *wanted, *file, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_fillSheet = sheet;
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        if (m_fillSheet == sheet)
            m_fillSheet = nullptr;
        m_controller->closeFillSheet();
    });
    sheet->open();
}

} // namespace korvane::ui

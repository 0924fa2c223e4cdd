// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportVariablesPanel.h"

#include "model/automation/AutomationID.h"
#include "state/core/AppState.h"
#include "state/imports/DataImportVariableCreationModel.h"
#include "state/imports/VariablesTextExport.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportAlignVariablesPage.h"
#include "ui/import/DataImportVariablesPageHeader.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shared/VariablesPanelRows.h"
#include "ui/shared/VariablesPanelScopeSwitch.h"
#include "ui/shell/titlebar/WikiArticleTooltip.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"

#include <QtCore/QFileInfo>
#include <QtCore/QVariantAnimation>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

namespace korvane::ui {

using state::AppStateField;

namespace {

const QString wikiPageID = QStringLiteral("03-variables-and-derived-data");

QString titleGroupHelp()
{
    const WikiArticleTooltipModifier tooltip {wikiPageID,
        QStringLiteral("Create variables from parsed columns, filters, split operations, and generated outputs."),
        QStringLiteral("Variables and derived data")};
    const QString explanation = QStringList {
        QStringLiteral("Variables: named numeric columns made from imported files. They are what plots and analyses read."),
        QStringLiteral("Derived functions: variables computed from other variables, so they update when their inputs change."),
        QStringLiteral("Categorical variables: text or label columns used to group and color data, for example in Charts."),
        QStringLiteral("Filters and splits make new variables from existing ones.")}
                                    .join(QStringLiteral("\n\n"));
    return tooltip.nativeHelpText([](const QString &) { return std::optional<QString>(); }) + QStringLiteral("\n\n")
        + explanation;
}

// A widget that runs an action when clicked anywhere on it.
class ClickableRow : public QWidget
{
public:
    explicit ClickableRow(std::function<void()> action)
        : m_action(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_action)
            m_action();
    }

private:
    std::function<void()> m_action;
};

// The rail's button: "Variables", turned to read upwards, in a 26 × 80 frame.
class RailLabelButton : public QAbstractButton
{
public:
    RailLabelButton()
    {
        setObjectName(QStringLiteral("data-import-variables-rail-button"));
        setFixedSize(26, 80);
        setToolTip(QStringLiteral("Expand Variables"));
        setAccessibleName(QStringLiteral("Variables"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(KorvaneFont::control());
        painter.setPen(KorvaneColor::textSecondary().resolved(korvaneEffectiveAppearance(this)));
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(-90);
        painter.drawText(QRectF(-height() / 2.0, -width() / 2.0, height(), width()), Qt::AlignCenter,
            QStringLiteral("Variables"));
    }
};

} // namespace

DataImportVariablesPanel::DataImportVariablesPanel(state::AppState &state,
    state::DataImportVariableCreationModel &model, KorvaneBinding<bool> isExpanded,
    DataImportVariableCreationRunner performVariableCreation, DataImportVariablesPanelServices services,
    QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_model(model)
    , m_isExpanded(std::move(isExpanded))
    , m_performVariableCreation(std::move(performVariableCreation))
    , m_services(std::move(services))
    , m_outer(new QVBoxLayout(this))
    , m_widthAnimation(new QVariantAnimation(this))
    , m_reduceMotion(!QApplication::isEffectEnabled(Qt::UI_General))
{
    setObjectName(QStringLiteral("data-import-variables-panel"));
    m_outer->setContentsMargins(0, 0, 0, 0);
    // Collapsing and expanding ease in and out over 0.2 s.
    m_widthAnimation->setDuration(200);
    m_widthAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_widthAnimation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &width) { setFixedWidth(width.toInt()); });
    connect(&m_state, &state::AppState::fieldChanged, this, &DataImportVariablesPanel::stateFieldChanged);
    rebuild();
}

DataImportVariablesPanel::~DataImportVariablesPanel() = default;

void DataImportVariablesPanel::stateFieldChanged(AppStateField field)
{
    switch (field) {
    case AppStateField::variables:
    case AppStateField::variablesRevision:
    case AppStateField::categoricalVariables:
    case AppStateField::derivedFunctions:
    case AppStateField::derivedFunctionsRevision:
    case AppStateField::collapsedVariablesPanelSections:
    case AppStateField::previewVariableIds:
        refresh();
        break;
    case AppStateField::appMode:
        // Outside the advanced mode the creation pages cannot be reached.
        if (m_state.appMode() != state::AppMode::advanced && m_page != DataImportVariablesPage::inventory)
            setPage(DataImportVariablesPage::inventory);
        else
            rebuildPage();
        break;
    default:
        break;
    }
}

qsizetype DataImportVariablesPanel::variableCount() const
{
    return m_state.variables().size() + m_state.categoricalVariables().size();
}

void DataImportVariablesPanel::setPreviewFile(const std::optional<model::DataFile> &previewFile)
{
    const auto id = [](const std::optional<model::DataFile> &file) {
        return file ? std::optional(file->id) : std::nullopt;
    };
    const bool changed = id(previewFile) != id(m_previewFile);
    m_previewFile = previewFile;
    if (changed && m_page == DataImportVariablesPage::filteredExtraction)
        rebuildPage();
}

void DataImportVariablesPanel::setPage(DataImportVariablesPage page)
{
    if (m_page == page)
        return;
    m_page = page;
    rebuildPage();
}

void DataImportVariablesPanel::expand()
{
    m_isExpanded.set(true);
    refresh();
}

void DataImportVariablesPanel::refresh()
{
    if (m_builtExpanded != m_isExpanded()) {
        rebuild();
        return;
    }
    if (!m_isExpanded())
        return;
    refreshHeader();
    const ListKey key {m_state.variablesRevision(), m_state.derivedFunctionsRevision(), m_state.categoricalVariables(),
        m_state.collapsedVariablesPanelSections(), m_state.previewVariableIds(), m_selectedVariablesForExport};
    if (m_list && key != m_listKey) {
        m_listKey = key;
        m_list->setInputs(dataImportVariablesListInputs(m_state, dataImportRowActions()));
    }
    refreshExportControls();
}

void DataImportVariablesPanel::rebuild()
{
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    m_list = nullptr;
    m_export = nullptr;
    m_pageWidget = nullptr;
    m_pageHost = nullptr;
    m_count = nullptr;
    m_erase = nullptr;
    m_titleGroup = nullptr;
    m_scopeSwitch = nullptr;
    const bool wasBuilt = m_builtExpanded.has_value();
    const bool expanded = m_isExpanded();
    m_builtExpanded = expanded;
    // The first build takes its width at once; later ones move there when shown.
    moveToWidth(settledWidth(), wasBuilt && isVisible() && !m_reduceMotion);
    KorvaneSurface *surface = KorvaneSurface::floatingPanel();
    m_body = surface;
    auto *column = new QVBoxLayout(surface);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (expanded) {
        column->addWidget(buildHeader());
        auto *host = new QWidget;
        m_pageHost = new QVBoxLayout(host);
        m_pageHost->setContentsMargins(0, 0, 0, 0);
        m_pageHost->setSpacing(0);
        column->addWidget(host, 1);
        rebuildPage();
    } else {
        auto *button = new RailLabelButton;
        connect(button, &QAbstractButton::clicked, this, &DataImportVariablesPanel::expand);
        auto *rail = new AnalysisWorkspacePanelRail(
            AnalysisWorkspacePanelSide::right, railWidth, QStringLiteral("Variables"), [this] { expand(); }, {button});
        rail->setObjectName(QStringLiteral("data-import-variables-rail"));
        column->addWidget(rail, 1);
    }
    m_outer->addWidget(surface);
    surface->show();
}

int DataImportVariablesPanel::settledWidth() const
{
    const QMargins shadow = KorvaneSurface::floatingShadowMargins();
    return (m_isExpanded() ? panelWidth : railWidth) + shadow.left() + shadow.right();
}

void DataImportVariablesPanel::moveToWidth(int target, bool animated)
{
    // A change of mind mid-way turns around from the width reached.
    const int from = m_widthAnimation->state() == QAbstractAnimation::Running ? width() : minimumWidth();
    m_widthAnimation->stop();
    if (!animated || from == target) {
        setFixedWidth(target);
        return;
    }
    m_widthAnimation->setStartValue(from);
    m_widthAnimation->setEndValue(target);
    m_widthAnimation->start();
}

QWidget *DataImportVariablesPanel::buildHeader()
{
    auto *header = new KorvanePanelHeader(KorvanePanelHeader::Kind::panel, false, true);
    header->setObjectName(QStringLiteral("data-import-variables-header"));
    header->setFixedHeight(44);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(12, 0, 4, 0);
    row->setSpacing(4);

    m_titleGroup = new ClickableRow([this] {
        if (m_services.showWiki)
            m_services.showWiki(wikiPageID);
    });
    m_titleGroup->setObjectName(QStringLiteral("data-import-variables-title"));
    m_titleGroup->setToolTip(titleGroupHelp());
    auto *titleRow = new QHBoxLayout(m_titleGroup);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(4);
    titleRow->addWidget(new KorvaneTextLabel(QStringLiteral("Variables"), KorvaneFont::title(), KorvaneColor::text()));
    row->addWidget(m_titleGroup);

    KorvaneBinding<model::VariablesPanelScope> scope {
        [this] { return m_variablesPanelScope; },
        [this](const model::VariablesPanelScope &value) { m_variablesPanelScope = value; }};
    m_scopeSwitch = new VariablesPanelScopeSwitch(scope, false, std::nullopt);
    row->addWidget(m_scopeSwitch);
    row->addStretch(1);

    auto *erase = new VariablesPanelSymbolButton(
        QStringLiteral("trash"), KorvaneColor::destructive(), QStringLiteral("Erase all variables"));
    erase->setObjectName(QStringLiteral("data-import-variables-erase"));
    connect(erase, &QAbstractButton::clicked, this, [this] { m_state.clearVariablesInventory(); });
    m_erase = erase;
    row->addWidget(erase);
    row->addWidget(new AnalysisWorkspacePanelToggleButton(AnalysisWorkspacePanelSide::right, true,
        QStringLiteral("Variables"), [this] {
            m_isExpanded.set(false);
            refresh();
        }));
    refreshHeader();
    return header;
}

void DataImportVariablesPanel::refreshHeader()
{
    if (!m_titleGroup)
        return;
    const QString count = QString::number(variableCount());
    if (!m_count || m_count->text() != count) {
        delete m_count;
        m_count = new VariablesPanelCapsule(
            count, KorvaneColor::textMuted(), KorvaneColor::surfaceInset(), QMargins(6, 1, 6, 1));
        m_count->setObjectName(QStringLiteral("data-import-variables-count"));
        m_titleGroup->layout()->addWidget(m_count);
    }
    m_titleGroup->setAccessibleName(QStringLiteral("Variables, ") + count);
    m_erase->setVisible(!m_state.variables().isEmpty() || !m_state.categoricalVariables().isEmpty());
}

void DataImportVariablesPanel::rebuildPage()
{
    if (!m_pageHost)
        return;
    if (m_pageWidget) {
        m_pageWidget->hide();
        m_pageWidget->deleteLater();
    }
    m_list = nullptr;
    m_export = nullptr;
    const auto back = [this] { setPage(DataImportVariablesPage::inventory); };
    switch (m_page) {
    case DataImportVariablesPage::inventory:
        m_pageWidget = buildInventory();
        break;
    case DataImportVariablesPage::filteredExtraction:
        m_pageWidget = new DataImportFilteredExtractionPage(
            m_state, m_model, m_previewFile, m_performVariableCreation, back);
        break;
    case DataImportVariablesPage::alignVariables:
        m_pageWidget = new DataImportAlignVariablesPage(m_state, m_model, back);
        break;
    }
    m_pageHost->addWidget(m_pageWidget);
    m_pageWidget->show();
}

QWidget *DataImportVariablesPanel::drillInRow(const QString &title, const QString &symbol, std::function<void()> action)
{
    auto *row = new ClickableRow(std::move(action));
    auto *surface = new KorvanePanelHeader(KorvanePanelHeader::Kind::section, false, true);
    auto *outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(surface);
    surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface->setMinimumHeight(36);
    auto *line = new QHBoxLayout(surface);
    line->setContentsMargins(12, 0, 12, 0);
    line->setSpacing(6);
    line->addWidget(new VariablesPanelSymbolView(symbol, KorvaneColor::textMuted(), {16, 16}, 12));
    line->addWidget(new KorvaneTextLabel(title, KorvaneFont::control(), KorvaneColor::text()));
    line->addStretch(1);
    line->addWidget(new VariablesPanelSymbolView(QStringLiteral("chevron.right"), KorvaneColor::textMuted(), {10, 10}, 9));
    row->setAccessibleName(title);
    return row;
}

QWidget *DataImportVariablesPanel::buildInventory()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("data-import-variables-inventory"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QVBoxLayout *list = nullptr;
    column->addWidget(dataImportPageScrollArea(list), 1);
    if (m_state.appMode() == state::AppMode::advanced) {
        QWidget *extraction = drillInRow(QStringLiteral("Filtered extraction"),
            QStringLiteral("line.3.horizontal.decrease"), [this] { setPage(DataImportVariablesPage::filteredExtraction); });
        extraction->setObjectName(QStringLiteral("data-import-variables-filtered-extraction"));
        list->addWidget(extraction);
        QWidget *align = drillInRow(QStringLiteral("Align variables"),
            QStringLiteral("arrow.left.and.right.text.vertical"), [this] { setPage(DataImportVariablesPage::alignVariables); });
        align->setObjectName(QStringLiteral("data-import-variables-align"));
        list->addWidget(align);
    }
    m_list = new VariablesPanelView(dataImportVariablesListInputs(m_state, dataImportRowActions()));
    m_listKey.reset();
    list->addWidget(m_list);
    list->addStretch(1);

    auto *footer = new KorvanePanelHeader(KorvanePanelHeader::Kind::section, true, false);
    auto *footerColumn = new QVBoxLayout(footer);
    footerColumn->setContentsMargins(12, 10, 12, 10);
    footerColumn->setSpacing(6);
    m_export = new KorvaneActionButton(QString(), true);
    m_export->setIcon(variablesPanelSymbolIcon(QStringLiteral("square.and.arrow.up")));
    setAutomationIdentifier(*m_export, model::AutomationID::dataImportSelectVariablesExport());
    connect(m_export, &QPushButton::clicked, this, &DataImportVariablesPanel::exportVariables);
    footerColumn->addWidget(m_export);
    column->addWidget(footer);
    refreshExportControls();
    return page;
}

void DataImportVariablesPanel::refreshExportControls()
{
    if (!m_export)
        return;
    const bool any = !m_selectedVariablesForExport.isEmpty();
    m_export->setText(
        any ? QStringLiteral("Export Selected Variables to File") : QStringLiteral("Select Variables to Export"));
    m_export->setEnabled(any);
}

VariablesPanelRowActions DataImportVariablesPanel::dataImportRowActions() const
{
    VariablesPanelRowActions actions;
    auto *self = const_cast<DataImportVariablesPanel *>(this);
    actions.selectionState = [self](const QUuid &id) {
        if (self->m_selectedVariablesForExport.contains(id))
            return VariablesPanelSelectionState::export_;
        if (self->m_state.previewVariableIds().contains(id))
            return VariablesPanelSelectionState::preview;
        return VariablesPanelSelectionState::none;
    };
    actions.onVariableTap = [self](const model::Variable &variable) {
        if (!self->m_selectedVariablesForExport.remove(variable.id))
            self->m_selectedVariablesForExport.insert(variable.id);
        self->refresh();
    };
    addDataImportVariableEdits(m_state, actions);
    return actions;
}

void DataImportVariablesPanel::exportVariables()
{
    namespace Export = state::VariablesTextExport;
    const QList<model::Variable> exported = Export::exportedVariables(m_state.variables(), m_selectedVariablesForExport);
    if (exported.isEmpty())
        return;
    const QString suggested = Export::suggestedFileName(exported);
    const QString path = m_services.chooseExportFile
        ? m_services.chooseExportFile(suggested)
        : QFileDialog::getSaveFileName(this, QStringLiteral("Export Variables"), suggested,
              QStringLiteral("Plain Text (*.txt)"));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> error = Export::writeFile(path, Export::fileText(exported))) {
        std::fprintf(stdout, "\u274c [Export] Failed: %s\n", error->toUtf8().constData());
        std::fflush(stdout);
        m_state.errorMessage.set(QStringLiteral("Failed to export variables: ") + *error);
        return;
    }
    std::fprintf(stdout, "\u2705 [Export] Wrote %lld rows to %s\n", static_cast<long long>(Export::rowCount(exported)),
        QFileInfo(path).fileName().toUtf8().constData());
    std::fflush(stdout);
    m_selectedVariablesForExport.clear();
    refresh();
}

QStringList DataImportVariablesPanel::shownNames() const
{
    QStringList names;
    if (!m_list)
        return names;
    for (QWidget *row : m_list->findChildren<QWidget *>(QStringLiteral("variables-panel-row-name"))) {
        // Rows of a list drawn again are hidden until they go.
        if (auto *label = qobject_cast<KorvaneTextLabel *>(row); label && label->isVisibleTo(m_list))
            names.append(label->text());
    }
    return names;
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportView.h"

#include "model/automation/AutomationID.h"
#include "state/core/AppMode.h"
#include "state/core/AppState.h"
#include "state/core/AppStateField.h"
#include "state/onboarding/OnboardingTourCoordinator.h"
#include "state/undo/UndoManager.h"
#include "ui/controls/KorvaneInspectorControls.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportAddDataMenu.h"
#include "ui/import/DataImportArrivalBar.h"
#include "ui/import/DataImportFileTabStrip.h"
#include "ui/import/DataImportFirstRunView.h"
#include "ui/import/DataImportMultiSelectionSummary.h"
#include "ui/import/DataImportParseBar.h"
#include "ui/import/DataImportProgressIndicator.h"
#include "ui/import/DataImportSheetPanel.h"
#include "ui/import/DataImportSheetStatusBar.h"
#include "ui/import/DataImportVariablesPanel.h"
#include "ui/import/DataPreviewTable.h"
#include "ui/onboarding/OnboardingTargetReporter.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceTitleToolbar.h"

#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace korvane::ui {

using state::AppStateField;
using state::OnboardingTourTargetID;

namespace {

namespace ID = model::AutomationID;

/// The 1-point rule under the title line.
class Rule : public QWidget
{
public:
    Rule() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), KorvaneColor::rule().resolved(korvaneEffectiveAppearance(this)));
    }
};

/// The Reset All button: the inspector button with its title in the destructive colour.
class ResetAllButton : public KorvaneInspectorButton
{
public:
    ResetAllButton()
        : KorvaneInspectorButton(QStringLiteral("Reset All"))
    {
        setAutomationIdentifier(*this, ID::dataImportResetAll());
        setToolTip(QStringLiteral("Remove every loaded file and variable"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
        painter.setOpacity(isEnabled() ? 1.0 : 0.45);
        const KorvaneDynamicColor &fill = isDown() ? KorvaneColor::selectionSoft() : KorvaneColor::controlFill();
        fillRoundedRect(painter, rect(), 5.0, fill.resolved(appearance));
        strokeRoundedRectInside(painter, rect(), 5.0, KorvaneColor::fieldStroke().resolved(appearance));
        painter.setPen(KorvaneColor::destructive().resolved(appearance));
        painter.setFont(font());
        painter.drawText(QRectF(rect()).adjusted(9, 0, -9, 0), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};

QString idsText(QList<QUuid> ids)
{
    std::sort(ids.begin(), ids.end());
    QStringList texts;
    for (const QUuid &id : ids)
        texts.append(id.toString());
    return texts.join(QLatin1Char(','));
}

} // namespace

DataImportView::DataImportView(state::AppState &state, DataImportPageServices services, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_controller(new DataImportPageController(state, std::move(services), this))
    , m_resetAll(new ResetAllButton)
{
    setObjectName(QStringLiteral("data-import-view"));
    DataImportPageController &page = *m_controller;
    const DataImportPageServices &pageServices = page.services();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_title = new WorkspaceTitleToolbar(state.workspaceDisplayName(), page.importWorkspaceSubtitle(),
        ID::dataImportWorkspaceSummary(), nullptr, m_resetAll);
    connect(m_resetAll, &QPushButton::clicked, this, [this] {
        if (!m_state.isResetConfirmationPresented())
            m_state.isResetConfirmationPresented.set(true);
    });
    column->addWidget(m_title);
    column->addWidget(new Rule);

    auto *main = new QWidget;
    auto *row = new QHBoxLayout(main);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    m_sheetRegion = new QStackedWidget;
    m_sheetRegion->setMinimumWidth(420);
    const std::function<void()> paste = [this] { m_controller->pasteFromClipboard(); };
    const std::function<void()> browse = [this] { m_controller->browseFiles(); };
    std::function<void()> connectToServer;
    if (pageServices.presentServerSheet)
        connectToServer = [this] { m_controller->connectToServer(); };
    m_firstRun = new DataImportFirstRunView(state, page.clipboardMonitor(), {browse, paste, connectToServer});
    m_sheetRegion->addWidget(m_firstRun);

    DataImportFileTabStripActions stripActions;
    stripActions.onClick = [this](const QUuid &id, state::DataImportSelectionModifiers modifiers) {
        m_controller->click(id, modifiers);
    };
    stripActions.onMove = [this](qint64 step, bool extending) { return m_controller->move(step, extending); };
    stripActions.onToggle = [this](const QUuid &id) { m_controller->toggle(id); };
    stripActions.onSelectAll = [this] { m_controller->selectAllFiles(m_controller->tabs().orderedTabIDs()); };
    stripActions.onSelectNone = [this] { m_controller->selectNone(); };
    stripActions.onSelectAllNew = [this] { m_controller->selectAllNew(); };
    stripActions.onUndoMerge = [this](const model::DataFile &file) { m_controller->undoMerge(file); };
    stripActions.onClose = [this](const model::DataFile &file) { m_controller->closeFile(file); };
    stripActions.onSetAssistantFile = [this](const QUuid &fileID, const std::optional<QUuid> &assistantID) {
        m_controller->setAssistantFile(fileID, assistantID);
    };
    stripActions.onBrowse = browse;
    stripActions.onPaste = paste;
    stripActions.onConnectToServer = connectToServer;
    m_tabStrip = new DataImportFileTabStrip(page.clipboardMonitor(), stripActions);

    m_arrivalBar = new DataImportArrivalBar;
    connect(m_arrivalBar, &DataImportArrivalBar::selectLatestRequested, this, [this] { m_controller->selectLatest(); });
    connect(m_arrivalBar, &DataImportArrivalBar::selectAllNewRequested, this, [this] { m_controller->selectAllNew(); });
    connect(
        m_arrivalBar, &DataImportArrivalBar::dismissArrivalRequested, this, [this] { m_controller->dismissArrival(); });
    connect(m_arrivalBar, &DataImportArrivalBar::returnRequested, this,
        [this](const state::DataImportReturnDestination &destination) { m_controller->returnTo(destination); });
    connect(
        m_arrivalBar, &DataImportArrivalBar::dismissNoticeRequested, this, [this] { m_controller->dismissNotice(); });

    DataImportParseBarActions parseActions;
    parseActions.setDelimiter = [this](const QString &delimiter) { m_controller->setDelimiter(delimiter); };
    parseActions.setSkipRows = [this](qint64 rows) { m_controller->setSkipRows(rows); };
    parseActions.setHasHeader = [this](const QString &header) { m_controller->setHasHeader(header); };
    parseActions.onUpdatePreview = [this] { m_controller->reloadCurrentFile(); };
    parseActions.onMerge = [this] { m_controller->mergeSelectedFiles(); };
    if (pageServices.presentMergeColumnDialog)
        parseActions.onAddColumnFromFile = [this] { m_controller->addColumnFromFile(); };
    parseActions.onAddColumn = [this] { m_controller->addColumn(); };
    parseActions.onCreate = [this] { m_controller->quickImportAllColumns(); };
    m_parseBar = new DataImportParseBar(parseActions);

    m_bodyHost = new QWidget;
    m_bodyHost->setObjectName(QStringLiteral("data-import-sheet-body"));
    auto *bodyLayout = new QVBoxLayout(m_bodyHost);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_statusBar = new DataImportSheetStatusBar;
    m_panel = new DataImportSheetPanel(m_tabStrip, m_arrivalBar, m_parseBar, m_bodyHost, m_statusBar);
    m_sheetRegion->addWidget(m_panel);
    row->addWidget(m_sheetRegion, 1);
    DataImportPageController *controller = m_controller;
    m_variablesPanel = new DataImportVariablesPanel(state, controller->variableCreationModel(),
        {[controller] { return controller->isVariablesPanelExpanded(); },
            [controller](const bool &expanded) { controller->setVariablesPanelExpanded(expanded); }},
        [controller](const QList<QUuid> &rootIDs, const std::function<void()> &body) {
            controller->recordVariableCreation(rootIDs, body);
        },
        {{}, pageServices.showWiki});
    row->addWidget(m_variablesPanel);
    column->addWidget(main, 1);

    // Screen readers hear the arrival announcements through this label's alerts.
    m_announcer = new QLabel(this);
    m_announcer->setObjectName(QStringLiteral("data-import-announcer"));
    m_announcer->hide();
    connect(m_controller, &DataImportPageController::announcementPosted, this, &DataImportView::announce);
    connect(m_controller, &DataImportPageController::pageStateChanged, this, &DataImportView::scheduleRefresh);
    connect(&state, &state::AppState::fieldChanged, this, &DataImportView::stateFieldChanged);

    // The window's undo and redo reach the column edits made on this page.
    auto *undo = new QAction(QStringLiteral("Undo"), this);
    undo->setObjectName(QStringLiteral("data-import-undo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QAction::triggered, this, [this] { m_state.undoManager().undo(); });
    addAction(undo);
    auto *redo = new QAction(QStringLiteral("Redo"), this);
    redo->setObjectName(QStringLiteral("data-import-redo"));
    redo->setShortcut(QKeySequence::Redo);
    redo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(redo, &QAction::triggered, this, [this] { m_state.undoManager().redo(); });
    addAction(redo);

    page.pageShown();
    refreshNow();
}

bool DataImportView::event(QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        followOnboardingTour();
    return QWidget::event(event);
}

void DataImportView::followOnboardingTour()
{
    state::OnboardingTourCoordinator *coordinator = onboardingCoordinator(this);
    state::OnboardingTargetRegistry *registry = coordinator ? &coordinator->targetRegistry() : nullptr;
    if (registry == m_tourRegistry && (registry || m_tourReporters.isEmpty()))
        return;
    qDeleteAll(m_tourReporters);
    m_tourReporters.clear();
    m_tourRegistry = registry;
    if (!registry)
        return;
    // The tour points at the drop zone (the source cards, or the add-data menu once files are
    // loaded) and at Create Variables.
    const std::pair<OnboardingTourTargetID, QWidget *> targets[] = {
        {OnboardingTourTargetID::importDropZone, m_firstRun->sourceCards()},
        {OnboardingTourTargetID::importDropZone, m_tabStrip->addDataMenu()},
        {OnboardingTourTargetID::createVariablesAction, m_parseBar->createButton()},
    };
    for (const auto &[id, target] : targets) {
        auto *reporter = new OnboardingTargetReporter(id, registry, target);
        reporter->show();
        m_tourReporters.append(reporter);
    }
}

DataImportView::~DataImportView()
{
    m_controller->pageHidden();
}

void DataImportView::stateFieldChanged(AppStateField field)
{
    switch (field) {
    case AppStateField::loadedFiles:
    case AppStateField::currentFile:
    case AppStateField::importSheet:
    case AppStateField::variables:
    case AppStateField::categoricalVariables:
    case AppStateField::appMode:
    case AppStateField::isParsing:
    case AppStateField::dataVersion:
    case AppStateField::currentProjectURL:
        scheduleRefresh();
        break;
    default:
        break;
    }
}

void DataImportView::scheduleRefresh()
{
    // Views are rebuilt on the next turn of the event loop, never inside the handler of the
    // click that changed the state.
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QMetaObject::invokeMethod(this, &DataImportView::refreshNow, Qt::QueuedConnection);
}

void DataImportView::refreshNow()
{
    m_refreshScheduled = false;
    DataImportPageController &page = *m_controller;
    m_title->setTitle(m_state.workspaceDisplayName());
    m_title->setSubtitle(page.importWorkspaceSubtitle());
    m_resetAll->setEnabled(!m_state.loadedFiles().isEmpty() || !m_state.variables().isEmpty());
    m_variablesPanel->setPreviewFile(page.selectedPreviewFile());
    m_variablesPanel->refresh();
    if (m_state.loadedFiles().isEmpty()) {
        m_sheetRegion->setCurrentWidget(m_firstRun);
        m_firstRun->refresh();
        return;
    }
    m_sheetRegion->setCurrentWidget(m_panel);
    const bool advanced = m_state.appMode() == state::AppMode::advanced;
    const QList<QUuid> latest = m_state.importSheet().latestArrivalRootIDs(page.tree());

    DataImportFileTabStripInputs strip;
    strip.tabs = page.tabs();
    strip.selectedFileIDs = m_state.importSheet().selectedFileIDs;
    strip.assistantChoices = page.assistantChoices();
    strip.loadedFiles = m_state.loadedFiles();
    strip.arrivalSequence = m_state.importSheet().arrivalSequence;
    strip.latestArrivalFirstID = latest.isEmpty() ? std::nullopt : std::optional(latest.first());
    strip.isParsing = m_state.isParsing();
    strip.isAdvancedMode = advanced;
    m_tabStrip->setInputs(strip);

    m_arrivalBar->setContent(page.arrivalBarContent());

    const QList<model::DataFile> targets = page.targets();
    const qint64 planned = page.plannedVariableCount();
    DataImportParseBarInputs bar;
    bar.delimiter = page.parserControls().delimiter;
    bar.skipRows = page.parserControls().skipRows;
    bar.hasHeader = page.parserControls().hasHeader;
    bar.parserDisabledReason = page.parserDisabledReason();
    bar.isPreviewDirty = page.isPreviewDirty();
    bar.mergeDisabledReason = page.mergeDisabledReason();
    bar.canAddColumnFromFile = page.canAddColumnFromFile();
    bar.canAddColumn = page.canAddColumn();
    bar.createTitle = DataImportPageController::createTitle(targets, planned);
    bar.createEnabled = !targets.isEmpty() && planned > 0;
    bar.createHelp = page.createHelp();
    bar.createDisabledReason = DataImportPageController::createDisabledReason(targets, planned);
    bar.isAdvancedMode = advanced;
    m_parseBar->setInputs(bar);

    refreshBody();
    m_statusBar->setContent(page.selectedPreviewFile(), m_state.importSheet().selectedFileIDs.size(),
        DataImportPageController::previewRowCount);
}

void DataImportView::refreshBody()
{
    DataImportPageController &page = *m_controller;
    const DataImportSheetBody kind = page.sheetBody();
    const std::optional<model::DataFile> preview = page.selectedPreviewFile();
    const QList<QUuid> selection(
        m_state.importSheet().selectedFileIDs.cbegin(), m_state.importSheet().selectedFileIDs.cend());
    QList<QUuid> loaded;
    for (const model::DataFile &file : m_state.loadedFiles())
        loaded.append(file.id);
    // The body is made again only when what it shows may have changed.
    // The preview follows the data of its file itself, keeping its column tools open.
    const QString key = QString::number(int(kind)) + u'|' + (preview ? preview->id.toString() : QString()) + u'|'
        + idsText(selection) + u'|' + idsText(page.newRootIDs()) + u'|' + idsText(loaded);
    if (key == m_bodyKey && m_body)
        return;
    m_bodyKey = key;
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    switch (kind) {
    case DataImportSheetBody::importing:
        m_body = new QWidget;
        m_body->setObjectName(QStringLiteral("data-import-importing"));
        new QVBoxLayout(m_body);
        m_body->layout()->addWidget(dataImportProgressIndicator(QStringLiteral("Importing files\u2026")));
        m_body->layout()->setAlignment(Qt::AlignCenter);
        break;
    case DataImportSheetBody::preview:
        m_body = new DataPreviewTable(m_state, DataImportPageController::previewRowCount, preview, page.profileCache());
        break;
    case DataImportSheetBody::multiSelectionSummary: {
        const QList<QUuid> newIDs = page.newRootIDs();
        m_body = new DataImportMultiSelectionSummary(page.targets(), QSet<QUuid>(newIDs.cbegin(), newIDs.cend()));
        break;
    }
    }
    m_bodyHost->layout()->addWidget(m_body);
}

void DataImportView::announce(const QString &message)
{
    m_announcer->setText(message);
    m_announcer->setAccessibleName(message);
    QAccessibleEvent alert(m_announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/ContentView.h"

#include "state/core/AppState.h"
#include "state/core/WikiLinkResolver.h"
#include "ui/controls/KorvaneEmptyState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/import/DataFileOpenPanel.h"
#include "ui/import/DataImportServerSheet.h"
#include "ui/import/DataImportView.h"
#include "ui/import/MergeColumnDialog.h"
#include "ui/shell/docking/AssistantWorkspaceArea.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/trace/PythonExecutionTracePanelView.h"
#include "ui/workspace/AnalysisWorkspaceView.h"

#include <QtCore/QFuture>
#include <QtCore/QPointer>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMimeData>
#include <QtGui/QDesktopServices>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace korvane::ui {

Q_LOGGING_CATEGORY(shellLog, "korvane.shell")

using state::AppState;
using state::AppStateField;

WindowLinkDestination windowLinkDestination(const QUrl &url)
{
    if (state::WikiLinkResolver::isWikiLink(url))
        return WindowLinkDestination::wiki;
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto"))
        return WindowLinkDestination::desktop;
    return WindowLinkDestination::refused;
}

/// The cover of a long operation: a scrim with a card that says what runs, and a way to hide
/// the cover while the work goes on.
class LoadingOverlay : public QWidget
{
public:
    explicit LoadingOverlay(AppState &state, QWidget *parent)
        : QWidget(parent)
        , m_state(state)
    {
        setObjectName(QStringLiteral("loading-overlay"));
        auto *outer = new QVBoxLayout(this);
        auto *card = new KorvaneSurface(KorvaneSurfaceLevel::elevated, 6, true, this);
        outer->addWidget(card, 0, Qt::AlignCenter);
        auto *stack = new QVBoxLayout(card);
        stack->setContentsMargins(32, 32, 32, 32);
        stack->setSpacing(16);
        auto *progress = new QProgressBar(card);
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedWidth(180);
        stack->addWidget(progress, 0, Qt::AlignHCenter);
        m_title = addLabel(stack, card, KorvaneFont::title(), QStringLiteral("loading-overlay-title"));
        m_progressText = addLabel(stack, card, KorvaneFont::monoCaption(), QStringLiteral("loading-overlay-progress"));
        m_sendToBackground = new KorvaneActionButton(QStringLiteral("Send to Background"), true, card);
        m_sendToBackground->setObjectName(QStringLiteral("loading-overlay-send-to-background"));
        stack->addWidget(m_sendToBackground, 0, Qt::AlignHCenter);
        // The work goes on; only the cover goes.
        connect(m_sendToBackground, &QPushButton::clicked, this, [this] { m_state.isLoading.set(false); });
        m_note = addLabel(stack, card, KorvaneFont::micro(), QStringLiteral("loading-overlay-note"));
        m_note->setText(QStringLiteral("This process cannot be cancelled once started."));
    }

    void sync()
    {
        setVisible(m_state.isLoading());
        const bool stopping = m_state.isStopping();
        m_title->setText(stopping ? QStringLiteral("Stopping... wait :-)") : QStringLiteral("Processing..."));
        m_progressText->setText(m_state.xminProgress());
        m_progressText->setVisible(!stopping && !m_state.xminProgress().isEmpty());
        m_sendToBackground->setVisible(!stopping);
        m_note->setVisible(!stopping);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), KorvaneColor::overlayScrim().resolved(korvaneEffectiveAppearance(this)));
    }

private:
    static QLabel *addLabel(QVBoxLayout *stack, QWidget *card, const QFont &font, const QString &name)
    {
        auto *label = new QLabel(card);
        label->setObjectName(name);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter);
        stack->addWidget(label);
        return label;
    }

    AppState &m_state;
    QLabel *m_title;
    QLabel *m_progressText;
    KorvaneActionButton *m_sendToBackground;
    QLabel *m_note;
};

ContentView::ContentView(
    AppState &state, MainWindowServices services, QWidget *parent, PhaseContentHost::PageBuilder buildPage)
    : QWidget(parent)
    , m_state(state)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("content-view"));
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    m_columnLayout = column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_topBar = new QWidget(this);
    m_topBar->setObjectName(QStringLiteral("main-window-top-bar"));
    m_topBarLayout = new QHBoxLayout(m_topBar);
    m_topBarLayout->setContentsMargins(12, 4, 12, 4);
    m_topBarLayout->addStretch(1);
    column->addWidget(m_topBar);
    // Plain placeholders until the phase tabs and the trailing controls take their places.
    auto *leading = new QWidget;
    leading->setObjectName(QStringLiteral("top-bar-leading-placeholder"));
    setTopBarLeading(leading);
    auto *trailing = new QWidget;
    trailing->setObjectName(QStringLiteral("top-bar-trailing-placeholder"));
    setTopBarTrailing(trailing);

    // The assistant docks beside the phase content or floats over it (no assistant services yet).
    m_assistantWorkspaceArea = new AssistantWorkspaceArea(state, {}, {}, this);
    column->addWidget(m_assistantWorkspaceArea, 1);

    // The phase page and the covers over it share one cell; later ones lie on top.
    auto *main = new QWidget;
    main->setObjectName(QStringLiteral("main-content"));
    auto *stack = new QGridLayout(main);
    m_mainStack = stack;
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(new KorvanePaperBackground(main), 0, 0);
    if (!buildPage)
        buildPage = [this](PhasePage page) { return phasePage(page); };
    m_phaseContentHost = new PhaseContentHost(state.selectedTab(), std::move(buildPage), main);
    m_phaseContentHost->setObjectName(QStringLiteral("phase-content-host"));
    stack->addWidget(m_phaseContentHost, 0, 0);
    m_loadingOverlay = new LoadingOverlay(state, main);
    stack->addWidget(m_loadingOverlay, 0, 0);
    m_fileDropOverlay = new WindowFileDropOverlay(main);
    m_fileDropOverlay->hide();
    stack->addWidget(m_fileDropOverlay, 0, 0);
    m_assistantWorkspaceArea->setMainContent(main);

    m_loadingOverlay->sync();
    syncPythonTracePanel();
    connect(&state, &AppState::fieldChanged, this, &ContentView::stateFieldChanged);
    syncErrorAlert();
    syncResetConfirmation();
}

ContentView::~ContentView() = default;

QWidget *ContentView::placeholderPhasePage(PhasePage page)
{
    struct Placeholder
    {
        const char *name;
        const char *title;
        const char *message;
    };
    static const Placeholder import {"phase-page-import", "Import & Assign", "Drop data files here to import them."};
    static const Placeholder analysis {
        "phase-page-analysis", "Analyze & Plot", "Figures and analyses of the workspace show here."};
    static const Placeholder compose {
        "phase-page-compose", "Compose & Export", "Composition boards of the workspace show here."};
    const Placeholder &shown = page == PhasePage::analysisWorkspace ? analysis
        : page == PhasePage::compose                                ? compose
                                                                    : import;
    auto *placeholder = new QWidget;
    placeholder->setObjectName(QString::fromLatin1(shown.name));
    auto *centred = new QVBoxLayout(placeholder);
    centred->addWidget(new KorvaneEmptyState(QString::fromUtf8(shown.title), QStringLiteral("folder-open"),
                           QString::fromUtf8(shown.message)),
        0, Qt::AlignCenter);
    return placeholder;
}

QWidget *ContentView::phasePage(PhasePage page)
{
    if (page == PhasePage::analysisWorkspace)
        return new AnalysisWorkspaceView(m_state);
    if (page != PhasePage::dataImport && page != PhasePage::olderTabImport)
        return placeholderPhasePage(page);
    DataImportPageServices services;
    services.presentDataFileOpenPanel = [this] { return DataFileOpenPanel(m_services.userDefaults).present(window()); };
    // The dialog reads and writes the loaded files through the page's controller, made with
    // the page below.
    const auto importPage = std::make_shared<QPointer<DataImportView>>();
    services.presentMergeColumnDialog = [this, importPage] {
        if (!*importPage)
            return;
        auto *dialog = new MergeColumnDialog((*importPage)->controller().loadedFilesBinding(), window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    };
    services.presentServerSheet = [this, importPage] {
        if (!*importPage)
            return;
        auto *sheet = new DataImportServerSheet(
            m_state, (*importPage)->controller().remoteImportCoordinator(), m_services.appearance, window());
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
    };
    *importPage = new DataImportView(m_state, services);
    return *importPage;
}

void ContentView::setSlot(QWidget *&slot, QWidget *widget, QBoxLayout *layout, int index)
{
    if (slot == widget)
        return;
    delete slot;
    slot = widget;
    if (widget)
        layout->insertWidget(index, widget);
}

void ContentView::setTopBarLeading(QWidget *widget)
{
    setSlot(m_topBarLeading, widget, m_topBarLayout, 0);
}

void ContentView::setTopBarTrailing(QWidget *widget)
{
    // -1 appends: a count taken before the old control goes would point past the end.
    setSlot(m_topBarTrailing, widget, m_topBarLayout, -1);
}

void ContentView::setFullScreenBar(QWidget *widget)
{
    setSlot(m_fullScreenBar, widget, m_columnLayout, 0);
    m_topBar->setVisible(!m_fullScreenBar);
}

WindowFileDropPolicy ContentView::windowFileDropPolicy() const
{
    return WindowFileDropPolicy {
        .isOnboardingActive = m_state.isEphemeralOnboardingWorkspace()
            || (isOnboardingTourHoldingWindow && isOnboardingTourHoldingWindow()),
        .isExportPresented = isExportPresented && isExportPresented(),
        .isLoading = m_state.isLoading(),
        .isSheetOrModalPresented = WindowFileDropPolicy::isAnySheetOrModalPresented(),
    };
}

bool ContentView::isFileDropTargeted() const
{
    return m_fileDropOverlay->isVisible();
}

void ContentView::openLink(const QUrl &url)
{
    switch (windowLinkDestination(url)) {
    case WindowLinkDestination::wiki:
        if (m_services.showWiki)
            m_services.showWiki(url);
        return;
    case WindowLinkDestination::desktop:
        QDesktopServices::openUrl(url);
        return;
    case WindowLinkDestination::refused:
        qCWarning(shellLog).noquote() << "Refused to open a link of scheme" << url.scheme();
        return;
    }
}

bool ContentView::acceptsDraggedFiles(const QMimeData *data) const
{
    return windowFileDropPolicy().allowsDrops() && !droppedFileURLs(data).isEmpty();
}

void ContentView::setFileDropTargeted(bool targeted)
{
    m_fileDropOverlay->setVisible(targeted);
    if (targeted)
        m_fileDropOverlay->raise();
}

void ContentView::dragEnterEvent(QDragEnterEvent *event)
{
    const bool accepts = acceptsDraggedFiles(event->mimeData());
    setFileDropTargeted(accepts);
    if (accepts)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ContentView::dragMoveEvent(QDragMoveEvent *event)
{
    const bool accepts = acceptsDraggedFiles(event->mimeData());
    setFileDropTargeted(accepts);
    if (accepts) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ContentView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setFileDropTargeted(false);
    event->accept();
}

void ContentView::dropEvent(QDropEvent *event)
{
    setFileDropTargeted(false);
    if (!windowFileDropPolicy().allowsDrops()) {
        event->ignore();
        return;
    }
    const QList<QUrl> files = droppedFileURLs(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_state.openDroppedFiles(files);
}

void ContentView::stateFieldChanged(AppStateField field)
{
    switch (field) {
    case AppStateField::selectedTab:
        m_phaseContentHost->setSelectedTab(m_state.selectedTab());
        syncPythonTracePanel();
        break;
    case AppStateField::isLoading:
    case AppStateField::isStopping:
    case AppStateField::xminProgress:
        m_loadingOverlay->sync();
        if (m_state.isLoading())
            m_loadingOverlay->raise();
        break;
    case AppStateField::errorMessage:
        syncErrorAlert();
        break;
    case AppStateField::isResetConfirmationPresented:
        syncResetConfirmation();
        break;
    default:
        break;
    }
}

bool ContentView::showsPythonTracePanel(state::AppStateTab tab)
{
    using Tab = state::AppStateTab;
    switch (tab) {
    case Tab::analysisWorkspace:
    case Tab::xyPlot:
    case Tab::heatMap:
    case Tab::plot3D:
    case Tab::correlationMatrix:
    case Tab::charts:
    case Tab::compose:
        return true;
    default:
        return false;
    }
}

PythonExecutionTracePanelView *ContentView::pythonTracePanel() const
{
    return m_pythonTracePanel;
}

void ContentView::syncPythonTracePanel()
{
    const bool shows = showsPythonTracePanel(m_state.selectedTab());
    if (shows == !m_pythonTracePanel.isNull())
        return;
    if (!shows) {
        // The panel's own state goes with its place; the expanded flag stays here.
        delete m_pythonTracePanel;
        return;
    }
    const KorvaneBinding<bool> expanded {[this] { return m_isPythonTracePanelExpanded; },
        [this](const bool &value) {
            m_isPythonTracePanelExpanded = value;
            placePythonTracePanel();
        }};
    m_pythonTracePanel = new PythonExecutionTracePanelView(m_state, expanded);
    m_mainStack->addWidget(m_pythonTracePanel, 0, 0);
    placePythonTracePanel();
}

void ContentView::placePythonTracePanel()
{
    if (!m_pythonTracePanel)
        return;
    // Collapsed: the capsule 16 points in from the leading edge and 12 up from the bottom;
    // expanded: the full width along the bottom. Above the page either way, under the covers.
    const bool expanded = m_isPythonTracePanelExpanded;
    m_pythonTracePanel->setContentsMargins(expanded ? QMargins() : QMargins(16, 0, 0, 12));
    m_mainStack->setAlignment(m_pythonTracePanel, expanded ? Qt::AlignBottom : Qt::AlignBottom | Qt::AlignLeft);
    m_pythonTracePanel->stackUnder(m_loadingOverlay);
}

void ContentView::syncErrorAlert()
{
    const std::optional<QString> message = m_state.errorMessage();
    if (!message) {
        if (m_errorAlert)
            m_errorAlert->close();
        return;
    }
    // A new message replaces the one showing.
    if (!m_errorAlert) {
        m_errorAlert = new QMessageBox(QMessageBox::Warning, QStringLiteral("Error"), QString(), QMessageBox::Ok, this);
        m_errorAlert->setObjectName(QStringLiteral("error-alert"));
        m_errorAlert->setAttribute(Qt::WA_DeleteOnClose);
        // However the alert goes, the message goes with it.
        connect(m_errorAlert, &QDialog::finished, this, [this] { m_state.errorMessage.set(std::nullopt); });
    }
    m_errorAlert->setText(*message);
    m_errorAlert->open();
}

void ContentView::syncResetConfirmation()
{
    if (!m_state.isResetConfirmationPresented()) {
        if (m_resetConfirmation)
            m_resetConfirmation->close();
        return;
    }
    if (m_resetConfirmation)
        return;
    m_resetConfirmation = new QMessageBox(QMessageBox::Warning, QStringLiteral("Reset all Korvane data?"),
        QStringLiteral("Reset all Korvane data?"), QMessageBox::NoButton, this);
    m_resetConfirmation->setObjectName(QStringLiteral("reset-confirmation"));
    m_resetConfirmation->setAttribute(Qt::WA_DeleteOnClose);
    m_resetConfirmation->setInformativeText(
        QStringLiteral("This clears loaded files, variables, plots, analyses, fit results, figures, annotations, "
                       "saved scripts, chat history, and generated media. Your hosted account stays as it is."));
    QPushButton *reset = m_resetConfirmation->addButton(QStringLiteral("Reset All"), QMessageBox::DestructiveRole);
    reset->setObjectName(QStringLiteral("reset-confirmation-reset-all"));
    m_resetConfirmation->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    connect(m_resetConfirmation, &QDialog::finished, this, [this, reset] {
        const bool confirmed = m_resetConfirmation && m_resetConfirmation->clickedButton() == reset;
        m_state.isResetConfirmationPresented.set(false);
        if (confirmed)
            resetConfirmed();
    });
    m_resetConfirmation->open();
}

void ContentView::resetConfirmed()
{
    if (!m_services.resetAll)
        return;
    if (m_state.confirmSaveOrDiscardUnsavedChanges(state::ProjectUnsavedChangeReason::resettingWorkspace))
        m_services.resetAll();
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/PythonExecutionTracePanelView.h"

#include "model/automation/AutomationID.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/help/ContextualHelpScheduling.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shell/titlebar/WikiArticleTooltip.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/trace/PythonTracePreviewTextView.h"

#include <QtCore/QHash>
#include <QtCore/QVariantAnimation>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

namespace korvane::ui {

namespace {

const QString tracePage = QStringLiteral("reference/reproducible-python-trace-export");

/// The icon-theme stand-ins of the panel's symbols.
QString themeIconName(const char *symbol)
{
    static const QHash<QString, QString> names {
        {QStringLiteral("chevron.up"), QStringLiteral("go-up")},
        {QStringLiteral("chevron.down"), QStringLiteral("go-down")},
        {QStringLiteral("curlybraces"), QStringLiteral("text-x-script")},
        {QStringLiteral("square.and.arrow.down"), QStringLiteral("document-save")},
        {QStringLiteral("chart.xyaxis.line"), QStringLiteral("office-chart-line")},
    };
    return names.value(QString::fromLatin1(symbol));
}

/// The symbol drawn in one colour, as the other glyphs of the panel are.
QPixmap tintedGlyph(const char *symbol, const QColor &colour, int size = 14)
{
    QPixmap pixmap = QIcon::fromTheme(themeIconName(symbol)).pixmap(size, size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour);
    return pixmap;
}

QColor resolved(const KorvaneDynamicColor &colour, const QWidget *widget)
{
    return colour.resolved(korvaneEffectiveAppearance(widget));
}

QLabel *traceLabel(const QString &text, const QFont &font, const KorvaneDynamicColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, resolved(colour, parent));
    label->setPalette(palette);
    return label;
}

QLabel *glyphLabel(const char *symbol, const KorvaneDynamicColor &colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(tintedGlyph(symbol, resolved(colour, parent)));
    return label;
}

/// The symbol, the title and the count, the same in both forms.
QLabel *addTitleGroup(QHBoxLayout *row, QWidget *parent)
{
    row->addWidget(glyphLabel("curlybraces", KorvaneColor::textSecondary(), parent));
    auto *title
        = traceLabel(QStringLiteral("Reproducible Python"), KorvaneFont::caption(), KorvaneColor::text(), parent);
    QFont semibold = title->font();
    semibold.setWeight(QFont::DemiBold);
    title->setFont(semibold);
    row->addWidget(title);
    auto *count = traceLabel(QString(), KorvaneFont::micro(), KorvaneColor::textMuted(), parent);
    row->addWidget(count);
    return count;
}

QToolButton *glyphButton(const QString &name, const QString &toolTip, QSize size, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setFixedSize(size);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QToolButton *textButton(const QString &name, const QString &text, const char *symbol, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setText(text);
    button->setIcon(QIcon::fromTheme(themeIconName(symbol)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont semibold = KorvaneFont::caption();
    semibold.setWeight(QFont::DemiBold);
    button->setFont(semibold);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QString wikiToolTip(const QString &summary, const QString &baseHelp)
{
    // No wiki articles are installed yet: the fallback summary stands.
    return WikiArticleTooltipModifier {tracePage, summary, baseHelp}.nativeHelpText({});
}

QWidget *loadingRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(6);
    auto *progress = new QProgressBar(row);
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedSize(16, 16);
    layout->addWidget(progress);
    layout->addWidget(
        traceLabel(QStringLiteral("Preparing preview..."), KorvaneFont::caption(), KorvaneColor::textMuted(), row));
    layout->addStretch(1);
    return row;
}

} // namespace

PythonExecutionTracePanelView::PythonExecutionTracePanelView(
    state::AppState &appState, KorvaneBinding<bool> isExpanded, Environment environment, QWidget *parent)
    : QWidget(parent)
    , m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("python-execution-trace"));
    if (!m_environment.scheduler) {
        m_ownScheduler = std::make_unique<ContextualHelpTaskScheduler>();
        m_environment.scheduler = m_ownScheduler.get();
    }
    auto chooser = m_environment.chooseExportFile;
    if (!chooser)
        chooser = [this] { return runSaveDialog(); };
    m_controller = new PythonExecutionTracePanelController(appState, std::move(isExpanded), *m_environment.scheduler,
        std::move(chooser), &QDateTime::currentDateTime, this);

    // One form at a time; the hidden one takes no room, so the panel is as large as its form.
    auto *forms = new QVBoxLayout(this);
    forms->setContentsMargins(0, 0, 0, 0);
    m_collapsed = makeCollapsedControl();
    m_expanded = makeExpandedPanel();
    forms->addWidget(m_collapsed);
    forms->addWidget(m_expanded);
    // Expanding and collapsing ease in and out over 0.16 s unless the system reduces motion.
    m_expansion = new QVariantAnimation(this);
    m_expansion->setDuration(160);
    m_expansion->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_expansion, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &height) { m_expanded->setFixedHeight(height.toInt()); });
    connect(m_expansion, &QVariantAnimation::finished, this, &PythonExecutionTracePanelView::settleExpansion);
    connect(m_controller, &PythonExecutionTracePanelController::changed, this, &PythonExecutionTracePanelView::refresh);
    refresh();
}

void PythonExecutionTracePanelView::animateExpansion(bool expanded)
{
    // The panel grows out of, or shrinks back into, the capsule's height; the capsule returns
    // once the panel is down to it.
    const int from = m_expansion->state() == QAbstractAnimation::Running
        ? m_expanded->height()
        : (expanded ? collapsedHeight : expandedHeight);
    m_expansion->stop();
    m_collapsed->setVisible(false);
    m_expanded->setVisible(true);
    m_expansion->setStartValue(from);
    m_expansion->setEndValue(expanded ? expandedHeight : collapsedHeight);
    m_expansion->start();
}

void PythonExecutionTracePanelView::settleExpansion()
{
    const bool expanded = m_shownExpanded.value_or(false);
    m_expanded->setFixedHeight(expandedHeight);
    m_collapsed->setVisible(!expanded);
    m_expanded->setVisible(expanded);
}

const KorvaneDynamicColor &PythonExecutionTracePanelView::collapsedButtonForeground(bool isAvailable)
{
    return isAvailable ? KorvaneColor::accent() : KorvaneColor::textMuted();
}

QWidget *PythonExecutionTracePanelView::makeCollapsedControl()
{
    // The capsule sits in the bottom-left corner of this widget, which leaves the margins free.
    auto *host = new QWidget(this);
    auto *place = new QHBoxLayout(host);
    place->setContentsMargins(0, 0, 0, 0);
    auto *capsule = new KorvaneSurface(KorvaneSurfaceLevel::elevated, 5, true, host);
    setAutomationIdentifier(*capsule, model::AutomationID::pythonExecutionTraceCollapsedControl());
    auto *shadow = new QGraphicsDropShadowEffect(capsule);
    shadow->setColor(QColor(0, 0, 0, qRound(0.18 * 255)));
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 3);
    capsule->setGraphicsEffect(shadow);
    capsule->setFixedHeight(collapsedHeight);
    capsule->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    place->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignBottom);

    auto *row = new QHBoxLayout(capsule);
    row->setContentsMargins(6, 0, 12, 0);
    row->setSpacing(6);

    auto *expand = glyphButton(
        QStringLiteral("python-execution-trace-expand"), QStringLiteral("Expand Python trace"), QSize(), capsule);
    expand->setMinimumSize(0, 0);
    expand->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto *expandRow = new QHBoxLayout(expand);
    expandRow->setContentsMargins(0, 0, 0, 0);
    expandRow->setSpacing(6);
    auto *chevron = glyphLabel("chevron.up", KorvaneColor::text(), expand);
    chevron->setFixedSize(22, 22);
    chevron->setAlignment(Qt::AlignCenter);
    expandRow->addWidget(chevron);
    m_collapsedCount = addTitleGroup(expandRow, expand);
    m_collapsedCount->setObjectName(QStringLiteral("python-execution-trace-collapsed-count"));
    // The whole row is the button: its labels let clicks through.
    for (QLabel *label : expand->findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(expand, &QToolButton::clicked, m_controller, [this] { m_controller->setExpanded(true); });
    row->addWidget(expand);

    m_collapsedExport = glyphButton(QStringLiteral("python-execution-trace-collapsed-export"),
        QStringLiteral("Export reproducible Python"), QSize(24, 22), capsule);
    connect(m_collapsedExport, &QToolButton::clicked, m_controller, &PythonExecutionTracePanelController::exportScript);
    row->addWidget(m_collapsedExport);
    m_collapsedMatplotlib = glyphButton(QStringLiteral("python-execution-trace-collapsed-matplotlib"),
        QStringLiteral("Export active figure as Matplotlib Python"), QSize(24, 22), capsule);
    connect(m_collapsedMatplotlib, &QToolButton::clicked, m_controller,
        [this] { m_controller->setShowsMatplotlibExport(true); });
    row->addWidget(m_collapsedMatplotlib);
    return host;
}

QWidget *PythonExecutionTracePanelView::makeExpandedPanel()
{
    auto *panel = new KorvaneSurface(KorvaneSurfaceLevel::elevated, 0, false, this);
    setAutomationIdentifier(*panel, model::AutomationID::pythonExecutionTracePanel());
    panel->setFixedHeight(expandedHeight);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto addDivider = [column, panel] {
        auto *divider = new QWidget(panel);
        divider->setFixedHeight(1);
        QPalette palette = divider->palette();
        palette.setColor(QPalette::Window, resolved(KorvaneColor::rule(), panel));
        divider->setAutoFillBackground(true);
        divider->setPalette(palette);
        column->addWidget(divider);
    };
    // The divider over the top edge, then the header, its divider and the preview.
    addDivider();
    column->addWidget(makeHeader(panel));
    addDivider();

    auto *previewSurface = new KorvaneSurface(KorvaneSurfaceLevel::flat, 0, false, panel);
    auto *previewLayout = new QVBoxLayout(previewSurface);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_preview = new QStackedWidget(previewSurface);
    m_preview->setObjectName(QStringLiteral("python-execution-trace-preview"));
    auto *empty = traceLabel(QStringLiteral("No successful Python execution yet."), KorvaneFont::caption(),
        KorvaneColor::textMuted(), m_preview);
    empty->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    empty->setContentsMargins(16, 16, 16, 16);
    m_emptyPreview = empty;
    m_loadingPreview = loadingRow(m_preview);
    auto *textHost = new QWidget(m_preview);
    auto *textMargins = new QVBoxLayout(textHost);
    textMargins->setContentsMargins(6, 6, 6, 6);
    m_previewText = new PythonTracePreviewTextView(textHost);
    textMargins->addWidget(m_previewText);
    for (QWidget *page : {m_emptyPreview, m_loadingPreview, textHost})
        m_preview->addWidget(page);
    previewLayout->addWidget(m_preview);
    column->addWidget(previewSurface, 1);
    return panel;
}

QWidget *PythonExecutionTracePanelView::makeHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setFixedHeight(34);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(6);

    m_collapseButton = glyphButton(QStringLiteral("python-execution-trace-collapse"), QString(), QSize(22, 22), header);
    connect(m_collapseButton, &QToolButton::clicked, m_controller,
        [this] { m_controller->setExpanded(!m_controller->isExpanded()); });
    row->addWidget(m_collapseButton);

    auto *title = new QWidget(header);
    title->setObjectName(QStringLiteral("python-execution-trace-title"));
    title->setToolTip(
        wikiToolTip(QStringLiteral("Inspect and export the Python trace generated by successful supported operations."),
            QStringLiteral("Reproducible Python trace")));
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(6);
    m_headerCount = addTitleGroup(titleRow, title);
    m_headerCount->setObjectName(QStringLiteral("python-execution-trace-count"));
    m_exportStatus = traceLabel(QString(), KorvaneFont::micro(), KorvaneColor::textMuted(), title);
    m_exportStatus->setObjectName(QStringLiteral("python-execution-trace-export-status"));
    m_exportStatus->setWordWrap(false);
    titleRow->addWidget(m_exportStatus);
    row->addWidget(title);
    row->addSpacing(16);
    row->addStretch(1);

    m_headerExport = textButton(QStringLiteral("python-execution-trace-export"), QStringLiteral("Export Trace"),
        "square.and.arrow.down", header);
    m_headerExport->setToolTip(
        wikiToolTip(QStringLiteral("Export the accumulated trace as a Python script for inspection and reproduction."),
            QStringLiteral("Export reproducible Python")));
    connect(m_headerExport, &QToolButton::clicked, m_controller, &PythonExecutionTracePanelController::exportScript);
    row->addWidget(m_headerExport);
    m_headerMatplotlib = textButton(QStringLiteral("python-execution-trace-matplotlib"),
        QStringLiteral("Export Matplotlib"), "chart.xyaxis.line", header);
    connect(m_headerMatplotlib, &QToolButton::clicked, m_controller,
        [this] { m_controller->setShowsMatplotlibExport(true); });
    row->addWidget(contextualHelpIfPresent(m_headerMatplotlib, QStringLiteral("Matplotlib export"),
        QStringLiteral("Export a selected figure as standalone Matplotlib Python")));
    return header;
}

std::optional<QString> PythonExecutionTracePanelView::runSaveDialog()
{
    QFileDialog dialog(window());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Python script (*.py)"));
    dialog.setDefaultSuffix(QStringLiteral("py"));
    dialog.selectFile(QStringLiteral("korvane-reproducible-python.py"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

void PythonExecutionTracePanelView::refresh()
{
    const PythonExecutionTracePanelController &panel = *m_controller;
    const bool expanded = panel.isExpanded();
    const bool animates = m_shownExpanded.has_value() && *m_shownExpanded != expanded && isVisible()
        && QApplication::isEffectEnabled(Qt::UI_General);
    m_shownExpanded = expanded;
    if (animates)
        animateExpansion(expanded);
    else if (m_expansion->state() != QAbstractAnimation::Running)
        settleExpansion();
    const bool hasEntries = panel.hasEntries();
    const bool hasTargets = panel.hasMatplotlibTargets();
    const QString count = panel.countLabel();

    m_collapsedCount->setText(count);
    m_collapsedExport->setEnabled(hasEntries);
    m_collapsedExport->setIcon(
        tintedGlyph("square.and.arrow.down", resolved(collapsedButtonForeground(hasEntries), this), 16));
    m_collapsedMatplotlib->setEnabled(hasTargets);
    m_collapsedMatplotlib->setIcon(
        tintedGlyph("chart.xyaxis.line", resolved(collapsedButtonForeground(hasTargets), this), 16));

    m_collapseButton->setIcon(
        tintedGlyph(expanded ? "chevron.down" : "chevron.up", resolved(KorvaneColor::text(), this)));
    const QString collapseHelp
        = expanded ? QStringLiteral("Collapse Python trace") : QStringLiteral("Expand Python trace");
    m_collapseButton->setToolTip(collapseHelp);
    m_collapseButton->setAccessibleName(collapseHelp);
    m_headerCount->setText(count);
    m_exportStatus->setVisible(panel.exportStatus().has_value());
    m_exportStatus->setText(panel.exportStatus().value_or(QString()));
    m_headerExport->setEnabled(hasEntries);
    m_headerMatplotlib->setEnabled(hasTargets);

    if (!hasEntries) {
        m_preview->setCurrentWidget(m_emptyPreview);
    } else if (const std::optional<QString> text = panel.currentPreviewText()) {
        m_previewText->setText(*text);
        m_preview->setCurrentWidget(m_previewText->parentWidget());
    } else {
        m_preview->setCurrentWidget(m_loadingPreview);
    }
    syncMatplotlibSheet();
}

void PythonExecutionTracePanelView::syncMatplotlibSheet()
{
    if (!m_controller->showsMatplotlibExport()) {
        if (m_sheet)
            m_sheet->close();
        return;
    }
    if (m_sheet)
        return;
    state::AppState &appState = m_controller->appState();
    m_sheet = new MatplotlibFigureExportSheet(appState, window());
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_sheet, &QDialog::finished, m_controller, [this] { m_controller->setShowsMatplotlibExport(false); });
    m_sheet->open();
}

} // namespace korvane::ui

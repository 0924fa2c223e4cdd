// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureFocusedInspector.h"

#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureState.h"
#include "model/workspace/AnalysisCardKindLabel.h"
#include "render/style/PlatformColor.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace korvane::ui {

namespace {

/// The 14 × 3 bar in the layer's colour, or the muted text colour without one.
class FocusedLayerSwatch : public QWidget
{
public:
    FocusedLayerSwatch() { setFixedSize(14, 3); }

    void setColor(const std::optional<model::CodableColor> &color)
    {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color ? render::toQColor(*m_color) : chromeColor(KorvaneColor::textMuted(), this));
        painter.drawRoundedRect(QRectF(rect()), 1, 1);
    }

private:
    std::optional<model::CodableColor> m_color;
};

/// The kind badge: its text at its ideal size on the elevated surface.
class FocusedLayerBadge : public QWidget
{
public:
    explicit FocusedLayerBadge(KorvaneTextLabel *text)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(4, 0, 4, 0);
        row->addWidget(text);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), chromeColor(KorvaneColor::surfaceElevated(), this));
    }
};

const QString noDataTitle = QStringLiteral("No data yet");
const QString noDataGuidance = QStringLiteral("Add a plot or run an analysis to begin.");
const QString nothingSelectedTitle = QStringLiteral("No layer selected");
const QString nothingSelectedGuidance = QStringLiteral("Choose an output in Layers to edit its data and style.");
const QString sharedLayerNotice = QStringLiteral("Data and style changes affect every figure using this layer.");

} // namespace

FigureFocusedInspectorFacts FigureFocusedInspectorFacts::of(const QUuid &figureID, const state::AppState &appState)
{
    FigureFocusedInspectorFacts facts;
    const QList<model::FigureLayerRow> rows = model::FigureLayerCatalog::rows(figureID, appState.catalogInput());
    const model::FigureState::FocusedLayers &focusedLayers = appState.figure().figureFocusedLayers();
    const std::optional<model::FigureLayerID> focused
        = focusedLayers.contains(figureID) ? std::optional(focusedLayers.value(figureID)) : std::nullopt;

    // The focused card's row; the figure and output of the focus play no part, and a stale
    // focus stays stored.
    const model::FigureLayerRow *row = nullptr;
    if (focused) {
        const auto found = std::find_if(rows.cbegin(), rows.cend(),
            [&](const model::FigureLayerRow &candidate) { return candidate.id.card == focused->card; });
        if (found != rows.cend())
            row = &*found;
    }
    if (!row) {
        const bool empty = rows.isEmpty();
        facts.presentation = empty ? Presentation::noData : Presentation::nothingSelected;
        facts.title = empty ? noDataTitle : nothingSelectedTitle;
        facts.guidance = empty ? noDataGuidance : nothingSelectedGuidance;
        return facts;
    }

    facts.presentation = Presentation::editing;
    facts.guidance = sharedLayerNotice;
    facts.editorCard = row->id.card;
    facts.editorOutput = focused->output;
    facts.kindBadge = model::shortDisplayLabel(row->kind);

    const model::FigureLayerOutputRow *output = nullptr;
    const auto match = std::find_if(row->outputs.cbegin(), row->outputs.cend(),
        [&](const model::FigureLayerOutputRow &candidate) { return candidate.id.output == focused->output; });
    if (match != row->outputs.cend())
        output = &*match;
    else if (!row->outputs.isEmpty())
        output = &row->outputs.first();

    if (!output) {
        facts.title = row->title;
        return facts;
    }
    // A top-level output is titled by its card, a nested one by itself.
    const bool nested = output->hierarchyDepth > 0;
    facts.swatch = output->color;
    facts.title = nested ? output->title : row->title;
    facts.headerOutput
        = HeaderOutput {output->visibilityID, output->title, nested ? output->preferredVisibility : output->isVisible};
    return facts;
}

FigureFocusedInspector::FigureFocusedInspector(const QUuid &figureID, state::AppState &appState, EditorBuilder editor,
    state::UndoManager *undoManager, QWidget *parent)
    : QWidget(parent)
    , m_figureID(figureID)
    , m_appState(appState)
    , m_editorBuilder(std::move(editor))
    , m_undoManager(undoManager)
    , m_header(new KorvanePanelHeader(KorvanePanelHeader::Kind::panel, false, false))
    , m_collapse(new AnalysisWorkspacePanelToggleButton(AnalysisWorkspacePanelSide::left, true, std::nullopt, {}))
    , m_swatch(new FocusedLayerSwatch)
    , m_title(new KorvaneTextLabel(QString(), KorvaneFont::panelHeader(), KorvaneColor::text()))
    , m_badgeText(new KorvaneTextLabel(QString(), KorvaneFont::micro(), KorvaneColor::textMuted()))
    , m_eye(new WorkspaceSymbolButton(QStringLiteral("eye"), QString()))
    , m_close(new WorkspaceSymbolButton(QStringLiteral("xmark"), QStringLiteral("Close layer editor")))
    , m_guidance(new KorvaneTextLabel(QString(), KorvaneFont::caption(), KorvaneColor::textMuted()))
{
    setObjectName(QStringLiteral("figure-focused-inspector"));
    m_badge = new FocusedLayerBadge(m_badgeText);
    m_title->setObjectName(QStringLiteral("figure-focused-inspector-title"));
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_guidance->setObjectName(QStringLiteral("figure-focused-inspector-guidance"));
    m_guidance->setWraps(true);
    // As tall as its lines: a wrapped label's one-line height must not cap it.
    QSizePolicy guidancePolicy = m_guidance->sizePolicy();
    guidancePolicy.setVerticalPolicy(QSizePolicy::Minimum);
    m_guidance->setSizePolicy(guidancePolicy);
    m_badgeText->setObjectName(QStringLiteral("figure-focused-inspector-kind"));
    m_eye->setObjectName(QStringLiteral("figure-focused-inspector-visibility"));
    m_close->setObjectName(QStringLiteral("figure-focused-inspector-close"));
    m_collapse->setObjectName(QStringLiteral("figure-focused-inspector-collapse"));

    m_header->setFixedHeight(44);
    auto *row = new QHBoxLayout(m_header);
    row->setSpacing(6);
    m_collapseColumn = new QWidget;
    auto *collapseColumn = new QHBoxLayout(m_collapseColumn);
    collapseColumn->setContentsMargins(0, 0, 0, 0);
    collapseColumn->addWidget(m_collapse);
    row->addWidget(m_collapseColumn);
    row->addWidget(m_swatch);
    row->addWidget(m_title, 1);
    row->addWidget(m_badge);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addWidget(m_eye);
    buttons->addWidget(m_close);
    row->addLayout(buttons);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    auto *guidance = new QVBoxLayout;
    guidance->setContentsMargins(12, 12, 12, 12);
    guidance->addWidget(m_guidance);
    column->addLayout(guidance);
    column->addStretch(1);

    connect(m_collapse, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<AnalysisWorkspaceLeftPanelCollapse> collapse = analysisWorkspaceLeftPanelCollapse(this);
            collapse && collapse->perform)
            collapse->perform();
    });
    connect(m_eye, &QAbstractButton::clicked, this, [this] {
        if (m_facts.headerOutput)
            onVisibility(m_facts.headerOutput->visibilityID, !m_facts.headerOutput->isShown);
    });
    connect(m_close, &QAbstractButton::clicked, this, [this] { m_appState.clearFigureLayerFocus(m_figureID); });

    // Everything shown is derived from the state: any change may move the focus or the rows.
    model::FigureState &figures = m_appState.figure();
    connect(&figures, &model::FigureState::figuresChanged, this, &FigureFocusedInspector::refresh);
    connect(&figures, &model::FigureState::figureFocusedLayersChanged, this, &FigureFocusedInspector::refresh);
    connect(&m_appState, &state::AppState::fieldChanged, this, &FigureFocusedInspector::refresh);
    refreshCollapse();
    refresh();
}

FigureFocusedInspector::~FigureFocusedInspector() = default;

void FigureFocusedInspector::onVisibility(const model::FigureLayerID &layer, bool isVisible)
{
    m_appState.setFigureLayerVisibility(layer, isVisible, m_undoManager);
}

bool FigureFocusedInspector::event(QEvent *event)
{
    // The collapse comes from the drawer the inspector is placed in.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        refreshCollapse();
    return QWidget::event(event);
}

void FigureFocusedInspector::refreshCollapse()
{
    const std::optional<AnalysisWorkspaceLeftPanelCollapse> collapse = analysisWorkspaceLeftPanelCollapse(this);
    m_collapseColumn->setVisible(collapse.has_value());
    // Centres the 26-point toggle in a column as wide as the rail.
    const int inset = collapse ? qRound(std::max(0.0, (collapse->columnWidth - 26) * 0.5)) : 0;
    m_collapseColumn->layout()->setContentsMargins(inset, 0, 0, 0);
    m_header->layout()->setContentsMargins(collapse ? 0 : 12, 0, 6, 0);
}

void FigureFocusedInspector::refresh()
{
    m_facts = FigureFocusedInspectorFacts::of(m_figureID, m_appState);
    const bool editing = m_facts.presentation == FigureFocusedInspectorFacts::Presentation::editing;
    m_title->setText(m_facts.title);
    m_guidance->setText(m_facts.guidance);
    m_swatch->setVisible(editing);
    static_cast<FocusedLayerSwatch *>(m_swatch)->setColor(m_facts.swatch);
    m_badge->setVisible(editing);
    m_badgeText->setText(m_facts.kindBadge);
    m_close->setVisible(editing);
    m_eye->setVisible(editing && m_facts.headerOutput);
    if (m_facts.headerOutput) {
        const bool shown = m_facts.headerOutput->isShown;
        m_eye->setSymbol(shown ? QStringLiteral("eye") : QStringLiteral("eye.slash"));
        m_eye->setLabel((shown ? QStringLiteral("Hide ") : QStringLiteral("Show ")) + m_facts.headerOutput->title);
    }

    // The host's editor is kept while it edits the same card and output.
    std::optional<std::pair<model::AnalysisCardRef, std::optional<model::FigureOutputKey>>> key;
    if (editing)
        key = std::pair(m_facts.editorCard, m_facts.editorOutput);
    if (key == m_editorKey)
        return;
    if (m_editor) {
        m_editor->hide();
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    m_editorKey = key;
    if (key && m_editorBuilder) {
        m_editor = m_editorBuilder(key->first, key->second);
        if (m_editor) {
            auto *column = static_cast<QVBoxLayout *>(layout());
            // Above the closing stretch.
            column->insertWidget(column->count() - 1, m_editor, 1);
        }
    }
}

void FigureFocusedInspector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), chromeColor(KorvaneColor::surface(), this));
}

} // namespace korvane::ui

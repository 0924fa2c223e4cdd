// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureInputUseRows.h"

#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureState.h"
#include "model/workspace/AnalysisCardKindLabel.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneAccessibility.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceSymbolButton.h"
#include "ui/workspace/WorkspaceText.h"

#include <QtCore/QtMath>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace korvane::ui {

namespace {

const QString useSeparator = QStringLiteral(" \u00B7 ");

} // namespace

/// The pressable label of a use row: up to two lines in the label font, at least 30 points high.
class FigureInputUseRows::LabelButton : public QAbstractButton
{
public:
    LabelButton()
    {
        setFont(KorvaneFont::label());
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override { return {120, std::max(30, textHeight(std::max(width(), 120)))}; }
    QSize minimumSizeHint() const override { return {40, 30}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return std::max(30, textHeight(width)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(chromeColor(KorvaneColor::text(), this));
        const QStringList lines = wrappedTextLines(text(), font(), width(), 2);
        const double lineHeight = QFontMetricsF(font()).lineSpacing();
        double y = (height() - lineHeight * lines.size()) / 2;
        for (const QString &line : lines) {
            painter.drawText(QRectF(0, y, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += lineHeight;
        }
    }

private:
    int textHeight(int width) const
    {
        const qsizetype lines = wrappedTextLines(text(), font(), width, 2).size();
        return qCeil(QFontMetricsF(font()).lineSpacing() * std::max<qsizetype>(lines, 1)) + 4;
    }
};

std::optional<FigureInputUseRowFacts> FigureInputUseRowFacts::of(
    const model::FigureInputUse &use, const state::AppState &appState)
{
    const QList<model::FigureLayerRow> rows
        = model::FigureLayerCatalog::rows(use.target.figureID, appState.catalogInput());
    const auto parent = std::find_if(
        rows.cbegin(), rows.cend(), [&](const model::FigureLayerRow &row) { return row.id.card == use.target.card; });
    if (parent == rows.cend())
        return std::nullopt;
    const auto output = std::find_if(parent->outputs.cbegin(), parent->outputs.cend(),
        [&](const model::FigureLayerOutputRow &row) { return row.id == use.target; });
    const bool hasOutput = output != parent->outputs.cend();

    FigureInputUseRowFacts facts;
    facts.isShown = hasOutput ? output->isVisible : parent->isVisible;
    facts.name = hasOutput ? output->title : parent->title;
    facts.label = parent->title + useSeparator + use.role;
    facts.visibilityWord = facts.isShown ? QStringLiteral("Visible") : QStringLiteral("Hidden");
    const model::FigureState::FocusedLayers &focused = appState.figure().figureFocusedLayers();
    facts.isHighlighted = focused.contains(use.target.figureID) && focused.value(use.target.figureID) == use.target;
    facts.tooltip = facts.name + useSeparator + use.role + useSeparator + facts.visibilityWord;
    facts.accessibilityLabel = QStringLiteral("Edit ") + facts.label;
    facts.accessibilityValue = model::shortDisplayLabel(parent->kind) + QStringLiteral(", ") + facts.visibilityWord
        + QStringLiteral(", changes to data and style are shared");
    facts.eyeAccessibilityLabel = (facts.isShown ? QStringLiteral("Hide ") : QStringLiteral("Show ")) + facts.name
        + QStringLiteral(" in this figure");
    return facts;
}

/// One use: the label that focuses its layer and the eye that shows or hides it.
class FigureInputUseRows::Row : public QWidget
{
public:
    Row()
        : label(new LabelButton)
        , eye(new WorkspaceSymbolButton(QStringLiteral("eye"), QString()))
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 6, 0);
        row->setSpacing(6);
        row->addWidget(label, 1);
        row->addWidget(eye, 0, Qt::AlignVCenter);
    }

    void present(const FigureInputUseRowFacts &facts)
    {
        highlighted = facts.isHighlighted;
        label->setText(facts.label);
        label->setToolTip(facts.tooltip);
        label->setAccessibleName(facts.accessibilityLabel);
        setKorvaneAccessibilityValue(label, facts.accessibilityValue);
        eye->setSymbol(facts.isShown ? QStringLiteral("eye") : QStringLiteral("eye.slash"));
        eye->setTint(facts.isShown ? KorvaneColor::selectionText() : KorvaneColor::textMuted());
        eye->setAccessibleName(facts.eyeAccessibilityLabel);
        eye->setToolTip(facts.eyeAccessibilityLabel);
        setKorvaneAccessibilityValue(eye, facts.visibilityWord);
        update();
    }

    LabelButton *label;
    WorkspaceSymbolButton *eye;
    bool highlighted = false;
    bool isShown = true;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!highlighted)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), chromeColor(KorvaneColor::selectionSoft(), this));
    }
};

FigureInputUseRows::FigureInputUseRows(QList<model::FigureInputUse> uses, state::AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_uses(std::move(uses))
    , m_appState(appState)
{
    setObjectName(QStringLiteral("figure-input-use-rows"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // An input nobody uses shows nothing, not even the heading.
    if (m_uses.isEmpty()) {
        hide();
        setFixedHeight(0);
        return;
    }
    auto *heading
        = new KorvaneTextLabel(QStringLiteral("Used by\u2026"), KorvaneFont::caption(), KorvaneColor::textMuted());
    heading->setObjectName(QStringLiteral("figure-input-use-rows-heading"));
    heading->setFixedHeight(26);
    column->addWidget(heading);
    for (qsizetype index = 0; index < m_uses.size(); ++index) {
        auto *row = new Row;
        m_rows.append(row);
        column->addWidget(row);
        const model::FigureInputUse use = m_uses.at(index);
        connect(row->label, &QAbstractButton::clicked, this, [this, use] { m_appState.focusFigureLayer(use.target); });
        connect(row->eye, &QAbstractButton::clicked, this, [this, row, use] {
            // Not registered for undo: only the layer editor's eye is.
            m_appState.setFigureLayerVisibility(use.target, !row->isShown, nullptr);
        });
    }
    model::FigureState &figures = m_appState.figure();
    connect(&figures, &model::FigureState::figuresChanged, this, &FigureInputUseRows::refresh);
    connect(&figures, &model::FigureState::figureFocusedLayersChanged, this, &FigureInputUseRows::refresh);
    connect(&m_appState, &state::AppState::fieldChanged, this, &FigureInputUseRows::refresh);
    refresh();
}

FigureInputUseRows::~FigureInputUseRows() = default;

QAbstractButton *FigureInputUseRows::labelButton(qsizetype index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index)->label : nullptr;
}

WorkspaceSymbolButton *FigureInputUseRows::eyeButton(qsizetype index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index)->eye : nullptr;
}

bool FigureInputUseRows::showsRow(qsizetype index) const
{
    return index >= 0 && index < m_rows.size() && !m_rows.at(index)->isHidden();
}

bool FigureInputUseRows::isHighlighted(qsizetype index) const
{
    return showsRow(index) && m_rows.at(index)->highlighted;
}

void FigureInputUseRows::refresh()
{
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        Row *row = m_rows.at(index);
        const std::optional<FigureInputUseRowFacts> facts = FigureInputUseRowFacts::of(m_uses.at(index), m_appState);
        // A use whose card left the figure shows nothing; the heading stays.
        row->setVisible(facts.has_value());
        if (!facts)
            continue;
        row->isShown = facts->isShown;
        row->present(*facts);
    }
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceFittedContent.h"

#include "ui/workspace/AnalysisWorkspaceEnvironment.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace korvane::ui {

AnalysisWorkspaceFittedContent::AnalysisWorkspaceFittedContent(const QSizeF &naturalSize,
    const QSizeF &minimumVisibleSize, std::function<void(const QSizeF &)> onFittedSizeChange, QWidget *content,
    QWidget *parent)
    : QWidget(parent)
    , m_naturalSize(naturalSize)
    , m_minimumVisibleSize(minimumVisibleSize)
    , m_onFittedSizeChange(std::move(onFittedSizeChange))
    , m_scroll(new QScrollArea(this))
    , m_stage(new QWidget)
    , m_content(content ? content : new QWidget)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_stage->setAutoFillBackground(false);
    m_content->setParent(m_stage);
    m_scroll->setWidget(m_stage);
    refit();
}

void AnalysisWorkspaceFittedContent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refit();
}

void AnalysisWorkspaceFittedContent::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refit();
    // The owner always hears the size once the content shows.
    if (!m_reportedSize) {
        m_reportedSize = m_fit.scaledSize;
        if (m_onFittedSizeChange)
            m_onFittedSizeChange(m_fit.scaledSize);
    }
}

void AnalysisWorkspaceFittedContent::refit()
{
    m_fit = AnalysisWorkspaceLiveFitPolicy::fit(m_naturalSize, size(), m_minimumVisibleSize, true);
    setAnalysisWorkspaceLiveFitScale(*m_content, m_fit.scale);
    // Where the content fits it fills the viewport; where it does not, the stage grows with
    // it, so a dimension that fits still centres it.
    const QSizeF available = m_fit.viewportSize;
    const QSizeF stage = m_fit.requiresScrolling ? QSizeF(std::max(available.width(), m_fit.scaledSize.width()),
                             std::max(available.height(), m_fit.scaledSize.height()))
                                                 : available;
    m_scroll->setHorizontalScrollBarPolicy(m_fit.requiresScrolling ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(m_fit.requiresScrolling ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_stage->resize(qCeil(stage.width()), qCeil(stage.height()));
    const QSizeF scaled = m_fit.scaledSize;
    m_content->setGeometry(qRound((stage.width() - scaled.width()) / 2), qRound((stage.height() - scaled.height()) / 2),
        qRound(scaled.width()), qRound(scaled.height()));
    m_content->update();
    if (m_reportedSize && *m_reportedSize != scaled) {
        m_reportedSize = scaled;
        if (m_onFittedSizeChange)
            m_onFittedSizeChange(scaled);
    }
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/workspace/AnalysisWorkspaceLiveFitPolicy.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QScrollArea;

namespace korvane::ui {

/// Shows a plot area designed at a fixed natural size in whatever space there is: scaled
/// uniformly to fit (larger or smaller), never below 80 % of the minimum visible size (it
/// scrolls then), centred when there is room. The content is given the on-screen size and
/// reads its scale through `analysisWorkspaceLiveFitScale`; it lays itself out at the natural
/// size and draws under that scale. The owner hears the on-screen size when it first shows
/// and whenever it changes.
class AnalysisWorkspaceFittedContent : public QWidget
{
    Q_OBJECT

public:
    /// Takes ownership of @p content.
    AnalysisWorkspaceFittedContent(const QSizeF &naturalSize, const QSizeF &minimumVisibleSize,
        std::function<void(const QSizeF &)> onFittedSizeChange, QWidget *content, QWidget *parent = nullptr);

    /// The fit at the current size.
    const AnalysisWorkspaceLiveFit &fit() const { return m_fit; }
    QWidget *content() const { return m_content; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refit();

    QSizeF m_naturalSize;
    QSizeF m_minimumVisibleSize;
    std::function<void(const QSizeF &)> m_onFittedSizeChange;
    QScrollArea *m_scroll;
    QWidget *m_stage;
    QWidget *m_content;
    AnalysisWorkspaceLiveFit m_fit;
    std::optional<QSizeF> m_reportedSize;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/workspace/AnalysisWorkspaceMode.h"
#include "ui/controls/KorvaneEmptyState.h"

namespace korvane::ui {

/// What a figure shows over its canvas while it has nothing to draw: in the words of its
/// workspace mode, what the figure is for and how to start.
class FigureEmptyState : public KorvaneEmptyState
{
    Q_OBJECT

public:
    struct Texts
    {
        QString title;
        QString systemImage;
        QString message;
    };

    FigureEmptyState(model::AnalysisWorkspaceMode mode, Placement placement, QWidget *parent = nullptr);

    static Texts texts(model::AnalysisWorkspaceMode mode);
    model::AnalysisWorkspaceMode mode() const { return m_mode; }
    /// The texts shown.
    const Texts &shownTexts() const { return m_texts; }

private:
    FigureEmptyState(model::AnalysisWorkspaceMode mode, Texts texts, Placement placement, QWidget *parent);

    model::AnalysisWorkspaceMode m_mode;
    Texts m_texts;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/VariablesPanelScope.h"
#include "ui/controls/KorvaneBinding.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <optional>

namespace korvane::ui {

class KorvaneTextLabel;

/// The small on/off switch of the scope: off is "All", on is "Figure".
class VariablesPanelScopeToggle : public QAbstractButton
{
    Q_OBJECT

public:
    explicit VariablesPanelScopeToggle(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {26, 15}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The All/Figure switch of a variables list. It writes its binding only while @p canEditScope;
/// otherwise it is dimmed, cannot be flipped and shows @p lockedTooltip as contextual help when
/// that is not blank. The captions give way to the switch alone when the row is too narrow.
class VariablesPanelScopeSwitch : public QWidget
{
    Q_OBJECT

public:
    VariablesPanelScopeSwitch(const KorvaneBinding<model::VariablesPanelScope> &scope, bool canEditScope,
        const std::optional<QString> &lockedTooltip, QWidget *parent = nullptr);

    /// Reads the bound scope again.
    void refresh();
    VariablesPanelScopeToggle *toggle() const { return m_toggle; }
    bool showsCaptions() const;
    bool hasHelpIcon() const { return m_hasHelp; }
    double drawnOpacity() const { return m_canEdit ? 1.0 : 0.55; }
    /// The switch alone (and its help icon): the captions are what a narrow row drops.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateCaptions();

    KorvaneBinding<model::VariablesPanelScope> m_scope;
    bool m_canEdit;
    bool m_hasHelp = false;
    KorvaneTextLabel *m_all;
    KorvaneTextLabel *m_figure;
    VariablesPanelScopeToggle *m_toggle;
};

} // namespace korvane::ui

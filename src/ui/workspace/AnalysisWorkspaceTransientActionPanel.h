// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/automation/AutomationIdentifier.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

namespace korvane::ui {

/// The frame of a workspace's add-plot or run-analysis panel: exactly @p width wide (padding
/// included), the content stacked 8 points apart inside 12 points of padding, on a rounded
/// surface outlined with the rule colour.
class AnalysisWorkspaceTransientActionPanelChrome : public QWidget
{
    Q_OBJECT

public:
    /// Takes ownership of @p content.
    AnalysisWorkspaceTransientActionPanelChrome(AnalysisWorkspaceHeaderActionKind action, double width,
        const QList<QWidget *> &content, QWidget *parent = nullptr);

    AnalysisWorkspaceHeaderActionKind action() const { return m_action; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AnalysisWorkspaceHeaderActionKind m_action;
};

/// One choice of a transient panel: its icon, title and a short explanation of up to three
/// lines, clickable as a whole, at least 60 points high; drawn at 42 % and unclickable while
/// disabled, with the reason as hint and tooltip.
class AnalysisWorkspaceActionItemButton : public QAbstractButton
{
    Q_OBJECT

public:
    struct Item
    {
        QString title;
        QString systemImage;
        QString helpText;
        std::optional<QString> wikiPageID;
        AnalysisWorkspaceHeaderActionAvailability availability;
        QColor iconColor;
        std::optional<model::AutomationIdentifier> automationIdentifier;
        std::function<void()> perform;
        std::function<void(const QString &)> openWiki;
    };

    explicit AnalysisWorkspaceActionItemButton(Item item, QWidget *parent = nullptr);

    const Item &item() const { return m_item; }
    /// 1, or 0.42 while disabled.
    double drawnOpacity() const { return m_item.availability.isEnabled() ? 1.0 : 0.42; }
    /// The hint: the reason while disabled, else the help text.
    QString hint() const;
    /// The help text as laid out at @p width: at most three lines.
    QStringList helpLines(double width) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Item m_item;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneBinding.h"
#include "ui/workspace/FigureInspectorSectionSelection.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;

namespace korvane::ui {

/// The one-line text a closed section shows at the right of its header; a warning one gets a
/// warning triangle and the warning colour.
struct AnalysisWorkspaceAccordionSummary
{
    QString text;
    bool isWarning = false;
};

/// The clickable header row of an inspector section: a chevron (pointing down while open), an
/// optional symbol, the title and, while closed, the summary; then an optional accessory
/// outside the toggle. Inside another accordion's content it draws nested: 32 points high,
/// indented 24, untinted. Otherwise 40 high, tinted with `selectionSoft` while open.
class AnalysisWorkspaceAccordionHeader : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        QString title;
        std::optional<QString> systemImage;
        bool isOpen = false;
        bool isEnabled = true;
        /// The toggle's accessibility label; its hover help is `toggleHelp`, else the label.
        std::optional<QString> toggleLabel;
        std::optional<QString> toggleHelp;
        std::function<void()> onToggle;
        AnalysisWorkspaceAccordionSummary summary;
    };

    /// Takes ownership of @p accessory (none: no accessory).
    explicit AnalysisWorkspaceAccordionHeader(Options options, QWidget *accessory = nullptr, QWidget *parent = nullptr);

    const Options &options() const { return m_options; }
    /// Shows new options (the accessory stays).
    void setOptions(Options options);
    QAbstractButton *toggle() const { return m_toggle; }
    QWidget *accessory() const { return m_accessory; }
    /// Read from the surroundings: inside an accordion's content.
    bool isNested() const;
    /// 32 nested, 40 otherwise.
    int rowHeight() const { return isNested() ? 32 : 40; }
    /// "Unavailable", "Expanded" or "Collapsed".
    QString accessibilityValue() const;
    /// The opacity of the toggle: 1, or 0.45 while disabled.
    double toggleOpacity() const { return m_options.isEnabled ? 1.0 : 0.45; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyNesting();

    Options m_options;
    QAbstractButton *m_toggle;
    QWidget *m_accessory;
    QHBoxLayout *m_row;
};

/// The hairline under each section: 1 point of `rowSeparator`, as wide as offered.
class AnalysisWorkspaceAccordionRule : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisWorkspaceAccordionRule(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// One collapsible section of an inspector, open exactly when the shared selection names its
/// title. Its content is built only while it is open, padded by 12 points, and draws its own
/// accordions nested. Sections sharing a selection close each other; their owner calls
/// `refresh()` on all of them after `selectionWritten()`.
class FigureInspectorAccordion : public QWidget
{
    Q_OBJECT

public:
    using ContentBuilder = std::function<QWidget *()>;

    FigureInspectorAccordion(const QString &title, const QString &summary,
        KorvaneBinding<FigureInspectorSectionSelection> selection, bool summaryIsWarning, ContentBuilder content,
        QWidget *parent = nullptr);

    QString title() const { return m_title; }
    bool isOpen() const;
    AnalysisWorkspaceAccordionHeader *header() const { return m_header; }
    /// The built content while open; none while closed.
    QWidget *content() const { return m_content; }

    /// Follows the selection: rebuilds the header and builds or drops the content.
    void refresh();
    /// A click on the header: toggles through the selection (written also when unchanged).
    void toggle();

Q_SIGNALS:
    void selectionWritten();

private:
    QString m_title;
    QString m_summary;
    KorvaneBinding<FigureInspectorSectionSelection> m_selection;
    bool m_summaryIsWarning;
    ContentBuilder m_build;
    QVBoxLayout *m_column;
    AnalysisWorkspaceAccordionHeader *m_header = nullptr;
    QWidget *m_contentArea;
    QWidget *m_content = nullptr;
    std::optional<bool> m_shownOpen;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/imports/DataImportSheetTabs.h"
#include "ui/controls/KorvaneTabStrip.h"

#include <optional>

class QAbstractButton;

namespace korvane::ui {

class DataImportFileTabStrip;
class DataImportTabTitleSlot;

/// One file tab of the import page's strip: its icon, fitted title and new-file dot, and at its
/// end the size, the sources control, the assistant-file mark and the close control. A click
/// selects it (with Ctrl and Shift as the strip's modifiers), the right button opens its menu.
class DataImportFileTab : public KorvaneTabChip
{
    Q_OBJECT

public:
    /// The widget that is the accessory carries the controls at the tab's end.
    DataImportFileTab(const state::DataImportSheetTab &tab, bool isSelected, double width,
        const std::optional<QString> &sourceSummary, const std::optional<QString> &assistantName,
        DataImportFileTabStrip &strip);

    const state::DataImportSheetTab &tab() const { return m_tab; }
    DataImportTabTitleSlot *titleSlot() const { return m_titleSlot; }
    /// The size text ("120×4"), none when the tab is too narrow for it.
    std::optional<QString> sizeText() const;
    QAbstractButton *closeControl() const { return m_close; }
    QAbstractButton *sourcesControl() const { return m_sources; }
    bool showsAssistantMark() const { return m_hasAssistantMark; }
    /// The close control shows while the tab is selected or hovered.
    void setCloseControlShown(bool shown);
    bool isCloseControlShown() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    state::DataImportSheetTab m_tab;
    DataImportFileTabStrip &m_strip;
    QWidget *m_titlePart;
    DataImportTabTitleSlot *m_titleSlot;
    QWidget *m_sizeLabel = nullptr;
    QAbstractButton *m_sources = nullptr;
    QAbstractButton *m_close;
    bool m_hasAssistantMark = false;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtWidgets/QWidget>

namespace korvane::ui {

/// The frame of the import page's sheet: one floating panel stacking the file tab strip, the
/// arrival bar, the parse bar, the content and the status bar with no space between them. The
/// content takes the rest of the height; an empty (hidden) arrival bar takes none.
class DataImportSheetPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 8.0;

    /// Takes ownership of the five views.
    DataImportSheetPanel(QWidget *tabStrip, QWidget *arrival, QWidget *parseBar, QWidget *content, QWidget *statusBar,
        QWidget *parent = nullptr);

    /// The column of the five views, clipped to the panel's rounded shape.
    QWidget *stack() const { return m_stack; }

private:
    QWidget *m_stack;
};

} // namespace korvane::ui

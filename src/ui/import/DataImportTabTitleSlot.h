// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/imports/DataImportSheetTabs.h"

#include <QtWidgets/QWidget>

namespace korvane::ui {

/// A file tab's title fitted to the slot's width: the distinguishing part in the tab's colour,
/// the shortened contexts before and after it muted.
class DataImportTabTitleSlot : public QWidget
{
    Q_OBJECT

public:
    explicit DataImportTabTitleSlot(const state::DataImportTabName &name, QWidget *parent = nullptr);

    const state::DataImportTabName &name() const { return m_name; }
    /// The name as fitted to the slot's present width (0 before it is laid out).
    state::DataImportTabName fittedName() const;

    /// The width of @p text on one line in the tab font (11-point medium), rounded up.
    static double measureTitle(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    state::DataImportTabName m_name;
};

} // namespace korvane::ui

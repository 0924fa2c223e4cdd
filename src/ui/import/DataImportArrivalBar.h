// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/import/DataImportArrivalBarContent.h"

#include <QtWidgets/QWidget>

#include <optional>

class QHBoxLayout;

namespace korvane::ui {

/// The thin bar between the file tabs and the parse bar: the announcement of newly arrived
/// files with buttons to select them or to treat them as ordinary files, or the notice that
/// variables were added with the way back to the page the import started from. Hidden, and
/// taking no height, when there is nothing to show.
class DataImportArrivalBar : public QWidget
{
    Q_OBJECT

public:
    explicit DataImportArrivalBar(QWidget *parent = nullptr);

    void setContent(const std::optional<DataImportArrivalBarContent> &content);
    const std::optional<DataImportArrivalBarContent> &content() const { return m_content; }

Q_SIGNALS:
    void selectLatestRequested();
    void selectAllNewRequested();
    void dismissArrivalRequested();
    void returnRequested(const korvane::state::DataImportReturnDestination &destination);
    void dismissNoticeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showArrival(const DataImportArrivalAnnouncement &announcement);
    void showCompletion(const state::DataImportCompletionNotice &notice);

    std::optional<DataImportArrivalBarContent> m_content;
    QWidget *m_row = nullptr;
};

} // namespace korvane::ui

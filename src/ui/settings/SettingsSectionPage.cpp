// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/SettingsSectionPage.h"

#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

SettingsSectionPage::SettingsSectionPage(int spacing, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's surface shows through.
    viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(24, 24, 24, 24);
    m_column->setSpacing(spacing);
    m_column->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setWidget(content);
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/SettingsSectionPage.h"

#include "ui/theme/KorvaneAppearance.h"

#include <QtGui/QPainter>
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

SettingsRule::SettingsRule(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
{
    if (orientation == Qt::Vertical)
        setFixedWidth(1);
    else
        setFixedHeight(1);
}

void SettingsRule::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), KorvaneColor::rule().resolved(korvaneEffectiveAppearance(this)));
}

} // namespace korvane::ui

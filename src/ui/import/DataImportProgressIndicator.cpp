// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportProgressIndicator.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneFont.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QProgressBar>

namespace korvane::ui {

QWidget *dataImportProgressIndicator(const QString &label, bool sideBySide)
{
    auto *indicator = new QWidget;
    auto *layout = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, indicator);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(sideBySide ? 4 : 6);
    auto *spinner = new QProgressBar;
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(sideBySide ? 16 : 120, 6);
    const Qt::Alignment alignment = sideBySide ? Qt::AlignVCenter : Qt::AlignHCenter;
    layout->addWidget(spinner, 0, alignment);
    layout->addWidget(new KorvaneTextLabel(label, KorvaneFont::caption(), KorvaneColor::textSecondary()), 0, alignment);
    return indicator;
}

} // namespace korvane::ui

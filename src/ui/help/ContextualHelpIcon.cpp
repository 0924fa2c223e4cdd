// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/help/ContextualHelpIcon.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolTip>

namespace korvane::ui {

ContextualHelpIcon::ContextualHelpIcon(const QString &title, const QString &detail, QWidget *parent)
    : QToolButton(parent)
    , m_title(title)
    , m_detail(detail)
{
    setText(QStringLiteral("?"));
    setAutoRaise(true);
    setFixedSize(22, 22);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Help for ") + title);
    setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), detail.toHtmlEscaped()));
    connect(this, &QToolButton::clicked, this, &ContextualHelpIcon::present);
}

void ContextualHelpIcon::present()
{
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), toolTip(), this);
}

QWidget *contextualHelpIfPresent(QWidget *view, const QString &title, const QString &detail)
{
    if (detail.trimmed().isEmpty())
        return view;
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(view, 1, Qt::AlignVCenter);
    layout->addWidget(new ContextualHelpIcon(title, detail), 0, Qt::AlignVCenter);
    return row;
}

} // namespace korvane::ui

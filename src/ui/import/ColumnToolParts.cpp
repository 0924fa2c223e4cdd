// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/ColumnToolParts.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneColor.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

QFrame *columnToolDivider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, KorvaneColor::rule().resolved({}));
    line->setPalette(palette);
    return line;
}

KorvaneTextLabel *columnToolLabel(const QString &text, const QFont &font, const KorvaneDynamicColor &color, bool wraps)
{
    auto *label = new KorvaneTextLabel(text, font, color);
    label->setWraps(wraps);
    return label;
}

QWidget *columnToolInset(QWidget *content, const QMargins &margins)
{
    auto *inset = new QWidget;
    auto *layout = new QVBoxLayout(inset);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    layout->addWidget(content);
    return inset;
}

} // namespace korvane::ui

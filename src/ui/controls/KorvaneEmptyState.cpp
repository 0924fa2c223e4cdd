// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneEmptyState.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

KorvaneEmptyState::KorvaneEmptyState(
    const QString &title, const QString &systemImage, const QString &message, Placement placement, QWidget *parent)
    : QWidget(parent)
    , m_placement(placement)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    if (placement == Placement::plain)
        layout->setContentsMargins(20, 20, 20, 20);
    else
        layout->setContentsMargins(16, 12, 16, 12);

    const int imageSize = KorvaneFont::title().pixelSize();
    auto *image = new QLabel;
    image->setPixmap(QIcon::fromTheme(systemImage).pixmap(imageSize, imageSize));
    image->setAlignment(Qt::AlignCenter);
    image->setAccessibleName(QString());
    auto *titleLabel = new KorvaneTextLabel(title, KorvaneFont::panelHeader(), KorvaneColor::textSecondary());
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWraps(true);
    auto *messageLabel = new KorvaneTextLabel(message, KorvaneFont::caption(), KorvaneColor::textMuted());
    messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    messageLabel->setWraps(true);
    // One-line labels keep a fixed height; wrapped ones must be free to take the lines they need.
    for (KorvaneTextLabel *label : {titleLabel, messageLabel}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Minimum);
        label->setSizePolicy(policy);
    }
    layout->addWidget(image, 0, Qt::AlignHCenter);
    layout->addWidget(titleLabel);
    layout->addWidget(messageLabel);
    setMaximumWidth(260 + layout->contentsMargins().left() + layout->contentsMargins().right());

    if (placement == Placement::floating) {
        // Clicks pass through to the canvas beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        for (QWidget *child : findChildren<QWidget *>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void KorvaneEmptyState::paintEvent(QPaintEvent *)
{
    if (m_placement != Placement::floating)
        return;
    QPainter painter(this);
    paintKorvaneSurface(painter, rect(), KorvaneSurfaceLevel::elevated, 8.0, true, korvaneEffectiveAppearance(this));
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/WindowChrome.h"

#include <QtCore/QFileInfo>

#include <cmath>

namespace korvane::ui::WindowChrome {

QString title(const std::optional<QUrl> &projectFile)
{
    const QString application = QStringLiteral("Korvane");
    if (!projectFile)
        return application;
    const QString name = QFileInfo(projectFile->path()).completeBaseName();
    if (name.isEmpty())
        return application;
    return name + QStringLiteral(" — ") + application;
}

QSize minimumSize(double requiredContentHeight, const QRect &available)
{
    const double height = std::isnan(requiredContentHeight)
        ? minimumHeightFloor
        : std::max<double>(requiredContentHeight, minimumHeightFloor);
    const QSize wanted(minimumWidth, static_cast<int>(std::ceil(std::min(height, 1.0e6))));
    return available.isValid() ? wanted.boundedTo(available.size()) : wanted;
}

QSize launchSize(const QRect &available)
{
    if (!available.isValid())
        return defaultSize;
    return defaultSize.boundedTo(available.size());
}

} // namespace korvane::ui::WindowChrome

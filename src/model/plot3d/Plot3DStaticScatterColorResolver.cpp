// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DStaticScatterColorResolver.h"

namespace korvane::model::Plot3DStaticScatterColorResolver {

QString defaultColorbarLabel(const std::optional<Variable> &colorVariable, const Plot3DCard &card)
{
    if (colorVariable) {
        const QString name = colorVariable->name.trimmed();
        if (!name.isEmpty())
            return name;
    }
    const QString axis = card.zAxisLabel.trimmed();
    return axis.isEmpty() ? QStringLiteral("Z") : axis;
}

} // namespace korvane::model::Plot3DStaticScatterColorResolver

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/Json.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

/// The annotation store's key of a figure's, 3D mode's or heat-map workspace's list: "figure:",
/// "plot3D:" or "heatMap:" and the upper-case id.
inline QString annotationBucketKey(const char *prefix, const QUuid &owner)
{
    return QLatin1String(prefix) + model::uuidText(owner);
}

/// A document's list or map, empty where the key was missing.
template <typename T> QList<T> orEmpty(const std::optional<QList<T>> &list)
{
    return list.value_or(QList<T>());
}

template <typename T> QMap<QUuid, T> orEmpty(const std::optional<QMap<QUuid, T>> &map)
{
    return map.value_or(QMap<QUuid, T>());
}

} // namespace korvane::state

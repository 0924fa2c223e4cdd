// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/WindowSceneStorage.h"

namespace korvane::ui {

WindowSceneStorage::WindowSceneStorage(QObject *parent)
    : QObject(parent)
{ }

QString WindowSceneStorage::value(const QString &key, const QString &defaultValue) const
{
    return m_values.value(key, defaultValue);
}

void WindowSceneStorage::setValue(const QString &key, const QString &value)
{
    const auto found = m_values.constFind(key);
    if (found != m_values.cend() && *found == value)
        return;
    m_values.insert(key, value);
    Q_EMIT valueChanged(key);
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace korvane::ui {

/// The small texts one window keeps for its views (an inspector's open section), apart from
/// every other window's. It lives as long as its window.
class WindowSceneStorage : public QObject
{
    Q_OBJECT

public:
    explicit WindowSceneStorage(QObject *parent = nullptr);

    /// The text under @p key, or @p defaultValue when none is stored.
    QString value(const QString &key, const QString &defaultValue = {}) const;
    /// Stores @p value under @p key; signals only a change.
    void setValue(const QString &key, const QString &value);

Q_SIGNALS:
    void valueChanged(const QString &key);

private:
    QHash<QString, QString> m_values;
};

} // namespace korvane::ui

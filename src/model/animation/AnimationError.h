// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <exception>
#include <string>

namespace korvane::model {

/// The base of the animation model's errors: each carries its fixed text for people, which
/// what() also gives (UTF-8), so a caller may show any of them the same way.
class AnimationError : public std::exception
{
public:
    const QString &errorDescription() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

protected:
    explicit AnimationError(QString description);

private:
    QString m_description;
    std::string m_what;
};

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The small naming rules the analysis exports share.

#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::state {

/// The analysed variable's name trimmed, its blanks as "_" (nothing else is changed).
inline QString variableBase(const QString &variableName)
{
    return variableName.trimmed().replace(QLatin1Char(' '), QLatin1Char('_'));
}

/// The trimmed label, or @p otherwise when the label is blank.
inline QString labelOr(const QString &label, const QString &otherwise)
{
    const QString trimmed = label.trimmed();
    return trimmed.isEmpty() ? otherwise : trimmed;
}

/// The card's tag in output names: the first eight characters of its id, lower-cased.
inline QString cardTag(const QUuid &cardId)
{
    return PythonExecutionTraceEntryFactory::shortId(cardId);
}

} // namespace korvane::state

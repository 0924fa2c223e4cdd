// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureState.h"
#include "state/core/AppState.h"
#include "state/core/AppStateTestSupport.h"
#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QStringList>

namespace korvane::test {

/// A trace entry with this title and code.
inline state::PythonExecutionTraceEntry traceEntry(const QString &title, const QString &code = QStringLiteral("x = 1"))
{
    state::PythonExecutionTraceEntry entry;
    entry.title = title;
    entry.pythonCode = code;
    return entry;
}

/// Appends one entry to the state's trace.
inline void recordTraceEntry(state::AppState &appState, const QString &title)
{
    appState.pythonExecutionTraceEntries.edit([&](auto &entries) { entries.append(traceEntry(title)); });
}

/// Replaces the figures by ones with these names; the active figure is @p active (an index), or none.
inline QList<model::Figure> setFigureNames(state::AppState &appState, const QStringList &names, qsizetype active = 0)
{
    QList<model::Figure> figures;
    for (const QString &name : names)
        figures.append(model::Figure::newFigure(name, {}));
    appState.figure().setFigures(figures);
    if (active >= 0 && active < figures.size())
        appState.figure().setActiveFigureId(figures.at(active).id);
    return figures;
}

/// The tag the sheet gives @p figure.
inline QString figureTag(const model::Figure &figure)
{
    return QStringLiteral("figure:") + figure.id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace korvane::test

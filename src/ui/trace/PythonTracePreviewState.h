// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace korvane::ui {

/// What the trace panel's preview shows: nothing built, a preview being built for some entries,
/// or the preview text of exactly these entries.
struct PythonTracePreviewState
{
    enum class Case { idle, loading, ready };

    Case kind = Case::idle;
    QList<state::PythonExecutionTraceEntry> entries;
    QString text;

    static PythonTracePreviewState idle() { return {}; }
    static PythonTracePreviewState loading(QList<state::PythonExecutionTraceEntry> entries)
    {
        return {Case::loading, std::move(entries), {}};
    }
    static PythonTracePreviewState ready(QList<state::PythonExecutionTraceEntry> entries, QString text)
    {
        return {Case::ready, std::move(entries), std::move(text)};
    }

    /// Whether this is a ready preview made from entries equal to @p current.
    bool isReadyFor(const QList<state::PythonExecutionTraceEntry> &current) const
    {
        return kind == Case::ready && entries == current;
    }

    friend bool operator==(const PythonTracePreviewState &, const PythonTracePreviewState &) = default;
};

} // namespace korvane::ui

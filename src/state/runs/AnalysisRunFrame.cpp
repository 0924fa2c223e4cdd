// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/runs/AnalysisRunFrame_p.h"

#include <algorithm>

namespace korvane::state {

AnalysisRunFrame::AnalysisRunFrame(AppState &state, AnalysisRunFlags flags, QString failurePrefix)
    : m_state(&state)
    , m_flags(flags)
    , m_failurePrefix(std::move(failurePrefix))
{ }

void AnalysisRunFrame::begin() const
{
    if (m_flags.setsLoading)
        m_state->isLoading.set(true);
    if (m_flags.clearsStopping)
        m_state->isStopping.set(false);
    if (m_flags.clearsErrorMessage)
        m_state->errorMessage.set(std::nullopt);
}

void AnalysisRunFrame::end() const
{
    // Plain flags, not counters: the first run to end clears them for all.
    if (m_flags.setsLoading)
        m_state->isLoading.set(false);
    if (m_flags.clearsStopping)
        m_state->isStopping.set(false);
}

void AnalysisRunFrame::fail(const python::PythonCallError &error) const
{
    m_state->errorMessage.set(m_failurePrefix + error.description());
    end();
}

python::PythonCallError cancelledBeforeEngine()
{
    return python::PythonCallError::cancelled();
}

qint64 clampedBinCount(qint64 nBins)
{
    return std::clamp<qint64>(nBins, 1, 1000);
}

} // namespace korvane::state

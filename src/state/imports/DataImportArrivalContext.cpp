// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportArrivalContext.h"

namespace korvane::state {

namespace {

// Per thread, so that nothing running on a worker ever sees the main thread's arrival.
thread_local std::optional<DataImportArrivalToken> boundToken;

} // namespace

std::optional<DataImportArrivalToken> DataImportArrivalContext::token()
{
    return boundToken;
}

DataImportArrivalContext::Binding::Binding(const std::optional<DataImportArrivalToken> &token)
    : m_previous(boundToken)
{
    boundToken = token;
}

DataImportArrivalContext::Binding::~Binding()
{
    boundToken = m_previous;
}

} // namespace korvane::state

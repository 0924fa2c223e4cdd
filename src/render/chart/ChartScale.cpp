// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::render::chart {

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

double transformed(ScaleType type, double value)
{
    if (!std::isfinite(value))
        return notANumber;
    if (type == ScaleType::log)
        return value > 0 ? std::log10(value) : notANumber;
    return value;
}

} // namespace

ChartScale::ChartScale(ScaleType type, double domainStart, double domainEnd, double rangeStart, double rangeEnd)
    : m_type(type)
    , m_domainStart(domainStart)
    , m_domainEnd(domainEnd)
    , m_rangeStart(rangeStart)
    , m_rangeEnd(rangeEnd)
{
    m_from = transformed(type, domainStart);
    m_to = transformed(type, domainEnd);
    m_isValid = std::isfinite(m_from) && std::isfinite(m_to) && std::isfinite(rangeStart) && std::isfinite(rangeEnd);
    if (m_isValid && m_from == m_to) {
        const double half = type == ScaleType::log ? 0.5 : (m_from == 0 ? 0.5 : std::abs(m_from) * 0.5);
        m_from -= half;
        m_to += half;
    }
}

double ChartScale::lowerBound() const
{
    return std::min(m_domainStart, m_domainEnd);
}

double ChartScale::upperBound() const
{
    return std::max(m_domainStart, m_domainEnd);
}

double ChartScale::position(double value) const
{
    if (!m_isValid)
        return notANumber;
    const double t = transformed(m_type, value);
    if (!std::isfinite(t))
        return notANumber;
    // Halved so that a domain spanning most of the double range does not overflow.
    const double fraction = (t * 0.5 - m_from * 0.5) / (m_to * 0.5 - m_from * 0.5);
    const double placed = m_rangeStart + fraction * (m_rangeEnd - m_rangeStart);
    return std::isfinite(placed) ? placed : notANumber;
}

double ChartScale::value(double position) const
{
    if (!m_isValid || !std::isfinite(position) || m_rangeStart == m_rangeEnd)
        return notANumber;
    const double fraction = (position - m_rangeStart) / (m_rangeEnd - m_rangeStart);
    const double t = m_from + fraction * (m_to * 0.5 - m_from * 0.5) * 2;
    return m_type == ScaleType::log ? std::pow(10.0, t) : t;
}

} // namespace korvane::render::chart

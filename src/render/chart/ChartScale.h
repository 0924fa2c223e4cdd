// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::render::chart {

/// How axis values are spread along an axis.
enum class ScaleType { linear, log };

/// Places axis values along a range of positions (pixels or points) and back. The domain may
/// run either way (an inverted domain flips the axis); a domain of zero span is drawn as the
/// stretch around its value (half of it on each side, half a unit for 0; half a decade on a
/// logarithmic scale); a domain that is not finite, or not positive on a logarithmic scale,
/// places nothing.
class ChartScale
{
public:
    ChartScale() = default;
    ChartScale(ScaleType type, double domainStart, double domainEnd, double rangeStart, double rangeEnd);

    ScaleType type() const { return m_type; }
    double domainStart() const { return m_domainStart; }
    double domainEnd() const { return m_domainEnd; }
    double rangeStart() const { return m_rangeStart; }
    double rangeEnd() const { return m_rangeEnd; }
    /// The smaller and the larger end of the domain.
    double lowerBound() const;
    double upperBound() const;

    /// Whether the scale can place values at all.
    bool isValid() const { return m_isValid; }
    /// Whether the domain has zero span (and is drawn widened, see the class).
    bool isDegenerate() const { return m_isValid && m_domainStart == m_domainEnd; }

    /// Where @p value lies; NaN when it cannot be placed (an invalid scale, a value that is
    /// not finite, or not positive on a logarithmic scale). Values outside the domain get
    /// positions outside the range.
    double position(double value) const;
    /// The value at @p position; NaN on an invalid scale or for a position that is not finite.
    double value(double position) const;

private:
    ScaleType m_type = ScaleType::linear;
    double m_domainStart = 0;
    double m_domainEnd = 1;
    double m_rangeStart = 0;
    double m_rangeEnd = 1;
    bool m_isValid = false;
    // The domain as placed: transformed to decades on a log scale and widened when degenerate.
    double m_from = 0;
    double m_to = 1;
};

} // namespace korvane::render::chart

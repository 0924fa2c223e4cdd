# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Peak detection and multi-peak deconvolution (Gaussian, Lorentzian and Voigt peaks).

Negative dips are handled by flipping the signal, fitting peaks, and flipping the results back:
heights, areas and curves come back in the data's own orientation (negative for dips), while
area fractions use the magnitudes of the areas.
"""
import math

import numpy as np
import scipy.optimize
import scipy.signal
import scipy.special

from _ml_common import (
    Ticker,
    as_array,
    check_window,
    covariance_from_jacobian,
    floats,
    optional_float,
    whole_number,
    window_mask,
)

SHAPES = ("gaussian", "lorentzian", "voigt")
_SQRT_2PI = math.sqrt(2.0 * math.pi)
_GAUSS_FWHM = 2.0 * math.sqrt(2.0 * math.log(2.0))
_CURVE_POINTS = 1000


def _choice(value, allowed, what):
    text = str(value).strip().lower()
    if text not in allowed:
        raise ValueError(f"Unknown {what} '{value}'; use one of {', '.join(allowed)}.")
    return text


def _prepare(x_vals, y_vals, x_min, x_max, polarity, minimum):
    """Finite points inside the window, sorted by x, with their original indices and the sign
    that turns dips into peaks."""
    x = as_array(x_vals, "x values")
    y = as_array(y_vals, "y values")
    if x.size != y.size:
        raise ValueError("X and Y variables must have equal length.")
    sign = -1.0 if _choice(polarity, ("positive", "negative"), "polarity") == "negative" else 1.0
    low = optional_float(x_min, "The lower window limit")
    high = optional_float(x_max, "The upper window limit")
    check_window(low, high, "fit window")
    index = np.flatnonzero(window_mask(x, low, high) & np.isfinite(y))
    order = np.argsort(x[index], kind="stable")
    index = index[order]
    if index.size < minimum:
        raise ValueError(f"Only {index.size} finite points lie in the window; at least {minimum} are needed.")
    if x[index][0] == x[index][-1]:
        raise ValueError("All x values in the window are equal.")
    return x[index], y[index], index, sign


def _baseline(x, y, mode):
    """A baseline under the peaks: none, a constant or a line fitted to the lower points.

    The fit is repeated on the points at or below the current baseline, which settles on the
    floor of the signal instead of being lifted by the peaks.
    """
    if mode == "none":
        return 0.0, 0.0
    chosen = np.ones(x.size, dtype=bool)
    intercept, slope = float(np.median(y)), 0.0
    for _ in range(20):
        if mode == "constant":
            intercept = float(np.mean(y[chosen]))
        else:
            if np.ptp(x[chosen]) == 0.0:
                break
            slope, intercept = np.polyfit(x[chosen], y[chosen], 1)
        below = y <= intercept + slope * x
        if np.count_nonzero(below) < max(3, x.size // 10) or np.array_equal(below, chosen):
            break
        chosen = below
    return float(intercept), float(slope)


def _noise_level(y):
    """Robust noise estimate from point-to-point differences (median absolute deviation)."""
    if y.size < 3:
        return 0.0
    differences = np.diff(y)
    return float(1.4826 * np.median(np.abs(differences - np.median(differences))) / math.sqrt(2.0))


def _samples_per_unit(x):
    steps = np.diff(x)
    step = float(np.median(steps[steps > 0])) if np.any(steps > 0) else 1.0
    return 1.0 / step


def _x_at(x, positions):
    """x at fractional sample positions."""
    return np.interp(positions, np.arange(x.size), x)


def detect_peaks_1d(x_vals, y_vals, x_min=None, x_max=None, polarity="positive", baseline_mode="none",
                    prominence=None, min_width=None, max_width=None, min_distance=None, height_threshold=None,
                    max_peaks=10):
    """Peak candidates, the most prominent first chosen, then listed by position.

    Widths and distances are in x units (converted with the median sample spacing); heights
    and prominences in y units. Without a prominence threshold, peaks less prominent than five
    times the point-to-point noise, or than 1% of the signal's range, are taken for noise.
    """
    x, y, index, sign = _prepare(x_vals, y_vals, x_min, x_max, polarity, 3)
    mode = _choice(baseline_mode, ("none", "constant", "linear"), "baseline mode")
    limit = whole_number(max_peaks, "The peak limit", minimum=1)
    flipped = sign * y
    intercept, slope = _baseline(x, flipped, mode)
    corrected = flipped - (intercept + slope * x)
    per_unit = _samples_per_unit(x)
    options = {}
    threshold = optional_float(prominence, "The prominence")
    if threshold is None:
        threshold = max(5.0 * _noise_level(corrected), 0.01 * float(np.ptp(corrected)))
    options["prominence"] = threshold
    widths = [optional_float(min_width, "The minimum width"), optional_float(max_width, "The maximum width")]
    if widths[0] is not None or widths[1] is not None:
        options["width"] = tuple(None if w is None else w * per_unit for w in widths)
    distance = optional_float(min_distance, "The minimum distance")
    if distance is not None:
        options["distance"] = max(distance * per_unit, 1.0)
    height = optional_float(height_threshold, "The height threshold")
    if height is not None:
        options["height"] = height
    positions, properties = scipy.signal.find_peaks(corrected, **options)
    if positions.size == 0:
        return []
    prominences = properties["prominences"]
    chosen = np.argsort(-prominences, kind="stable")[:limit]
    chosen = chosen[np.argsort(positions[chosen], kind="stable")]
    positions = positions[chosen]
    widths, _, left, right = scipy.signal.peak_widths(corrected, positions, rel_height=0.5)
    fwhm = _x_at(x, right) - _x_at(x, left)
    candidates = []
    for peak, position in enumerate(positions):
        height_value = float(corrected[position])
        candidates.append({
            "index": int(index[position]),
            "center": float(x[position]),
            "height": sign * height_value,
            "raw_y": float(y[position]),
            "prominence": float(prominences[chosen[peak]]),
            "fwhm_estimate": float(fwhm[peak]),
            # area of a Gaussian with this height and width
            "area_estimate": sign * height_value * float(fwhm[peak]) * _SQRT_2PI / _GAUSS_FWHM,
        })
    return candidates


# ---------------------------------------------------------------------------------------------
# Peak shapes: each is height * profile(x - center) with profile(0) = 1


def _voigt_unit(offset, sigma, gamma):
    peak = scipy.special.voigt_profile(0.0, sigma, gamma)
    return scipy.special.voigt_profile(offset, sigma, gamma) / peak


class _Peak:
    def __init__(self, seed, position, x, y_flipped, baseline, span, warnings):
        self.label = str(seed.get("label") or f"Peak {position + 1}")
        self.shape = _choice(seed.get("shape", "gaussian"), SHAPES, "peak shape")
        self.position = position
        center = optional_float(seed.get("center"), f"The centre of {self.label}")
        if center is None:
            raise ValueError(f"{self.label} has no centre.")
        self.locked = bool(seed.get("lock_center", False))
        half_width = optional_float(seed.get("center_bounds_half_width"), f"The centre bound of {self.label}")
        low, high = x[0], x[-1]
        if half_width is not None and half_width > 0:
            low, high = center - half_width, center + half_width
        self.center_bounds = (min(low, center), max(high, center))
        nearest = int(np.argmin(np.abs(x - center)))
        amplitude = optional_float(seed.get("amplitude"), f"The amplitude of {self.label}")
        if amplitude is None or amplitude == 0.0:
            amplitude = y_flipped[nearest] - baseline[nearest]
        amplitude = abs(amplitude) or (float(np.ptp(y_flipped)) or 1.0)
        fwhm = optional_float(seed.get("fwhm_guess"), f"The width guess of {self.label}")
        if fwhm is None or fwhm <= 0:
            fwhm = span / 20.0
        self.center = center
        self.start = [amplitude]
        if self.shape == "gaussian":
            self.start.append(fwhm / _GAUSS_FWHM)
        elif self.shape == "lorentzian":
            self.start.append(fwhm / 2.0)
        else:
            self.start.extend([fwhm / (2.0 * _GAUSS_FWHM), fwhm / 4.0])
        if not self.locked:
            self.start.insert(0, center)
        if not (x[0] <= center <= x[-1]):
            warnings.append(f"{self.label}: the seed centre {center:g} lies outside the fitted data.")

    @property
    def count(self):
        return len(self.start)

    def unpack(self, params):
        """(center, height, widths...) from this peak's slice of the parameter vector."""
        if self.locked:
            return (self.center, *params)
        return tuple(params)

    def bounds(self, span, smallest):
        widths = [(smallest, 10.0 * span)] * (self.count - (1 if self.locked else 2))
        pairs = ([] if self.locked else [self.center_bounds]) + [(0.0, np.inf)] + widths
        return [low for low, _ in pairs], [high for _, high in pairs]

    def evaluate(self, x, params):
        center, height, *widths = self.unpack(params)
        offset = x - center
        if self.shape == "gaussian":
            return height * np.exp(-0.5 * (offset / widths[0]) ** 2)
        if self.shape == "lorentzian":
            return height / (1.0 + (offset / widths[0]) ** 2)
        return height * _voigt_unit(offset, widths[0], widths[1])

    def derived(self, params):
        """FWHM and area of the peak."""
        _, height, *widths = self.unpack(params)
        if self.shape == "gaussian":
            return _GAUSS_FWHM * widths[0], height * widths[0] * _SQRT_2PI
        if self.shape == "lorentzian":
            return 2.0 * widths[0], math.pi * height * widths[0]
        sigma, gamma = widths
        return _voigt_fwhm(sigma, gamma), height / scipy.special.voigt_profile(0.0, sigma, gamma)


def _voigt_fwhm(sigma, gamma):
    """Exact full width at half maximum of the Voigt profile, by root finding."""
    def excess(half):
        return _voigt_unit(half, sigma, gamma) - 0.5
    gaussian, lorentzian = _GAUSS_FWHM * sigma, 2.0 * gamma
    guess = 0.5346 * lorentzian + math.sqrt(0.2166 * lorentzian**2 + gaussian**2)
    high = guess
    for _ in range(200):
        if not excess(high) > 0.0:
            break
        high *= 2.0
    return 2.0 * scipy.optimize.brentq(excess, 0.0, high, xtol=1e-14 * high, rtol=1e-14)


def _voigt_eta(sigma, gamma):
    """Mixing ratio of the pseudo-Voigt that best matches this Voigt (Thompson, Cox and Hastings)."""
    fg, fl = _GAUSS_FWHM * sigma, 2.0 * gamma
    total = (fg**5 + 2.69269 * fg**4 * fl + 2.42843 * fg**3 * fl**2 + 4.47163 * fg**2 * fl**3
             + 0.07842 * fg * fl**4 + fl**5) ** 0.2
    ratio = fl / total
    return 1.36603 * ratio - 0.47719 * ratio**2 + 0.11116 * ratio**3


def fit_multipeak_deconvolution(x_vals, y_vals, seeds, x_min=None, x_max=None, polarity="positive",
                                baseline_mode="none"):
    """Least-squares fit of a sum of peaks over a baseline, started from the seeds."""
    ticker = Ticker()
    if not seeds:
        raise ValueError("At least one peak seed is required.")
    mode = _choice(baseline_mode, ("none", "constant", "linear"), "baseline mode")
    x, y, _, sign = _prepare(x_vals, y_vals, x_min, x_max, polarity, 5)
    flipped = sign * y
    span = float(x[-1] - x[0])
    smallest = max(float(np.min(np.diff(x)[np.diff(x) > 0])) * 1e-3, span * 1e-9)
    start_intercept, start_slope = _baseline(x, flipped, mode)
    centre = 0.5 * (x[0] + x[-1])
    baseline_guess = start_intercept + start_slope * x
    warnings = []
    peaks = []
    for position, seed in enumerate(seeds):
        if not isinstance(seed, dict):
            raise ValueError("Every peak seed must be a dictionary.")
        peaks.append(_Peak(seed, position, x, flipped, baseline_guess, span, warnings))
    baseline_count = {"none": 0, "constant": 1, "linear": 2}[mode]
    # baseline parameters: value at the window centre, and slope (better conditioned than x = 0)
    start = [start_intercept + start_slope * centre, start_slope][:baseline_count]
    lower, upper = [-np.inf] * baseline_count, [np.inf] * baseline_count
    for peak in peaks:
        start.extend(peak.start)
        low, high = peak.bounds(span, smallest)
        lower.extend(low)
        upper.extend(high)
    start = np.clip(np.array(start, dtype=float), lower, upper)
    parameter_count = start.size
    if x.size <= parameter_count:
        raise ValueError(f"The fit has {parameter_count} parameters but only {x.size} points in the window.")
    slices = []
    offset = baseline_count
    for peak in peaks:
        slices.append(slice(offset, offset + peak.count))
        offset += peak.count

    def baseline_of(params, where):
        if baseline_count == 0:
            return np.zeros_like(where)
        level = params[0]
        slope = params[1] if baseline_count == 2 else 0.0
        return level + slope * (where - centre)

    def model(params, where):
        total = baseline_of(params, where)
        for peak, part in zip(peaks, slices):
            total = total + peak.evaluate(where, params[part])
        return total

    def residual(params):
        ticker.tick()
        return model(params, x) - flipped

    solution = scipy.optimize.least_squares(residual, start, bounds=(lower, upper), x_scale="jac",
                                            max_nfev=300 * parameter_count)
    params = solution.x
    fitted = model(params, x)
    residual_sum = float(np.sum((flipped - fitted) ** 2))
    dof = x.size - parameter_count
    covariance = covariance_from_jacobian(solution.jac, residual_sum, dof)
    if covariance is None:
        warnings.append("Parameter errors could not be estimated (the fit is degenerate).")
    total_sum = float(np.sum((flipped - np.mean(flipped)) ** 2))
    r2 = 1.0 - residual_sum / total_sum if total_sum > 0 else (1.0 if residual_sum == 0 else 0.0)
    adjusted = 1.0 - (1.0 - r2) * (x.size - 1) / dof
    log_term = x.size * math.log(residual_sum / x.size) if residual_sum > 0 else -math.inf

    curve_x = np.linspace(x[0], x[-1], max(_CURVE_POINTS, min(4 * x.size, 5000)))
    rows, curves, areas = [], [], []
    for peak, part in zip(peaks, slices):
        values = params[part]
        center, height, *widths = peak.unpack(values)
        fwhm, area = peak.derived(values)
        errors = _peak_errors(peak, values, covariance, part)
        for bound_name, bound in (("lower", peak.center_bounds[0]), ("upper", peak.center_bounds[1])):
            if not peak.locked and math.isclose(center, bound, rel_tol=0, abs_tol=1e-9 * max(span, 1.0)):
                warnings.append(f"{peak.label}: the centre stopped at its {bound_name} bound.")
        if height <= 1e-12 * max(float(np.ptp(flipped)), 1e-300):
            warnings.append(f"{peak.label}: the fitted height is zero; the peak may not be in the data.")
        areas.append(abs(area))
        rows.append({
            "peak_index": peak.position,
            "label": peak.label,
            "shape": peak.shape,
            "center": float(center),
            "height": sign * float(height),
            "fwhm": float(fwhm),
            "area": sign * float(area),
            "center_locked": peak.locked,
            "center_error": errors["center"],
            "height_error": errors["height"],
            "fwhm_error": errors["fwhm"],
            "area_error": errors["area"],
            "sigma": float(widths[0]) if peak.shape in ("gaussian", "voigt") else None,
            "gamma": float(widths[-1]) if peak.shape in ("lorentzian", "voigt") else None,
            "eta_mixing": _voigt_eta(*widths) if peak.shape == "voigt" else None,
        })
        curves.append({
            "peak_index": peak.position,
            "label": peak.label,
            "shape": peak.shape,
            "component_only_y": floats(sign * peak.evaluate(curve_x, values)),
        })
    total_area = float(np.sum(areas))
    for row, area in zip(rows, areas):
        row["area_fraction"] = area / total_area if total_area > 0 else 0.0

    level = params[0] if baseline_count else 0.0
    slope = params[1] if baseline_count == 2 else 0.0
    intercept = level - slope * centre
    intercept_error = slope_error = None
    if covariance is not None and baseline_count:
        # intercept at x = 0 from the level at the centre: gradient (1, -centre)
        gradient = np.array([1.0, -centre])[:baseline_count]
        block = covariance[:baseline_count, :baseline_count]
        intercept_error = _finite(math.sqrt(max(float(gradient @ block @ gradient), 0.0)))
        if baseline_count == 2:
            slope_error = _finite(math.sqrt(max(float(covariance[1, 1]), 0.0)))
    return {
        "fit_x_min": float(x[0]),
        "fit_x_max": float(x[-1]),
        "x": floats(x),
        "residual_y": floats(sign * (flipped - fitted)),
        "curve_x": floats(curve_x),
        "baseline_y": floats(sign * baseline_of(params, curve_x)),
        "total_fit_y": floats(sign * model(params, curve_x)),
        "component_curves": curves,
        "baseline_intercept": sign * float(intercept),
        "baseline_slope": sign * float(slope),
        "baseline_intercept_error": intercept_error,
        "baseline_slope_error": slope_error,
        "r_squared": float(r2),
        "adjusted_r_squared": float(adjusted),
        "chi_squared": residual_sum,
        "reduced_chi_squared": residual_sum / dof,
        "rmse": math.sqrt(residual_sum / x.size),
        "aic": float(log_term + 2.0 * parameter_count),
        "bic": float(log_term + parameter_count * math.log(x.size)),
        "degrees_of_freedom": int(dof),
        "success": bool(solution.status > 0),
        "message": str(solution.message),
        "warnings": warnings,
        "peaks": rows,
    }


def _finite(value):
    return float(value) if value is not None and math.isfinite(value) else None


def _peak_errors(peak, values, covariance, part):
    """Standard errors of centre, height, FWHM and area by propagating the covariance."""
    if covariance is None:
        return {"center": None, "height": None, "fwhm": None, "area": None}
    block = covariance[part, part]

    def spread(function):
        base = np.asarray(function(values), dtype=float)
        gradient = np.empty(values.size)
        for k in range(values.size):
            step = 1e-6 * max(abs(values[k]), 1e-12)
            shifted = values.copy()
            shifted[k] += step
            gradient[k] = (function(shifted) - base) / step
        variance = float(gradient @ block @ gradient)
        return _finite(math.sqrt(variance)) if variance >= 0 else None

    diagonal = np.diag(block)
    centre_error = None if peak.locked else _finite(math.sqrt(max(float(diagonal[0]), 0.0)))
    height_index = 0 if peak.locked else 1
    return {
        "center": centre_error,
        "height": _finite(math.sqrt(max(float(diagonal[height_index]), 0.0))),
        "fwhm": spread(lambda p: peak.derived(p)[0]),
        "area": spread(lambda p: peak.derived(p)[1]),
    }

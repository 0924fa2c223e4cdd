# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Histograms, binned densities and the least-squares fits made to them."""
import math

import numpy as np
import scipy.optimize

from _ml_common import (
    Ticker,
    as_array,
    check_window,
    covariance_from_jacobian,
    finite_values,
    fit_thread_marked,
    floats,
    linear_regression,
    optional_float,
    r_squared,
    standard_errors,
    whole_number,
    window_mask,
)
from _ml_formula import log10_text, parse_formula, parse_guesses

_MAX_BINS = 1_000_000
_MAX_ALL_BINS = 20_000
_CURVE_POINTS = 400


def _bin_count(n_bins):
    return whole_number(n_bins, "The number of bins", minimum=1, maximum=_MAX_BINS)


def compute_binning(data, n_bins=50, binning_type="linear"):
    """Density histogram for the distribution fits: linear or logarithmic bins over the data."""
    kind = str(binning_type).strip().lower()
    if kind not in ("linear", "log"):
        raise ValueError(f"Unknown binning type '{binning_type}'; use 'linear' or 'log'.")
    count = _bin_count(n_bins)
    values = finite_values(data)
    if kind == "log":
        values = values[values > 0.0]
        if values.size == 0:
            raise ValueError("Logarithmic binning needs positive values; the sample has none.")
    low, high = float(np.min(values)), float(np.max(values))
    if low == high:
        raise ValueError("All values are equal; binning needs values that differ.")
    edges = np.geomspace(low, high, count + 1) if kind == "log" else np.linspace(low, high, count + 1)
    counts, _ = np.histogram(values, bins=edges)
    widths = np.diff(edges)
    densities = counts / (values.size * widths)
    centers = np.sqrt(edges[:-1] * edges[1:]) if kind == "log" else 0.5 * (edges[:-1] + edges[1:])
    return {
        "centers": floats(centers),
        "densities": floats(densities),
        "edges": floats(edges),
        "counts": counts.tolist(),
        "n_points": int(values.size),
    }


def compute_histogram(data, n_bins=50, xmin_val=None, xmax_val=None):
    """Density histogram of a sample over a range.

    The requested range (the data's range when a limit is absent) is divided into `n_bins`
    equal bins: those are "centers"/"densities", the bins a fit uses. The same bin grid,
    extended by whole bins until it covers every value, gives "all_centers"/"all_densities"
    and "edges", so the plot can show the whole sample in the same bins. Densities are
    normalised over the whole sample.
    """
    count = _bin_count(n_bins)
    values = finite_values(data)
    low = optional_float(xmin_val, "The lower limit")
    high = optional_float(xmax_val, "The upper limit")
    check_window(low, high, "histogram range")
    data_min, data_max = float(np.min(values)), float(np.max(values))
    low = data_min if low is None else low
    high = data_max if high is None else high
    if low == high:
        low, high = low - 0.5, high + 0.5
    if not low < high:
        raise ValueError(f"The histogram range [{low:g}, {high:g}] is empty.")
    inside = (values >= low) & (values <= high)
    if not np.any(inside):
        raise ValueError(f"No values fall inside the histogram range [{low:g}, {high:g}].")
    width = (high - low) / count
    below = int(math.ceil(max(0.0, low - data_min) / width - 1e-9))
    above = int(math.ceil(max(0.0, data_max - high) / width - 1e-9))
    if count + below + above > max(_MAX_ALL_BINS, count):
        below = above = 0  # too many bins outside the range: show the range alone
    all_edges = low + width * np.arange(-below, count + above + 1)
    all_edges[below] = low
    all_edges[below + count] = high
    all_counts, _ = np.histogram(values, bins=all_edges)
    all_densities = all_counts / (values.size * np.diff(all_edges))
    all_centers = 0.5 * (all_edges[:-1] + all_edges[1:])
    chosen = slice(below, below + count)
    return {
        "centers": floats(all_centers[chosen]),
        "densities": floats(all_densities[chosen]),
        "edges": floats(all_edges),
        "all_centers": floats(all_centers),
        "all_densities": floats(all_densities),
        "counts": all_counts[chosen].tolist(),
        "data_min": data_min,
        "data_max": data_max,
        "n_points": int(values.size),
    }


def _binned_points(centers, densities, xmin_val, xmax_val, positive):
    x = as_array(centers, "list of bin centres")
    y = as_array(densities, "list of densities")
    if x.size != y.size:
        raise ValueError(f"The bin centres ({x.size}) and densities ({y.size}) differ in number.")
    low = optional_float(xmin_val, "The lower limit")
    high = optional_float(xmax_val, "The upper limit")
    check_window(low, high, "fit range")
    mask = window_mask(x, low, high) & np.isfinite(y)
    if positive:
        mask &= (x > 0.0) & (y > 0.0)
    return x[mask], y[mask]


def fit_power_law(centers, densities, xmin_val=None, xmax_val=None):
    """Least-squares line through log10(density) against log10(x): density = A x^-alpha."""
    x, y = _binned_points(centers, densities, xmin_val, xmax_val, positive=True)
    if x.size < 2:
        raise ValueError("A power-law fit needs at least two bins with positive centre and density in the fit range.")
    line = linear_regression(np.log10(x), np.log10(y))
    amplitude = 10.0 ** line["intercept"]
    return {
        "A": amplitude,
        "A_err": amplitude * math.log(10.0) * line["intercept_error"] if x.size > 2 else None,
        "alpha": -line["slope"],
        "alpha_err": line["slope_error"] if x.size > 2 else None,
        "r2": line["r2"],
        "xmin": float(np.min(x)),
        "xmax": float(np.max(x)),
        "n_points": int(x.size),
    }


def fit_truncated_power_law(centers, densities, xmin_val=None, xmax_val=None):
    """Least squares of ln(density) = ln A - epsilon ln x - lambda x, with lambda >= 0.

    The model is linear in (ln A, epsilon, lambda) in log space, so the fit is exact (a bounded
    linear least-squares problem) and needs no starting values.
    """
    x, y = _binned_points(centers, densities, xmin_val, xmax_val, positive=True)
    if x.size < 3:
        raise ValueError("A truncated power-law fit needs at least three bins with positive centre and density.")
    scale = float(np.max(x))
    design = np.column_stack([np.ones_like(x), -np.log(x), -x / scale])
    target = np.log(y)
    solution = scipy.optimize.lsq_linear(design, target, bounds=([-np.inf, -np.inf, 0.0], [np.inf, np.inf, np.inf]),
                                         method="bvls", tol=1e-14)
    coefficients = solution.x
    fitted = design @ coefficients
    residual_sum = float(np.sum((target - fitted) ** 2))
    errors = standard_errors(covariance_from_jacobian(design, residual_sum, x.size - 3), 3)
    amplitude = math.exp(coefficients[0])

    def error(value):
        return float(value) if math.isfinite(value) else None

    return {
        "A": amplitude,
        "A_err": error(amplitude * errors[0]),
        "epsilon": float(coefficients[1]),
        "epsilon_err": error(errors[1]),
        "lambda": float(coefficients[2]) / scale,
        "lambda_err": error(errors[2] / scale),
        "r2": r_squared(target, fitted),
        "xmin": float(np.min(x)),
        "xmax": float(np.max(x)),
        "n_points": int(x.size),
    }


# ---------------------------------------------------------------------------------------------
# Gaussian mixtures


def _gaussians(x, params):
    total = np.zeros_like(x)
    for amp, mu, sigma in params.reshape(-1, 3):
        total += amp * np.exp(-0.5 * ((x - mu) / sigma) ** 2)
    return total


def _mixture_start(x, weights, k):
    """Means, widths and mixing weights from a weighted expectation-maximisation on the bins."""
    weights = weights / np.sum(weights)
    cumulative = np.cumsum(weights)
    means = np.interp((np.arange(k) + 0.5) / k, cumulative, x)
    spread = math.sqrt(max(float(weights @ (x - weights @ x) ** 2), 1e-300))
    sigmas = np.full(k, spread / k)
    mixing = np.full(k, 1.0 / k)
    floor = max(float(np.min(np.diff(np.unique(x)))) / 4.0 if np.unique(x).size > 1 else spread * 1e-3, 1e-12 * spread)
    for _ in range(200):
        log_density = -0.5 * ((x[:, None] - means) / sigmas) ** 2 - np.log(sigmas) + np.log(mixing)
        log_density -= np.max(log_density, axis=1, keepdims=True)
        responsibility = np.exp(log_density)
        responsibility /= np.sum(responsibility, axis=1, keepdims=True)
        mass = weights @ responsibility
        mass = np.where(mass > 1e-12, mass, 1e-12)
        means = (weights * x) @ responsibility / mass
        sigmas = np.sqrt(np.maximum((weights[:, None] * responsibility * (x[:, None] - means) ** 2).sum(axis=0) / mass, floor**2))
        mixing = mass / np.sum(mass)
    return means, sigmas, mixing


def fit_gaussian_mixture(centers, densities, n_components=1):
    """Least-squares fit of a sum of Gaussians amp exp(-(x - mu)^2 / (2 sigma^2)) to the bins."""
    ticker = Ticker()
    k = whole_number(n_components, "The number of Gaussian components", minimum=1, maximum=20)
    x, y = _binned_points(centers, densities, None, None, positive=False)
    order = np.argsort(x)
    x, y = x[order], y[order]
    if x.size < 3 * k:
        raise ValueError(f"A {k}-component Gaussian fit needs at least {3 * k} bins; there are {x.size}.")
    weights = np.clip(y, 0.0, None)
    if not np.any(weights > 0):
        raise ValueError("The densities have no positive values to fit Gaussians to.")
    means, sigmas, mixing = _mixture_start(x, weights, k)
    area = float(np.trapz(weights, x)) if x.size > 1 else float(weights[0])
    amplitudes = mixing * area / (sigmas * math.sqrt(2.0 * math.pi))
    start = np.column_stack([amplitudes, means, sigmas]).ravel()
    span = float(x[-1] - x[0]) or 1.0
    tiny = span * 1e-6
    lower = np.tile([0.0, x[0] - span, tiny], k)
    upper = np.tile([np.inf, x[-1] + span, 10.0 * span], k)
    start = np.clip(start, lower + 1e-12 * np.abs(lower), upper)

    def residual(params):
        ticker.tick()
        return _gaussians(x, params) - y

    solution = scipy.optimize.least_squares(residual, start, bounds=(lower, upper), x_scale="jac", max_nfev=2000 * k)
    if not np.all(np.isfinite(solution.x)) or solution.status <= 0:
        raise ValueError(f"The Gaussian fit did not converge: {solution.message}")
    params = solution.x.reshape(-1, 3)
    residual_sum = float(np.sum(solution.fun**2))
    errors = standard_errors(covariance_from_jacobian(solution.jac, residual_sum, x.size - 3 * k), 3 * k).reshape(-1, 3)
    components = []
    for (amp, mu, sigma), (amp_err, mu_err, sigma_err) in sorted(zip(params, errors), key=lambda item: item[0][1]):
        components.append({
            "mu": float(mu), "sigma": float(sigma), "amp": float(amp),
            "mu_err": float(mu_err), "sigma_err": float(sigma_err), "amp_err": float(amp_err),
        })
    fit_x = np.linspace(x[0], x[-1], _CURVE_POINTS)
    return {
        "components": components,
        "fit_x": floats(fit_x),
        "fit_y": floats(_gaussians(fit_x, solution.x)),
        "r2": r_squared(y, _gaussians(x, solution.x)),
        "n_components": k,
    }


# ---------------------------------------------------------------------------------------------
# Custom formulas


_CENTRE = ("mu", "x0", "xc", "center", "centre", "mean", "loc", "peak", "m")
_WIDTH = ("sigma", "sd", "std", "s", "w", "width", "fwhm", "gamma", "g", "tau", "scale", "hwhm", "sx")
_AMPLITUDE = ("a", "amp", "amplitude", "height", "h", "norm", "n0", "k", "a0", "peak_height")
_OFFSET = ("offset", "bg", "background", "baseline", "c", "c0", "b0", "y0", "const")


def _name_kind(name):
    """The role a parameter name suggests, and its index (mu2 -> ("centre", 2))."""
    lowered = name.lower()
    stem = lowered.rstrip("0123456789_")
    digits = lowered[len(stem):].strip("_")
    index = int(digits) if digits.isdigit() else None
    for kind, names in (("centre", _CENTRE), ("width", _WIDTH), ("amplitude", _AMPLITUDE), ("offset", _OFFSET)):
        if lowered in names or (index is not None and stem in names):
            return kind, index
    return None, None


def heuristic_guesses(parameters, x, y):
    """Starting values from the parameter names and the data (a weighted centre, spread, peak)."""
    positive = np.clip(y, 0.0, None)
    if not np.any(positive > 0):
        positive = np.abs(y)
    weights = positive / np.sum(positive) if np.sum(positive) > 0 else np.full(x.size, 1.0 / x.size)
    centre = float(weights @ x)
    spread = math.sqrt(max(float(weights @ (x - centre) ** 2), 0.0)) or (float(np.ptp(x)) / 4.0) or 1.0
    indexed = {}
    for name in parameters:
        kind, index = _name_kind(name)
        if kind == "centre" and index is not None:
            indexed.setdefault(kind, []).append(index)
    guesses = {}
    cumulative = np.cumsum(weights[np.argsort(x)])
    sorted_x = np.sort(x)
    for name in parameters:
        kind, index = _name_kind(name)
        count = len(indexed.get(kind, [])) or 1
        if kind == "centre":
            if index is not None and count > 1:
                rank = sorted(indexed["centre"]).index(index)
                guesses[name] = float(np.interp((rank + 0.5) / count, cumulative, sorted_x))
            else:
                guesses[name] = centre
        elif kind == "width":
            guesses[name] = spread / max(len(indexed.get("centre", [])), 1)
        elif kind == "amplitude":
            guesses[name] = float(np.max(np.abs(y))) or 1.0
        elif kind == "offset":
            guesses[name] = float(np.min(y))
        else:
            guesses[name] = 1.0
    return guesses


_EXPONENT = ("alpha", "b", "n", "p", "exponent", "gamma", "beta", "epsilon", "eps", "slope", "q")


def candidate_starts(parameters, given, x, y, log_space=False):
    """Starting points for a formula fit: the user's guesses where given, and for the other
    parameters a handful of combinations of values suggested by their names and the data."""
    base = heuristic_guesses(parameters, x, y)
    free = [name for name in parameters if name not in given]
    scales = [None, float(np.median(x)), float(np.max(np.abs(x))) or 1.0, 1.0]
    exponents = [None, 1.0]
    if log_space and x.size >= 2 and np.ptp(np.log10(x)) > 0:
        slope = linear_regression(np.log10(x), np.log10(y))["slope"]
        exponents = [None, -slope, slope, 1.0]
    starts = []
    for scale in scales:
        for exponent in exponents:
            start = dict(base)
            for name in free:
                kind, _ = _name_kind(name)
                stem = name.lower().rstrip("0123456789_")
                if stem in _EXPONENT and kind != "centre":
                    if exponent is not None:
                        start[name] = exponent
                elif kind in ("centre", "width", None) and scale is not None:
                    start[name] = scale
            start.update(given)
            if start not in starts:
                starts.append(start)
    return starts


def least_squares_formula(residual_of, parameters, starts, ticker, attempts=3):
    """Fits by least squares from the most promising starts; the best finite solution wins."""
    ranked = []
    last_problem = None
    for start in starts:
        vector = np.array([start[name] for name in parameters], dtype=float)
        ticker.tick()
        initial = residual_of(vector)
        if not np.all(np.isfinite(initial)):
            last_problem = "the formula gives no finite value at the starting point"
            continue
        ranked.append((float(np.sum(initial**2)), len(ranked), vector))
    ranked.sort(key=lambda item: (item[0], item[1]))

    def guarded(params):
        ticker.tick()
        values = residual_of(params)
        return np.where(np.isfinite(values), values, 1e150)

    best = None
    for _, _, vector in ranked[:attempts]:
        solution = scipy.optimize.least_squares(guarded, vector, x_scale="jac", max_nfev=400 * (len(parameters) + 1))
        if not np.all(np.isfinite(solution.x)) or not np.all(np.abs(solution.fun) < 1e149):
            last_problem = "the fit left the region where the formula is defined"
            continue
        if best is None or solution.cost < best.cost:
            best = solution
    if best is None:
        hint = f" ({last_problem})" if last_problem else ""
        raise ValueError(f"The formula could not be fitted{hint}; try other initial guesses.")
    return best


def _formula_and_points(formula, centers, densities, xmin_val, xmax_val, positive):
    """The vetted formula and the points in the fit range, enough of them for its parameters."""
    model = parse_formula(formula, ("x",))
    if not model.parameters:
        raise ValueError("The formula has no parameters to fit.")
    x, y = _binned_points(centers, densities, xmin_val, xmax_val, positive)
    if x.size < len(model.parameters):
        kind = "bins with positive centre and density" if positive else "points"
        raise ValueError(
            f"The fit of {len(model.parameters)} parameters needs at least {len(model.parameters)} "
            f"{kind} in the fit range; there are {x.size}."
        )
    return model, x, y


def _fit_summary(formula, solution, n):
    residual_sum = float(np.sum(solution.fun**2))
    covariance = covariance_from_jacobian(solution.jac, residual_sum, n - len(formula.parameters))
    return {
        "param_names": list(formula.parameters),
        "param_values": floats(solution.x),
        "param_errors": floats(standard_errors(covariance, len(formula.parameters))),
    }


def fit_custom_formula(centers, densities, formula, xmin_val=None, xmax_val=None, user_guesses=None):
    """Least-squares fit of a formula in x to binned densities (or any x-y points)."""
    with fit_thread_marked():
        ticker = Ticker()
        model, x, y = _formula_and_points(formula, centers, densities, xmin_val, xmax_val, positive=False)
        starts = candidate_starts(model.parameters, parse_guesses(user_guesses, model.parameters), x, y)
        solution = least_squares_formula(lambda p: model((x,), p) - y, model.parameters, starts, ticker)
        fit_x = np.linspace(float(np.min(x)), float(np.max(x)), _CURVE_POINTS)
        result = _fit_summary(model, solution, x.size)
        result.update(
            fit_x=floats(fit_x),
            fit_y=floats(model((fit_x,), solution.x)),
            r2=r_squared(y, model((x,), solution.x)),
            n_points=int(x.size),
        )
        return result


def fit_custom_formula_loglog(centers, densities, formula, xmin_val=None, xmax_val=None, user_guesses=None):
    """Fits log10(formula) to log10(density); the curve comes back in decimal logarithms."""
    with fit_thread_marked():
        ticker = Ticker()
        model, x, y = _formula_and_points(formula, centers, densities, xmin_val, xmax_val, positive=True)
        log_y = np.log10(y)

        def residual(params):
            with np.errstate(all="ignore"):
                return np.log10(model((x,), params)) - log_y

        starts = candidate_starts(model.parameters, parse_guesses(user_guesses, model.parameters), x, y, log_space=True)
        solution = least_squares_formula(residual, model.parameters, starts, ticker)
        fit_x = np.geomspace(float(np.min(x)), float(np.max(x)), _CURVE_POINTS)
        with np.errstate(all="ignore"):
            fit_log_y = np.log10(model((fit_x,), solution.x))
        result = _fit_summary(model, solution, x.size)
        with np.errstate(all="ignore"):
            fitted = np.log10(model((x,), solution.x))
        result.update(
            fit_x=floats(np.log10(fit_x)),
            fit_y=floats(fit_log_y),
            r2=r_squared(log_y, fitted),
            log_formula_str=log10_text(model),
            is_linear=_straight_in_log_log(np.log10(fit_x), fit_log_y),
            n_points=int(x.size),
        )
        return result


def _straight_in_log_log(log_x, log_y):
    """True when the fitted curve is a straight line in log-log space (a pure power law)."""
    finite = np.isfinite(log_x) & np.isfinite(log_y)
    if np.count_nonzero(finite) < 3:
        return False
    line = linear_regression(log_x[finite], log_y[finite])
    deviation = log_y[finite] - (line["intercept"] + line["slope"] * log_x[finite])
    return bool(np.max(np.abs(deviation)) <= 1e-7 * max(1.0, float(np.ptp(log_y[finite]))))

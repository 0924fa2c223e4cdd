# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Finite-size-scaling collapse and the energy-size scaling fit.

Collapse: P(s, L) = s^-tau G(s / L^D). Each dataset (one system size L) becomes a log-binned
density; rescaled, log10(s / L^D) against log10(P L^(D tau)), all datasets should fall on one
master curve. The quality of a trial (tau, D) compares the rescaled curves pair by pair on a
common grid: the mean, over grid points where both curves of a pair have data, of their squared
gap in units of its Poisson noise (about 1 for a collapse within the noise, lower is better).
For a fixed D the rescaled y of every dataset moves by tau D log10 L, so the quality is an exact
quadratic in tau: the search scans D and solves for the best tau in closed form (clamped to its
range). The errors of tau and D are bootstrap standard deviations over Poisson-resampled bins.
"""
import math

import numpy as np
import scipy.optimize

from _ml_common import Ticker, as_array, floats, linear_regression, whole_number

_BOOTSTRAP_ROUNDS = 40
_MAX_BINS = 10_000
_MAX_RAW_PAIRS_WITHOUT_BINNING = 1_000_000


class _Dataset:
    def __init__(self, config, default_bins, warnings):
        self.row_id = str(config.get("row_id", ""))
        label = config.get("label")
        self.label = label if isinstance(label, str) else "L"
        try:
            self.size = float(config["L"])
        except (KeyError, TypeError, ValueError):
            raise ValueError(f"Dataset '{self.label}' has no usable system size L.") from None
        if not (math.isfinite(self.size) and self.size > 0.0):
            raise ValueError(f"Dataset '{self.label}' needs a positive system size L; got {self.size:g}.")
        raw = as_array(config.get("data", []), f"data of '{self.label}'")
        self.n_raw = int(raw.size)
        values = raw[np.isfinite(raw) & (raw > 0.0)]
        self.n_positive = int(values.size)
        low = _log_limit(config.get("xmin_log"))
        high = _log_limit(config.get("xmax_log"))
        if low is not None:
            values = values[values >= 10.0**low]
        if high is not None:
            values = values[values <= 10.0**high]
        self.values = values
        self.n_used = int(values.size)
        bins = config.get("bins")
        if bins is None:
            bins = default_bins
        else:
            try:
                bins = int(bins)
            except (TypeError, ValueError):
                bins = default_bins
            if not 2 <= bins <= _MAX_BINS:
                warnings.append(f"{self.label}: {bins} bins is not usable; using {default_bins}.")
                bins = default_bins
        self.bins = bins
        self.log_s = np.empty(0)
        self.log_p = np.empty(0)
        self.counts = np.empty(0, dtype=np.int64)
        if values.size >= 2 and values.min() < values.max():
            edges = np.geomspace(values.min(), values.max(), bins + 1)
            counts, _ = np.histogram(values, bins=edges)
            filled = counts > 0
            # density over all positive values, so every size keeps its true normalisation
            density = counts / (self.n_positive * np.diff(edges))
            self.log_s = 0.5 * (np.log10(edges[:-1]) + np.log10(edges[1:]))[filled]
            self.log_p = np.log10(density[filled])
            self.counts = counts[filled]
        self.log_size = math.log10(self.size)


def _log_limit(value):
    if value is None:
        return None
    try:
        number = float(value)
    except (TypeError, ValueError):
        return None
    return number if math.isfinite(number) else None


class _Collapse:
    """Evaluates the collapse quality of curves given as (log_s, log_p, log L, counts)."""

    def __init__(self, curves, points, min_overlap):
        self.curves = curves
        self.points = points
        self.min_overlap = min_overlap

    def coefficients(self, d):
        """For this D: the quadratic (a, b, c) with quality(tau) = a + 2 b tau + c tau^2, the
        grid and the interpolated curves; None when the curves overlap too little (fewer than
        `min_overlap` of the grid points that any curve covers are covered by two or more).
        """
        shifted = [curve[0] - d * curve[2] for curve in self.curves]
        low = min(float(s[0]) for s in shifted)
        high = max(float(s[-1]) for s in shifted)
        if not high > low:
            return None
        grid = np.linspace(low, high, self.points)
        values = np.full((len(self.curves), grid.size), np.nan)
        weights = np.zeros((len(self.curves), grid.size))
        for row, (s, curve) in enumerate(zip(shifted, self.curves)):
            inside = (grid >= s[0]) & (grid <= s[-1])
            values[row, inside] = np.interp(grid[inside], s, curve[1])
            weights[row, inside] = np.interp(grid[inside], s, curve[3])
        covered = np.isfinite(values)
        count = covered.sum(axis=0)
        shared = count >= 2
        if not np.any(shared) or np.count_nonzero(shared) < self.min_overlap * np.count_nonzero(count >= 1):
            return None
        # every pair of curves at every grid point both cover: the squared gap between them
        # in units of its Poisson noise, (dp + tau dc)^2 / (var_i + var_j)
        first, second = np.triu_indices(len(self.curves), k=1)
        both = covered[first] & covered[second]
        noise = 1.0 / (math.log(10.0) ** 2 * np.maximum(weights, 1.0))
        inverse = np.where(both, 1.0 / (noise[first] + noise[second]), 0.0)
        dp = np.where(both, values[first] - values[second], 0.0)
        offsets = np.array([d * curve[2] for curve in self.curves])
        dc = (offsets[first] - offsets[second])[:, None]
        pairs = float(np.count_nonzero(both))
        a = float(np.sum(inverse * dp * dp)) / pairs
        b = float(np.sum(inverse * dp * dc)) / pairs
        c = float(np.sum(inverse * dc * dc)) / pairs
        return a, b, c, grid, values, covered

    def best_tau(self, d, tau_low, tau_high):
        found = self.coefficients(d)
        if found is None:
            return math.inf, math.nan
        a, b, c = found[:3]
        tau = -b / c if c > 0 else 0.5 * (tau_low + tau_high)
        tau = min(max(tau, tau_low), tau_high)
        return max(a + 2.0 * b * tau + c * tau * tau, 0.0), tau

    def quality_grid(self, taus, d):
        found = self.coefficients(d)
        if found is None:
            return np.full(taus.size, np.inf)
        a, b, c = found[:3]
        return np.maximum(a + 2.0 * b * taus + c * taus * taus, 0.0)


def _search(collapse, tau_range, d_range, tau_steps, d_steps, fine, fine_steps, ticker):
    taus = np.linspace(tau_range[0], tau_range[1], tau_steps)
    ds = np.linspace(d_range[0], d_range[1], d_steps)
    qualities = np.empty((d_steps, tau_steps))
    for row, d in enumerate(ds):
        ticker.tick()
        qualities[row] = collapse.quality_grid(taus, d)
    if not np.any(np.isfinite(qualities)):
        return None
    row, column = np.unravel_index(int(np.argmin(qualities)), qualities.shape)
    best_d, best_tau, best_quality = float(ds[row]), float(taus[column]), float(qualities[row, column])
    if fine:
        d_step = ds[1] - ds[0]
        tau_step = taus[1] - taus[0]
        d_low, d_high = max(d_range[0], best_d - d_step), min(d_range[1], best_d + d_step)
        tau_low, tau_high = max(tau_range[0], best_tau - tau_step), min(tau_range[1], best_tau + tau_step)
        for d in np.linspace(d_low, d_high, fine_steps):
            ticker.tick()
            quality, tau = collapse.best_tau(d, tau_low, tau_high)
            if quality < best_quality:
                best_quality, best_d, best_tau = quality, float(d), tau
        refined = scipy.optimize.minimize_scalar(
            lambda d: collapse.best_tau(d, tau_low, tau_high)[0],
            bounds=(max(d_low, best_d - (d_high - d_low) / max(fine_steps - 1, 1)),
                    min(d_high, best_d + (d_high - d_low) / max(fine_steps - 1, 1))),
            method="bounded", options={"xatol": 1e-10},
        )
        quality, tau = collapse.best_tau(float(refined.x), tau_low, tau_high)
        if quality < best_quality:
            best_quality, best_d, best_tau = quality, float(refined.x), tau
    return best_tau, best_d, best_quality


def compute_fss_collapse(configs, tau_min=0.5, tau_max=2.5, tau_steps=60, d_min=0.05, d_max=2.0, d_steps=60,
                         fine_search=True, fine_steps=60, interp_points=80, min_overlap=0.5, default_bins=30):
    ticker = Ticker()
    tau_range = (float(tau_min), float(tau_max))
    d_range = (float(d_min), float(d_max))
    if not (all(map(math.isfinite, tau_range + d_range)) and tau_range[0] < tau_range[1] and d_range[0] < d_range[1]):
        raise ValueError("The collapse needs tau min < tau max and D min < D max.")
    tau_steps = whole_number(tau_steps, "The number of tau steps", minimum=2, maximum=100_000)
    d_steps = whole_number(d_steps, "The number of D steps", minimum=2, maximum=100_000)
    fine_steps = whole_number(fine_steps, "The number of fine steps", minimum=2, maximum=100_000)
    points = whole_number(interp_points, "The number of interpolation points", minimum=2, maximum=100_000)
    default_bins = whole_number(default_bins, "The default number of bins", minimum=2, maximum=_MAX_BINS)
    overlap = float(min_overlap)
    overlap = min(max(overlap if math.isfinite(overlap) else 0.0, 0.0), 1.0)
    warnings = []
    datasets = []
    for config in configs or []:
        if not isinstance(config, dict):
            raise ValueError("Every collapse dataset must be a dictionary.")
        dataset = _Dataset(config, default_bins, warnings)
        if dataset.log_s.size < 2:
            warnings.append(f"{dataset.label}: fewer than two filled bins in range; left out of the collapse.")
            continue
        datasets.append(dataset)
    if len(datasets) < 2:
        raise ValueError("The collapse needs at least two datasets with positive values in range.")
    curves = [(ds.log_s, ds.log_p, ds.log_size, ds.counts.astype(float)) for ds in datasets]
    collapse = _Collapse(curves, points, overlap)
    found = _search(collapse, tau_range, d_range, tau_steps, d_steps, bool(fine_search), fine_steps, ticker)
    if found is None:
        raise ValueError(
            "No trial exponents gave enough overlap between the rescaled curves; "
            "lower the minimum overlap or widen the D range."
        )
    best_tau, best_d, quality = found
    for value, (low, high), name in ((best_tau, tau_range, "tau"), (best_d, d_range, "D")):
        if math.isclose(value, low, abs_tol=1e-9 * max(1.0, abs(low))) or math.isclose(value, high, abs_tol=1e-9 * max(1.0, abs(high))):
            warnings.append(f"The best {name} lies on the edge of its search range; widen the range.")

    tau_error, d_error = _bootstrap_errors(datasets, points, overlap, tau_range, d_range, d_steps, fine_steps, ticker)

    series = []
    all_x, all_y = [], []
    for dataset in datasets:
        log_x = dataset.log_s - best_d * dataset.log_size
        log_y = dataset.log_p + best_d * best_tau * dataset.log_size
        all_x.append(log_x)
        all_y.append(log_y)
        series.append({
            "row_id": dataset.row_id,
            "label": dataset.label,
            "L": dataset.size,
            "log_x": floats(log_x),
            "log_y": floats(log_y),
            "n_raw": dataset.n_raw,
            "n_used": dataset.n_used,
            "n_bins": dataset.bins,
            "used_min": float(dataset.values.min()),
            "used_max": float(dataset.values.max()),
            "bin_counts": dataset.counts.tolist(),
        })
    master_x, master_y = _master_curve(collapse, best_tau, best_d)
    master_a, master_lambda = _master_model(np.concatenate(all_x), np.concatenate(all_y), best_tau, warnings)
    return {
        "best_tau": best_tau,
        "best_D": best_d,
        "tau_error": tau_error,
        "D_error": d_error,
        "quality": quality,
        "series": series,
        "master_log_x": floats(master_x),
        "master_log_y": floats(master_y),
        "master_A": master_a,
        "master_lambda": master_lambda,
        "warnings": warnings,
    }


def _master_curve(collapse, tau, d):
    found = collapse.coefficients(d)
    _, _, _, grid, values, covered = found
    offsets = np.array([d * tau * curve[2] for curve in collapse.curves])[:, None]
    shifted = np.where(covered, values + offsets, 0.0)
    count = covered.sum(axis=0)
    keep = count >= 2
    if not np.any(keep):
        keep = count >= 1
    return grid[keep], shifted[:, keep].sum(axis=0) / count[keep]


def _master_model(log_x, log_y, tau, warnings):
    """A and lambda of y = A z^-tau exp(-lambda z) through the collapsed points (tau fixed).

    In log10 form this is linear in log10 A and lambda, so the fit is a bounded linear one.
    """
    finite = np.isfinite(log_x) & np.isfinite(log_y)
    log_x, log_y = log_x[finite], log_y[finite]
    if log_x.size < 3:
        return None, None
    z = 10.0**log_x
    scale = float(np.max(z))
    target = log_y + tau * log_x
    design = np.column_stack([np.ones_like(z), -z / scale * math.log10(math.e)])
    solution = scipy.optimize.lsq_linear(design, target, bounds=([-np.inf, 0.0], [np.inf, np.inf]), method="bvls")
    fitted = design @ solution.x
    total = float(np.sum((log_y - np.mean(log_y)) ** 2))
    explained = 1.0 - float(np.sum((target - fitted) ** 2)) / total if total > 0 else 0.0
    amplitude = 10.0 ** solution.x[0]
    rate = solution.x[1] / scale
    if not (math.isfinite(amplitude) and amplitude > 0 and math.isfinite(rate)) or explained < 0.9:
        warnings.append("The master curve does not follow A z^-tau exp(-lambda z); it is shown as the empirical average.")
        return None, None
    return float(amplitude), float(rate)


def _bootstrap_errors(datasets, points, overlap, tau_range, d_range, d_steps, fine_steps, ticker):
    """Standard deviations of tau and D over collapses of Poisson-resampled bin counts."""
    rng = np.random.default_rng(20090402)
    taus, ds = [], []
    for _ in range(_BOOTSTRAP_ROUNDS):
        curves = []
        for dataset in datasets:
            counts = rng.poisson(dataset.counts)
            filled = counts > 0
            if np.count_nonzero(filled) < 2:
                break
            log_p = dataset.log_p[filled] + np.log10(counts[filled] / dataset.counts[filled])
            curves.append((dataset.log_s[filled], log_p, dataset.log_size, counts[filled].astype(float)))
        if len(curves) != len(datasets):
            continue
        collapse = _Collapse(curves, points, overlap)
        grid = np.linspace(d_range[0], d_range[1], min(d_steps, 60))
        best = (math.inf, math.nan, math.nan)
        for d in grid:
            ticker.tick()
            quality, tau = collapse.best_tau(d, *tau_range)
            if quality < best[0]:
                best = (quality, tau, d)
        if not math.isfinite(best[0]):
            continue
        step = grid[1] - grid[0]
        refined = scipy.optimize.minimize_scalar(
            lambda d: collapse.best_tau(d, *tau_range)[0],
            bounds=(max(d_range[0], best[2] - step), min(d_range[1], best[2] + step)),
            method="bounded", options={"xatol": 1e-8},
        )
        quality, tau = collapse.best_tau(float(refined.x), *tau_range)
        if quality <= best[0]:
            best = (quality, tau, float(refined.x))
        taus.append(best[1])
        ds.append(best[2])
    if len(taus) < 5:
        return None, None
    return float(np.std(taus, ddof=1)), float(np.std(ds, ddof=1))


# ---------------------------------------------------------------------------------------------
# Energy-size scaling


def es_scaling_fit(s_data, e_data, do_binning=True, n_bins=20, s_min=None, s_max=None):
    """Power law E = A S^gamma by least squares in log10-log10 space.

    With binning the valid pairs are grouped in logarithmic S bins and the line is fitted to
    the bin means of log10 E; "binned_data" gives, per filled bin, the mean log10 S, the mean
    and standard deviation of log10 E and the count (plot coordinates are decimal logarithms).
    A fit with too few valid pairs returns {"fit": None}.
    """
    s = as_array(s_data, "S sample")
    e = as_array(e_data, "E sample")
    if s.size != e.size:
        raise ValueError(f"The S and E samples differ in length ({s.size} and {e.size}).")
    binning = bool(do_binning)
    if not binning and s.size > _MAX_RAW_PAIRS_WITHOUT_BINNING:
        raise ValueError("More than 1,000,000 pairs without binning; turn binning on.")
    valid = np.isfinite(s) & np.isfinite(e) & (s > 0.0) & (e > 0.0)
    if s_min is not None:
        valid &= s >= float(s_min)
    if s_max is not None:
        valid &= s <= float(s_max)
    log_s = np.log10(s[valid])
    log_e = np.log10(e[valid])
    if log_s.size < 3 or np.ptp(log_s) == 0.0:
        return {"fit": None, "binned_data": None}
    binned = None
    if binning:
        count = whole_number(n_bins, "The number of bins", minimum=2, maximum=100_000)
        edges = np.linspace(log_s.min(), log_s.max(), count + 1)
        index = np.clip(np.searchsorted(edges, log_s, side="right") - 1, 0, count - 1)
        counts = np.bincount(index, minlength=count)
        filled = counts > 0
        mean_s = np.bincount(index, weights=log_s, minlength=count)[filled] / counts[filled]
        mean_e = np.bincount(index, weights=log_e, minlength=count)[filled] / counts[filled]
        square_e = np.bincount(index, weights=log_e * log_e, minlength=count)[filled] / counts[filled]
        spread = np.sqrt(np.maximum(square_e - mean_e**2, 0.0))
        binned = [floats(mean_s), floats(mean_e), floats(spread), counts[filled].tolist()]
        if mean_s.size < 3:
            return {"fit": None, "binned_data": binned}
        line = linear_regression(mean_s, mean_e)
    else:
        line = linear_regression(log_s, log_e)
    amplitude = 10.0 ** line["intercept"]
    return {
        "fit": {
            "gamma": line["slope"],
            "gamma_err": line["slope_error"],
            "A": amplitude,
            "A_err": amplitude * math.log(10.0) * line["intercept_error"],
            "r2": line["r2"],
            "n_points": int(log_s.size),
            "n_fit_points": int(line["n"]),
        },
        "binned_data": binned,
    }

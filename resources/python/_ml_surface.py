# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Surface fits z = f(x, y), their evaluation, and contour lines.

The Gaussian surface: each component A exp(-(x'^2 / (2 sx^2) + y'^2 / (2 sy^2))) with
x' = (x - x0) cos(theta) + (y - y0) sin(theta), y' = -(x - x0) sin(theta) + (y - y0) cos(theta),
summed over the components and added to a common offset.
"""
import json
import math

import numpy as np
import scipy.optimize

from _ml_binned import candidate_starts, least_squares_formula
from _ml_common import (
    Ticker,
    as_array,
    check_window,
    covariance_from_jacobian,
    fit_thread_marked,
    floats,
    optional_float,
    r_squared,
    standard_errors,
    whole_number,
    window_mask,
)
from _ml_formula import parse_formula, parse_guesses

_MAX_GRID_NODES = 16_000_000


def _samples(x, y, z):
    x = as_array(x, "x values")
    y = as_array(y, "y values")
    z = as_array(z, "z values")
    if not x.size == y.size == z.size:
        raise ValueError(f"The x, y and z values differ in number ({x.size}, {y.size}, {z.size}).")
    keep = np.isfinite(x) & np.isfinite(y) & np.isfinite(z)
    return x[keep], y[keep], z[keep]


def gaussian_surface(x, y, params, offset):
    """The summed surface for a flat parameter vector of (A, x0, y0, sx, sy, theta) groups."""
    total = np.full(np.broadcast_shapes(np.shape(x), np.shape(y)), float(offset))
    for amplitude, x0, y0, sx, sy, theta in np.reshape(params, (-1, 6)):
        dx, dy = x - x0, y - y0
        cos, sin = math.cos(theta), math.sin(theta)
        along = dx * cos + dy * sin
        across = -dx * sin + dy * cos
        total = total + amplitude * np.exp(-(along**2 / (2.0 * sx * sx) + across**2 / (2.0 * sy * sy)))
    return total


def _normalised_angle(theta):
    """The same ellipse with theta in (-pi/2, pi/2]."""
    theta = math.fmod(theta, math.pi)
    if theta > math.pi / 2:
        theta -= math.pi
    elif theta <= -math.pi / 2:
        theta += math.pi
    return theta


def _moments(x, y, weights):
    """Centre, widths along the principal axes and angle of a weighted point cloud."""
    total = float(np.sum(weights))
    x0 = float(weights @ x) / total
    y0 = float(weights @ y) / total
    dx, dy = x - x0, y - y0
    cxx = float(weights @ (dx * dx)) / total
    cyy = float(weights @ (dy * dy)) / total
    cxy = float(weights @ (dx * dy)) / total
    theta = 0.5 * math.atan2(2.0 * cxy, cxx - cyy)
    cos, sin = math.cos(theta), math.sin(theta)
    var_along = cxx * cos * cos + 2 * cxy * cos * sin + cyy * sin * sin
    var_across = cxx * sin * sin - 2 * cxy * cos * sin + cyy * cos * cos
    return x0, y0, math.sqrt(max(var_along, 1e-300)), math.sqrt(max(var_across, 1e-300)), theta


def _fit_gaussians(x, y, z, count, ticker):
    """Least-squares fit of `count` rotated Gaussians over a common offset."""
    if x.size < 6 * count + 2:
        raise ValueError(f"A {count}-component 2D Gaussian fit needs at least {6 * count + 2} points; there are {x.size}.")
    if np.ptp(x) == 0.0 or np.ptp(y) == 0.0:
        raise ValueError("The points must spread in both x and y for a 2D Gaussian fit.")
    median = float(np.median(z))
    sign = 1.0 if float(np.max(z)) - median >= median - float(np.min(z)) else -1.0
    offset = float(np.percentile(z, 10.0 if sign > 0 else 90.0))
    scale_x, scale_y = float(np.ptp(x)), float(np.ptp(y))
    spread = max(scale_x, scale_y)
    residual = sign * (z - offset)
    start = []
    base_x0, base_y0, base_sx, base_sy, base_theta = _moments(x, y, np.clip(residual, 0.0, None) + 1e-300)
    for component in range(count):
        # the highest remaining point, with widths from the moments shared among the components
        peak = int(np.argmax(residual))
        amplitude = float(residual[peak])
        if count == 1:
            x0, y0, sx, sy, theta = base_x0, base_y0, base_sx, base_sy, base_theta
        else:
            x0, y0 = float(x[peak]), float(y[peak])
            sx, sy, theta = base_sx / count, base_sy / count, base_theta
        sx, sy = max(sx, spread * 1e-4), max(sy, spread * 1e-4)
        start.extend([sign * amplitude, x0, y0, sx, sy, theta])
        residual = residual - amplitude * np.exp(-0.5 * (((x - x0) / sx) ** 2 + ((y - y0) / sy) ** 2))
    start.append(offset)
    start = np.array(start)
    tiny = spread * 1e-6
    lower = np.tile([-np.inf, x.min() - scale_x, y.min() - scale_y, tiny, tiny, -np.inf], count).tolist() + [-np.inf]
    upper = np.tile([np.inf, x.max() + scale_x, y.max() + scale_y, 10 * spread, 10 * spread, np.inf], count).tolist() + [np.inf]
    start = np.clip(start, lower, upper)

    def residuals(params):
        ticker.tick()
        return gaussian_surface(x, y, params[:-1], params[-1]) - z

    solution = scipy.optimize.least_squares(residuals, start, bounds=(lower, upper), x_scale="jac",
                                            max_nfev=400 * start.size)
    if not np.all(np.isfinite(solution.x)) or solution.status <= 0:
        raise ValueError(f"The 2D Gaussian fit did not converge: {solution.message}")
    residual_sum = float(np.sum(solution.fun**2))
    covariance = covariance_from_jacobian(solution.jac, residual_sum, x.size - start.size)
    errors = standard_errors(covariance, start.size)
    params = solution.x.copy()
    components = []
    for k in range(count):
        a, x0, y0, sx, sy, theta = params[6 * k:6 * k + 6]
        ea, ex0, ey0, esx, esy, etheta = errors[6 * k:6 * k + 6]
        components.append({
            "amplitude": float(a), "amplitude_err": _error(ea),
            "x0": float(x0), "x0_err": _error(ex0),
            "y0": float(y0), "y0_err": _error(ey0),
            "sigma_x": float(sx), "sigma_x_err": _error(esx),
            "sigma_y": float(sy), "sigma_y_err": _error(esy),
            "theta": _normalised_angle(float(theta)), "theta_err": _error(etheta),
        })
    fitted = gaussian_surface(x, y, params[:-1], params[-1])
    return components, float(params[-1]), _error(errors[-1]), r_squared(z, fitted)


def _error(value):
    return float(value) if math.isfinite(value) else None


def fit_gaussian_2d(x, y, z):
    ticker = Ticker()
    x, y, z = _samples(x, y, z)
    components, offset, offset_err, r2 = _fit_gaussians(x, y, z, 1, ticker)
    result = dict(components[0])
    result.update(offset=offset, offset_err=offset_err, r2=r2, n_points=int(x.size))
    return result


def fit_gaussian_2d_mixture(x, y, z, n_components=2):
    ticker = Ticker()
    count = whole_number(n_components, "The number of components", minimum=1, maximum=12)
    x, y, z = _samples(x, y, z)
    components, offset, offset_err, r2 = _fit_gaussians(x, y, z, count, ticker)
    components.sort(key=lambda component: -abs(component["amplitude"]))
    return {"components": components, "offset": offset, "offset_err": offset_err, "r2": r2, "n_points": int(x.size)}


# ---------------------------------------------------------------------------------------------
# Custom surfaces


def _surface_guesses(parameters, x, y, z, given):
    """Starting values for 2D formulas: y-names (y0, sy, ...) are read against y, the rest as in 1D."""
    starts = candidate_starts(parameters, given, x, z)
    weights = np.clip(z - float(np.min(z)), 0.0, None)
    if not np.any(weights > 0):
        weights = np.ones_like(z)
    x0, y0, sx, sy, _ = _moments(x, y, weights)
    ranked = np.argsort(-z)
    peaks = []
    for index in ranked[: min(ranked.size, 2000)]:
        if all(math.hypot((x[index] - px) / (sx or 1), (y[index] - py) / (sy or 1)) > 1.0 for px, py in peaks):
            peaks.append((float(x[index]), float(y[index])))
        if len(peaks) >= 6:
            break
    for start in starts:
        for name in parameters:
            if name in given:
                continue
            lowered = name.lower()
            stem = lowered.rstrip("0123456789_")
            digits = lowered[len(stem):].strip("_")
            number = int(digits) - 1 if digits.isdigit() else None
            peak = peaks[number] if number is not None and 0 <= number < len(peaks) else (x0, y0)
            if stem in ("x0", "xc", "mux", "mu_x", "cx"):
                start[name] = peak[0]
            elif stem in ("y0", "yc", "muy", "mu_y", "cy"):
                start[name] = peak[1]
            elif stem in ("sx", "sigmax", "sigma_x", "wx"):
                start[name] = sx
            elif stem in ("sy", "sigmay", "sigma_y", "wy"):
                start[name] = sy
            elif stem in ("offset", "bg", "background", "c", "c0", "z0"):
                start[name] = float(np.percentile(z, 10.0))
            elif stem in ("a", "amp", "amplitude", "height", "h"):
                start[name] = float(np.max(z) - np.percentile(z, 10.0)) or 1.0
            elif stem in ("theta", "angle", "phi", "rot"):
                start[name] = 0.0
    return starts


def fit_custom_surface_2d(x, y, z, formula, xmin_val=None, xmax_val=None, ymin_val=None, ymax_val=None,
                          user_guesses=None):
    with fit_thread_marked():
        ticker = Ticker()
        model = parse_formula(formula, ("x", "y"))
        if not model.parameters:
            raise ValueError("The formula has no parameters to fit.")
        x, y, z = _samples(x, y, z)
        bounds = [optional_float(value, name) for value, name in (
            (xmin_val, "The lower x limit"), (xmax_val, "The upper x limit"),
            (ymin_val, "The lower y limit"), (ymax_val, "The upper y limit"))]
        check_window(bounds[0], bounds[1], "x range")
        check_window(bounds[2], bounds[3], "y range")
        inside = window_mask(x, bounds[0], bounds[1]) & window_mask(y, bounds[2], bounds[3])
        x, y, z = x[inside], y[inside], z[inside]
        if x.size < len(model.parameters):
            raise ValueError(
                f"The fit needs at least {len(model.parameters)} points in the region for "
                f"{len(model.parameters)} parameters; there are {x.size}."
            )
        given = parse_guesses(user_guesses, model.parameters)
        starts = _surface_guesses(model.parameters, x, y, z, given)
        solution = least_squares_formula(lambda p: model((x, y), p) - z, model.parameters, starts, ticker)
        residual_sum = float(np.sum(solution.fun**2))
        covariance = covariance_from_jacobian(solution.jac, residual_sum, x.size - len(model.parameters))
        return {
            "param_names": list(model.parameters),
            "param_values": floats(solution.x),
            "param_errors": floats(standard_errors(covariance, len(model.parameters))),
            "r2": r_squared(z, model((x, y), solution.x)),
            "n_points": int(x.size),
        }


def _bound_formula(formula, param_names, param_values):
    model = parse_formula(formula, ("x", "y"))
    names = list(param_names or [])
    values = as_array(param_values if param_values is not None else [], "parameter values")
    if len(names) != values.size:
        raise ValueError(f"There are {len(names)} parameter names but {values.size} values.")
    given = dict(zip((str(name) for name in names), values.tolist()))
    missing = [name for name in model.parameters if name not in given]
    if missing:
        raise ValueError(f"No value was given for the parameter(s) {', '.join(missing)} of the formula.")
    return model, [given[name] for name in model.parameters]


def evaluate_custom_surface_2d_grid(formula, param_names, param_values, x_min, x_max, y_min, y_max, nx, ny):
    """The formula at the centres of an nx x ny division of the window, in rows of constant y
    (row i at y_min + (i + 0.5) / ny of the height, column j likewise along x)."""
    with fit_thread_marked():
        model, values = _bound_formula(formula, param_names, param_values)
        columns = whole_number(nx, "nx", minimum=1)
        rows = whole_number(ny, "ny", minimum=1)
        if columns * rows > _MAX_GRID_NODES:
            raise ValueError(f"The grid of {columns} x {rows} points is too large.")
        x_low, x_high, y_low, y_high = (optional_float(v, name) for v, name in (
            (x_min, "x min"), (x_max, "x max"), (y_min, "y min"), (y_max, "y max")))
        if None in (x_low, x_high, y_low, y_high):
            raise ValueError("The grid needs all four bounds.")
        xs = x_low + (x_high - x_low) * (np.arange(columns) + 0.5) / columns
        ys = y_low + (y_high - y_low) * (np.arange(rows) + 0.5) / rows
        grid_x, grid_y = np.meshgrid(xs, ys)
        return floats(model((grid_x, grid_y), values).ravel())


def evaluate_custom_surface_2d_points(formula, param_names, param_values, x_values, y_values):
    with fit_thread_marked():
        model, values = _bound_formula(formula, param_names, param_values)
        x = as_array(x_values, "x values")
        y = as_array(y_values, "y values")
        if x.size != y.size:
            raise ValueError(f"The x and y values differ in number ({x.size} and {y.size}).")
        return floats(model((x, y), values))


# ---------------------------------------------------------------------------------------------
# Contours


def _contour_json(grid_x, grid_y, z, levels):
    import contourpy

    levels = sorted(float(level) for level in np.asarray(levels, dtype=float).ravel() if math.isfinite(level))
    if not levels:
        raise ValueError("No finite contour level was given.")
    masked = np.ma.masked_invalid(z)
    generator = contourpy.contour_generator(grid_x, grid_y, masked, line_type=contourpy.LineType.Separate)
    segments = []
    for level in levels:
        lines = generator.lines(level)
        segments.append([np.asarray(line, dtype=float).ravel().tolist() for line in lines if len(line) >= 2])
    return json.dumps({"levels": levels, "segments": segments}, allow_nan=False)


def _window_grid(x_min, x_max, y_min, y_max, nx, ny):
    bounds = [optional_float(v, name) for v, name in ((x_min, "x min"), (x_max, "x max"), (y_min, "y min"), (y_max, "y max"))]
    if None in bounds:
        raise ValueError("The contour window needs all four bounds.")
    check_window(bounds[0], bounds[1], "x range")
    check_window(bounds[2], bounds[3], "y range")
    columns = whole_number(nx, "nx", minimum=2)
    rows = whole_number(ny, "ny", minimum=2)
    if columns * rows > _MAX_GRID_NODES:
        raise ValueError(f"The grid of {columns} x {rows} points is too large.")
    return np.meshgrid(np.linspace(bounds[0], bounds[1], columns), np.linspace(bounds[2], bounds[3], rows))


def gaussian2d_contours(amplitude, x0, y0, sigma_x, sigma_y, theta, offset, x_min, x_max, y_min, y_max, levels, nx, ny):
    grid_x, grid_y = _window_grid(x_min, x_max, y_min, y_max, nx, ny)
    params = [float(amplitude), float(x0), float(y0), float(sigma_x), float(sigma_y), float(theta)]
    if not (params[3] > 0 and params[4] > 0):
        raise ValueError("The Gaussian widths must be positive.")
    return _contour_json(grid_x, grid_y, gaussian_surface(grid_x, grid_y, params, float(offset)), levels)


def gaussian2d_mixture_contours(amplitudes, x0s, y0s, sigma_xs, sigma_ys, thetas, offset, x_min, x_max, y_min, y_max,
                                levels, nx, ny):
    columns = [as_array(values, name) for values, name in (
        (amplitudes, "amplitudes"), (x0s, "x0s"), (y0s, "y0s"), (sigma_xs, "sigma_xs"), (sigma_ys, "sigma_ys"), (thetas, "thetas"))]
    if len({column.size for column in columns}) != 1 or columns[0].size == 0:
        raise ValueError("The component lists must be non-empty and of equal length.")
    if np.any(columns[3] <= 0) or np.any(columns[4] <= 0):
        raise ValueError("The Gaussian widths must be positive.")
    grid_x, grid_y = _window_grid(x_min, x_max, y_min, y_max, nx, ny)
    params = np.column_stack(columns).ravel()
    return _contour_json(grid_x, grid_y, gaussian_surface(grid_x, grid_y, params, float(offset)), levels)


def grid_contours(x_flat, y_flat, z_flat, nx, ny, levels):
    """Contours of values on an nx x ny grid given flat, in rows of nx (row r holds one y)."""
    columns = whole_number(nx, "nx", minimum=2)
    rows = whole_number(ny, "ny", minimum=2)
    x = as_array(x_flat, "x values")
    y = as_array(y_flat, "y values")
    z = as_array(z_flat, "z values")
    if not x.size == y.size == z.size == columns * rows:
        raise ValueError(f"The grid needs {columns} x {rows} = {columns * rows} values of x, y and z; "
                         f"got {x.size}, {y.size} and {z.size}.")
    return _contour_json(x.reshape(rows, columns), y.reshape(rows, columns), z.reshape(rows, columns), levels)

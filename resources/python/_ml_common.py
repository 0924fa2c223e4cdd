# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Helpers shared by the analysis modules: input cleaning, stop polling, fit-thread marking."""
import math
import threading
import time
from contextlib import contextmanager

import numpy as np


def check_cancel():
    """Raises InterruptedError when the engine asked the running analysis to stop."""
    # Imported at call time: math_logic imports this module while it loads.
    import math_logic

    math_logic._check_cancel()


def report_progress(text):
    import math_logic

    math_logic._report_progress(text)


class Ticker:
    """Polls for a stop request and publishes progress, at most once per `interval` seconds.

    Cheap enough to call from inner loops and from the residual functions of optimisers.
    """

    def __init__(self, interval=0.1):
        self._interval = interval
        self._next = 0.0

    def tick(self, progress=None):
        now = time.monotonic()
        if now < self._next:
            return
        self._next = now + self._interval
        check_cancel()
        if progress is not None:
            report_progress(progress() if callable(progress) else progress)


@contextmanager
def fit_thread_marked():
    """Names this thread as the formula fit's, so that a stop can interrupt it."""
    import math_logic

    math_logic._publish_fit_thread(threading.get_ident())
    try:
        yield
    finally:
        math_logic._publish_fit_thread(0)


def as_array(values, what="sample"):
    """A one-dimensional float64 array of `values` (a NumPy array, list or tuple)."""
    if values is None:
        raise ValueError(f"The {what} is missing.")
    try:
        array = np.asarray(values, dtype=float)
    except (TypeError, ValueError) as error:
        raise ValueError(f"The {what} must be a list of numbers.") from error
    return array.ravel()


def finite_values(values, what="sample"):
    """The finite values of a sample; a clear error for an empty or all-NaN one."""
    array = as_array(values, what)
    if array.size == 0:
        raise ValueError(f"The {what} is empty.")
    array = array[np.isfinite(array)]
    if array.size == 0:
        raise ValueError(f"The {what} has no finite values.")
    return array


def optional_float(value, what):
    """None, or `value` as a finite float."""
    if value is None:
        return None
    try:
        number = float(value)
    except (TypeError, ValueError) as error:
        raise ValueError(f"{what} must be a number.") from error
    if not math.isfinite(number):
        raise ValueError(f"{what} must be a finite number.")
    return number


def whole_number(value, what, minimum=None, maximum=None):
    try:
        number = int(value)
    except (TypeError, ValueError) as error:
        raise ValueError(f"{what} must be a whole number.") from error
    if minimum is not None and number < minimum:
        raise ValueError(f"{what} must be at least {minimum}; got {number}.")
    if maximum is not None and number > maximum:
        raise ValueError(f"{what} must be at most {maximum}; got {number}.")
    return number


def window_mask(x, lower, upper):
    """Points of x inside the closed window [lower, upper]; None leaves that end open."""
    mask = np.isfinite(x)
    if lower is not None:
        mask &= x >= lower
    if upper is not None:
        mask &= x <= upper
    return mask


def check_window(lower, upper, what="range"):
    if lower is not None and upper is not None and not lower < upper:
        raise ValueError(f"The {what} is empty: its lower end ({lower:g}) must lie below its upper end ({upper:g}).")


def r_squared(observed, fitted):
    """Coefficient of determination; 1 for a perfect fit of constant data."""
    residual = float(np.sum((observed - fitted) ** 2))
    total = float(np.sum((observed - np.mean(observed)) ** 2))
    if total > 0.0:
        return 1.0 - residual / total
    return 1.0 if residual <= 1e-24 * max(1.0, float(np.sum(observed**2))) else 0.0


def floats(values):
    """A plain list of Python floats (what the engine converts fastest)."""
    return np.asarray(values, dtype=float).tolist()


def covariance_from_jacobian(jacobian, residual_sum, degrees_of_freedom):
    """Parameter covariance of a least-squares fit, or None when it cannot be estimated."""
    if degrees_of_freedom <= 0:
        return None
    jacobian = np.asarray(jacobian, dtype=float)
    if not np.all(np.isfinite(jacobian)):
        return None
    _, singular, vt = np.linalg.svd(jacobian, full_matrices=False)
    if singular.size == 0 or singular[0] == 0.0:
        return None
    threshold = np.finfo(float).eps * max(jacobian.shape) * singular[0]
    if np.any(singular <= threshold):
        return None
    inverse = (vt.T / singular**2) @ vt
    return inverse * (residual_sum / degrees_of_freedom)


def standard_errors(covariance, count):
    """Square roots of the covariance diagonal, NaN where it cannot be estimated."""
    if covariance is None:
        return np.full(count, np.nan)
    diagonal = np.diag(covariance)
    with np.errstate(invalid="ignore"):
        return np.where(diagonal >= 0.0, np.sqrt(np.abs(diagonal)), np.nan)


def linear_regression(x, y):
    """Ordinary least squares y = a + b x with standard errors and R^2."""
    n = x.size
    if n < 2:
        raise ValueError("A straight-line fit needs at least two points.")
    x_mean = float(np.mean(x))
    y_mean = float(np.mean(y))
    dx = x - x_mean
    sxx = float(np.sum(dx * dx))
    if sxx <= 0.0:
        raise ValueError("A straight-line fit needs at least two distinct x values.")
    slope = float(np.sum(dx * (y - y_mean))) / sxx
    intercept = y_mean - slope * x_mean
    fitted = intercept + slope * x
    residual_sum = float(np.sum((y - fitted) ** 2))
    if n > 2:
        variance = residual_sum / (n - 2)
        slope_error = math.sqrt(variance / sxx)
        intercept_error = math.sqrt(variance * (1.0 / n + x_mean * x_mean / sxx))
    else:
        slope_error = intercept_error = float("nan")
    return {
        "intercept": intercept,
        "slope": slope,
        "intercept_error": intercept_error,
        "slope_error": slope_error,
        "r2": r_squared(y, fitted),
        "n": n,
    }

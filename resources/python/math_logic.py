# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Numerical analyses that the engine calls by name.

Every public function takes plain Python values and one-dimensional float64 NumPy arrays and
answers with a dictionary (peak detection with a list of them, surface evaluation with a list of
numbers, the contour functions with one JSON text). Bad input raises ValueError with a message
for the user. Long functions poll for a stop request with ``_check_cancel()`` and may report
progress with ``_report_progress(text)``.

Inside the application the stop flag, the progress text and the thread of a formula fit go
through the built-in module korvane_engine, never through the process environment (the
application's other threads read it, and writing it is not safe meanwhile). Under plain Python,
as in the standalone scripts, the variables TALVERN_CANCEL, TALVERN_PROGRESS and
TALVERN_FIT_THREAD stand in for it.
"""
import os

try:
    # Built into the application that embeds this interpreter; absent under plain Python.
    import korvane_engine as _engine
except ImportError:  # pragma: no cover - depends on the host
    _engine = None


def _cancel_requested() -> bool:
    """True once the engine has asked the running function to stop."""
    if _engine is not None:
        return bool(_engine.cancel_requested())
    return os.environ.get("TALVERN_CANCEL") == "1"


def _check_cancel() -> None:
    """Raises InterruptedError when a stop was requested; call it inside long loops."""
    if _cancel_requested():
        raise InterruptedError("The analysis was stopped.")


def _report_progress(text: str) -> None:
    """Publishes a progress text for the running analysis."""
    if _engine is not None:
        _engine.set_progress(text)
    else:
        os.environ["TALVERN_PROGRESS"] = text


def _publish_fit_thread(ident: int) -> None:
    """Names the thread of a running formula fit (0: none), so a stop can interrupt it."""
    if _engine is not None:
        _engine.set_fit_thread(ident)
    else:
        os.environ["TALVERN_FIT_THREAD"] = str(ident)


def _matplotlib_prewarm():
    """Loads matplotlib's Agg backend once at start-up so the first contour call is quick."""
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    figure = plt.figure()
    plt.close(figure)
    return None


# The analyses live in private modules named _ml_*; every function the engine calls by name is
# an attribute of this module. They are imported last, after the helpers above exist.
from _ml_binned import (  # noqa: E402
    compute_binning,
    compute_histogram,
    fit_custom_formula,
    fit_custom_formula_loglog,
    fit_gaussian_mixture,
    fit_power_law,
    fit_truncated_power_law,
)
from _ml_peaks import detect_peaks_1d, fit_multipeak_deconvolution  # noqa: E402
from _ml_scaling import compute_fss_collapse, es_scaling_fit  # noqa: E402
from _ml_spectral import compute_psd_and_power_law, compute_spectrogram  # noqa: E402
from _ml_surface import (  # noqa: E402
    evaluate_custom_surface_2d_grid,
    evaluate_custom_surface_2d_points,
    fit_custom_surface_2d,
    fit_gaussian_2d,
    fit_gaussian_2d_mixture,
    gaussian2d_contours,
    gaussian2d_mixture_contours,
    grid_contours,
)
from _ml_tail import compute_cdf, compute_xmin_vs_ks  # noqa: E402

__all__ = [
    "compute_binning",
    "fit_power_law",
    "fit_truncated_power_law",
    "compute_histogram",
    "fit_gaussian_mixture",
    "fit_custom_formula",
    "fit_custom_formula_loglog",
    "compute_cdf",
    "compute_xmin_vs_ks",
    "compute_fss_collapse",
    "es_scaling_fit",
    "compute_psd_and_power_law",
    "compute_spectrogram",
    "detect_peaks_1d",
    "fit_multipeak_deconvolution",
    "fit_gaussian_2d",
    "fit_gaussian_2d_mixture",
    "fit_custom_surface_2d",
    "evaluate_custom_surface_2d_grid",
    "evaluate_custom_surface_2d_points",
    "gaussian2d_contours",
    "gaussian2d_mixture_contours",
    "grid_contours",
]

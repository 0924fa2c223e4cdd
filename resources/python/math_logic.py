# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Numerical analyses that the engine calls by name.

Every public function takes plain Python values and one-dimensional float64 NumPy arrays and
answers with a dictionary (or None for "no result"). Long functions poll for a stop request
with ``_check_cancel()`` and may report progress with ``_report_progress(text)``.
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
    os.environ["TALVERN_PROGRESS"] = text
    if _engine is not None:
        _engine.set_progress(text)


def _matplotlib_prewarm():
    """Loads matplotlib's Agg backend once at start-up so the first contour call is quick."""
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    figure = plt.figure()
    plt.close(figure)
    return None

# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Power spectral densities with a 1/f^alpha fit, and spectrograms."""
import math

import numpy as np
import scipy.signal

from _ml_common import as_array, check_window, floats, linear_regression, optional_float, whole_number

WINDOWS = ("hann", "hamming", "blackman", "flattop", "boxcar")
DETRENDS = ("constant", "linear", "none")
_FIT_CURVE_POINTS = 200
_COLORBAR_LABELS = {"decibels": "Power (dB re max)", "log10": "log\u2081\u2080 PSD", "linear": "PSD"}


def _choice(value, allowed, what):
    text = str(value).strip().lower()
    if text not in allowed:
        raise ValueError(f"Unknown {what} '{value}'; use one of {', '.join(allowed)}.")
    return text


def _uniform_signal(y_vals, t_vals, sampling_rate, minimum, warnings):
    """The signal on a uniform time grid and its sampling rate.

    With sample times the rate is read from their median spacing (the sampling-rate argument is
    then ignored); unevenly spaced samples are linearly resampled onto that grid. Isolated
    non-finite samples of an evenly sampled signal are filled by linear interpolation.
    Returns (signal, rate, start time).
    """
    y = as_array(y_vals, "signal")
    if y.size == 0:
        raise ValueError("The signal is empty.")
    if t_vals is not None:
        t = as_array(t_vals, "list of sample times")
        if t.size != y.size:
            raise ValueError(f"The signal ({y.size} samples) and its times ({t.size}) differ in length.")
        keep = np.isfinite(t) & np.isfinite(y)
        t, y = t[keep], y[keep]
        if y.size < minimum:
            raise ValueError(f"The signal needs at least {minimum} samples with finite time and value; it has {y.size}.")
        order = np.argsort(t, kind="stable")
        t, y = t[order], y[order]
        steps = np.diff(t)
        positive = steps[steps > 0]
        if positive.size == 0:
            raise ValueError("All sample times are equal; the sampling rate cannot be found.")
        step = float(np.median(positive))
        rate = 1.0 / step
        if np.any(steps <= 0) or np.max(np.abs(steps - step)) > 1e-6 * step:
            count = int(math.floor((t[-1] - t[0]) / step + 1e-9)) + 1
            if count > max(10 * y.size, 1_000_000):
                raise ValueError("The sample times are too irregular to resample onto an even grid.")
            grid = t[0] + step * np.arange(count)
            distinct, first = np.unique(t, return_index=True)
            y = np.interp(grid, distinct, y[first])
            warnings.append(f"Sample times are unevenly spaced; the signal was resampled every {step:.6g} time units.")
        return y, rate, float(t[0])
    rate = float(sampling_rate)
    if not (math.isfinite(rate) and rate > 0.0):
        raise ValueError("The sampling rate must be a positive finite number.")
    bad = ~np.isfinite(y)
    if np.all(bad):
        raise ValueError("The signal has no finite values.")
    if np.any(bad):
        count = int(np.count_nonzero(bad))
        if count > 0.1 * y.size:
            raise ValueError(f"{count} of {y.size} signal samples are not finite; too many to fill in.")
        index = np.arange(y.size)
        y = y.copy()
        y[bad] = np.interp(index[bad], index[~bad], y[~bad])
        warnings.append(f"{count} non-finite sample(s) were filled by linear interpolation.")
    if y.size < minimum:
        raise ValueError(f"The signal needs at least {minimum} samples; it has {y.size}.")
    return y, rate, 0.0


def _segment_length(nperseg, n, default_cap, minimum, warnings):
    if nperseg is None:
        length = 1 << max(int(math.floor(math.log2(max(n / 8.0, 1.0)))), 0)
        return int(min(max(length, minimum), default_cap, n))
    length = whole_number(nperseg, "The segment length (nperseg)", minimum=2)
    if length > n:
        warnings.append(f"The segment length {length} exceeds the signal length; using {n}.")
        length = n
    return length


def _overlap(fraction, length):
    fraction = float(fraction)
    if not math.isfinite(fraction):
        fraction = 0.5
    return min(max(int(round(min(max(fraction, 0.0), 0.99) * length)), 0), length - 1)


def compute_psd_and_power_law(y_vals, t_vals=None, sampling_rate=1.0, method="welch", window="hann", nperseg=None,
                              overlap_fraction=0.5, detrend="constant", scaling="density", fit_f_min=None,
                              fit_f_max=None, log_bin_before_fit=False, log_bin_count=30, enable_fit=True):
    """Welch or periodogram PSD and a least-squares line log10 S = log10 A - alpha log10 f."""
    method = _choice(method, ("welch", "periodogram"), "PSD method")
    window = _choice(window, WINDOWS, "window")
    detrend = _choice(detrend, DETRENDS, "detrend mode")
    scaling = _choice(scaling, ("density", "spectrum"), "scaling")
    warnings = []
    y, rate, _ = _uniform_signal(y_vals, t_vals, sampling_rate, 4, warnings)
    n = y.size
    detrend_arg = False if detrend == "none" else detrend
    if method == "welch":
        length = _segment_length(nperseg, n, 1 << 16, 16, warnings)
        overlap = _overlap(overlap_fraction, length)
        frequencies, power = scipy.signal.welch(y, fs=rate, window=window, nperseg=length, noverlap=overlap,
                                                detrend=detrend_arg, scaling=scaling)
    else:
        length, overlap = n, 0
        frequencies, power = scipy.signal.periodogram(y, fs=rate, window=window, detrend=detrend_arg, scaling=scaling)
    dc_power = float(power[0]) if frequencies.size and frequencies[0] == 0.0 else None
    positive = frequencies > 0.0
    frequencies, power = frequencies[positive], power[positive]
    with np.errstate(divide="ignore"):
        log_f = np.log10(frequencies)
        log_p = np.log10(power)
    result = {
        "frequencies": floats(frequencies),
        "power": floats(power),
        "log10_frequencies": floats(log_f),
        "log10_power": floats(log_p),
        "sampling_rate": rate,
        "nperseg": int(length),
        "noverlap": int(overlap),
        "dc_power": dc_power,
        "method": method,
        "window": window,
        "detrend": detrend,
        "scaling": scaling,
        "n_fit_points": 0,
        "fit_warning": None,
    }
    if bool(enable_fit):
        _power_law_fit(result, frequencies, power, fit_f_min, fit_f_max, bool(log_bin_before_fit), log_bin_count, warnings)
    if warnings:
        result["fit_warning"] = " ".join(warnings)
    return result


def _power_law_fit(result, frequencies, power, f_min, f_max, log_bin, bin_count, warnings):
    low = optional_float(f_min, "The lower fit frequency")
    high = optional_float(f_max, "The upper fit frequency")
    check_window(low, high, "fit frequency range")
    chosen = (power > 0.0) & np.isfinite(power)
    if low is not None:
        chosen &= frequencies >= low
    if high is not None:
        chosen &= frequencies <= high
    f, p = frequencies[chosen], power[chosen]
    if log_bin and f.size >= 2:
        count = whole_number(bin_count, "The number of logarithmic bins", minimum=2, maximum=100_000)
        edges = np.geomspace(f[0], f[-1], count + 1)
        index = np.clip(np.searchsorted(edges, f, side="right") - 1, 0, count - 1)
        filled = np.bincount(index, minlength=count) > 0
        number = np.bincount(index, minlength=count)[filled]
        # geometric means of each bin's frequencies and powers: the log of a periodogram value has
        # the same bias at every frequency, so averaging logs keeps the slope unbiased whatever
        # the number of values in a bin (averaging powers would not)
        f = 10.0 ** (np.bincount(index, weights=np.log10(f), minlength=count)[filled] / number)
        p = 10.0 ** (np.bincount(index, weights=np.log10(p), minlength=count)[filled] / number)
        result["log_binned_fit_frequencies"] = floats(f)
        result["log_binned_fit_power"] = floats(p)
    if f.size < 3 or np.ptp(np.log10(f)) == 0.0:
        warnings.append(f"Too few positive spectrum points in the fit range ({f.size}) for a power-law fit.")
        return
    line = linear_regression(np.log10(f), np.log10(p))
    curve = np.geomspace(f[0], f[-1], _FIT_CURVE_POINTS)
    log_curve = line["intercept"] + line["slope"] * np.log10(curve)
    result.update(
        alpha=-line["slope"],
        alpha_error=line["slope_error"],
        log10_a=line["intercept"],
        log10_a_error=line["intercept_error"],
        r_squared=line["r2"],
        n_fit_points=int(f.size),
        fit_f_min=float(f[0]),
        fit_f_max=float(f[-1]),
        fit_frequencies=floats(curve),
        fit_power=floats(10.0**log_curve),
        fit_log10_frequencies=floats(np.log10(curve)),
        fit_log10_power=floats(log_curve),
    )


def compute_spectrogram(y_vals, t_vals=None, sampling_rate=1.0, window="hann", nperseg=None, overlap_fraction=0.5,
                        nfft_padding_factor=1, detrend="constant", scale_mode="decibels", dynamic_range_db=80.0,
                        f_min=None, f_max=None):
    """Short-time Fourier spectrogram; grid rows are frequencies, columns segment times."""
    window = _choice(window, WINDOWS, "window")
    detrend = _choice(detrend, DETRENDS, "detrend mode")
    mode = _choice(scale_mode, tuple(_COLORBAR_LABELS), "scale mode")
    warnings = []
    y, rate, start = _uniform_signal(y_vals, t_vals, sampling_rate, 16, warnings)
    n = y.size
    length = _segment_length(nperseg, n, 1024, 16, warnings)
    overlap = _overlap(overlap_fraction, length)
    padding = max(whole_number(nfft_padding_factor, "The FFT padding factor", minimum=1, maximum=64), 1)
    nfft = length * padding
    dynamic_range = float(dynamic_range_db)
    if not (math.isfinite(dynamic_range) and dynamic_range > 0.0):
        warnings.append("The dynamic range must be positive; 80 dB is used.")
        dynamic_range = 80.0
    low = optional_float(f_min, "The lower frequency")
    high = optional_float(f_max, "The upper frequency")
    check_window(low, high, "frequency band")
    frequencies, times, power = scipy.signal.spectrogram(
        y, fs=rate, window=window, nperseg=length, noverlap=overlap, nfft=nfft,
        detrend=False if detrend == "none" else detrend, scaling="density", mode="psd",
    )
    band = np.ones(frequencies.size, dtype=bool)
    if low is not None:
        band &= frequencies >= low
    if high is not None:
        band &= frequencies <= high
    if not np.any(band):
        raise ValueError("No spectrogram frequencies lie inside the chosen band.")
    frequencies, power = frequencies[band], power[band]
    peak = float(np.max(power)) if power.size else 0.0
    with np.errstate(divide="ignore"):
        if mode == "decibels":
            if peak > 0.0:
                grid = np.maximum(10.0 * np.log10(power / peak), -dynamic_range)
            else:
                grid = np.full(power.shape, -dynamic_range)
        elif mode == "log10":
            floor = math.log10(peak) - dynamic_range / 10.0 if peak > 0.0 else 0.0
            grid = np.maximum(np.log10(power), floor)
        else:
            grid = power
    step = (length - overlap) / rate
    return {
        "time_centers": floats(times + start),
        "frequencies": floats(frequencies),
        "grid_values": grid.tolist(),
        "scale_mode": mode,
        "colorbar_label": _COLORBAR_LABELS[mode],
        "sampling_rate": rate,
        "nperseg": int(length),
        "noverlap": int(overlap),
        "nfft": int(nfft),
        "nyquist_frequency": rate / 2.0,
        "frequency_resolution": rate / nfft,
        "time_resolution": step,
        "dynamic_range_db": dynamic_range,
        "warnings": warnings,
    }

# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Power spectra with their 1/f^alpha fit, and spectrograms."""
import numpy as np
import pytest

import math_logic


def psd(y, **overrides):
    arguments = dict(y_vals=y, t_vals=None, sampling_rate=100.0, method="welch", window="hann", nperseg=None,
                     overlap_fraction=0.5, detrend="constant", scaling="density", fit_f_min=None, fit_f_max=None,
                     log_bin_before_fit=False, log_bin_count=30, enable_fit=True)
    arguments.update(overrides)
    return math_logic.compute_psd_and_power_law(**arguments)


@pytest.mark.parametrize("method, log_bin", [("welch", False), ("welch", True), ("periodogram", True)])
def test_white_and_brownian_noise_give_exponents_near_zero_and_two(method, log_bin):
    rng = np.random.default_rng(1)
    white = rng.normal(size=1 << 15)
    brown = np.cumsum(rng.normal(size=1 << 15))
    for signal, alpha in ((white, 0.0), (brown, 2.0)):
        result = psd(signal, method=method, log_bin_before_fit=log_bin, fit_f_min=0.05, fit_f_max=20.0)
        assert abs(result["alpha"] - alpha) < 3 * result["alpha_error"] + 0.05
        assert result["n_fit_points"] >= 10 and isinstance(result["n_fit_points"], int)
        assert result["fit_f_min"] >= 0.05 and result["fit_f_max"] <= 20.0
        if log_bin:
            assert len(result["log_binned_fit_frequencies"]) == len(result["log_binned_fit_power"]) <= 30


def test_psd_result_fields():
    rng = np.random.default_rng(2)
    result = psd(rng.normal(size=4096) + 3.0, nperseg=256, detrend="none", scaling="spectrum")
    assert result["nperseg"] == 256 and result["noverlap"] == 128
    assert result["frequencies"][0] == pytest.approx(100.0 / 256) and result["frequencies"][-1] == pytest.approx(50.0)
    assert np.allclose(result["log10_frequencies"], np.log10(result["frequencies"]))
    assert result["dc_power"] > np.median(result["power"])  # the mean of 3 was not removed
    assert (result["method"], result["window"], result["detrend"], result["scaling"]) == (
        "welch", "hann", "none", "spectrum")
    assert len(result["fit_frequencies"]) == len(result["fit_power"]) == len(result["fit_log10_power"])
    assert result["sampling_rate"] == 100.0


def test_psd_reads_the_rate_from_sample_times_and_resamples_uneven_ones():
    t = np.arange(2000) * 0.01
    y = np.sin(2 * np.pi * 5.0 * t)
    even = psd(y, t_vals=t, sampling_rate=1.0, enable_fit=False)
    assert even["sampling_rate"] == pytest.approx(100.0)
    assert even["frequencies"][int(np.argmax(even["power"]))] == pytest.approx(5.0, abs=0.5)
    assert even["fit_warning"] is None and even["n_fit_points"] == 0 and "alpha" not in even
    uneven = psd(np.delete(y, [10, 500]), t_vals=np.delete(t, [10, 500]), sampling_rate=1.0, enable_fit=False)
    assert uneven["sampling_rate"] == pytest.approx(100.0)
    assert "resampled" in uneven["fit_warning"]


def test_psd_bad_input():
    with pytest.raises(ValueError, match="sampling rate"):
        psd(np.ones(100), sampling_rate=0.0)
    with pytest.raises(ValueError, match="Unknown window"):
        psd(np.ones(100), window="kaiser")
    with pytest.raises(ValueError, match="no finite values"):
        psd(np.full(100, np.nan))
    with pytest.raises(ValueError, match="too many to fill in"):
        psd(np.where(np.arange(100) % 3 == 0, np.nan, 1.0))
    with pytest.raises(ValueError, match="empty"):
        psd(np.array([]))


def spectrogram(y, **overrides):
    arguments = dict(y_vals=y, t_vals=None, sampling_rate=1000.0, window="hann", nperseg=128, overlap_fraction=0.5,
                     nfft_padding_factor=2, detrend="constant", scale_mode="decibels", dynamic_range_db=60.0,
                     f_min=None, f_max=None)
    arguments.update(overrides)
    return math_logic.compute_spectrogram(**arguments)


def test_spectrogram_follows_a_frequency_step():
    t = np.arange(8000) / 1000.0
    y = np.where(t < 4.0, np.sin(2 * np.pi * 50 * t), np.sin(2 * np.pi * 200 * t))
    result = spectrogram(y)
    grid = np.array(result["grid_values"])
    frequencies = np.array(result["frequencies"])
    times = np.array(result["time_centers"])
    assert grid.shape == (frequencies.size, times.size)
    assert frequencies[np.argmax(grid[:, np.argmin(np.abs(times - 1.0))])] == pytest.approx(50.0, abs=5.0)
    assert frequencies[np.argmax(grid[:, np.argmin(np.abs(times - 7.0))])] == pytest.approx(200.0, abs=5.0)
    assert grid.max() == pytest.approx(0.0) and grid.min() >= -60.0
    assert result["nfft"] == 256 and result["frequency_resolution"] == pytest.approx(1000.0 / 256)
    assert result["time_resolution"] == pytest.approx(64 / 1000.0)
    assert result["nyquist_frequency"] == 500.0
    assert result["colorbar_label"] == "Power (dB re max)"


def test_spectrogram_band_scales_and_times():
    rng = np.random.default_rng(3)
    y = rng.normal(size=2048)
    banded = spectrogram(y, f_min=100.0, f_max=200.0, scale_mode="log10", t_vals=np.arange(2048) / 1000.0 + 5.0)
    assert min(banded["frequencies"]) >= 100.0 and max(banded["frequencies"]) <= 200.0
    assert banded["time_centers"][0] > 5.0
    assert banded["scale_mode"] == "log10" and banded["colorbar_label"] == "log\u2081\u2080 PSD"
    linear = spectrogram(y, scale_mode="linear")
    assert min(min(row) for row in linear["grid_values"]) >= 0.0
    with pytest.raises(ValueError, match="band"):
        spectrogram(y, f_min=600.0)
    with pytest.raises(ValueError, match="at least 16"):
        spectrogram(np.ones(10))

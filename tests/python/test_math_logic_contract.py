# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Every function is called the way the engine calls it, and answers with the keys and the
Python types the engine reads (an int must be an int, a bool a bool, not a float or NumPy value)."""
import json

import numpy as np
import pytest

import math_logic

RNG = np.random.default_rng(7)
SAMPLE = (1.0 - RNG.random(800)) ** (-1.0 / 1.5)
CENTERS = np.geomspace(1.0, 100.0, 20)
DENSITIES = 2.0 * CENTERS**-2.0 * np.exp(-CENTERS / 80.0)
X2 = RNG.uniform(-3, 3, 400)
Y2 = RNG.uniform(-3, 3, 400)
Z2 = 0.2 + 2.0 * np.exp(-((X2 - 0.5) ** 2 + (Y2 + 0.5) ** 2) / 2.0) + RNG.normal(0, 0.01, 400)
T = np.arange(512) / 100.0
SIGNAL = np.sin(2 * np.pi * 7 * T) + RNG.normal(0, 0.1, T.size)
PEAK_X = np.linspace(0, 10, 200)
PEAK_Y = 3.0 * np.exp(-0.5 * ((PEAK_X - 4.0) / 0.5) ** 2) + RNG.normal(0, 0.01, 200)

F, I, B, S, L, LF, LI, LS, D, DL = "float", "int", "bool", "str", "list", "list[float]", "list[int]", "list[str]", "dict", "list[dict]"
OPTIONAL_F = "float|None"


def check(value, kind, key):
    checks = {
        F: lambda v: isinstance(v, (float, int)) and not isinstance(v, bool),
        OPTIONAL_F: lambda v: v is None or (isinstance(v, (float, int)) and not isinstance(v, bool)),
        I: lambda v: type(v) is int,
        B: lambda v: type(v) is bool,
        S: lambda v: type(v) is str,
        L: lambda v: isinstance(v, list),
        LF: lambda v: isinstance(v, list) and all(isinstance(e, float) for e in v),
        LI: lambda v: isinstance(v, list) and all(type(e) is int for e in v),
        LS: lambda v: isinstance(v, list) and all(type(e) is str for e in v),
        D: lambda v: isinstance(v, dict),
        DL: lambda v: isinstance(v, list) and all(isinstance(e, dict) for e in v),
    }
    assert checks[kind](value), f"{key}: {value!r} is not {kind}"


def check_keys(result, expected):
    assert isinstance(result, dict)
    for key, kind in expected.items():
        assert key in result, key
        check(result[key], kind, key)


SERIES = {"row_id": S, "label": S, "log_x": LF, "log_y": LF, "n_raw": I, "n_used": I, "n_bins": I,
          "used_min": OPTIONAL_F, "used_max": OPTIONAL_F, "bin_counts": LI}
GAUSS = {"amplitude": F, "x0": F, "y0": F, "sigma_x": F, "sigma_y": F, "theta": F}
GAUSS_ERRORS = {key + "_err": OPTIONAL_F for key in GAUSS}
PEAK_ROW = {"peak_index": I, "label": S, "center": F, "height": F, "fwhm": F, "area": F, "area_fraction": F,
            "center_locked": B, "shape": S, "center_error": OPTIONAL_F, "height_error": OPTIONAL_F,
            "fwhm_error": OPTIONAL_F, "area_error": OPTIONAL_F, "sigma": OPTIONAL_F, "gamma": OPTIONAL_F,
            "eta_mixing": OPTIONAL_F}


CASES = [
    ("compute_binning", lambda: math_logic.compute_binning(SAMPLE, n_bins=20, binning_type="log"),
     {"centers": LF, "densities": LF, "edges": LF}),
    ("fit_power_law", lambda: math_logic.fit_power_law(centers=CENTERS, densities=DENSITIES, xmin_val=None,
                                                       xmax_val=None),
     {"A": F, "A_err": OPTIONAL_F, "alpha": F, "alpha_err": OPTIONAL_F, "r2": F, "xmin": F, "xmax": F}),
    ("fit_truncated_power_law", lambda: math_logic.fit_truncated_power_law(centers=CENTERS, densities=DENSITIES,
                                                                           xmin_val=1.0, xmax_val=50.0),
     {"A": F, "epsilon": F, "lambda": F, "r2": F, "xmin": F, "xmax": F, "A_err": OPTIONAL_F,
      "epsilon_err": OPTIONAL_F, "lambda_err": OPTIONAL_F}),
    ("compute_histogram", lambda: math_logic.compute_histogram(SAMPLE, n_bins=30, xmin_val=None, xmax_val=10.0),
     {"centers": LF, "densities": LF, "edges": LF, "all_centers": LF, "all_densities": LF, "data_min": F,
      "data_max": F, "n_points": I}),
    ("fit_gaussian_mixture", lambda: math_logic.fit_gaussian_mixture(PEAK_X, PEAK_Y, n_components=1),
     {"fit_x": LF, "fit_y": LF, "r2": F, "components": DL}),
    ("fit_custom_formula", lambda: math_logic.fit_custom_formula(centers=PEAK_X, densities=PEAK_Y,
                                                                 formula="a*exp(-(x-m)**2/(2*s**2))",
                                                                 xmin_val=None, xmax_val=None, user_guesses=None),
     {"fit_x": LF, "fit_y": LF, "r2": F, "param_values": LF, "param_errors": LF, "param_names": LS}),
    ("fit_custom_formula_loglog", lambda: math_logic.fit_custom_formula_loglog(
        centers=CENTERS, densities=DENSITIES, formula="A*x**(-a)", xmin_val=None, xmax_val=None, user_guesses=None),
     {"fit_x": LF, "fit_y": LF, "r2": F, "param_values": LF, "param_errors": LF, "param_names": LS,
      "log_formula_str": S, "is_linear": B}),
    ("compute_cdf", lambda: math_logic.compute_cdf(data=SAMPLE, xmin=None, xmax=None, fit_type="truncated_power_law"),
     {"x_values": LF, "cdf_values": LF, "alpha": F, "xmin": F, "xmax": F, "sigma": F, "lambda": OPTIONAL_F,
      "normalization_factor": OPTIONAL_F, "fit_x": LF, "fit_y": LF, "n_tail": I}),
    ("compute_xmin_vs_ks", lambda: math_logic.compute_xmin_vs_ks(data=SAMPLE, distribution_type="truncated_power_law",
                                                                 xmin_range=(1.0, 10.0), xmax=500.0,
                                                                 detailed_sweep=False),
     {"xmins": LF, "Ds": LF, "best_xmin": F, "best_alpha": F, "best_sigma": F, "power_law_alpha": OPTIONAL_F,
      "truncated_alpha": OPTIONAL_F, "truncated_lambda": OPTIONAL_F, "comparison_R": OPTIONAL_F,
      "comparison_p": OPTIONAL_F, "n_tail": I, "hard_xmax": OPTIONAL_F}),
    ("compute_fss_collapse", lambda: math_logic.compute_fss_collapse(
        configs=[{"row_id": "A", "label": "L=8", "L": 8.0, "data": SAMPLE[:400].tolist(), "bins": 12},
                 {"row_id": "B", "label": "L=16", "L": 16.0, "data": SAMPLE[400:].tolist(), "xmin_log": 0.0}],
        tau_min=1.0, tau_max=3.0, tau_steps=8, d_min=0.1, d_max=1.0, d_steps=8, fine_search=True, fine_steps=5,
        interp_points=20, min_overlap=0.0, default_bins=10),
     {"best_tau": F, "best_D": F, "quality": F, "tau_error": OPTIONAL_F, "D_error": OPTIONAL_F, "series": DL,
      "master_log_x": LF, "master_log_y": LF, "warnings": LS, "master_A": OPTIONAL_F, "master_lambda": OPTIONAL_F}),
    ("es_scaling_fit", lambda: math_logic.es_scaling_fit(s_data=SAMPLE, e_data=SAMPLE**1.3, do_binning=True,
                                                         n_bins=10, s_min=None, s_max=None),
     {"fit": D, "binned_data": L}),
    ("compute_psd_and_power_law", lambda: math_logic.compute_psd_and_power_law(
        y_vals=SIGNAL, t_vals=None, sampling_rate=100.0, method="welch", window="hann", nperseg=None,
        overlap_fraction=0.5, detrend="linear", scaling="density", fit_f_min=None, fit_f_max=None,
        log_bin_before_fit=True, log_bin_count=20, enable_fit=True),
     {"frequencies": LF, "power": LF, "log10_frequencies": LF, "log10_power": LF, "sampling_rate": F,
      "nperseg": I, "noverlap": I, "method": S, "window": S, "detrend": S, "scaling": S, "n_fit_points": I,
      "alpha": OPTIONAL_F, "alpha_error": OPTIONAL_F, "log10_a": OPTIONAL_F, "log10_a_error": OPTIONAL_F,
      "r_squared": OPTIONAL_F, "fit_f_min": OPTIONAL_F, "fit_f_max": OPTIONAL_F, "dc_power": OPTIONAL_F,
      "fit_frequencies": LF, "fit_power": LF, "fit_log10_frequencies": LF, "fit_log10_power": LF,
      "log_binned_fit_frequencies": LF, "log_binned_fit_power": LF}),
    ("compute_spectrogram", lambda: math_logic.compute_spectrogram(
        y_vals=SIGNAL, t_vals=T, sampling_rate=1.0, window="blackman", nperseg=None, overlap_fraction=0.75,
        nfft_padding_factor=2, detrend="none", scale_mode="decibels", dynamic_range_db=70.0, f_min=None, f_max=None),
     {"time_centers": LF, "frequencies": LF, "scale_mode": S, "colorbar_label": S, "sampling_rate": F, "nperseg": I,
      "noverlap": I, "nfft": I, "nyquist_frequency": F, "frequency_resolution": F, "time_resolution": F,
      "dynamic_range_db": F, "grid_values": L, "warnings": LS}),
    ("fit_multipeak_deconvolution", lambda: math_logic.fit_multipeak_deconvolution(
        x_vals=PEAK_X, y_vals=PEAK_Y, seeds=[{"label": "P1", "shape": "voigt", "center": 4.0, "amplitude": None,
                                              "fwhm_guess": None, "lock_center": False,
                                              "center_bounds_half_width": None}],
        x_min=None, x_max=None, polarity="positive", baseline_mode="constant"),
     {"fit_x_min": F, "fit_x_max": F, "x": LF, "residual_y": LF, "curve_x": LF, "baseline_y": LF, "total_fit_y": LF,
      "component_curves": DL, "baseline_intercept": F, "baseline_slope": F, "baseline_intercept_error": OPTIONAL_F,
      "baseline_slope_error": OPTIONAL_F, "r_squared": F, "adjusted_r_squared": F, "chi_squared": F,
      "reduced_chi_squared": F, "rmse": F, "aic": F, "bic": F, "degrees_of_freedom": I, "success": B,
      "message": S, "warnings": LS, "peaks": DL}),
    ("fit_gaussian_2d", lambda: math_logic.fit_gaussian_2d(x=X2, y=Y2, z=Z2),
     {**GAUSS, **GAUSS_ERRORS, "offset": F, "offset_err": OPTIONAL_F, "r2": F, "n_points": I}),
    ("fit_gaussian_2d_mixture", lambda: math_logic.fit_gaussian_2d_mixture(x=X2, y=Y2, z=Z2, n_components=1),
     {"components": DL, "offset": F, "offset_err": OPTIONAL_F, "r2": F, "n_points": I}),
    ("fit_custom_surface_2d", lambda: math_logic.fit_custom_surface_2d(
        x=X2, y=Y2, z=Z2, formula="c + a*exp(-((x-x0)**2 + (y-y0)**2)/2)", xmin_val=None, xmax_val=None,
        ymin_val=-2.5, ymax_val=None, user_guesses="a=1"),
     {"param_names": LS, "param_values": LF, "param_errors": LF, "r2": F}),
]


@pytest.mark.parametrize("name, call, expected", CASES, ids=[case[0] for case in CASES])
def test_result_keys_and_types(name, call, expected):
    result = call()
    check_keys(result, expected)
    if name == "compute_fss_collapse":
        for series in result["series"]:
            check_keys(series, SERIES)
    if name == "fit_gaussian_2d_mixture":
        for component in result["components"]:
            check_keys(component, {**GAUSS, **GAUSS_ERRORS})
    if name == "fit_gaussian_mixture":
        for component in result["components"]:
            check_keys(component, {k: F for k in ("mu", "sigma", "amp", "mu_err", "sigma_err", "amp_err")})
    if name == "es_scaling_fit":
        check_keys(result["fit"], {"gamma": F, "gamma_err": F, "A": F, "r2": F, "n_points": I})
        s, mean, spread, counts = result["binned_data"]
        check(s, LF, "s"), check(mean, LF, "mean"), check(spread, LF, "std"), check(counts, LI, "counts")
    if name == "compute_spectrogram":
        assert all(isinstance(row, list) and all(isinstance(v, float) for v in row) for row in result["grid_values"])
    if name == "fit_multipeak_deconvolution":
        for row in result["peaks"]:
            check_keys(row, PEAK_ROW)
        for curve in result["component_curves"]:
            check_keys(curve, {"peak_index": I, "label": S, "component_only_y": LF, "shape": S})


def test_peak_candidates_and_evaluations():
    candidates = math_logic.detect_peaks_1d(x_vals=PEAK_X, y_vals=PEAK_Y, x_min=None, x_max=None, polarity="positive",
                                            baseline_mode="none", prominence=None, min_width=None, max_width=None,
                                            min_distance=None, height_threshold=None, max_peaks=5)
    assert isinstance(candidates, list) and candidates
    for candidate in candidates:
        check_keys(candidate, {"index": I, "center": F, "height": F, "raw_y": F, "prominence": F,
                               "fwhm_estimate": F, "area_estimate": F})
    grid = math_logic.evaluate_custom_surface_2d_grid(formula="a*x + b*y", param_names=["a", "b"],
                                                      param_values=[1.0, 10.0], x_min=0.0, x_max=1.0, y_min=0.0,
                                                      y_max=1.0, nx=3, ny=2)
    check(grid, LF, "grid")
    points = math_logic.evaluate_custom_surface_2d_points(formula="a*x + b*y", param_names=["a", "b"],
                                                          param_values=[1.0, 10.0], x_values=[1.0], y_values=[2.0])
    assert points == [21.0]


def test_contours_answer_with_json_text():
    texts = [
        math_logic.gaussian2d_contours(amplitude=1.0, x0=0.0, y0=0.0, sigma_x=1.0, sigma_y=2.0, theta=0.1, offset=0.0,
                                       x_min=-5.0, x_max=5.0, y_min=-5.0, y_max=5.0, levels=[0.2, 0.6], nx=64, ny=64),
        math_logic.gaussian2d_mixture_contours(amplitudes=[1.0], x0s=[0.0], y0s=[0.0], sigma_xs=[1.0], sigma_ys=[1.0],
                                               thetas=[0.0], offset=0.0, x_min=-3.0, x_max=3.0, y_min=-3.0,
                                               y_max=3.0, levels=[0.5], nx=64, ny=64),
        math_logic.grid_contours(*(a.ravel() for a in np.meshgrid(np.arange(3.0), np.arange(4.0))),
                                 np.arange(12.0), 3, 4, np.array([2.5])),
    ]
    for text in texts:
        assert isinstance(text, str)
        parsed = json.loads(text)
        check(parsed["levels"], LF, "levels")
        for lines in parsed["segments"]:
            for line in lines:
                assert len(line) >= 4 and len(line) % 2 == 0


def test_start_up_prewarm_and_the_public_names():
    assert math_logic._matplotlib_prewarm() is None
    for name in ("compute_binning", "fit_power_law", "fit_truncated_power_law", "compute_histogram",
                 "fit_gaussian_mixture", "fit_custom_formula", "fit_custom_formula_loglog", "compute_cdf",
                 "compute_xmin_vs_ks", "compute_fss_collapse", "es_scaling_fit", "compute_psd_and_power_law",
                 "compute_spectrogram", "detect_peaks_1d", "fit_multipeak_deconvolution", "fit_gaussian_2d",
                 "fit_gaussian_2d_mixture", "fit_custom_surface_2d", "evaluate_custom_surface_2d_grid",
                 "evaluate_custom_surface_2d_points", "gaussian2d_contours", "gaussian2d_mixture_contours",
                 "grid_contours"):
        assert callable(getattr(math_logic, name)), name

# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Peak detection and multi-peak deconvolution."""
import math

import numpy as np
import pytest
import scipy.special

import math_logic

X = np.linspace(0.0, 100.0, 1001)
PLANTED = [("gaussian", 25.0, 5.0, 2.0), ("lorentzian", 50.0, 3.0, 1.5), ("voigt", 75.0, 4.0, (1.2, 0.8))]


def planted_signal(noise=0.02, seed=1):
    rng = np.random.default_rng(seed)
    y = 1.5 + 0.01 * X
    for shape, centre, height, width in PLANTED:
        offset = X - centre
        if shape == "gaussian":
            y = y + height * np.exp(-0.5 * (offset / width) ** 2)
        elif shape == "lorentzian":
            y = y + height / (1.0 + (offset / width) ** 2)
        else:
            profile = scipy.special.voigt_profile(offset, *width)
            y = y + height * profile / scipy.special.voigt_profile(0.0, *width)
    return y + rng.normal(0.0, noise, X.size)


def detect(y, **overrides):
    arguments = dict(x_vals=X, y_vals=y, x_min=None, x_max=None, polarity="positive", baseline_mode="linear",
                     prominence=None, min_width=None, max_width=None, min_distance=None, height_threshold=None,
                     max_peaks=10)
    arguments.update(overrides)
    return math_logic.detect_peaks_1d(**arguments)


def test_detection_finds_the_planted_peaks_and_ignores_noise():
    candidates = detect(planted_signal())
    assert [round(c["center"]) for c in candidates] == [25, 50, 75]
    for candidate, (_, centre, height, _) in zip(candidates, PLANTED):
        assert candidate["height"] == pytest.approx(height, rel=0.1)
        assert X[candidate["index"]] == candidate["center"]
        assert candidate["fwhm_estimate"] > 0 and candidate["area_estimate"] > 0
        assert isinstance(candidate["index"], int)
    assert [round(c["center"]) for c in detect(planted_signal(), max_peaks=1)] == [25]
    assert [round(c["center"]) for c in detect(planted_signal(), x_min=40.0, x_max=90.0)] == [50, 75]


def test_detection_thresholds_and_dips():
    y = planted_signal()
    assert [round(c["center"]) for c in detect(y, height_threshold=4.5)] == [25]
    assert [round(c["center"]) for c in detect(y, min_width=3.0)] == [25, 75]
    dips = detect(-y, polarity="negative")
    assert [round(c["center"]) for c in dips] == [25, 50, 75]
    assert all(c["height"] < 0 for c in dips)
    assert detect(np.full(X.size, 2.0)) == []
    with pytest.raises(ValueError, match="equal length"):
        detect(y[:-1])


def seeds_for(candidates, shapes):
    return [{"label": f"Peak {i + 1}", "shape": shape, "center": c["center"], "amplitude": c["height"],
             "fwhm_guess": c["fwhm_estimate"], "lock_center": False, "center_bounds_half_width": None}
            for i, (c, shape) in enumerate(zip(candidates, shapes))]


def deconvolve(y, seeds, **overrides):
    arguments = dict(x_vals=X, y_vals=y, seeds=seeds, x_min=None, x_max=None, polarity="positive",
                     baseline_mode="linear")
    arguments.update(overrides)
    return math_logic.fit_multipeak_deconvolution(**arguments)


def test_deconvolution_recovers_planted_peaks_with_areas_summing_to_one():
    y = planted_signal()
    seeds = seeds_for(detect(y), [shape for shape, *_ in PLANTED])
    result = deconvolve(y, seeds)
    assert result["success"] is True
    assert sum(row["area_fraction"] for row in result["peaks"]) == pytest.approx(1.0)
    for row, (shape, centre, height, width) in zip(result["peaks"], PLANTED):
        assert row["shape"] == shape
        assert abs(row["center"] - centre) < 4 * row["center_error"]
        assert abs(row["height"] - height) < 4 * row["height_error"]
        if shape == "gaussian":
            assert row["sigma"] == pytest.approx(width, rel=0.02) and row["gamma"] is None
            assert row["area"] == pytest.approx(height * width * math.sqrt(2 * math.pi), rel=0.02)
        elif shape == "lorentzian":
            assert row["gamma"] == pytest.approx(width, rel=0.03) and row["sigma"] is None
            assert row["fwhm"] == pytest.approx(2 * row["gamma"])
        else:
            assert (row["sigma"], row["gamma"]) == pytest.approx(width, rel=0.15)
            assert 0.0 < row["eta_mixing"] < 1.0
    assert result["baseline_slope"] == pytest.approx(0.01, abs=0.002)
    assert result["baseline_intercept"] == pytest.approx(1.5, abs=0.05)
    assert result["r_squared"] > 0.999
    assert result["degrees_of_freedom"] == X.size - (2 + 3 + 3 + 4)
    assert len(result["x"]) == len(result["residual_y"]) == X.size
    curve_x = np.array(result["curve_x"])
    total = np.array(result["baseline_y"]) + sum(np.array(c["component_only_y"]) for c in result["component_curves"])
    np.testing.assert_allclose(total, result["total_fit_y"], atol=1e-9)
    assert curve_x[0] == result["fit_x_min"] and curve_x[-1] == result["fit_x_max"]


def test_deconvolution_of_dips_locked_centres_and_windows():
    y = -planted_signal()
    seeds = seeds_for(detect(y, polarity="negative"), ["gaussian"] * 3)
    seeds[0]["lock_center"] = True
    seeds[0]["center"] = 25.0
    seeds[1]["center_bounds_half_width"] = 0.5
    result = deconvolve(y, seeds, polarity="negative", x_min=10.0, x_max=90.0)
    rows = result["peaks"]
    assert all(row["height"] < 0 and row["area"] < 0 for row in rows)
    assert sum(row["area_fraction"] for row in rows) == pytest.approx(1.0)
    assert rows[0]["center"] == 25.0 and rows[0]["center_locked"] is True and rows[0]["center_error"] is None
    assert abs(rows[1]["center"] - seeds[1]["center"]) <= 0.5
    assert result["fit_x_min"] >= 10.0 and result["fit_x_max"] <= 90.0
    assert max(result["total_fit_y"]) < 0


def test_deconvolution_bad_input():
    y = planted_signal()
    with pytest.raises(ValueError, match="seed"):
        deconvolve(y, [])
    with pytest.raises(ValueError, match="Unknown peak shape"):
        deconvolve(y, [{"label": "P", "shape": "pseudo-voigt", "center": 25.0}])
    with pytest.raises(ValueError, match="parameters"):
        deconvolve(y[:6], [{"label": "P", "shape": "gaussian", "center": 0.2}] * 2, x_vals=X[:6])

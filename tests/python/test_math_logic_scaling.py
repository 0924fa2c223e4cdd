# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Finite-size-scaling collapse and energy-size scaling."""
import math

import numpy as np
import pytest

import math_logic


def scaling_sample(rng, n, tau, cutoff):
    """s >= 1 with density proportional to s^-tau exp(-s / cutoff)."""
    parts, count = [], 0
    while count < n:
        s = (1.0 - rng.random(4 * n)) ** (-1.0 / (tau - 1.0))
        s = s[rng.random(s.size) < np.exp(-s / cutoff)]
        parts.append(s)
        count += s.size
    return np.concatenate(parts)[:n]


def collapse_configs(tau, d, sizes, n, seed):
    rng = np.random.default_rng(seed)
    return [
        {"row_id": f"00000000-0000-0000-0000-{size:012d}", "label": f"L={size}", "L": float(size),
         "data": scaling_sample(rng, n, tau, size**d).tolist()}
        for size in sizes
    ]


def test_collapse_recovers_the_planted_exponents():
    configs = collapse_configs(2.5, 1.0, (32, 64, 128, 256), 100_000, seed=1)
    configs[0]["bins"] = 25
    configs[1]["xmin_log"] = 0.0
    result = math_logic.compute_fss_collapse(configs=configs, tau_min=1.5, tau_max=3.5, tau_steps=41, d_min=0.3,
                                             d_max=2.0, d_steps=35, fine_search=True, fine_steps=20,
                                             interp_points=80, min_overlap=0.5, default_bins=30)
    assert result["best_tau"] == pytest.approx(2.5, abs=0.08)
    assert result["best_D"] == pytest.approx(1.0, abs=0.15)
    assert result["tau_error"] > 0 and result["D_error"] > 0
    assert [series["row_id"] for series in result["series"]] == [config["row_id"] for config in configs]
    first = result["series"][0]
    assert first["n_bins"] == 25 and result["series"][2]["n_bins"] == 30
    assert first["n_raw"] == 100_000 and first["n_used"] == 100_000
    assert len(first["log_x"]) == len(first["log_y"]) == len(first["bin_counts"])
    assert sum(first["bin_counts"]) == first["n_used"]
    # the series are the rescaled histograms: x = log10(s / L^D), y = log10(P L^(D tau))
    shift = result["best_D"] * math.log10(32.0)
    assert first["log_x"][0] == pytest.approx(math.log10(first["used_min"]) - shift, abs=0.1)
    assert len(result["master_log_x"]) == len(result["master_log_y"]) > 10
    assert result["quality"] >= 0
    assert isinstance(result["warnings"], list)


def test_collapse_needs_two_usable_datasets_and_valid_ranges():
    configs = collapse_configs(2.0, 1.0, (16, 32), 2000, seed=2)
    configs[1]["data"] = [-1.0, 0.0]
    with pytest.raises(ValueError, match="at least two datasets"):
        math_logic.compute_fss_collapse(configs=configs, tau_min=1.0, tau_max=3.0, tau_steps=10, d_min=0.5, d_max=2.0,
                                        d_steps=10, fine_search=False, fine_steps=10, interp_points=40,
                                        min_overlap=0.5, default_bins=20)
    with pytest.raises(ValueError, match="tau min < tau max"):
        math_logic.compute_fss_collapse(configs=configs, tau_min=3.0, tau_max=1.0, tau_steps=10, d_min=0.5, d_max=2.0,
                                        d_steps=10, fine_search=False, fine_steps=10, interp_points=40,
                                        min_overlap=0.5, default_bins=20)


def test_energy_size_fit_recovers_the_exponent_with_and_without_binning():
    rng = np.random.default_rng(3)
    s = 10.0 ** rng.uniform(0.0, 4.0, 20000)
    e = 3.0 * s**1.5 * 10.0 ** rng.normal(0.0, 0.1, s.size)
    s[:5] = np.nan
    e[5:10] = -1.0
    for binning in (True, False):
        result = math_logic.es_scaling_fit(s_data=s, e_data=e, do_binning=binning, n_bins=20, s_min=None, s_max=None)
        fit = result["fit"]
        assert abs(fit["gamma"] - 1.5) < 4 * fit["gamma_err"]
        assert fit["A"] == pytest.approx(3.0, rel=0.02)
        assert fit["n_points"] == s.size - 10
        assert isinstance(fit["n_points"], int)
    s_log, e_mean, e_std, counts = result_binned = math_logic.es_scaling_fit(
        s_data=s, e_data=e, do_binning=True, n_bins=20, s_min=10.0, s_max=1000.0)["binned_data"]
    assert len(result_binned) == 4 and len(s_log) == len(e_mean) == len(e_std) == len(counts) == 20
    assert min(s_log) >= 1.0 and max(s_log) <= 3.0  # decimal logarithms of S
    assert e_std[0] == pytest.approx(0.1, abs=0.02)
    assert math_logic.es_scaling_fit(s_data=s, e_data=e, do_binning=False, n_bins=20, s_min=None,
                                     s_max=None)["binned_data"] is None


def test_energy_size_fit_with_too_few_points_has_no_fit():
    result = math_logic.es_scaling_fit(s_data=np.array([1.0, 2.0]), e_data=np.array([1.0, 4.0]), do_binning=False,
                                       n_bins=10, s_min=None, s_max=None)
    assert result["fit"] is None
    with pytest.raises(ValueError, match="differ in length"):
        math_logic.es_scaling_fit(s_data=np.ones(3), e_data=np.ones(4), do_binning=False, n_bins=10, s_min=None,
                                  s_max=None)

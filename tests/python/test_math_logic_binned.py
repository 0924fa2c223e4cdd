# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Binning, histograms and the least-squares fits of binned densities."""
import math
import os
import threading

import numpy as np
import pytest

import math_logic


def pareto(rng, n, alpha):
    return (1.0 - rng.random(n)) ** (-1.0 / (alpha - 1.0))


@pytest.mark.parametrize("kind", ["linear", "log"])
def test_binning_gives_a_normalised_density(kind):
    rng = np.random.default_rng(1)
    values = np.concatenate([pareto(rng, 5000, 2.5), [np.nan, np.inf]])
    result = math_logic.compute_binning(values, n_bins=40, binning_type=kind)
    edges = np.array(result["edges"])
    densities = np.array(result["densities"])
    assert len(result["centers"]) == len(densities) == 40 and edges.size == 41
    assert float(np.sum(densities * np.diff(edges))) == pytest.approx(1.0)
    if kind == "log":
        assert np.allclose(result["centers"], np.sqrt(edges[:-1] * edges[1:]))
        assert np.allclose(np.diff(np.log(edges)), np.log(edges[1] / edges[0]))


def test_log_binning_refuses_samples_without_positive_values():
    with pytest.raises(ValueError, match="positive"):
        math_logic.compute_binning(np.array([-1.0, -2.0, 0.0]), n_bins=10, binning_type="log")
    with pytest.raises(ValueError, match="Unknown binning type"):
        math_logic.compute_binning(np.array([1.0, 2.0]), n_bins=10, binning_type="cubic")
    with pytest.raises(ValueError, match="equal"):
        math_logic.compute_binning(np.array([2.0, 2.0, 2.0]), n_bins=10, binning_type="linear")


def test_power_law_fit_recovers_an_exact_power_law():
    centers = np.geomspace(1.0, 1000.0, 25)
    densities = 3.5 * centers**-2.2
    result = math_logic.fit_power_law(centers=centers, densities=densities, xmin_val=2.0, xmax_val=500.0)
    assert result["alpha"] == pytest.approx(2.2, rel=1e-12)
    assert result["A"] == pytest.approx(3.5, rel=1e-10)
    assert result["r2"] == pytest.approx(1.0)
    assert result["xmin"] >= 2.0 and result["xmax"] <= 500.0
    assert result["alpha_err"] == pytest.approx(0.0, abs=1e-10)


def test_power_law_fit_of_sampled_data_is_within_its_error():
    rng = np.random.default_rng(2)
    binned = math_logic.compute_binning(pareto(rng, 20000, 2.5), n_bins=25, binning_type="log")
    result = math_logic.fit_power_law(centers=np.array(binned["centers"]), densities=np.array(binned["densities"]),
                                      xmin_val=None, xmax_val=100.0)
    assert abs(result["alpha"] - 2.5) < 3 * result["alpha_err"] + 0.05


def test_truncated_fit_recovers_an_exact_cutoff_and_keeps_lambda_non_negative():
    centers = np.geomspace(1.0, 2000.0, 40)
    exact = 2.0 * centers**-1.7 * np.exp(-0.004 * centers)
    result = math_logic.fit_truncated_power_law(centers=centers, densities=exact, xmin_val=None, xmax_val=None)
    assert result["epsilon"] == pytest.approx(1.7, rel=1e-9)
    assert result["lambda"] == pytest.approx(0.004, rel=1e-8)
    assert result["A"] == pytest.approx(2.0, rel=1e-9)
    rising = 2.0 * centers**-1.7 * np.exp(0.001 * centers)
    bounded = math_logic.fit_truncated_power_law(centers=centers, densities=rising, xmin_val=None, xmax_val=None)
    assert bounded["lambda"] == 0.0


@pytest.mark.parametrize("function", ["fit_power_law", "fit_truncated_power_law"])
def test_fits_refuse_too_few_usable_bins(function):
    with pytest.raises(ValueError, match="at least"):
        getattr(math_logic, function)(centers=np.array([1.0, 2.0]), densities=np.array([0.5, 0.0]),
                                      xmin_val=None, xmax_val=None)


def test_histogram_bins_the_range_and_extends_the_same_bins_over_all_data():
    rng = np.random.default_rng(3)
    values = rng.normal(0.0, 1.0, 4000)
    result = math_logic.compute_histogram(values, n_bins=20, xmin_val=-1.0, xmax_val=1.0)
    centers = np.array(result["centers"])
    assert centers.size == 20 and centers.min() > -1.0 and centers.max() < 1.0
    assert np.allclose(np.diff(centers), 0.1)
    all_centers = np.array(result["all_centers"])
    assert len(result["edges"]) == all_centers.size + 1
    assert result["edges"][0] <= values.min() and result["edges"][-1] >= values.max()
    assert np.allclose(np.diff(all_centers), 0.1)
    # densities are of the whole sample, so the range holds about 68% of the mass
    assert float(np.sum(result["densities"]) * 0.1) == pytest.approx(0.683, abs=0.03)
    assert float(np.sum(result["all_densities"]) * 0.1) == pytest.approx(1.0)
    assert result["data_min"] == values.min() and result["data_max"] == values.max()
    assert result["n_points"] == 4000


def test_histogram_without_limits_and_of_constant_data():
    result = math_logic.compute_histogram(np.array([1.0, 2.0, 3.0, 4.0]), n_bins=3, xmin_val=None, xmax_val=None)
    assert result["edges"] == [1.0, 2.0, 3.0, 4.0]
    assert result["centers"] == result["all_centers"]
    constant = math_logic.compute_histogram(np.array([5.0, 5.0]), n_bins=2, xmin_val=None, xmax_val=None)
    assert constant["edges"] == [4.5, 5.0, 5.5]


@pytest.mark.parametrize("data, low, high, message", [
    ([], None, None, "empty"),
    ([np.nan], None, None, "no finite"),
    ([1.0, 2.0], 5.0, 6.0, "No values fall inside"),
    ([1.0, 2.0], 3.0, 2.0, "empty"),
])
def test_histogram_bad_input(data, low, high, message):
    with pytest.raises(ValueError, match=message):
        math_logic.compute_histogram(np.array(data, dtype=float), n_bins=5, xmin_val=low, xmax_val=high)


def test_gaussian_mixture_recovers_two_planted_components():
    rng = np.random.default_rng(4)
    values = np.concatenate([rng.normal(-2.0, 0.7, 6000), rng.normal(3.0, 1.2, 4000)])
    histogram = math_logic.compute_histogram(values, n_bins=80, xmin_val=None, xmax_val=None)
    result = math_logic.fit_gaussian_mixture(np.array(histogram["centers"]), np.array(histogram["densities"]),
                                             n_components=2)
    first, second = result["components"]
    for component, (mu, sigma, weight) in zip((first, second), ((-2.0, 0.7, 0.6), (3.0, 1.2, 0.4))):
        assert abs(component["mu"] - mu) < max(4 * component["mu_err"], 0.05)
        assert abs(component["sigma"] - sigma) < max(4 * component["sigma_err"], 0.05)
        area = component["amp"] * component["sigma"] * math.sqrt(2 * math.pi)
        assert area == pytest.approx(weight, abs=0.03)
    assert result["r2"] > 0.98
    assert len(result["fit_x"]) == len(result["fit_y"])


def test_custom_formula_fit_recovers_parameters_and_marks_its_thread(monkeypatch):
    x = np.linspace(0.0, 10.0, 60)
    y = 4.0 * np.exp(-0.5 * ((x - 6.0) / 1.3) ** 2) + 0.25
    seen = []
    published = []

    class Engine:
        def cancel_requested(self):
            seen.append(published[-1] if published else None)
            return False

        def set_progress(self, text):
            pass

        def set_fit_thread(self, ident):
            published.append(ident)

    # Inside the application the environment is left alone: other threads read it.
    monkeypatch.setenv("TALVERN_FIT_THREAD", "untouched")
    monkeypatch.setattr(math_logic, "_engine", Engine())
    result = math_logic.fit_custom_formula(centers=x, densities=y,
                                           formula="y = amp * exp(-0.5 * ((x - mu) / sigma)^2) + c",
                                           xmin_val=None, xmax_val=None, user_guesses="mu=5")
    values = dict(zip(result["param_names"], result["param_values"]))
    assert result["param_names"] == ["amp", "mu", "sigma", "c"]
    assert values == pytest.approx({"amp": 4.0, "mu": 6.0, "sigma": 1.3, "c": 0.25}, rel=1e-6)
    assert result["r2"] == pytest.approx(1.0)
    assert seen and set(seen) == {threading.get_ident()}
    assert published[-1] == 0
    assert os.environ["TALVERN_FIT_THREAD"] == "untouched"


def test_standalone_formula_fits_mark_their_thread_in_the_environment(monkeypatch):
    seen = []

    def polled():
        seen.append(os.environ.get("TALVERN_FIT_THREAD"))
        return False

    monkeypatch.setattr(math_logic, "_engine", None)
    monkeypatch.setattr(math_logic, "_cancel_requested", polled)
    monkeypatch.setenv("TALVERN_FIT_THREAD", "0")
    x = np.linspace(1.0, 5.0, 20)
    math_logic.fit_custom_formula(centers=x, densities=2.0 * x, formula="a * x", xmin_val=None, xmax_val=None,
                                  user_guesses="")
    assert seen and set(seen) == {str(threading.get_ident())}
    assert os.environ["TALVERN_FIT_THREAD"] == "0"


def test_custom_formula_fit_refuses_formulas_outside_the_whitelist():
    x = np.linspace(1.0, 5.0, 20)
    with pytest.raises(ValueError, match="Attribute access"):
        math_logic.fit_custom_formula(centers=x, densities=x, formula="a * np.exp(x)", xmin_val=None, xmax_val=None,
                                      user_guesses=None)
    with pytest.raises(ValueError, match="not a parameter"):
        math_logic.fit_custom_formula(centers=x, densities=x, formula="a * x", xmin_val=None, xmax_val=None,
                                      user_guesses="b=2")
    with pytest.raises(ValueError, match="no parameters"):
        math_logic.fit_custom_formula(centers=x, densities=x, formula="2 * x", xmin_val=None, xmax_val=None,
                                      user_guesses=None)


def test_log_log_formula_fit_returns_log10_curves():
    centers = np.geomspace(1.0, 500.0, 30)
    densities = 0.8 * centers**-1.9 * np.exp(-centers / 150.0)
    result = math_logic.fit_custom_formula_loglog(centers=centers, densities=densities,
                                                  formula="A * x**(-alpha) * exp(-x / xc)",
                                                  xmin_val=None, xmax_val=None, user_guesses=None)
    values = dict(zip(result["param_names"], result["param_values"]))
    assert values == pytest.approx({"A": 0.8, "alpha": 1.9, "xc": 150.0}, rel=1e-6)
    assert result["fit_x"][0] == pytest.approx(0.0) and result["fit_x"][-1] == pytest.approx(math.log10(500.0))
    assert result["fit_y"][0] == pytest.approx(math.log10(0.8 * math.exp(-1.0 / 150.0)), rel=1e-6)
    assert result["is_linear"] is False
    assert result["log_formula_str"] == "log10(A) + (-alpha)*log10(x) + log10(e)*(-x / xc)"
    straight = math_logic.fit_custom_formula_loglog(centers=centers, densities=0.8 * centers**-1.9,
                                                    formula="A * x**(-alpha)", xmin_val=2.0, xmax_val=200.0,
                                                    user_guesses=None)
    assert straight["is_linear"] is True

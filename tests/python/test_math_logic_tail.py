# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Tail analysis: the continuous maximum-likelihood method against direct, slow references."""
import math
import os

import mpmath
import numpy as np
import pytest
import scipy.integrate
import scipy.optimize
import scipy.stats

import math_logic

MIN_TAIL = 10
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "tails")


def pareto(rng, n, alpha, xmin=1.0):
    return xmin * (1.0 - rng.random(n)) ** (-1.0 / (alpha - 1.0))


def truncated_sample(rng, n, alpha, rate, xmin=1.0):
    """p(x) proportional to x^-alpha exp(-rate x) above xmin, by rejection from a power law."""
    parts, count = [], 0
    while count < n:
        x = pareto(rng, 4 * n, alpha if alpha > 1.0 else 1.5, xmin)
        weight = np.exp(-rate * (x - xmin)) * (x / xmin) ** ((alpha if alpha > 1.0 else 1.5) - alpha)
        x = x[rng.random(x.size) < weight / weight.max()]
        parts.append(x)
        count += x.size
    return np.concatenate(parts)[:n]


# ---------------------------------------------------------------------------------------------
# Slow references, written straight from the published definitions


def reference_distance(tail, cdf):
    """D: the largest |F(x) - (tail values strictly below x) / n_tail| over the tail values x."""
    tail = np.sort(tail)
    below = np.array([np.count_nonzero(tail < x) for x in tail])
    return float(np.max(np.abs(cdf(tail) - below / tail.size)))


def reference_power_law(tail, xmin, xmax=None):
    """alpha by maximising the likelihood numerically (in closed form without xmax)."""
    if xmax is None:
        alpha = 1.0 + tail.size / np.sum(np.log(tail / xmin))

        def cdf(x):
            return 1.0 - (x / xmin) ** (1.0 - alpha)
    else:
        # the score equation: the model's mean of ln x equals the sample's
        def excess(a):
            weight = lambda x: x ** -a  # noqa: E731
            norm = scipy.integrate.quad(weight, xmin, xmax, epsabs=0, epsrel=1e-12)[0]
            mean = scipy.integrate.quad(lambda x: math.log(x) * weight(x), xmin, xmax, epsabs=0, epsrel=1e-12)[0]
            return mean / norm - np.mean(np.log(tail))

        alpha = scipy.optimize.brentq(excess, -5.0, 10.0, xtol=1e-14, rtol=1e-15)

        def cdf(x):
            u = alpha - 1.0
            return (xmin ** (-u) - x ** (-u)) / (xmin ** (-u) - xmax ** (-u))
    return alpha, reference_distance(tail, cdf)


def reference_sweep(values, xmax=None):
    values = np.sort(values[values > 0])
    if xmax is not None:
        values = values[values <= xmax]
    xmins, distances = [], []
    for candidate in np.unique(values):
        tail = values[values >= candidate]
        if tail.size < MIN_TAIL or candidate >= values[-1]:
            continue
        xmins.append(candidate)
        distances.append(reference_power_law(tail, candidate, xmax)[1])
    return np.array(xmins), np.array(distances)


def truncated_negative_log_likelihood(tail, xmin):
    """-log L of the truncated power law, normalised with the upper incomplete gamma function:
    the integral of x^-alpha e^(-rate (x - xmin)) above xmin is
    e^(rate xmin) rate^(alpha - 1) Gamma(1 - alpha, rate xmin)."""
    sum_log, sum_excess = float(np.sum(np.log(tail))), float(np.sum(tail - xmin))

    def negative(params):
        alpha, rate = params
        if rate <= 0:
            return 1e300
        with mpmath.workdps(30):
            gamma = mpmath.gammainc(1 - alpha, rate * xmin)
            log_norm = float(rate * xmin + (alpha - 1) * mpmath.log(rate) + mpmath.log(gamma))
        return -(-alpha * sum_log - rate * sum_excess - tail.size * log_norm)

    return negative


def reference_truncated(tail, xmin, start):
    """Nelder-Mead on the likelihood."""
    negative = truncated_negative_log_likelihood(tail, xmin)

    solution = scipy.optimize.minimize(negative, start, method="Nelder-Mead",
                                       options={"xatol": 1e-11, "fatol": 1e-11, "maxiter": 4000})
    return solution.x, solution.fun, negative


def hessian_errors(negative, params, steps):
    """Standard errors from the observed information (numerical Hessian of -log L)."""
    params = np.asarray(params, dtype=float)
    k = params.size
    hessian = np.empty((k, k))
    for i in range(k):
        for j in range(k):
            def shifted(di, dj):
                p = params.copy()
                p[i] += di * steps[i]
                p[j] += dj * steps[j]
                return negative(p)
            hessian[i, j] = (shifted(1, 1) - shifted(1, -1) - shifted(-1, 1) + shifted(-1, -1)) / (4 * steps[i] * steps[j])
    return np.sqrt(np.diag(np.linalg.inv(hessian)))


# ---------------------------------------------------------------------------------------------


# The reference implementation's answers on five data sets of the method's paper
# (tests/fixtures/tails/README.md): xmin, alpha, n_tail and D of the sweep, then a fixed xmin
# with its alpha.
PUBLISHED = [
    ("blackouts", 230000, 2.27263721983, 59, 0.0606737962944, 92000, 1.88946392174),
    ("flares", 323, 1.78840707811, 1711, 0.0082927134419, 87, 1.98098805629),
    ("fires", 6324, 2.16362867855, 521, 0.0356980705032, 0.2, 1.39970300938),
    ("surnames", 14922.6, 2.2004164176, 2280, 0.0311408479837, 22383.9, 2.20403173411),
    ("cities", 52457, 2.36995212269, 580, 0.0188480227102, 1089, 1.62196738048),
]


@pytest.mark.parametrize("name, xmin, alpha, n_tail, distance, fixed_xmin, fixed_alpha", PUBLISHED)
def test_published_data_give_the_reference_answers(name, xmin, alpha, n_tail, distance, fixed_xmin, fixed_alpha):
    values = np.loadtxt(os.path.join(FIXTURES, f"{name}.txt"))
    result = math_logic.compute_xmin_vs_ks(data=values, distribution_type="power_law", xmin_range=None, xmax=None,
                                           detailed_sweep=True)
    assert result["best_xmin"] == pytest.approx(xmin, rel=1e-9)
    assert result["best_alpha"] == pytest.approx(alpha, rel=1e-9)
    assert result["n_tail"] == n_tail
    assert result["best_sigma"] == pytest.approx(distance, rel=1e-9)
    assert len(result["xmins"]) == np.count_nonzero(np.unique(values)[:-1] <= np.sort(values)[-MIN_TAIL])
    fixed = math_logic.compute_cdf(data=values, xmin=fixed_xmin, xmax=None, fit_type="power_law")
    assert fixed["alpha"] == pytest.approx(fixed_alpha, rel=1e-9)


def tied(rng, n):
    """A planted tail rounded to one decimal: many values share each distinct value."""
    return np.round(np.concatenate([rng.uniform(0.2, 1.0, n // 4), pareto(rng, n - n // 4, 2.3)]), 1)


@pytest.mark.parametrize("sample, xmax", [("distinct", None), ("distinct", 40.0), ("tied", None)])
def test_sweep_matches_the_reference_at_every_candidate(sample, xmax):
    rng = np.random.default_rng(11)
    if sample == "tied":
        values = tied(rng, 600)
    else:
        values = np.concatenate([rng.uniform(0.2, 1.0, 60), pareto(rng, 240, 2.3)])
    expected_xmins, expected_distances = reference_sweep(values, xmax)

    result = math_logic.compute_xmin_vs_ks(data=values, distribution_type="power_law", xmin_range=None,
                                           xmax=xmax, detailed_sweep=True)

    np.testing.assert_array_equal(result["xmins"], expected_xmins)
    np.testing.assert_allclose(result["Ds"], expected_distances, rtol=1e-9, atol=1e-12)
    best = int(np.argmin(expected_distances))
    assert result["best_xmin"] == expected_xmins[best]
    tail = np.sort(values)[np.sort(values) >= expected_xmins[best]]
    if xmax is not None:
        tail = tail[tail <= xmax]
    alpha, distance = reference_power_law(tail, expected_xmins[best], xmax)
    assert result["best_alpha"] == pytest.approx(alpha, rel=1e-9)
    assert result["best_sigma"] == pytest.approx(distance, rel=1e-9)
    assert result["n_tail"] == tail.size
    assert result["hard_xmax"] == xmax
    if xmax is None:
        assert result["best_alpha_err"] == pytest.approx((alpha - 1.0) / math.sqrt(tail.size), rel=1e-12)


def test_sweep_honours_the_xmin_range_and_thins_a_coarse_sweep():
    rng = np.random.default_rng(12)
    values = pareto(rng, 3000, 2.5)
    ranged = math_logic.compute_xmin_vs_ks(data=values, distribution_type="power_law", xmin_range=(2.0, 5.0),
                                           xmax=None, detailed_sweep=True)
    assert min(ranged["xmins"]) >= 2.0 and max(ranged["xmins"]) <= 5.0
    coarse = math_logic.compute_xmin_vs_ks(data=values, distribution_type="power_law", xmin_range=None, xmax=None,
                                           detailed_sweep=False)
    assert 100 <= len(coarse["xmins"]) <= 200
    assert set(coarse["xmins"]) <= set(np.unique(values).tolist())


@pytest.mark.parametrize("limit, value, most_candidates, most_pairs, reason", [
    ("EXHAUSTIVE_CANDIDATES", 300, 300, math.inf, "above 300 candidates"),
    # pairs of a candidate and a distinct tail value that the NumPy sweep examines
    ("_FALLBACK_BUDGET", 1_000_000, 2990, 1_000_000, "outside the application, to bound its time"),
])
def test_a_detailed_sweep_beyond_its_limits_thins_the_candidates_and_says_so(monkeypatch, limit, value,
                                                                             most_candidates, most_pairs, reason):
    import _ml_tail

    progress = []
    monkeypatch.setattr(_ml_tail, limit, value)
    monkeypatch.setattr(math_logic, "_report_progress", progress.append)
    values = np.sort(pareto(np.random.default_rng(27), 3000, 2.5))
    result = math_logic.compute_xmin_vs_ks(data=values, distribution_type="power_law", xmin_range=None, xmax=None,
                                           detailed_sweep=True)
    xmins = np.array(result["xmins"])
    indices = np.searchsorted(values, xmins)
    assert 100 <= xmins.size <= most_candidates
    assert np.sum(values.size - indices) <= most_pairs
    # every candidate with a small tail is kept; above, tail sizes grow by a constant ratio
    assert set(values[-30:-MIN_TAIL + 1]) <= set(xmins)
    sizes = values.size - indices
    ratio = (3000 / MIN_TAIL) ** (1 / (xmins.size - 1))
    assert np.all(sizes[:-1] <= np.maximum(sizes[1:] + 1, np.ceil(sizes[1:] * ratio**2)))
    note = (f"Testing {xmins.size} of 2991 candidate xmins: {reason}, the sweep thins them to tail sizes "
            "spaced by a constant ratio.")
    assert result["warnings"] == [note]
    assert note in progress


def test_sweep_finds_a_planted_cutoff():
    rng = np.random.default_rng(13)
    body = rng.uniform(0.05, 1.0, 1500)
    tail = pareto(rng, 3000, 2.5, xmin=1.0)
    result = math_logic.compute_xmin_vs_ks(data=np.concatenate([body, tail]), distribution_type="power_law",
                                           xmin_range=None, xmax=None, detailed_sweep=True)
    assert result["best_xmin"] == pytest.approx(1.0, rel=0.15)
    assert abs(result["best_alpha"] - 2.5) < 3 * result["best_alpha_err"]


@pytest.mark.parametrize("alpha", [1.8, 2.5, 3.2])
def test_power_law_exponent_is_recovered_within_its_error(alpha):
    rng = np.random.default_rng(int(alpha * 10))
    result = math_logic.compute_cdf(data=pareto(rng, 4000, alpha, xmin=2.0), xmin=2.0, xmax=None, fit_type="power_law")
    assert abs(result["alpha"] - alpha) < 3 * result["alpha_err"]
    assert result["xmin"] == pytest.approx(2.0, rel=1e-3)


def test_truncated_fit_matches_a_quadrature_reference_and_the_truth():
    rng = np.random.default_rng(14)
    values = truncated_sample(rng, 3000, 1.6, 0.02)
    result = math_logic.compute_cdf(data=values, xmin=1.0, xmax=None, fit_type="truncated_power_law")
    tail = np.sort(values)
    (alpha, rate), _, negative = reference_truncated(tail, 1.0, [result["alpha"], result["lambda"]])
    assert result["alpha"] == pytest.approx(alpha, rel=1e-7)
    assert result["lambda"] == pytest.approx(rate, rel=1e-6)
    errors = hessian_errors(negative, [alpha, rate], [1e-3, 1e-5])
    assert abs(result["alpha"] - 1.6) < 3 * errors[0]
    assert abs(result["lambda"] - 0.02) < 3 * errors[1]



@pytest.mark.parametrize("xmin", [48.0, 80.0, 85.0])
def test_truncated_fit_converges_on_tied_data(xmin):
    values = np.loadtxt(os.path.join(FIXTURES, "flares.txt"))
    result = math_logic.compute_cdf(data=values, xmin=xmin, xmax=None, fit_type="truncated_power_law")
    tail = np.sort(values[values >= xmin])
    (alpha, rate), best, negative = reference_truncated(tail, xmin, [result["alpha"] * 1.01, result["lambda"] * 1.1])
    assert negative([result["alpha"], result["lambda"]]) <= best + 1e-6
    assert result["alpha"] == pytest.approx(alpha, rel=1e-5)
    assert result["lambda"] == pytest.approx(rate, rel=1e-4)


def test_truncated_fit_converges_on_a_large_power_law_sample():
    values = pareto(np.random.default_rng(28), 1_000_000, 2.5)
    result = math_logic.compute_cdf(data=values, xmin=1.0, xmax=None, fit_type="truncated_power_law")
    plain = math_logic.compute_cdf(data=values, xmin=1.0, xmax=None, fit_type="power_law")
    assert result["lambda"] >= 0.0
    assert abs(result["alpha"] - 2.5) < 3 * plain["alpha_err"]
    assert result["log_likelihood"] >= plain["log_likelihood"]


def test_truncated_ks_distance_matches_a_quadrature_cdf():
    rng = np.random.default_rng(24)
    values = truncated_sample(rng, 60, 1.4, 0.05)
    result = math_logic.compute_cdf(data=values, xmin=1.0, xmax=None, fit_type="truncated_power_law")
    alpha, rate = result["alpha"], result["lambda"]

    def weight(t):
        return t ** -alpha * math.exp(-rate * (t - 1.0))

    norm = scipy.integrate.quad(weight, 1.0, np.inf, epsrel=1e-13, limit=500)[0]
    expected = reference_distance(
        values, np.vectorize(lambda x: scipy.integrate.quad(weight, 1.0, x, epsrel=1e-13, limit=500)[0] / norm)
    )
    assert result["sigma"] == pytest.approx(expected, abs=1e-10)


def test_log_normal_and_stretched_exponential_fits_recover_their_parameters():
    rng = np.random.default_rng(15)
    values = np.exp(rng.normal(1.0, 0.8, 6000))
    result = math_logic.compute_cdf(data=values, xmin=float(np.min(values)), xmax=None, fit_type="log_normal")
    logs = np.log(values)

    def negative_normal(params):
        mu, sigma = params
        q = scipy.stats.norm.sf((math.log(np.min(values)) - mu) / sigma)
        return -np.sum(scipy.stats.norm.logpdf(logs, mu, sigma) - logs) + values.size * math.log(q)

    errors = hessian_errors(negative_normal, [result["alpha"], result["lambda"]], [1e-3, 1e-3])
    assert abs(result["alpha"] - 1.0) < 3 * errors[0]
    assert abs(result["lambda"] - 0.8) < 3 * errors[1]

    beta, rate = 0.5, 0.2
    rng = np.random.default_rng(17)
    values = (-np.log(rng.random(6000))) ** (1.0 / beta) / rate
    values = values[values >= 1.0]
    result = math_logic.compute_cdf(data=values, xmin=1.0, xmax=None, fit_type="stretched_exponential")

    def negative_stretched(params):
        b, lam = params
        return -np.sum(np.log(b) + b * np.log(lam) + (b - 1) * np.log(values) - (lam * values) ** b + lam**b)

    errors = hessian_errors(negative_stretched, [result["alpha"], result["lambda"]], [1e-4, 1e-4])
    assert abs(result["alpha"] - beta) < 3 * errors[0]
    assert abs(result["lambda"] - rate) < 3 * errors[1]
    reference = scipy.optimize.minimize(negative_stretched, [0.7, 0.1], method="Nelder-Mead",
                                        options={"xatol": 1e-10, "fatol": 1e-10})
    assert negative_stretched([result["alpha"], result["lambda"]]) <= reference.fun + 1e-6


def test_model_comparison_picks_the_true_model():
    rng = np.random.default_rng(16)
    values = truncated_sample(rng, 4000, 1.5, 0.01)
    truncated = math_logic.compute_xmin_vs_ks(data=values, distribution_type="truncated_power_law",
                                              xmin_range=(0.5, float(np.min(values))), xmax=None, detailed_sweep=True)
    assert truncated["comparison_R"] < 0 and truncated["comparison_p"] < 0.05
    # nested models: R is the log-likelihood ratio and 2|R| is chi-squared with one degree of freedom
    tail, xmin, alpha = np.sort(values), truncated["best_xmin"], truncated["power_law_alpha"]
    plain_log_likelihood = tail.size * math.log((alpha - 1) / xmin) - alpha * np.sum(np.log(tail / xmin))
    negative = truncated_negative_log_likelihood(tail, xmin)
    ratio = plain_log_likelihood + negative([truncated["truncated_alpha"], truncated["truncated_lambda"]])
    assert truncated["comparison_R"] == pytest.approx(ratio, rel=1e-8)
    assert truncated["comparison_p"] == pytest.approx(scipy.stats.chi2.sf(-2 * ratio, 1), rel=1e-6)
    assert truncated["best_alpha"] == truncated["truncated_alpha"]
    assert truncated["power_law_alpha"] != truncated["truncated_alpha"]
    values = pareto(rng, 4000, 2.5)
    plain = math_logic.compute_xmin_vs_ks(data=values, distribution_type="power_law",
                                          xmin_range=(0.5, float(np.min(values))), xmax=None, detailed_sweep=True)
    assert not (plain["comparison_R"] < 0 and plain["comparison_p"] < 0.05)
    assert plain["best_alpha"] == plain["power_law_alpha"]


def test_cdf_result_is_the_empirical_ccdf_with_the_scaled_tail_fit():
    rng = np.random.default_rng(17)
    values = np.concatenate([rng.uniform(0.1, 1.0, 500), pareto(rng, 1500, 2.2), [-3.0, 0.0, np.nan]])
    result = math_logic.compute_cdf(data=values, xmin=1.0, xmax=50.0, fit_type="power_law")
    positive = np.sort(values[np.isfinite(values) & (values > 0)])
    assert result["x_values"] == np.unique(positive).tolist()
    assert result["cdf_values"][0] == 1.0
    assert result["cdf_values"][5] == pytest.approx((positive.size - 5) / positive.size)
    in_tail = np.count_nonzero((positive >= 1.0) & (positive <= 50.0))
    assert result["n_tail"] == in_tail
    assert result["normalization_factor"] == pytest.approx(in_tail / positive.size)
    assert result["xmin"] == 1.0 and result["xmax"] == 50.0
    # the fitted curve starts on the empirical CCDF at xmin and ends at the share above xmax
    assert result["fit_y"][0] == pytest.approx(np.count_nonzero(positive >= 1.0) / positive.size)
    assert result["fit_y"][-1] == pytest.approx(np.count_nonzero(positive > 50.0) / positive.size)
    assert result["sigma"] == result["D"] > 0


def test_cdf_estimates_xmin_when_none_is_given():
    rng = np.random.default_rng(18)
    values = np.concatenate([rng.uniform(0.05, 1.0, 800), pareto(rng, 2000, 2.4)])
    result = math_logic.compute_cdf(data=values, xmin=None, xmax=None, fit_type="log_normal")
    sweep = math_logic.compute_xmin_vs_ks(data=values, distribution_type="power_law", xmin_range=None, xmax=None,
                                          detailed_sweep=True)
    assert result["xmin_estimated"] is True
    assert result["xmin"] == sweep["best_xmin"]


@pytest.mark.parametrize("data, message", [
    ([], "empty"),
    ([np.nan, np.nan], "no finite values"),
    ([-1.0, -2.0, 0.0], "positive values"),
    ([3.0] * 50, "equal"),
    ([1.0, 2.0, 3.0], "at least 10"),
])
def test_bad_samples_end_in_clear_errors(data, message):
    with pytest.raises(ValueError, match=message):
        math_logic.compute_xmin_vs_ks(data=np.array(data, dtype=float), distribution_type="power_law",
                                      xmin_range=None, xmax=None, detailed_sweep=False)


def test_bad_arguments_end_in_clear_errors():
    values = pareto(np.random.default_rng(19), 200, 2.5)
    with pytest.raises(ValueError, match="Unknown distribution type"):
        math_logic.compute_xmin_vs_ks(data=values, distribution_type="gamma", xmin_range=None, xmax=None,
                                      detailed_sweep=False)
    with pytest.raises(ValueError, match="No candidate xmin"):
        math_logic.compute_xmin_vs_ks(data=values, distribution_type="power_law", xmin_range=(1e6, 1e7),
                                      xmax=None, detailed_sweep=False)
    with pytest.raises(ValueError, match="Unknown fit type"):
        math_logic.compute_cdf(data=values, xmin=None, xmax=None, fit_type="gamma")
    with pytest.raises(ValueError, match="xmin"):
        math_logic.compute_cdf(data=values, xmin=10.0, xmax=5.0, fit_type="power_law")
    with pytest.raises(ValueError, match="tail"):
        math_logic.compute_cdf(data=values, xmin=1e9, xmax=None, fit_type="power_law")


def test_a_stop_request_interrupts_the_sweep(monkeypatch):
    monkeypatch.setenv("TALVERN_CANCEL", "1")
    with pytest.raises(InterruptedError):
        math_logic.compute_xmin_vs_ks(data=pareto(np.random.default_rng(20), 500, 2.5), distribution_type="power_law",
                                      xmin_range=None, xmax=None, detailed_sweep=True)


def test_the_sweep_reports_progress_and_polls_the_embedding_engine(monkeypatch):
    class FakeEngine:
        def __init__(self):
            self.polls = 0
            self.progress = []

        def cancel_requested(self):
            self.polls += 1
            return False

        def set_progress(self, text):
            self.progress.append(text)

    engine = FakeEngine()
    monkeypatch.setattr(math_logic, "_engine", engine)
    monkeypatch.setenv("TALVERN_PROGRESS", "untouched")
    math_logic.compute_xmin_vs_ks(data=pareto(np.random.default_rng(21), 2000, 2.5), distribution_type="power_law",
                                  xmin_range=None, xmax=None, detailed_sweep=True)
    assert engine.polls >= 1
    assert engine.progress and engine.progress[0].startswith("Testing xmin candidates")
    # Inside the application the environment is left alone: other threads read it.
    assert __import__("os").environ["TALVERN_PROGRESS"] == "untouched"


def test_standalone_sweeps_report_progress_in_the_environment(monkeypatch):
    monkeypatch.setattr(math_logic, "_engine", None)
    monkeypatch.setenv("TALVERN_PROGRESS", "")
    monkeypatch.delenv("TALVERN_CANCEL", raising=False)
    # Later stages may overwrite the text on a slow machine: keep every text the sweep published.
    published = []
    report = math_logic._report_progress

    def recording(text):
        report(text)
        published.append(__import__("os").environ["TALVERN_PROGRESS"])

    monkeypatch.setattr(math_logic, "_report_progress", recording)
    math_logic.compute_xmin_vs_ks(data=pareto(np.random.default_rng(21), 2000, 2.5), distribution_type="power_law",
                                  xmin_range=None, xmax=None, detailed_sweep=True)
    assert any(text.startswith("Testing xmin candidates") for text in published)


def test_truncated_fit_with_a_hard_upper_limit_matches_a_quadrature_reference():
    rng = np.random.default_rng(25)
    values = truncated_sample(rng, 1500, 1.3, 0.01)
    values = values[values <= 200.0]
    result = math_logic.compute_cdf(data=values, xmin=1.0, xmax=200.0, fit_type="truncated_power_law")

    def negative(params):
        alpha, rate = params
        norm = scipy.integrate.quad(lambda x: x ** -alpha * math.exp(-rate * (x - 1.0)), 1.0, 200.0,
                                    epsabs=0, epsrel=1e-12, limit=200)[0]
        return -(-alpha * np.sum(np.log(values)) - rate * np.sum(values - 1.0) - values.size * math.log(norm))

    reference = scipy.optimize.minimize(negative, [result["alpha"] + 0.05, result["lambda"] * 1.2 + 1e-4],
                                        method="Nelder-Mead", options={"xatol": 1e-11, "fatol": 1e-11})
    assert negative([result["alpha"], result["lambda"]]) <= reference.fun + 1e-8
    assert result["alpha"] == pytest.approx(reference.x[0], abs=1e-5)


@pytest.mark.parametrize("model", ["power_law", "truncated_power_law", "log_normal", "stretched_exponential"])
def test_every_model_fits_a_bounded_tail(model):
    rng = np.random.default_rng(26)
    values = np.exp(rng.normal(0.5, 1.0, 3000))
    result = math_logic.compute_cdf(data=values, xmin=1.0, xmax=20.0, fit_type=model)
    fit_y = np.array(result["fit_y"])
    assert np.all(np.diff(fit_y) <= 1e-12) and fit_y[-1] >= 0.0
    assert 0.0 < result["sigma"] < 0.1
    assert result["xmax"] == 20.0
    if model == "log_normal":
        assert result["alpha"] == pytest.approx(0.5, abs=0.2) and result["lambda"] == pytest.approx(1.0, abs=0.2)

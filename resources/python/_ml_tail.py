# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Continuous maximum-likelihood analysis of heavy tails.

The method is that of Clauset, Shalizi and Newman, "Power-law distributions in empirical data",
SIAM Review 51, 661 (2009): above a lower cut-off xmin the power law is fitted by maximum
likelihood (alpha = 1 + n / sum(ln(x / xmin)), standard error (alpha - 1) / sqrt(n)), xmin is
the candidate that minimises the Kolmogorov-Smirnov distance D between the empirical and the
fitted tail distribution, and the power law is compared with its truncated form (which nests
it) by the likelihood-ratio test. D is the largest |F(x) - (tail values below x) / n_tail| over
the tail values x, so tied values count once, below themselves. Every model is normalised on
the tail [xmin, xmax] (xmax infinite unless the caller gives a hard upper limit, in which case
the data above it are left out first).

All fits work in t = x / xmin (and v = ln t), where the tail starts at t = 1.
"""
import math

import numpy as np
import scipy.optimize
import scipy.special

from _ml_common import Ticker, finite_values, floats, optional_float, report_progress

MIN_TAIL = 10
"""Fewest tail values a candidate xmin may leave; smaller tails give meaningless fits."""

_BLOCK = 1 << 20  # tail values examined per vectorised step of the sweep without the kernel
EXHAUSTIVE_CANDIDATES = 200_000
"""Most candidate xmins a detailed sweep tries; above this many, tail sizes are thinned."""
_FALLBACK_BUDGET = 300_000_000
"""Most (candidate, distinct tail value) pairs the sweep examines without the compiled kernel,
about ten seconds of NumPy: all candidates of some 24,000 distinct values."""
_COARSE_CANDIDATES = 200

MODEL_NAMES = ("power_law", "truncated_power_law", "log_normal", "stretched_exponential")

_GL_X, _GL_W = np.polynomial.legendre.leggauss(12)


# ---------------------------------------------------------------------------------------------
# Samples


def positive_sorted(data, xmax=None):
    """The sample's positive finite values in ascending order, with those above xmax left out."""
    values = finite_values(data)
    values = values[values > 0.0]
    if values.size == 0:
        raise ValueError("The tail analysis needs positive values; the sample has none.")
    if xmax is not None:
        if xmax <= 0.0:
            raise ValueError("The upper limit xmax must be positive.")
        values = values[values <= xmax]
        if values.size == 0:
            raise ValueError(f"No positive values lie at or below the upper limit xmax = {xmax:g}.")
    values = np.sort(values, kind="stable")
    if values[0] == values[-1]:
        raise ValueError("All values are equal; a tail fit needs at least two distinct values.")
    return values


class Tail:
    """The values of a sample at or above xmin (and at or below xmax), in ascending order."""

    def __init__(self, values, xmin, xmax=None):
        self.x = values
        self.xmin = float(xmin)
        self.xmax = None if xmax is None else float(xmax)
        self.v = np.log(values / self.xmin)  # ln t, all >= 0
        self.n = values.size
        # ln T for a bounded tail, else infinity
        self.log_span = math.inf if self.xmax is None else math.log(self.xmax / self.xmin)
        self.mean_v = float(np.mean(self.v))
        self.mean_t1 = float(np.mean(np.expm1(self.v)))

    @classmethod
    def of(cls, values, xmin, xmax=None):
        first = int(np.searchsorted(values, xmin, side="left"))
        tail = values[first:]
        if xmax is not None:
            tail = tail[tail <= xmax]
        if tail.size < 2:
            raise ValueError(f"Fewer than two values lie in the tail above xmin = {xmin:g}.")
        if tail[0] == tail[-1]:
            raise ValueError(f"All values above xmin = {xmin:g} are equal; the tail cannot be fitted.")
        return cls(tail, xmin, xmax)


def ks_distance(tail, cdf):
    """Kolmogorov-Smirnov distance of model CDF values taken at the sorted tail values: the
    largest |F(x) - (tail values below x) / n_tail|."""
    below = np.searchsorted(tail.x, tail.x, side="left")
    return float(np.max(np.abs(cdf - below / tail.n)))


# ---------------------------------------------------------------------------------------------
# Power law: p(x) = (alpha - 1) / xmin * t^-alpha, on [1, T]


def _mean_log(u, span):
    """E[ln t] of the power law with alpha = 1 + u on [1, e^span] (span may be infinite)."""
    u = np.asarray(u, dtype=float)
    span = np.broadcast_to(np.asarray(span, dtype=float), u.shape)
    with np.errstate(all="ignore"):
        product = u * span
        exact = 1.0 / u - span / np.expm1(product)
        series = span / 2.0 - u * span**2 / 12.0 + u**3 * span**4 / 720.0
        result = np.where(np.abs(product) < 1e-4, series, exact)
        return np.where(np.isinf(span), 1.0 / u, result)


def _var_log(u, span):
    """Var[ln t] of the same power law: the Fisher information of alpha per value."""
    u = np.asarray(u, dtype=float)
    span = np.broadcast_to(np.asarray(span, dtype=float), u.shape)
    with np.errstate(all="ignore"):
        product = u * span
        denominator = np.expm1(product)
        exact = 1.0 / u**2 - span**2 * np.exp(product) / denominator**2
        # e^p / (e^p - 1)^2 underflows gracefully for large |p|
        exact = np.where(np.abs(product) > 700.0, 1.0 / u**2, exact)
        series = span**2 / 12.0 - u**2 * span**4 / 240.0
        result = np.where(np.abs(product) < 1e-3, series, exact)
        return np.where(np.isinf(span), 1.0 / u**2, result)


def power_law_exponents(mean_v, span):
    """Maximum-likelihood alpha for tails with mean ln t `mean_v` on [1, e^span] (vectorised).

    Without an upper limit this is the closed form alpha = 1 + 1 / mean(ln t); with one, the
    score equation E[ln t] = mean(ln t) is solved by bisection and polished by Newton steps.
    """
    mean_v = np.asarray(mean_v, dtype=float)
    span = np.broadcast_to(np.asarray(span, dtype=float), mean_v.shape)
    with np.errstate(divide="ignore"):
        u = 1.0 / mean_v
    bounded = np.isfinite(span)
    if np.any(bounded):
        target = mean_v[bounded]
        width = span[bounded]
        low = -2.0 / (width - target)
        high = 2.0 / target
        for _ in range(200):
            middle = 0.5 * (low + high)
            above = _mean_log(middle, width) > target
            low = np.where(above, middle, low)
            high = np.where(above, high, middle)
        root = 0.5 * (low + high)
        for _ in range(3):
            variance = _var_log(root, width)
            step = (_mean_log(root, width) - target) / np.where(variance > 0, variance, np.inf)
            root = root + step
        u = u.copy()
        u[bounded] = root
    return 1.0 + u


def power_law_cdf(v, u, span=None):
    """CDF of the power law with alpha = 1 + u on [1, e^span], at ln t = v; u and span broadcast
    against v, and span None means no upper limit. The sweep's compiled kernel uses the same
    formulas."""
    with np.errstate(all="ignore"):
        if span is None:
            return -np.expm1(-u * v)
        flat = np.abs(u * span) < 1e-12
        return np.where(flat, v / span, np.expm1(-u * v) / np.expm1(-u * span))


def power_law_log_pdf(tail, alpha):
    """ln p(x) of every tail value."""
    u = alpha - 1.0
    if math.isinf(tail.log_span):
        log_norm = math.log(u)
    elif abs(u * tail.log_span) < 1e-12:
        log_norm = -math.log(tail.log_span)
    else:
        # -ln of the normaliser (1 - T^-u) / u, positive for either sign of u
        log_norm = math.log(u / -math.expm1(-u * tail.log_span))
    return log_norm - alpha * tail.v - math.log(tail.xmin)


def fit_power_law(tail):
    alpha = float(power_law_exponents(np.array([tail.mean_v]), tail.log_span)[0])
    u = alpha - 1.0
    information = float(_var_log(np.array([u]), tail.log_span)[0])
    sigma = 1.0 / math.sqrt(tail.n * information) if information > 0 else math.nan
    span = None if math.isinf(tail.log_span) else tail.log_span
    cdf = power_law_cdf(tail.v, u, span)
    return {
        "alpha": alpha,
        "sigma": sigma,
        "D": ks_distance(tail, cdf),
        "log_pdf": power_law_log_pdf(tail, alpha),
        "survival": lambda t, u=u: 1.0 - power_law_cdf(np.log(t), u, span),
    }


# ---------------------------------------------------------------------------------------------
# Truncated power law: p(t) proportional to t^-alpha exp(-z (t - 1)), z = lambda xmin
#
# With v = ln t the weight is exp(h(v)), h(v) = (1 - alpha) v - z (e^v - 1), a concave
# function, so the normaliser and moments are smooth one-dimensional integrals. They are taken
# with 12-point Gauss-Legendre rules on panels narrow enough that h changes little across each,
# which keeps every integral near machine precision (the same role the upper incomplete gamma
# function Gamma(1 - alpha, z) plays in the closed form, without its cancellation problems).


def _h(v, alpha, z):
    return (1.0 - alpha) * v - z * np.expm1(v)


def _peak(alpha, z, span):
    """Where h is largest on [0, span], and its value there."""
    if alpha < 1.0:
        top = math.log((1.0 - alpha) / z) if z > 0.0 else math.inf
        top = min(top, span)
        if top > 0.0:
            return top, float(_h(top, alpha, z))
    return 0.0, 0.0


def _upper_end(alpha, z, span):
    """An upper integration limit beyond which the weight is below e^-60 of its peak."""
    top, peak = _peak(alpha, z, span)
    if alpha <= 1.0 and z <= 0.0:
        if math.isinf(span):
            return math.inf
        return span
    floor = peak - 60.0
    step = 1.0
    high = top + step
    while _h(high, alpha, z) > floor:
        if high >= span:
            return span
        step *= 2.0
        high = top + step
        if high > 1e6:
            return min(span, high)
    low = top
    for _ in range(60):
        middle = 0.5 * (low + high)
        if _h(middle, alpha, z) > floor:
            low = middle
        else:
            high = middle
    return min(span, high)


def _panel_rule(starts, ends, alpha, z):
    """Gauss-Legendre nodes and weights covering each interval [starts[i], ends[i]].

    Returns (nodes, weights, owner) with owner[k] the interval of node k.
    """
    width = ends - starts
    slope = np.maximum(np.abs((1.0 - alpha) - z * np.exp(starts)), np.abs((1.0 - alpha) - z * np.exp(ends)))
    with np.errstate(invalid="ignore"):
        pieces = np.ceil(np.maximum(width / 0.5, width * slope / 2.0))
    pieces = np.where(np.isfinite(pieces) & (pieces >= 1), pieces, 1).astype(np.int64)
    owner = np.repeat(np.arange(starts.size), pieces)
    first = np.cumsum(pieces) - pieces
    index = np.arange(owner.size) - np.repeat(first, pieces)
    piece_width = (width / pieces)[owner]
    left = starts[owner] + index * piece_width
    half = 0.5 * piece_width
    nodes = (left + half)[:, None] + half[:, None] * _GL_X[None, :]
    weights = half[:, None] * _GL_W[None, :]
    return nodes.ravel(), weights.ravel(), np.repeat(owner, _GL_X.size)


class _TruncatedState:
    """Normaliser and moments of the truncated power law for one (alpha, z)."""

    def __init__(self, alpha, z, span):
        self.alpha = alpha
        self.z = z
        self.span = span
        end = _upper_end(alpha, z, span)
        if math.isinf(end) or (alpha <= 1.0 and z <= 0.0 and math.isinf(span)):
            self.log_norm = math.inf
            return
        _, self.peak = _peak(alpha, z, end)
        nodes, weights, _ = _panel_rule(np.array([0.0]), np.array([end]), alpha, z)
        with np.errstate(over="ignore", under="ignore"):
            mass = weights * np.exp(_h(nodes, alpha, z) - self.peak)
        total = float(np.sum(mass))
        self.log_norm = self.peak + math.log(total)
        probability = mass / total
        t1 = np.expm1(nodes)
        self.mean_v = float(probability @ nodes)
        self.mean_t1 = float(probability @ t1)
        dv = nodes - self.mean_v
        dt = t1 - self.mean_t1
        self.cov = np.array(
            [[probability @ (dv * dv), probability @ (dv * dt)], [probability @ (dv * dt), probability @ (dt * dt)]]
        )

    def mean_log_likelihood(self, tail):
        """Mean of ln p(t) over the tail (in t; ln xmin is added by the callers)."""
        return -self.alpha * tail.mean_v - self.z * tail.mean_t1 - self.log_norm

    def cdf_at(self, v, ticker=None):
        """CDF at the sorted values v (ln t), by integrating between neighbours (in blocks, to
        bound the memory the quadrature nodes take)."""
        edges = np.concatenate(([0.0], v))
        pieces = np.empty(v.size)
        for start in range(0, v.size, 1 << 16):
            if ticker is not None:
                ticker.tick()
            stop = min(start + (1 << 16), v.size)
            nodes, weights, owner = _panel_rule(edges[start:stop], edges[start + 1:stop + 1], self.alpha, self.z)
            with np.errstate(over="ignore", under="ignore"):
                mass = weights * np.exp(_h(nodes, self.alpha, self.z) - self.log_norm)
            pieces[start:stop] = np.bincount(owner, weights=mass, minlength=stop - start)
        return np.minimum(np.cumsum(pieces), 1.0)


def _power_law_boundary(tail):
    """The best truncated fit with lambda = 0: the plain power law, when it is normalisable."""
    alpha = float(power_law_exponents(np.array([tail.mean_v]), tail.log_span)[0])
    if math.isinf(tail.log_span) and alpha <= 1.0:
        return None
    state = _TruncatedState(alpha, 0.0, tail.log_span) if math.isfinite(tail.log_span) else None
    if state is None:
        log_norm = -math.log(alpha - 1.0)
        mean_t1 = (alpha - 1.0) / (alpha - 2.0) - 1.0 if alpha > 2.0 else math.inf
    else:
        log_norm, mean_t1 = state.log_norm, state.mean_t1
    return alpha, log_norm, mean_t1


def fit_truncated_power_law(tail, ticker=None):
    """Maximum-likelihood alpha and lambda of the power law with exponential cut-off.

    The model is an exponential family in (ln t, t) with natural parameters (-alpha, -z), so the
    log-likelihood is jointly concave. It is maximised in two nested one-dimensional steps, each
    a bracketed root of a monotone score: for a given z the best alpha makes the model's mean of
    ln t equal the tail's, and over z the profile likelihood rises while the model's mean of t
    exceeds the tail's. lambda is kept at or above zero (a cut-off, not a rising exponential);
    when the likelihood falls from lambda = 0 on, the plain power law is the best truncated fit.
    """
    span = tail.log_span
    boundary = _power_law_boundary(tail)
    if boundary is not None and boundary[2] <= tail.mean_t1:
        return _truncated_result(tail, boundary[0], 0.0, ticker=ticker)

    def state_at(alpha, z):
        if ticker is not None:
            ticker.tick()
        return _TruncatedState(alpha, z, span)

    def exponent_at(z, start):
        """The alpha that maximises the likelihood for this z."""

        def excess(alpha):  # falls as alpha rises
            return state_at(alpha, z).mean_v - tail.mean_v

        low, high = _bracket(excess, start, 1.0)
        if low is None:
            raise ValueError("The truncated power-law fit did not converge.")
        return scipy.optimize.brentq(excess, low, high, xtol=1e-14, rtol=1e-15)

    start = [boundary[0] if boundary is not None else 1.0]

    def slope(log_z):  # the profile's slope in z, up to a positive factor; falls as z rises
        z = math.exp(log_z)
        start[0] = exponent_at(z, start[0])
        return state_at(start[0], z).mean_t1 - tail.mean_t1

    # lambda from the tail's mean: an exponential of that mean has z = 1 / (1 + mean(t - 1))
    low, high = _bracket(slope, -math.log1p(tail.mean_t1), 2.0, lowest=math.log(1e-300))
    if low is None:
        if boundary is None:
            raise ValueError("The truncated power-law fit has no maximum on this tail.")
        return _truncated_result(tail, boundary[0], 0.0, ticker=ticker)
    log_z = scipy.optimize.brentq(slope, low, high, xtol=1e-13, rtol=1e-15)
    z = math.exp(log_z)
    alpha = exponent_at(z, start[0])
    state = state_at(alpha, z)
    if not (math.isfinite(alpha) and math.isfinite(state.log_norm)):
        raise ValueError("The truncated power-law fit did not converge.")
    if boundary is not None and -boundary[0] * tail.mean_v - boundary[1] > state.mean_log_likelihood(tail):
        return _truncated_result(tail, boundary[0], 0.0, ticker=ticker)
    return _truncated_result(tail, alpha, z, state, ticker)


def _bracket(falling, start, step, lowest=-math.inf):
    """An interval [low, high] on which the falling function changes sign, found by doubling
    steps from start; (None, None) when it stays negative down to `lowest` or no sign change
    turns up (a function that is no number there, say)."""
    value = falling(start)
    low, high = (start, start + step) if value > 0.0 else (start - step, start)
    for _ in range(64):
        if value > 0.0:
            if not falling(high) > 0.0:
                return low, high
            low, step = high, 2.0 * step
            high = low + step
        else:
            if falling(low) > 0.0:
                return low, high
            if low <= lowest:
                break
            high, step = low, 2.0 * step
            low = max(high - step, lowest)
    return None, None


def _truncated_result(tail, alpha, z, state=None, ticker=None):
    if state is None:
        if z == 0.0 and math.isinf(tail.log_span):
            u = alpha - 1.0
            log_pdf = math.log(u) - alpha * tail.v - math.log(tail.xmin)
            cdf = -np.expm1(-u * tail.v)
            return _truncated_dict(tail, alpha, z, log_pdf, cdf, lambda t: t ** (-u))
        state = _TruncatedState(alpha, z, tail.log_span)
    log_pdf = -alpha * tail.v - z * np.expm1(tail.v) - state.log_norm - math.log(tail.xmin)
    cdf = state.cdf_at(tail.v, ticker)

    def survival(t, state=state):
        t = np.asarray(t, dtype=float)
        order = np.argsort(t)
        values = np.empty_like(t)
        values[order] = 1.0 - state.cdf_at(np.log(t[order]))
        return np.clip(values, 0.0, 1.0)

    return _truncated_dict(tail, alpha, z, log_pdf, cdf, survival)


def _truncated_dict(tail, alpha, z, log_pdf, cdf, survival):
    return {
        "alpha": float(alpha),
        "lambda": float(z) / tail.xmin,
        "D": ks_distance(tail, cdf),
        "log_pdf": log_pdf,
        "survival": survival,
    }


# ---------------------------------------------------------------------------------------------
# Log-normal, conditioned on the tail: p(x) = phi((ln x - mu) / sigma) / (x sigma Q)


def _log_tail_mass(a, b):
    """ln(Phi_c(a) - Phi_c(b)) for a < b (b may be infinite)."""
    upper = scipy.special.log_ndtr(-a)
    if math.isinf(b):
        return upper
    lower = scipy.special.log_ndtr(-b)
    with np.errstate(divide="ignore"):  # a = b gives ln 0
        return upper + np.log1p(-np.exp(np.minimum(lower - upper, 0.0)))


def fit_log_normal(tail, ticker=None):
    log_x = np.log(tail.x)
    s1 = float(np.mean(log_x))
    s2 = float(np.mean((log_x - s1) ** 2))
    log_lo = math.log(tail.xmin)
    log_hi = math.inf if tail.xmax is None else math.log(tail.xmax)

    def negative(params):
        if ticker is not None:
            ticker.tick()
        mu, log_sigma = params
        sigma = math.exp(log_sigma)
        a = (log_lo - mu) / sigma
        b = (log_hi - mu) / sigma
        log_q = float(_log_tail_mass(a, b))
        if not math.isfinite(log_q):
            return 1e300, np.zeros(2)
        spread = s2 + (s1 - mu) ** 2  # mean of (ln x - mu)^2
        value = math.log(sigma) + 0.5 * math.log(2.0 * math.pi) + spread / (2.0 * sigma * sigma) + log_q
        log_phi_a = -0.5 * a * a - 0.5 * math.log(2.0 * math.pi)
        ratio_a = math.exp(log_phi_a - log_q)
        ratio_b = 0.0 if math.isinf(b) else math.exp(-0.5 * b * b - 0.5 * math.log(2.0 * math.pi) - log_q)
        d_log_q_mu = (ratio_a - ratio_b) / sigma
        d_log_q_sigma = (a * ratio_a - (0.0 if math.isinf(b) else b * ratio_b)) / sigma
        d_mu = -(s1 - mu) / sigma**2 + d_log_q_mu
        d_sigma = 1.0 / sigma - spread / sigma**3 + d_log_q_sigma
        return value, np.array([d_mu, d_sigma * sigma])

    spread0 = math.sqrt(s2) if s2 > 0 else 1.0
    starts = [(s1, math.log(spread0)), (log_lo - 2.0 * spread0, math.log(2.0 * spread0)), (log_lo, math.log(spread0))]
    bounds = [(log_lo - 1e3 * spread0 - 100.0, log_lo + 1e3 * spread0 + 100.0), (math.log(spread0) - 12.0, math.log(spread0) + 8.0)]
    best = None
    for start in starts:
        # TNC rather than L-BFGS-B: the latter's Fortran line search prints to standard output
        result = scipy.optimize.minimize(
            negative, np.array(start), jac=True, method="TNC", bounds=bounds,
            options={"ftol": 0.0, "xtol": 1e-12, "gtol": 1e-11, "maxfun": 4000},
        )
        if best is None or result.fun < best.fun:
            best = result
    if best is None or not np.isfinite(best.fun) or best.fun >= 1e299:
        raise ValueError("The log-normal fit did not converge.")
    mu, sigma = float(best.x[0]), math.exp(float(best.x[1]))
    warnings = []
    if best.x[0] <= bounds[0][0] + 1e-6 or best.x[1] >= bounds[1][1] - 1e-6:
        warnings.append("The log-normal degenerates into a power law on this tail (mu and sigma run off).")
    a = (log_lo - mu) / sigma
    b = (log_hi - mu) / sigma
    log_q = float(_log_tail_mass(a, b))
    log_pdf = -log_x - math.log(sigma) - 0.5 * math.log(2.0 * math.pi) - (log_x - mu) ** 2 / (2.0 * sigma**2) - log_q

    def survival(t):
        z = (np.log(np.asarray(t, dtype=float) * tail.xmin) - mu) / sigma
        with np.errstate(under="ignore"):
            return np.clip(np.exp(_log_tail_mass(z, b) - log_q), 0.0, 1.0)

    cdf = 1.0 - survival(tail.x / tail.xmin)
    return {"mu": mu, "sigma": sigma, "D": ks_distance(tail, cdf), "log_pdf": log_pdf, "survival": survival,
            "warnings": warnings}


# ---------------------------------------------------------------------------------------------
# Stretched exponential: survival exp(-c (t^beta - 1)), c = (lambda xmin)^beta


def fit_stretched_exponential(tail, ticker=None):
    v = tail.v
    n = tail.n
    sum_v = float(np.sum(v))
    top_beta = min(50.0, 700.0 / max(float(v[-1]), 1e-12))
    bounded = math.isfinite(tail.log_span)

    def profile(log_beta):
        """Mean log-likelihood (in t) with c at its maximum for this beta (unbounded tail)."""
        if ticker is not None:
            ticker.tick()
        beta = math.exp(log_beta)
        total = float(np.sum(np.expm1(beta * v)))
        if not total > 0.0:
            return -math.inf
        c = n / total
        return (n * math.log(beta) + n * math.log(c) + (beta - 1.0) * sum_v - n) / n

    bottom_beta = 1e-4
    grid = np.linspace(math.log(bottom_beta), math.log(top_beta), 60)
    values = np.array([profile(g) for g in grid])
    best = int(np.nanargmax(values))
    low = grid[max(best - 1, 0)]
    high = grid[min(best + 1, grid.size - 1)]
    result = scipy.optimize.minimize_scalar(lambda g: -profile(g), bounds=(low, high), method="bounded", options={"xatol": 1e-13})
    beta = math.exp(float(result.x))
    c = n / float(np.sum(np.expm1(beta * v)))
    if bounded:
        span_power = lambda b: np.expm1(b * tail.log_span)  # noqa: E731 - T^beta - 1

        def negative(params):
            if ticker is not None:
                ticker.tick()
            b, cc = math.exp(params[0]), math.exp(params[1])
            mass = -math.expm1(-cc * float(span_power(b)))
            if not mass > 0.0:
                return 1e300
            return -(math.log(b) + math.log(cc) + (b - 1.0) * sum_v / n - cc * float(np.mean(np.expm1(b * v))) - math.log(mass))

        refined = scipy.optimize.minimize(
            negative, np.array([math.log(beta), math.log(c)]), method="Nelder-Mead",
            options={"xatol": 1e-12, "fatol": 1e-15, "maxiter": 4000},
        )
        if not np.isfinite(refined.fun) or refined.fun >= 1e299:
            raise ValueError("The stretched-exponential fit did not converge.")
        beta, c = math.exp(float(refined.x[0])), math.exp(float(refined.x[1]))
        mass = -math.expm1(-c * float(span_power(beta)))
    else:
        mass = 1.0
    if not (math.isfinite(beta) and math.isfinite(c) and c > 0.0):
        raise ValueError("The stretched-exponential fit did not converge.")
    log_pdf = math.log(beta) + math.log(c) + (beta - 1.0) * v - c * np.expm1(beta * v) - math.log(mass) - math.log(tail.xmin)

    def survival(t):
        inside = np.exp(-c * np.expm1(beta * np.log(np.asarray(t, dtype=float))))
        if bounded:
            inside = (inside - math.exp(-c * float(span_power(beta)))) / mass
        return np.clip(inside, 0.0, 1.0)

    cdf = 1.0 - survival(tail.x / tail.xmin)
    warnings = []
    if beta <= bottom_beta * 1.001:
        warnings.append("The stretched exponential degenerates into a power law on this tail (beta tends to 0).")
    log_rate = math.log(c) / beta - math.log(tail.xmin)
    return {
        "beta": beta,
        "lambda": math.exp(log_rate) if log_rate < 709.0 else math.inf,
        "warnings": warnings,
        "D": ks_distance(tail, cdf),
        "log_pdf": log_pdf,
        "survival": survival,
    }


# ---------------------------------------------------------------------------------------------
# Model comparison


def nested_likelihood_ratio(log_pdf_plain, log_pdf_truncated):
    """Log-likelihood ratio R of the power law to its truncated form and the p-value of the
    likelihood-ratio test: the truncated form nests the power law (lambda = 0), so 2|R| is
    chi-squared with one degree of freedom. R < 0 favours the truncated form."""
    ratio = float(np.sum(np.asarray(log_pdf_plain) - np.asarray(log_pdf_truncated)))
    # chi2.sf(2|R|, 1) = erfc(sqrt(|R|))
    return ratio, float(scipy.special.erfc(math.sqrt(abs(ratio))))


# ---------------------------------------------------------------------------------------------
# The xmin sweep


def _candidates(distinct, below, n, xmin_range):
    """Indices of the candidate xmins among the distinct values."""
    keep = n - below >= MIN_TAIL
    keep[-1] = False  # the largest value leaves nothing to fit
    if xmin_range is not None:
        keep &= (distinct >= xmin_range[0]) & (distinct <= xmin_range[1])
    chosen = np.flatnonzero(keep)
    if chosen.size == 0:
        if xmin_range is not None:
            raise ValueError(
                f"No candidate xmin lies in the range [{xmin_range[0]:g}, {xmin_range[1]:g}] "
                f"with at least {MIN_TAIL} values above it."
            )
        raise ValueError(f"The tail analysis needs at least {MIN_TAIL} positive values above the smallest xmin.")
    return chosen


def _thin(chosen, sizes, limit):
    """At most `limit` of the candidates, at tail sizes spaced by a constant ratio: every
    candidate with a small tail is still tried, and among large tails, where one value more or
    less changes little, every few."""
    if chosen.size <= limit:
        return chosen
    targets = np.geomspace(sizes[0], sizes[-1], limit)  # sizes is descending
    position = np.clip(np.searchsorted(-sizes, -targets, side="left"), 0, sizes.size - 1)
    return np.unique(chosen[position])


def _sweep_candidates(distinct, below, n, xmin_range, detailed, compiled):
    """The candidates a sweep tries, and a note when a detailed sweep had to thin them."""
    allowed = _candidates(distinct, below, n, xmin_range)
    sizes = n - below[allowed]
    if not detailed:
        return _thin(allowed, sizes, _COARSE_CANDIDATES), None
    chosen = _thin(allowed, sizes, EXHAUSTIVE_CANDIDATES)
    reason = f"above {EXHAUSTIVE_CANDIDATES} candidates"
    limit = min(allowed.size, EXHAUSTIVE_CANDIDATES)
    while not compiled and np.sum(distinct.size - chosen, dtype=float) > _FALLBACK_BUDGET:
        limit = int(limit * 0.8)
        chosen = _thin(allowed, sizes, limit)
        reason = "outside the application, to bound its time"
    if chosen.size == allowed.size:
        return chosen, None
    return chosen, (f"Testing {chosen.size} of {allowed.size} candidate xmins: {reason}, the sweep thins them "
                    f"to tail sizes spaced by a constant ratio.")


def _tail_log_means(log_distinct, below, n, chosen):
    """Mean of ln(x / xmin) over the tail of each chosen candidate, from suffix sums kept in
    extended precision (plain ones lose digits to cancellation on large samples)."""
    counts = np.diff(np.append(below, n))
    shifted = (log_distinct - log_distinct[0]).astype(np.longdouble)
    suffix = np.cumsum((shifted * counts)[::-1])[::-1]
    sizes = (n - below[chosen]).astype(np.longdouble)
    return (suffix[chosen] / sizes - shifted[chosen]).astype(float)


def _ks_distances_numpy(log_distinct, below, n, chosen, u, spans, ticker):
    """The sweep's distances without the compiled kernel: every tail value of a block of
    candidates at once, on a (candidates x distinct tail values) grid."""
    distances = np.empty(chosen.size)
    total = chosen.size
    start = 0
    while start < total:
        if ticker is not None:
            ticker.tick(lambda: f"Testing xmin candidates: {start}/{total}")
        width = log_distinct.size - chosen[start]
        stop = min(total, start + max(1, _BLOCK // width))
        block = chosen[start:stop]
        # Entries before a candidate's own xmin are clamped to v = 0 and rank 0: no difference.
        v = log_distinct[None, block[0]:] - log_distinct[block][:, None]
        np.maximum(v, 0.0, out=v)
        span = None if spans is None else spans[start:stop, None]
        cdf = power_law_cdf(v, u[start:stop, None], span)
        rank = (below[None, block[0]:] - below[block][:, None]) / (n - below[block])[:, None].astype(float)
        np.maximum(rank, 0.0, out=rank)
        distances[start:stop] = np.max(np.abs(cdf - rank), axis=1)
        start = stop
    return distances


def _kernel():
    """The engine's compiled distance kernel, or None when this runs outside the application."""
    import math_logic

    return getattr(math_logic._engine, "power_law_ks_distances", None)


def sweep_power_law(values, xmin_range=None, xmax=None, detailed=True, ticker=None):
    """Alpha, its standard error, the KS distance D and the tail size of the power-law fit at
    every candidate xmin, with a note when the candidates were thinned.

    The exponents come from suffix sums of ln x; the distances from the engine's kernel when it
    is there, else from NumPy. Tied values are folded into distinct values with counts.
    """
    n = values.size
    distinct, below = np.unique(values, return_index=True)
    kernel = _kernel()
    chosen, note = _sweep_candidates(distinct, below, n, xmin_range, detailed, kernel is not None)
    if note is not None:
        report_progress(note)
    log_distinct = np.log(distinct)
    sizes = n - below[chosen]
    mean_v = _tail_log_means(log_distinct, below, n, chosen)
    spans = None if xmax is None else np.log(xmax / distinct[chosen])
    alphas = power_law_exponents(mean_v, math.inf if spans is None else spans)
    u = alphas - 1.0
    information = _var_log(u, math.inf if spans is None else spans)
    with np.errstate(divide="ignore", invalid="ignore"):
        sigmas = 1.0 / np.sqrt(sizes * information)
    if kernel is not None:
        distances = kernel(log_distinct, below.astype(float), float(n), chosen.astype(np.int64), u, spans)
    else:
        distances = _ks_distances_numpy(log_distinct, below, n, chosen, u, spans, ticker)
    usable = np.isfinite(alphas) & np.isfinite(distances)
    return distinct[chosen][usable], alphas[usable], sigmas[usable], distances[usable], sizes[usable], note


# ---------------------------------------------------------------------------------------------
# Public entry points


def _distribution(name):
    text = str(name).strip().lower().replace("-", "_").replace(" ", "_")
    aliases = {"power_law": "power_law", "powerlaw": "power_law", "truncated_power_law": "truncated_power_law",
               "truncated": "truncated_power_law"}
    if text not in aliases:
        raise ValueError(f"Unknown distribution type '{name}'; use 'power_law' or 'truncated_power_law'.")
    return aliases[text]


def _range(xmin_range):
    if xmin_range is None:
        return None
    try:
        low, high = (float(value) for value in xmin_range)
    except (TypeError, ValueError) as error:
        raise ValueError("The xmin range must be a pair of numbers.") from error
    if not (math.isfinite(low) and math.isfinite(high)) or not low < high:
        raise ValueError("The xmin range must be two finite numbers, the first below the second.")
    return low, high


def compute_xmin_vs_ks(data, distribution_type="power_law", xmin_range=None, xmax=None, detailed_sweep=False):
    ticker = Ticker()
    distribution = _distribution(distribution_type)
    xmax = optional_float(xmax, "The upper limit xmax")
    values = positive_sorted(data, xmax)
    xmins, alphas, sigmas, distances, _, note = sweep_power_law(
        values, _range(xmin_range), xmax, bool(detailed_sweep), ticker
    )
    if xmins.size == 0:
        raise ValueError("No candidate xmin gave a usable power-law fit.")
    best = int(np.argmin(distances))
    best_xmin = float(xmins[best])
    ticker.tick("Comparing tail models at the best xmin")
    tail = Tail.of(values, best_xmin, xmax)
    plain = fit_power_law(tail)
    result = {
        "xmins": floats(xmins),
        "Ds": floats(distances),
        "alphas": floats(alphas),
        "best_xmin": best_xmin,
        "best_alpha": plain["alpha"],
        "best_sigma": plain["D"],
        "best_D": plain["D"],
        "best_alpha_err": plain["sigma"],
        "power_law_alpha": plain["alpha"],
        "n_tail": int(tail.n),
        "hard_xmax": xmax,
        "truncated_alpha": None,
        "truncated_lambda": None,
        "comparison_R": None,
        "comparison_p": None,
        "warnings": [] if note is None else [note],
    }
    try:
        truncated = fit_truncated_power_law(tail, ticker)
    except ValueError:
        if distribution == "truncated_power_law":
            raise
        truncated = None
    if truncated is not None:
        ratio, p_value = nested_likelihood_ratio(plain["log_pdf"], truncated["log_pdf"])
        result.update(
            truncated_alpha=truncated["alpha"],
            truncated_lambda=truncated["lambda"],
            comparison_R=ratio,
            comparison_p=p_value,
        )
        if distribution == "truncated_power_law":
            result["best_alpha"] = truncated["alpha"]
    return result


def compute_cdf(data, xmin=None, xmax=None, fit_type="power_law"):
    ticker = Ticker()
    model = str(fit_type).strip().lower()
    if model not in MODEL_NAMES:
        raise ValueError(f"Unknown fit type '{fit_type}'; use one of {', '.join(MODEL_NAMES)}.")
    xmin = optional_float(xmin, "The lower limit xmin")
    xmax = optional_float(xmax, "The upper limit xmax")
    if xmin is not None and xmin <= 0.0:
        raise ValueError("The lower limit xmin must be positive.")
    if xmin is not None and xmax is not None and not xmin < xmax:
        raise ValueError(f"The fit range is empty: xmin ({xmin:g}) must lie below xmax ({xmax:g}).")
    everything = positive_sorted(data)
    n_total = everything.size
    distinct, first = np.unique(everything, return_index=True)
    ccdf = (n_total - first) / n_total
    values = everything if xmax is None else everything[everything <= xmax]
    if values.size < 2:
        raise ValueError(f"Fewer than two positive values lie at or below xmax = {xmax:g}.")
    estimated = xmin is None
    if estimated:
        xmins, _, _, distances, _, _ = sweep_power_law(values, None, xmax, True, ticker)
        if xmins.size == 0:
            raise ValueError("No candidate xmin gave a usable power-law fit.")
        xmin = float(xmins[int(np.argmin(distances))])
    tail = Tail.of(values, xmin, xmax)
    ticker.tick(f"Fitting the {model.replace('_', ' ')} tail")
    if model == "power_law":
        fit = fit_power_law(tail)
        alpha, second = fit["alpha"], None
    elif model == "truncated_power_law":
        fit = fit_truncated_power_law(tail, ticker)
        alpha, second = fit["alpha"], fit["lambda"]
    elif model == "log_normal":
        fit = fit_log_normal(tail, ticker)
        alpha, second = fit["mu"], fit["sigma"]
    else:
        fit = fit_stretched_exponential(tail, ticker)
        alpha, second = fit["beta"], fit["lambda"]
    upper = float(tail.x[-1]) if xmax is None else xmax
    above = 0 if xmax is None else int(np.count_nonzero(everything > xmax))
    fraction = tail.n / n_total
    fit_x = np.geomspace(tail.xmin, upper, 200) if upper > tail.xmin else np.array([tail.xmin])
    # The fitted tail, scaled onto the empirical CCDF of the whole sample.
    fit_y = (tail.n * fit["survival"](fit_x / tail.xmin) + above) / n_total
    result = {
        "x_values": floats(distinct),
        "cdf_values": floats(ccdf),
        "alpha": float(alpha),
        "lambda": None if second is None else float(second),
        "xmin": float(tail.xmin),
        "xmax": float(upper),
        "sigma": float(fit["D"]),
        "D": float(fit["D"]),
        "normalization_factor": float(fraction),
        "fit_x": floats(fit_x),
        "fit_y": floats(fit_y),
        "n_tail": int(tail.n),
        "xmin_estimated": estimated,
        "log_likelihood": float(np.sum(fit["log_pdf"])),
        "warnings": fit.get("warnings", []),
    }
    if model == "power_law":
        result["alpha_err"] = float(fit["sigma"])
    return result

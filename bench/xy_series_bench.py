# The same series work as FigurePlotViewXYSeriesBench (unthinned) with pandas and NumPy: four
# cards of 200,000 rows, each with an additional series, a running-average trend (window 100)
# over both series, a running average (25) of the primary series, a smoothing (25 then 12) of
# the additional one, a linear trend of the primary one and a 50-bin ensemble summary of both.
# Run: /usr/bin/python3 bench/xy_series_bench.py
import time

import numpy as np
import pandas as pd

rows = 200_000
i = np.arange(rows)
x = i * 0.01
cards = []
for c in range(4):
    y = np.sin(i * 0.001 * (c + 1)) + 0.1 * np.sin(i * 1.7)
    z = np.cos(i * 0.002 + c)
    cards.append((y, z))


def rolling(xs, ys, window):
    return (pd.Series(xs).rolling(window).mean().to_numpy()[window - 1:],
            pd.Series(ys).rolling(window).mean().to_numpy()[window - 1:])


def ensemble(sources, bins):
    lo = min(s[0].min() for s in sources)
    hi = max(s[0].max() for s in sources)
    edges = np.linspace(lo, hi, bins + 1)
    means = []
    for xs, ys in sources:
        index = np.clip(np.searchsorted(edges, xs, side="right") - 1, 0, bins - 1)
        sums = np.bincount(index, ys, bins)
        counts = np.bincount(index, None, bins)
        means.append(np.where(counts > 0, sums / np.maximum(counts, 1), np.nan))
    stack = np.vstack(means)
    return np.nanmean(stack, axis=0), np.nanstd(stack, axis=0, ddof=1)


times = []
for _ in range(5):
    start = time.perf_counter()
    for y, z in cards:
        both_x = np.concatenate([x, x])
        both_y = np.concatenate([y, z])
        order = np.argsort(both_x, kind="stable")
        rolling(both_x[order], both_y[order], 100)
        rolling(x, y, 25)
        sx, sy = rolling(x, z, 25)
        rolling(sx, sy, 12)
        slope, intercept = np.polyfit(x, y, 1)
        ensemble([(x, y), (x, z)], 50)
    times.append(time.perf_counter() - start)
print(f"median {sorted(times)[2] * 1000:.1f} ms")

# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""What FigurePlotViewPassBench's resize pass does, in NumPy: the min/max envelope of a
10,000,000-point line in 1,600 buckets (two points per pixel column of an 800-point chart)."""
import timeit

import numpy as np

n = 10_000_000
i = np.arange(n)
x = i * 0.001
y = np.sin(i * 1e-5) + 0.1 * np.sin(i * 1.7)


def envelope(buckets=1600):
    edges = np.linspace(x[0], x[-1], buckets + 1)
    index = np.clip(np.searchsorted(edges, x, side="right") - 1, 0, buckets - 1)
    lo = np.full(buckets, np.inf)
    hi = np.full(buckets, -np.inf)
    np.minimum.at(lo, index, y)
    np.maximum.at(hi, index, y)
    return lo, hi


def reshaped(buckets=1600):
    usable = n - n % buckets
    block = y[:usable].reshape(buckets, -1)
    return block.min(axis=1), block.max(axis=1)


for name, fn in (("searchsorted + ufunc.at", envelope), ("equal-count reshape", reshaped)):
    times = timeit.repeat(fn, number=1, repeat=5)
    print(f"{name}: median {sorted(times)[2] * 1000:.1f} ms")

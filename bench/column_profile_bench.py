# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""The outside tools' times for what ColumnProfileBench measures: NumPy's 20-bin histogram of
the finite values of ten million numbers, and pandas' three most frequent of a million texts.
Run with /usr/bin/python3 bench/column_profile_bench.py; prints the median of five runs."""
import statistics
import time

import numpy as np
import pandas as pd


def median_ms(run, repeats=5):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        run()
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


rng = np.random.default_rng(11)
values = rng.random(10_000_000) * 1e3
values[rng.integers(0, 100, values.size) == 0] = np.nan
texts = pd.Series(["site-%d" % i for i in rng.integers(0, 50, 1_000_000)])


def histogram():
    finite = values[np.isfinite(values)]
    np.histogram(finite, bins=20, range=(finite.min(), finite.max()))


def top_three():
    counts = texts[texts != ""].value_counts(sort=True)
    counts.head(3)
    counts.size


print("numpy histogram of 10M: %.1f ms" % median_ms(histogram))
print("pandas value_counts of 1M texts: %.1f ms" % median_ms(top_three))

# The same work as DistributionChartPreparationBench with NumPy: for each of four series of N
# values, sort, quartiles, Silverman's bandwidth and a Gaussian kernel density at 128 positions
# over the data's range. Run: /usr/bin/python3 bench/distribution_chart_bench.py N, or with
# "tail" after N for one series of Pareto values (BM_PrepareHeavyTailViolin), or with "groups"
# for N values dealt round twenty groups (BM_PrepareMillionRowsInTwentyGroupsOffTheCallingThread).
import sys
import time

import numpy as np


def values(count, shift):
    i = np.arange(count, dtype=float)
    a = np.fmod(i * 0.618033988749895, 1.0)
    b = np.fmod(i * 0.414213562373095, 1.0)
    c = np.fmod(i * 0.732050807568877, 1.0)
    return shift + (a + b + c - 1.5) * 2.0


def prepare(series):
    out = []
    for x in series:
        s = np.sort(x)
        q1, median, q3 = np.percentile(s, [25, 50, 75])
        spread = min(s.std(ddof=1), (q3 - q1) / 1.34)
        h = 0.9 * spread * len(s) ** -0.2
        grid = np.linspace(s[0], s[-1], 128)
        density = np.array([np.exp(-0.5 * ((s - g) / h) ** 2).sum() for g in grid]) / (h * len(s) * np.sqrt(2 * np.pi))
        out.append((q1, median, q3, density))
    return out


count = int(sys.argv[1])
if len(sys.argv) > 2 and sys.argv[2] == "tail":
    u = np.fmod(np.arange(count, dtype=float) * 0.618033988749895, 1.0)
    series = [(1.0 - u) ** (-1.0 / 1.5)]
elif len(sys.argv) > 2 and sys.argv[2] == "groups":
    every = values(count, 0.0)
    series = [every[k::20] for k in range(20)]
else:
    series = [values(count, float(k)) for k in range(4)]
times = []
for _ in range(5):
    start = time.perf_counter()
    prepare(series)
    times.append(time.perf_counter() - start)
print(f"{count} values per series: median {sorted(times)[2] * 1000:.1f} ms")

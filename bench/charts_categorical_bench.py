# The same pie as ChartsCategoricalPreparationBench with pandas: one million rows of 40 text
# categories and values, grouped and summed, sorted by value descending.
# Run: /usr/bin/python3 bench/charts_categorical_bench.py
import time

import numpy as np
import pandas as pd

rows = 1_000_000
i = np.arange(rows)
labels = pd.Series(["category %d" % k for k in (i * 7919) % 40], dtype=object)
values = pd.Series((i % 97) + 0.5)
times = []
for _ in range(5):
    start = time.perf_counter()
    frame = pd.DataFrame({"label": labels.str.strip(), "value": values})
    frame = frame[np.isfinite(frame["value"]) & (frame["label"] != "")]
    sums = frame.groupby("label", sort=False)["value"].sum()
    sums = sums[sums > 0].sort_values(ascending=False, kind="stable")
    shares = sums / sums.sum()
    times.append(time.perf_counter() - start)
print(f"median {sorted(times)[2] * 1000:.1f} ms")

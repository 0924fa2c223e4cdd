# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""What writing the same data by hand costs: the arrays of MatplotlibPackageBench's figure
(four series of x and y) saved with numpy.savez_compressed and read back in full.

/usr/bin/python3 bench/matplotlib_package_bench.py [POINTS]
"""
import os
import sys
import tempfile
import time

import numpy as np


def main():
    points = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
    x = np.arange(points, dtype=float) * 0.001
    arrays = {}
    for s in range(4):
        arrays["x_%d" % s] = x.copy()
        arrays["y_%d" % s] = np.sin(x * (s + 1))
    times = []
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "bench_data.npz")
        for _ in range(5):
            start = time.perf_counter()
            np.savez_compressed(path, **dict(sorted(arrays.items())))
            with np.load(path, allow_pickle=False) as archive:
                for name in archive.files:
                    np.asarray(archive[name])
            times.append(time.perf_counter() - start)
    times.sort()
    print("points per series %d: median %.1f ms (min %.1f ms)" % (points, times[2] * 1000, times[0] * 1000))


if __name__ == "__main__":
    main()

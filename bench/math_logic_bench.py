# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Times the tail analysis on Pareto samples of 10^4, 10^5 and 10^6 values.

Under plain Python the module has no compiled sweep kernel, so the detailed sweeps here time
the NumPy fallback that exported scripts use (thinned beyond its time budget); the
application's own sweep is timed by build/bench/PythonEngineBench and build/bench/TailSweepBench.

Run by hand with Debian's Python (not part of CI):
    /usr/bin/python3 bench/math_logic_bench.py [--repeat N]
"""
import argparse
import os
import sys
import time

os.environ.setdefault("OMP_NUM_THREADS", "1")
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "python"))

import numpy as np  # noqa: E402

import math_logic  # noqa: E402

CALLS = [
    ("compute_xmin_vs_ks, coarse sweep",
     lambda data: math_logic.compute_xmin_vs_ks(data=data, distribution_type="power_law", xmin_range=None,
                                                xmax=None, detailed_sweep=False)),
    ("compute_xmin_vs_ks, detailed sweep",
     lambda data: math_logic.compute_xmin_vs_ks(data=data, distribution_type="power_law", xmin_range=None,
                                                xmax=None, detailed_sweep=True)),
    ("compute_xmin_vs_ks, truncated, hard xmax",
     lambda data: math_logic.compute_xmin_vs_ks(data=data, distribution_type="truncated_power_law", xmin_range=None,
                                                xmax=float(np.quantile(data, 0.999)), detailed_sweep=True)),
    ("compute_cdf, power law, xmin estimated",
     lambda data: math_logic.compute_cdf(data=data, xmin=None, xmax=None, fit_type="power_law")),
    ("compute_cdf, truncated, xmin given",
     lambda data: math_logic.compute_cdf(data=data, xmin=1.0, xmax=None, fit_type="truncated_power_law")),
    ("compute_cdf, log-normal, xmin given",
     lambda data: math_logic.compute_cdf(data=data, xmin=1.0, xmax=None, fit_type="log_normal")),
    ("compute_cdf, stretched exp., xmin given",
     lambda data: math_logic.compute_cdf(data=data, xmin=1.0, xmax=None, fit_type="stretched_exponential")),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repeat", type=int, default=3, help="runs per case; the best is reported")
    arguments = parser.parse_args()
    rng = np.random.default_rng(2009)
    print(f"{'case':44s} {'n':>9s} {'best s':>8s}  notes")
    for exponent in (4, 5, 6):
        n = 10**exponent
        data = (1.0 - rng.random(n)) ** (-1.0 / 1.5)  # Pareto, alpha = 2.5, xmin = 1
        for label, call in CALLS:
            best = float("inf")
            for _ in range(arguments.repeat):
                start = time.perf_counter()
                result = call(data)
                best = min(best, time.perf_counter() - start)
            if "xmins" in result:
                note = f"{len(result['xmins'])} candidates, xmin {result['best_xmin']:.4g}, alpha {result['best_alpha']:.4f}"
            else:
                note = f"xmin {result['xmin']:.4g}, first parameter {result['alpha']:.4f}"
            print(f"{label:44s} {n:9d} {best:8.3f}  {note}")


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Times pandas' C reader on the files that build/bench/FileParserBench parses, for comparison.

Make the files first and keep them:
    KORVANE_BENCH_KEEP_FILES=1 build/bench/FileParserBench --benchmark_filter=/200
    KORVANE_BENCH_KEEP_FILES=1 build/bench/ImportBench --benchmark_filter=MixedText
which print their folders (gather the files in one). Files that are missing are skipped. Then, by hand with Debian's Python (not part of CI):
    /usr/bin/python3 bench/pandas_read_bench.py FOLDER [--repeat N]
    /usr/bin/python3 bench/pandas_read_bench.py FOLDER --memory NAME
The first form prints the mean and best time of N reads of each file; the second reads one file
once and prints the process's peak resident size and what the read added to it.
"""
import argparse
import os
import resource
import time

import pandas

FILES = [
    ("numeric-50MB.csv", {}),
    ("numeric-200MB.csv", {}),
    ("numeric-200MB-na.csv", {}),
    ("numeric-200MB-comma.csv", {"sep": ";", "decimal": ","}),
    # made by build/bench/ImportBench (BM_ImportMixedText); pandas reads "NA" as missing
    ("mixed-text-205MB.csv", {}),
]


def resident_megabytes():
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 1e6


def read(folder, name):
    return pandas.read_csv(os.path.join(folder, name), engine="c", **dict(FILES)[name])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--memory", metavar="NAME")
    arguments = parser.parse_args()
    if arguments.memory:
        before = resident_megabytes()
        frame = read(arguments.folder, arguments.memory)
        peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024 / 1e6
        print(f"{arguments.memory}: peak {peak:.1f} MB, read added {peak - before:.1f} MB, "
              f"columns {frame.memory_usage(index=False).sum() / 1e6:.1f} MB")
        return
    for name, _ in FILES:
        if not os.path.exists(os.path.join(arguments.folder, name)):
            continue
        size = os.path.getsize(os.path.join(arguments.folder, name)) / 1e6
        times = []
        for _ in range(arguments.repeat):
            start = time.perf_counter()
            frame = read(arguments.folder, name)
            times.append(time.perf_counter() - start)
        mean = sum(times) / len(times)
        print(f"{name}: mean {mean * 1000:.0f} ms ({size / mean:.1f} MB/s), best {min(times) * 1000:.0f} ms, "
              f"{frame.shape[0]} rows, {set(map(str, frame.dtypes))}")


if __name__ == "__main__":
    main()

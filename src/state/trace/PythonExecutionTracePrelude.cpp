// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTracePrelude.h"

namespace korvane::state {

namespace {

constexpr const char *prelude = R"py(# %% Korvane trace prelude
try:
    import glob
    import io
    import json
    import math
    import os
    import re
    from pathlib import Path

    import numpy as np
    import pandas as pd
    from scipy.optimize import curve_fit
except ImportError as exc:
    raise SystemExit(
        f"Korvane trace dependency missing: {exc}. Install numpy, pandas, and scipy before running this script."
    ) from exc

try:
    import powerlaw
except ImportError:
    powerlaw = None

dataframes = {}
variables = {}
categorical_variables = {}
loaded_files = []
trace_outputs = {}


def korvane_split_line(line, delimiter):
    if delimiter == " ":
        return [part for part in re.split(r"\s+", line.strip()) if part]
    import csv

    return next(csv.reader([line], delimiter=delimiter), [])


def korvane_detect_delimiter(lines):
    sample = "\n".join(lines[:10])
    counts = [
        ("\t", sample.count("\t")),
        (",", sample.count(",")),
        (";", sample.count(";")),
        (" ", len(re.findall(r" +", sample))),
    ]
    delimiter, count = max(counts, key=lambda candidate: candidate[1])
    return delimiter if count > 0 else " "


def korvane_detect_header(first_line, delimiter):
    parts = korvane_split_line(first_line, delimiter)
    text_parts = 0
    for part in parts:
        if not part.strip():
            continue
        try:
            float(part)
        except ValueError:
            text_parts += 1
    return text_parts > len(parts) // 2


def korvane_source_text(source):
    if hasattr(source, "read"):
        text = source.read()
        try:
            source.seek(0)
        except Exception:
            pass
        return text
    with open(source, encoding="utf-8", errors="replace") as handle:
        return handle.read()


def korvane_read_table(source, delimiter="auto", skip_rows=0, comment="#", header_mode="auto"):
    lines = []
    for line in korvane_source_text(source).splitlines():
        stripped = line.strip()
        if not stripped:
            continue
        if comment and stripped.startswith(comment):
            continue
        if stripped.startswith("%") or stripped.startswith("//"):
            continue
        lines.append(line)
    lines = lines[int(skip_rows or 0):]
    if not lines:
        raise ValueError("Korvane trace found no tabular rows to read")
    if delimiter == "auto":
        delimiter = korvane_detect_delimiter(lines)
    if header_mode == "auto":
        has_header = korvane_detect_header(lines[0], delimiter)
    else:
        has_header = header_mode == "yes"
    df = pd.read_csv(
        io.StringIO("\n".join(lines)),
        sep=r"\s+" if delimiter == " " else delimiter,
        engine="python",
        header=0 if has_header else None,
    )
    if not has_header:
        df.columns = [f"Col_{position}" for position in range(len(df.columns))]
    return df


def korvane_register_loaded_file(file_id, name, df):
    record = {
        "id": str(file_id),
        "name": name,
        "columns": [str(column) for column in df.columns],
        "data": df.to_dict(orient="list"),
        "column_types": {str(column): str(dtype) for column, dtype in df.dtypes.items()},
    }
    loaded_files[:] = [item for item in loaded_files if item.get("id") != record["id"]]
    loaded_files.append(record)
    return record


def korvane_apply_filter(df, column, positive_only=False, min_value=None, max_value=None):
    values = pd.to_numeric(df[column], errors="coerce")
    keep = pd.Series(True, index=df.index)
    if positive_only:
        keep &= values > 0
    if min_value is not None:
        keep &= values >= min_value
    if max_value is not None:
        keep &= values <= max_value
    return df[keep]


def korvane_transform(values, transform, formula=None):
    x = np.asarray(values, dtype=float)
    if transform == "absolute":
        return np.abs(x)
    if transform == "negate":
        return -x
    if transform == "log":
        return np.log(x)
    if transform == "log10":
        return np.log10(x)
    if transform == "log2":
        return np.log2(x)
    if transform == "sqrt":
        return np.sqrt(x)
    if transform == "square":
        return x * x
    if transform == "reciprocal":
        return 1.0 / x
    if transform == "custom" and formula:
        return np.asarray(eval(formula, {"__builtins__": {}}, {"np": np, "math": math, "x": x}), dtype=float)
    raise ValueError(f"Unsupported Korvane transform: {transform}")


def korvane_merge_dataframes(frames):
    columns = []
    for frame in frames:
        for column in frame.columns:
            if column not in columns:
                columns.append(column)
    aligned = []
    for frame in frames:
        copy = frame.copy()
        for column in columns:
            if column not in copy.columns:
                copy[column] = np.nan
        aligned.append(copy[columns])
    if not aligned:
        # Merging nothing gives an empty table rather than pandas' error.
        return pd.DataFrame(columns=columns)
    return pd.concat(aligned, ignore_index=True))py";

} // namespace

QString pythonExecutionTracePrelude()
{
    return QString::fromUtf8(prelude);
}

} // namespace korvane::state

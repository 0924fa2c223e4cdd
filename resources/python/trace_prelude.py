# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
#
# The prelude of the reproducible trace script: everything from the cell marker below on opens
# every exported script, with the formula whitelist of _ml_formula.py in place of the include
# line, so the script runs on its own wherever NumPy, pandas and SciPy are installed.
# %% Korvane trace prelude
try:
    import glob
    import io
    import json
    import math
    import os
    import re
    import sys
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

# The spectral and peak sections call three analyses of Korvane's own module math_logic. They
# run where its folder is on the import path (PYTHONPATH); elsewhere these stand-ins stop the
# section with a message that names the module.
try:
    from math_logic import compute_psd_and_power_law, compute_spectrogram, fit_multipeak_deconvolution
except ImportError as _korvane_analyses_error:
    _korvane_analyses_missing = str(_korvane_analyses_error)

    def _korvane_missing_analysis(name):
        def stand_in(*args, **kwargs):
            raise RuntimeError(
                f"{name} is an analysis of Korvane's module math_logic, which this script could not import "
                f"({_korvane_analyses_missing}). Put the folder that holds math_logic.py on PYTHONPATH to run "
                "this section."
            )

        stand_in.__name__ = name
        return stand_in

    compute_psd_and_power_law = _korvane_missing_analysis("compute_psd_and_power_law")
    compute_spectrogram = _korvane_missing_analysis("compute_spectrogram")
    fit_multipeak_deconvolution = _korvane_missing_analysis("fit_multipeak_deconvolution")

dataframes = {}
variables = {}
categorical_variables = {}
loaded_files = []
trace_outputs = {}

# korvane-trace-include: _ml_formula.py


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


def korvane_numeric_array(values):
    return np.asarray(values, dtype=float)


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


# Korvane's own formula language (column transforms): names in any case, "^" as power binding
# to the right, a minus sign binding tighter than "^" (-x^2 is (-x)^2), one-argument functions.
# It is read into the whitelist's expression tree and vetted there; no text is evaluated.
_KORVANE_FORMULA_LITERAL = re.compile(r"(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")
_KORVANE_FORMULA_FUNCTIONS = {
    "abs": "abs", "log": "log", "ln": "log", "log10": "log10", "log2": "log2", "sqrt": "sqrt", "exp": "exp",
    "sin": "sin", "cos": "cos", "tan": "tan", "floor": "floor", "ceil": "ceil", "sign": "sign",
}


def _korvane_formula_tokens(text):
    tokens = []
    i = 0
    while i < len(text):
        character = text[i]
        if character.isspace():
            i += 1
        elif character.isnumeric() or character == ".":
            start = i
            while i < len(text):
                if text[i].isnumeric() or text[i] == ".":
                    i += 1
                elif text[i] == "e":
                    i += 1
                    if i < len(text) and text[i] in "+-":
                        i += 1
                else:
                    break
            literal = text[start:i]
            if not literal.isascii() or not _KORVANE_FORMULA_LITERAL.fullmatch(literal):
                raise ValueError(f"'{literal}' is not a number.")
            tokens.append(("number", float(literal)))
        elif character.isalpha() or character == "_":
            start = i
            while i < len(text) and (text[i].isalpha() or text[i].isnumeric() or text[i] == "_"):
                i += 1
            tokens.append(("name", text[start:i]))
        elif character in "+-*/^()":
            tokens.append((character, None))
            i += 1
        else:
            raise ValueError(f"'{character}' has no place in a formula.")
    return tokens


# Korvane reads formulas nested up to 500 levels (each bracket counts two, each "^" and each
# leading minus one). A level costs this parser up to four Python frames, more than Python's
# default recursion limit allows, so formulas are read and evaluated with room for that depth.
_KORVANE_FORMULA_MAX_NESTING = 500
_KORVANE_FORMULA_RECURSION_ROOM = 8 * _KORVANE_FORMULA_MAX_NESTING + 1000


def _korvane_with_recursion_room(function, *arguments):
    limit = sys.getrecursionlimit()
    sys.setrecursionlimit(limit + _KORVANE_FORMULA_RECURSION_ROOM)
    try:
        return function(*arguments)
    finally:
        sys.setrecursionlimit(limit)


def _korvane_formula_tree(tokens):
    import ast

    position = 0
    depth = 0

    class _Nesting:
        def __enter__(self):
            nonlocal depth
            depth += 1
            if depth > _KORVANE_FORMULA_MAX_NESTING:
                raise ValueError("The formula is too deeply nested.")

        def __exit__(self, *error):
            nonlocal depth
            depth -= 1

    def at(kind):
        return position < len(tokens) and tokens[position][0] == kind

    def take(kind):
        nonlocal position
        if not at(kind):
            raise ValueError("The formula does not parse.")
        position += 1
        return tokens[position - 1][1]

    def binary(left, operator, right):
        return ast.BinOp(left=left, op=operator, right=right)

    def call(name, argument):
        return ast.Call(func=ast.Name(id=name, ctx=ast.Load()), args=[argument], keywords=[])

    def chain(operand, operators):
        # Left-associative: 1-2-3 is (1-2)-3.
        node = operand()
        while position < len(tokens) and tokens[position][0] in operators:
            operator = operators[tokens[position][0]]
            take(tokens[position][0])
            node = binary(node, operator(), operand())
        return node

    def expression():
        with _Nesting():
            return chain(term, {"+": ast.Add, "-": ast.Sub})

    def term():
        return chain(power, {"*": ast.Mult, "/": ast.Div})

    def power():
        with _Nesting():
            base = unary()
            if at("^"):
                take("^")
                return binary(base, ast.Pow(), power())
            return base

    def unary():
        if at("-"):
            with _Nesting():
                take("-")
                return ast.UnaryOp(op=ast.USub(), operand=unary())
        return primary()

    def primary():
        if at("number"):
            return ast.Constant(value=take("number"))
        if at("name"):
            name = take("name")
            if at("("):
                take("(")
                argument = expression()
                take(")")
                if name == "round":
                    # Halves away from zero: sign(a) * (floor(|a|) + floor(2 * (|a| - floor(|a|)))),
                    # exact for every double.
                    magnitude = call("abs", argument)
                    whole = call("floor", magnitude)
                    half = call("floor", binary(ast.Constant(value=2.0), ast.Mult(), binary(magnitude, ast.Sub(), whole)))
                    return binary(call("sign", argument), ast.Mult(), binary(whole, ast.Add(), half))
                if name not in _KORVANE_FORMULA_FUNCTIONS:
                    raise ValueError(f"The function '{name}' is not part of Korvane's formulas.")
                return call(_KORVANE_FORMULA_FUNCTIONS[name], argument)
            return ast.Name(id=name, ctx=ast.Load())
        take("(")
        node = expression()
        take(")")
        return node

    try:
        tree = ast.Expression(body=expression())
    except RecursionError:
        raise ValueError("The formula is too deeply nested.") from None
    if position != len(tokens):
        raise ValueError("The formula does not parse.")
    return ast.fix_missing_locations(tree)


def korvane_formula(formula):
    """Reads a formula in x of Korvane's formula language into a vetted Formula."""
    text = str(formula).lower()
    tree = _korvane_with_recursion_room(_korvane_formula_tree, _korvane_formula_tokens(text))
    parameters = []
    _korvane_with_recursion_room(_vet, tree.body, ("x",), parameters)
    if parameters:
        raise ValueError(f"The formula names {', '.join(parameters)}; only x is known.")
    return _korvane_with_recursion_room(Formula, text, tree, ("x",), ())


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
        # Korvane refuses a formula it cannot read, so one here is a fault of the script: it
        # stops, naming the formula. As in Korvane, a value that is not finite gives NaN, and NaN
        # stays NaN.
        try:
            compiled = korvane_formula(formula)
        except ValueError as error:
            raise ValueError(f"The custom transform formula {formula!r} cannot be read: {error}") from None
        result = np.array(_korvane_with_recursion_room(compiled.evaluate, {"x": x}), dtype=float)
        result[~np.isfinite(result) | np.isnan(x)] = np.nan
        return result
    raise ValueError(f"Unsupported Korvane transform: {transform}")


def korvane_histogram(data, n_bins=50, xmin=None, xmax=None, log_bins=True):
    values = np.asarray(data, dtype=float)
    values = values[np.isfinite(values)]
    if xmin is not None:
        values = values[values >= xmin]
    if xmax is not None:
        values = values[values <= xmax]
    if log_bins:
        values = values[values > 0]
    if values.size == 0:
        return {"centers": np.array([]), "densities": np.array([]), "edges": np.array([]), "n": 0}
    low, high = float(np.min(values)), float(np.max(values))
    edges = np.geomspace(low, high, int(n_bins) + 1) if log_bins else np.linspace(low, high, int(n_bins) + 1)
    densities, edges = np.histogram(values, bins=edges, density=True)
    centers = np.sqrt(edges[:-1] * edges[1:]) if log_bins else 0.5 * (edges[:-1] + edges[1:])
    keep = np.isfinite(densities) & (densities > 0)
    return {"centers": centers[keep], "densities": densities[keep], "edges": edges, "n": int(values.size)}


def korvane_power_law(x, a, alpha):
    return a * np.power(x, -alpha)


def korvane_truncated_power_law(x, a, epsilon, lam):
    return a * np.power(x, -epsilon) * np.exp(-lam * x)


def korvane_curve_fit(model, x, y, p0=None, maxfev=20000):
    x = np.asarray(x, dtype=float)
    y = np.asarray(y, dtype=float)
    keep = np.isfinite(x) & np.isfinite(y)
    params, covariance = curve_fit(model, x[keep], y[keep], p0=p0, maxfev=maxfev)
    covariance = np.atleast_2d(covariance)
    if covariance.size == 0:
        errors = np.full(np.shape(params), np.nan)
    else:
        errors = np.sqrt(np.diag(covariance))
    return params, errors


def _korvane_sympy(node, sympy, names):
    import ast

    if isinstance(node, ast.Constant):
        return sympy.Float(node.value) if isinstance(node.value, float) else sympy.Integer(node.value)
    if isinstance(node, ast.Name):
        return names[node.id]
    if isinstance(node, ast.UnaryOp):
        operand = _korvane_sympy(node.operand, sympy, names)
        return -operand if isinstance(node.op, ast.USub) else operand
    if isinstance(node, ast.BinOp):
        left = _korvane_sympy(node.left, sympy, names)
        right = _korvane_sympy(node.right, sympy, names)
        operations = {ast.Add: left.__add__, ast.Sub: left.__sub__, ast.Mult: left.__mul__, ast.Div: left.__truediv__, ast.Pow: left.__pow__}
        return operations[type(node.op)](right)
    functions = {
        "exp": sympy.exp, "log": sympy.log, "ln": sympy.log, "log10": lambda v: sympy.log(v, 10),
        "log2": lambda v: sympy.log(v, 2), "sqrt": sympy.sqrt, "abs": sympy.Abs, "sign": sympy.sign,
        "sin": sympy.sin, "cos": sympy.cos, "tan": sympy.tan, "sinh": sympy.sinh, "cosh": sympy.cosh,
        "tanh": sympy.tanh, "arcsin": sympy.asin, "asin": sympy.asin, "arccos": sympy.acos, "acos": sympy.acos,
        "arctan": sympy.atan, "atan": sympy.atan, "erf": sympy.erf, "erfc": sympy.erfc,
        "floor": sympy.floor, "ceil": sympy.ceiling, "cbrt": sympy.cbrt,
        "log1p": lambda v: sympy.log(1 + v), "expm1": lambda v: sympy.exp(v) - 1,
        "arctan2": sympy.atan2, "atan2": sympy.atan2, "hypot": lambda a, b: sympy.sqrt(a**2 + b**2),
        "power": sympy.Pow, "minimum": sympy.Min, "maximum": sympy.Max,
    }
    if node.func.id not in functions:
        raise ValueError(f"The function '{node.func.id}' cannot be written in log-log form.")
    return functions[node.func.id](*(_korvane_sympy(argument, sympy, names) for argument in node.args))


def korvane_evaluate_custom_formula_loglog(formula, param_names, param_values, x_min_log, x_max_log, points=300):
    try:
        import sympy
    except ImportError as exc:
        raise ImportError("sympy is required for Korvane custom log-log formula evaluation") from exc

    # The formula is vetted by the analyses' whitelist, then built in sympy from that tree.
    vetted = parse_formula(formula, variables=("x",))
    x = sympy.Symbol("x", positive=True)
    names = {"x": x, "pi": sympy.pi, "e": sympy.E}
    parameters = [sympy.Symbol(str(name)) for name in param_names]
    names.update({str(name): symbol for name, symbol in zip(param_names, parameters)})
    missing = [name for name in vetted.parameters if name not in names]
    if missing:
        raise ValueError(f"No value was given for {', '.join(missing)} of the formula '{formula}'.")
    expression = _korvane_sympy(vetted.tree.body, sympy, names)
    log_expression = sympy.expand_log(sympy.log(expression, 10), force=True)
    function = sympy.lambdify(
        [x] + parameters,
        log_expression,
        modules=[{"log10": lambda v: np.log10(np.abs(v) + 1e-300), "Abs": np.abs}, "numpy"],
    )
    t = np.linspace(x_min_log, x_max_log, int(points))
    with np.errstate(all="ignore"):
        values = np.asarray(function(10.0**t, *param_values), dtype=float)
    values = np.broadcast_to(values, t.shape).astype(float).flatten()
    values[~np.isfinite(values)] = -1e30
    return t, values


def korvane_ccdf(data, xmin=None, xmax=None):
    values = np.asarray(data, dtype=float)
    values = values[np.isfinite(values)]
    if xmin is not None:
        values = values[values >= xmin]
    if xmax is not None:
        values = values[values <= xmax]
    values = np.sort(values)
    if values.size == 0:
        return np.array([]), np.array([])
    return values, 1.0 - np.arange(values.size) / values.size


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
    return pd.concat(aligned, ignore_index=True)

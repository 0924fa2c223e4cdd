# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Formulas typed by users or written by the assistant, read into a vetted expression tree.

A formula is one arithmetic expression in the variables (x, or x and y), numbers, parameter
names, the operators + - * / ** (^ is read as a power) and a fixed list of NumPy functions and
constants. The text is parsed with `ast` and every node is checked against that list; the
vetted tree is turned into nested closures over NumPy, so no text is ever evaluated.
"""
import ast
import math
import re

import numpy as np
import scipy.special

_MAX_LENGTH = 4000

# name -> (function, number of arguments)
FUNCTIONS = {
    "exp": (np.exp, 1),
    "log": (np.log, 1),
    "ln": (np.log, 1),
    "log10": (np.log10, 1),
    "log2": (np.log2, 1),
    "log1p": (np.log1p, 1),
    "expm1": (np.expm1, 1),
    "sqrt": (np.sqrt, 1),
    "cbrt": (np.cbrt, 1),
    "abs": (np.abs, 1),
    "sign": (np.sign, 1),
    "floor": (np.floor, 1),
    "ceil": (np.ceil, 1),
    "sin": (np.sin, 1),
    "cos": (np.cos, 1),
    "tan": (np.tan, 1),
    "arcsin": (np.arcsin, 1),
    "arccos": (np.arccos, 1),
    "arctan": (np.arctan, 1),
    "asin": (np.arcsin, 1),
    "acos": (np.arccos, 1),
    "atan": (np.arctan, 1),
    "sinh": (np.sinh, 1),
    "cosh": (np.cosh, 1),
    "tanh": (np.tanh, 1),
    "arcsinh": (np.arcsinh, 1),
    "arccosh": (np.arccosh, 1),
    "arctanh": (np.arctanh, 1),
    "erf": (scipy.special.erf, 1),
    "erfc": (scipy.special.erfc, 1),
    "arctan2": (np.arctan2, 2),
    "atan2": (np.arctan2, 2),
    "hypot": (np.hypot, 2),
    "power": (np.power, 2),
    "minimum": (np.minimum, 2),
    "maximum": (np.maximum, 2),
}

CONSTANTS = {"pi": math.pi, "e": math.e}

_BINARY = {
    ast.Add: np.add,
    ast.Sub: np.subtract,
    ast.Mult: np.multiply,
    ast.Div: np.divide,
    ast.Pow: np.power,
}

_NOT_ALLOWED = [
    ((ast.Attribute,), "Attribute access is"),
    ((ast.Subscript,), "Subscripts are"),
    ((ast.Compare,), "Comparisons are"),
    ((ast.BoolOp,), "Logical operators are"),
    ((ast.IfExp,), "Conditional expressions are"),
    ((ast.Lambda,), "Lambda functions are"),
    ((ast.ListComp, ast.SetComp, ast.DictComp, ast.GeneratorExp), "Comprehensions are"),
    ((ast.List, ast.Tuple, ast.Set, ast.Dict), "Lists, tuples, sets and dictionaries are"),
    ((ast.JoinedStr, ast.FormattedValue), "Text is"),
    ((ast.NamedExpr,), "Assignments are"),
    ((ast.Starred,), "Starred arguments are"),
    ((ast.Await, ast.Yield, ast.YieldFrom), "Generators and coroutines are"),
    ((ast.Slice,), "Slices are"),
]

_OPERATOR_NAMES = {
    ast.FloorDiv: "Floor division (//)",
    ast.Mod: "The remainder operator (%)",
    ast.MatMult: "Matrix multiplication (@)",
    ast.BitAnd: "Bitwise operators (&)",
    ast.BitOr: "Bitwise operators (|)",
    ast.LShift: "Shift operators (<<)",
    ast.RShift: "Shift operators (>>)",
    ast.Invert: "Bitwise inversion (~)",
    ast.Not: "Logical negation (not)",
}

# "y = ...", "f(x) = ..." or "z(x, y) = ...": the left side names the curve, not a parameter.
_LEFT_SIDE = re.compile(r"^\s*[A-Za-z_]\w*\s*(\(\s*[A-Za-z_]\w*(\s*,\s*[A-Za-z_]\w*)*\s*\))?\s*=(?!=)")


class Formula:
    """A vetted formula: its variables, its parameters (in order of first use) and an evaluator."""

    def __init__(self, text, tree, variables, parameters):
        self.text = text
        self.tree = tree
        self.variables = variables
        self.parameters = parameters
        self._evaluate = _build(tree.body)

    def evaluate(self, values):
        """The formula's value for a mapping of every variable and parameter name to a number
        or array; the result has the broadcast shape of the variables."""
        env = {name: np.asarray(value, dtype=float) for name, value in values.items()}
        missing = [name for name in self.variables + self.parameters if name not in env]
        if missing:
            raise ValueError(f"No value was given for {', '.join(missing)} of the formula '{self.text}'.")
        with np.errstate(all="ignore"):
            result = np.asarray(self._evaluate(env), dtype=float)
        shape = np.broadcast_shapes(*(np.shape(env[name]) for name in self.variables)) if self.variables else ()
        return np.broadcast_to(result, np.broadcast_shapes(result.shape, shape)).astype(float, copy=False)

    def __call__(self, variable_values, parameter_values):
        """Evaluates with the variables (a tuple of arrays) and the parameters (in order)."""
        env = dict(zip(self.variables, variable_values))
        env.update(zip(self.parameters, parameter_values))
        return self.evaluate(env)


def parse_formula(text, variables=("x",)):
    """Reads `text` into a Formula; raises ValueError naming what is not allowed."""
    if not isinstance(text, str):
        raise ValueError("The formula must be text.")
    if len(text) > _MAX_LENGTH:
        raise ValueError(f"The formula is too long (more than {_MAX_LENGTH} characters).")
    source = _LEFT_SIDE.sub("", text, count=1).strip()
    if not source:
        raise ValueError("The formula is empty.")
    source = source.replace("^", "**")
    try:
        tree = ast.parse(source, mode="eval")
    except SyntaxError as error:
        raise ValueError(_syntax_message(source, error)) from None
    except (RecursionError, MemoryError):
        raise ValueError("The formula is too deeply nested.") from None
    parameters = []
    try:
        _vet(tree.body, tuple(variables), parameters)
    except RecursionError:
        raise ValueError("The formula is too deeply nested.") from None
    return Formula(text, tree, tuple(variables), tuple(parameters))


def constant_value(text):
    """The value of a constant expression such as 2.5, -1e-3 or pi/2."""
    formula = parse_formula(text, variables=())
    if formula.parameters:
        raise ValueError(f"'{text.strip()}' is not a number (it names {', '.join(formula.parameters)}).")
    value = float(formula.evaluate({}))
    if not math.isfinite(value):
        raise ValueError(f"'{text.strip()}' is not a finite number.")
    return value


def parse_guesses(text, parameters):
    """Reads initial guesses: "mu=10, sigma=2" by name, or "10, 2" in parameter order.

    Returns a dictionary from parameter name to value; an empty or absent text gives {}.
    """
    if text is None:
        return {}
    if not isinstance(text, str):
        raise ValueError("The initial guesses must be text.")
    body = text.strip()
    while len(body) >= 2 and body[0] + body[-1] in ("{}", "[]", "()"):
        body = body[1:-1].strip()
    if not body:
        return {}
    guesses = {}
    position = 0
    for item in _split_top_level(body):
        item = item.strip()
        if not item:
            continue
        name, value_text = _split_assignment(item)
        if name is None:
            if position >= len(parameters):
                raise ValueError(
                    f"There are more initial guesses than parameters ({', '.join(parameters) or 'none'})."
                )
            name = parameters[position]
            position += 1
        elif name not in parameters:
            raise ValueError(
                f"The initial guess names '{name}', which is not a parameter of the formula "
                f"(its parameters are: {', '.join(parameters) or 'none'})."
            )
        try:
            guesses[name] = constant_value(value_text)
        except ValueError as error:
            raise ValueError(f"The initial guess for '{name}' is not usable: {error}") from None
    return guesses


def log10_text(formula):
    """The formula's decimal logarithm written out, e.g. log10(A) + (-alpha)*log10(x)."""
    return _log10_of(formula.tree.body)


def _vet(node, variables, parameters):
    if isinstance(node, ast.Constant):
        value = node.value
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            kind = "Text" if isinstance(value, (str, bytes)) else f"The value {value!r}"
            raise ValueError(f"{kind} is not allowed in a formula; only numbers are.")
        return
    if isinstance(node, ast.Name):
        name = node.id
        if name in variables or name in CONSTANTS:
            return
        if name in FUNCTIONS:
            raise ValueError(f"'{name}' is a function; call it with brackets, as in {name}(x).")
        if name.startswith("_"):
            raise ValueError(f"The name '{name}' is not allowed in a formula (names may not start with '_').")
        if name not in parameters:
            parameters.append(name)
        return
    if isinstance(node, ast.BinOp):
        if type(node.op) not in _BINARY:
            raise ValueError(f"{_OPERATOR_NAMES.get(type(node.op), 'This operator')} is not allowed in a formula.")
        _vet(node.left, variables, parameters)
        _vet(node.right, variables, parameters)
        return
    if isinstance(node, ast.UnaryOp):
        if not isinstance(node.op, (ast.USub, ast.UAdd)):
            raise ValueError(f"{_OPERATOR_NAMES.get(type(node.op), 'This operator')} is not allowed in a formula.")
        _vet(node.operand, variables, parameters)
        return
    if isinstance(node, ast.Call):
        _vet_call(node, variables, parameters)
        return
    for kinds, label in _NOT_ALLOWED:
        if isinstance(node, kinds):
            raise ValueError(f"{label} not allowed in a formula: {_snippet(node)}")
    raise ValueError(f"'{_snippet(node)}' is not allowed in a formula.")


def _vet_call(node, variables, parameters):
    function = node.func
    if isinstance(function, ast.Attribute):
        hint = f"; write {function.attr}(...) instead" if function.attr in FUNCTIONS else ""
        raise ValueError(f"Attribute access is not allowed in a formula: {_snippet(function)}{hint}.")
    if not isinstance(function, ast.Name):
        raise ValueError(f"Calling '{_snippet(function)}' is not allowed in a formula.")
    name = function.id
    if name not in FUNCTIONS:
        raise ValueError(
            f"The function '{name}' is not allowed in a formula. Allowed functions: {', '.join(sorted(FUNCTIONS))}."
        )
    if node.keywords:
        raise ValueError(f"Keyword arguments are not allowed in a formula ({_snippet(node)}).")
    arity = FUNCTIONS[name][1]
    if len(node.args) != arity:
        plural = "argument" if arity == 1 else "arguments"
        raise ValueError(f"The function '{name}' takes {arity} {plural}; {_snippet(node)} gives {len(node.args)}.")
    for argument in node.args:
        _vet(argument, variables, parameters)


def _build(node):
    if isinstance(node, ast.Constant):
        value = np.float64(node.value)
        return lambda env: value
    if isinstance(node, ast.Name):
        name = node.id
        if name in CONSTANTS:
            value = np.float64(CONSTANTS[name])
            return lambda env: value
        return lambda env: env[name]
    if isinstance(node, ast.BinOp):
        operation = _BINARY[type(node.op)]
        left = _build(node.left)
        right = _build(node.right)
        return lambda env: operation(left(env), right(env))
    if isinstance(node, ast.UnaryOp):
        operand = _build(node.operand)
        if isinstance(node.op, ast.USub):
            return lambda env: np.negative(operand(env))
        return operand
    if isinstance(node, ast.Call):
        function = FUNCTIONS[node.func.id][0]
        arguments = [_build(argument) for argument in node.args]
        if len(arguments) == 1:
            only = arguments[0]
            return lambda env: function(only(env))
        first, second = arguments
        return lambda env: function(first(env), second(env))
    raise ValueError("Unexpected formula node.")  # pragma: no cover - _vet admits nothing else


def _log10_of(node):
    if isinstance(node, ast.BinOp) and isinstance(node.op, ast.Mult):
        return f"{_log10_of(node.left)} + {_log10_of(node.right)}"
    if isinstance(node, ast.BinOp) and isinstance(node.op, ast.Div):
        return f"{_log10_of(node.left)} - ({_log10_of(node.right)})"
    if isinstance(node, ast.BinOp) and isinstance(node.op, ast.Pow):
        return f"({ast.unparse(node.right)})*{_wrapped(_log10_of(node.left))}"
    if isinstance(node, ast.Call) and node.func.id == "exp":
        return f"log10(e)*({ast.unparse(node.args[0])})"
    if isinstance(node, ast.Call) and node.func.id == "sqrt":
        return f"0.5*{_wrapped(_log10_of(node.args[0]))}"
    return f"log10({ast.unparse(node)})"


def _wrapped(text):
    return text if re.fullmatch(r"log10\([^()]*\)", text) else f"({text})"


def _snippet(node):
    try:
        text = ast.unparse(node)
    except Exception:  # pragma: no cover - unparse handles every parsed node
        text = type(node).__name__
    return text if len(text) <= 60 else text[:57] + "..."


def _syntax_message(source, error):
    try:
        statements = ast.parse(source, mode="exec").body
    except (SyntaxError, RecursionError, MemoryError, ValueError):
        statements = None
    if statements:
        if any(isinstance(statement, (ast.Import, ast.ImportFrom)) for statement in statements):
            return "Import statements are not allowed in a formula."
        return "A formula is one expression; statements and assignments are not allowed."
    detail = error.msg or "invalid syntax"
    return f"The formula is not a valid expression ({detail})."


def _split_top_level(text):
    """Splits at commas, semicolons and line breaks that are not inside brackets."""
    items, depth, current = [], 0, []
    for character in text:
        if character in "([{":
            depth += 1
        elif character in ")]}":
            depth -= 1
        if depth == 0 and character in ",;\n":
            items.append("".join(current))
            current = []
        else:
            current.append(character)
    items.append("".join(current))
    return items


def _split_assignment(item):
    match = re.fullmatch(r"\s*([A-Za-z_]\w*)\s*[=:](?!=)\s*(.*)", item, flags=re.S)
    if match:
        return match.group(1), match.group(2)
    return None, item

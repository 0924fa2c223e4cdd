# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""The formula whitelist: what a typed or generated formula may contain, and how it evaluates."""
import re

import numpy as np
import pytest

import math_logic
from _ml_formula import log10_text, parse_formula, parse_guesses


@pytest.mark.parametrize("formula, message", [
    ("a * np.exp(x)", "Attribute access is not allowed in a formula: np.exp; write exp(...) instead"),
    ("x.__class__", "Attribute access is not allowed"),
    ("().__class__.__bases__[0]", "not allowed"),
    ("a[0] * x", "Subscripts are not allowed in a formula: a[0]"),
    ("open('f') * x", "The function 'open' is not allowed"),
    ("__import__('os').system('true')", "Attribute access is not allowed"),
    ("eval('1') + x", "The function 'eval' is not allowed"),
    ("import os", "Import statements are not allowed"),
    ("from os import path", "Import statements are not allowed"),
    ("a = 1; x", "statements and assignments are not allowed"),
    ("(lambda: 1)() + x", "Calling"),
    ("[x for x in a]", "Comprehensions are not allowed"),
    ("'text' + x", "Text is not allowed"),
    ("x if a > 0 else b", "Conditional expressions are not allowed"),
    ("a * x % 2", "The remainder operator"),
    ("exp(x, 2)", "takes 1 argument"),
    ("exp(x=2)", "Keyword arguments are not allowed"),
    ("_secret * x", "may not start with '_'"),
    ("a * x +", "not a valid expression"),
    ("exp * x", "'exp' is a function"),
    ("", "empty"),
    ("-" * 3000 + "x", "too deeply nested"),
    ("+".join(["x"] * 3000), "too long"),
])
def test_formulas_outside_the_whitelist_are_refused_with_a_reason(formula, message):
    with pytest.raises(ValueError, match=re.escape(message)):
        parse_formula(formula, ("x",))


def test_every_public_formula_entry_point_vets_the_formula():
    x = np.linspace(1.0, 2.0, 20)
    entry_points = [
        lambda: math_logic.fit_custom_formula(x, x, "a * x.real", None, None, None),
        lambda: math_logic.fit_custom_formula_loglog(x, x, "a * x.real", None, None, None),
        lambda: math_logic.fit_custom_surface_2d(x, x, x, "a * x.real", None, None, None, None, None),
        lambda: math_logic.evaluate_custom_surface_2d_grid("a * x.real", ["a"], [1.0], 0, 1, 0, 1, 2, 2),
        lambda: math_logic.evaluate_custom_surface_2d_points("a * x.real", ["a"], [1.0], [1.0], [1.0]),
        lambda: math_logic.fit_custom_formula(x, x, "a * x", None, None, "a=__import__('os')"),
    ]
    for call in entry_points:
        with pytest.raises(ValueError, match="not allowed"):
            call()


def test_formula_parameters_functions_and_powers():
    formula = parse_formula("f(x) = amp * exp(-0.5 * ((x - mu) / sigma)^2) + c*log10(x) + pi*0", ("x",))
    assert formula.parameters == ("amp", "mu", "sigma", "c")
    x = np.array([1.0, 2.0, 10.0])
    expected = 2.0 * np.exp(-0.5 * ((x - 1.0) / 0.5) ** 2) + 3.0 * np.log10(x)
    np.testing.assert_allclose(formula((x,), [2.0, 1.0, 0.5, 3.0]), expected)
    # ^ is a power with a power's precedence: a*x^2 is a*(x^2)
    assert parse_formula("a*x^2", ("x",))((np.array([3.0]),), [2.0])[0] == 18.0
    # a negative base to a fractional power is NaN, never a complex number or an exception
    assert np.isnan(parse_formula("x**a", ("x",))((np.array([-8.0]),), [1.0 / 3.0])[0])
    # in a surface formula y is a variable; in a curve formula it is a parameter
    assert parse_formula("a*x + b*y", ("x", "y")).parameters == ("a", "b")
    assert parse_formula("a*x + y", ("x",)).parameters == ("a", "y")
    # a constant formula still gives one value per point
    assert parse_formula("amp + 0*x", ("x",))((np.zeros(4),), [2.0]).tolist() == [2.0] * 4


def test_initial_guesses_by_name_or_position():
    parameters = ("amp", "mu", "sigma")
    assert parse_guesses("mu=10, sigma=2e-1", parameters) == {"mu": 10.0, "sigma": 0.2}
    assert parse_guesses("{amp: pi/2; mu: -1}", parameters) == pytest.approx({"amp": np.pi / 2, "mu": -1.0})
    assert parse_guesses("[1, 2]", parameters) == {"amp": 1.0, "mu": 2.0}
    assert parse_guesses("  ", parameters) == {}
    assert parse_guesses(None, parameters) == {}
    with pytest.raises(ValueError, match="not a parameter"):
        parse_guesses("tau=1", parameters)
    with pytest.raises(ValueError, match="more initial guesses"):
        parse_guesses("1, 2, 3, 4", parameters)
    with pytest.raises(ValueError, match="'mu'"):
        parse_guesses("mu=sigma", parameters)


def test_log10_form_of_a_formula():
    assert log10_text(parse_formula("A*x**(-alpha)", ("x",))) == "log10(A) + (-alpha)*log10(x)"
    assert log10_text(parse_formula("A/sqrt(x)", ("x",))) == "log10(A) - (0.5*log10(x))"
    assert log10_text(parse_formula("a + b*x", ("x",))) == "log10(a + b * x)"

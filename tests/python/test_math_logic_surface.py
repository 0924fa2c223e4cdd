# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Surface fits, their evaluation on grids and points, and contour lines."""
import json
import math

import numpy as np
import pytest

import math_logic


def gaussian(x, y, amplitude, x0, y0, sx, sy, theta):
    dx, dy = x - x0, y - y0
    along = dx * math.cos(theta) + dy * math.sin(theta)
    across = -dx * math.sin(theta) + dy * math.cos(theta)
    return amplitude * np.exp(-(along**2 / (2 * sx**2) + across**2 / (2 * sy**2)))


def scattered(seed=1, n=2500):
    rng = np.random.default_rng(seed)
    return rng.uniform(-5.0, 5.0, n), rng.uniform(-5.0, 5.0, n), rng


def test_rotated_gaussian_is_recovered_within_its_errors():
    x, y, rng = scattered()
    truth = dict(amplitude=4.0, x0=1.0, y0=-0.5, sigma_x=1.6, sigma_y=0.7, theta=0.6, offset=1.0)
    z = 1.0 + gaussian(x, y, 4.0, 1.0, -0.5, 1.6, 0.7, 0.6) + rng.normal(0.0, 0.05, x.size)
    z[0] = np.nan
    result = math_logic.fit_gaussian_2d(x=x, y=y, z=z)
    for key, value in truth.items():
        assert abs(result[key] - value) < 4 * result[key + "_err"], key
    assert result["n_points"] == x.size - 1 and isinstance(result["n_points"], int)
    assert result["r2"] > 0.99


def test_mixture_recovers_two_gaussians_on_one_offset():
    x, y, rng = scattered(2)
    z = 0.5 + gaussian(x, y, 3.0, -2.0, 2.0, 0.6, 0.6, 0.0) + gaussian(x, y, 5.0, 2.0, -1.0, 1.2, 0.5, -0.4)
    z = z + rng.normal(0.0, 0.03, x.size)
    result = math_logic.fit_gaussian_2d_mixture(x=x, y=y, z=z, n_components=2)
    big, small = result["components"]
    assert (big["x0"], big["y0"], big["amplitude"]) == pytest.approx((2.0, -1.0, 5.0), abs=0.05)
    assert (small["x0"], small["y0"], small["amplitude"]) == pytest.approx((-2.0, 2.0, 3.0), abs=0.05)
    assert big["theta"] == pytest.approx(-0.4, abs=0.05)
    assert result["offset"] == pytest.approx(0.5, abs=0.02)


def test_custom_surface_fit_in_a_region_and_its_evaluation():
    x, y, rng = scattered(3)
    formula = "offset + amp * exp(-(((x-x0)**2)/(2*sx**2) + ((y-y0)**2)/(2*sy**2)))"
    z = 0.3 + gaussian(x, y, 2.0, 0.5, 1.0, 1.1, 0.8, 0.0) + rng.normal(0.0, 0.02, x.size)
    z[x > 4.0] = 100.0  # outside the region: must not disturb the fit
    result = math_logic.fit_custom_surface_2d(x=x, y=y, z=z, formula=formula, xmin_val=-5.0, xmax_val=4.0,
                                              ymin_val=None, ymax_val=None, user_guesses="amp=1")
    values = dict(zip(result["param_names"], result["param_values"]))
    assert values == pytest.approx({"offset": 0.3, "amp": 2.0, "x0": 0.5, "sx": 1.1, "y0": 1.0, "sy": 0.8}, abs=0.03)
    assert len(result["param_errors"]) == 6 and result["r2"] > 0.99

    grid = math_logic.evaluate_custom_surface_2d_grid(formula=formula, param_names=result["param_names"],
                                                      param_values=result["param_values"], x_min=0.0, x_max=4.0,
                                                      y_min=0.0, y_max=2.0, nx=4, ny=2)
    # rows of constant y, at cell centres: point i*nx + j is (0.5 + j, 0.5 + i)
    centres = [(0.5 + j, 0.5 + i) for i in range(2) for j in range(4)]
    points = math_logic.evaluate_custom_surface_2d_points(formula=formula, param_names=result["param_names"],
                                                          param_values=result["param_values"],
                                                          x_values=[c[0] for c in centres],
                                                          y_values=[c[1] for c in centres])
    assert grid == pytest.approx(points)
    assert len(grid) == 8
    with pytest.raises(ValueError, match="sy"):
        math_logic.evaluate_custom_surface_2d_points(formula=formula, param_names=["offset"], param_values=[1.0],
                                                     x_values=[0.0], y_values=[0.0])


def contour_levels(text):
    parsed = json.loads(text)
    assert set(parsed) == {"levels", "segments"} and len(parsed["levels"]) == len(parsed["segments"])
    return parsed


def test_gaussian_contours_are_the_analytic_ellipses():
    text = math_logic.gaussian2d_contours(amplitude=2.0, x0=1.0, y0=-1.0, sigma_x=2.0, sigma_y=1.0, theta=0.3,
                                          offset=0.5, x_min=-9.0, x_max=11.0, y_min=-11.0, y_max=9.0,
                                          levels=[1.5, 0.5 + 2.0 * math.exp(-0.5)], nx=300, ny=300)
    parsed = contour_levels(text)
    assert parsed["levels"] == pytest.approx([1.5, 0.5 + 2.0 * math.exp(-0.5)])  # ascending
    for level, lines in zip(parsed["levels"], parsed["segments"]):
        assert len(lines) == 1  # one closed ellipse per level
        points = np.array(lines[0]).reshape(-1, 2)
        values = 0.5 + gaussian(points[:, 0], points[:, 1], 2.0, 1.0, -1.0, 2.0, 1.0, 0.3)
        np.testing.assert_allclose(values, level, atol=2e-3)


def test_mixture_and_grid_contours():
    text = math_logic.gaussian2d_mixture_contours(amplitudes=[1.0, 1.0], x0s=[-3.0, 3.0], y0s=[0.0, 0.0],
                                                  sigma_xs=[1.0, 1.0], sigma_ys=[1.0, 1.0], thetas=[0.0, 0.0],
                                                  offset=0.0, x_min=-8.0, x_max=8.0, y_min=-5.0, y_max=5.0,
                                                  levels=[0.5], nx=200, ny=120)
    assert len(contour_levels(text)["segments"][0]) == 2  # two separate rings
    nx, ny = 50, 40
    xs = -1.0 + 2.0 * (np.arange(nx) + 0.5) / nx
    ys = -1.0 + 2.0 * (np.arange(ny) + 0.5) / ny
    grid_x, grid_y = np.meshgrid(xs, ys)
    z = grid_x**2 + grid_y**2
    z[0, 0] = np.nan
    parsed = contour_levels(math_logic.grid_contours(grid_x.ravel(), grid_y.ravel(), z.ravel(), nx, ny,
                                                     np.array([0.25, 0.5])))
    ring = np.array(parsed["segments"][0][0]).reshape(-1, 2)
    np.testing.assert_allclose(np.hypot(ring[:, 0], ring[:, 1]), 0.5, atol=0.01)
    with pytest.raises(ValueError, match="50 x 40"):
        math_logic.grid_contours(grid_x.ravel()[:-1], grid_y.ravel()[:-1], z.ravel()[:-1], nx, ny, np.array([0.5]))


@pytest.mark.parametrize("formula", [
    "__import__('os').system('touch {marker}')",
    "a*x + open('{marker}', 'w').close()",
    "a*x + (lambda: __import__('pathlib').Path('{marker}').touch())()",
])
def test_a_stored_hostile_surface_formula_is_refused_and_runs_nothing(tmp_path, formula):
    # A document's custom fit is evaluated without a user action when the heat map is shown.
    marker = tmp_path / "made-by-formula"
    with pytest.raises(ValueError):
        math_logic.evaluate_custom_surface_2d_grid(formula.format(marker=marker), ["a"], [1.0], 0, 1, 0, 1, 4, 4)
    assert not marker.exists()

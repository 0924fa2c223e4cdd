# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""The interpreter the engine embeds has the numeric stack the analyses rely on."""
import sys


def test_debian_python_with_numeric_stack():
    import numpy as np
    import scipy.optimize
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    assert sys.version_info[:2] >= (3, 11)
    # A tiny fit proves SciPy's compiled parts load, not only its package folder.
    x = np.linspace(0.0, 1.0, 20)
    params, _ = scipy.optimize.curve_fit(lambda t, a, b: a * t + b, x, 3.0 * x + 1.0)
    assert np.allclose(params, [3.0, 1.0])

    fig, ax = plt.subplots()
    ax.plot(x, x)
    fig.canvas.draw()
    assert matplotlib.get_backend().lower() == "agg"
    plt.close(fig)

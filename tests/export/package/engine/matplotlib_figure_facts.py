# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Runs a package script as its user would and prints, as one line of JSON, what the figure
holds: where its texts and legends lie, how wide its bars are, the levels of its contours,
the polygons of its 3D surfaces and the sizes of its markers.

    python3 matplotlib_figure_facts.py SCRIPT [--picture PNG] [--animated]

A static script saves its figure to a file beside the picture; an animated one is run under
the name "__korvane_test__", which builds the animation without playing it, and is shown at
its middle frame. --picture saves the figure 800 pixels wide as well.
"""
import argparse
import json
import runpy
import sys
from pathlib import Path

import matplotlib

matplotlib.use('Agg')

from matplotlib.axes import Axes  # noqa: E402
from matplotlib.collections import PathCollection  # noqa: E402
from matplotlib.container import BarContainer  # noqa: E402
from mpl_toolkits.mplot3d.art3d import Poly3DCollection  # noqa: E402

contour_levels = []


def recording_levels(draw):
    def wrapper(self, *args, **kwargs):
        drawn = draw(self, *args, **kwargs)
        contour_levels.append([float(level) for level in drawn.levels])
        return drawn
    return wrapper


# 3D axes draw their contours through these as well.
Axes.contour = recording_levels(Axes.contour)
Axes.tricontour = recording_levels(Axes.tricontour)


def box(artist, renderer):
    extent = artist.get_window_extent(renderer)
    return [extent.x0, extent.y0, extent.x1, extent.y1]


def shown_texts(axes):
    texts = [axes.title, axes._left_title, axes._right_title, *axes.texts]
    for axis in (getattr(axes, name, None) for name in ('xaxis', 'yaxis', 'zaxis')):
        if axis is None:
            continue
        texts.append(axis.label)
        # The ticks that are drawn: those inside the view.
        for tick in axis._update_ticks():
            texts += [tick.label1, tick.label2]
    return [text for text in texts if text.get_visible() and text.get_text().strip()]


def axes_facts(axes, renderer):
    legend = axes.get_legend()
    return {
        'box': box(axes, renderer),
        'colorbar': getattr(axes, '_colorbar', None) is not None,
        'texts': [{'text': text.get_text(), 'box': box(text, renderer)} for text in shown_texts(axes)],
        'legend': box(legend, renderer) if legend is not None and legend.get_visible() else None,
        'bar_widths': [float(bar.get_width()) for container in axes.containers
                       if isinstance(container, BarContainer) for bar in container.patches],
        'surface_polygons': sum(len(collection.get_paths()) for collection in axes.collections
                                if isinstance(collection, Poly3DCollection)),
        # Markers drawn by scatter: contour lines are path collections without sizes.
        'marker_sizes': [[float(size) for size in collection.get_sizes()] for collection in axes.collections
                         if isinstance(collection, PathCollection) and len(collection.get_sizes())],
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('script', type=Path)
    parser.add_argument('--picture', type=Path)
    parser.add_argument('--animated', action='store_true')
    options = parser.parse_args()
    script = str(options.script.resolve())
    if options.animated:
        sys.argv = [script]
        names = runpy.run_path(script, run_name='__korvane_test__')
        names['update'](len(names['data']['times']) // 2)
    else:
        saved = options.script.with_suffix('.saved.png')
        sys.argv = [script, '--save', str(saved)]
        names = runpy.run_path(script, run_name='__main__')
    figure = names['fig']
    if options.picture:
        figure.savefig(options.picture, dpi=800 / figure.get_figwidth())
    figure.canvas.draw()
    renderer = figure.canvas.get_renderer()
    print(json.dumps({
        'figure': [figure.bbox.x0, figure.bbox.y0, figure.bbox.x1, figure.bbox.y1],
        'dpi': figure.dpi,
        'axes': [axes_facts(axes, renderer) for axes in figure.axes],
        'contour_levels': contour_levels,
    }))


if __name__ == '__main__':
    main()

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// What the figure of a package's script holds once it ran as its user runs it: the facts that
// matplotlib_figure_facts.py prints, and boxes to compare them by.

#include "export/package/MatplotlibPackageTestSupport.h"
#include "model/coding/Json.h"

#include <QtCore/QRectF>

namespace korvane::test {

/// The facts of the figure of @p script in @p folder (see matplotlib_figure_facts.py for
/// @p options); null with a failed test when the script or the facts failed.
inline model::Json figureFacts(const QString &folder, const QString &script, const QStringList &options = {})
{
    const PackageScriptRun run = runPackageScript(folder,
        QStringList {sourcePath(QStringLiteral("tests/export/package/engine/matplotlib_figure_facts.py")), script}
            + options);
    if (run.exitCode != 0) {
        ADD_FAILURE() << run.output.toStdString();
        return {};
    }
    const QString last = run.output.trimmed().split(QLatin1Char('\n')).last();
    try {
        return model::parseJson(last.toUtf8());
    } catch (const model::CodingError &) {
        ADD_FAILURE() << "no facts: " << run.output.toStdString();
        return {};
    }
}

/// A box [x0, y0, x1, y1] of the facts, in pixels.
inline QRectF factsBox(const model::Json &box)
{
    const double x0 = box.at(0).get<double>(), y0 = box.at(1).get<double>();
    return {x0, y0, box.at(2).get<double>() - x0, box.at(3).get<double>() - y0};
}

/// Whether @p inner lies inside @p outer, give or take a pixel of rounding.
inline bool liesInside(const QRectF &inner, const QRectF &outer)
{
    return outer.adjusted(-1, -1, 1, 1).contains(inner);
}

} // namespace korvane::test

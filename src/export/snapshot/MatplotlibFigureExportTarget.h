// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::exporting {

/// One figure offered for matplotlib export.
struct MatplotlibFigureExportTarget
{
    /// The figure's name as the figure list shows it.
    QString name;
    /// What the figure holds, such as "1 plot" or "3 heat-map plots".
    QString detail;
    QUuid figureID;

    /// "figure:" followed by the upper-case figure UUID; survives a rename.
    QString id() const { return QStringLiteral("figure:") + figureID.toString(QUuid::WithoutBraces).toUpper(); }

    friend bool operator==(const MatplotlibFigureExportTarget &, const MatplotlibFigureExportTarget &) = default;
};

} // namespace korvane::exporting

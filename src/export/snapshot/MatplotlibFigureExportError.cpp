// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibFigureExportError.h"

namespace korvane::exporting {

QString MatplotlibFigureExportError::errorDescription() const
{
    switch (m_kind) {
    case Kind::unsupportedFigure:
        return QStringLiteral("This figure cannot yet be exported to Matplotlib. ") + m_detail;
    case Kind::missingData:
        return QStringLiteral("The figure data could not be resolved. ") + m_detail;
    case Kind::inconsistentData:
        return QStringLiteral("The figure data is inconsistent. ") + m_detail;
    case Kind::validationFailed:
        return QStringLiteral("The generated Matplotlib package could not be validated. ") + m_detail;
    case Kind::figureNotFound:
        return QStringLiteral("The selected figure no longer exists.");
    case Kind::noVisiblePlot:
        return QStringLiteral("The selected figure has no visible configured plot to export.");
    case Kind::invalidFileName:
        return QStringLiteral("Choose a file name containing at least one letter or number.");
    }
    return {};
}

} // namespace korvane::exporting

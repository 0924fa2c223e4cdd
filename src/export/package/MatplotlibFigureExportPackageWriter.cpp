// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/package/MatplotlibFigureExportPackageWriter.h"

#include <QtCore/QMetaObject>

namespace korvane::exporting {

void MatplotlibFigureExportPackageWriter::write(const MatplotlibFigureExportSnapshot &, const QString &, const QString &,
    python::PythonEngine *, const Hooks &, QObject *context, MatplotlibExportCompletion<MatplotlibPackageLocations> done)
{
    QMetaObject::invokeMethod(context,
        [done = std::move(done)] {
            done(MatplotlibFigureExportError::unsupportedFigure(QStringLiteral("The package writer is not built yet.")));
        },
        Qt::QueuedConnection);
}

} // namespace korvane::exporting

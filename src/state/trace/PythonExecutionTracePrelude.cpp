// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTracePrelude.h"

#include <QtCore/QFile>

namespace korvane::state {

namespace {

// Built into the library from resources/python/ (see src/state/CMakeLists.txt).
QString resourceText(const QString &name)
{
    QFile file(QStringLiteral(":/korvane/python/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The trace prelude resource %s is missing from the build", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// The formula whitelist module without its header comments and docstring: its imports on.
QString formulaWhitelist()
{
    const QString module = resourceText(QStringLiteral("_ml_formula.py"));
    const qsizetype imports = module.indexOf(QLatin1String("\nimport "));
    return QStringLiteral(
               "# The formula whitelist of Korvane's analyses: formulas are read with ast and vetted, never\n"
               "# evaluated as text.\n")
        + module.mid(imports + 1).trimmed();
}

QString assembledPrelude()
{
    const QString file = resourceText(QStringLiteral("trace_prelude.py"));
    QString prelude = file.mid(file.indexOf(QLatin1String("# %% Korvane trace prelude")));
    prelude.replace(QLatin1String("# korvane-trace-include: _ml_formula.py"), formulaWhitelist());
    return prelude.trimmed();
}

} // namespace

QString pythonExecutionTracePrelude()
{
    static const QString prelude = assembledPrelude();
    return prelude;
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/VariablesTextExport.h"

#include "model/text/NumberText.h"

#include <QtCore/QSaveFile>

#include <algorithm>
#include <cmath>

namespace korvane::state::VariablesTextExport {

QList<model::Variable> exportedVariables(const QList<model::Variable> &variables, const QSet<QUuid> &selection)
{
    QList<model::Variable> exported;
    for (const model::Variable &variable : variables) {
        if (selection.contains(variable.id))
            exported.append(variable);
    }
    return exported;
}

QString suggestedFileName(const QList<model::Variable> &exported)
{
    QStringList names;
    for (const model::Variable &variable : exported)
        names.append(variable.name);
    return names.join(u'_') + QStringLiteral(".txt");
}

qsizetype rowCount(const QList<model::Variable> &exported)
{
    qsizetype rows = 0;
    for (const model::Variable &variable : exported)
        rows = std::max(rows, variable.data().size());
    return rows;
}

QString fileText(const QList<model::Variable> &exported)
{
    QStringList header;
    for (const model::Variable &variable : exported) {
        QString name = variable.name;
        // A tab or line break would split the header into cells the data lines do not have.
        name.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        header.append(name);
    }
    QStringList lines {header.join(u'\t')};
    const qsizetype rows = rowCount(exported);
    for (qsizetype row = 0; row < rows; ++row) {
        QStringList cells;
        for (const model::Variable &variable : exported) {
            const QList<double> &data = variable.data();
            cells.append(row < data.size() && !std::isnan(data[row]) ? model::formatShortest(data[row]) : QString());
        }
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n');
}

std::optional<QString> writeFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace korvane::state::VariablesTextExport

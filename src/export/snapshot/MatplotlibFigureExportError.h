// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::exporting {

/// The failure of any step of a matplotlib export. The first four kinds carry a detail text.
class MatplotlibFigureExportError
{
public:
    enum class Kind {
        unsupportedFigure,
        missingData,
        inconsistentData,
        validationFailed,
        figureNotFound,
        noVisiblePlot,
        invalidFileName,
    };

    static MatplotlibFigureExportError unsupportedFigure(const QString &detail)
    {
        return {Kind::unsupportedFigure, detail};
    }
    static MatplotlibFigureExportError missingData(const QString &detail) { return {Kind::missingData, detail}; }
    static MatplotlibFigureExportError inconsistentData(const QString &detail)
    {
        return {Kind::inconsistentData, detail};
    }
    static MatplotlibFigureExportError validationFailed(const QString &detail)
    {
        return {Kind::validationFailed, detail};
    }
    static MatplotlibFigureExportError figureNotFound() { return {Kind::figureNotFound, {}}; }
    static MatplotlibFigureExportError noVisiblePlot() { return {Kind::noVisiblePlot, {}}; }
    static MatplotlibFigureExportError invalidFileName() { return {Kind::invalidFileName, {}}; }

    Kind kind() const { return m_kind; }
    /// Empty for the kinds without a detail.
    const QString &detail() const { return m_detail; }

    /// The message the user sees; never empty.
    QString errorDescription() const;

    friend bool operator==(const MatplotlibFigureExportError &, const MatplotlibFigureExportError &) = default;

private:
    MatplotlibFigureExportError(Kind kind, const QString &detail)
        : m_kind(kind)
        , m_detail(detail)
    { }

    Kind m_kind;
    QString m_detail;
};

} // namespace korvane::exporting

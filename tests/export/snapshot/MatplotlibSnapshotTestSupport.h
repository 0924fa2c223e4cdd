// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// An application state whose active figure is an XY figure, with helpers to add variables and
// cards and to run an export to its end.

#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "state/core/AppStateTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

namespace korvane::test {

/// A variable named @p name holding @p data, added to @p appState.
inline QUuid addVariable(state::AppState &appState, const char *name, QList<double> data)
{
    model::Variable made = variable(name);
    made.id = QUuid::createUuid();
    made.setData(std::move(data));
    appState.variables.edit([&](QList<model::Variable> &list) { list.append(made); });
    return made.id;
}

class MatplotlibSnapshotTest : public AppStateTest
{
protected:
    /// A variable named @p name holding @p data, added to the state.
    QUuid addVariable(const char *name, QList<double> data)
    {
        return test::addVariable(appState, name, std::move(data));
    }

    /// An XY card plotting @p y against @p x, added to the state and to the active figure.
    model::XYPlotCard addXYCard(
        std::optional<QUuid> x, std::optional<QUuid> y, const std::function<void(model::XYPlotCard &)> &change = {})
    {
        model::XYPlotCard card(x, y);
        card.id = QUuid::createUuid();
        if (change)
            change(card);
        appState.xyPlotCards.edit([&](QList<model::XYPlotCard> &list) { list.append(card); });
        appState.addCardToFigure(figureId, {model::FigureCardKind::xy, card.id});
        return card;
    }

    model::Figure figure() const { return *figures.figure(figureId); }

    /// The outcome of exporting the figure @p id, after its completion ran.
    exporting::MatplotlibExportOutcome<exporting::MatplotlibFigureExportSnapshot> exportFigure(const QUuid &id)
    {
        return run([&](auto done) {
            exporting::MatplotlibFigureSnapshotBuilder::buildFigure(id, appState, 1, 1, &context, done);
        });
    }
    exporting::MatplotlibExportOutcome<exporting::MatplotlibFigureExportSnapshot> exportTarget(const QString &targetID)
    {
        return run([&](auto done) {
            exporting::MatplotlibFigureSnapshotBuilder::snapshot(targetID, appState, &context, done);
        });
    }
    /// The XY payload of exporting the active figure; a failed test when the export failed.
    exporting::MatplotlibStaticXYSnapshot exportedXY()
    {
        const auto outcome = exportFigure(figureId);
        if (!outcome.isSuccess()) {
            ADD_FAILURE() << outcome.failure().description.toStdString();
            return {};
        }
        return std::get<exporting::MatplotlibStaticXYSnapshot>(outcome.value().payload);
    }
    /// The error of exporting the active figure; a failed test when it succeeded.
    exporting::MatplotlibFigureExportError exportError(const QUuid &id)
    {
        const auto outcome = exportFigure(id);
        if (outcome.isSuccess() || !outcome.failure().exportError) {
            ADD_FAILURE() << "the export did not fail with an export error";
            return exporting::MatplotlibFigureExportError::invalidFileName();
        }
        return *outcome.failure().exportError;
    }
    exporting::MatplotlibFigureExportError exportError() { return exportError(figureId); }

    /// The error of building the active figure's XY payload from all its entries, past the
    /// dispatch's visibility filter; a failed test when it succeeded.
    exporting::MatplotlibFigureExportError staticFigureError()
    {
        try {
            exporting::MatplotlibFigureSnapshotBuilder::buildStaticFigure(figure(), figure().cardEntries, appState);
        } catch (const exporting::MatplotlibFigureExportError &error) {
            return error;
        }
        ADD_FAILURE() << "the build did not fail";
        return exporting::MatplotlibFigureExportError::invalidFileName();
    }

    /// Adds the card to the active figure.
    void addEntry(model::FigureCardKind kind, const QUuid &id) { appState.addCardToFigure(figureId, {kind, id}); }
    void hide(model::AnalysisCardKind kind, const QUuid &id, const model::FigureOutputKey &output)
    {
        appState.setFigureLayerVisibility({figureId, {kind, id}, output}, false, nullptr);
    }
    /// The XY payload of the active figure built from all its entries, past the dispatch's
    /// visibility filter; a failed test when the build failed.
    exporting::MatplotlibStaticXYSnapshot builtStaticFigure()
    {
        try {
            const auto snapshot = exporting::MatplotlibFigureSnapshotBuilder::buildStaticFigure(
                figure(), figure().cardEntries, appState);
            return std::get<exporting::MatplotlibStaticXYSnapshot>(snapshot.payload);
        } catch (const exporting::MatplotlibFigureExportError &error) {
            ADD_FAILURE() << error.errorDescription().toStdString();
            return {};
        }
    }
    static QStringList seriesLabels(const QList<exporting::MatplotlibSeriesSnapshot> &series)
    {
        QStringList result;
        for (const exporting::MatplotlibSeriesSnapshot &each : series)
            result.append(each.label);
        return result;
    }
    static exporting::MatplotlibFigureExportError missingData(const char *detail)
    {
        return exporting::MatplotlibFigureExportError::missingData(QString::fromUtf8(detail));
    }

    const QUuid figureId = figures.figures().first().id;
    QObject context;

private:
    template <typename Start>
    exporting::MatplotlibExportOutcome<exporting::MatplotlibFigureExportSnapshot> run(const Start &start)
    {
        std::optional<exporting::MatplotlibExportOutcome<exporting::MatplotlibFigureExportSnapshot>> outcome;
        start([&](exporting::MatplotlibExportOutcome<exporting::MatplotlibFigureExportSnapshot> delivered) {
            outcome.emplace(std::move(delivered));
        });
        EXPECT_FALSE(outcome) << "the completion ran before the call returned";
        QElapsedTimer clock;
        clock.start();
        while (!outcome && clock.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (!outcome)
            return exporting::MatplotlibFigureExportError::missingData(QStringLiteral("no completion"));
        return std::move(*outcome);
    }
};

} // namespace korvane::test

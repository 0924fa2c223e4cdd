// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChartGrid.h"

#include "model/plot3d/SurfaceFunctionSampleEvaluator.h"
#include "model/results/HeatMapChart.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThreadPool>

#include <algorithm>

namespace korvane::render::HeatMapChart {

namespace {

/// The sampling of the card's z function over its X and Y variables, or none when the function
/// (of a surface kind) or a variable is missing or the function cannot be sampled.
std::optional<model::SurfaceFunctionSampleRequest> heatMapGridFunctionRequest(const model::HeatMapCard &card,
    const QList<model::Variable> &variables, const QList<model::DerivedFunction> &derivedFunctions)
{
    const auto function = std::find_if(derivedFunctions.cbegin(), derivedFunctions.cend(),
        [&](const model::DerivedFunction &f) { return f.id == *card.zFunctionId && model::isSurface(f.kind); });
    const auto withId = [&](const std::optional<QUuid> &id) {
        return std::find_if(variables.cbegin(), variables.cend(), [&](const model::Variable &v) { return v.id == id; });
    };
    const auto x = withId(card.xVariableId);
    const auto y = withId(card.yVariableId);
    if (function == derivedFunctions.cend() || x == variables.cend() || y == variables.cend())
        return std::nullopt;
    return model::SurfaceFunctionSampleRequest::make(*function, *x, *y);
}

} // namespace

void prepareGridData(const model::HeatMapCard &card, const QList<model::Variable> &variables,
    const QList<model::DerivedFunction> &derivedFunctions,
    const std::optional<model::SpectrogramResult> &spectrogramResult, QObject *context,
    std::function<void(model::HeatMapData)> done)
{
    const QPointer<QObject> receiver(context);
    // Posted to the application object, so the receiver is checked on its own (main) thread.
    auto deliver = [receiver, done = std::move(done)](model::HeatMapData grid) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver, done, grid = std::move(grid)] {
                if (receiver)
                    done(grid);
            },
            Qt::QueuedConnection);
    };
    if (card.purpose == model::HeatMapCardPurpose::spectrogram) {
        QThreadPool::globalInstance()->start([card, variables, spectrogramResult, deliver = std::move(deliver)] {
            deliver(model::HeatMapChart::generateGridData(card, variables, std::nullopt, spectrogramResult));
        });
        return;
    }
    std::optional<model::SurfaceFunctionSampleRequest> request;
    if (card.zFunctionId) {
        request = heatMapGridFunctionRequest(card, variables, derivedFunctions);
        if (!request) {
            deliver(model::HeatMapData {});
            return;
        }
    }
    // The function's z values, one per point pair, take the place of a z variable.
    QThreadPool::globalInstance()->start([card, variables, request = std::move(request), deliver = std::move(deliver)] {
        std::optional<QList<double>> zValues;
        if (request)
            zValues = model::SurfaceFunctionSampleEvaluator::evaluate(*request)->zValues;
        deliver(model::HeatMapChart::generateGridData(card, variables, zValues));
    });
}

} // namespace korvane::render::HeatMapChart

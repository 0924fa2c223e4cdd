// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChartGrid.h"

#include "model/results/HeatMapChart.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThreadPool>

namespace korvane::render::HeatMapChart {

void prepareGridData(const model::HeatMapCard &card, const QList<model::Variable> &variables,
    const QList<model::DerivedFunction> &, QObject *context, std::function<void(model::HeatMapData)> done)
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
    if (card.purpose == model::HeatMapCardPurpose::spectrogram || card.zFunctionId) {
        deliver(model::HeatMapData {});
        return;
    }
    QThreadPool::globalInstance()->start([card, variables, deliver = std::move(deliver)] {
        deliver(model::HeatMapChart::generateGridData(card, variables));
    });
}

} // namespace korvane::render::HeatMapChart

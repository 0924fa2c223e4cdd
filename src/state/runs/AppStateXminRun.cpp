// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/runs/AnalysisRunFrame_p.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <chrono>
#include <memory>

namespace korvane::state {

namespace {

using namespace std::chrono_literals;

/// Copies the progress text the sweep publishes into `xminProgress`: at once, then every
/// tenth of a second until stopped, writing only when the text changed.
class XminProgressPoller
{
public:
    explicit XminProgressPoller(AppState &state)
        : m_state(state)
        , m_timer(new QTimer(&state))
    {
        m_timer->setInterval(100ms);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { poll(); });
    }
    ~XminProgressPoller() { delete m_timer.data(); }
    XminProgressPoller(const XminProgressPoller &) = delete;
    XminProgressPoller &operator=(const XminProgressPoller &) = delete;

    void start()
    {
        poll();
        m_timer->start();
    }
    void stop()
    {
        if (m_timer)
            m_timer->stop();
    }

private:
    void poll()
    {
        // The engine keeps the text behind a lock; an empty text means none was published.
        const python::PythonEngine *engine = m_state.pythonEngine();
        const QString text = engine ? engine->progressText() : QString();
        if (!text.isEmpty() && text != m_state.xminProgress())
            m_state.xminProgress.set(text);
    }

    AppState &m_state;
    QPointer<QTimer> m_timer;
};

} // namespace

void AppState::computeXminTest(const model::Variable &variable, const QString &distributionType,
    std::optional<std::pair<double, double>> xminRange, std::optional<double> xmax, bool detailedSweep,
    AnalysisRunCompletion<model::XminTestResult> done, const AnalysisRunTask &task)
{
    // An earlier error stays on show while the sweep runs; only a failure replaces it.
    const AnalysisRunFrame frame(*this, {.clearsErrorMessage = false}, QStringLiteral("Xmin test failed: "));
    frame.begin();
    xminProgress.set(QStringLiteral("Estimating xmin..."));
    auto poller = std::make_shared<XminProgressPoller>(*this);
    poller->start();
    finishWithEngineCall<model::XminTestResult>(
        frame, task,
        [=, data = variable.data(), name = variable.name, id = variable.id](
            python::PythonEngine &engine, QObject *context, auto answer) {
            return engine.computeXminVsKS(
                id, name, data, distributionType, xminRange, xmax, detailedSweep, context, std::move(answer));
        },
        [](model::XminTestResult result) { return result; }, std::move(done),
        [this, poller] {
            // Stopped first, so that no late poll writes after the text is emptied.
            poller->stop();
            xminProgress.set(QString());
        });
}

} // namespace korvane::state

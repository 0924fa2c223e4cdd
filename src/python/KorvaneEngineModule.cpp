// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/KorvaneEngineModule.h"

#include "python/TailSweepKernel.h"

#include <pybind11/embed.h>

#include <string>

namespace korvane::python {

namespace {

// The interpreter, and so its built-in modules, exist once per process; so does this link.
std::mutex attachLock;
std::shared_ptr<EngineControl> attachedControl;
std::atomic<EngineControl *> activeControl {nullptr};

} // namespace

void attachKorvaneEngineModule(std::shared_ptr<EngineControl> control)
{
    std::lock_guard guard(attachLock);
    activeControl.store(control.get());
    // Kept until replaced, so the module never reads a control that is gone.
    attachedControl = std::move(control);
}

} // namespace korvane::python

// Registered as a built-in module when this file is linked, before any interpreter starts.
PYBIND11_EMBEDDED_MODULE(korvane_engine, module)
{
    using korvane::python::activeControl;
    module.doc() = "The embedding application's stop flag and progress text for the running analysis.";
    module.def(
        "cancel_requested",
        [] {
            const auto *control = activeControl.load();
            return control != nullptr && control->cancelRequested.load();
        },
        "True once the application has asked the running analysis to stop.");
    module.def(
        "set_progress",
        [](const std::string &text) {
            if (auto *control = activeControl.load())
                control->setProgress(QString::fromStdString(text));
        },
        pybind11::arg("text"), "Publishes a progress text for the running analysis.");
    module.def(
        "set_fit_thread",
        [](unsigned long long ident) {
            if (auto *control = activeControl.load())
                control->fitThread.store(ident);
        },
        pybind11::arg("ident"), "Names the thread of a running formula fit, so a stop can interrupt it; 0: none.");
    korvane::python::addTailSweepKernel(module, [] { return activeControl.load(); });
}

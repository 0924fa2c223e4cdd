// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/PythonEngineError.h"

#include <utility>

namespace korvane::python {

PythonEngineError::PythonEngineError(Case errorCase)
    : PythonEngineError(errorCase, {}, 0)
{ }

PythonEngineError::PythonEngineError(Case errorCase, QString text, int number)
    : m_case(errorCase)
    , m_text(std::move(text))
    , m_number(number)
{
    m_what = errorDescription().toStdString();
}

QString PythonEngineError::errorDescription() const
{
    // Numbers are plain decimal digits: QString::number never groups and ignores the locale.
    switch (m_case) {
    case Case::runtimeUnavailable:
    case Case::spectralFailed:
    case Case::peakFittingFailed:
        return m_text;
    case Case::xminDiagnosticFailed:
        return QStringLiteral("Xmin diagnostic failed: ") + m_text;
    case Case::assistantTimedOut:
        return QStringLiteral("Assistant Python exceeded the ") + QString::number(m_number)
            + QStringLiteral("-second limit and was stopped. No app commands from that run were applied. Increase "
                             "the assistant script timeout in AI Provider Configuration if you want to wait longer.");
    case Case::assistantLoadedFileContextTooLarge:
        return QStringLiteral("Loaded-file context injection exceeds the maximum allowed (") + QString::number(m_number)
            + QStringLiteral(" values). This assistant Python task tried to inject too much already-loaded app data "
                             "before execution. Use a command that works from app state directly, narrow the "
                             "loaded-file scope, or run generated/synthetic-data Python without loaded-file context.");
    case Case::assistantSubprocessFailed:
        return QStringLiteral("Assistant Python subprocess failed: ") + m_text;
    case Case::notInitialized:
        return QStringLiteral("Python engine not initialized. ") + pythonRuntimeRemedy();
    case Case::binningFailed:
        return QStringLiteral("Failed to compute data binning. Check that data contains positive values.");
    case Case::fittingFailed:
        return QStringLiteral("Failed to fit model to data. Insufficient data points or poor fit.");
    case Case::xminDiagnosticCancelled:
        return QStringLiteral("Xmin diagnostic cancelled.");
    case Case::conversionFailed:
        return QStringLiteral("Failed to convert Python results to app types.");
    case Case::computationFailed:
        return QStringLiteral("Computation failed. Check console for details.");
    case Case::engineBusy:
        return QStringLiteral("Python engine is busy with another task. Please wait and try again.");
    case Case::timedOut:
        return QStringLiteral("Computation timed out. Korvane asked it to stop; other Python work stays unavailable "
                              "until it finishes. If it never finishes, quit and reopen Korvane.");
    case Case::invalidData:
        return QStringLiteral("Invalid or insufficient data provided.");
    case Case::dataTooLarge:
        return QStringLiteral("Data size exceeds maximum allowed (1,000,000 points without binning). For very large "
                              "datasets, enabling binning is recommended for better performance.");
    case Case::mismatchedDataLengths:
        return QStringLiteral("S and E data arrays must have the same length.");
    case Case::unknownError:
        return QStringLiteral("An unknown error occurred in the Python engine.");
    }
    return {};
}

QString pythonRuntimeRemedy()
{
    // The runtime is Debian's own interpreter with its numeric packages, not a bundled copy.
    return QStringLiteral("Install Debian's python3 with python3-numpy, python3-scipy, python3-pandas and "
                          "python3-matplotlib (scripts/install-deps does this), then restart Korvane.");
}

} // namespace korvane::python

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <exception>
#include <string>

namespace korvane::python {

/// The errors the Python engine raises itself, each with its fixed text for the user.
/// Errors raised inside Python and passed on unchanged are not of this type (see PythonCallError).
class PythonEngineError : public std::exception
{
public:
    enum class Case {
        // Cases with a value.
        runtimeUnavailable,
        xminDiagnosticFailed,
        spectralFailed,
        peakFittingFailed,
        assistantTimedOut,
        assistantLoadedFileContextTooLarge,
        assistantSubprocessFailed,
        // Cases without a value.
        notInitialized,
        binningFailed,
        fittingFailed,
        xminDiagnosticCancelled,
        conversionFailed,
        computationFailed,
        engineBusy,
        timedOut,
        invalidData,
        dataTooLarge,
        mismatchedDataLengths,
        unknownError,
    };

    static PythonEngineError runtimeUnavailable(const QString &text) { return {Case::runtimeUnavailable, text}; }
    static PythonEngineError xminDiagnosticFailed(const QString &text) { return {Case::xminDiagnosticFailed, text}; }
    static PythonEngineError spectralFailed(const QString &text) { return {Case::spectralFailed, text}; }
    static PythonEngineError peakFittingFailed(const QString &text) { return {Case::peakFittingFailed, text}; }
    static PythonEngineError assistantTimedOut(int seconds) { return {Case::assistantTimedOut, {}, seconds}; }
    static PythonEngineError assistantLoadedFileContextTooLarge(int limit)
    {
        return {Case::assistantLoadedFileContextTooLarge, {}, limit};
    }
    static PythonEngineError assistantSubprocessFailed(const QString &text)
    {
        return {Case::assistantSubprocessFailed, text};
    }

    /// A case without a value; the cases that carry one have their own makers above.
    PythonEngineError(Case errorCase);

    Case errorCase() const { return m_case; }
    /// The text carried by runtimeUnavailable, xminDiagnosticFailed, spectralFailed,
    /// peakFittingFailed and assistantSubprocessFailed; empty for the others.
    const QString &text() const { return m_text; }
    /// The seconds of assistantTimedOut or the limit of assistantLoadedFileContextTooLarge.
    int number() const { return m_number; }

    /// The user-facing description of the case.
    QString errorDescription() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    PythonEngineError(Case errorCase, QString text, int number = 0);

    Case m_case;
    QString m_text;
    int m_number = 0;
    std::string m_what;
};

/// What the user can do when the Python runtime is missing or never started: the sentence the
/// engine's runtime messages end with.
QString pythonRuntimeRemedy();

} // namespace korvane::python

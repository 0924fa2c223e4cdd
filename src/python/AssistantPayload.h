// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "python/AssistantCodeRequest.h"
#include "python/AssistantPythonExecutionResult.h"

#include <QtCore/QByteArray>

namespace korvane::python {

/// Most loaded-file values (texts and numbers of all files together) one request may carry.
inline constexpr qsizetype assistantLoadedFileValueLimit = 1000000;

/// The compact JSON request the runner reads on its standard input: "code", "loaded_files" and
/// "files" (the loaded tables in two forms, empty unless injected), "variables",
/// "categorical_variables", "assistant_context", "working_folder", "undo_folder",
/// "workspace_writable". A non-finite number is written {"__korvane_nonfinite__": "nan" |
/// "positive_infinity" | "negative_infinity"}. Throws
/// PythonEngineError::assistantLoadedFileContextTooLarge once the loaded-file values counted
/// after a whole file exceed the limit. Any thread.
QByteArray assistantRequestPayload(const AssistantCodeRequest &request);

/// Reads the runner's reply: "output" and the optional "error" object. Throws PythonCallError
/// with the JSON reader's message when the reply is no JSON, and assistantSubprocessFailed when
/// it is JSON but no object.
AssistantPythonExecutionResult readAssistantReply(const QByteArray &reply);

} // namespace korvane::python

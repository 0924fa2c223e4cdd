// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "python/AssistantCodeRequest.h"
#include "python/AssistantPythonExecutionResult.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <utility>

namespace korvane::python {

/// Most loaded-file values (texts and numbers of all files together) one request may carry.
inline constexpr qsizetype assistantLoadedFileValueLimit = 1000000;

/// The numbers as JSON, a non-finite one as {"__korvane_nonfinite__": "nan" | "positive_infinity"
/// | "negative_infinity"}.
model::Json assistantJSONNumberArray(const QList<double> &values);

/// The two forms of the loaded files, "loaded_files" and "files", one entry per file in order.
/// Throws PythonEngineError::assistantLoadedFileContextTooLarge once the values counted after
/// a whole file exceed the limit.
std::pair<model::Json, model::Json> assistantLoadedFilePayloads(const QList<DataFile> &files);

/// The compact JSON request the runner reads on its standard input. Throws as above.
QByteArray assistantRequestPayload(const AssistantCodeRequest &request);

/// Reads the runner's reply: "output" and the optional "error" object. Throws PythonCallError
/// with the JSON reader's message when the reply is no JSON, and assistantSubprocessFailed when
/// it is JSON but no object.
AssistantPythonExecutionResult readAssistantReply(const QByteArray &reply);

} // namespace korvane::python

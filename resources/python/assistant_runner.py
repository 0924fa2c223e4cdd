# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""Runs the assistant's generated Python in a child process of the application.

The application writes one JSON request on standard input and reads one JSON reply on standard
output. The request carries the code and the workspace data it may use; numbers that JSON
cannot hold arrive as {"__korvane_nonfinite__": "nan" | "positive_infinity" |
"negative_infinity"} and are handed to the code as floats. The code runs as the main program
with these globals:

    loaded_files, files          the loaded tables (only when the application injects them)
    variables                    [{"id", "name", "data"}]
    categorical_variables        [{"id", "name", "data", "values"}]
    assistant_context            the assistant's context (an object or an array)
    working_folder, undo_folder  paths, or "" when there is none
    workspace_writable           whether the code may change the working folder

Everything the code prints is the reply's "output". An exception the code raises is reported
in the reply's "error" ({"type", "message", "traceback"}); the runner itself still exits with
status 0. Any other exit status means the runner failed, and its standard error says why.
"""
import builtins
import contextlib
import io
import json
import os
import sys
import traceback

NONFINITE_KEY = "__korvane_nonfinite__"
NONFINITE_VALUES = {
    "nan": float("nan"),
    "positive_infinity": float("inf"),
    "negative_infinity": float("-inf"),
}


def decode_numbers(value):
    """Turns the non-finite markers inside lists back into floats."""
    if isinstance(value, list):
        return [decode_numbers(item) for item in value]
    if isinstance(value, dict):
        if len(value) == 1 and value.get(NONFINITE_KEY) in NONFINITE_VALUES:
            return NONFINITE_VALUES[value[NONFINITE_KEY]]
        return {key: decode_numbers(item) for key, item in value.items()}
    return value


def code_globals(request):
    """The names the code sees, besides the builtins."""
    return {
        "__name__": "__main__",
        "__builtins__": builtins,
        "loaded_files": decode_numbers(request.get("loaded_files", [])),
        "files": decode_numbers(request.get("files", [])),
        "variables": decode_numbers(request.get("variables", [])),
        "categorical_variables": request.get("categorical_variables", []),
        "assistant_context": request.get("assistant_context", {}),
        "working_folder": request.get("working_folder", ""),
        "undo_folder": request.get("undo_folder", ""),
        "workspace_writable": bool(request.get("workspace_writable", False)),
    }


def run(request):
    """Runs the request's code and returns the reply object."""
    printed = io.StringIO()
    reply = {}
    with contextlib.redirect_stdout(printed):
        try:
            exec(compile(request.get("code", ""), "<assistant>", "exec"), code_globals(request))
        except SystemExit as stop:
            # The code ending itself with exit(0) or exit() is a normal end.
            if stop.code not in (None, 0):
                reply["error"] = error_object(stop)
        except BaseException as error:  # noqa: B902 - every failure of the code is reported
            reply["error"] = error_object(error)
    reply["output"] = printed.getvalue()
    return reply


def error_object(error):
    return {
        "type": type(error).__name__,
        "message": str(error),
        "traceback": "".join(traceback.format_exception(type(error), error, error.__traceback__)),
    }


def main(raw=None):
    """Answers the request (read from standard input unless given as bytes)."""
    # Only the reply goes to standard output. Whatever else would write there (a process the
    # code starts, a write to file descriptor 1) goes to standard error instead.
    reply_stream = os.fdopen(os.dup(1), "w", encoding="utf-8")
    os.dup2(2, 1)
    if raw is None:
        raw = sys.stdin.buffer.read()
    request = json.loads(raw.decode("utf-8"))
    if not isinstance(request, dict):
        print("The request is not a JSON object.", file=sys.stderr)
        return 2
    reply_stream.write(json.dumps(run(request)))
    reply_stream.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())

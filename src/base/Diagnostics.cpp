/*
 * Turns a problem into an error log line and, while a run exists, also into a count and a handler
 * call. reportProblem checks for the run before it touches the singleton.
 */
#include "base/Diagnostics.h"

#include "base/Log.h"

namespace base {

std::string_view problemName(Problem p) {
    switch (p) {
        case Problem::ScriptError:
            return "script error";
        case Problem::MissingAsset:
            return "missing asset";
        case Problem::MissingWidget:
            return "missing widget";
        case Problem::TextOverflow:
            return "text overflow";
    }
    return "problem";
}

void Diagnostics::report(Problem problem, std::string_view text) {
    ++_count;
    log::error("{}: {}", problemName(problem), text);
    // Runs last, so a handler that throws leaves the problem already counted and logged.
    if (_handler) _handler(problem, text);
}

void reportProblem(Problem problem, std::string_view text) {
    if (Run::exists()) {
        Diagnostics::getInstance().report(problem, text);
    } else {
        log::error("{}: {}", problemName(problem), text);
    }
}

}  // namespace base

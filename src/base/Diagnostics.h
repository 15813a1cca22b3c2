#pragma once
// Where the layers report the faults that a test must not let pass: a script error caught at a boundary (timer,
// touch, reply handler), a missing asset, widget or movement, a label that overflows its box. In the game they
// are logged and play goes on; a test installs a handler that fails it.

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Run.h"

namespace base {

enum class Problem {
    ScriptError,
    MissingAsset,
    MissingWidget,
    TextOverflow,
};

std::string_view problemName(Problem p);

class Diagnostics : public Singleton<Diagnostics> {
public:
    using Handler = std::function<void(Problem, std::string_view)>;

    // Logs the problem and passes it to the handler, if any.
    void report(Problem problem, std::string_view text);
    void setHandler(Handler handler) { _handler = std::move(handler); }
    [[nodiscard]] int count() const { return _count; }

private:
    friend Singleton<Diagnostics>;
    Diagnostics() = default;
    Handler _handler;
    int _count = 0;
};

// Reports a problem in the current run, or only logs it when no run is alive.
void reportProblem(Problem problem, std::string_view text);

// Runs f where nothing may escape (a destructor, a program's outermost frame): an exception from it is reported
// as a script error that names where; one thrown while reporting is dropped.
template <class F>
void guarded(std::string_view where, F&& f) noexcept {
    try {
        try {
            std::forward<F>(f)();
        } catch (const std::exception& e) {
            reportProblem(Problem::ScriptError, std::string(where) + ": " + e.what());
        } catch (...) {
            reportProblem(Problem::ScriptError, std::string(where) + ": unknown exception");
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): the report itself failed; there is nowhere left to tell
    }
}

}  // namespace base

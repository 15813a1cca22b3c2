#include "base/Run.h"

namespace base {

namespace {
// The only process-wide pointer: which run is current. Runs nest, as a test may start one inside another.
Run* g_current = nullptr;
}  // namespace

Run::Run() : _outer(g_current) {
    g_current = this;
}

Run::~Run() {
    clear();
    g_current = _outer;
}

Run& Run::current() {
    if (!g_current) throw std::logic_error("no run is alive: start a base::Run before asking for a singleton");
    return *g_current;
}

bool Run::exists() {
    return g_current != nullptr;
}

void Run::clear() {
    _ending = true;
    while (!_entries.empty()) {
        // Pop before destroying, so that a destructor looking up its neighbours sees a consistent run.
        std::shared_ptr<void> object = std::move(_entries.back().object);
        _entries.pop_back();
        for (auto it = _index.begin(); it != _index.end(); ++it) {
            if (it->second == _entries.size()) {
                _index.erase(it);
                break;
            }
        }
        object.reset();
    }
    _ending = false;
}

}  // namespace base

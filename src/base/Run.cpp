#include "base/Run.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace base {

namespace {
// The only process-wide pointer: which run is current. Runs nest, as a test may start one inside another.
Run* g_current = nullptr;
}  // namespace

Run::Run(Outer outer) : _outer(g_current), _seesOuter(outer == Outer::Seen) {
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

std::vector<std::string> Run::typeNames() const {
    std::vector<std::pair<std::size_t, std::string>> named;
    named.reserve(_index.size());
    for (const auto& [type, slot] : _index) {
        int status = 0;
        char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        named.emplace_back(slot, status == 0 && readable ? std::string(readable) : std::string(type.name()));
        std::free(readable);
    }
    std::sort(named.begin(), named.end());
    std::vector<std::string> names;
    names.reserve(named.size());
    for (auto& [slot, name] : named)
        names.push_back(std::move(name));
    return names;
}

}  // namespace base

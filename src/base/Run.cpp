#include "base/Run.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

#include "base/RunVisit.h"

namespace base {

namespace {
// The only process-wide pointer: which run is current. Runs nest, as a test may start one inside another.
Run* g_current = nullptr;
// How many singleton types have been numbered; it only grows, and holds no instance.
std::atomic<std::size_t> g_typeSlots{0};
}  // namespace

std::size_t detail::newTypeSlot() {
    return g_typeSlots.fetch_add(1, std::memory_order_relaxed);
}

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
        _bySlot[_entries.back().slot] = nullptr;
        _entries.pop_back();
        object.reset();
    }
    _ending = false;
}

RunVisit::RunVisit(Run& run) : _before(g_current) {
    g_current = &run;
}

RunVisit::~RunVisit() {
    g_current = _before;
}

void makeCurrent(Run& run) {
    g_current = &run;
}

std::vector<std::string> Run::typeNames() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries) {
        int status = 0;
        const char* mangled = entry.type->name();
        char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        names.emplace_back(status == 0 && readable ? readable : mangled);
        std::free(readable);
    }
    return names;
}

}  // namespace base

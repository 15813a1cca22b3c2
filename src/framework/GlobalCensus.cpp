/*
 * Compares the type names of the run's singletons with those seen at the previous call and writes
 * the newcomers to a text file. The level counts the calls of a series.
 */
#include "framework/GlobalCensus.h"

#include <fstream>

#include "base/Format.h"
#include "bridge/Global.h"
#include "framework/Log.h"

namespace framework {

namespace {
constexpr const char* kFileName = "collect.txt";
}

GlobalCensus::GlobalCensus() : _file(bridge::Global::getInstance().settings().dataDir / kFileName) {}

std::map<std::string, int> GlobalCensus::collect() {
    std::map<std::string, int> found;
    for (const std::string& name : base::Run::current().typeNames())
        ++found[name];
    return found;
}

void GlobalCensus::census(bool reset) {
    if (reset) {
        _level = 1;
        _previous = collect();
        return;
    }
    ++_level;
    const auto found = collect();
    // A reset sets level 1 and writes nothing, so level 2 is the series' first write and empties
    // the file; other levels append.
    std::ofstream out(_file, _level == 2 ? std::ios::trunc : std::ios::app);
    if (!out) {
        cclog("can't open file");
    } else {
        out << base::formatText("------------------------level:%d-------------------", _level) << '\n';
        for (const auto& [name, num] : found)
            if (!_previous.count(name)) out << base::formatText("name:[%s], num:%d", name, num) << '\n';
    }
    _previous = found;
}

}  // namespace framework

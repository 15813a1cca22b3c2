#pragma once
// A debugging census of what the run holds, which the running client does not call: each census after the first
// of a series writes to "collect.txt" in the data folder the names that the census before it lacked. Here the
// run's singletons stand for the script state: each is named by its type, and counts one.
//
//   GlobalCensus::getInstance().census(true);    // a new series, level 1: nothing written
//   GlobalCensus::getInstance().census(false);   // level 2: the file anew, with what came since

#include <filesystem>
#include <map>
#include <string>

#include "base/Run.h"

namespace framework {

class GlobalCensus : public base::Singleton<GlobalCensus> {
    friend base::Singleton<GlobalCensus>;

public:
    void census(bool reset);
    // Where the census writes; the data folder's "collect.txt" unless a test says otherwise.
    void setFile(std::filesystem::path file) { _file = std::move(file); }
    [[nodiscard]] int level() const { return _level; }

private:
    GlobalCensus();
    [[nodiscard]] static std::map<std::string, int> collect();

    std::filesystem::path _file;
    int _level = 0;
    std::map<std::string, int> _previous;
};

}  // namespace framework

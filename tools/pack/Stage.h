#pragma once
// A stage of the packer: it looks at content/ and plans jobs, each of which turns some source files into some
// packaged files. The driver runs the jobs on all cores and skips a job whose inputs and outputs are unchanged
// since its last run.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

struct Context {
    fs::path source;  // content/
    fs::path out;     // the asset folder that the client loads
    fs::path cache;   // the packer's own records, for incremental runs
    fs::path icons;   // the icon set's JSON, read by the art stage
};

struct Job {
    std::string label;              // shown in the progress line; unique within its stage
    std::vector<fs::path> inputs;   // every file the job reads: a change to any of them reruns the job
    std::vector<fs::path> outputs;  // every file the job writes: a missing one reruns the job
    std::function<void()> run;      // throws PackError for a bad source; runs on any thread
};

class Stage {
public:
    virtual ~Stage() = default;
    [[nodiscard]] virtual std::string name() const = 0;
    // Lists the jobs; may throw PackError when the sources cannot even be listed.
    virtual std::vector<Job> plan(const Context& context) = 0;
};

// A bad source: the packer stops with "file:line: reason" (line 0 leaves the line out).
class PackError : public std::runtime_error {
public:
    PackError(const fs::path& file, int line, const std::string& reason)
        : std::runtime_error(file.string() + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason),
          _file(file),
          _line(line),
          _reason(reason) {}
    [[nodiscard]] const fs::path& file() const { return _file; }
    [[nodiscard]] int line() const { return _line; }
    [[nodiscard]] const std::string& reason() const { return _reason; }

private:
    fs::path _file;
    int _line;
    std::string _reason;
};

// The stages, in the order they run; each stage's file adds itself to Stages.cpp's list.
std::vector<std::unique_ptr<Stage>> makeStages();

}  // namespace pack

#pragma once
// Runs the stages' jobs: on a pool of threads, skipping jobs whose records still match (see JobRecords), showing
// progress, and stopping at the first bad source. Stages run one after another, so a stage may read what an
// earlier one wrote; the jobs of one stage run side by side.

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pack/JobRecords.h"
#include "pack/Progress.h"
#include "pack/Stage.h"

namespace pack {

struct DriverOptions {
    unsigned threads = 1;
    std::string version;  // the packer's own version: a new one reruns every job
    std::FILE* stream = stderr;
    bool terminal = false;    // one rewritten progress line instead of plain lines
    std::size_t columns = 0;  // the terminal's width
};

struct DriverReport {
    std::size_t ran = 0;
    std::size_t skipped = 0;
    std::size_t removed = 0;           // outputs of earlier runs that no job writes any more
    std::optional<std::string> error;  // "file:line: reason" of the first failure
};

class Driver {
public:
    Driver(Context context, DriverOptions options);

    DriverReport run(const std::vector<std::unique_ptr<Stage>>& stages);

    // The same for one stage's jobs, already planned.
    void runJobs(const std::string& stage, std::vector<Job> jobs, DriverReport& report);

private:
    void removeStaleOutputs(DriverReport& report);
    void checkOutputs(const std::string& stage, const std::vector<Job>& jobs);
    void runOne(const std::string& stage, const Job& job, DriverReport& report);
    std::string digest(const fs::path& input);
    void fail(DriverReport& report, std::string message);

    Context _context;
    DriverOptions _options;
    JobRecords _records;
    Progress _progress;
    std::mutex _mutex;                         // guards the members below and the report
    std::map<fs::path, std::string> _digests;  // each input is read once per run
    std::map<fs::path, std::string> _writers;  // output -> the job that writes it
    bool _failed = false;
};

// "file:line: reason" with the file shown relative to the working folder where it lies inside it.
std::string describeError(const PackError& error);

}  // namespace pack

/*
 * Carries out stages in order: a stage is planned only once the jobs of the one before have
 * finished, its labels and outputs are checked for clashes, and its jobs are then shared out among
 * threads. A job whose record is still up to date is skipped. The first failure is kept in the
 * report and stops further jobs from starting, and old outputs are cleared away only after a run
 * without failure. One mutex guards what the threads share.
 */
#include "pack/Driver.h"

#include <atomic>
#include <thread>

#include "pack/ContentHash.h"

namespace pack {

std::string describeError(const PackError& error) {
    std::error_code failed;
    fs::path file = error.file();
    const fs::path here = fs::current_path(failed);
    if (!failed && file.is_absolute()) {
        // In /work, the file /work/a/b.txt becomes a/b.txt, while /other/c.txt would start with
        // ".." and so keeps its full path.
        const fs::path relative = file.lexically_relative(here);
        if (!relative.empty() && *relative.begin() != "..") file = relative;
    }
    std::string text = file.generic_string();
    if (error.line() > 0) text += ":" + std::to_string(error.line());
    return text + ": " + error.reason();
}

Driver::Driver(Context context, DriverOptions options)
    : _context(std::move(context)),
      _options(std::move(options)),
      _records(_context.cache / "jobs"),
      _progress(_options.stream, _options.terminal, _options.columns) {
    if (_options.threads == 0) _options.threads = 1;
}

DriverReport Driver::run(const std::vector<std::unique_ptr<Stage>>& stages) {
    DriverReport report;
    for (const auto& stage : stages) {
        std::vector<Job> jobs;
        try {
            jobs = stage->plan(_context);
        } catch (const PackError& error) {
            fail(report, describeError(error));
        } catch (const std::exception& error) {
            fail(report, stage->name() + ": " + error.what());
        }
        if (report.error) break;
        runJobs(stage->name(), std::move(jobs), report);
        if (report.error) break;
    }
    _progress.finish();
    // After a failure the later stages were never planned, so their outputs would be missing from
    // _writers and would wrongly count as stale.
    if (!report.error) removeStaleOutputs(report);
    return report;
}

// A renamed or deleted source must not leave its old output behind, where the game would still find it. Only
// files that an earlier run wrote are removed, and only inside the asset folder.
void Driver::removeStaleOutputs(DriverReport& report) {
    const fs::path out = _context.out.lexically_normal();
    for (const auto& old : _records.lastOutputs()) {
        const fs::path normal = old.lexically_normal();
        const fs::path inside = normal.lexically_relative(out);
        // For the folder out, out/a.png gives a.png and may go, while other/a.png gives
        // ../other/a.png and stays. An empty result means that no relative path exists, so that
        // file stays too.
        if (_writers.contains(normal) || inside.empty() || *inside.begin() == "..") continue;
        std::error_code failed;
        if (fs::remove(normal, failed)) ++report.removed;
    }
    std::vector<fs::path> outputs;
    for (const auto& [output, job] : _writers)
        outputs.push_back(output);
    _records.storeOutputs(outputs);
}

// Takes the mutex itself, so no caller may hold it. Later failures do not replace the first
// message.
void Driver::fail(DriverReport& report, std::string message) {
    std::lock_guard lock(_mutex);
    _failed = true;
    if (!report.error) report.error = std::move(message);
}

// Labels must be unique within a stage because they form the record key; outputs must be unique
// across all stages, so _writers keeps growing. It runs before the threads start and therefore
// needs no lock.
void Driver::checkOutputs(const std::string& stage, const std::vector<Job>& jobs) {
    std::set<std::string> labels;
    for (const auto& job : jobs) {
        if (!labels.insert(job.label).second)
            throw std::runtime_error(stage + ": two jobs are both called " + job.label);
        for (const auto& output : job.outputs) {
            const auto [it, fresh] = _writers.emplace(output.lexically_normal(), stage + ": " + job.label);
            if (!fresh)
                throw std::runtime_error(output.generic_string() + " is written by both " + it->second + " and " +
                                         stage + ": " + job.label);
        }
    }
}

void Driver::runJobs(const std::string& stage, std::vector<Job> jobs, DriverReport& report) {
    try {
        checkOutputs(stage, jobs);
    } catch (const std::exception& error) {
        fail(report, error.what());
        return;
    }
    _progress.begin(jobs.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (;;) {
            {
                std::lock_guard lock(_mutex);
                if (_failed) return;
            }
            // The atomic counter hands each index to exactly one thread. A failure is noticed only
            // between jobs, so those already running finish.
            const std::size_t index = next++;
            if (index >= jobs.size()) return;
            runOne(stage, jobs[index], report);
        }
    };
    // The calling thread works too: 4 threads and 2 jobs start one extra thread. With no jobs none
    // is started. The pool is declared last, so its threads are joined before the counter and the
    // worker they use go away.
    const unsigned count = std::min<std::size_t>(_options.threads, jobs.size());
    std::vector<std::jthread> pool;
    for (unsigned i = 1; i < count; ++i)
        pool.emplace_back(worker);
    worker();
}

// The lock is released while the file is hashed, so other threads are not held up. Two threads may
// then hash the same input, and the first stored value stays.
std::string Driver::digest(const fs::path& input) {
    {
        std::lock_guard lock(_mutex);
        if (auto it = _digests.find(input); it != _digests.end()) return it->second;
    }
    std::string value = hashFile(input);
    std::lock_guard lock(_mutex);
    _digests.emplace(input, value);
    return value;
}

void Driver::runOne(const std::string& stage, const Job& job, DriverReport& report) {
    const std::string what = stage + ": " + job.label;
    try {
        // The line break keeps stage "ab" with label "c" apart from stage "a" with label "bc".
        const std::string key = hashBytes(stage + '\n' + job.label);
        const std::string record =
            JobRecords::describe(_options.version, job, [this](const fs::path& input) { return digest(input); });
        if (_records.upToDate(key, record, job)) {
            _progress.skipped();
            std::lock_guard lock(_mutex);
            ++report.skipped;
            return;
        }
        // The old record goes before the job runs and the new one is stored only once every output
        // exists, so a job that fails or is cut short runs again next time.
        _records.forget(key);
        for (const auto& output : job.outputs)
            if (output.has_parent_path()) fs::create_directories(output.parent_path());
        job.run();
        for (const auto& output : job.outputs)
            if (!fs::exists(output)) throw std::runtime_error("did not write " + output.generic_string());
        _records.store(key, record);
        _progress.ran(what);
        std::lock_guard lock(_mutex);
        ++report.ran;
    } catch (const PackError& error) {
        fail(report, describeError(error));
    } catch (const std::exception& error) {
        fail(report, what + ": " + error.what());
    }
}

}  // namespace pack

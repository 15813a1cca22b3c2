/*
 * Drives pack::Driver with small jobs made up here, mostly ones that copy a text in capitals, and
 * checks which jobs run, which are skipped and how a failure ends the run. Most tests hand jobs
 * straight to runJobs; the one on stale outputs goes through run with a stage, as real packing
 * does. Every call uses a new Driver over the same folders, so what is skipped or removed must
 * follow from what earlier runs left behind. The report tells what the Driver believes it did, and
 * the runs counter what the jobs really did.
 */
#include "pack/Driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <set>
#include <thread>

#include "PackFixture.h"

namespace {

using pack::Job;

class DriverTest : public PackFixture {
protected:
    // One job per source: copies it upper-cased to the asset folder and counts its runs.
    std::vector<Job> copyJobs(const std::vector<std::string>& names) {
        std::vector<Job> jobs;
        for (const auto& name : names) {
            Job job;
            job.label = name;
            job.inputs = {context.source / name};
            job.outputs = {context.out / name};
            // The name is captured by value, because the job is run after the loop variable is
            // gone. The count goes up before the bad source throws, so runs includes failed jobs.
            job.run = [this, name] {
                ++runs;
                std::string text = read(context.source / name);
                if (text.find("bad") != std::string::npos)
                    throw pack::PackError(context.source / name, 2, "this source is bad");
                for (auto& c : text)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                std::ofstream(context.out / name) << text;
            };
            jobs.push_back(std::move(job));
        }
        return jobs;
    }

    pack::DriverReport pack(const std::vector<std::string>& names, const std::string& version = "v1",
                            unsigned threads = 4) {
        pack::DriverOptions options;
        options.threads = threads;
        options.version = version;
        options.stream = log;
        pack::Driver driver(context, options);
        pack::DriverReport report;
        // The report is filled in by reference; a failure is found in its error and is not thrown
        // to the test.
        driver.runJobs("copy", copyJobs(names), report);
        return report;
    }

    void SetUp() override {
        PackFixture::SetUp();
        log = std::tmpfile();
    }
    void TearDown() override {
        std::fclose(log);
        PackFixture::TearDown();
    }

    std::FILE* log = nullptr;
    // Atomic, since jobs add to it from several worker threads.
    std::atomic<int> runs{0};
};

TEST_F(DriverTest, RerunsOnlyWhatChanged) {
    write("a.txt", "alpha");
    write("b.txt", "beta");
    auto first = pack({"a.txt", "b.txt"});
    EXPECT_FALSE(first.error);
    EXPECT_EQ(first.ran, 2u);
    EXPECT_EQ(read(context.out / "a.txt"), "ALPHA");

    runs = 0;
    auto again = pack({"a.txt", "b.txt"});
    // The counter proves that no job was entered, which the report alone could not.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(again.skipped, 2u);

    // A changed input, a deleted output and a new packer each rerun just the jobs they touch.
    write("a.txt", "alpha two");
    EXPECT_EQ(pack({"a.txt", "b.txt"}).ran, 1u);
    EXPECT_EQ(read(context.out / "a.txt"), "ALPHA TWO");

    std::filesystem::remove(context.out / "b.txt");
    EXPECT_EQ(pack({"a.txt", "b.txt"}).ran, 1u);
    EXPECT_TRUE(std::filesystem::exists(context.out / "b.txt"));

    // No file has changed, but the outputs of another packer version do not count as current.
    EXPECT_EQ(pack({"a.txt", "b.txt"}, "v2").ran, 2u);
}

TEST_F(DriverTest, ATouchWithTheSameContentsIsNoChange) {
    write("a.txt", "alpha");
    pack({"a.txt"});
    // Rewriting the file moves its time stamp, so a check by time alone would run the job again.
    write("a.txt", "alpha");  // newer time stamp, same bytes
    EXPECT_EQ(pack({"a.txt"}).skipped, 1u);
}

TEST_F(DriverTest, ABadSourceStopsWithFileLineAndReasonAndIsRetriedNextTime) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back("s" + std::to_string(i) + ".txt");
        write(names.back(), i == 5 ? "bad" : "fine");
    }
    // One thread makes the order certain: s0 to s4 run, s5 fails and the other 34 are not started.
    // Hence exactly 5 below; with more threads the number could vary.
    auto report = pack(names, "v1", 1);
    ASSERT_TRUE(report.error);
    EXPECT_NE(report.error->find("s5.txt:2: this source is bad"), std::string::npos) << *report.error;
    EXPECT_EQ(report.ran, 5u) << "the driver went on after the bad source";

    write("s5.txt", "mended");
    // The failed job must not be remembered as done, and the ones that never started still have to
    // run.
    auto mended = pack(names);
    EXPECT_FALSE(mended.error);
    EXPECT_EQ(read(context.out / "s5.txt"), "MENDED");
}

TEST_F(DriverTest, AMissingInputIsAnErrorNamingIt) {
    auto report = pack({"absent.txt"});
    ASSERT_TRUE(report.error);
    // There is no line to point at, so the reason follows the file name directly.
    EXPECT_NE(report.error->find("absent.txt: cannot read this file"), std::string::npos) << *report.error;
}

TEST_F(DriverTest, RunsJobsOnSeveralThreads) {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
    std::vector<Job> jobs;
    for (int i = 0; i < 32; ++i) {
        Job job;
        job.label = std::to_string(i);
        job.run = [&] {
            const int now = ++inside;
            most = std::max(most.load(), now);
            // The wait keeps each job busy long enough for others to start beside it; without it
            // one worker might finish all 32 alone.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            {
                // The set is not made for use by several threads at once, so inserts take turns.
                std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            --inside;
        };
        jobs.push_back(std::move(job));
    }
    pack::DriverOptions options;
    options.threads = 4;
    options.stream = log;
    pack::Driver driver(context, options);
    pack::DriverReport report;
    driver.runJobs("sleep", std::move(jobs), report);
    EXPECT_EQ(report.ran, 32u);
    EXPECT_GT(threads.size(), 1u);
    EXPECT_LE(most.load(), 4);
}

TEST_F(DriverTest, TwoJobsWritingOneFileAreRefused) {
    write("a.txt", "alpha");
    auto jobs = copyJobs({"a.txt"});
    // Both jobs have the same output, out/a.txt; the new label only tells them apart.
    auto twin = copyJobs({"a.txt"});
    twin[0].label = "twin";
    jobs.push_back(std::move(twin[0]));
    pack::DriverOptions options;
    options.stream = log;
    pack::Driver driver(context, options);
    pack::DriverReport report;
    driver.runJobs("copy", std::move(jobs), report);
    ASSERT_TRUE(report.error);
    EXPECT_NE(report.error->find("written by both"), std::string::npos);
    // The clash is found before any job starts, so neither has written the file.
    EXPECT_EQ(runs, 0);
}

// A stage whose jobs are the copy jobs of the names it is given.
class CopyStage : public pack::Stage {
public:
    using Plan = std::function<std::vector<Job>()>;
    // The plan is a function called on each plan(), so the jobs are made only when the Driver asks
    // for them.
    explicit CopyStage(Plan plan) : _plan(std::move(plan)) {}
    [[nodiscard]] std::string name() const override { return "copy"; }
    std::vector<Job> plan(const pack::Context&) override { return _plan(); }

private:
    Plan _plan;
};

TEST_F(DriverTest, AnOutputThatNoJobWritesAnyMoreIsRemoved) {
    write("a.txt", "alpha");
    write("b.txt", "beta");
    // Put there by the test and listed by no job, to show that the Driver does not clear the
    // folder of strangers.
    std::ofstream(context.out / "mine.txt") << "not the packer's";
    auto packStage = [&](std::vector<std::string> names) {
        std::vector<std::unique_ptr<pack::Stage>> stages;
        stages.push_back(std::make_unique<CopyStage>([this, names] { return copyJobs(names); }));
        pack::DriverOptions options;
        options.stream = log;
        return pack::Driver(context, options).run(stages);
    };
    ASSERT_FALSE(packStage({"a.txt", "b.txt"}).error);
    // A failed run removes nothing: its plan may be incomplete.
    write("a.txt", "bad");
    // b.txt is no longer in the plan here, but the failure keeps it. The run must also still
    // remember it as its own, or the good run that follows could not remove it.
    EXPECT_TRUE(packStage({"a.txt"}).error);
    EXPECT_TRUE(std::filesystem::exists(context.out / "b.txt"));

    write("a.txt", "alpha");
    const auto report = packStage({"a.txt"});
    EXPECT_EQ(report.removed, 1u);
    EXPECT_FALSE(std::filesystem::exists(context.out / "b.txt"));
    EXPECT_TRUE(std::filesystem::exists(context.out / "a.txt"));
    EXPECT_TRUE(std::filesystem::exists(context.out / "mine.txt")) << "only what the packer wrote is removed";
}

TEST_F(DriverTest, AJobThatForgetsAnOutputFails) {
    Job job;
    job.label = "lazy";
    job.outputs = {context.out / "never.png"};
    // The job ends without an error, so only a look at its outputs afterwards can show that the
    // file is absent.
    job.run = [] {};
    pack::DriverOptions options;
    options.stream = log;
    pack::Driver driver(context, options);
    pack::DriverReport report;
    driver.runJobs("lazy", {job}, report);
    ASSERT_TRUE(report.error);
    EXPECT_NE(report.error->find("did not write"), std::string::npos);
}

}  // namespace

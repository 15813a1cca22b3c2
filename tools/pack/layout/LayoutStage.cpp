/*
 * Plans one job per layout file, in sorted order. Each layout is resolved twice: while planning,
 * to learn which files it depends on, and again in the job, which writes the result.
 */
#include "pack/layout/LayoutStage.h"

#include <algorithm>
#include <fstream>

#include "pack/layout/LayoutSource.h"

namespace pack {

std::vector<Job> LayoutStage::plan(const Context& context) {
    std::vector<Job> jobs;
    const fs::path root = context.source / "ui";
    if (!fs::is_directory(root)) return jobs;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json" && !LayoutSource::isFragment(entry.path()))
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the job order the same between runs.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        Job job;
        job.label = fs::relative(file, context.source).generic_string();
        // The inputs are the file and everything it includes; a file that cannot be read yet fails in its job.
        job.inputs.push_back(file);
        try {
            LayoutSource probe(root);
            // If resolve() throws, this assignment does not happen and the file stays the only
            // input.
            job.inputs = probe.resolve(file).files;
        } catch (const std::exception&) {
        }
        fs::path out = context.out / LayoutSource(root).packedName(file);
        job.outputs.push_back(out);
        job.run = [root, file, out] {
            // A source of its own gives the job an empty cache, so it reads the files as they are
            // when it runs and shares no state with other jobs.
            LayoutSource source(root);
            auto resolved = source.resolve(file);
            fs::create_directories(out.parent_path());
            std::ofstream(out, std::ios::binary) << resolved.document.dump();
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace pack

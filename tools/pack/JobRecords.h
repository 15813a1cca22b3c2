#pragma once
// The packer's memory between runs: for each job, the packer's version, the digest of every input and the list of
// outputs at its last successful run. A job whose record still matches and whose outputs all exist is skipped.

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Stage.h"

namespace pack {

class JobRecords {
public:
    explicit JobRecords(fs::path folder) : _folder(std::move(folder)) {}

    // The record that a job would leave now; `digest` gives an input's content digest.
    [[nodiscard]] static std::string describe(const std::string& version, const Job& job,
                                              const std::function<std::string(const fs::path&)>& digest);

    [[nodiscard]] bool upToDate(const std::string& key, const std::string& record, const Job& job) const;
    void forget(const std::string& key) const;
    void store(const std::string& key, const std::string& record) const;

    // Every output of the last complete run, so that outputs no job writes any more can be removed.
    [[nodiscard]] std::vector<fs::path> lastOutputs() const;
    void storeOutputs(const std::vector<fs::path>& outputs) const;

private:
    [[nodiscard]] fs::path fileFor(const std::string& key) const;
    fs::path _folder;
};

}  // namespace pack

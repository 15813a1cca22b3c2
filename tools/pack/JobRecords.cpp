/*
 * Keeps one small text file per job and decides from it whether the job can be skipped. describe()
 * builds the text for the job as it stands now, upToDate() compares that byte for byte with the
 * stored text, and store() replaces it. The list of outputs lives in the same folder under the key
 * "outputs", so no job may use that key.
 */
#include "pack/JobRecords.h"

#include <fstream>
#include <sstream>

namespace pack {

// Inputs and outputs keep the job's order, so a mere change of order makes a different record.
// Version 3, input a.svg with digest d1 and output a.png give the lines "version 3", "in d1 a.svg"
// and "out a.png".
std::string JobRecords::describe(const std::string& version, const Job& job,
                                 const std::function<std::string(const fs::path&)>& digest) {
    std::string record = "version " + version + "\n";
    for (const auto& input : job.inputs)
        record += "in " + digest(input) + " " + input.generic_string() + "\n";
    for (const auto& output : job.outputs)
        record += "out " + output.generic_string() + "\n";
    return record;
}

fs::path JobRecords::fileFor(const std::string& key) const {
    return _folder / (key + ".job");
}

bool JobRecords::upToDate(const std::string& key, const std::string& record, const Job& job) const {
    std::ifstream in(fileFor(key), std::ios::binary);
    if (!in) return false;
    std::ostringstream stored;
    stored << in.rdbuf();
    if (stored.str() != record) return false;
    for (const auto& output : job.outputs) {
        // With an error code, a path that cannot be examined counts as missing instead of
        // throwing.
        std::error_code error;
        if (!fs::exists(output, error)) return false;
    }
    return true;
}

void JobRecords::forget(const std::string& key) const {
    std::error_code ignored;
    fs::remove(fileFor(key), ignored);
}

std::vector<fs::path> JobRecords::lastOutputs() const {
    std::vector<fs::path> outputs;
    std::ifstream in(fileFor("outputs"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) outputs.emplace_back(line);
    return outputs;
}

void JobRecords::storeOutputs(const std::vector<fs::path>& outputs) const {
    std::string list;
    for (const auto& output : outputs)
        list += output.string() + "\n";
    store("outputs", list);
}

void JobRecords::store(const std::string& key, const std::string& record) const {
    fs::create_directories(_folder);
    // Written beside and renamed, so that a packer stopped half-way never leaves a record that looks whole.
    const fs::path final = fileFor(key);
    fs::path partial = final;
    partial += ".part";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << record;
        if (!out) throw std::runtime_error("cannot write the record " + partial.string());
    }
    fs::rename(partial, final);
}

}  // namespace pack

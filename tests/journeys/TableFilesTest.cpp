// The packed table files one at a time missing or cut short: the client says so once, naming the file, and goes
// on from the title into the town with that table empty, with no crash and no script error.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/Player.h"
#include "support/SignIn.h"
#include "tables/Containers.h"

namespace {

namespace fs = std::filesystem;

// A copy of the packed assets made of hard links, so that one file can be taken away or replaced without
// touching the build's own.
class AssetMirror {
public:
    AssetMirror() {
        std::string pattern = (fs::temp_directory_path() / "talsun-assets-XXXXXX").string();
        _root = ::mkdtemp(pattern.data());
        const fs::path source = test::Player::assetsFolder();
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            const fs::path to = _root / fs::relative(entry.path(), source);
            if (entry.is_directory()) {
                fs::create_directories(to);
                continue;
            }
            std::error_code ec;
            fs::create_hard_link(entry.path(), to, ec);
            if (ec) fs::copy_file(entry.path(), to);
        }
        _source = source;
    }
    ~AssetMirror() {
        std::error_code ec;
        fs::remove_all(_root, ec);
    }
    AssetMirror(const AssetMirror&) = delete;
    AssetMirror& operator=(const AssetMirror&) = delete;

    [[nodiscard]] const fs::path& root() const { return _root; }
    [[nodiscard]] std::string bytesOf(const std::string& name) const {
        std::ifstream in(_source / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void remove(const std::string& name) { fs::remove(_root / name); }
    void write(const std::string& name, const std::string& bytes) {
        fs::remove(_root / name);  // a new file: the link still leads to the build's own
        std::ofstream(_root / name, std::ios::binary) << bytes;
    }
    void restore(const std::string& name) {
        fs::remove(_root / name);
        fs::create_hard_link(_source / name, _root / name);
    }

private:
    fs::path _source;
    fs::path _root;
};

// Plays from the title into the town on the mirror and returns what the client reported.
std::vector<std::string> playInto(const AssetMirror& mirror) {
    test::Player player({.role = "veteran", .assetDir = mirror.root(), .problemsFail = false});
    test::signIn(player);
    player.advance(1);
    return player.problems();
}

// How many problems name the file: a reader asked for it and said so, or none did.
int namings(const std::vector<std::string>& problems, const std::string& name) {
    return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                          [&](const std::string& p) { return p.find(name) != std::string::npos; }));
}

// Each run takes one file away and cuts the next one short, so that every file is missing once and cut once.
TEST(TableFiles, EachMissingOrCutShortIsOneErrorThatNamesIt) {
    AssetMirror mirror;
    std::vector<std::string> names;
    for (const auto* container : tbl::containers())
        names.push_back(std::string(container->name()) + ".dat");
    std::set<std::string> namedMissing, namedCut, cuttable;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& missing = names[i];
        const std::string& cut = names[(i + 1) % names.size()];
        const std::string bytes = mirror.bytesOf(cut);
        mirror.remove(missing);
        if (!bytes.empty()) {  // an empty file has no cut
            mirror.write(cut, bytes.substr(0, bytes.size() - 1));
            cuttable.insert(cut);
        }
        const auto problems = playInto(mirror);
        EXPECT_LE(namings(problems, missing), 1) << missing << " missing is reported more than once";
        EXPECT_LE(namings(problems, cut), 1) << cut << " cut short is reported more than once";
        if (namings(problems, missing) > 0) namedMissing.insert(missing);
        if (namings(problems, cut) > 0) namedCut.insert(cut);
        for (const auto& problem : problems)
            EXPECT_FALSE(problem.starts_with("script error")) << missing << " missing, " << cut << " cut: " << problem;
        mirror.restore(missing);
        mirror.restore(cut);
    }
    // A file that the play reads is named whether it is missing or cut; the others only feature windows and
    // battles read.
    for (const auto& name : cuttable)
        EXPECT_EQ(namedMissing.count(name), namedCut.count(name))
            << name << " is named only when " << (namedMissing.count(name) ? "missing" : "cut");
    EXPECT_GE(namedMissing.size(), 10U);
}

}  // namespace

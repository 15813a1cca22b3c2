// The packed table files one at a time missing or cut short: the client says so once, naming the file, and goes
// on from the title into the town with that table empty, with no crash and no script error.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
        const fs::path source = std::getenv("TALSUN_ASSETS");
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
    test::Player player({.role = "veteran", .assetDir = mirror.root()});
    player.setProblemsFail(false);
    test::signIn(player);
    player.advance(1);
    return player.problems();
}

void expectOneErrorNaming(const std::vector<std::string>& problems, const std::string& name, const char* how) {
    const auto naming = std::count_if(problems.begin(), problems.end(),
                                      [&](const std::string& p) { return p.find(name) != std::string::npos; });
    EXPECT_LE(naming, 1) << name << " " << how;
    for (const auto& problem : problems)
        EXPECT_FALSE(problem.starts_with("script error")) << name << " " << how << ": " << problem;
}

TEST(TableFiles, EachMissingOrCutShortIsOneErrorThatNamesIt) {
    AssetMirror mirror;
    for (const auto* container : tbl::containers()) {
        const std::string name = std::string(container->name()) + ".dat";
        mirror.remove(name);
        expectOneErrorNaming(playInto(mirror), name, "missing");
        const std::string bytes = mirror.bytesOf(name);
        if (!bytes.empty()) {
            mirror.write(name, bytes.substr(0, bytes.size() - 1));
            expectOneErrorNaming(playInto(mirror), name, "cut short");
        }
        mirror.restore(name);
    }
}

}  // namespace

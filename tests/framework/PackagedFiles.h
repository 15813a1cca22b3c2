/*
 * Creates a randomly numbered temporary folder, hands it to the shared asset lookup as the second
 * root beside the packaged one, and deletes it at the end of its life.
 */
#pragma once
// A temporary updates folder in front of the packed assets, so that a test can put files "into the package".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "engine/Assets.h"

class PackagedFiles {
public:
    PackagedFiles()
        : _root(std::filesystem::temp_directory_path() /
                ("talsun-packaged-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(_root);
        auto& assets = engine::Assets::getInstance();
        assets.setRoots(assets.packagedRoot(), _root);
    }
    ~PackagedFiles() {
        // With an error code a failed deletion is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    PackagedFiles(const PackagedFiles&) = delete;
    PackagedFiles& operator=(const PackagedFiles&) = delete;

    [[nodiscard]] std::filesystem::path path(std::string_view name) const { return _root / name; }

    // A failed assertion ends only this call, not the calling test.
    void write(std::string_view name, std::string_view bytes) const {
        const auto file = path(name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << bytes;
        ASSERT_TRUE(out.good()) << file;
    }

private:
    std::filesystem::path _root;
};

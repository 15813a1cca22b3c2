/*
 * Gives each test its own folder tree and a pack::Context that points into it, built in SetUp and
 * deleted in TearDown. Tests put sources in with write, hand context to a stage and look at the
 * results with read. A derived SetUp has to call this one first, because the paths are empty until
 * then.
 */
#pragma once
// A scratch folder for packer tests: content, assets and cache under one temporary directory.

#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pack/Stage.h"

class PackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // sodium_init gives 0 the first time, 1 when it was already done and -1 on failure, so
        // repeated calls from later tests pass.
        ASSERT_GE(sodium_init(), 0);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id together keep tests that run at the same time in
        // separate folders.
        root = std::filesystem::temp_directory_path() / (std::string("talsun-pack-") + info->test_suite_name() + "-" +
                                                         info->name() + "-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left.
        std::filesystem::remove_all(root);
        context.source = root / "content";
        context.out = root / "assets";
        // The cache folder is named but not created, unlike the other two.
        context.cache = root / "cache";
        std::filesystem::create_directories(context.source);
        std::filesystem::create_directories(context.out);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path write(const std::string& relative, const std::string& text) {
        const auto file = context.source / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // A file that cannot be opened reads as an empty string, with no error.
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path root;
    pack::Context context;
};

#pragma once
// A fresh run for each test with an item table of our own in front of the packed assets, and every reported
// problem a failure unless the test expects it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/Assets.h"

class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture()
        : _root(std::filesystem::temp_directory_path() /
                ("talsun-catalogue-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(_root);
        auto& assets = engine::Assets::getInstance();
        assets.setRoots(assets.packagedRoot(), _root);
        base::Diagnostics::getInstance().setHandler([this](base::Problem p, std::string_view text) {
            problems.push_back(std::string(base::problemName(p)) + ": " + std::string(text));
        });
    }
    ~CatalogueFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    void TearDown() override {
        if (expectNoProblems) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        }
    }

    // Puts a table "into the package", in front of the packed one.
    template <class Table>
    void writeTable(std::string_view file, const Table& table) {
        std::ofstream out(_root / file, std::ios::binary);
        out << table.SerializeAsString();
        ASSERT_TRUE(out.good());
    }

    base::Run run;
    std::vector<std::string> problems;
    bool expectNoProblems = true;

private:
    std::filesystem::path _root;
};

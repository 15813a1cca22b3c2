#pragma once
// A fresh run for each test, with script errors collected rather than let pass, and a stepped director.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/scene/Director.h"

class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        base::Diagnostics::getInstance().setHandler([this](base::Problem p, std::string_view text) {
            if (p == base::Problem::ScriptError) {
                scriptErrors.emplace_back(text);
            } else {
                ADD_FAILURE() << base::problemName(p) << ": " << text;
            }
        });
    }
    void TearDown() override {
        if (expectNoScriptErrors) {
            EXPECT_TRUE(scriptErrors.empty()) << scriptErrors.front();
        }
    }

    // Opens the off-screen director, for tests that step frames through the scheduler.
    static engine::Director& director() {
        auto& d = engine::Director::getInstance();
        d.open({});
        return d;
    }

    base::Run run;
    std::vector<std::string> scriptErrors;
    bool expectNoScriptErrors = true;
};

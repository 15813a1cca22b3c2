/*
 * Derived tests find a director already running an empty scene, advance it through `frames` and
 * read the reports in `problems`. The handler is set before the director opens, so trouble while
 * opening is caught too.
 */
#pragma once
// A fresh run with an off-screen director for each test; any reported problem fails the test unless the test
// expects it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        base::Diagnostics::getInstance().setHandler([this](base::Problem p, std::string_view text) {
            problems.push_back(std::string(base::problemName(p)) + ": " + std::string(text));
        });
        director().open({});
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override {
        if (!expectProblems) {
            // `front()` is evaluated when the expectation fails, and then the list has an entry.
            EXPECT_TRUE(problems.empty()) << problems.front();
        }
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    void frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            director().step(seconds);
    }

    // Declared first and so destroyed last, after the scene.
    base::Run run;
    std::shared_ptr<engine::Scene> scene;
    std::vector<std::string> problems;
    bool expectProblems = false;
};

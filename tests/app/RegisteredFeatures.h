#pragma once
// A run with the display open, the common sheet loaded and every feature's registration made, as the boot leaves
// them: the fixture of the tests that read what the registrations fill in.

#include <gtest/gtest.h>

#include "app/Features.h"
#include "base/Clock.h"
#include "base/Run.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace test {

class RegisteredFeatures : public ::testing::Test {
protected:
    void SetUp() override {
        auto& director = engine::Director::getInstance();
        director.open({});
        director.spriteFrames().addSheet("ui/common/common.plist");
        app::registerFeatures(clock);
    }
    base::Run run;
    base::ManualClock clock;
};

}  // namespace test

// The loading steps: the list's length is the login model's step count, and every step runs in the real
// client with every table that it reads present.

#include <gtest/gtest.h>

#include "framework/ServerTimerManager.h"
#include "model/core/LoginDataProxy.h"
#include "model/dungeon/DungeonManager.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterDataProxy.h"
#include "screens/login/SceneInit.h"
#include "support/Player.h"

namespace {

TEST(SceneInit, TwentyNineStepsRunInOrderAndFillTheModels) {
    test::Player player;
    auto& init = screens::SceneInit::getInstance();
    ASSERT_EQ(init.loadFuncMap.size(), 29U);
    EXPECT_EQ(model::LoginDataProxy::getInstance().loadingTotal, 29);
    EXPECT_EQ(screens::SceneInit::townArmatureFiles().size(), 12U);

    for (const auto& step : init.loadFuncMap)
        step();
    // A missing table or sheet would have failed the test through the player's problem report.
    EXPECT_FALSE(model::CharacterDataProxy::getInstance().lev_physical_max.empty());
    EXPECT_FALSE(model::HeroManager::getInstance().getHeroCatalogue().empty());
    // Running the list again changes nothing: each reader reads once.
    for (const auto& step : init.loadFuncMap)
        step();
}

}  // namespace

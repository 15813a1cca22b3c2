/*
 * Sets and removes the stored strings behind the music and effect switches and reads both getters
 * after each change, so a getter has to follow the store at every call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bridge/Global.h"
#include "model/role/RoleFixture.h"
#include "model/settings/SysSettingMgr.h"

namespace {

class SoundSettingsTest : public test::RoleTest {};

TEST_F(SoundSettingsTest, ASwitchIsOnUnlessTheStoreHoldsANumberOtherThanOne) {
    auto& settings = model::SysSettingMgr::getInstance();
    auto& store = bridge::Global::getInstance();
    struct Case {
        std::optional<std::string> stored;
        bool on;
    };
    // Text that holds no number counts like a missing key, so loud is on while 2 is off.
    for (const auto& c :
         {Case{std::nullopt, true}, Case{"1", true}, Case{"0", false}, Case{"2", false}, Case{"loud", true}}) {
        if (c.stored) {
            store.setStringForKey("isPlayBgMusic", *c.stored);
            store.setStringForKey("isPlaySoundEffect", *c.stored);
        } else {
            store.removeStringForKey("isPlayBgMusic");
            store.removeStringForKey("isPlaySoundEffect");
        }
        EXPECT_EQ(settings.isPlayBgMusic(), c.on) << c.stored.value_or("none");
        EXPECT_EQ(settings.isPlaySoundEffect(), c.on) << c.stored.value_or("none");
    }
    // The loop gives both keys the same value; unequal ones here would expose a getter that reads
    // the other's key.
    store.setStringForKey("isPlayBgMusic", "0");
    store.removeStringForKey("isPlaySoundEffect");
    EXPECT_FALSE(settings.isPlayBgMusic());
    EXPECT_TRUE(settings.isPlaySoundEffect());
    store.removeStringForKey("isPlayBgMusic");
}

}  // namespace

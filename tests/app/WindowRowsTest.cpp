// The window rows that the features register must say what the game's design says of each window: its container,
// its type, whether it waits, and (by its class) whether it is disposed on closing. The table below is that
// design, one line a window, in registry order; a row missing from it, or differing, is a fault of the row.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Features.h"
#include "base/Clock.h"
#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"

namespace {

using C = framework::ContainerType;
using T = framework::WindowHelper::WinType;
using O = framework::WindowHelper::OpenType;

// One expected window. The first three values after the key are compared with the registered row,
// the last with the window object that the row makes. The table fills this struct by position, so
// a field added or moved here changes the meaning of every line below.
struct Designed {
    // Matched to the registry's key letter for letter, so unusual spellings such as
    // "Guild_View_BossPerpare" and "CmdName.Character_buyCoin" must stay as they are. The view
    // points at a string literal, which lives as long as the program, so the map built in the test
    // can use it as a key without a copy.
    std::string_view key;
    // Compared with the row's containerType. middle and only_middle are different values and do
    // not match each other; Lottery_Scene is the one line that uses only_middle.
    C containerType;
    // Compared with the row's win_type as one value, so a row that has the right order but the
    // wrong size, such as second_full for second_unfull, fails.
    T winType;
    // Compared with the row's open_type. The lines that say wait are all second_unfull as well,
    // but the test compares the two fields separately and does not enforce that pairing.
    O openType;
    // Whether the class disposes the window on every close; none where it depends on the moment.
    std::optional<bool> disposed;
};

// A newly registered window needs a line here, or the test stops at its key. The lines are looked
// up by key, so their order does not affect the result. Read {"Guild_View_Boss", C::left,
// T::first_full_one, O::immed, true} as: the row must hold left, first_full_one and immed, and the
// window made from it must have is_dispose true.
const Designed kWindows[] = {
    {"Hero_List_View", C::left, T::first_full_two, O::immed, false},
    {"Hero_View", C::left, T::second_full, O::immed, false},
    {"BACKPACK_VIEW", C::left, T::first_full_two, O::immed, false},
    {"BACKPACK_SELL_VIEW", C::left, T::second_unfull, O::immed, false},
    {"Task_View", C::right, T::first_unfull, O::immed, false},
    {"New_Task_View", C::right, T::second_unfull, O::wait, false},
    {"Finish_Task_View", C::right, T::second_unfull, O::wait, false},
    {"EqmOnConfirmView", C::right, T::second_unfull, O::immed, false},
    {"Eqm_Forge_View", C::left, T::second_full, O::immed, false},
    {"EqmExchView", C::left, T::first_full_one, O::immed, false},
    {"Guild_View_Public", C::left, T::second_full, O::immed, false},
    {"Guild_View_Member", C::left, T::second_full, O::immed, false},
    {"Guild_View_Permission", C::left, T::second_full, O::immed, false},
    {"Guild_View_ChoiceWorship", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_GivePhysical", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_DescWorship", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_LogoPanel_create", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_LogoPanel_edit", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_EditMember", C::left, T::second_unfull, O::immed, false},
    {"Guild_View_BossDesc", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_BossPerpare", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_Boss", C::left, T::first_full_one, O::immed, true},
    {"Guild_View_BossOpen", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_Skill", C::left, T::first_full_one, O::immed, false},
    {"Guild_View_Skill_Guild", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_AuctionPanel", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_GuildInfoPanel", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_DonatePanel", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_MEMBMER_ALL_GUILD", C::right, T::second_unfull, O::immed, true},
    {"Comm_MsgBox", C::right, T::second_unfull, O::immed, false},
    {"Comm_DescPanel", C::right, T::second_unfull, O::immed, true},
    {"Comm_PlayerInfo", C::left, T::third_unfull, O::immed, false},
    {"Sign_View", C::left, T::first_full_one, O::immed, false},
    {"Sign_View_DescPanel", C::left, T::third_unfull, O::immed, true},
    {"Sign_View_GoodsInfo", C::left, T::third_unfull, O::immed, true},
    {"Sign_View_RewardInfo", C::left, T::third_unfull, O::immed, true},
    {"Vip_View", C::right, T::second_unfull, O::immed, false},
    {"Vip_Gift_View", C::left, T::second_unfull, O::immed, false},
    {"Notice_Scene", C::right, T::second_unfull, O::wait, false},
    {"Shop_View", C::right, T::second_full, O::immed, false},
    {"Shop_View_GoodsInfo", C::right, T::second_unfull, O::immed, false},
    {"CmdName.Character_buyCoin", C::right, T::second_unfull, O::immed, false},
    {"CmdName.Character_buyMultCoin", C::right, T::second_unfull, O::immed, false},
    {"CmdName.Character_checkPhysicalScene", C::right, T::second_full, O::immed, false},
    {"Dungeon_View", C::left, T::first_full_one, O::immed, false},
    {"DungeonPerpare", C::left, T::third_full, O::immed, false},
    {"Team_View", C::left, T::first_full_two, O::immed, false},
    {"Chat_View", C::left, T::second_full, O::immed, false},
    {"Mail_View", C::left, T::second_full, O::immed, false},
    {"Tower_Scene", C::right, T::first_full_one, O::immed, false},
    {"Tower_Scene_Perpare", C::right, T::second_unfull, O::immed, false},
    {"Tower_Scene_ResetPanel", C::right, T::second_unfull, O::immed, false},
    {"Tower_Scene_BoxPanel", C::right, T::second_unfull, O::immed, false},
    {"SecretView", C::right, T::first_full_one, O::immed, false},
    {"SecretPerpareView", C::right, T::second_unfull, O::immed, false},
    {"SecretFobidView", C::right, T::second_unfull, O::immed, true},
    {"SecretRewardPanel", C::right, T::second_unfull, O::immed, true},
    {"Dungeon_Raids_View", C::middle, T::second_unfull, O::wait, false},
    {"Dungeon_Clearance_View", C::middle, T::second_unfull, O::immed, false},
    {"Dungeon_Box_View", C::right, T::second_unfull, O::immed, false},
    {"Arena_View", C::right, T::first_full_one, O::immed, false},
    {"Arena_Rule_View", C::right, T::second_unfull, O::immed, false},
    {"Arena_Rank_View", C::right, T::second_unfull, O::immed, false},
    {"Arena_Record_View", C::right, T::second_unfull, O::immed, false},
    {"OtherRoleInfoView", C::right, T::third_unfull, O::immed, false},
    {"Glory_Scene", C::right, T::first_full_one, O::immed, false},
    {"Glory_RankPanel", C::right, T::second_unfull, O::immed, false},
    {"Glory_RankItemView", C::right, T::second_unfull, O::immed, true},
    {"Glory_Scene_Enemy", C::right, T::third_full, O::immed, false},
    {"Lottery_Scene", C::only_middle, T::second_full, O::immed, false},
    {"Lottery_Result", C::right, T::second_unfull, O::immed, false},
    {"FindSoulGemView", C::right, T::second_unfull, O::immed, true},
    {"GetSkillPointView", C::right, T::second_unfull, O::immed, false},
    {"FindEqmView", C::right, T::second_unfull, O::immed, false},
    {"ItemUpgradeView", C::right, T::second_unfull, O::immed, false},
    {"TeamLevUpView", C::right, T::second_unfull, O::wait, false},
    {"genderScene", C::right, T::second_unfull, O::immed, true},
    {"NICKNAME_SCENE", C::right, T::second_unfull, O::immed, true},
    {"Comm_Activate", C::right, T::second_unfull, O::wait, false},
    {"Comm_Guide", C::right, T::third_unfull, O::immed, std::nullopt},
    {"ChangeHeadView", C::right, T::second_unfull, O::immed, false},
    {"EqmBatchPoweredView", C::right, T::second_unfull, O::immed, false},
    {"BatchUseItemView", C::right, T::second_unfull, O::immed, false},
    {"SystemSettingView", C::right, T::second_unfull, O::immed, false},
    {"ChatBlackListView", C::right, T::second_unfull, O::immed, false},
    {"Reward_Scene", C::right, T::second_unfull, O::immed, false},
    {"Reward_MuilItemPanel", C::right, T::second_unfull, O::immed, true},
    {"Reward_GuildGiftPanel", C::right, T::second_unfull, O::immed, true},
    {"Reward_MultGiftPanel", C::right, T::second_unfull, O::immed, true},
    {"FestivalView", C::right, T::second_unfull, O::immed, false},
    {"EqmCommAnimPanel", C::right, T::third_unfull, O::immed, true},
    {"HeroFullCardAnimPanel", C::right, T::second_full, O::immed, true},
    {"Pet_View", C::left, T::first_full_two, O::immed, false},
    {"Pet_View_Levup", C::right, T::second_unfull, O::immed, false},
    {"Pet_View_Upgrade", C::right, T::second_unfull, O::immed, true},
    {"RES_CONTEND_DESC_VIEW", C::left, T::third_full, O::immed, false},
    {"RES_CONTEND_GUARD_VIEW", C::left, T::first_full_two, O::immed, false},
    {"Pet_View_EidtName", C::left, T::second_unfull, O::immed, true},
    {"Guild_View_SignupView", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_FightScene", C::right, T::first_full_one, O::immed, false},
    {"Guild_View_FightEnemyList", C::right, T::second_unfull, O::immed, false},
    {"Guild_View_FightPerpare", C::right, T::first_full_one, O::immed, false},
    {"Guild_View_Log", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_FightEdit", C::left, T::second_unfull, O::immed, true},
    {"Guild_View_FightBattle", C::right, T::first_full_one, O::immed, false},
    {"Guild_View_CheerView", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_FightSchePanel", C::right, T::second_unfull, O::immed, false},
    {"Guild_View_FightScorePanel", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_PerpareFinish", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_SignupList", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_GloryPanel", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_GloryAllotPanel", C::right, T::second_unfull, O::immed, true},
    {"RES_CONTEND_RULE_VIEW", C::middle, T::second_unfull, O::immed, false},
    {"RES_CONTEND_RECORD_VIEW", C::middle, T::second_unfull, O::immed, false},
    {"RES_CONTEND_OT_VIEW", C::middle, T::second_unfull, O::immed, false},
    {"RES_CONTEND_SG_VIEW", C::middle, T::second_unfull, O::immed, false},
    {"RES_CONTEND_ATTR_VIEW", C::middle, T::third_unfull, O::immed, false},
    {"RES_CONTEND_NG_VIEW", C::middle, T::second_unfull, O::wait, false},
    {"RES_CONTEND_DF_RULE_VIEW", C::middle, T::second_unfull, O::immed, false},
    {"EqmIdentifyResetPanel", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_PerviewGiftView", C::right, T::second_unfull, O::immed, true},
    {"Guild_View_RankView", C::right, T::second_unfull, O::immed, true},
    {"Reward_FirstRechargeView", C::right, T::second_unfull, O::wait, true},
    {"GuideHeroAnimScene", C::right, T::second_unfull, O::immed, true},
    {"FashionUpgradePanel", C::right, T::second_unfull, O::immed, true},
    {"HeroAdvInfoView", C::right, T::second_unfull, O::immed, true},
    {"IntroTips", C::left, T::third_unfull, O::immed, true},
};

// Rows that the design places without a class of the game behind them: they make no window.
const std::string_view kRowsWithoutClass[] = {"Guild_View_FightEnemyList"};

// Indexes the table by key, registers the features, then takes the keys from the registry one by
// one. For each it compares the row's three settings, has WindowCtrl make the window, and compares
// the dispose flag of the result. Differing settings are reported without stopping, so one run
// lists them all; a key outside the table or a window that cannot be made ends the test at once.
TEST(WindowRows, EveryRegisteredRowIsTheDesignedOne) {
    // Declared before the other locals, so it is destroyed last: C++ destroys locals in the
    // reverse of their order.
    base::Run run;
    std::vector<std::string> problems;
    // Installed before the display opens, so the list covers opening, loading the sheet,
    // registering and making every window. The kind of problem is put before its text because the
    // final message shows nothing else about it.
    base::Diagnostics::getInstance().setHandler([&](base::Problem p, std::string_view text) {
        problems.push_back(std::string(base::problemName(p)) + ": " + std::string(text));
    });
    // The same preparation, in the same order, as the RegisteredFeatures fixture makes: open the
    // display, load the common sheet, register the features.
    auto& director = engine::Director::getInstance();
    director.open({});
    director.spriteFrames().addSheet("ui/common/common.plist");

    // Holds pointers into kWindows rather than copies. The array is constant and never moves, so
    // they stay valid for the whole test.
    std::map<std::string_view, const Designed*> designed;
    for (const auto& window : kWindows)
        designed[window.key] = &window;
    // Assigning through operator[] replaces an earlier entry of the same key, so a repeated key
    // leaves the map one smaller than the array for each repeat. Without this check the later line
    // would silently win and the earlier one would never be compared.
    ASSERT_EQ(designed.size(), std::size(kWindows)) << "a key twice in the table";

    // Nothing advances this clock, so its time stands still throughout the test and the outcome
    // does not depend on the time of day.
    base::ManualClock clock;
    app::registerFeatures(clock);
    auto& rows = framework::WindowRegistry::getInstance();
    // The registry drives the loop, so each registered row is looked up in the table, not the
    // other way round.
    for (const auto& key : rows.keys()) {
        // Adds the window's key to every failure reported in this pass of the loop; the
        // comparisons below would otherwise show two values without saying which window they
        // belong to.
        SCOPED_TRACE(key);
        auto it = designed.find(key);
        // An assertion, not an expectation, because the lines below read through the iterator, and
        // reading through end() is undefined.
        ASSERT_NE(it, designed.end()) << "a row for a window the game does not have";
        // The key has just been listed by the registry itself, so the row is read without a check
        // for null.
        const auto* row = rows.find(key);
        EXPECT_EQ(row->containerType, it->second->containerType);
        EXPECT_EQ(row->win_type, it->second->winType);
        EXPECT_EQ(row->open_type, it->second->openType);
        // Made by key, as the class behind the row is what sets is_dispose; the row's own fields
        // cannot show it.
        auto window = framework::WindowCtrl::getInstance().createWin(key);
        // An exact comparison with the whole key, so Guild_View_FightEnemyList is excepted while
        // Guild_View_FightEdit and its other neighbours are not.
        if (std::ranges::find(kRowsWithoutClass, key) != std::end(kRowsWithoutClass)) {
            EXPECT_FALSE(window) << "a row without a class makes no window";
            // There is no window to read a flag from. The false in this line's last column is
            // therefore never compared, though the three settings of its row have been by now.
            continue;
        }
        // Ends the test when no window was made, since is_dispose is read through the pointer
        // next.
        ASSERT_TRUE(window);
        // Asks whether the table has an opinion, not whether that opinion is true. Hero_List_View
        // holds false, so the branch is entered and is_dispose must be false; Comm_Guide holds
        // nullopt, so its flag is not compared at all. Dropping the dereference below would
        // compare the flag with the optional itself.
        if (it->second->disposed) {
            EXPECT_EQ(window->is_dispose, *it->second->disposed);
        }
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list. It shows the first problem, which is often the cause of later ones.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace

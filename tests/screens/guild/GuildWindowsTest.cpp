// The guild boss and auction windows in the real client, signed in to the stand-in server as a member of a guild,
// fed records by hand where the server would not send them: pooled auction rows that pass from a known boss to
// one that the monster data lacks, the dormant signup row, and the boss window letting go of a boss figure only
// when no node uses it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/battle/MonsterManager.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/role/CharacterManager.h"
#include "screens/guild/GuildAuction.h"
#include "screens/guild/GuildRows.h"
#include "standin/server/Core.h"
#include "standin/server/Server.h"
#include "standin/server/guild/Guilds.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

constexpr int kTreant = 300021;
constexpr int kUnknownBoss = 399999;
constexpr int kSword = 11042;

class GuildWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::signIn(player));
        // A member of a guild of its own zone, as the server and the client both hold it.
        auto& guilds = player.server().core().shared<standin::Guilds>();
        std::int64_t account = 0;
        {
            const auto here = player.visit();
            account = model::CharacterManager::getInstance().getRoleId().uin;
        }
        const int guildId = guilds.found({.zone = 3, .name = "Thornwick", .icon = 2, .lev = 3}).id;
        guilds.saveMember({guildId, {account, 3}, standin::post::kCommon, 10});
        const auto here = player.visit();
        auto& guild = model::CharacterManager::getInstance().getGuildData();
        guild._id = guildId;
        guild._name = "Thornwick";
        player.advance(1);
    }

    static std::string text(const engine::ui::Widget& row, std::string_view name) {
        const auto label = row.find<engine::ui::Label>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : std::string();
    }

    static model::GuildAuctionVo lot(int bossId) {
        model::GuildAuctionVo item;
        item.id = 7;
        item.base_id = kSword;
        item.num = 2;
        item.status = model::AuctionStatus::Normal;
        item.boss_id = bossId;
        item.time = framework::ServerTimerManager::getInstance().getCurTime() - 60;
        item.people = 4;
        item.cost = 10;
        item.top_price = 25;
        return item;
    }

    test::Player player{{.role = "veteran"}};
};

// A pooled row refilled with a lot whose boss the monster data lacks keeps nothing of the lot before it: its
// name, count, bidders and boss are empty, and neither the bid button nor the raise panel shows.
TEST_F(GuildWindows, AuctionRowsOfAnUnknownBossKeepNothingOfTheLotBefore) {
    const auto here = player.visit();
    auto known = lot(kTreant);
    auto unknown = lot(kUnknownBoss);
    const std::string treant = model::MonsterManager::getInstance().getBaseInfo(kTreant)->name;

    auto row = screens::GuildAuctionItem::create();
    row->setData(known);
    EXPECT_EQ(text(*row, "lab_production"), treant);
    EXPECT_EQ(text(*row, "lab_num"), "x2");
    EXPECT_EQ(text(*row, "lab_people"), "4People");
    EXPECT_TRUE(row->buttonPtr()->isVisible());
    row->setData(unknown);
    for (const auto* name : {"lab_name", "lab_production", "lab_num", "lab_people"})
        EXPECT_EQ(text(*row, name), "") << name;
    EXPECT_FALSE(row->buttonPtr()->isVisible());
    EXPECT_FALSE(row->buttonPtr()->isTouchEnabled());
    EXPECT_FALSE(text(*row, "lab_time").empty()) << "the time stays";

    // An outbid own bid shows its raise; the same row refilled with an unknown boss shows none.
    auto mine = screens::GuildMyAuctionItem::create();
    mine->setData(known);
    const auto raise = mine->find("panel_view");
    ASSERT_NE(raise, nullptr);
    EXPECT_TRUE(raise->isVisible());
    EXPECT_EQ(text(*mine, "lab_mine"), "10");
    mine->setData(unknown);
    EXPECT_FALSE(raise->isVisible());
    EXPECT_EQ(text(*mine, "lab_mine"), "");
    EXPECT_EQ(text(*mine, "lab_name"), "");
    EXPECT_FALSE(mine->buttonPtr()->isVisible());

    // A closed sale names its boss where the monster data knows it, and leaves the name empty where it does not.
    model::GuildRecordVo record;
    record.base_id = kSword;
    record.num = 1;
    record.cost = 45;
    record.playerName = "Maren Ashgrove";
    record.time = framework::ServerTimerManager::getInstance().getCurTime() - 7200;
    record.boss_id = kTreant;
    EXPECT_EQ(text(*screens::GuildRecordItem::create(record), "lab_production"), treant);
    record.boss_id = kUnknownBoss;
    const auto sold = screens::GuildRecordItem::create(record);
    EXPECT_EQ(text(*sold, "lab_production"), "");
    EXPECT_EQ(text(*sold, "lab_cost"), "45 contribution");
    EXPECT_EQ(text(*sold, "lab_time"), "2Hours ago");
}

// The guild-war signup row that no list shows: an empty row of its template, detached and bound to nothing.
TEST_F(GuildWindows, TheDormantSignupRowIsAnEmptyRowOfItsTemplate) {
    const auto here = player.visit();
    const auto row = screens::GuildSignupItem::create();
    EXPECT_EQ(row->contentSize().width, 820);
    EXPECT_EQ(row->contentSize().height, 140);
    EXPECT_EQ(row->parent(), nullptr);
    EXPECT_EQ(text(*row, "lab_name"), "");
}

// Closing the boss window lets go of a boss's figure file only while no node uses it: a fighter still on the
// field (a battle that a kick ended halfway) keeps the file that it was made from.
TEST_F(GuildWindows, TheBossWindowLetsGoOnlyOfFiguresThatNoNodeUses) {
    std::string file;
    {
        const auto here = player.visit();
        const auto* boss = model::MonsterManager::getInstance().getBaseInfo(kTreant);
        ASSERT_NE(boss, nullptr);
        file = framework::AnimateManager::getInstance().getFileFromEffectId(boss->animat_res_id);
        ASSERT_FALSE(file.empty());
    }
    const auto openAndClose = [&] {
        {
            const auto here = player.visit();
            framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Boss);
        }
        player.advance(1);
        const auto here = player.visit();
        ASSERT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Guild_View_Boss.name));
        framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Boss);
    };

    std::shared_ptr<engine::Armature> fighter;
    int animation = 0;
    {
        const auto here = player.visit();
        animation = model::MonsterManager::getInstance().getBaseInfo(kTreant)->animat_res_id;
        fighter = framework::AnimateManager::getInstance().getArmatureFromEffectId(animation);
        ASSERT_NE(fighter, nullptr);
    }
    openAndClose();
    player.advance(0.5);
    {
        const auto here = player.visit();
        EXPECT_TRUE(engine::ArmatureDataCache::getInstance().hasFile(file)) << "the fighter still uses it";
        framework::AnimateManager::getInstance().releaseArmature(file);
        fighter.reset();
        // Loaded again, with no user: the window's closing unloads it.
        engine::ArmatureDataCache::getInstance().addFile(file);
        ASSERT_TRUE(engine::ArmatureDataCache::getInstance().hasFile(file));
        framework::WindowCtrl::getInstance().closeAllWin();
    }
    player.advance(1);
    openAndClose();
    player.advance(0.5);
    const auto here = player.visit();
    EXPECT_FALSE(engine::ArmatureDataCache::getInstance().hasFile(file));
}

}  // namespace

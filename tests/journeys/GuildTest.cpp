// The guild, played by taps against the stand-in server: a guildless player looks through the guilds, finds
// one, meets a full one, applies and takes the application back, joins one that admits at once, sees its hall,
// its members and every guild, leaves, waits out the hour and founds a guild of its own, and manages it.

#include <gtest/gtest.h>

#include <string>

#include "ChatWorld.h"
#include "GuildPlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/WindowCtrl.h"
#include "model/chat/ChatKeys.h"
#include "model/core/AttrHelper.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "screens/chat/ChatScene.h"
#include "screens/guild/GuildAuction.h"
#include "screens/guild/GuildBoss.h"
#include "screens/guild/GuildPopChatView.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/town/MainUI.h"
#include "standin/server/chat/ChatChannels.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/mail/Mailboxes.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/GuildSkillIcon.h"
#include "widgets/HeadIcon.h"

namespace {

TEST(Journey, Guild) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    // Below the guild's president, so that he can be worshipped.
    ASSERT_TRUE(test::developerCommand(player, "level 30"));
    ASSERT_TRUE(test::openGuild(player));
    ASSERT_TRUE(player.waitFor("Ironwood Lodge"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Apply For Free Lv.15"));
    player.screenshot("Guild_View_Public");

    // A full guild offers nothing to press that sends anything.
    ASSERT_TRUE(player.drag("list_join", {0, 300}, 0.4));
    player.advance(1);
    auto full = test::guildRow(player, "Silver Fen Wardens");
    ASSERT_NE(full, nullptr);
    {
        const auto here = player.visit();
        EXPECT_EQ(full->button().titleText(), "Full");
    }
    ASSERT_TRUE(player.tap(full->buttonPtr()));
    player.advance(0.5);
    EXPECT_FALSE(player.shows("Application Sent"));

    // An application, and taking it back.
    ASSERT_TRUE(player.drag("list_join", {0, -300}, 0.4));
    player.advance(1);
    auto dawn = test::guildRow(player, "Dawn Riders");
    ASSERT_NE(dawn, nullptr);
    ASSERT_TRUE(player.tap(dawn->buttonPtr()));
    ASSERT_TRUE(player.waitFor("Application Sent"));
    player.advance(0.3);
    player.screenshot("Guild_View_Public_applied");
    {
        const auto here = player.visit();
        EXPECT_EQ(dawn->button().titleText(), "Cancel");
    }
    player.advance(1.5);
    ASSERT_TRUE(player.tap(dawn->buttonPtr()));
    ASSERT_TRUE(player.waitFor("Application canceled"));

    // Finding a guild by its name; an unknown name finds nothing.
    ASSERT_TRUE(test::tapIn(player, "tabs", "btn_find"));
    ASSERT_TRUE(player.tap(test::findField(player)));
    ASSERT_TRUE(player.type("Nobody's Hall"));
    player.finishTyping();
    ASSERT_TRUE(test::tapIn(player, "panel_find", "btn_find"));
    ASSERT_TRUE(test::seeToast(player, "Guild not found"));
    ASSERT_TRUE(player.tap(test::findField(player)));
    test::clearTyping(player);
    ASSERT_TRUE(player.type("Ember Court"));
    player.finishTyping();
    ASSERT_TRUE(test::tapIn(player, "panel_find", "btn_find"));
    ASSERT_TRUE(player.waitFor("Only the bold"));
    player.advance(0.5);
    player.screenshot("Guild_View_Public_find");

    // The founding tab: the price, the logo chooser.
    ASSERT_TRUE(test::tapIn(player, "tabs", "btn_create"));
    player.advance(0.3);
    EXPECT_TRUE(player.shows("Price: 100 Diamonds"));
    ASSERT_TRUE(test::tapIn(player, "panel_create", "btn_edit"));
    player.advance(3.2);
    player.screenshot("Guild_View_LogoPanel_create");
    ASSERT_TRUE(test::tapLogo(player, 9));
    ASSERT_TRUE(player.tap("btn_ok"));
    player.advance(0.5);
    {
        const auto here = player.visit();
        EXPECT_EQ(test::publicScene()->chosenLogo(), 9);
    }

    // Joining a guild that admits at once opens its hall.
    ASSERT_TRUE(test::tapIn(player, "tabs", "btn_join"));
    auto ironwood = test::guildRow(player, "Ironwood Lodge");
    ASSERT_NE(ironwood, nullptr);
    {
        const auto here = player.visit();
        EXPECT_EQ(ironwood->button().titleText(), "Join");
    }
    ASSERT_TRUE(player.tap(ironwood->buttonPtr()));
    ASSERT_TRUE(player.waitFor("Guild Hall"));
    ASSERT_TRUE(player.waitFor("Maren Ashgrove"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("President"));
    EXPECT_FALSE(player.isShown("btn_permission"));
    player.screenshot("Guild_View_Member");

    // The guild's log, which no button of this build opens and nothing writes to, over the hall.
    ASSERT_TRUE(
        test::openUnreached(player, CmdName::Guild_View_Log.name, "Nothing has been written in the guild log yet"));
    player.screenshot("Guild_View_Log");
    ASSERT_TRUE(test::tapIn(player, "GuildLogPanel", "btn_close"));
    player.advance(0.5);
    ASSERT_TRUE(test::tapUntil(player, "btn_info", "Guild Information"));
    EXPECT_TRUE(player.shows("The upper limit of the guild is:  600"));
    player.screenshot("Guild_View_GuildInfoPanel");
    ASSERT_TRUE(test::closeDialog(player));
    // The president's guild line reaches the player as chat news; the guild chat's poll brings it, and it shows
    // as the guild chat toast.
    auto& toast = screens::GuildPopChatView::getInstance();
    ASSERT_TRUE(test::developerCommand(player, "guildsay Welcome to the lodge"));
    ASSERT_TRUE(player.waitFor(
        [&] {
            const auto here = player.visit();
            return toast.parent() != nullptr && !toast.list().items().empty();
        },
        "the guild chat toast", 3));
    player.advance(0.6);
    EXPECT_TRUE(player.shows("Welcome to the lodge"));
    EXPECT_TRUE(player.shows("Maren Ashgrove"));
    player.screenshot("GuildPopChatView");
    // Its button opens the chat, which takes the toast away.
    std::shared_ptr<engine::ui::Widget> toChat;
    {
        const auto here = player.visit();
        toChat = toast.buttonPtr();
    }
    ASSERT_TRUE(player.tap(toChat));
    ASSERT_TRUE(player.waitFor([&] { return toast.parent() == nullptr; }, "the toast gone", 3));
    {
        const auto here = player.visit();
        EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Chat_View.name));
        framework::WindowCtrl::getInstance().close(CmdName::Chat_View);
    }
    player.advance(0.5);
    // The hall's chat button opens the chat on the guild's area.
    if (!player.isShown("btn_chat")) {
        ASSERT_TRUE(test::reopenHall(player));
    }
    ASSERT_TRUE(player.tap("btn_chat"));
    player.advance(1);
    {
        const auto here = player.visit();
        const auto chat = std::dynamic_pointer_cast<screens::ChatScene>(
            framework::WindowCtrl::getInstance().cachedWin(CmdName::Chat_View.name));
        ASSERT_NE(chat, nullptr);
        EXPECT_EQ(chat->currentArea(), 2);
    }
    ASSERT_TRUE(test::reopenHall(player));
    ASSERT_TRUE(test::tapUntil(player, "btn_guildlist", "Silver Fen Wardens"));
    player.screenshot("Guild_View_MEMBMER_ALL_GUILD");
    ASSERT_TRUE(test::closeDialog(player));

    // Worship of a higher member: free, then for gold, and then the day's worships are used up.
    ASSERT_TRUE(test::tapMemberWorship(player, "Maren Ashgrove"));
    ASSERT_TRUE(player.waitFor("btn_free"));
    player.advance(0.5);
    player.screenshot("Guild_View_ChoiceWorship");
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(test::seeToast(player, "Worshipped"));
    ASSERT_TRUE(test::tapMemberWorship(player, "Maren Ashgrove"));
    ASSERT_TRUE(player.waitFor("btn_coin"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_coin"));
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(test::seeToast(player, "Worshipped"));
    ASSERT_TRUE(test::tapMemberWorship(player, "Maren Ashgrove"));
    ASSERT_TRUE(player.waitFor("Guild is lacking Worship Points, a higher VIP level will grant more Benefits"));
    player.advance(0.5);
    player.screenshot("Guild_View_Worship_used_up");
    ASSERT_TRUE(player.tap("btn_cancel"));
    player.advance(0.5);

    // The worship summary: nothing to claim yet.
    ASSERT_TRUE(test::openHallDialog(player, "btn_worship", "My Worship"));
    EXPECT_TRUE(player.shows("0/2"));
    player.screenshot("Guild_View_DescWorship");
    ASSERT_TRUE(player.tap("btn_get"));
    ASSERT_TRUE(player.waitFor("No claimable prizes"));
    player.advance(0.3);
    player.screenshot("Guild_View_DescWorship_refused");
    player.advance(1.2);
    ASSERT_TRUE(test::closeDialog(player));

    // EP for a member, once a day.
    ASSERT_TRUE(test::tapIn(player, "panel_buttons", "btn_physical"));
    ASSERT_TRUE(player.waitFor("list_member"));
    player.advance(1);
    player.screenshot("Guild_View_GivePhysical");
    ASSERT_TRUE(test::tapGiveButton(player, "Maren Ashgrove"));
    ASSERT_TRUE(player.waitFor("EP Sent!"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Sent"));
    player.advance(1);
    ASSERT_TRUE(test::closeDialog(player));

    // The day's whole gold allowance (35000 at VIP 5), given in two: Max fills it, three steps less give 20000;
    // with 15000 left, less than a base amount stands above the base amount, so Max refuses and Add takes the
    // last step.
    ASSERT_TRUE(test::openHallDialog(player, "btn_contribute", "btn_max"));
    player.screenshot("Guild_View_DonatePanel");
    ASSERT_TRUE(player.tap("btn_max"));
    player.advance(0.2);
    EXPECT_TRUE(player.shows("35000"));
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(player.tap("btn_min"));
    EXPECT_TRUE(player.shows("20000"));
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Donated"));
    player.advance(0.3);
    EXPECT_TRUE(player.shows("(15000 gold can be donated today)"));
    player.advance(1.5);
    ASSERT_TRUE(player.tap("btn_max"));
    ASSERT_TRUE(player.waitFor("Max amount of gold donations reached"));
    EXPECT_TRUE(player.shows("20000"));
    // The hall below keeps a watch running, so the picture waits its full second: the toast stands whole then.
    player.screenshot("Guild_View_DonatePanel_max_refused");
    player.advance(1);
    ASSERT_TRUE(player.tap("btn_min"));
    ASSERT_TRUE(player.tap("btn_min"));
    ASSERT_TRUE(player.tap("btn_add"));
    EXPECT_TRUE(player.shows("15000"));
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Donated"));
    player.advance(0.3);
    EXPECT_TRUE(player.shows("(0 gold can be donated today)"));
    player.advance(1.5);
    ASSERT_TRUE(player.tap("btn_max"));
    ASSERT_TRUE(test::seeToast(player, "Max amount of gold donations reached"));
    player.screenshot("Guild_View_DonatePanel_used_up");
    ASSERT_TRUE(test::closeDialog(player));

    // A skill of the guild, learnt with the contribution that the donation brought.
    ASSERT_TRUE(test::openHallDialog(player, "btn_skill", "Sharpened Blades"));
    EXPECT_FALSE(player.isShown("btn_setting"));
    player.screenshot("Guild_View_Skill");
    // Its first level adds 35 attack to the captain on the battle line, and the team's power rises with it.
    const auto captainAttack = [] {
        return model::HeroManager::getInstance()
            .getHeroFinalAttr(10000, model::TeamType::Normal)
            .at(model::AttrHelper::atk);
    };
    const auto teamPower = [] { return model::TeamManager::getInstance()._onlyCalcFc(model::TeamType::Normal); };
    double attackBefore = 0;
    int powerBefore = 0;
    {
        const auto here = player.visit();
        attackBefore = captainAttack();
        powerBefore = teamPower();
    }
    ASSERT_TRUE(test::tapUntil(player, "btn_learn", "Successful"));
    {
        const auto here = player.visit();
        EXPECT_EQ(model::GuildDataProxy::getInstance().getMeSkillVoById(50000)->lev, 1);
        EXPECT_DOUBLE_EQ(captainAttack(), attackBefore + 35);
        EXPECT_GT(teamPower(), powerBefore);
    }
    player.advance(1.5);
    // The next level costs 80 contribution; 30 are left.
    ASSERT_TRUE(player.tap("btn_learn"));
    ASSERT_TRUE(player.waitFor("Not enough contributions"));
    player.advance(0.3);
    player.screenshot("Guild_View_Skill_refused");
    player.advance(1.2);

    // Leaving: a new guild waits an hour.
    ASSERT_TRUE(test::leaveGuild(player));
    ASSERT_TRUE(test::seeToast(player, "Left "));
    ASSERT_TRUE(test::submitNewGuild(player, "Lanternfolk"));
    ASSERT_TRUE(player.waitFor("You've just left a guild, wait an hour to found another"));
    player.advance(0.3);
    player.screenshot("Guild_View_Public_refused");
    player.advance(1.2);
    ASSERT_TRUE(test::developerCommand(player, "clock +1d"));
    std::int64_t diamonds = 0;
    {
        const auto here = player.visit();
        diamonds = model::CharacterManager::getInstance().getAssetData().getDiamond();
    }
    ASSERT_TRUE(test::tapIn(player, "panel_create", "btn_create"));
    ASSERT_TRUE(player.waitFor("Lanternfolk"));
    // The founder's hall answers its taps: the management button among them.
    ASSERT_TRUE(player.waitFor("btn_permission"));
    ASSERT_TRUE(test::hallAnswers(player));
    {
        const auto here = player.visit();
        EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getDiamond(), diamonds - 100);
        EXPECT_EQ(model::CharacterManager::getInstance().getGuildData().getPost(), 2);
    }
    player.advance(0.5);
    player.screenshot("Guild_View_Member_founder");
    // A guild of one has nobody to send EP to.
    ASSERT_TRUE(test::openHallDialog(player, "btn_physical", "list_member"));
    player.advance(0.5);
    player.screenshot("Guild_View_GivePhysical_empty");
    ASSERT_TRUE(test::closeDialog(player));

    // The founder raises a skill of the new guild with the funds that a new day's donation brings.
    ASSERT_TRUE(test::donateMax(player));
    ASSERT_TRUE(test::openHallDialog(player, "btn_skill", "btn_setting"));
    // The level learnt in the former guild stays the player's, locked while this guild lacks the skill.
    EXPECT_TRUE(player.shows("Unlocks at Guild Lv.1"));
    player.screenshot("Guild_View_Skill_kept_from_before");
    std::shared_ptr<engine::ui::Widget> stout;
    {
        const auto here = player.visit();
        if (auto icon = std::dynamic_pointer_cast<widgets::GuildSkillIcon>(
                screens::GuildRenderMgr::getInstance().skillIcon(50001)))
            stout = icon->icon_img;
    }
    ASSERT_NE(stout, nullptr);
    ASSERT_TRUE(player.tap(stout));
    ASSERT_TRUE(player.waitFor("Stout Hearts"));
    ASSERT_TRUE(test::tapUntil(player, "btn_setting", "Cost in funds"));
    player.screenshot("Guild_View_Skill_Guild");
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_learn"));
    ASSERT_TRUE(test::seeToast(player, "Guild Skills upgraded!"));
    {
        const auto here = player.visit();
        ASSERT_NE(model::GuildDataProxy::getInstance().getGuildSkillVoById(50001), nullptr);
        EXPECT_EQ(model::GuildDataProxy::getInstance().getGuildSkillVoById(50001)->lev, 1);
    }
    ASSERT_TRUE(test::tapIn(player, "panel_right", "btn_learn"));
    ASSERT_TRUE(test::seeToast(player, "Successful"));
    {
        const auto here = player.visit();
        ASSERT_NE(model::GuildDataProxy::getInstance().getMeSkillVoById(50001), nullptr);
        EXPECT_EQ(model::GuildDataProxy::getInstance().getMeSkillVoById(50001)->lev, 1);
    }
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Skill);
    }
    ASSERT_TRUE(player.waitFor("btn_permission"));
    player.advance(0.5);

    // The management window's tabs.
    ASSERT_TRUE(test::tapUntil(player, "btn_permission", "Needs validation"));
    player.screenshot("Guild_View_Permission");
    ASSERT_TRUE(player.tap("btn_add"));
    player.advance(0.2);
    EXPECT_TRUE(player.shows("Lv.20 and over"));
    ASSERT_TRUE(player.tap("btn_pushedit"));
    ASSERT_TRUE(test::seeToast(player, "Successful"));
    ASSERT_TRUE(player.tap("btn_levup"));
    ASSERT_TRUE(player.waitFor("Guild funds are low"));
    player.advance(0.3);
    player.screenshot("Guild_View_Permission_refused");
    player.advance(1.2);
    // The logo chooser of the guild's settings.
    ASSERT_TRUE(player.tap("btn_editicon"));
    player.advance(3.2);
    player.screenshot("Guild_View_LogoPanel_edit");
    ASSERT_TRUE(player.tap("btn_ok"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_apply"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("No one has asked to join yet"));
    player.screenshot("Guild_View_Permission_applicants_empty");
    ASSERT_TRUE(player.tap("btn_member"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("No other members in the guild yet"));
    player.screenshot("Guild_View_Permission_members_empty");
    ASSERT_TRUE(player.tap("btn_mail"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Free"));
    player.screenshot("Guild_View_Permission_mail");
    // Closed from another tab than its settings, the management window brings back a hall that answers its
    // taps, whose management button opens the window again.
    ASSERT_TRUE(test::tapReturn(player, CmdName::Guild_View_Permission.name));
    ASSERT_TRUE(test::hallAnswers(player));
    player.advance(0.5);
    player.screenshot("Guild_View_Member_after_management");
    ASSERT_TRUE(test::tapUntil(player, "btn_permission", "Lv.20 and over"));

    // Bosses: a new day's gold buys the first boss's opening, and the president fights it.
    ASSERT_TRUE(test::developerCommand(player, "clock +1d"));
    ASSERT_TRUE(test::reopenHall(player));
    ASSERT_TRUE(test::donateMax(player));
    ASSERT_TRUE(player.tap("btn_boss"));
    ASSERT_TRUE(player.waitFor("Fen Hydra"));
    player.advance(1);
    EXPECT_TRUE(player.shows("Unlocks at Guild Lv.2"));
    player.screenshot("Guild_View_Boss");
    ASSERT_TRUE(test::tapBossCard(player, 300021));
    ASSERT_TRUE(player.waitFor("Damage Ranking"));
    player.advance(0.8);
    // A boss that nobody has opened yet shows no wounds; its Challenge button is there, and says who may open it.
    EXPECT_FALSE(player.shows("100.00%"));
    EXPECT_TRUE(player.isShown("btn_fight"));
    player.screenshot("Guild_View_BossPerpare_closed");
    // The next boss wants a higher guild level: its opening dialog says so and offers nothing to press.
    const auto shownBoss = [&] {
        const auto here = player.visit();
        const auto window = std::dynamic_pointer_cast<screens::GuildBossPerpare>(
            framework::WindowCtrl::getInstance().getWinByName(CmdName::Guild_View_BossPerpare.name));
        const auto* boss = window ? window->shown() : nullptr;
        return boss != nullptr ? boss->id : 0;
    };
    ASSERT_TRUE(test::tapIn(player, "GuildBossPerpare", "btn_right"));
    ASSERT_TRUE(player.waitFor([&] { return shownBoss() == 300022; }, "the next boss"));
    player.advance(0.5);
    // Locked by the guild's level: the window tells so in place of its challenge row, whose buttons are gone.
    EXPECT_FALSE(player.isShown("btn_fight"));
    EXPECT_FALSE(player.isShown("btn_team"));
    EXPECT_TRUE(player.shows("Unlocks at Guild Lv."));
    player.screenshot("Guild_View_BossPerpare_locked");
    ASSERT_TRUE(player.tap("btn_open"));
    ASSERT_TRUE(player.waitFor("Cost in funds"));
    player.advance(0.5);
    EXPECT_FALSE(player.isShown("btn_ok"));
    player.screenshot("Guild_View_BossOpen_locked");
    ASSERT_TRUE(test::tapIn(player, "GuildBossOpen", "btn_close"));
    player.advance(0.5);
    ASSERT_TRUE(test::tapIn(player, "GuildBossPerpare", "btn_left"));
    ASSERT_TRUE(player.waitFor([&] { return shownBoss() == 300021; }, "the first boss again"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_fight"));
    ASSERT_TRUE(test::seeToast(player, "Only the Pres. or the Vice-pres. can unlock this BOSS"));
    ASSERT_TRUE(test::tapUntil(player, "btn_open", "Cost in funds"));
    player.screenshot("Guild_View_BossOpen");
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(test::seeToast(player, "Challenges Left:  2/2"));
    player.screenshot("Guild_View_BossPerpare");
    ASSERT_TRUE(player.tap("btn_fight"));
    ASSERT_TRUE(test::playBattleOut(player));
    // Back over the boss window: the boss's wounds, the day's count and the ranking came with the result.
    ASSERT_TRUE(player.waitFor("Challenges Left:  1/2"));
    ASSERT_TRUE(player.waitFor("Export once:  "));
    player.advance(1);
    {
        const auto here = player.visit();
        const auto* boss = model::GuildDataProxy::getInstance().getBossVoById(300021);
        ASSERT_NE(boss, nullptr);
        EXPECT_LT(boss->hp, 200000);
        ASSERT_EQ(boss->hurtList.size(), 1u);
        EXPECT_EQ(boss->hurtList.front().name, "Veteran");
    }
    player.screenshot("Guild_View_BossPerpare_ranked");
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.8);
    ASSERT_TRUE(test::tapUntil(player, "btn_auction", "No gear is up for auction"));
    player.screenshot("Guild_View_Boss_auction_empty");
    ASSERT_TRUE(test::tapUntil(player, "btn_mine", "You have no bids"));
    player.screenshot("Guild_View_Boss_mybids_empty");
    ASSERT_TRUE(test::tapUntil(player, "btn_record", "Guild Bid"));
    EXPECT_TRUE(player.shows("No gear has been sold yet"));
    player.screenshot("Guild_View_Boss_records_empty");
    ASSERT_TRUE(player.tap("btn_desc"));
    player.advance(0.5);
    player.screenshot("Guild_View_Boss_rules");
    // The bosses' own rules box, which no button of this build opens, over the boss window.
    ASSERT_TRUE(
        test::openUnreached(player, CmdName::Guild_View_BossDesc.name, "Each member can challenge a BOSS twice daily"));
    player.screenshot("Guild_View_BossDesc");
    ASSERT_TRUE(test::tapIn(player, "TowerDesc", "btn_close"));
    ASSERT_TRUE(player.waitFor(
        [&] {
            const auto here = player.visit();
            return !framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Guild_View_BossDesc.name);
        },
        "the rules box closed", 3));

    // The boss falls to the president's second fight of the day, and its drops go up for auction.
    ASSERT_TRUE(test::developerCommand(player, "guildboss 300021 1"));
    ASSERT_TRUE(player.tap("btn_boss"));
    ASSERT_TRUE(test::tapBossCard(player, 300021));
    ASSERT_TRUE(player.waitFor("Challenges Left:  1/2"));
    player.advance(1);
    ASSERT_TRUE(player.tap("btn_fight"));
    ASSERT_TRUE(test::playBattleOut(player));
    ASSERT_TRUE(player.waitFor(" Challenge chances all used up for today"));
    player.advance(1);
    player.screenshot("Guild_View_BossPerpare_used_up");
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.8);
    ASSERT_TRUE(player.tap("btn_auction"));
    std::shared_ptr<screens::GuildAuctionItem> lot;
    ASSERT_TRUE(player.waitFor(
        [&] {
            const auto here = player.visit();
            const auto rows = screens::GuildRenderMgr::getInstance().shownAuctionRows();
            if (rows.size() == 3) lot = rows.front();
            return lot != nullptr;
        },
        "the three lots", 5));
    player.advance(0.5);
    player.screenshot("Guild_View_Boss_auction");

    // A first bid: the box refuses nothing typed, then takes ten.
    int lotId = 0;
    {
        const auto here = player.visit();
        lotId = lot->auctionId();
    }
    ASSERT_TRUE(player.tap(lot->buttonPtr()));
    ASSERT_TRUE(player.waitFor("Gear's min. selling price:  0"));
    player.advance(0.5);
    player.screenshot("Guild_View_AuctionPanel");
    const auto typeBid = [&](const std::string& amount) {
        const auto here = player.visit();
        if (auto box = player.find<engine::ui::TextField>("input_price")) box->setText(amount);
    };
    typeBid("");
    ASSERT_TRUE(test::tapIn(player, "GuildAuctionPanel", "btn_ok"));
    ASSERT_TRUE(test::seeToast(player, "Enter your bid"));
    // Twelve digits are more than a bid holds: refused here, and nothing reaches the server.
    typeBid("999999999999");
    ASSERT_TRUE(test::tapIn(player, "GuildAuctionPanel", "btn_ok"));
    ASSERT_TRUE(player.waitFor("That bid is too large"));
    player.advance(0.3);
    player.screenshot("Guild_View_AuctionPanel_too_large");
    player.advance(1.2);
    EXPECT_TRUE(player.server().core().shared<standin::Guilds>().bids(lotId).empty());
    typeBid("10");
    ASSERT_TRUE(test::tapIn(player, "GuildAuctionPanel", "btn_ok"));
    ASSERT_TRUE(test::seeToast(player, "Successful"));
    {
        const auto here = player.visit();
        const auto* bid = model::GuildDataProxy::getInstance().getAuctionVoById(lotId);
        ASSERT_NE(bid, nullptr);
        EXPECT_EQ(bid->status, model::AuctionStatus::HadBeen);
        EXPECT_EQ(bid->cost, 10);
    }

    // Another bidder passes it; the player's bid shows red with the top price, and a raise of eleven wins it back.
    ASSERT_TRUE(test::developerCommand(player, "outbid 20"));
    ASSERT_TRUE(player.tap("btn_mine"));
    std::shared_ptr<screens::GuildMyAuctionItem> mine;
    ASSERT_TRUE(player.waitFor(
        [&] {
            const auto here = player.visit();
            const auto rows = screens::GuildRenderMgr::getInstance().shownMyAuctionRows();
            if (rows.size() == 1) mine = rows.front();
            return mine != nullptr;
        },
        "the player's bid", 5));
    ASSERT_TRUE(player.waitFor("Raise"));
    player.advance(0.5);
    player.screenshot("Guild_View_Boss_mybids_outbid");
    ASSERT_TRUE(player.tap(mine->buttonPtr()));
    ASSERT_TRUE(player.waitFor("Gear's min. selling price:  11"));
    player.advance(0.5);
    player.screenshot("Guild_View_AuctionPanel_raise");
    typeBid("10");
    ASSERT_TRUE(test::tapIn(player, "GuildAuctionPanel", "btn_ok"));
    ASSERT_TRUE(player.waitFor("Bids must be over 11"));
    player.advance(0.3);
    player.screenshot("Guild_View_AuctionPanel_raise_refused");
    player.advance(1.2);
    typeBid("11");
    ASSERT_TRUE(test::tapIn(player, "GuildAuctionPanel", "btn_ok"));
    ASSERT_TRUE(test::seeToast(player, "Successful"));

    // Twelve hours on, the sale is the player's: a record of its own, and the prize by mail.
    ASSERT_TRUE(test::developerCommand(player, "clock +12h"));
    ASSERT_TRUE(player.tap("btn_record"));
    ASSERT_TRUE(player.waitFor("Guild Bid"));
    ASSERT_TRUE(player.waitFor("Elder Treant"));
    player.advance(1);
    EXPECT_FALSE(player.shows("No gear has been sold yet"));
    player.screenshot("Guild_View_Boss_records");
    const auto mails = player.server().core().shared<standin::Mailboxes>().mails({test::accountOf(player), 3});
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back().title(), "Auction won");
    ASSERT_EQ(mails.back().items_size(), 1);
    EXPECT_EQ(mails.back().items(0).item_base_id(), 11042U);
}

}  // namespace

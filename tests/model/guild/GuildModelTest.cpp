// The guild's model against its replies: the store's lists as each reply leaves them, how each reply meets a
// refusal, the attached guild changes, the configuration reader, and the faults that the earlier rules left (a
// former guild's skills and kills kept, one remembered raise for every outbid answer, the attached appointment that
// left the post stale, replies that dropped their attached changes, a day's worships never given back).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ComSender.h"
#include "model/core/LoginDataProxy.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildLocalReader.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/RoleFixture.h"
#include "protocol/error_code.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/guild_combat.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"
#include "tables/ziv_guild_data.pb.h"

namespace test {
namespace {

using model::GuildDataProxy;
using model::GuildNetTask;

// Adds to the role fixture a logged-in identity (uin 4242, channel 1, zone 3) and a counter of
// applied attached changes. memberList() builds its single member from the same three numbers, and
// the tests expect getCurPlayerVo() to give that member back. Whoever changes one of the numbers
// in SetUp() must change it in setRole() too, or the replies will speak of somebody else.
class GuildModelTest : public RoleTest {
protected:
    // The base set-up runs first, so the identity and level written here have the last word over
    // whatever it puts into the same singletons.
    void SetUp() override {
        RoleTest::SetUp();
        auto& role = model::CharacterManager::getInstance();
        auto& login = model::LoginDataProxy::getInstance();
        login.acctId = kMe;
        login.channelId = 1;
        login.zoneId = 3;
        // The quick join test depends on this level: its guilds carry the free values 20 and 21,
        // one on each side of the limit for a player of level 20.
        role.getTeamData()._lev = 20;
        // Counts the replies whose attached changes were applied.
        framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::notify_gm, "counted",
                                                           {owner, "ext", [this](const pb::ext_info& ext) {
                                                                // Adds one per reply only when notify_info is
                                                                // filled, which marked() sees to. A reply with a
                                                                // default ext_info leaves the counter alone, even
                                                                // when the step is run for it.
                                                                if (ext.notify_info().is_filled() > 0) ++extApplied;
                                                            }});
    }
    static constexpr int kMe = 4242;

    // Fills notify_info and nothing else, which is enough for the counter of SetUp() to notice the
    // changes.
    static pb::ext_info marked() {
        pb::ext_info ext;
        ext.mutable_notify_info()->set_is_filled(1);
        return ext;
    }
    // Channel and zone repeat the login of SetUp(), so the uin alone decides whether the id is the
    // player's; with kMe it is.
    static void setRole(pb::role_id& id, int uin) {
        id.set_uin(uin);
        id.set_channel_id(1);
        id.set_zone_id(3);
    }
    // Builds a successful list with one member, the player. Skills are pairs of id and level, and
    // an empty vector gives a guild without skill rows. The same role id goes into the member
    // record and into its mrole, so both halves name one person. The default post, 2, is one that
    // isMaster() accepts, while the 0 passed by some tests is not.
    static pb::guild_one_list_rsp memberList(int guildId, std::vector<std::pair<int, int>> skills, int post = 2) {
        pb::guild_one_list_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        reply.mutable_lists()->set_id(guildId);
        reply.mutable_lists()->set_name("Guild " + std::to_string(guildId));
        for (auto [id, lev] : skills) {
            auto& skill = *reply.mutable_lists()->add_skills();
            skill.set_skill_id(id);
            skill.set_lev(lev);
        }
        auto& me = *reply.add_members();
        setRole(*me.mutable_id(), kMe);
        me.set_post(post);
        me.set_name("Me");
        setRole(*me.mutable_mrole()->mutable_id(), kMe);
        return reply;
    }
    // Starts at 0 in each test, because gtest builds a new fixture object for every one. Within a
    // test it only grows, so a loop over several replies has to compare it with a value saved
    // beforehand.
    int extApplied = 0;
};

// Guild 1 brings skill 50000 at level 3 and guild 2 brings no skills at all. If the second list
// were merged into the first instead of replacing it, level 3 would still be found after the move.
TEST_F(GuildModelTest, AMemberListReplacesTheMembersAndTheGuildsSkills) {
    GuildNetTask::getInstance();  // binds the guild's replies
    auto& store = GuildDataProxy::getInstance();
    // deliver() returns how many handlers took the reply, so 1U also proves that the member list
    // is bound, and bound once.
    EXPECT_EQ(test::deliver(memberList(1, {{50000, 3}})), 1U);
    EXPECT_EQ(store.getGuildSkillVoById(50000)->lev, 3);
    EXPECT_EQ(model::CharacterManager::getInstance().getGuildData().getId(), 1);
    EXPECT_EQ(model::CharacterManager::getInstance().getGuildData().getPost(), 2);
    EXPECT_TRUE(model::OrganizHelper::isMaster(model::OrganizHelper::getCurPlayerVo()));
    // Another guild: the former guild's levels do not count.
    EXPECT_EQ(test::deliver(memberList(2, {}, 0)), 1U);
    EXPECT_TRUE(store.getGuildSkillVoList().empty());
    EXPECT_EQ(store.getPlayerVoList().size(), 1u);
    // A null record must be answered with false, since a lookup of the player's record may give
    // nothing. The next line asks the same of a real record whose post is 0.
    EXPECT_FALSE(model::OrganizHelper::isMaster(nullptr));
    EXPECT_FALSE(model::OrganizHelper::isMaster(model::OrganizHelper::getCurPlayerVo()));
}

// Each reply meets a refusal as the guild's rules say: 4010 runs the guild-gone step except where the reply has
// no such step, and any other code shows its text except in the lists that ignore it and the applicant status,
// which only logs it. A refusal's attached changes are applied by the management dispatcher alone.
TEST_F(GuildModelTest, EachReplyMeetsARefusalByTheGuildsRules) {
    GuildNetTask::getInstance();  // binds the guild's replies
    // Wraps a reply of any type in a callable from code to handler count, so that the table below
    // can hold them all as one std::function type. The callable owns a copy of the reply, and
    // mutable lets each call write its code and the marked changes into that copy. The second call
    // reuses the message of the first with ret overwritten.
    const auto refused = []<class Reply>(Reply reply) {
        return [reply](int code) mutable {
            reply.set_ret(code);
            *reply.mutable_ext() = marked();
            return test::deliver(reply);
        };
    };
    // The management reply is the one row that is not a default message: it names an operation,
    // guild_options, before it is refused.
    pb::guild_handle_rsp handled;
    handled.set_operate(model::OrganizCommHandle::guild_options);
    // In each row, gone says whether 4010 sets the guild id to 0, and shown whether the plain
    // failed code brings a toast. The reply text labels failures and also picks out the management
    // row in the last check of the loop, so renaming that row changes what is tested.
    const struct {
        const char* reply;
        std::function<std::size_t(int)> deliver;
        bool gone;
        bool shown;
    } cases[] = {
        {"guild id", refused(pb::guild_get_id_rsp{}), false, true},
        {"guild list", refused(pb::guild_lists_rsp{}), true, false},
        {"founding", refused(pb::guild_create_rsp{}), false, true},
        {"member list", refused(pb::guild_one_list_rsp{}), true, false},
        {"search", refused(pb::guild_select_rsp{}), false, true},
        {"application", refused(pb::guild_apply_rsp{}), true, true},
        {"management", refused(handled), true, true},
        {"quick join", refused(pb::guild_free_apply_rsp{}), false, true},
        {"cancelled application", refused(pb::guild_cancel_apply_rsp{}), false, true},
        {"worship", refused(pb::guild_worship_rsp{}), true, true},
        {"energy gifts", refused(pb::guild_physical_lists_rsp{}), true, true},
        {"worship summary", refused(pb::guild_worship_okami_rsp{}), true, true},
        {"applicant status", refused(pb::guild_leader_apply_status_rsp{}), false, false},
        {"all guilds", refused(pb::guild_lookup_all_guild_rsp{}), true, false},
        {"donations", refused(pb::guild_contribute_num_rsp{}), true, false},
        {"boss list", refused(pb::guild_lookup_boss_rsp{}), true, true},
        {"boss ranking", refused(pb::guild_combat_record_rsp{}), true, true},
        {"auction list", refused(pb::guild_look_auction_rsp{}), true, true},
        {"first bid", refused(pb::guild_auction_rsp{}), true, true},
        {"auction records", refused(pb::guild_auction_record_rsp{}), true, true},
        {"my bids", refused(pb::guild_find_self_auction_rsp{}), true, true},
        {"raise", refused(pb::guild_auction_add_price_rsp{}), true, true},
        {"war entrance", refused(pb::guild_combat_entrance_rsp{}), true, true},
        {"war signups", refused(pb::guild_signup_name_list_rsp{}), true, true},
        {"war signup", refused(pb::guild_combat_signup_rsp{}), true, true},
        {"war teams", refused(pb::guild_change_team_rsp{}), true, true},
        {"war inspiring", refused(pb::guild_cheer_rsp{}), true, true},
        {"war spoils way", refused(pb::guild_change_gain_way_rsp{}), true, true},
        {"war season rank", refused(pb::guild_combat_this_season_rsp{}), true, true},
    };
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    for (const auto& c : cases) {
        const int extBefore = extApplied;
        // Guild 7 is put back before each of the two deliveries. After a 4010 that ran the
        // guild-gone step the id is 0, and the failed code could then no longer be shown to leave
        // the guild as it was.
        guild._id = 7;
        toasts.clear();
        // At least one handler rather than exactly one, because a reply may be bound more than
        // once: the inspiring reply of the war reaches two.
        EXPECT_GE(c.deliver(pb::msg_ret::err_server_not_schedule_query), 1U) << c.reply;
        EXPECT_EQ(guild.getId(), c.gone ? 0 : 7) << c.reply;
        guild._id = 7;
        // Drops whatever 4010 has shown, so that the shown column speaks of the failed code alone.
        toasts.clear();
        c.deliver(pb::msg_ret::failed);
        EXPECT_EQ(guild.getId(), 7) << c.reply;
        EXPECT_EQ(!toasts.empty(), c.shown) << c.reply;
        // Only the management dispatcher passes a refusal's attached changes on, whatever its outcome.
        EXPECT_EQ(extApplied - extBefore, std::string_view{c.reply} == "management" ? 2 : 0) << c.reply;
    }
}

// A search is announced, and a worship's choice closes, once their attached changes are applied; the spoils way
// takes the reply's way first and tells of it after them.
TEST_F(GuildModelTest, TheirAttachedChangesComeAtEachRepliesOwnPlace) {
    GuildNetTask::getInstance();  // binds the guild's replies
    // Puts attached changes, toasts and the three events below into one list of words, so that the
    // order between these different channels can be compared as a whole.
    HeardOrder order;
    order.hearChanges();
    order.hearToasts();
    order.hear(OrganizEvent::MSG_FIND_ORGANIZ, std::string(OrganizEvent::MSG_FIND_ORGANIZ.name));
    order.hear(OrganizEvent::CB_CLOSE_CHOICE_WORSHIP, std::string(OrganizEvent::CB_CLOSE_CHOICE_WORSHIP.name));
    order.hear(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST,
               std::string(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST.name));
    // Works like refused in the test above, with success for the code and no marked changes. The
    // attached-change steps still run for such a reply, which is why "changes" is expected in each
    // row.
    const auto accepted = []<class Reply>(Reply reply) {
        return [reply]() mutable {
            reply.set_ret(pb::msg_ret::success);
            return test::deliver(reply);
        };
    };
    pb::guild_select_rsp found;
    found.mutable_lists()->set_id(12);
    pb::guild_change_gain_way_rsp way;
    way.set_gain_way(1);
    const auto name = [](const auto& event) { return std::string(event.name); };
    const struct {
        const char* reply;
        std::function<std::size_t()> deliver;
        std::vector<std::string> heard;
    } cases[] = {
        {"search", accepted(found), {"changes", name(OrganizEvent::MSG_FIND_ORGANIZ)}},
        {"worship",
         accepted(pb::guild_worship_rsp{}),
         {"toast " + std::string(model::OrganizMsgMap::success_worship_member), "changes",
          name(OrganizEvent::CB_CLOSE_CHOICE_WORSHIP)}},
        {"spoils way",
         accepted(way),
         {"changes", "toast Successful", name(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST)}},
    };
    // The way in force when each reply's changes are applied: the spoils way's are applied after the way is taken.
    auto& glory = model::GuildDataProxy::getInstance().getFightGlorySceneVo();
    // Any value other than the 1 in the reply would do: the step below must be able to tell the
    // old way from the new one.
    glory.allotType = 2;
    std::vector<int> wayWhenApplied;
    framework::ComSender::getInstance().extSteps().add(
        framework::ExtPlace::notify_mail, "way",
        {owner, "way", [&](const pb::ext_info&) { wayWhenApplied.push_back(glory.allotType); }});
    // The rows share one store and one wayWhenApplied, so their order matters; only the heard
    // words are cleared between them.
    for (const auto& c : cases) {
        order.clear();
        EXPECT_EQ(c.deliver(), 1U) << c.reply;
        EXPECT_EQ(order.words(), c.heard) << c.reply;
    }
    // One entry per row: the search and the worship leave the way at 2, and the spoils way has
    // already written 1 when its attached changes are applied. A reply that took the way
    // afterwards would give 2, 2, 2.
    EXPECT_EQ(wayWhenApplied, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(glory.allotType, 1);
}

TEST_F(GuildModelTest, TheGuildListsTakeTheQuickJoinRuleAndAreReplacedWhole) {
    GuildNetTask::getInstance();  // binds the guild's replies
    auto& store = GuildDataProxy::getInstance();
    pb::guild_lists_rsp list;
    list.set_ret(pb::msg_ret::success);
    // Each tuple is id, flag and free, tried against level 20. Guild 1 (flag 1, free 20) can be
    // joined at once and guild 2 (flag 1, free 21) cannot. Guild 3 has flag 0, so it takes
    // applications although its free value of 1 is well within reach.
    for (auto [id, active, free] : {std::tuple{1, 1, 20}, std::tuple{2, 1, 21}, std::tuple{3, 0, 1}}) {
        auto& guild = *list.add_lists();
        guild.set_id(id);
        guild.set_flag(active);
        guild.set_free(free);
    }
    EXPECT_EQ(test::deliver(list), 1U);
    EXPECT_EQ(store.getGuildVoById(1)->status, model::JoinStatus::QUICI_JOIN);
    EXPECT_EQ(store.getGuildVoById(2)->status, model::JoinStatus::APPLY_JOIN);
    EXPECT_EQ(store.getGuildVoById(3)->status, model::JoinStatus::APPLY_JOIN);

    pb::guild_lookup_all_guild_rsp all;
    all.set_ret(pb::msg_ret::success);
    all.add_lists()->set_id(1);
    all.add_lists()->set_id(2);
    EXPECT_EQ(test::deliver(all), 1U);
    // Empties the rows but keeps ret at success, so the same message goes out again with guild 2
    // alone. Lists that were added together would still hold two guilds.
    all.clear_lists();
    all.add_lists()->set_id(2);
    EXPECT_EQ(test::deliver(all), 1U);
    EXPECT_EQ(store.getGuildViewVoList().size(), 1u) << "a disbanded guild leaves the list";

    // A list refused with 4010: the player has no guild any more.
    model::CharacterManager::getInstance().getGuildData()._id = 7;
    // The message still carries its three guilds; with this code the reply must nevertheless end
    // in the guild id 0 and the toast below.
    list.set_ret(pb::msg_ret::err_server_not_schedule_query);
    EXPECT_EQ(test::deliver(list), 1U);
    EXPECT_EQ(model::CharacterManager::getInstance().getGuildData().getId(), 0);
    // Stops the test here if nothing was shown, because back() on an empty vector is undefined.
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "You've been kicked from the Guild");
}

// The answer carries a code and a top price but no bid id, so the raise it belongs to follows from
// the order of sending: 40 goes to bid 11 and 55 to bid 12. With one remembered raise, both
// answers would land on bid 12.
TEST_F(GuildModelTest, EachOutbidAnswerBelongsToTheOldestRaiseWaiting) {
    auto& net = GuildNetTask::getInstance();
    auto& store = GuildDataProxy::getInstance();
    // Both bids are stored before any raise, so that each answer has a record to write its top
    // price to.
    for (int id : {11, 12}) {
        auto bid = GuildDataProxy::createAuctionVo();
        bid.id = id;
        store.setMyAuctionVo(bid);
    }
    net.requestAppendAuction(11, 5);
    net.requestAppendAuction(12, 5);
    pb::guild_auction_add_price_rsp outbid;
    outbid.set_ret(pb::msg_ret::err_guild_auction_not_top);
    outbid.set_top_price(40);
    EXPECT_EQ(test::deliver(outbid), 1U);
    outbid.set_top_price(55);
    EXPECT_EQ(test::deliver(outbid), 1U);
    EXPECT_EQ(store.getMyAuctionVoById(11)->top_price, 40);
    EXPECT_EQ(store.getMyAuctionVoById(12)->top_price, 55);
    // Each answer must take its raise off the queue. One left behind would move the next answer to
    // the wrong bid.
    EXPECT_TRUE(net.pendingRaises().empty());
}

TEST_F(GuildModelTest, AnAttachedAppointmentWritesThePlayersPost) {
    auto& net = GuildNetTask::getInstance();
    // Starts the player at post 0, so the Deputy found at the end can only come from the attached
    // appointment. It is kept in two places, the member record and the role's guild data, and both
    // have to follow.
    EXPECT_EQ(test::deliver(memberList(1, {}, 0)), 1U);
    pb::ext_info ext;
    auto& guild = *ext.mutable_guild_info();
    guild.set_is_filled(1);
    setRole(*guild.mutable_id(), kMe);
    guild.set_operate(model::OrganizCommHandle::guild_appointment);
    guild.set_post(model::ClazzType::Deputy);
    net.applyExtGuild(ext);
    EXPECT_EQ(model::OrganizHelper::getCurPlayerVo()->clazz, model::ClazzType::Deputy);
    EXPECT_EQ(model::CharacterManager::getInstance().getGuildData().getPost(), model::ClazzType::Deputy);
}

// The server keeps a role's queued changes off these two replies, for its next reply of another kind.
TEST_F(GuildModelTest, TheBossListAndTheApplicantStatusApplyNoAttachedChanges) {
    GuildNetTask::getInstance();  // binds the guild's replies
    pb::guild_lookup_boss_rsp bosses;
    bosses.set_ret(pb::msg_ret::success);
    *bosses.mutable_ext() = marked();
    EXPECT_EQ(test::deliver(bosses), 1U);
    pb::guild_leader_apply_status_rsp status;
    status.set_ret(pb::msg_ret::success);
    status.set_apply_status(0);
    *status.mutable_ext() = marked();
    EXPECT_EQ(test::deliver(status), 1U);
    const auto& tips = model::CharacterManager::getInstance().getBaseData().getNewsTipList();
    const auto mark = tips.find(model::NewTipsEnum::guild_apply);
    // An entry holding 0 and no entry at all are different outcomes, and status 0 must leave an
    // entry. The check also keeps the next line from dereferencing end().
    ASSERT_NE(mark, tips.end());
    EXPECT_EQ(mark->second, 0);
    EXPECT_EQ(extApplied, 0);
}

TEST_F(GuildModelTest, AFormerGuildsKillsDoNotOpenTheNextGuildsBosses) {
    tbl::ziv_guild_data table;
    // The ids come out of order on purpose of the idx checks: boss 3 stands in the first row and
    // still gets idx 3, so the index follows the ids and not the rows.
    for (int id : {3, 1, 2}) {
        auto& row = *table.add_guild_drop_boss_rows();
        row.set_base_id(id);
        row.set_reward_list("40011,");
    }
    model::GuildLocalReader::readTable(table);
    auto& store = GuildDataProxy::getInstance();
    EXPECT_EQ(store.getBossVoById(1)->idx, 1);
    EXPECT_EQ(store.getBossVoById(3)->idx, 3);
    // The trailing comma of "40011," yields an empty last element, so code that walks rewardList
    // has to expect one.
    EXPECT_EQ(store.getBossVoById(1)->rewardList, (std::vector<std::string>{"40011", ""}));

    GuildNetTask::getInstance();  // binds the guild's replies
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    guild._id = 1;
    pb::guild_lookup_boss_rsp bosses;
    bosses.set_ret(pb::msg_ret::success);
    bosses.mutable_boss()->add_dead()->set_id(1);
    auto& kill = *bosses.mutable_boss()->add_kill();
    kill.set_boss_id(1);
    kill.set_kill_day(2);
    kill.set_kill_hours(5);
    EXPECT_EQ(test::deliver(bosses), 1U);
    EXPECT_EQ(store.getBossVoById(1)->hadBeenFight, 1);
    EXPECT_EQ(store.getBossVoById(1)->leftDay, "5Hrs");
    // The same message, now without dead and kill rows, arrives for guild 2. The bosses themselves
    // come from the table and stay, so the reply must reset the flag and the time text of boss 1
    // even though it does not mention that boss.
    guild._id = 2;
    bosses.mutable_boss()->clear_dead();
    bosses.mutable_boss()->clear_kill();
    EXPECT_EQ(test::deliver(bosses), 1U);
    EXPECT_EQ(store.getBossVoById(1)->hadBeenFight, 0);
    EXPECT_EQ(store.getBossVoById(1)->leftDay, "");
}

TEST_F(GuildModelTest, TheReaderKeepsBuiltInWorshipValuesAndReadsLiteralScriptArguments) {
    tbl::ziv_guild_data table;
    // Worship type 0 is the only one with a row here. Its physical value replaces the stored one
    // with 12, while the diamon values, for which no row exists, must stay at 100 and 150 rather
    // than fall to 0.
    auto& free = *table.add_config_data_rows();
    free.set_worship_type(0);
    free.set_physical(12);
    auto& skill = *table.add_guild_pas_skill_rows();
    skill.set_id("50000");
    skill.set_lev("1");
    skill.set_atk("35");
    skill.set_script_id("3");
    skill.set_script_args("{500, 2, 10}");
    auto& reward = *table.add_guild_combat_reward_rows();
    // Commas part the rewards and semicolons part id from quantity: "7;5,9;1" becomes 5 of item 7
    // and 1 of item 9, stored under rank 1.
    reward.set_members_rank_reward_1("7;5,9;1");
    model::GuildLocalReader::readTable(table);
    auto& store = GuildDataProxy::getInstance();
    EXPECT_EQ(store.getWorshipChoiceVo().free_physical, 12);
    EXPECT_EQ(store.getWorshipChoiceVo().diamon_physical, 100);
    EXPECT_EQ(store.getWorshipChoiceVo().diamon_cost, 150);
    const auto* passive = store.getSkillPassiveVoByLev(50000, 1);
    ASSERT_NE(passive, nullptr);
    EXPECT_EQ(passive->attr("atk"), 35);
    EXPECT_EQ(passive->scriptArgs.size(), 3u);
    ASSERT_EQ(store.getRankRewardList()[1].size(), 2u);
    EXPECT_EQ(store.getRankRewardList()[1][0].base_id, 7);
    EXPECT_EQ(store.getRankRewardList()[1][0].quantity, 5);
}

TEST_F(GuildModelTest, TheDailyResetGivesTheDaysWorshipsBack) {
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    guild._worship_today = 2;
    // The message type selects the overload, and the message is empty: its arrival alone must
    // bring the day's count from 2 back to 0.
    model::CharacterManager::getInstance().refreshCharacter(pb::global_guild_info{});
    EXPECT_EQ(guild.getWorshipToday(), 0);
}

}  // namespace
}  // namespace test

// The guild war's half of the guild's network task: its requests, their replies and the war's attached changes.
// The entrance reply is the only one that builds the week's schedule and works out the phase; every other reply
// rebuilds one list of the store and raises the event that its window draws on.

#include "framework/Alert.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamVO.h"
#include "protocol/common.pb.h"
#include "protocol/guild_combat.pb.h"

namespace model {

namespace warnet {

// The store is one shared instance, so every handler here edits the same lists that the windows
// read. References taken from it stay good for a whole handler.
GuildDataProxy& store() {
    return GuildDataProxy::getInstance();
}

// Only events without a payload go through here; listeners read what changed from the store, so a
// handler must finish its writes before it raises.
void raise(const framework::Event<>& event) {
    framework::Notifier::getInstance().dispatchCmd(event);
}

void toast(std::string_view text) {
    framework::Alert::show(std::string(text));
}

// Callers pass the name field of a CmdName entry, which is the key that the window was registered
// under.
void close(std::string_view key) {
    framework::WindowCtrl::getInstance().close(key);
}

// The own war record's role id, copied into a request's field.
void copyTeamId(pb::role_id& target, const std::string& teamKey) {
    // The key is looked up in the own team list, so that list must have been filled by an earlier
    // reply. With an unknown key the id stays empty, and the caller still sends its request.
    if (const auto* team = store().getFightMyTeamVoById(teamKey)) OrganizHelper::makeRoleId(target, team->role_id);
}

// Replaces the waiting spoils as a whole, so a spoil that the reply no longer lists disappears.
// Records are stored by spoil id; if an id came twice, the later record would win.
template <class Records>
void fillSpoils(const Records& spoils) {
    store().cleanFightGloryGiftVoList();
    for (const auto& record : spoils) {
        auto spoil = GuildDataProxy::createFightGloryGiftVo();
        OrganizHelper::makeFightGloryGift(spoil, record);
        store().setFightGloryGiftVo(spoil);
    }
}

// The own team of a record, refreshing its member entry when the member list holds one.
void ownTeam(const pb::guild_members& record) {
    // The reply's role id is turned into the same string key that the store's role maps use. The
    // helper's result is not used here, so whatever it changes it changes by itself.
    OrganizHelper::makeMemberInfo(store().getPlayerVoById(OrganizHelper::exchageRoleIdKey(record.id())), record);
}

// Shared by the two enemy replies and the attached war change. The list is emptied first because
// each of them carries the full set of enemy teams, and a team left over from before would
// otherwise stay on show.
template <class Records>
void fillEnemies(const Records& teams) {
    store().cleanFightEnemyVoList();
    for (const auto& record : teams)
        OrganizHelper::makeEnemyFightMember(record);
}

}  // namespace warnet

// Binds each war reply to its handler. The order matters for the inspiring reply, which is bound
// twice: its handler first, then the step with the toast and the event.
void GuildNetTask::registerFightHandlers() {
    using framework::Ext;
    // Every war reply follows the guild's convention; its attached changes come after its steps but for the
    // spoils way's, which come between taking the way and its toast and event, and the inspiring's, whose toast and
    // event are a step of their own bound after it, so that they come after its attached changes too.
    constexpr auto convention = GuildRefusal::convention;
    bindGuildReply(&GuildNetTask::handleGuildFightInfo, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildSignupList, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildFightSignup, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildFightMyTeamList, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildFightEnemyPerpare, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildFightEditArea, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildFightLockArea, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildCheer, Ext::after, convention);
    // Second binding of the same reply type. Ext::none keeps the attached changes from being
    // applied again after the first binding has done so, and Refusal::quiet leaves a refused reply
    // to the first binding's convention.
    framework::bindReply<pb::guild_cheer_rsp>(
        *this, "inspired",
        [](const pb::guild_cheer_rsp&) {
            warnet::toast("Inspired!");
            warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_SCENE);
        },
        Ext::none, framework::Refusal::quiet);
    bindGuildReply(&GuildNetTask::handleGuildFightEnemyList, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildFightAllScheList, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildFightResult, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleMemberFightRank, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildGloryGift, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildGloryLog, Ext::after, convention);
    // No Ext argument here: this handler takes the attached changes as its second parameter and
    // applies them itself at the point it needs.
    bindGuildReply(&GuildNetTask::handleEditGloryGiftWay, convention);
    bindGuildReply(&GuildNetTask::handleSendGloryGift, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildPowerRankList, Ext::after, convention);
    bindGuildReply(&GuildNetTask::handleGuildCurRankList, Ext::after, convention);
    // The attack team is saved by the team module, not by a war request, so the war learns of it
    // from this event. The event's value is the type of the team that was saved.
    framework::Notifier::getInstance().regist(
        CmdName::TEAM_UPGRADE_HERO_SUCCESS,
        {*this, "_updateTeamType", [this](const int& type) { updateTeamType(type); }});
}

// --- requests ----------------------------------------------------------------------------------------------------

void GuildNetTask::requestGuildFightInfo() {
    sendProto(pb::guild_combat_entrance_req{});
}

void GuildNetTask::requestGuildSignupList() {
    sendProto(pb::guild_signup_name_list_req{});
}

void GuildNetTask::requestGuildFightSignup(const std::string& declaration) {
    pb::guild_combat_signup_req request;
    request.set_declaration(declaration);
    sendProto(request);
}

void GuildNetTask::requestGuildFightMyTeamList() {
    sendProto(pb::guild_change_team_req{});
}

void GuildNetTask::requestGuildFightEnemyPerpare() {
    sendProto(pb::guild_members_mrole_req{});
}

// Moves one own team to another area. The team is named by its role key, and its id is taken from
// the stored record.
void GuildNetTask::requestGuildFightEditArea(const std::string& teamKey, int area) {
    pb::guild_regional_req request;
    warnet::copyTeamId(*request.mutable_id(), teamKey);
    request.set_regional(area);
    sendProto(request);
}

void GuildNetTask::requestGuildFightLockArea(const std::string& teamKey) {
    pb::guild_check_team_req request;
    warnet::copyTeamId(*request.mutable_id(), teamKey);
    sendProto(request);
}

void GuildNetTask::requestGuildCheer() {
    sendProto(pb::guild_cheer_req{});
}

void GuildNetTask::requestGuildFightEnemyList() {
    sendProto(pb::guild_dekaron_req{});
}

void GuildNetTask::requestGuildFightAllScheList(int kind) {
    pb::guild_service_situation_req request;
    request.set_type(kind);
    sendProto(request);
}

// The guild id is free to be any guild's, and the answer goes to the separate report list, so
// asking for another guild's report leaves the own round results alone.
void GuildNetTask::requestGuildFightResult(int guildId, int kind) {
    pb::guild_combat_results_req request;
    request.set_id(guildId);
    request.set_type(kind);
    sendProto(request);
}

void GuildNetTask::requestMemberFightRank() {
    sendProto(pb::guild_members_integral_req{});
}

void GuildNetTask::requestGuildGloryGift() {
    sendProto(pb::guild_spoils_reward_req{});
}

void GuildNetTask::requestGuildGloryLog() {
    sendProto(pb::guild_spoils_log_req{});
}

void GuildNetTask::requestEditGloryGiftWay(int way) {
    pb::guild_change_gain_way_req request;
    request.set_gain_way(way);
    sendProto(request);
}

// The member's role id comes straight from the caller, so unlike the area requests this one does
// not need the own team list to be loaded.
void GuildNetTask::requestSendGloryGift(const RoleId& member, int spoilId) {
    pb::guild_spoils_gain_req request;
    OrganizHelper::makeRoleId(*request.mutable_role_id(), member);
    request.set_id(spoilId);
    sendProto(request);
}

void GuildNetTask::requestGuildPowerRankList() {
    sendProto(pb::guild_combat_world_rank_req{});
}

void GuildNetTask::requestGuildCurRankList() {
    sendProto(pb::guild_combat_this_season_req{});
}

// --- the entrance ------------------------------------------------------------------------------------------------

void GuildNetTask::handleGuildFightInfo(const pb::guild_combat_entrance_rsp& reply) {
    using warnet::store;
    // The server clock must be set before anything else, because getCurMoment further down
    // measures the phase against it. With the old clock the hall could open in the wrong phase.
    framework::ServerTimerManager::getInstance().setSrvTime(reply.server_time());
    auto& proxy = store();
    auto& scene = proxy.getGuildFightSceneVo();
    // Both schedule lists are only appended to below, and the rows are numbered by their position.
    // Without emptying them, entering the hall a second time would double the rounds and shift the
    // row numbers.
    proxy.cleanFightScheVoList();
    scene.scheduleList.clear();
    proxy.cleanMyCombatRecordVoList();
    for (const auto& record : reply.session()) {
        auto round = GuildDataProxy::createFightCombatRecordVo();
        OrganizHelper::makeFightCombat(round, record);
        proxy.setMyCombatRecordVo(round);
    }
    proxy.cleanAllCombatRankVoList();
    for (const auto& record : reply.histort()) {
        auto row = GuildDataProxy::createFightCombatRankVo();
        // The total histort_num is the same for the whole reply, and is handed to each row
        // together with its own record.
        OrganizHelper::makeAllCombatRank(row, record, reply.histort_num());
        proxy.setAllCombatRankVo(row);
    }
    const auto& rule = reply.rule();
    scene.signup_start = rule.signup_start();
    scene.signup_end = rule.signup_end();
    // A fresh record is filled and then replaces the scene's opponent, so nothing of last week's
    // opponent can remain. Without an opponent in the reply, other_info() yields an empty message,
    // not an error.
    auto enemy = GuildDataProxy::createGuildVo();
    OrganizHelper::makeGuildInfo(enemy, reply.other_info());
    scene.enemyInfo = enemy;
    // Adds one schedule row. It sets no number, since setFightScheItemVo numbers the rows in the
    // order added; the calls below must therefore run in time order.
    const auto item = [&proxy](std::int64_t time, int moment, int session) {
        auto vo = GuildDataProxy::createFightScheItemVo();
        vo.time = time;
        vo.monent = moment;
        vo.session = session;
        proxy.setFightScheItemVo(vo);
    };
    // Signup is always row 1 and belongs to no round, hence session 0.
    item(scene.signup_start, GuildFightMoment::SignupIng, 0);
    // Each round adds three rows, and the last one a fourth for the end of the war. With two
    // rounds the rows are 1 for signup, 2 to 4 for round 1 and 5 to 8 for round 2.
    for (const auto& match : rule.matches()) {
        GuildFightRound round{match.matches(), match.ready_start(), match.ready_end(), match.combat_start(),
                              match.combat_end()};
        // Only the copy kept for the phase logic is shifted: a ready_start of 1000 is stored as
        // 1060 for round 1, while the schedule row below takes the server's 1000. Later rounds are
        // stored as sent.
        if (round.matches == 1) round.ready_start += GuildFightData::kFirstRoundDelay;
        item(match.ready_start(), GuildFightMoment::SignupAfter, match.matches());
        item(match.ready_end(), GuildFightMoment::BattleBefore, match.matches());
        item(match.combat_start(), GuildFightMoment::BattleIng, match.matches());
        // The finish row is added once, for the round whose number equals the count of rounds: of
        // three rounds, round 3. This relies on the server numbering the rounds from 1 without
        // gaps.
        if (match.matches() == rule.matches_size())
            item(match.combat_end(), GuildFightMoment::BattleFinish, match.matches());
        scene.scheduleList.push_back(round);
    }
    scene.isSignup = reply.is_signup();
    scene.isCheer = reply.is_cheer();
    scene.signupNum = reply.signup_num();
    // Must come after the signup window, the rounds and isSignup are in the scene, since the phase
    // is worked out from them. The call also sets the scene's miss flag, and gives round 0 outside
    // every round window.
    const auto [moment, round] = proxy.getCurMoment(scene);
    scene.curMoment = moment;
    scene.curScheId = round;
    scene.mySessionScore = reply.integral();
    scene.enemySessionScore = reply.other_integral();
    // The two counts are stored under their side, so each entrance overwrites the pair before. The
    // server's surplus is the number still left, max_num the number at the start.
    auto mine = GuildDataProxy::createFightTeamVo();
    mine.type = GuildFightTeamStatus::MyTeam;
    mine.curNum = reply.self_dead().surplus();
    mine.maxNum = reply.self_dead().max_num();
    proxy.setGuildFightTeamVo(mine);
    auto theirs = GuildDataProxy::createFightTeamVo();
    theirs.type = GuildFightTeamStatus::EnemyTeam;
    theirs.curNum = reply.other_dead().surplus();
    theirs.maxNum = reply.other_dead().max_num();
    proxy.setGuildFightTeamVo(theirs);
    proxy.svrHpLen = reply.my_hp_size();
    // A hero without a hit point entry counts as unhurt and gets the full share 1 of 1. An entry
    // of 300 of 1200 is kept as those two numbers, and an entry of 0 of 1200 becomes 0 of 0.
    for (const auto& listed : reply.hero_id()) {
        auto hero = GuildDataProxy::createHeroVo();
        hero.id = listed.id();
        hero.molecular = 1;
        hero.denominator = 1;
        for (const auto& entry : reply.my_hp()) {
            if (entry.hero_id() != listed.id()) continue;
            // A fallen hero keeps nothing: 0 of 0.
            hero.molecular = entry.molecular();
            hero.denominator = entry.molecular() == 0 ? 0 : entry.denominator();
        }
        // Stored over the hero's earlier record. These records are what later attached changes
        // update, so a hero must be listed here before its hit points can change.
        proxy.setMyHeroVo(hero);
    }
    // Raised last, once the schedule, phase, counts and heroes all belong to the same reply.
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_SCENE);
}

// --- signup, teams, areas and inspiring -----------------------------------------------------------------------------

void GuildNetTask::handleGuildSignupList(const pb::guild_signup_name_list_rsp& reply) {
    using warnet::store;
    store().cleanFightSignupVoList();
    for (const auto& record : reply.lists()) {
        auto guild = GuildDataProxy::createGuildVo();
        OrganizHelper::makeGuildInfo(guild, record);
        store().setFightSignupVo(std::move(guild));
    }
    // The count is taken from the list just received, so it agrees with the rows shown and
    // replaces the number from the entrance.
    store().getGuildFightSceneVo().signupNum = reply.lists_size();
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_SIGNUPLIST);
}

// Closes the signup window, then marks the guild as signed up. The phase is left as the last
// entrance reply set it.
void GuildNetTask::handleGuildFightSignup(const pb::guild_combat_signup_rsp& reply) {
    using warnet::store;
    warnet::close(CmdName::Guild_View_SignupView.name);
    auto& scene = store().getGuildFightSceneVo();
    scene.isSignup = 1;
    scene.signupNum = reply.signup_num();
    // Without this check an absent field would read as an empty message, and the role's assets
    // would be updated from that.
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    OrganizHelper::refreshGuildInfo(reply.lists());
    warnet::toast("Applied");
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_SIGNUPING);
    warnet::raise(OrganizEvent::MSG_UPDATE_FINISH_RANK_SIGNLIST);
}

// Rebuilds the own teams from a full list: empty, refill, then complete with placeholders.
void GuildNetTask::handleGuildFightMyTeamList(const pb::guild_change_team_rsp& reply) {
    using warnet::store;
    store().cleanFightMyTeamVoList();
    for (const auto& record : reply.team())
        warnet::ownTeam(record);
    // Placeholders come last because they take just the places that the real teams leave free.
    // Emptying the list above removed the old ones too. The call also rebuilds the own area
    // titles.
    store().checkMakeHolderVo();
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_MYTEAM_LIST);
}

void GuildNetTask::handleGuildFightEnemyPerpare(const pb::guild_members_mrole_rsp& reply) {
    using warnet::store;
    warnet::fillEnemies(reply.other_team());
    // The map passed in decides whose titles are written, here the enemy's, with the enemy's own
    // inspire count. The own side's titles are rebuilt by checkMakeHolderVo.
    store().makeAreaVoList(reply.other_cheer(), store().getFightEnemyAreaVoList());
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_ENEMY_PERPARE_LIST);
}

void GuildNetTask::handleGuildFightEditArea(const pb::guild_regional_rsp& reply) {
    using warnet::store;
    warnet::ownTeam(reply.team());
    // A single team changed its area, so the list is kept and only the placeholders are worked out
    // again. A team moved from Protect to Power, for example, frees a place in the first and takes
    // one in the second.
    store().checkMakeHolderVo();
    warnet::close(CmdName::Guild_View_FightEdit.name);
    warnet::toast("Successful");
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_MYTEAM_LIST);
}

void GuildNetTask::handleGuildFightLockArea(const pb::guild_check_team_rsp& reply) {
    using warnet::store;
    // Only the lock flag changes and the team stays in its area, so placeholders and titles need
    // no rebuilding. A team that is not in the list is passed over.
    if (auto* team = store().getFightMyTeamVoById(OrganizHelper::exchageRoleIdKey(reply.id())))
        team->guild_fight_islock = reply.check();
    warnet::close(CmdName::Guild_View_FightEdit.name);
}

void GuildNetTask::handleGuildCheer(const pb::guild_cheer_rsp& reply) {
    using warnet::store;
    store().getGuildFightSceneVo().isCheer = 1;
    OrganizHelper::refreshGuildInfo(reply.lists());
    warnet::close(CmdName::Guild_View_CheerView.name);
}

// Carries one own team beside all the enemy teams. The own list is therefore refreshed in place,
// while the enemy list is replaced.
void GuildNetTask::handleGuildFightEnemyList(const pb::guild_dekaron_rsp& reply) {
    using warnet::store;
    warnet::ownTeam(reply.self_team());
    store().checkMakeHolderVo();
    warnet::fillEnemies(reply.other_team());
    store().makeAreaVoList(reply.other_cheer(), store().getFightEnemyAreaVoList());
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_ENEMY_LIST);
}

// --- schedules, reports and rankings -------------------------------------------------------------------------------

void GuildNetTask::handleGuildFightAllScheList(const pb::guild_service_situation_rsp& reply) {
    using warnet::store;
    // This empties the round titles together with the pairings, so a round that the new reply
    // lacks leaves no title behind.
    store().cleanAllCombatRecordVoList();
    for (const auto& record : reply.session()) {
        auto round = GuildDataProxy::createFightCombatRecordVo();
        OrganizHelper::makeFightCombat(round, record);
        store().setAllCombatRecordVo(round);
    }
    // Needs the complete list, because the pairings are grouped by round with one title each:
    // eight pairings spread over three rounds give three titles.
    store().makeAllCombatTitleVoList(store().getAllCombatRecordVoList());
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_ALL_COMBAT_LIST);
}

void GuildNetTask::handleGuildFightResult(const pb::guild_combat_results_rsp& reply) {
    using warnet::store;
    store().clearFightScoreList();
    for (const auto& record : reply.session()) {
        auto round = GuildDataProxy::createFightCombatRecordVo();
        OrganizHelper::makeFightCombat(round, record);
        store().setFightScoreItemVo(round);
    }
    auto& report = store().getFightScoreViewVo();
    report.scoreTotal = reply.integraltotal();
    report.win_num = reply.win_num();
    // The number of rounds in this report, taken from the reply's list and not from the war's
    // schedule.
    report.session_max = reply.session_size();
    report.lastRank = reply.last_rank();
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_SCORE_LIST);
}

void GuildNetTask::handleGuildPowerRankList(const pb::guild_combat_world_rank_rsp& reply) {
    using warnet::store;
    store().cleanPowerRankVoList();
    for (const auto& record : reply.rank()) {
        auto row = GuildDataProxy::createFightPowerRankVo();
        OrganizHelper::makePowerCurRank(row, record);
        store().setPowerRankVo(row);
    }
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_POWER_RANK_LIST);
}

// Works as the all-wars ranking does, through the same helper, but with its own row type and list,
// so that the two rankings can be loaded in any order.
void GuildNetTask::handleGuildCurRankList(const pb::guild_combat_this_season_rsp& reply) {
    using warnet::store;
    store().cleanCurRankVoList();
    for (const auto& record : reply.rank()) {
        auto row = GuildDataProxy::createFightCurRankVo();
        OrganizHelper::makePowerCurRank(row, record);
        store().setCurRankVo(row);
    }
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_CUR_RANK_LIST);
}

// --- scores and spoils -------------------------------------------------------------------------------------------

void GuildNetTask::handleMemberFightRank(const pb::guild_members_integral_rsp& reply) {
    using warnet::store;
    store().cleanGloryMemberList();
    for (const auto& record : reply.integral()) {
        auto score = GuildDataProxy::createFightGloryMember();
        OrganizHelper::makeGloryMemberRank(score, record);
        store().setFightGloryMember(score);
    }
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_RANK_LIST);
}

void GuildNetTask::handleGuildGloryGift(const pb::guild_spoils_reward_rsp& reply) {
    using warnet::store;
    // The spoils are replaced before the way of allotting is stored, and the event follows both,
    // so a window redraws with a matching pair.
    warnet::fillSpoils(reply.spoils());
    store().getFightGlorySceneVo().allotType = reply.gain_way();
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST);
}

void GuildNetTask::handleGuildGloryLog(const pb::guild_spoils_log_rsp& reply) {
    using warnet::store;
    // Clearing also restarts the numbering: entries are numbered by position from 1, and the day
    // titles are dropped with them.
    store().cleanFightGloryLogVoList();
    for (const auto& record : reply.log()) {
        auto entry = GuildDataProxy::createFightGloryLogVo();
        OrganizHelper::makeGloryLog(entry, record);
        store().setFightGloryLogVo(entry);
    }
    // Groups the finished log by local day, one title per day, so it runs after the last entry is
    // added.
    store().makeLogTitleVoList(store().getFightGloryLogVoList());
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_LOG_LIST);
}

void GuildNetTask::handleEditGloryGiftWay(const pb::guild_change_gain_way_rsp& reply,
                                          framework::AttachedChanges& changes) {
    using warnet::store;
    auto& glory = store().getFightGlorySceneVo();
    glory.allotType = reply.gain_way();
    // Applied by hand here so that the new way is already stored when the changes run, and the
    // toast and the event come after both.
    changes.apply();
    // Way 3 is the automatic allocation, which takes effect later and so gets its own text; the
    // other ways share the short one.
    warnet::toast(glory.allotType == 3 ? "Auto Allocation will be settled in the end of the Guild War based on each "
                                         "player's contributions, take effect in the next round. "
                                       : "Successful");
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST);
}

void GuildNetTask::handleSendGloryGift(const pb::guild_spoils_gain_rsp& reply) {
    // The reply brings the spoils still waiting after the gift, so the whole list is replaced. It
    // carries no way of allotting, and allotType keeps its value.
    warnet::fillSpoils(reply.spoils());
    warnet::toast("Allocated");
    warnet::close(CmdName::Guild_View_GloryAllotPanel.name);
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST);
}

// --- attached changes and the attack team ----------------------------------------------------------------------------

void GuildNetTask::handleGuildFightHpBySvr(const pb::ext_info_guild_combat& combat) {
    using warnet::store;
    store().svrHpLen = combat.my_hp_size();
    // The records are edited in place through this reference, which leaves the other heroes as
    // they are.
    auto& heroes = store().getMyHeroVoList();
    for (const auto& entry : combat.my_hp()) {
        // A hero that the entrance did not list has no record to take its share: it is skipped.
        if (auto it = heroes.find(entry.hero_id()); it != heroes.end()) {
            it->second.molecular = entry.molecular();
            it->second.denominator = entry.denominator();
        }
    }
    warnet::fillEnemies(combat.members_mrole());
    // The same event as for the enemy list reply, so a window drawing on that list needs no second
    // listener.
    warnet::raise(OrganizEvent::MSG_UPDATE_FIGHT_ENEMY_LIST);
}

void GuildNetTask::updateTeamType(int teamType) {
    // The event comes for every kind of team; only the guild attack team concerns the war.
    if (teamType != static_cast<int>(TeamType::Guild_atk)) return;
    // Marks the attack team as confirmed. From then on isCanChangeTeam answers false while the
    // guild is fighting.
    warnet::store().setConfirmFightPos(1);
}

}  // namespace model

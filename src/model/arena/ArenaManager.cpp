/*
 * Sends the arena's requests, stores what the replies bring and announces each applied reply
 * through Notifier, so windows read the public fields after an event. An arena record, from its
 * own reply or attached to another, passes through refreshArenaInfoBySrv, which also asks for new
 * opponents; these arrive later in onGetResetRsp. Purchases and cooldown resets end in that same
 * handler, which may go on to open the formation window for send_reset_role_id. The day rewards
 * come from a local table and need readArenaData before the first lookup.
 */
#include "model/arena/ArenaManager.h"

#include "framework/ComSender.h"
#include "framework/FileUtils.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaKeys.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamVO.h"
#include "protocol/arena.pb.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "tables/ziv_arena_data.pb.h"

namespace model {

namespace {

constexpr int kArenaBattle = 22000;

}  // namespace

// onGetResetRsp reads this without clearing it, so a value outlives its request. A caller that
// wants no window must set it to none before sending.
std::optional<RoleId> ArenaManager::send_reset_role_id;

// Makes a new object on each call, so whoever still holds an earlier card keeps it unchanged when
// the lists are refilled.
std::shared_ptr<OtherRoleInfo> arenaRoleOf(const pb::other_role_info& card) {
    auto info = std::make_shared<OtherRoleInfo>(OtherRoleInfo::create());
    info->setBaseInfo(card.id(), card.name(), card.team_lev(), card.fc(), card.face_id(), card.rank(), card.win_num(),
                      card.guild_name(), card.sex());
    info->setHeros(card.heroes());
    return info;
}

void ArenaRecordData::setData(int combatResult, int rankChanged, std::int64_t when, const pb::other_role_info& target,
                              std::string key) {
    combat_result = combatResult;
    rank_changed = rankChanged;
    time = when;
    role_info = arenaRoleOf(target);
    record_key = std::move(key);
}

ArenaManager::ArenaManager() : IManager("Arena Debug") {
    enemy_list.clear();
    rank_list.clear();
    record_list.clear();
    day_rewards.clear();
    addListens();
}

void ArenaManager::sendArenaInfoReq() {
    // The handler is registered before the request goes out. It does not test the reply's ret
    // itself, unlike the two handlers registered with Refusal::handler.
    framework::awaitReply(this, &ArenaManager::onGetArenaInfoRsp, framework::Ext::after, framework::Refusal::box);
    sendProto(pb::arena_info_req{});
}

void ArenaManager::sendArenaResetReq(ArenaHelper::Reset type) {
    framework::awaitReply(this, &ArenaManager::onGetResetRsp, framework::Ext::after, framework::Refusal::box);
    pb::arena_reset_challenge_req request;
    // The reply carries the type back, and onGetResetRsp picks its branch by it.
    request.set_type(static_cast<int>(type));
    sendProto(request);
}

void ArenaManager::sendArenaRankReq() {
    // A refused ranking or record list is only logged, with the manager's own line.
    framework::awaitReply(this, &ArenaManager::onGetArenaRankRsp, framework::Ext::after, framework::Refusal::handler);
    sendProto(pb::arena_rank_req{});
}

void ArenaManager::sendArenaRecordReq() {
    framework::awaitReply(this, &ArenaManager::onGetArenaRecordRsp, framework::Ext::after, framework::Refusal::handler);
    sendProto(pb::arena_combat_req{});
}

void ArenaManager::setEnemies(const google::protobuf::RepeatedPtrField<pb::other_role_info>& targets) {
    // Positions past the reply's targets keep their opponents.
    int position = 1;
    // A reply with two targets replaces positions 1 and 2 and leaves 3 alone; an empty one changes
    // nothing. A fourth target would add a position 4.
    for (const auto& target : targets)
        enemy_list[position++] = arenaRoleOf(target);
}

void ArenaManager::refreshArenaInfoBySrv(int left_num, std::int64_t cooldown_time, int rank,
                                         const google::protobuf::RepeatedPtrField<pb::other_role_info>& targets,
                                         int reset_num, int historyRank) {
    remain_num = left_num;
    end_cold_date = cooldown_time;
    arena_rank = rank;
    arena_reset_num = reset_num;
    history_rank = historyRank;
    // These opponents serve until the answer to the request below replaces them. The fields are
    // all set before Arena_init goes out, so its listeners see one complete record.
    setEnemies(targets);
    sendArenaResetReq(ArenaHelper::Reset::enemy_list);
    framework::Notifier::getInstance().dispatchCmd(CmdName::Arena_init);
}

void ArenaManager::applyExtArena(const pb::ext_info& ext) {
    if (!ext.has_arena_info()) return;
    const auto& arena = ext.arena_info();
    // A record that is present but not filled must be skipped, or its default zeros would
    // overwrite the rank, the count and the cooldown.
    if (arena.is_filled() <= 0) return;
    refreshArenaInfoBySrv(arena.left_num(), arena.cooldown_time(), arena.rank(), arena.targets(), arena.reset_num(),
                          arena.history_rank());
}

// Touches only the values that start afresh each day; rank, best rank and opponents stay. No event
// is sent from here.
void ArenaManager::refreshNewDayData(int left_num, std::int64_t cd_time, int reset_num) {
    remain_num = left_num;
    end_cold_date = cd_time;
    arena_reset_num = reset_num;
}

void ArenaManager::applyResetArena(const pb::ext_info_global_reset& reset) {
    if (!reset.has_arena()) return;
    const auto& arena = reset.arena();
    refreshNewDayData(arena.srv_left_num(), arena.srv_cd_time(), arena.srv_reset_num());
}

void ArenaManager::onGetArenaInfoRsp(const pb::arena_info_rsp& reply) {
    refreshArenaInfoBySrv(reply.left_num(), reply.cooldown_time(), reply.rank(), reply.targets(), reply.reset_num(),
                          reply.history_rank());
}

void ArenaManager::openChallenge(const RoleId& roleId) {
    framework::WindowCtrl::getInstance().open(
        CmdName::Team_View,
        {.team_type = static_cast<int>(TeamType::Arena_atk), .id = kArenaBattle, .subId = 1, .roleId = roleId});
}

void ArenaManager::onGetResetRsp(const pb::arena_reset_challenge_rsp& reply) {
    // Taken from the reply for all three kinds, a change of opponents included. A type outside the
    // three changes nothing else and sends no event.
    arena_reset_num = reply.reset_num();
    auto& bus = framework::Notifier::getInstance();
    switch (static_cast<ArenaHelper::Reset>(reply.type())) {
        case ArenaHelper::Reset::total_num:
            remain_num = reply.left_num();
            // The assets are applied before the event, so a listener that redraws on it finds both
            // the new count and the new balance.
            CharacterManager::getInstance().updateRoleAssets(reply.assets());
            bus.dispatchCmd(CmdName::Arena_Base_Update);
            framework::ToastSink::getInstance().show("Arena challenges have been reset");
            if (send_reset_role_id) openChallenge(*send_reset_role_id);
            break;
        case ArenaHelper::Reset::wait_time:
            // Only the cooldown's end is taken here; the number of challenges left stays as it
            // was.
            end_cold_date = reply.cooldown_time();
            CharacterManager::getInstance().updateRoleAssets(reply.assets());
            bus.dispatchCmd(CmdName::Arena_Base_Update);
            framework::ToastSink::getInstance().show("Challenge CD has been reset");
            if (send_reset_role_id) openChallenge(*send_reset_role_id);
            break;
        case ArenaHelper::Reset::enemy_list:
            // Answers the request sent by refreshArenaInfoBySrv as well as a direct one, so this
            // branch shows no toast and opens no window.
            setEnemies(reply.targets());
            bus.dispatchCmd(CmdName::Arena_Enemy_Update);
            break;
    }
}

void ArenaManager::onGetArenaRankRsp(const pb::arena_rank_rsp& reply) {
    // On a refusal the earlier ranking stays in place and no event is sent.
    if (reply.ret() != pb::msg_ret::success) {
        log("Arena ranks request failed %d", reply.ret());
        return;
    }
    // Emptied first so that ranks absent from the new reply do not linger. Of two entries with the
    // same rank the later one wins.
    rank_list.clear();
    for (const auto& entry : reply.ranks())
        rank_list[entry.rank()] = arenaRoleOf(entry);
    framework::Notifier::getInstance().dispatchCmd(CmdName::Arena_rank_update);
}

void ArenaManager::onGetArenaRecordRsp(const pb::arena_combat_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        log("Arena battle records request failed %d", reply.ret());
        return;
    }
    // The list is replaced as a whole, so records from an earlier reply do not pile up.
    record_list.clear();
    for (const auto& combat : reply.combats()) {
        auto record = ArenaRecordData::create();
        record.setData(combat.combat_result(), combat.rank_changed(), combat.time(), combat.target(),
                       combat.record_key());
        record_list.push_back(std::move(record));
    }
    framework::Notifier::getInstance().dispatchCmd(CmdName::Arena_record_update);
}

void ArenaManager::readArenaData() {
    // The flag guards only this overload. The one taking a table replaces the rewards each time,
    // and once it has run this one no longer loads the file.
    if (_readArena) return;
    readArenaData(framework::FileUtils::loadConfigTable<tbl::ziv_arena_data>());
}

void ArenaManager::readArenaData(const tbl::ziv_arena_data& table) {
    _readArena = true;
    day_rewards.clear();
    int position = 1;
    for (const auto& row : table.day_reward_rows())
        day_rewards[position++] = {row.rank_from(),   row.rank_to(), row.diamond(),
                                   row.arena_point(), row.coin(),    row.items()};
}

// Both ends of a band count: with bands 1 to 1 and 2 to 10, rank 10 gets the second. Where bands
// overlap the earlier row wins. Null means that no band holds the rank or that the table is not
// read yet. The pointer is good until the table is read again.
const ArenaDayReward* ArenaManager::getDayRewardData(int rank) const {
    for (const auto& [position, band] : day_rewards)
        if (band.rank_from <= rank && rank <= band.rank_to) return &band;
    return nullptr;
}

// Searches the opponents currently on offer, so one replaced by a refresh is no longer found. The
// returned pointer shares ownership and keeps the card alive past such a refresh.
std::shared_ptr<OtherRoleInfo> ArenaManager::getEnemyInfo(const RoleId& roleId) const {
    for (const auto& [position, enemy] : enemy_list)
        if (enemy && enemy->role_id.match(roleId)) return enemy;
    return nullptr;
}

// Ends the cooldown locally without a request; the next arena record or daily reset from the
// server overwrites the value.
void ArenaManager::cleanCdTimeByClient() {
    end_cold_date = 0;
    framework::Notifier::getInstance().dispatchCmd(CmdName::Arena_Base_Update);
}

}  // namespace model

// Guild bosses: the boss list with the day's kills and unlocks, one boss's damage ranking, and unlocking a boss.

#include "framework/HelperErrors.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/GuildNetTaskParts.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "protocol/guild.pb.h"

namespace model {

using namespace guildnet;

namespace {

// The time-text rule of a boss's kill: days, or hours where the hours are given.
void killText(GuildBossVo& boss, int days, int hours) {
    // The second test overrides the first: 2 days and 5 hours give "5Hrs", 2 days and 0 hours give
    // "2Days". With both at 0 the old text stays, so a caller that wants it gone must clear it
    // first.
    if (days > 0) boss.leftDay = std::to_string(days) + "Days";
    if (hours > 0) boss.leftDay = std::to_string(hours) + "Hrs";
}

}  // namespace

void GuildNetTask::requestBossList() {
    sendProto(pb::guild_lookup_boss_req{});
}

void GuildNetTask::requestGuildBossInfo(int bossId) {
    pb::guild_combat_record_req request;
    request.set_boss_id(bossId);
    sendProto(request);
}

void GuildNetTask::requestActivateBoss(int bossId) {
    // The empty member key makes sendHandle put in the player's own role id.
    sendHandle(OrganizCommHandle::guild_open_boss, {},
               [&](pb::handle_guild_info& handle) { handle.set_boss_id(bossId); });
}

void GuildNetTask::handleGuildBossList(const pb::guild_lookup_boss_rsp& reply) {
    auto& proxy = store();
    // The loops below only set flags and values, never take them back, so the previous list has to
    // be cleaned out first. Ids that the store does not know are skipped.
    proxy.cleanBossData();
    proxy.noteBossGuild(guildData().getId());
    const auto& boss = reply.boss();
    for (const auto& dead : boss.dead())
        if (auto* vo = proxy.getBossVoById(dead.id())) vo->hadBeenFight = 1;
    for (const auto& hp : boss.hp())
        if (auto* vo = proxy.getBossVoById(hp.id())) {
            // Being listed under hp or under open is enough to make a boss active; one listed
            // under both gets its hit points here and its active_num from the next loop.
            vo->isActive = 1;
            vo->hp = hp.hp();
        }
    for (const auto& open : boss.open())
        if (auto* vo = proxy.getBossVoById(open.id())) {
            vo->isActive = 1;
            vo->active_num = open.num();
        }
    for (const auto& kill : boss.kill())
        if (auto* vo = proxy.getBossVoById(kill.boss_id())) killText(*vo, kill.kill_day(), kill.kill_hours());
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_LIST);
}

void GuildNetTask::handleGuildBossInfo(const pb::guild_combat_record_rsp& reply) {
    // The count belongs to the player, so it is stored even when the boss is unknown and no event
    // follows.
    guildData()._hasBeenFightNum = reply.combat_num();
    if (auto* boss = store().getBossVoById(reply.boss_id())) {
        // Rows are appended in the server's order; without the clear, asking twice would show each
        // row twice.
        boss->hurtList.clear();
        for (const auto& line : reply.att())
            boss->hurtList.push_back({line.name(), OrganizHelper::roleIdOf(line.id()), line.att()});
        bus().dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_INFO, boss->id);
    }
}

void GuildNetTask::handleActivateBoss(const pb::guild_handle_rsp& reply) {
    // The dispatcher passes refusals on too. It has already met 4010, so only the text is shown
    // here.
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    auto* boss = store().getBossVoById(reply.lists().boss_id());
    // For an unknown boss the window stays open and no event or toast follows.
    if (boss == nullptr) return;
    boss->hp = reply.lists().hp();
    boss->isActive = 1;
    boss->hurtList.clear();
    // killText may write nothing, so the old time text is removed beforehand.
    boss->leftDay.clear();
    for (const auto& kill : reply.kill())
        if (kill.boss_id() == boss->id) killText(*boss, kill.kill_day(), kill.kill_hours());
    framework::WindowCtrl::getInstance().close(CmdName::Guild_View_BossOpen);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_SCENE_ITEM, boss->id);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_INFO, boss->id);
    toast("Successful");
}

}  // namespace model

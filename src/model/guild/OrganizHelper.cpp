/*
 * Turns the server's guild messages into the client's own records and answers small questions
 * about the current player. Guild data goes partly to CharacterManager and partly to
 * GuildDataProxy, the two singletons that hold the shared state. One member record can feed three
 * places: the caller's member object, the player's own post and the own side's guild-war list.
 * Roles are looked up by the string from RoleId::getKeyIdx, so writers and readers have to build
 * it the same way.
 */
#include "model/guild/OrganizHelper.h"

#include "base/Log.h"
#include "framework/ServerTimerManager.h"
#include "model/core/AttrHelper.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/OrganizCfg.h"
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"

namespace model::OrganizHelper {

// The lookup matches because makeMemberInfo fills a member's id from the same getKeyIdx. Pass the
// result to isMaster without a null check if need be, as that accepts null.
GuildPlayerVo* getCurPlayerVo() {
    return GuildDataProxy::getInstance().getPlayerVoById(CharacterManager::getInstance().getRoleId().getKeyIdx());
}

GuildFightRoleInfo* getCurFightRoleInfo() {
    return GuildDataProxy::getInstance().getFightMyTeamVoById(CharacterManager::getInstance().getRoleId().getKeyIdx());
}

// A null member counts as not being president.
bool isMaster(const GuildPlayerVo* member) {
    return member != nullptr && member->clazz == ClazzType::Master;
}

RoleId roleIdOf(const pb::role_id& id) {
    RoleId role;
    role.setData(id.uin(), id.channel_id(), id.zone_id());
    return role;
}

// Goes through roleIdOf, so a protocol id and a RoleId with equal parts give the same key.
std::string exchageRoleIdKey(const pb::role_id& id) {
    return roleIdOf(id).getKeyIdx();
}

std::string exchageRoleIdKey(const RoleId& id) {
    return id.getKeyIdx();
}

// The cast makes the conversion to the signed 32-bit argument explicit.
void makeRoleId(pb::role_id& target, const RoleId& source) {
    target.set_uin(static_cast<std::int32_t>(source.uin));
    target.set_channel_id(source.channel_id);
    target.set_zone_id(source.zone_id);
}

void makeRoleId(pb::role_id& target, const pb::role_id& source) {
    target.set_uin(source.uin());
    target.set_channel_id(source.channel_id());
    target.set_zone_id(source.zone_id());
}

bool isCurRole(const pb::role_id& id) {
    return roleIdOf(id).match(CharacterManager::getInstance().getRoleId());
}

// Adds up current HP, counting a hero without that attribute as 0. Heroes with 0 and 350 give 350,
// so the team lives; an empty list gives 0 and counts as dead.
bool checkIsDeadAll(const std::vector<HeroInfo>& heroes) {
    double hp = 0;
    for (const auto& hero : heroes)
        hp += hero.getAttr(AttrHelper::hp_cur).value_or(0);
    return hp <= 0;
}

// A record with id 0 is logged and dropped before anything is written, so the previous guild data
// stays.
void refreshGuildInfo(const pb::guild_info& record) {
    if (record.id() == 0) {
        base::log::warn("Alert!!! Guild id is 0!!!!!");
        return;
    }
    auto& guild = CharacterManager::getInstance().getGuildData();
    guild._id = record.id();
    guild._desc = record.board();
    guild._name = record.name();
    guild._logoId = record.icon();
    guild._free = record.free();
    guild._lev = record.lev();
    guild._maxnum = record.members_max();
    guild._isActive = record.flag();
    guild._declaration = record.guild_combat().declaration();
    guild._cheerNum = record.guild_combat().cheer_num();
    auto& proxy = GuildDataProxy::getInstance();
    auto& scene = proxy.getGuildSceneVo();
    scene.lev = record.lev();
    scene.donateTotal = record.coin();
    scene.donateTodayAdd = record.today_add_coin();
    scene.mailNum = record.send_mails_num();
    // Assigns the whole map anew, so counts from an earlier record do not linger.
    proxy.getGuildFightSceneVo().areaNumList = {
        {static_cast<int>(GuildFightArea::Protect), record.guild_combat().protection_num()},
        {static_cast<int>(GuildFightArea::Power), record.guild_combat().fire_num()},
        {static_cast<int>(GuildFightArea::Defense), record.guild_combat().defence_num()},
    };
}

// Fills only the given object and, unlike refreshGuildInfo, accepts id 0 and leaves the shared
// guild data alone.
void makeGuildInfo(GuildVo& guild, const pb::guild_info& record) {
    guild.id = record.id();
    guild.name = record.name();
    guild.logoId = record.icon();
    guild.desc = record.board();
    guild.freeLevel = record.free();
    guild.population = record.members_size();
    guild.populationMax = record.members_max();
    guild.status = record.status();
    guild.isActive = record.flag();
    guild.lev = record.lev();
    guild.declaration = record.guild_combat().declaration();
    guild.donateTodayAdd = record.today_add_coin();
}

// A null target skips only the copying; the player's own post and the fight record are still
// updated.
void makeMemberInfo(GuildPlayerVo* target, const pb::guild_members& record) {
    if (target != nullptr) {
        target->role_id = roleIdOf(record.id());
        target->id = target->role_id.getKeyIdx();
        target->name = record.name();
        target->clazz = record.post();
        target->fightValue = record.fc();
        target->level = record.lev();
        target->worship = record.worship();
        target->faceId = record.face_id();
        target->sex = record.sex();
        // A login time of 0 is replaced by the current server time, so the member does not appear
        // to have been away since the epoch.
        target->historyLoginTime = record.last_login_time() != 0
                                       ? record.last_login_time()
                                       : framework::ServerTimerManager::getInstance().getCurTime();
        target->donateCur = record.assets().guild_contribute();
        target->donateTotal = record.assets().guild_total_contribute();
    }
    if (isCurRole(record.id())) CharacterManager::getInstance().getGuildData()._post = record.post();
    makeMyFightMember(record);
}

namespace {

// Fills the part both sides share; the caller still has to call setGuildFight before storing it.
GuildFightRoleInfo fightRoleOf(const pb::guild_members& record) {
    auto info = GuildFightRoleInfo::create();
    const auto& role = record.mrole();
    info.setBaseInfo(role.id(), role.name(), role.team_lev(), role.fc(), role.face_id(), role.rank(), role.win_num(),
                     role.guild_name(), role.sex());
    info.setHeros(role.heroes());
    return info;
}

}  // namespace

void makeMyFightMember(const pb::guild_members& record) {
    auto info = fightRoleOf(record);
    const int status = record.start_combat_time() > 0 ? GuildFightCombatStatus::Cold : GuildFightCombatStatus::Normal;
    info.setGuildFight(record.guild_regional(), record.guild_is_check(), status, record.start_combat_time(),
                       record.is_change_team(), record.regional_time(), record.combat_num());
    // The record is moved into the store, so info must not be used after this.
    GuildDataProxy::getInstance().setFightMyTeamVo(std::move(info));
}

void makeEnemyFightMember(const pb::guild_members& record) {
    auto info = fightRoleOf(record);
    int status = GuildFightCombatStatus::Dead;
    // The order decides: a wiped-out team with a combat time of 50 is Dead, not Fighting. The test
    // reads info.heros, so fightRoleOf has to run first.
    if (checkIsDeadAll(info.heros))
        status = GuildFightCombatStatus::Dead;
    else if (record.being_combat_time() > 0)
        status = GuildFightCombatStatus::Fighting;
    else if (record.being_combat_time() == 0)
        status = GuildFightCombatStatus::Normal;
    // Passes being_combat_time where the own side passes start_combat_time, and 0 in place of
    // regional_time.
    info.setGuildFight(record.guild_regional(), record.guild_is_check(), status, record.being_combat_time(),
                       record.is_change_team(), 0, record.combat_num());
    GuildDataProxy::getInstance().setFightEnemyVo(std::move(info));
}

}  // namespace model::OrganizHelper

// The guild boss's battles: a guild's boss is fought on the guild's terms and keeps the guild's wounds; a role
// outside any guild fights a boss of its own, which keeps its wounds for the next battle against it.

#include <algorithm>

#include "common/Masking.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/battle/BattleKinds.h"
#include "standin/server/guild/GuildBosses.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_monster_data.pb.h"

namespace standin {
namespace {

// The guild boss as its guild keeps it (a role outside any guild fights one of its own): its full hit points
// until the guild first wounds it, and again once it has been felled.
GuildBoss bossOf(Request& request, const Role& role, int bossId) {
    for (const auto& row : request.core().tables.get<tbl::ziv_monster_data>().base_attr_rows()) {
        if (row.base_id() != bossId) continue;
        auto& guilds = request.shared<Guilds>();
        const BossOwner owner = guilds.bossOwnerOf(role.key);
        auto boss = guilds.boss(owner, bossId).value_or(GuildBoss{owner, bossId, 0, false, 0, 0});
        if (boss.hp <= 0) boss.hp = row.hp_max();
        return boss;
    }
    throw Refused(pb::msg_ret::err_combat_start);
}

const BattleKinds guildBossBattleKind(pb::combat_info::guild_boss, [] {
    BattleKind kind;
    kind.start = [](BattleStart& s) {
        const int bossId = s.info.boss_id();
        const bool inGuild = s.request.shared<Guilds>().memberOf(s.role.key).has_value();
        const double hp =
            inGuild ? startGuildBossFight(s.request, s.role, bossId) : bossOf(s.request, s.role, bossId).hp;
        s.response.mutable_boss()->add_hp()->set_encrypted_hp(common::maskValue(hp, s.mask));
        s.open["boss"] = bossId;
    };
    kind.settle = [](BattleSettle& s) {
        if (!s.open.contains("boss")) return;
        const int bossId = s.open["boss"].get<int>();
        if (s.request.shared<Guilds>().memberOf(s.role.key)) {
            woundGuildBoss(s.request, s.role, bossId, std::max(0, s.outcome.hp().att_hp()));
            return;
        }
        // The boss of a role outside any guild keeps its wounds for the next battle against it.
        auto boss = bossOf(s.request, s.role, bossId);
        const int wounds = std::max(0, s.outcome.hp().att_hp());
        boss.hp = std::max(0.0, boss.hp - wounds);
        if (boss.hp <= 0) boss.killedAt = s.request.now();
        auto& guilds = s.request.shared<Guilds>();
        guilds.saveBoss(boss);
        if (wounds > 0) guilds.addDamage(boss.owner, boss.bossId, s.role.key, wounds);
    };
    return kind;
});

}  // namespace
}  // namespace standin

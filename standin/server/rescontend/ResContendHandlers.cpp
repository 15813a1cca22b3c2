// The resource dungeons: their state, gathering what a held one produced, and asking for another opponent. The
// holder of each stage is the server's shared state (ResDungeons), so every player sees the same holder.

#include <algorithm>
#include <cstdint>

#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/arena/ArenaPlayers.h"
#include "standin/server/rescontend/ResContend.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_dungeon_data.pb.h"

namespace standin {

namespace {

constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kNobody = 0;
constexpr int kOurs = 1;
constexpr int kTheirs = 2;

bool heldBy(const HeldDungeon& dungeon, const RoleKey& key) {
    return dungeon.holder == key;
}

// What the holder's store holds now: production per hour over the seconds since the last gather, up to a full
// store.
std::int64_t stockOf(const HeldDungeon& dungeon, int perHour, std::int64_t now) {
    const std::int64_t seconds = std::clamp<std::int64_t>(now - dungeon.producedFrom, 0, kMaxProduceSeconds);
    return seconds * perHour / 3600;
}

}  // namespace

const tbl::ziv_dungeon_data::ziv_res_dungeon_unit* resDungeonRow(Request& request, int baseId) {
    for (const auto& row : request.core().tables.get<tbl::ziv_dungeon_data>().res_dungeon_rows())
        if (row.id() == baseId) return &row;
    return nullptr;
}

pb::res_dungeon_info resDungeonInfo(Request& request, int baseId) {
    const auto* row = resDungeonRow(request, baseId);
    const int perHour = row ? std::max(0, row->produce_num()) : 0;
    const auto dungeon = request.core().resDungeons.find(baseId);
    const RoleKey self = request.role().key;
    pb::res_dungeon_info info;
    info.set_id(baseId);
    info.set_base_id(baseId);
    info.set_lev(dungeon.level);
    info.set_produce_rate(perHour);
    info.set_max_produce_time(kMaxProduceSeconds);
    info.set_rob_reward(static_cast<int>(std::int64_t{perHour} * kMaxProduceSeconds / 3600 * kPlunderPercent / 100));
    auto& owner = *info.mutable_owner_id();
    owner.set_uin(0);
    owner.set_channel_id(0);
    owner.set_zone_id(0);
    if (dungeon.holder.account == 0) {
        info.set_status(kNobody);
        return info;
    }
    owner.set_uin(static_cast<std::int32_t>(dungeon.holder.account));
    owner.set_channel_id(kChannel);
    owner.set_zone_id(dungeon.holder.zone);
    if (const auto holder = ladderPlayer(request, dungeon.holder)) {
        info.set_owner_name(holder->name);
        info.set_owner_lev(holder->team_lev);
    }
    if (!heldBy(dungeon, self)) {
        info.set_status(kTheirs);
        return info;
    }
    const std::int64_t now = request.now();
    info.set_status(kOurs);
    info.set_own_time(static_cast<std::int32_t>(std::max<std::int64_t>(0, now - dungeon.heldSince)));
    info.set_can_pick_res(static_cast<std::int32_t>(stockOf(dungeon, perHour, now)));
    const std::int64_t produced = std::max<std::int64_t>(0, now - dungeon.producedFrom);
    info.set_left_produce_time(static_cast<std::int32_t>(std::max<std::int64_t>(0, kMaxProduceSeconds - produced)));
    return info;
}

namespace {

pb::res_dungeon_info_rsp dungeonInfo(Request& request, const pb::res_dungeon_info_req& asked) {
    pb::res_dungeon_info_rsp response;
    if (!resDungeonRow(request, asked.base_id())) {
        response.set_ret(pb::msg_ret::err_cfg_illegal);
        return response;
    }
    response.set_ret(pb::msg_ret::success);
    *response.mutable_dun_info() = resDungeonInfo(request, asked.base_id());
    return response;
}

// The holder takes the stock that its store gathered into its assets; the store starts again from empty.
pb::res_dungeon_pick_rsp gather(Request& request, const pb::res_dungeon_pick_req& asked) {
    pb::res_dungeon_pick_rsp response;
    const auto* row = resDungeonRow(request, asked.base_id());
    auto dungeon = request.core().resDungeons.find(asked.base_id());
    Role& role = request.role();
    if (!row || !heldBy(dungeon, role.key)) {
        response.set_ret(pb::msg_ret::err_illegal_target);
        return response;
    }
    const std::int64_t stock = stockOf(dungeon, std::max(0, row->produce_num()), request.now());
    if (stock <= 0) {
        response.set_ret(pb::msg_ret::err_not_enough_num);
        return response;
    }
    auto& assets = role.assets();
    if (row->produce_type() == kGold) {
        assets.set_coin(assets.coin() + static_cast<std::uint32_t>(stock));
    } else if (row->produce_type() == kDiamond) {
        assets.set_gold(assets.gold() + static_cast<std::uint32_t>(stock));
    } else {
        // Potions are not paid out yet: the stock stays in the store rather than being lost.
        response.set_ret(pb::msg_ret::err_cfg_illegal);
        return response;
    }
    dungeon.producedFrom = request.now();
    request.core().resDungeons.save(dungeon);
    response.set_ret(pb::msg_ret::success);
    *response.mutable_assets() = role.fullAssets();
    *response.mutable_dun_info() = resDungeonInfo(request, asked.base_id());
    return response;
}

// Every stage has one holder, so there is no other opponent to offer: the state never allows a change.
pb::res_dungeon_change_rsp changeOpponent(Request& request, const pb::res_dungeon_change_req& asked) {
    pb::res_dungeon_change_rsp response;
    const auto info =
        resDungeonRow(request, asked.base_id()) ? resDungeonInfo(request, asked.base_id()) : pb::res_dungeon_info{};
    if (info.can_change_dun() != 1) {
        response.set_ret(pb::msg_ret::err_illegal_target);
        return response;
    }
    response.set_ret(pb::msg_ret::success);
    *response.mutable_dun_info() = info;
    return response;
}

const Handlers resContendHandlers([](Registry& r) {
    r.on(dungeonInfo);
    r.on(gather);
    r.on(changeOpponent);
});

}  // namespace
}  // namespace standin

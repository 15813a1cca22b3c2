// The resource dungeons: their state, gathering what a held one produced, asking for another opponent, the guard
// demons that a role owns, places and raises, the battles fought over a dungeon, and what a battle for one settles.
// The holder of each stage is the server's shared state (ResDungeons), so every player sees the same holder.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "protocol/role.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/arena/ArenaPlayers.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "standin/server/push/Audience.h"
#include "standin/server/rescontend/ResContend.h"
#include "standin/server/rescontend/ResDungeons.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_activate_data.pb.h"
#include "tables/ziv_dungeon_data.pb.h"
#include "tables/ziv_res_contend_data.pb.h"

namespace standin {

namespace {

constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kNobody = 0;
constexpr int kOurs = 1;
constexpr int kTheirs = 2;
constexpr int kSlots = 6;
// A made-up holder fields this many guards, on the front slots first (team slots 5, 6, 3, ...).
constexpr int kMadeUpGuards = 3;
constexpr int kMadeUpSlots[kSlots] = {5, 6, 3, 4, 1, 2};
constexpr double kRatioScale = 10000;
// The monster station's feature, whose unlock opens the resource dungeons.
constexpr int kStationFeature = 10017;
constexpr std::string_view kTeamLevelCondition = "teamlev_";

bool heldBy(const HeldDungeon& dungeon, const RoleKey& key) {
    return dungeon.holder == key;
}

bool madeUp(const RoleKey& key) {
    return key.account >= kFirstMadeUpAccount;
}

// What the holder's store holds now: production per hour over the seconds since the last gather, up to a full
// store.
std::int64_t stockOf(const HeldDungeon& dungeon, int perHour, std::int64_t now) {
    const std::int64_t seconds = std::clamp<std::int64_t>(now - dungeon.producedFrom, 0, kMaxProduceSeconds);
    return seconds * perHour / 3600;
}

int perHourOf(const tbl::ziv_dungeon_data::ziv_res_dungeon_unit* row) {
    return row ? std::max(0, row->produce_num()) : 0;
}

// What a plunder of the stage takes: a share of a full store.
int robAmount(const tbl::ziv_dungeon_data::ziv_res_dungeon_unit* row) {
    return static_cast<int>(std::int64_t{perHourOf(row)} * kMaxProduceSeconds / 3600 * kPlunderPercent / 100);
}

// The position of the stage among the resource dungeons, or -1.
int stageIndex(Request& request, int baseId) {
    const auto& rows = request.core().tables.get<tbl::ziv_dungeon_data>().res_dungeon_rows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].id() == baseId) return i;
    return -1;
}

const tbl::ziv_res_contend_data& guardTable(Request& request) {
    return request.core().tables.get<tbl::ziv_res_contend_data>();
}

// The made-up player who holds, and takes back, the stage at that position.
RoleKey madeUpHolderOf(Request& request, int index) {
    return {kFirstMadeUpAccount + index, request.role().key.zone};
}

// The guards that a made-up holder fields: guard types taken in turn from one that follows from his account, so
// that each made-up holder shows his own line-up.
std::vector<PlacedGuard> madeUpGuards(Request& request, const RoleKey& holder) {
    const auto& types = guardTable(request).guard_base_rows();
    std::vector<PlacedGuard> guards;
    if (types.empty()) return guards;
    const auto first = static_cast<int>((holder.account - kFirstMadeUpAccount) % types.size());
    for (int i = 0; i < kMadeUpGuards; ++i) {
        const auto& type = types[(first + i) % types.size()];
        guards.push_back({type.base_id(), kMadeUpSlots[i], std::max(1, type.stars())});
    }
    return guards;
}

// A stage can be fought against another holder only while a made-up player holds it: a real holder keeps his
// stage until a battle takes it, and the guardians of a stage that nobody holds are its own.
bool offersOtherOpponent(const HeldDungeon& dungeon, const RoleKey& self) {
    return madeUp(dungeon.holder) && !heldBy(dungeon, self);
}

// The growth columns of a stage's row (the 22 before the four resistances), in 1/10000.
common::hero::Attrs growthOf(const tbl::ziv_res_contend_data::ziv_attr_grow_unit& row) {
    namespace H = common::hero;
    return {{H::kHp, row.hp_max()},
            {H::kAtk, row.atk()},
            {H::kPdef, row.pdef()},
            {H::kCrit, row.crit()},
            {H::kBlock, row.block()},
            {H::kDefBreak, row.def_break()},
            {H::kEvasion, row.evasion()},
            {H::kAtkSpeed, row.atk_speed()},
            {H::kFightBack, row.fight_back()},
            {H::kReduceHarm, row.reduce_harm()},
            {H::kRealHarm, row.real_harm()},
            {H::kAntiStun, row.anti_stun()},
            {H::kAntiSilent, row.anti_silent()},
            {H::kAntiChaos, row.anti_chaos()},
            {H::kAntiStone, row.anti_stone()},
            {H::kAntiPolymorph, row.anti_polymorph()},
            {H::kAntiTaunt, row.anti_taunt()},
            {H::kAntiSleep, row.anti_sleep()},
            {H::kTought, row.tought()},
            {H::kBreakAtk, row.break_atk()},
            {H::kSuckBlood, row.suck_blood()},
            {H::kStare, row.stare()}};
}

// --- owned guards -----------------------------------------------------------------------------------------

struct OwnedGuard {
    int stars = 1;
    int exp = 0;
};

nlohmann::json& ownedOf(Role& role) {
    auto& owned = role.state["resGuards"];
    if (!owned.is_object()) owned = nlohmann::json::object();
    return owned;
}

std::map<int, OwnedGuard> ownedGuards(Role& role) {
    std::map<int, OwnedGuard> guards;
    for (const auto& [id, entry] : ownedOf(role).items())
        guards[std::stoi(id)] = {entry.value("stars", 1), entry.value("exp", 0)};
    return guards;
}

void saveOwned(Role& role, int guardId, const OwnedGuard& guard) {
    ownedOf(role)[std::to_string(guardId)] = {{"stars", guard.stars}, {"exp", guard.exp}};
    auto& album = *role.snapshot.mutable_dungeon_info()->mutable_res_dun_guard_base_ids();
    if (std::find(album.begin(), album.end(), guardId) == album.end()) album.Add(guardId);
}

const tbl::ziv_res_contend_data::ziv_upgrade_cost_unit* starRow(Request& request, int stars) {
    for (const auto& row : guardTable(request).upgrade_cost_rows())
        if (row.star() == stars) return &row;
    return nullptr;
}

// A guard card of the won battle: a guard type that the role lacks joins its guards (its id is returned, for the
// reply to tell), else the first owned type gains a card (0 is returned).
int grantGuardCard(Request& request, Role& role) {
    auto owned = ownedGuards(role);
    for (const auto& type : guardTable(request).guard_base_rows()) {
        if (owned.contains(type.base_id())) continue;
        saveOwned(role, type.base_id(), {std::max(1, type.stars()), 0});
        return type.base_id();
    }
    if (owned.empty()) return 0;
    auto& [id, guard] = *owned.begin();
    guard.exp += 1;
    saveOwned(role, id, guard);
    return 0;
}

// --- records ----------------------------------------------------------------------------------------------

void fillTarget(Request& request, pb::other_role_info& card, RoleKey key) {
    if (const auto player = ladderPlayer(request, key)) fillCard(request, card, *player, key.zone);
}

void fileCombat(Request& request, RoleKey owner, RoleKey other, int baseId, int side, bool won, int amount,
                const std::string& recordKey) {
    if (madeUp(owner)) return;
    pb::res_dungeon_combat_info combat;
    combat.set_time(static_cast<std::uint32_t>(request.now()));
    combat.set_side(static_cast<std::uint32_t>(side));
    combat.set_combat_result(won ? 1 : 0);
    fillTarget(request, *combat.mutable_target(), other);
    combat.set_record_key(recordKey);
    combat.set_dun_base_id(static_cast<std::uint32_t>(baseId));
    combat.set_res(static_cast<std::uint32_t>(std::max(0, amount)));
    request.shared<ResDungeons>().addCombat(owner, combat);
}

// Tells a role that it lost stages to plunders, with its next reply (or this one, for the requester), and the
// last one's state as it now sees it, so that a window of it that stands open shows it lost. A connected victim
// learns that state at once.
void tellPlundered(Request& request, RoleKey victim, const std::vector<int>& baseIds) {
    if (madeUp(victim) || baseIds.empty()) return;
    pb::ext_info ext;
    auto& dungeon = *ext.mutable_dungeon_info();
    dungeon.set_is_filled(1);
    if (victim == request.role().key) {
        *dungeon.mutable_open_res_duns() = request.role().snapshot.dungeon_info().open_res_duns();
    } else if (const auto role = request.core().roles.load(victim)) {
        *dungeon.mutable_open_res_duns() = role->snapshot.dungeon_info().open_res_duns();
    }
    *dungeon.mutable_res_dun_info() = resDungeonInfo(request, baseIds.back(), victim);
    if (victim != request.role().key) {
        pb::role_notify_rsp push;
        push.set_ret(pb::msg_ret::success);
        auto& now = *push.mutable_ext()->mutable_dungeon_info();
        now.set_is_filled(1);
        *now.mutable_open_res_duns() = dungeon.open_res_duns();
        *now.mutable_res_dun_info() = dungeon.res_dun_info();
        request.pushTo(Audience::of(victim), push);
    }
    for (const int baseId : baseIds)
        dungeon.add_rob_res_duns(baseId);
    request.attachTo(victim, ext);
}

// Pays a plundered or gathered amount of the stage's product into the role's assets (or its bag, for potions);
// the potions come back as the items to show.
void payOut(Role& role, const tbl::ziv_dungeon_data::ziv_res_dungeon_unit& row, std::int64_t amount,
            google::protobuf::RepeatedPtrField<pb::item_info>* items) {
    if (amount <= 0) return;
    auto& assets = role.assets();
    if (row.produce_type() == kGold) {
        assets.set_coin(assets.coin() + static_cast<std::uint32_t>(amount));
    } else if (row.produce_type() == kDiamond) {
        assets.set_gold(assets.gold() + static_cast<std::uint32_t>(amount));
    } else {
        const auto& entry = role.addItem(kPotionItem, static_cast<std::int32_t>(amount));
        if (items) *items->Add() = entry;
    }
}

int productItem(const tbl::ziv_dungeon_data::ziv_res_dungeon_unit& row) {
    return row.produce_type() == kGold ? kGoldItem : row.produce_type() == kDiamond ? kDiamondItem : kPotionItem;
}

// Whether the monster station is open to the role: its unlock is recorded, or the team has reached the level that
// the feature table's first condition names.
bool stationOpen(Request& request, const Role& role) {
    const auto& base = role.snapshot.base_info();
    for (const auto& done : base.activate())
        if (done.activate_id() == kStationFeature) return true;
    for (const auto& row : request.core().tables.get<tbl::ziv_activate_data>().activate_item_rows()) {
        if (row.id() != kStationFeature || !row.cond1().starts_with(kTeamLevelCondition)) continue;
        const auto level = std::string_view(row.cond1()).substr(kTeamLevelCondition.size());
        int needed = 0;
        const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), needed);
        return error == std::errc{} && end == level.data() + level.size() && base.team_base().lev() >= needed;
    }
    return false;
}

}  // namespace

bool openResDungeons(Request& request, Role& role) {
    if (!stationOpen(request, role)) return false;
    auto& open = *role.snapshot.mutable_dungeon_info()->mutable_open_res_duns();
    bool added = false;
    for (const auto& row : request.core().tables.get<tbl::ziv_dungeon_data>().res_dungeon_rows()) {
        if (std::find(open.begin(), open.end(), row.id()) != open.end()) continue;
        open.Add(row.id());
        added = true;
    }
    if (!added) return false;
    pb::ext_info ext;
    auto& dungeon = *ext.mutable_dungeon_info();
    dungeon.set_is_filled(1);
    *dungeon.mutable_open_res_duns() = role.snapshot.dungeon_info().open_res_duns();
    request.attach(ext);
    return true;
}

const tbl::ziv_dungeon_data::ziv_res_dungeon_unit* resDungeonRow(Request& request, int baseId) {
    for (const auto& row : request.core().tables.get<tbl::ziv_dungeon_data>().res_dungeon_rows())
        if (row.id() == baseId) return &row;
    return nullptr;
}

HeldDungeon heldDungeon(Request& request, int baseId) {
    auto& dungeons = request.shared<ResDungeons>();
    if (auto kept = dungeons.find(baseId)) return *kept;
    HeldDungeon dungeon{.baseId = baseId, .level = 1};
    const int index = stageIndex(request, baseId);
    if (index >= 0 && index % 2 == 0) {
        dungeon.holder = madeUpHolderOf(request, index);
        dungeon.heldSince = request.now();
        dungeon.producedFrom = request.now();
        dungeon.guards = madeUpGuards(request, dungeon.holder);
    }
    if (index >= 0) dungeons.save(dungeon);
    return dungeon;
}

pb::res_dungeon_info resDungeonInfo(Request& request, int baseId) {
    return resDungeonInfo(request, baseId, request.role().key);
}

pb::res_dungeon_info resDungeonInfo(Request& request, int baseId, RoleKey self) {
    const auto* row = resDungeonRow(request, baseId);
    const int perHour = perHourOf(row);
    const auto dungeon = heldDungeon(request, baseId);
    pb::res_dungeon_info info;
    info.set_id(baseId);
    info.set_base_id(baseId);
    info.set_lev(dungeon.level);
    info.set_produce_rate(perHour);
    info.set_max_produce_time(kMaxProduceSeconds);
    info.set_rob_reward(robAmount(row));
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
    for (const auto& guard : dungeon.guards) {
        auto& entry = *info.add_guards();
        entry.set_id(baseId * 10 + guard.slot);
        entry.set_base_id(guard.baseId);
        entry.set_pos(guard.slot);
        entry.set_stars(guard.stars);
    }
    if (!heldBy(dungeon, self)) {
        info.set_status(kTheirs);
        info.set_can_change_dun(offersOtherOpponent(dungeon, self) ? 1 : 0);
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

void settleRaids(Request& request) {
    const RoleKey self = request.role().key;
    const auto& rows = request.core().tables.get<tbl::ziv_dungeon_data>().res_dungeon_rows();
    std::vector<int> lost;
    for (int index = 0; index < rows.size(); ++index) {
        auto dungeon = heldDungeon(request, rows[index].id());
        if (!heldBy(dungeon, self) || request.now() - dungeon.heldSince < kRaidAfterSeconds) continue;
        const RoleKey raider = madeUpHolderOf(request, index);
        fileCombat(request, self, raider, dungeon.baseId, 0, false, robAmount(&rows[index]), {});
        dungeon.holder = raider;
        dungeon.level += 1;
        dungeon.heldSince = request.now();
        dungeon.producedFrom = request.now();
        dungeon.guards = madeUpGuards(request, raider);
        request.shared<ResDungeons>().save(dungeon);
        lost.push_back(dungeon.baseId);
    }
    if (!lost.empty()) tellPlundered(request, self, lost);
}

std::vector<DefendingGuard> defendingGuards(Request& request, int baseId) {
    std::vector<DefendingGuard> defenders;
    const auto dungeon = heldDungeon(request, baseId);
    if (dungeon.holder.account == 0 || heldBy(dungeon, request.role().key)) return defenders;
    const auto& table = guardTable(request);
    const tbl::ziv_res_contend_data::ziv_attr_grow_unit* grow = nullptr;
    for (const auto& row : table.attr_grow_rows())
        if (row.dun_id() == baseId) grow = &row;
    const common::hero::Attrs growth = grow ? growthOf(*grow) : common::hero::Attrs{};
    for (const auto& guard : dungeon.guards) {
        common::hero::Attrs base;
        for (const auto& row : table.base_attr_rows())
            if (row.base_id() == guard.baseId)
                base = common::hero::columnAttrs(row, common::hero::kBaseResistanceScale);
        const auto* star = starRow(request, guard.stars);
        const double r1 = star ? star->grow_ration_one() / kRatioScale : 1;
        const double r2 = star ? star->grow_ration_two() / kRatioScale : 0;
        common::hero::Attrs attrs;
        for (const auto& [flag, b] : base) {
            const bool flat = std::find(common::hero::kFlatAttrs.begin(), common::hero::kFlatAttrs.end(), flag) !=
                              common::hero::kFlatAttrs.end();
            const auto g = growth.find(flag);
            const double ratio = g == growth.end() ? 0 : g->second / kRatioScale;
            attrs[flag] = flat ? b : (b + b * (dungeon.level - 1) * ratio) * r1 + b * ratio * r2;
        }
        attrs[common::hero::kHpCur] = attrs[common::hero::kHp];
        defenders.push_back({guard, std::move(attrs)});
    }
    return defenders;
}

void settleResDungeonBattle(Request& request, Role& role, int baseId, bool won, const std::string& recordKey,
                            pb::combat_result_rsp& response) {
    const auto* row = resDungeonRow(request, baseId);
    if (!row) return;
    auto dungeon = heldDungeon(request, baseId);
    if (heldBy(dungeon, role.key)) return;
    const RoleKey defender = dungeon.holder;
    const bool player = defender.account != 0;
    const int amount = robAmount(row);
    if (!won) {
        if (player) {
            fileCombat(request, role.key, defender, baseId, 1, false, 0, recordKey);
            fileCombat(request, defender, role.key, baseId, 0, true, 0, recordKey);
        }
        return;
    }
    // The dungeon is taken from its holder, with a share of its product; its level rises with every capture and
    // its store starts empty for the new holder, who has placed no guards yet.
    dungeon.holder = role.key;
    dungeon.level += 1;
    dungeon.heldSince = request.now();
    dungeon.producedFrom = request.now();
    dungeon.guards.clear();
    request.shared<ResDungeons>().save(dungeon);
    payOut(role, *row, amount, nullptr);
    response.mutable_res_rob_info()->set_base_id(productItem(*row));
    response.mutable_res_rob_info()->set_res(amount);
    if (player) {
        fileCombat(request, role.key, defender, baseId, 1, true, amount, recordKey);
        fileCombat(request, defender, role.key, baseId, 0, false, amount, recordKey);
        tellPlundered(request, defender, {baseId});
    }
    // The taken stage's state and a new guard go in one record: attached records replace one another.
    const int newGuard = grantGuardCard(request, role);
    pb::ext_info ext;
    auto& attached = *ext.mutable_dungeon_info();
    attached.set_is_filled(1);
    *attached.mutable_open_res_duns() = role.snapshot.dungeon_info().open_res_duns();
    *attached.mutable_res_dun_info() = resDungeonInfo(request, baseId);
    if (newGuard != 0) attached.add_new_res_dun_guard_base_ids(newGuard);
    request.attach(ext);
}

namespace {

pb::res_dungeon_info_rsp dungeonInfo(Request& request, const pb::res_dungeon_info_req& asked) {
    pb::res_dungeon_info_rsp response;
    if (!resDungeonRow(request, asked.base_id())) {
        response.set_ret(pb::msg_ret::err_cfg_illegal);
        return response;
    }
    settleRaids(request);
    *response.mutable_dun_info() = resDungeonInfo(request, asked.base_id());
    return response;
}

// The holder takes the stock that its store gathered into its assets (potions into its bag); the store starts
// again from empty.
pb::res_dungeon_pick_rsp gather(Request& request, const pb::res_dungeon_pick_req& asked) {
    pb::res_dungeon_pick_rsp response;
    const auto* row = resDungeonRow(request, asked.base_id());
    if (!row) {
        response.set_ret(pb::msg_ret::err_illegal_target);
        return response;
    }
    settleRaids(request);
    auto dungeon = heldDungeon(request, asked.base_id());
    Role& role = request.role();
    if (!heldBy(dungeon, role.key)) {
        response.set_ret(pb::msg_ret::err_res_dungeon_not_held);
        return response;
    }
    const std::int64_t stock = stockOf(dungeon, perHourOf(row), request.now());
    // Nothing produced since the last gather: the store is still filling.
    if (stock <= 0) {
        response.set_ret(pb::msg_ret::err_in_cooldown);
        return response;
    }
    payOut(role, *row, stock, response.mutable_items());
    dungeon.producedFrom = request.now();
    request.shared<ResDungeons>().save(dungeon);
    *response.mutable_assets() = role.fullAssets();
    *response.mutable_dun_info() = resDungeonInfo(request, asked.base_id());
    return response;
}

// The made-up player who takes the stage over when the role asks for another opponent: the next made-up player
// by account, round from the last to the first, who holds no other resource stage; nothing when there is none.
std::optional<RoleKey> nextOpponent(Request& request, const HeldDungeon& dungeon) {
    std::set<std::int64_t> busy;
    for (const auto& row : request.core().tables.get<tbl::ziv_dungeon_data>().res_dungeon_rows())
        if (row.id() != dungeon.baseId) busy.insert(heldDungeon(request, row.id()).holder.account);
    std::vector<std::int64_t> accounts;
    for (const auto& player : request.shared<MadeUpPlayers>().all())
        if (player.uin != dungeon.holder.account && !busy.contains(player.uin)) accounts.push_back(player.uin);
    if (accounts.empty()) return std::nullopt;
    std::sort(accounts.begin(), accounts.end());
    const auto after = std::upper_bound(accounts.begin(), accounts.end(), dungeon.holder.account);
    return RoleKey{after == accounts.end() ? accounts.front() : *after, dungeon.holder.zone};
}

// Another opponent for a stage that a made-up player holds: the next made-up player takes it over with his own
// guards, at the stage's level (only a capture raises it). Refused, with nothing changed, for a stage that
// another real player holds (he is taken on in battle), one that the role holds or that nobody holds, and when no
// made-up player is free to take it.
pb::res_dungeon_change_rsp changeOpponent(Request& request, const pb::res_dungeon_change_req& asked) {
    if (!resDungeonRow(request, asked.base_id())) throw Refused(pb::msg_ret::err_illegal_target);
    auto dungeon = heldDungeon(request, asked.base_id());
    const RoleKey& self = request.role().key;
    if (dungeon.holder.account != 0 && !madeUp(dungeon.holder) && !heldBy(dungeon, self))
        throw Refused(pb::msg_ret::err_res_dungeon_held_by_player);
    if (!offersOtherOpponent(dungeon, self)) throw Refused(pb::msg_ret::err_illegal_target);
    const auto next = nextOpponent(request, dungeon);
    if (!next) throw Refused(pb::msg_ret::err_illegal_target);
    dungeon.holder = *next;
    dungeon.heldSince = request.now();
    dungeon.producedFrom = request.now();
    dungeon.guards = madeUpGuards(request, dungeon.holder);
    request.shared<ResDungeons>().save(dungeon);
    pb::res_dungeon_change_rsp response;
    *response.mutable_dun_info() = resDungeonInfo(request, asked.base_id());
    return response;
}

// The owned guards, and for a stage the role holds its placement; the level is the stage's.
pb::res_dungeon_idle_guards_rsp idleGuards(Request& request, const pb::res_dungeon_idle_guards_req& asked) {
    pb::res_dungeon_idle_guards_rsp response;
    const int baseId = asked.base_id();
    if (baseId != 0 && !resDungeonRow(request, baseId)) {
        response.set_ret(pb::msg_ret::err_cfg_illegal);
        return response;
    }
    Role& role = request.role();
    for (const auto& [id, guard] : ownedGuards(role)) {
        auto& entry = *response.add_all_guards();
        entry.set_base_id(id);
        entry.set_stars(guard.stars);
        entry.set_exp(guard.exp);
    }
    response.set_base_id(baseId);
    if (baseId != 0) {
        const auto dungeon = heldDungeon(request, baseId);
        response.set_lev(dungeon.level);
        if (heldBy(dungeon, role.key))
            for (const auto& guard : dungeon.guards) {
                auto& entry = *response.add_guards();
                entry.set_base_id(guard.baseId);
                entry.set_pos(guard.slot);
                entry.set_stars(guard.stars);
            }
    }
    return response;
}

// Places owned guards on the team slots of a stage that the role holds; a slot takes one guard, a guard type may
// stand on several slots.
pb::res_dungeon_assign_guards_rsp assignGuards(Request& request, const pb::res_dungeon_assign_guards_req& asked) {
    pb::res_dungeon_assign_guards_rsp response;
    auto dungeon = heldDungeon(request, asked.base_id());
    Role& role = request.role();
    if (!resDungeonRow(request, asked.base_id()) || !heldBy(dungeon, role.key)) {
        response.set_ret(pb::msg_ret::err_illegal_target);
        return response;
    }
    const auto owned = ownedGuards(role);
    std::set<int> slots;
    std::vector<PlacedGuard> guards;
    for (const auto& entry : asked.guards()) {
        const auto guard = owned.find(entry.base_id());
        if (guard == owned.end() || entry.pos() < 1 || entry.pos() > kSlots || !slots.insert(entry.pos()).second) {
            response.set_ret(pb::msg_ret::err_illegal_target);
            return response;
        }
        guards.push_back({entry.base_id(), entry.pos(), guard->second.stars});
    }
    dungeon.guards = std::move(guards);
    request.shared<ResDungeons>().save(dungeon);
    response.set_base_id(asked.base_id());
    return response;
}

// Raises an owned guard by one star for the next star's cards and gold.
pb::res_dungeon_upgrade_rsp upgradeGuard(Request& request, const pb::res_dungeon_upgrade_req& asked) {
    pb::res_dungeon_upgrade_rsp response;
    Role& role = request.role();
    const auto owned = ownedGuards(role);
    const auto found = owned.find(asked.base_id());
    if (found == owned.end()) {
        response.set_ret(pb::msg_ret::err_illegal_target);
        return response;
    }
    OwnedGuard guard = found->second;
    const auto* next = starRow(request, guard.stars + 1);
    if (!next) {
        response.set_ret(pb::msg_ret::err_lev_max);
        return response;
    }
    if (guard.exp < next->soul_gem()) {
        response.set_ret(pb::msg_ret::err_not_enough_item);
        return response;
    }
    role.payCoin(next->cost_coin());
    guard.exp -= next->soul_gem();
    guard.stars += 1;
    saveOwned(role, asked.base_id(), guard);
    auto& reply = *response.mutable_guard();
    reply.set_base_id(asked.base_id());
    reply.set_stars(guard.stars);
    reply.set_exp(guard.exp);
    *response.mutable_assets() = role.fullAssets();
    return response;
}

pb::res_dungeon_combat_rsp combats(Request& request, const pb::res_dungeon_combat_req& asked) {
    pb::res_dungeon_combat_rsp response;
    if (!resDungeonRow(request, asked.base_id())) {
        response.set_ret(pb::msg_ret::err_cfg_illegal);
        return response;
    }
    settleRaids(request);
    for (auto& combat : request.shared<ResDungeons>().combats(request.role().key, asked.base_id(), kCombatsShown))
        *response.add_combats() = std::move(combat);
    return response;
}

const Handlers resContendHandlers([](Registry& r) {
    r.on(dungeonInfo);
    r.on(gather);
    r.on(changeOpponent);
    r.on(idleGuards);
    r.on(assignGuards);
    r.on(upgradeGuard);
    r.on(combats);
});

}  // namespace
}  // namespace standin

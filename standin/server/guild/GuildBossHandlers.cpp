// The guild's bosses and the auction of their drops. An officer opens a boss for guild funds, once more a day
// when it is to be reset; every member fights an open boss twice a day and its damage is ranked; a felled boss
// puts each of its drops up for 43200 s, for which the members who fought that boss bid their own contribution.
// A bid is paid when it is made; when the time is up the highest bid wins the item by mail and every other bid is
// paid back.

#include <algorithm>
#include <string>
#include <vector>

#include "base/Format.h"
#include "protocol/error_code.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/mail.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/ServerClock.h"
#include "standin/server/Store.h"
#include "standin/server/guild/GuildBosses.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/mail/MailCommands.h"
#include "standin/server/mail/MailKinds.h"
#include "standin/server/role/Role.h"
#include "standin/server/role/RoleState.h"
#include "tables/ziv_guild_data.pb.h"
#include "tables/ziv_monster_data.pb.h"

namespace standin {
namespace {

using BossRow = tbl::ziv_guild_data::ziv_guild_drop_boss_unit;

// The configured bosses in ascending id: a boss's predecessor is the one before it.
std::vector<const BossRow*> bossRows(Request& request) {
    // The pointers lead to the table's own rows, not to copies. openGuildBoss relies on this when
    // it finds a row in this list by its address.
    std::vector<const BossRow*> rows;
    for (const auto& row : request.core().tables.get<tbl::ziv_guild_data>().guild_drop_boss_rows())
        rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->base_id() < b->base_id(); });
    return rows;
}

// Also serves as a check that an id is a configured boss: some callers drop the result and want
// only the refusal. The reference stays good after the list is gone, because the row belongs to
// the table.
const BossRow& bossRow(Request& request, int bossId) {
    for (const auto* row : bossRows(request))
        if (row->base_id() == bossId) return *row;
    throw Refused(pb::msg_ret::err_cfg_illegal);
}

// The full hit points come from the monster table, while the boss's cost, level and drops come
// from the guild's table; an id that the monster table lacks is refused.
double fullHp(Request& request, int bossId) {
    for (const auto& row : request.core().tables.get<tbl::ziv_monster_data>().base_attr_rows())
        if (row.base_id() == bossId) return row.hp_max();
    throw Refused(pb::msg_ret::err_cfg_illegal);
}

// The boss as the guild keeps it: not open, at its full hit points, until it is first opened.
GuildBoss keptBoss(Request& request, int guildId, int bossId) {
    // An owner with an empty role key stands for the guild itself. The fallback is built even when
    // a boss is kept, so a boss without a monster row is refused in either case.
    const BossOwner owner{guildId, {}};
    return request.shared<Guilds>().boss(owner, bossId).value_or(GuildBoss{owner, bossId, fullHp(request, bossId)});
}

// Openings today, kept with the day that they were counted on.
std::string openedKey(int guildId, int bossId) {
    return "guild-boss-opened:" + std::to_string(guildId) + ":" + std::to_string(bossId);
}

int openedToday(Request& request, int guildId, int bossId) {
    const auto kept = request.core().store.meta(openedKey(guildId, bossId));
    if (!kept) return 0;
    // The value is the start of the counted day, a space, and the count. A day before today's
    // start counts as 0, so the number needs no clearing at midnight; the next opening overwrites
    // it.
    const auto space = kept->find(' ');
    if (space == std::string::npos || std::stoll(kept->substr(0, space)) < dayStart(request.now())) return 0;
    return std::stoi(kept->substr(space + 1));
}

// A member's name as its guild shows it.
std::string memberName(Request& request, RoleKey key) {
    // The guild's own record comes first. A role that has since left the guild is named from the
    // request's loaded role or from its saved state, and one that cannot be loaded gets an empty
    // name.
    if (const auto member = request.shared<Guilds>().memberOf(key)) return memberRecord(request, *member).name();
    if (request.roleLoaded() && request.role().key == key) return request.role().snapshot.base_info().base().name();
    if (const auto role = request.core().roles.load(key)) return role->snapshot.base_info().base().name();
    return {};
}

template <class Lines>
void addRanking(Request& request, int guildId, int bossId, Lines& lines) {
    // Lines go out in the order in which the guild's damage list gives them. The damage is
    // narrowed to the protocol's 32 bits.
    for (const auto& line : request.shared<Guilds>().damage({guildId, {}}, bossId)) {
        auto& entry = *lines.Add();
        setGuildRoleId(*entry.mutable_id(), line.role);
        entry.set_name(memberName(request, line.role));
        entry.set_att(static_cast<std::int32_t>(line.damage));
    }
}

// The bosses that the role fought in its guild, whose drops it may bid for.
std::vector<int> foughtBosses(Role& role, int guildId) {
    // Reading a missing key of a role that is not const leaves a null there, hence the test for an
    // object. The list is kept by guild, so bosses fought in another guild give no right to bid in
    // this one.
    const auto& fought = role.state["guildBossFought"];
    const auto key = std::to_string(guildId);
    if (!fought.is_object() || !fought.contains(key)) return {};
    return fought[key].get<std::vector<int>>();
}

void noteFought(Role& role, int guildId, int bossId) {
    auto& fought = objectAt(role.state, "guildBossFought");
    auto& list = fought[std::to_string(guildId)];
    if (!list.is_array()) list = nlohmann::json::array();
    // A boss is noted once however often it is fought; biddable only asks whether it is in the
    // list.
    if (std::find(list.begin(), list.end(), bossId) == list.end()) list.push_back(bossId);
}

// Adds to or takes from a role's spendable contribution, whether it is the requesting role or another.
void changeContribution(Request& request, RoleKey key, int amount) {
    // A negative amount takes and a positive one gives. The result stops at 0, so a caller that
    // charges a price has to check the balance first, or the role would pay less than the price.
    const auto change = [amount](Role& role) {
        auto& assets = role.assets();
        assets.set_guild_contribute(std::max<std::int64_t>(0, assets.guild_contribute() + amount));
    };
    // The requesting role is changed in the request's own copy, so the reply built afterwards
    // shows the new balance. Another role is loaded, changed and saved here; if it cannot be
    // loaded, nothing happens.
    if (request.role().key == key) {
        change(request.role());
        return;
    }
    if (auto other = request.core().roles.load(key)) {
        change(*other);
        request.core().roles.save(*other);
    }
}

// --- the boss list and a boss's ranking ---

pb::guild_lookup_boss_rsp bossList(Request& request, const pb::guild_lookup_boss_req&) {
    auto [me, guild] = guildMembership(request);
    pb::guild_lookup_boss_rsp response;
    auto& info = *response.mutable_boss();
    for (const auto* row : bossRows(request)) {
        const int id = row->base_id();
        const auto kept = request.shared<Guilds>().boss({guild.id, {}}, id);
        // A boss that the guild has no record of is left out of the reply.
        if (!kept) continue;
        // The two parts are independent. A felled boss stays active with 0 hit points, and a reset
        // one keeps the time of its last fall, so both are listed as dead and as open.
        if (kept->killedAt > 0) {
            info.add_dead()->set_id(id);
            // How long ago it was felled: the hours within its first day, the days after.
            const std::int64_t since = std::max<std::int64_t>(0, request.now() - kept->killedAt);
            auto& kill = *info.add_kill();
            kill.set_boss_id(id);
            // After 1800 s this sends day 0 and 1 hour, since the hours are never below 1; after
            // 7300 s, day 0 and 2 hours; after 90000 s, day 1 and no hours.
            kill.set_kill_day(static_cast<std::int32_t>(since / 86400));
            if (since < 86400) kill.set_kill_hours(static_cast<std::int32_t>(std::max<std::int64_t>(1, since / 3600)));
        }
        if (kept->active) {
            auto& hp = *info.add_hp();
            hp.set_id(id);
            hp.set_hp(static_cast<std::int32_t>(kept->hp));
            auto& open = *info.add_open();
            open.set_id(id);
            open.set_num(openedToday(request, guild.id, id));
        }
    }
    return response;
}

pb::guild_combat_record_rsp bossRanking(Request& request, const pb::guild_combat_record_req& message) {
    // A role outside any guild has no ranking to see, and an id that is not a configured boss is
    // refused before the reply is built.
    auto [me, guild] = guildMembership(request);
    (void)bossRow(request, message.boss_id());
    pb::guild_combat_record_rsp response;
    response.set_boss_id(message.boss_id());
    response.set_combat_num(bossFightsToday(request.role()));
    addRanking(request, guild.id, message.boss_id(), *response.mutable_att());
    return response;
}

// --- the auction ---

pb::auction_list lotRecord(Request& request, const GuildAuction& lot) {
    pb::auction_list record;
    record.set_id(lot.id);
    record.set_base_id(lot.baseId);
    record.set_start_time(static_cast<std::int32_t>(lot.startTime));
    record.set_quantity(lot.quantity);
    record.set_source(lot.source);
    // The bids are read as sorted with the highest first, as everywhere in the auction code; a lot
    // without bids shows a top price of 0.
    const auto bids = request.shared<Guilds>().bids(lot.id);
    record.set_join_num(static_cast<std::int32_t>(bids.size()));
    record.set_top_price(bids.empty() ? 0 : bids.front().price);
    return record;
}

pb::self_auction_list bidRecord(Request& request, const GuildAuction& lot, int price) {
    // The role's own record repeats the lot's fields in another message type and adds the price
    // that the role itself bid, which may be below the top price.
    const auto shown = lotRecord(request, lot);
    pb::self_auction_list record;
    record.set_id(shown.id());
    record.set_base_id(shown.base_id());
    record.set_start_time(shown.start_time());
    record.set_quantity(shown.quantity());
    record.set_source(shown.source());
    record.set_join_num(shown.join_num());
    record.set_top_price(shown.top_price());
    record.set_price(price);
    return record;
}

// The role's bids on the guild's open auctions.
template <class Records>
void addOwnBids(Request& request, int guildId, Records& records) {
    // A role's bids are looked up across all auctions, so those on another guild's lots and on
    // closed lots are sifted out here.
    for (const auto& bid : request.shared<Guilds>().bidsOf(request.role().key)) {
        const auto lot = request.shared<Guilds>().auction(bid.auctionId);
        if (lot && lot->guildId == guildId && !lot->closed) *records.Add() = bidRecord(request, *lot, bid.price);
    }
}

// An open auction of the role's guild that it may bid on.
GuildAuction biddable(Request& request, const Guild& guild, int auctionId) {
    // Lots whose time is up are closed first, so that a late bid finds its lot closed and is
    // refused instead of being taken.
    closeDueAuctions(request, guild.id);
    const auto lot = request.shared<Guilds>().auction(auctionId);
    if (!lot || lot->guildId != guild.id || lot->closed) throw Refused(pb::msg_ret::err_illegal_target);
    // The lot's source is the boss that dropped it: membership of the guild is not enough, the
    // role must have fought that boss in this guild.
    const auto fought = foughtBosses(request.role(), guild.id);
    if (std::find(fought.begin(), fought.end(), lot->source) == fought.end())
        throw Refused(pb::msg_ret::err_guild_no_right);
    return *lot;
}

// The price that the role must pass: the highest bid of anyone else.
int topOfOthers(Request& request, int auctionId) {
    // As the highest bid comes first, the first one that is not the role's own is the one to pass.
    // With bids of 300 (its own), 250 and 200 this gives 250; without other bids it gives 0, so a
    // price of 1 is enough.
    for (const auto& bid : request.shared<Guilds>().bids(auctionId))
        if (bid.role != request.role().key) return bid.price;
    return 0;
}

// The bidder that a new highest bid passed learns it with its next reply.
void tellOutbid(Request& request, int auctionId, RoleKey before) {
    // No notice goes out when there was no bid before, when the role has passed its own bid, or
    // when the one passed is a figure.
    if (before == RoleKey{} || before == request.role().key || isFigure(before)) return;
    (void)auctionId;
    pb::ext_info ext;
    ext.mutable_notify_info()->set_is_filled(1);
    ext.mutable_notify_info()->set_guild_auction_green(1);
    request.attachTo(before, ext);
}

// An empty key means that nobody has bid. It has to be read before the new bid is recorded, or it
// would name the new bidder.
RoleKey topBidder(Request& request, int auctionId) {
    const auto bids = request.shared<Guilds>().bids(auctionId);
    return bids.empty() ? RoleKey{} : bids.front().role;
}

pb::guild_look_auction_rsp auctionList(Request& request, const pb::guild_look_auction_req&) {
    auto [me, guild] = guildMembership(request);
    closeDueAuctions(request, guild.id);
    pb::guild_look_auction_rsp response;
    for (const auto& lot : request.shared<Guilds>().auctions(guild.id, false))
        *response.add_auction() = lotRecord(request, lot);
    // The bosses fought go along with the lots, so that the client can tell which of them the role
    // may bid for.
    for (const int boss : foughtBosses(request.role(), guild.id))
        response.add_combat()->set_id(boss);
    addOwnBids(request, guild.id, *response.mutable_self_auction());
    return response;
}

pb::guild_auction_rsp firstBid(Request& request, const pb::guild_auction_req& message) {
    auto [me, guild] = guildMembership(request);
    const int id = message.self_auction().id();
    const int price = message.self_auction().price();
    const auto lot = biddable(request, guild, id);
    auto& guilds = request.shared<Guilds>();
    // One first bid for each role and lot; more is added through raiseBid, which charges only the
    // difference.
    for (const auto& bid : guilds.bids(id))
        if (bid.role == request.role().key) throw Refused(pb::msg_ret::err_illegal_target);
    const int top = topOfOthers(request, id);
    // Others' top is 0 or more, so a price that gets past this is positive and the charge below
    // can never add contribution.
    if (price <= top) {
        // Outbid before this bid came: the reply tells the price to pass.
        pb::guild_auction_rsp refusal;
        // The code is set in the reply itself rather than thrown as Refused, so that the top price
        // can travel with it.
        refusal.set_ret(pb::msg_ret::err_guild_auction_not_top);
        refusal.mutable_self_auction()->set_id(id);
        refusal.mutable_self_auction()->set_top_price(top);
        return refusal;
    }
    // Checked before anything is changed, as changeContribution would stop at 0 instead of
    // refusing.
    if (request.role().assets().guild_contribute() < price) throw Refused(pb::msg_ret::err_not_enough_point);
    // The order matters: the earlier top bidder is read, the price is taken, the bid is recorded,
    // and only then is the one who was passed told.
    const auto before = topBidder(request, id);
    changeContribution(request, request.role().key, -price);
    guilds.bid({id, request.role().key, price});
    tellOutbid(request, id, before);
    pb::guild_auction_rsp response;
    *response.mutable_assets() = request.role().fullAssets();
    *response.mutable_self_auction() = bidRecord(request, lot, price);
    return response;
}

pb::guild_find_self_auction_rsp ownBids(Request& request, const pb::guild_find_self_auction_req&) {
    auto [me, guild] = guildMembership(request);
    // Due lots are closed first, so the role sees only bids that still stand; those on lots just
    // closed drop out, and the refunds are made by then.
    closeDueAuctions(request, guild.id);
    pb::guild_find_self_auction_rsp response;
    addOwnBids(request, guild.id, *response.mutable_self_auction());
    return response;
}

pb::guild_auction_add_price_rsp raiseBid(Request& request, const pb::guild_auction_add_price_req& message) {
    auto [me, guild] = guildMembership(request);
    const int id = message.auction_id();
    const int added = message.price();
    (void)biddable(request, guild, id);
    // The message's price is the amount to add, not the new total. With a bid of 50 and no other
    // bidder, adding -20 would pass the check against the others and pay 20 back.
    if (added <= 0) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& guilds = request.shared<Guilds>();
    // Stays at -1 when the role has no bid on this lot, which is then refused: a first bid has to
    // go through firstBid.
    int standing = -1;
    for (const auto& bid : guilds.bids(id))
        if (bid.role == request.role().key) standing = bid.price;
    if (standing < 0) throw Refused(pb::msg_ret::err_illegal_target);
    const int top = topOfOthers(request, id);
    // The new total must pass the others' highest, and equalling it is not enough: with 100
    // standing against 130, adding 30 is refused and 31 goes through. The sum is made in 64 bits
    // so that a huge amount cannot overflow.
    if (static_cast<std::int64_t>(standing) + added <= top) {
        pb::guild_auction_add_price_rsp refusal;
        refusal.set_ret(pb::msg_ret::err_guild_auction_not_top);
        refusal.set_top_price(top);
        return refusal;
    }
    if (request.role().assets().guild_contribute() < added) throw Refused(pb::msg_ret::err_not_enough_point);
    const auto before = topBidder(request, id);
    // Only the increase is charged, since the standing bid was paid when it was made; the bid is
    // recorded with the new total.
    changeContribution(request, request.role().key, -added);
    guilds.bid({id, request.role().key, standing + added});
    tellOutbid(request, id, before);
    pb::guild_auction_add_price_rsp response;
    *response.mutable_assets() = request.role().fullAssets();
    addOwnBids(request, guild.id, *response.mutable_self_auction());
    return response;
}

pb::guild_auction_record_rsp auctionRecords(Request& request, const pb::guild_auction_record_req&) {
    auto [me, guild] = guildMembership(request);
    closeDueAuctions(request, guild.id);
    pb::guild_auction_record_rsp response;
    for (const auto& lot : request.shared<Guilds>().auctions(guild.id, true)) {
        // A lot that closed without a bid has an empty winner and is not shown.
        if (lot.winner == RoleKey{}) continue;
        // Lots that the requesting role won go to a list of their own, those won by other members
        // to the general one.
        const bool mine = lot.winner == request.role().key;
        auto& record = mine ? *response.add_self_success() : *response.add_success();
        auto& shown = *record.mutable_auction();
        shown.set_id(lot.id);
        shown.set_base_id(lot.baseId);
        shown.set_start_time(static_cast<std::int32_t>(lot.startTime));
        shown.set_quantity(lot.quantity);
        shown.set_source(lot.source);
        record.set_name(memberName(request, lot.winner));
        record.set_price(lot.price);
        record.set_success_time(static_cast<std::int32_t>(lot.closedAt));
    }
    return response;
}

const Handlers guildBossHandlers([](Registry& r) {
    // The client applies nothing that the boss list carries: a role's queued changes wait for its next reply of
    // another kind.
    r.on(bossList).holdsExt();
    r.on(bossRanking);
    r.on(auctionList);
    r.on(firstBid);
    r.on(ownBids);
    r.on(raiseBid);
    r.on(auctionRecords);
    // A guild record tells the day's boss fights as they stand when the reply goes out.
    r.onExtSent([](Request&, Role& role, pb::ext_info& ext) {
        // Sets the count anew at sending, because a record may have been built before the role's
        // latest fight.
        if (ext.guild_info().is_filled() > 0) ext.mutable_guild_info()->set_combat_att(bossFightsToday(role));
    });
});

}  // namespace

// Works on a const role, so it tests for each key before reading it; a missing one counts as 0
// fights.
int bossFightsToday(const Role& role) {
    const auto& daily = role.state.contains("daily") ? role.state["daily"] : nlohmann::json::object();
    return daily.contains("combat_boss_num") ? daily["combat_boss_num"].get<int>() : 0;
}

double startGuildBossFight(Request& request, Role& role, int bossId) {
    auto [me, guild] = guildMembership(request);
    (void)bossRow(request, bossId);
    const auto boss = keptBoss(request, guild.id, bossId);
    // A felled boss is still active, so its hit points are tested as well.
    if (!boss.active || boss.hp <= 0) throw Refused(pb::msg_ret::err_combat_start);
    if (bossFightsToday(role) >= kBossFightsADay) throw Refused(pb::msg_ret::err_not_enough_num);
    // The fight is counted and noted when it starts, so it uses up one of the day's fights, and
    // gives the right to bid, however it ends.
    dailyCounters(role)["combat_boss_num"] = bossFightsToday(role) + 1;
    noteFought(role, guild.id, bossId);
    return boss.hp;
}

void woundGuildBoss(Request& request, Role& role, int bossId, std::int64_t wounds) {
    auto& guilds = request.shared<Guilds>();
    const auto member = guilds.memberOf(role.key);
    // A role that is in no guild by the end of the battle leaves no wounds and gets no news.
    if (!member) return;
    auto boss = keptBoss(request, member->guildId, bossId);
    // Decided before the hit points change. With 500 left, wounds of 700 fell the boss, leave it
    // at 0 and are ranked as the full 700. A battle that ends after another member has felled it
    // changes nothing, so the drops are put up once for each fall.
    const bool felled = boss.active && boss.hp > 0 && boss.hp - static_cast<double>(wounds) <= 0;
    if (boss.active && boss.hp > 0) {
        boss.hp = std::max(0.0, boss.hp - static_cast<double>(wounds));
        if (felled) boss.killedAt = request.now();
        guilds.saveBoss(boss);
        if (wounds > 0) guilds.addDamage(boss.owner, bossId, role.key, wounds);
    }
    if (felled) {
        // Each drop goes up for auction on its own.
        const auto& row = bossRow(request, bossId);
        // The list holds item ids parted by commas. For "101,102" the first round takes 101 and
        // moves on to position 4, the second takes 102 up to the end and moves past it, which ends
        // the loop. Empty pieces are skipped, so an empty list puts up nothing.
        std::string list = row.reward_list();
        std::size_t from = 0;
        while (from <= list.size()) {
            const auto comma = std::min(list.find(',', from), list.size());
            const auto item = list.substr(from, comma - from);
            if (!item.empty())
                guilds.putUp({.guildId = member->guildId,
                              .baseId = std::stoi(item),
                              .quantity = 1,
                              .source = bossId,
                              .startTime = request.now()});
            from = comma + 1;
        }
    }
    // The news goes out even when the wounds did not count, so that the client sees the boss as
    // the guild now keeps it.
    pb::ext_info ext;
    auto& news = *ext.mutable_guild_info();
    news.set_is_filled(1);
    setGuildRoleId(*news.mutable_id(), role.key);
    news.set_guild_id(member->guildId);
    news.set_combat_att(bossFightsToday(role));
    auto& hp = *news.mutable_boss()->add_hp();
    hp.set_id(bossId);
    hp.set_hp(static_cast<std::int32_t>(boss.hp));
    addRanking(request, member->guildId, bossId, *news.mutable_boss()->mutable_att());
    request.attach(ext);
}

void openGuildBoss(Request& request, Guild& guild, const GuildMember& me, int bossId, pb::guild_handle_rsp& response) {
    // Anyone above the common post may open a boss.
    if (me.post == post::kCommon) throw Refused(pb::msg_ret::err_guild_no_right);
    const auto& row = bossRow(request, bossId);
    if (guild.lev < row.lev()) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    auto boss = keptBoss(request, guild.id, bossId);
    // A boss that is already active has passed this test before, so a reset skips it.
    if (!boss.active) {
        // Each boss waits for the one before it to be felled once.
        const auto rows = bossRows(request);
        // The row is found by its address, which works because both bossRow and bossRows point
        // into the same table.
        const auto at = std::find(rows.begin(), rows.end(), &row);
        if (at != rows.begin()) {
            const auto before = keptBoss(request, guild.id, (*(at - 1))->base_id());
            if (before.killedAt == 0 && !(before.active && before.hp <= 0))
                throw Refused(pb::msg_ret::err_illegal_target);
        }
    }
    // One opening a day, and one reset after it.
    const int opened = openedToday(request, guild.id, bossId);
    // The count is 0 for the day's first opening and 1 for the reset; a third try is refused.
    if (opened >= 2) throw Refused(pb::msg_ret::err_not_enough_num);
    if (guild.funds < row.cost_donate()) throw Refused(pb::msg_ret::err_not_enough_point);
    // Every refusal stands above this line, so a refused request costs the guild nothing. The full
    // hit points cannot fail to be found below, as keptBoss has already looked them up.
    guild.funds -= row.cost_donate();
    request.shared<Guilds>().save(guild);
    boss.active = true;
    boss.hp = fullHp(request, bossId);
    boss.opened += 1;
    request.shared<Guilds>().saveBoss(boss);
    // The damage ranking starts again with each opening. The time of the last fall is kept, so the
    // boss after this one stays unlocked.
    request.shared<Guilds>().clearDamage(boss.owner, bossId);
    response.mutable_lists()->set_boss_id(bossId);
    response.mutable_lists()->set_hp(static_cast<std::int32_t>(boss.hp));
    // Written in the form that openedToday reads: the start of the day, a space and the new count.
    request.core().store.setMeta(openedKey(guild.id, bossId),
                                 std::to_string(dayStart(request.now())) + " " + std::to_string(opened + 1));
    if (boss.killedAt > 0) {
        auto& kill = *response.add_kill();
        kill.set_boss_id(bossId);
        kill.set_kill_day(static_cast<std::int32_t>((request.now() - boss.killedAt) / 86400));
    }
}

void closeDueAuctions(Request& request, int guildId) {
    auto& guilds = request.shared<Guilds>();
    const auto guild = guilds.find(guildId);
    // Each lot is a copy that is changed here and written back with saveAuction at the end of its
    // round.
    for (auto lot : guilds.auctions(guildId, false)) {
        // A lot is due as soon as its age reaches kAuctionSeconds. Nothing here waits for that
        // moment: the auction requests call this before they read or change the lots.
        if (request.now() - lot.startTime < kAuctionSeconds) continue;
        const auto bids = guilds.bids(lot.id);
        lot.closed = true;
        lot.closedAt = request.now();
        // The first bid is the highest and wins. Without bids, the lot is closed with an empty
        // winner, which auctionRecords leaves out.
        if (!bids.empty()) {
            lot.winner = bids.front().role;
            lot.price = bids.front().price;
            pb::mail_info mail =
                mailOf("Auction won", guild ? guild->name : std::string(),
                       base::formatText("Your bid of %d contribution won the guild's auction. Your prize is attached.",
                                        lot.price),
                       static_cast<std::uint32_t>(request.now()),
                       {{static_cast<std::uint32_t>(lot.baseId), static_cast<std::uint32_t>(lot.quantity)}});
            // The mail is sent only if the winner can be loaded as a role. The winner's price was
            // taken with the bid, so nothing is charged now.
            if (request.core().roles.load(lot.winner)) deliverMail(request, lot.winner, mail);
            // Starts at 1 to pass over the winner. With bids of 300, 250 and 200, the second and
            // third bidders get 250 and 200 back in full.
            for (std::size_t i = 1; i < bids.size(); ++i)
                changeContribution(request, bids[i].role, bids[i].price);
        }
        guilds.saveAuction(lot);
    }
}

// Takes the command as split words, of which there must be at least one. An unknown command or a
// wrong number of words gives nullopt, while a known one that cannot be carried out says why.
std::optional<std::string> guildDeveloperCommand(Request& request, const std::vector<std::string>& words) {
    const auto member = [&] { return request.shared<Guilds>().memberOf(request.role().key); };
    if (words[0] == "guildboss" && words.size() == 3) {
        const auto guild = member();
        if (!guild) return "not in a guild";
        const int bossId = std::atoi(words[1].c_str());
        auto boss = keptBoss(request, guild->guildId, bossId);
        // Opens the boss at the given hit points without the checks, the cost or the day's count
        // of openGuildBoss. The value is at least 1, so the boss can be fought, and a word that is
        // no number gives 1 too.
        boss.active = true;
        boss.hp = std::max(1, std::atoi(words[2].c_str()));
        request.shared<Guilds>().saveBoss(boss);
        return "boss " + words[1] + " at " + words[2];
    }
    if (words[0] == "outbid" && words.size() == 2) {
        const auto guild = member();
        if (!guild) return "not in a guild";
        const auto lots = request.shared<Guilds>().auctions(guild->guildId, false);
        if (lots.empty()) return "no auction open";
        // Places a bid in a figure's name on the first open lot and tells the bidder who led
        // before. The price is at least 1 and is not compared with the standing bids.
        const auto before = topBidder(request, lots.front().id);
        request.shared<Guilds>().bid(
            {lots.front().id, {kFirstFigure, request.role().key.zone}, std::max(1, std::atoi(words[1].c_str()))});
        tellOutbid(request, lots.front().id, before);
        return "outbid on auction " + std::to_string(lots.front().id);
    }
    return std::nullopt;
}

}  // namespace standin

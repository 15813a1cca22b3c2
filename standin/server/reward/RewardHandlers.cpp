// The reward centre: its entrance, the claims of the registration, login-day, team-level and card-flip rewards,
// the card flip itself, gift codes, the growth fund and the first-charge reward. What the client sees of the
// player's progress is the snapshot's activity record (green.activitie); the cards' values, dealt once for each
// role, and the codes it has redeemed are the server's own, under "reward" in the role's state. A role counts a
// login day at its first request of each game day.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "protocol/activitie.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/ServerClock.h"
#include "standin/server/Tables.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/hero/Roster.h"
#include "tables/ziv_activitie_data.pb.h"
#include "tables/ziv_item_data.pb.h"

namespace standin {
namespace {

constexpr const char* kRewardStateKey = "reward";
// The place is both the card's id in messages and the factor of its digit. kRewardPlaceDays and
// the stored deal are matched to it by index, so all three must keep the same order and length.
constexpr std::array<std::int32_t, 6> kRewardPlaces{1, 10, 100, 1000, 10000, 100000};
// The login days that turn the card of each place, as the client's card table has them.
constexpr std::array<std::int32_t, 6> kRewardPlaceDays{3, 3, 3, 2, 2, 1};
// The kinds of reward that claim tells apart by the message's type; it refuses any other value.
constexpr std::int32_t kRewardKindRegist = 1;
constexpr std::int32_t kRewardKindLogin = 2;
constexpr std::int32_t kRewardKindLevup = 3;
constexpr std::int32_t kRewardKindLottery = 4;
// The row id that is looked up in both the registration and the first-charge reward tables.
constexpr std::int32_t kRewardFirstGift = 1;
// Equals the longest wait in kRewardPlaceDays, so every card can already be turned when the claim
// opens.
constexpr std::int32_t kRewardLotteryClaimDay = 3;
// The first-charge status of the snapshot: paid with the gift waiting, then claimed.
constexpr std::int32_t kRewardChargePaid = 1;
constexpr std::int32_t kRewardChargeClaimed = 2;
// A hero card of a hero already owned gives its soul stones instead.
constexpr std::int32_t kRewardFirstSoulStone = 44000;
// A hero's soul stones have the same offset from kRewardFirstSoulStone as the hero has from this
// id: hero 10012 gives item 44000 + (10012 - 10000) = 44012.
constexpr std::int32_t kRewardFirstHero = 10000;
constexpr std::int32_t kRewardSoulsForADuplicate = 10;

// The gift codes that this server redeems, each once a role: the code, the gift's title and what it gives.
struct RewardGiftCode {
    // This text is also what a role's state keeps as the mark of use, so a code that is renamed
    // can be redeemed again by roles that used it before.
    std::string_view code;
    std::string_view title;
    std::string_view items;  // "id;count" joined by ","
};
constexpr std::array<RewardGiftCode, 2> kRewardGiftCodes{{
    {"TALSUN-WELCOME", "Welcome Gift", "50002;5000,40001;3,40011;1"},
    {"LANTERN-FEAST", "Lantern Feast Basket", "50003;50,40002;2"},
}};

const tbl::ziv_activitie_data& rewardTable(Request& request) {
    return request.core().tables.get<tbl::ziv_activitie_data>();
}

// The mutable accessors create what is missing, so the record can be used without a null check,
// and changes through the reference land in the role's snapshot.
pb::activitie_info& rewardRecord(Role& role) {
    return *role.snapshot.mutable_base_info()->mutable_green()->mutable_activitie();
}

// Returns a reference into the role's state, so what callers write stays there. A missing or
// malformed entry becomes an empty object first, since the callers look up keys in it.
nlohmann::json& rewardState(Role& role) {
    auto& state = role.state[kRewardStateKey];
    if (!state.is_object()) state = nlohmann::json::object();
    return state;
}

// A hero card of a reward: the hero joins the roster and comes to the client with the reply's attached changes,
// the card named among the reply's items as the reward lists show it; a hero already owned gives its soul stones.
// A card never enters the bag.
template <class Reply>
bool giveRewardHero(Request& request, Role& role, int baseId, Reply& reply) {
    const auto& relations = request.core().tables.get<tbl::ziv_item_data>().goods_relation_rows();
    const auto card = std::ranges::find_if(relations, [baseId](const auto& r) { return r.base_id() == baseId; });
    // False means that the id is no hero card and nothing was given; the caller then treats it as
    // a plain item.
    if (card == relations.end()) return false;
    const bool owned = std::ranges::any_of(role.snapshot.hero_info().heros(),
                                           [&](const auto& hero) { return hero.base_id() == card->hero_id(); });
    const auto* heroTable = heroRow(request, card->hero_id());
    // A card whose hero has no table row also takes the soul stone branch, since there is nothing
    // to enlist. A star below 1 in the relation counts as 1.
    if (!owned && heroTable) {
        pb::ext_info ext;
        ext.mutable_hero_info()->set_is_filled(1);
        *ext.mutable_hero_info()->add_add_heroes() = enlistHero(role, *heroTable, std::max(card->hero_star(), 1));
        request.attach(ext);
        auto& named = *reply.add_items();
        named.set_base_id(baseId);
        named.set_quantity(1);
    } else {
        for (auto& stone : giveItems(request, role, kRewardFirstSoulStone + (card->hero_id() - kRewardFirstHero),
                                     kRewardSoulsForADuplicate))
            *reply.add_items() = std::move(stone);
    }
    return true;
}

// Gives every entry of a reward text and names what it gave in the reply.
template <class Reply>
void giveRewardText(Request& request, Role& role, std::string_view text, Reply& reply) {
    // Walks a text such as "50002;5000,40001;3": the first piece runs to the comma and gives 5000
    // of item 50002, the second runs to the end of the text and gives 3 of item 40001.
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(',', start), text.size());
        const auto piece = text.substr(start, end - start);
        const auto split = piece.find(';');
        // A piece without a semicolon is skipped, which also covers an empty text or a trailing
        // comma.
        if (split != std::string_view::npos) {
            const int baseId = std::atoi(std::string(piece.substr(0, split)).c_str());
            const int count = std::atoi(std::string(piece.substr(split + 1)).c_str());
            // atoi turns text without a leading number into 0, so such pieces fall out here. The
            // hero card is tried before the bag because a card must not become a bag item; for a
            // card the count only has to be positive, and one card is given.
            if (baseId > 0 && count > 0 && !giveRewardHero(request, role, baseId, reply))
                for (auto& given : giveItems(request, role, baseId, count))
                    *reply.add_items() = std::move(given);
        }
        // After the last piece end equals the text's size, so start passes it and the loop stops.
        start = end + 1;
    }
    *reply.mutable_assets() = role.fullAssets();
}

// The six card values of the role, dealt at first need: a digit for each place, never all of them 0 (a flip of
// nothing but zeros would read as claimed).
std::array<std::int32_t, 6> rewardDeal(Request& request, Role& role) {
    // The deal is stored before it is returned, so a card turned days later shows the value fixed
    // at the first flip.
    auto& state = rewardState(role);
    // A stored deal of the wrong shape is dealt anew, as the reads by index below need exactly one
    // entry for each place.
    if (!state.contains("deal") || !state["deal"].is_array() || state["deal"].size() != kRewardPlaces.size()) {
        nlohmann::json deal = nlohmann::json::array();
        bool any = false;
        for (std::size_t i = 0; i < kRewardPlaces.size(); ++i) {
            auto digit = static_cast<std::int32_t>(request.random().between(0, 9));
            // Only the last place can be forced: if the first five digits were 0 and this draw is
            // 0 too, it becomes 1 and the card is worth 100000.
            if (i + 1 == kRewardPlaces.size() && !any) digit = std::max(digit, 1);
            any = any || digit > 0;
            // Stored as coins, not as the digit: a 7 at place 100 is kept as 700.
            deal.push_back(digit * kRewardPlaces[i]);
        }
        state["deal"] = deal;
    }
    std::array<std::int32_t, 6> coins{};
    for (std::size_t i = 0; i < coins.size(); ++i)
        coins[i] = state["deal"][i].get<std::int32_t>();
    return coins;
}

// Finds a card that the role has already turned; null means the place is still face down. The
// pointer leads into the record's own list, which claim clears.
pb::luckdraw_info* flippedCard(Role& role, std::int32_t digit) {
    for (auto& card : *rewardRecord(role).mutable_luckdraw())
        if (card.digit() == digit) return &card;
    return nullptr;
}

// The list of claims is the only mark that a reward was taken, so claim must add the day to it
// before a second request can be refused.
bool rewardClaimed(const google::protobuf::RepeatedPtrField<pb::login_reward_info>& list, std::int32_t day) {
    return std::ranges::any_of(list, [day](const auto& entry) { return entry.day() == day; });
}
// Serves both the team-level rewards and the growth fund, which keep separate lists of the same
// type.
bool rewardClaimed(const google::protobuf::RepeatedPtrField<pb::activitie_lev_reward>& list, std::int32_t lev) {
    return std::ranges::any_of(list, [lev](const auto& entry) { return entry.lev() == lev; });
}

int rewardTeamLevel(const Role& role) {
    return role.snapshot.base_info().team_base().lev();
}

// A login day at the role's first request of each game day; the client hears of it with the request's reply.
void countLoginDay(Request& request, Role& role) {
    auto& state = rewardState(role);
    const std::int64_t today = dayStart(request.now());
    // Later requests of the same day find today's start stored and change nothing. The mark also
    // holds if the clock steps back to an earlier day.
    if (state.value("login_day_at", std::int64_t{0}) >= today) return;
    state["login_day_at"] = today;
    auto& record = rewardRecord(role);
    // Adds one for each day on which the role shows up, however many days it stayed away, so the
    // count is a total and not a streak.
    record.set_login_days(record.login_days() + 1);
    pb::ext_info ext;
    ext.mutable_activitie_info()->set_is_filled(1);
    ext.mutable_activitie_info()->set_day(record.login_days());
    request.attach(ext);
}

// Only reads. The reply carries the turned cards alone; the values dealt for the others stay in
// the role's state until they are flipped.
pb::activitie_entrance_rsp entrance(Request& request, Role& role, const pb::activitie_entrance_req&) {
    pb::activitie_entrance_rsp response;
    response.set_days(static_cast<std::uint32_t>(rewardRecord(role).login_days()));
    response.mutable_luckdraw()->CopyFrom(rewardRecord(role).luckdraw());
    response.set_open_day(static_cast<std::uint32_t>(request.core().openDay()));
    return response;
}

// Each branch makes its checks before it changes anything, then marks the reward as claimed and
// gives it. The reply repeats the type, day and level of the request.
pb::activitie_reward_rsp claim(Request& request, Role& role, const pb::activitie_reward_req& message) {
    auto& record = rewardRecord(role);
    const auto& table = rewardTable(request);
    pb::activitie_reward_rsp response;
    const auto kind = static_cast<std::int32_t>(message.type());
    response.set_type(kind);
    response.set_login_days(message.login_days());
    response.set_lev(message.lev());
    if (kind == kRewardKindRegist) {
        const auto row =
            std::ranges::find_if(table.regist_reward_rows(), [](const auto& r) { return r.id() == kRewardFirstGift; });
        // A gift already taken and a gift missing from the table get the same refusal; the row
        // must be checked before it is read below.
        if (record.register_reward() == 1 || row == table.regist_reward_rows().end())
            throw Refused(pb::msg_ret::err_task_done);
        record.set_register_reward(1);
        giveRewardText(request, role, row->base_id(), response);
    } else if (kind == kRewardKindLogin) {
        const auto day = message.login_days();
        const auto row =
            std::ranges::find_if(table.login_reward_rows(), [day](const auto& r) { return r.day() == day; });
        if (row == table.login_reward_rows().end() || rewardClaimed(record.login(), day))
            throw Refused(pb::msg_ret::err_task_done);
        // Days beyond the count are refused, so on login day 3 the rewards of days 1 to 3 can be
        // claimed, in any order.
        if (record.login_days() < day) throw Refused(pb::msg_ret::err_not_enough_num);
        record.add_login()->set_day(day);
        giveRewardText(request, role, row->base_id(), response);
    } else if (kind == kRewardKindLevup) {
        const auto lev = message.lev();
        const auto row = std::ranges::find_if(table.lev_reward_rows(), [lev](const auto& r) { return r.lev() == lev; });
        if (row == table.lev_reward_rows().end() || rewardClaimed(record.lev(), lev))
            throw Refused(pb::msg_ret::err_task_done);
        if (rewardTeamLevel(role) < lev) throw Refused(pb::msg_ret::err_not_enough_team_lev);
        record.add_lev()->set_lev(lev);
        giveRewardText(request, role, row->base_id(), response);
    } else if (kind == kRewardKindLottery) {
        if (record.login_days() < kRewardLotteryClaimDay) throw Refused(pb::msg_ret::err_not_enough_num);
        std::int64_t total = 0;
        // Starts true only with all six cards on record and stays true only while each reads 0,
        // which is the state the claim leaves behind.
        bool claimed = record.luckdraw_size() == static_cast<int>(kRewardPlaces.size());
        for (const auto& card : record.luckdraw()) {
            // Only turned cards are in the record, so only they pay: with 3 and 700 turned, the
            // total is 703.
            total += std::max(card.coin(), 0);
            claimed = claimed && card.coin() == 0;
        }
        // A total of 0 also refuses a role that has turned no card yet, or only cards worth
        // nothing.
        if (claimed || total == 0) throw Refused(pb::msg_ret::err_task_done);
        // After the claim every card reads 0: the flip is done.
        record.clear_luckdraw();
        // All six places are written, also those never turned. A later flip then finds a card
        // worth 0 instead of reading the deal again, so a claim made early gives up the cards
        // still face down.
        for (const auto place : kRewardPlaces) {
            auto& card = *record.add_luckdraw();
            card.set_digit(place);
            card.set_coin(0);
        }
        auto& assets = role.assets();
        assets.set_coin(static_cast<std::uint32_t>(assets.coin() + total));
        *response.mutable_assets() = role.fullAssets();
    } else {
        throw Refused(pb::msg_ret::err_illegal_target);
    }
    return response;
}

pb::activitie_luckdraw_rsp flip(Request& request, Role& role, const pb::activitie_luckdraw_req& message) {
    auto& record = rewardRecord(role);
    // An empty request is refused before the deal, so it doesn't cause the values to be drawn.
    if (message.number().empty()) throw Refused(pb::msg_ret::err_illegal_target);
    const auto coins = rewardDeal(request, role);
    pb::activitie_luckdraw_rsp response;
    for (const auto& number : message.number()) {
        // The message names a card by its place value, not by its position: digit 100 is found at
        // index 2, which needs 3 login days, while 100000 at index 5 needs only 1.
        const auto place = std::ranges::find(kRewardPlaces, number.digit());
        if (place == kRewardPlaces.end()) throw Refused(pb::msg_ret::err_illegal_target);
        const auto index = static_cast<std::size_t>(place - kRewardPlaces.begin());
        if (record.login_days() < kRewardPlaceDays[index]) throw Refused(pb::msg_ret::err_not_enough_num);
        pb::luckdraw_info* card = flippedCard(role, number.digit());
        // Only a card still face down takes its value from the deal. One already turned is sent
        // back as recorded, so repeating a place in one message or in a later one adds no second
        // card.
        if (!card) {
            card = record.add_luckdraw();
            card->set_digit(number.digit());
            card->set_coin(coins[index]);
        }
        *response.add_luckdraw() = *card;
    }
    return response;
}

pb::activitie_pick_activate_code_rsp redeem(Request& request, Role& role,
                                            const pb::activitie_pick_activate_code_req& message) {
    // The match is exact, including upper and lower case.
    const auto found = std::ranges::find_if(kRewardGiftCodes, [&](const auto& c) { return c.code == message.code(); });
    if (message.code().empty() || found == kRewardGiftCodes.end())
        throw Refused(pb::msg_ret::err_activity_code_illegal);
    // Indexing creates the entry when it is missing, as null, and the next line makes it an array.
    auto& used = rewardState(role)["codes"];
    if (!used.is_array()) used = nlohmann::json::array();
    if (std::ranges::find(used, nlohmann::json(found->code)) != used.end())
        throw Refused(pb::msg_ret::err_activity_code_used);
    // Recorded as a plain string, the same form the search above compares with.
    used.push_back(std::string(found->code));
    pb::activitie_pick_activate_code_rsp response;
    response.set_name(std::string(found->title));
    giveRewardText(request, role, found->items, response);
    return response;
}

pb::activitie_buy_fund_rsp buyFund(Request& request, Role& role, const pb::activitie_buy_fund_req&) {
    auto& record = rewardRecord(role);
    if (record.is_fund() == 1) throw Refused(pb::msg_ret::err_task_done);
    const auto& settings = rewardTable(request).activity_cfg_rows();
    // The settings are read from the last row, which exists only if the table is not empty.
    if (settings.empty()) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto& cfg = *settings.rbegin();
    if (static_cast<int>(role.snapshot.base_info().vip().lev()) < cfg.fund_vip())
        throw Refused(pb::msg_ret::err_illegal_target);
    // The deadline day itself still counts: with a deadline of 7, the fund sells on open day 7 and
    // is refused on day 8.
    if (request.core().openDay() > cfg.fund_deadline()) throw Refused(pb::msg_ret::err_shop_buy_expired);
    // Payment comes after every check and before the mark, so a refusal thrown by payDiamonds
    // would leave the fund unbought.
    role.payDiamonds(cfg.fund_cost());
    record.set_is_fund(1);
    pb::activitie_buy_fund_rsp response;
    *response.mutable_assets() = role.fullAssets();
    return response;
}

pb::activitie_receive_fund_rsp claimFund(Request& request, Role& role, const pb::activitie_receive_fund_req& message) {
    auto& record = rewardRecord(role);
    // The fund pays only once bought.
    if (record.is_fund() != 1) throw Refused(pb::msg_ret::err_activity_fund_not_bought);
    const auto lev = message.lev();
    const auto& rows = rewardTable(request).fund_reward_rows();
    const auto row = std::ranges::find_if(rows, [lev](const auto& r) { return r.lev() == lev; });
    // Each level pays once, tracked in the fund's own list; a claim of the team-level reward for
    // the same level doesn't count here.
    if (row == rows.end() || rewardClaimed(record.fund(), lev)) throw Refused(pb::msg_ret::err_task_done);
    if (rewardTeamLevel(role) < lev) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    record.add_fund()->set_lev(lev);
    auto& assets = role.assets();
    // Negative table values are raised to 0 before the cast, since -1 as an unsigned 32-bit number
    // would add 4294967295.
    assets.set_gold(assets.gold() + static_cast<std::uint32_t>(std::max(row->gain_gold(), 0)));
    assets.set_coin(assets.coin() + static_cast<std::uint32_t>(std::max(row->gain_coin(), 0)));
    pb::activitie_receive_fund_rsp response;
    response.set_lev(lev);
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// The first-charge gift, once paid for: its items into the bag, and each hero card as its hero (or, for a hero
// already owned, as soul stones).
pb::activitie_charge_rsp claimFirstCharge(Request& request, Role& role, const pb::activitie_charge_req&) {
    auto& green = *role.snapshot.mutable_base_info()->mutable_green();
    // Only the paid status passes, so a role that has not paid and one that has already claimed
    // are refused alike.
    if (green.activitie_is_charge() != kRewardChargePaid) throw Refused(pb::msg_ret::err_task_done);
    const auto& rows = rewardTable(request).first_charge_reward_rows();
    const auto row = std::ranges::find_if(rows, [](const auto& r) { return r.id() == kRewardFirstGift; });
    if (row == rows.end()) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto& relations = request.core().tables.get<tbl::ziv_item_data>().goods_relation_rows();
    pb::activitie_charge_rsp response;
    const std::string_view text = row->base_id();
    // Splits the text as giveRewardText does, but keeps its own loop because this reply names
    // heroes, their cards and the soul stones in separate fields.
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(',', start), text.size());
        const auto piece = std::string(text.substr(start, end - start));
        // Moves on before the checks below: each of them may continue, and with start unchanged
        // the loop would read the same piece forever.
        start = end + 1;
        const auto split = piece.find(';');
        if (split == std::string::npos) continue;
        const int baseId = std::atoi(piece.substr(0, split).c_str());
        const int count = std::atoi(piece.substr(split + 1).c_str());
        if (baseId <= 0 || count <= 0) continue;
        const auto card = std::ranges::find_if(relations, [baseId](const auto& r) { return r.base_id() == baseId; });
        // Without a relation row the id is a plain item and goes to the bag with its full count;
        // hero cards go on to the branches below.
        if (card == relations.end()) {
            for (auto& given : giveItems(request, role, baseId, count))
                *response.add_items() = std::move(given);
            continue;
        }
        const bool owned = std::ranges::any_of(role.snapshot.hero_info().heros(),
                                               [&](const auto& hero) { return hero.base_id() == card->hero_id(); });
        const auto* heroTable = heroRow(request, card->hero_id());
        // The new hero travels in the reply itself here, where giveRewardHero attaches it as a
        // separate change.
        if (!owned && heroTable) {
            *response.add_heroes() = enlistHero(role, *heroTable, std::max(card->hero_star(), 1));
            auto& entry = *response.add_heroes_items();
            entry.set_base_id(baseId);
            entry.set_quantity(1);
        } else {
            auto& souls = *response.add_heroes_goods();
            souls.set_hero_id(baseId);
            souls.set_num(kRewardSoulsForADuplicate);
            for (auto& stone : giveItems(request, role, kRewardFirstSoulStone + (card->hero_id() - kRewardFirstHero),
                                         kRewardSoulsForADuplicate))
                *response.add_items() = std::move(stone);
        }
    }
    // Moves the status off paid, which is what makes the check at the top refuse a second claim.
    green.set_activitie_is_charge(kRewardChargeClaimed);
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// The functions above sit in an unnamed namespace, so this list is their only way out: a new
// handler has no effect until it is added here.
const Handlers rewardHandlers([](Registry& r) {
    r.onRoleLoaded(countLoginDay);
    r.on(entrance);
    r.on(claim);
    r.on(flip);
    r.on(redeem);
    r.on(buyFund);
    r.on(claimFund);
    r.on(claimFirstCharge);
});

}  // namespace
}  // namespace standin

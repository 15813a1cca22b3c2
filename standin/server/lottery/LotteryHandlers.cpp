// Chest draws on the stand-in server. The bronze chest is free every 10 minutes, five times a day; the gold chest
// every 48 hours; the newcomer's guided gold draw once. Paid draws take the price row of the chest kind and draw
// kind from the chest table. A drawn entry is a hero (a hero item of the item table's goods relations) or one of
// the items that the chest's cell previews; a hero already owned comes as its soul stones instead, named by the
// hero item. As the chest window promises, the first paid draw of the bronze, gold and undead chests (the
// first-purchase bonus, which a free draw leaves open) starts with a hero not yet owned. A ten-draw brings one
// guaranteed item besides.

#include <algorithm>
#include <string>
#include <vector>

#include "base/Random.h"
#include "protocol/boxdraw.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/hero/Roster.h"
#include "standin/server/quest/QuestProgress.h"
#include "standin/server/role/RoleState.h"
#include "tables/ziv_boxdraw_data.pb.h"
#include "tables/ziv_item_data.pb.h"

namespace standin {

namespace {

constexpr int kBronze = 1;
constexpr int kGold = 2;
constexpr int kDead = 3;
constexpr int kGuidedKind = 5;
constexpr int kBuyOne = 1;
constexpr int kBuyOneFree = 2;
constexpr int kBuyTen = 3;
constexpr int kGuideBuy = 4;
constexpr int kCoinCurrency = 1;
constexpr int kDiamondCurrency = 2;
constexpr std::int64_t kBronzePeriod = 600;
constexpr std::int64_t kGoldPeriod = 172800;
constexpr int kBronzeFreePerDay = 5;
constexpr int kGoldFreePerDay = 1;
constexpr int kFirstSoulStone = 44000;
constexpr int kFirstHero = 10000;
constexpr int kSoulsForADuplicate = 10;
// Chances of a hero per drawn entry, in ten-thousandths, by chest kind.
constexpr int kBronzeHeroChance = 800;
constexpr int kOtherHeroChance = 2500;
// The guaranteed item of a ten-draw: ember crystals.
constexpr int kGuaranteedItem = 40003;
constexpr const char* kDrawState = "boxdraw";

nlohmann::json& drawState(Role& role) {
    return objectAt(role.state, kDrawState);
}

const tbl::ziv_boxdraw_data& chestTable(Request& request) {
    return request.core().tables.get<tbl::ziv_boxdraw_data>();
}

pb::box_type_time chestState(Role& role, int kind) {
    auto& state = drawState(role);
    pb::box_type_time time;
    const bool bronze = kind == kBronze;
    time.set_num(static_cast<std::uint32_t>(dailyCounters(role).value(bronze ? "bronze_num" : "gold_num", 0)));
    time.set_time(static_cast<std::uint32_t>(state.value(bronze ? "bronze_time" : "gold_time", std::int64_t{0})));
    time.set_num_max(bronze ? kBronzeFreePerDay : kGoldFreePerDay);
    time.set_state(state.value(bronze ? "bronze_bought" : "gold_bought", 0));
    return time;
}

// The items that the chest kind's cell previews, as base ids.
std::vector<int> previewOf(Request& request, int kind) {
    const auto& table = chestTable(request);
    std::vector<int> items;
    for (const auto& cell : table.view_box_rows()) {
        int cellKind = 0;
        for (const auto& row : table.reward_type_rows())
            if (row.id() == cell.box_id()) cellKind = row.box_type();
        if (cellKind != kind) continue;
        std::string rest = cell.rewards();
        while (!rest.empty()) {
            const auto cut = rest.find(',');
            items.push_back(std::atoi(rest.substr(0, cut).c_str()));
            if (cut == std::string::npos) break;
            rest.erase(0, cut + 1);
        }
    }
    return items;
}

bool ownsHero(const Role& role, int heroId) {
    for (const auto& hero : role.snapshot.hero_info().heros())
        if (hero.base_id() == heroId) return true;
    return false;
}

// One drawn entry into the reply. The first purchase's hero is one that the role does not own yet, while there is
// one; any other hero may be one already owned, who comes as his soul stones.
void drawOne(Request& request, Role& role, int kind, bool hero, bool promised, pb::boxdraw_get_rsp& response) {
    auto& random = request.random();
    const auto& relations = request.core().tables.get<tbl::ziv_item_data>().goods_relation_rows();
    std::vector<int> items = previewOf(request, kind);
    // A hero item in the preview is drawn as its hero.
    std::erase_if(items, [&relations](int id) {
        return std::any_of(relations.begin(), relations.end(), [id](const auto& row) { return row.base_id() == id; });
    });
    if (hero && !relations.empty()) {
        std::vector<int> picks;
        for (int i = 0; i < relations.size(); ++i)
            if (!promised || (!ownsHero(role, relations[i].hero_id()) && heroRow(request, relations[i].hero_id())))
                picks.push_back(i);
        if (picks.empty())
            for (int i = 0; i < relations.size(); ++i)
                picks.push_back(i);
        const auto& pick =
            relations[picks[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(picks.size()) - 1))]];
        if (!ownsHero(role, pick.hero_id())) {
            if (const auto* row = heroRow(request, pick.hero_id())) {
                *response.add_heroes() = enlistHero(role, *row, std::max(pick.hero_star(), 1));
                auto& card = *response.add_heroes_items();
                card.set_base_id(pick.base_id());
                card.set_quantity(1);
                return;
            }
        }
        auto& souls = *response.add_heroes_goods();
        souls.set_hero_id(pick.base_id());
        souls.set_num(kSoulsForADuplicate);
        for (auto& stone :
             giveItems(request, role, kFirstSoulStone + (pick.hero_id() - kFirstHero), kSoulsForADuplicate))
            *response.add_must_items() = std::move(stone);
        return;
    }
    if (items.empty()) return;
    const int baseId = items[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(items.size()) - 1))];
    const int count = static_cast<int>(random.between(1, 3));
    for (auto& item : giveItems(request, role, baseId, count))
        *response.add_items() = std::move(item);
}

pb::boxdraw_icon_click_rsp chestInfo(Request& request, Role& role, const pb::boxdraw_icon_click_req& /*message*/) {
    pb::boxdraw_icon_click_rsp response;
    *response.mutable_bronze() = chestState(role, kBronze);
    *response.mutable_gold() = chestState(role, kGold);
    response.set_dead_state(static_cast<std::uint32_t>(drawState(role).value("dead_bought", 0)));
    response.set_time(static_cast<std::uint32_t>(request.now()));
    response.set_new_people_status(static_cast<std::uint32_t>(role.snapshot.base_info().green().boxdraw_people()));
    return response;
}

pb::boxdraw_get_rsp draw(Request& request, Role& role, const pb::boxdraw_get_req& message) {
    auto& state = drawState(role);
    const int kind = static_cast<int>(message.box().box_type());
    const int type = static_cast<int>(message.box().type());
    const std::int64_t now = request.now();
    pb::boxdraw_get_rsp response;
    int draws = 1;
    bool firstHero = false;
    if (kind == kGuidedKind && type == kGuideBuy) {
        auto& green = *role.snapshot.mutable_base_info()->mutable_green();
        if (green.boxdraw_people() != 0) throw Refused(pb::msg_ret::err_not_enough_num);
        green.set_boxdraw_people(1);
        firstHero = true;
    } else if (type == kBuyOneFree && (kind == kBronze || kind == kGold)) {
        const bool bronze = kind == kBronze;
        const std::int64_t last = state.value(bronze ? "bronze_time" : "gold_time", std::int64_t{0});
        const int used = dailyCounters(role).value(bronze ? "bronze_num" : "gold_num", 0);
        if (bronze && used >= kBronzeFreePerDay) throw Refused(pb::msg_ret::err_not_enough_num);
        if (last != 0 && now - last < (bronze ? kBronzePeriod : kGoldPeriod))
            throw Refused(pb::msg_ret::err_in_cooldown);
        state[bronze ? "bronze_time" : "gold_time"] = now;
        dailyCounters(role)[bronze ? "bronze_num" : "gold_num"] = used + 1;
    } else if (type == kBuyOne || type == kBuyTen) {
        const char* bought = kind == kBronze ? "bronze_bought"
                             : kind == kGold ? "gold_bought"
                             : kind == kDead ? "dead_bought"
                                             : nullptr;
        const tbl::ziv_boxdraw_data::ziv_reward_type_unit* price = nullptr;
        for (const auto& row : chestTable(request).reward_type_rows())
            if (row.box_type() == kind && row.type() == type) price = &row;
        if (!price) throw Refused(pb::msg_ret::err_cfg_illegal);
        if (price->loss_type() == kCoinCurrency) role.payCoin(price->loss_coin());
        if (price->loss_type() == kDiamondCurrency) role.payDiamonds(price->loss_gold());
        if (type == kBuyTen) draws = 10;
        if (bought) {
            firstHero = state.value(bought, 0) == 0;
            state[bought] = 1;
        }
    } else {
        throw Refused(pb::msg_ret::err_cfg_illegal);
    }
    const int drawnKind = kind == kGuidedKind ? kGold : kind;
    auto& random = request.random();
    for (int i = 0; i < draws; ++i) {
        const bool hero = firstHero || random.roll(drawnKind == kBronze ? kBronzeHeroChance : kOtherHeroChance);
        drawOne(request, role, drawnKind, hero, firstHero, response);
        firstHero = false;
    }
    questActionDone(request, role, QuestAction::chestDrawn, draws);
    if (draws == 10)
        for (auto& item : giveItems(request, role, kGuaranteedItem, 1))
            *response.add_must_items() = std::move(item);
    *response.mutable_assets() = role.fullAssets();
    response.set_time(static_cast<std::uint32_t>(now));
    return response;
}

const Handlers lotteryHandlers([](Registry& r) {
    r.on(chestInfo);
    r.on(draw);
});

}  // namespace

}  // namespace standin

// Battles: the start (energy and attempts judged, the open battle kept with its seed and mask, the formation's
// heroes with masked attributes, the opening stones and the refill queue, and what the battle's kind brings: the
// opposing player's line-up, the guild boss's hit points or a held resource dungeon's guards), a fresh refill
// queue, the result (seed and checksum checked, energy charged, what the kind settles, stars, rewards, hero and
// team levels, stage progress and the record key), the paid settlement card, and the battle records kept by key.
// The kinds are declared by their features (battle/BattleKinds.h).
//
// The open battle lives in the role's state under "battle"; a new start replaces it, and a result closes it. A
// result that is sent again after a broken link gets the first answer from the server's kept replies, so it is
// never settled twice.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "common/BattleChecksum.h"
#include "common/Masking.h"
#include "common/RecordCompression.h"
#include "common/tables/Cells.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/team.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/arena/ArenaPlayers.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/battle/BattleKinds.h"
#include "standin/server/battle/BattleRecords.h"
#include "standin/server/dungeon/Dungeons.h"
#include "standin/server/guide/StoryHeroes.h"
#include "standin/server/hero/HeroAttrs.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "standin/server/quest/QuestProgress.h"
#include "standin/server/role/Growth.h"
#include "standin/server/role/Role.h"
#include "standin/server/role/TeamLevel.h"
#include "standin/server/team/Formation.h"
#include "tables/ziv_battle_data.pb.h"
#include "tables/ziv_dungeon_data.pb.h"
#include "tables/ziv_hero_data.pb.h"

namespace standin {

namespace {

constexpr int kVictory = 1;
constexpr int kTreasureStage = 1;
constexpr int kCardAward = 1;
constexpr int kCardShow = 0;
constexpr int kPayCardPrice = 20;  // diamonds
constexpr int kPaidDiamonds = 50;  // the paid card's prize when the stage names no item
// What the cards beside the prize show after a battle that no stage row rewards (the guide's first campaign
// battle): the common finds of the early road, so that the four cards do not all show one prize.
const std::vector<std::int32_t> kFirstFinds{40001, 40002, 40003};

// A formation hero's battle attributes: its final attributes in the normal formation, as the client's hero
// panels show them, with its hit points at the start (flag 23) full.
common::hero::Attrs heroAttrs(Request& request, const Role& role, const pb::hero_info& hero) {
    const auto& team = role.snapshot.team_info();
    auto attrs = heroFinalAttrs(request, role, hero, {team.combat_info(), team.standby_info()});
    attrs[common::hero::kHpCur] = attrs[common::hero::kHp];
    return attrs;
}

// Every attribute of the set, the current hit points among them, masked.
template <class Entries>
void addMasked(Entries& to, common::hero::Attrs attrs, std::int64_t mask) {
    for (int flag = common::hero::kFirstAttr; flag <= common::hero::kLastAttr; ++flag) {
        auto& attr = *to.Add();
        attr.set_name(static_cast<pb::attr_name>(flag));
        attr.set_val(common::maskValue(attrs[flag], mask));
    }
}

const pb::hero_info* heroOf(const Role& role, std::int32_t baseId) {
    for (const auto& hero : role.snapshot.hero_info().heros())
        if (hero.base_id() == baseId) return &hero;
    return nullptr;
}

bool hasDefinition(Request& request, int id, int subId) {
    for (const auto& row : request.core().tables.get<tbl::ziv_battle_data>().init_data_rows())
        if (row.id() == id && row.sub_id() == subId) return true;
    return false;
}

pb::combat_gem::gem_type randomColour(base::Random& random) {
    const double r = random.unit();
    if (r < 0.3) return pb::combat_gem::red;
    if (r < 0.6) return pb::combat_gem::blue;
    if (r < 0.85) return pb::combat_gem::purple;
    if (r < 0.9) return pb::combat_gem::red_turbo;
    if (r < 0.95) return pb::combat_gem::blue_turbo;
    return pb::combat_gem::color;
}

// The refill queue, ids 1 to n in order, and the sizes of the refills that take it: 6 to 9 stones keep the board
// nearly full after the chains that players mostly draw. `colour` may replace a drawn colour.
template <typename Reply, typename Colour>
void fillRefills(base::Random& random, Reply& response, Colour colour) {
    constexpr int kBackup = 300;
    for (int i = 1; i <= kBackup; ++i) {
        auto& gem = *response.add_backup_gems();
        gem.set_id(static_cast<std::uint32_t>(i));
        gem.set_type(colour(randomColour(random)));
    }
    for (int taken = 0; taken < kBackup;) {
        const auto size = static_cast<int>(random.between(6, 9));
        response.add_round_gems(size);
        taken += size;
    }
}

// The opening board: 16 to 19 stones, the first three of one plain colour so that a chain can always be drawn,
// and the refill queue. Colours that a test set (the developer command "stones") go to the first stones instead.
void fillStones(Request& request, pb::combat_start_rsp& response) {
    auto& random = request.random();
    const auto opening = static_cast<int>(random.between(16, 19));
    const auto chain = static_cast<pb::combat_gem::gem_type>(random.between(1, 3));
    const auto& state = request.role().state;
    std::vector<pb::combat_gem::gem_type> pattern;
    if (const auto found = state.find("stones"); found != state.end() && found->is_array())
        for (const auto& colour : *found)
            if (colour.is_number_integer() && pb::combat_gem::gem_type_IsValid(colour.get<int>()))
                pattern.push_back(static_cast<pb::combat_gem::gem_type>(colour.get<int>()));
    std::size_t next = 0;
    const auto colour = [&](pb::combat_gem::gem_type drawn) { return next < pattern.size() ? pattern[next++] : drawn; };
    for (int i = 1; i <= opening; ++i) {
        auto& gem = *response.add_init_gems();
        gem.set_id(static_cast<std::uint32_t>(i));
        gem.set_type(colour(i <= 3 ? chain : randomColour(random)));
    }
    fillRefills(random, response, colour);
}

// A fresh refill queue in the middle of the open battle.
pb::combat_gem_rsp gems(Request& request, const pb::combat_gem_req& /*req*/) {
    const auto& state = request.role().state;
    const auto battle = state.find("battle");
    if (battle == state.end() || !battle->is_object() || !battle->value("open", false))
        throw Refused(pb::msg_ret::err_combat_start);
    pb::combat_gem_rsp response;
    response.set_ret(pb::msg_ret::success);
    fillRefills(request.random(), response, [](pb::combat_gem::gem_type drawn) { return drawn; });
    return response;
}

pb::combat_start_rsp start(Request& request, const pb::combat_start_req& req) {
    Role& role = request.role();
    const auto& info = req.info();
    const int id = info.dun_id();
    const int diff = info.dun_difficulty();
    const int kind = info.type();
    const BattleKind* own = BattleKinds::find(kind);
    // A Sky Altar battle names its station where others name the definition's sub id.
    const int subId = own && own->definitionSubId ? *own->definitionSubId : diff;
    if (!hasDefinition(request, id, subId)) throw Refused(pb::msg_ret::err_combat_start);
    if (const auto* stage = stageOf(request, id, diff)) {
        if (static_cast<int>(role.assets().physical()) < stage->physical_cost())
            throw Refused(pb::msg_ret::err_not_physical);
        const auto* schedule = scheduleOf(role, id, diff);
        if (stage->remaining_number() > 0 && schedule && schedule->num() >= stage->remaining_number())
            throw Refused(pb::msg_ret::err_not_enough_num);
    }
    if (own && own->check) own->check(request, role, id);
    pb::combat_start_rsp response;
    response.set_ret(pb::msg_ret::success);
    const auto seed = static_cast<std::int32_t>(request.random().between(1, 2000000000));
    const std::int64_t mask = request.random().between(1, 0x7fffffff);
    response.set_rand_seed(seed);
    response.set_encrypt_mask(mask);
    *response.mutable_info() = info;

    auto& self = *response.mutable_self_info();
    // On the Sky Altar the player's heroes start with the hit points that they kept there, in the guild war with
    // what they kept from the war's earlier battles.
    const auto kept = own && own->keptShares ? own->keptShares(request, role) : std::map<int, HpShare>{};
    // The heroes of the line that the battle's kind fights with.
    const auto line = battleLineOf(role, own ? own->team : 0);
    bool anyHero = false;
    for (const auto& placed : line.heroes()) {
        const pb::hero_info* hero = heroOf(role, placed.hero_id());
        if (!hero) continue;
        anyHero = true;
        auto& entry = *self.add_heroes();
        entry.set_hero_id(hero->base_id());
        auto attrs = heroAttrs(request, role, *hero);
        if (const auto share = kept.find(hero->base_id()); share != kept.end())
            attrs[common::hero::kHpCur] =
                share->second.denominator > 0
                    ? std::floor(attrs[common::hero::kHp] * share->second.molecular / share->second.denominator)
                    : 0;
        addMasked(*entry.mutable_attrs(), attrs, mask);
    }
    if (!anyHero) throw Refused(pb::msg_ret::err_combat_no_hero_set);
    // On the Sky Altar a line whose heroes have all fallen cannot fight (the guild war refuses it with the war's
    // own checks, when its kind names the defence team).
    if (own && own->refusesFallenLine &&
        std::none_of(line.heroes().begin(), line.heroes().end(), [&](const auto& placed) {
            const auto share = kept.find(placed.hero_id());
            return share == kept.end() || share->second.molecular > 0;
        }))
        throw Refused(pb::msg_ret::err_combat_no_hero_set);
    for (const auto& skill : role.snapshot.team_info().skills()) {
        auto& entry = *self.add_team_skills();
        entry.set_id(common::maskValue(skill.id(), mask));
        entry.set_lev(common::maskValue(skill.lev(), mask));
    }
    fillStones(request, response);

    // What the battle's kind brings: the opposing player, the boss's hit points, or the guards of a held dungeon.
    nlohmann::json open = {{"id", id}, {"diff", diff}, {"seed", seed}, {"mask", mask}, {"open", true}, {"kind", kind}};
    if (own && own->start) {
        BattleStart started{request, role, info, response, mask, open};
        own->start(started);
    }

    // A treasure stage drops its treasure, the first of its rewards, on every hit. The counter in the battle adds
    // the drops up under that treasure's icon, so every drop is of that one kind and a whole amount of it: gold by
    // the hundred, diamonds two at a time (counted in hundredths), anything else one at a time.
    if (const auto* stage = stageOf(request, id, diff); stage && stage->dun_type() == kTreasureStage) {
        const auto rewards = common::tables::idList(stage->reward_list(), ",");
        if (!rewards.empty()) {
            const auto baseId = static_cast<std::int32_t>(rewards.front());
            auto& item = *response.mutable_info()->add_items();
            item.set_base_id(baseId);
            item.set_quantity(baseId == kGoldItem ? 100 : baseId == kDiamondItem ? 200 : 1);
        }
    }
    *response.mutable_assets() = role.fullAssets();
    role.state["battle"] = open;
    return response;
}

pb::item_info amountItem(std::int32_t baseId, int quantity) {
    pb::item_info item;
    item.set_base_id(baseId);
    item.set_quantity(quantity);
    return item;
}

// One row of settlement cards: the prize and three others only shown. The shown cards are what the other cards
// would have given: the stage's other rewards, each as much as this battle hands out of it (the battle's gold for
// gold, one of anything else); a battle with nothing else to give shows its prize on them.
void dealCards(google::protobuf::RepeatedPtrField<pb::combat_award_card>& to, const pb::item_info& prize,
               const std::vector<std::int32_t>& rewards, int gold) {
    auto& award = *to.Add();
    award.set_is_award(kCardAward);
    *award.mutable_card_info() = prize;
    std::vector<pb::item_info> others;
    for (const auto baseId : rewards)
        if (baseId != prize.base_id()) others.push_back(amountItem(baseId, baseId == kGoldItem ? gold : 1));
    if (others.empty()) others.push_back(prize);
    for (std::size_t i = 0; i < 3; ++i) {
        auto& card = *to.Add();
        card.set_is_award(kCardShow);
        *card.mutable_card_info() = others[i % others.size()];
    }
}

pb::combat_result_rsp result(Request& request, const pb::combat_result_req& req) {
    Role& role = request.role();
    auto& battle = role.state["battle"];
    if (!battle.is_object() || !battle.value("open", false)) throw Refused(pb::msg_ret::err_combat_start);
    const auto& outcome = req.combat_result();
    const auto seed = battle["seed"].get<std::int32_t>();
    if (outcome.rand_seed() != seed) throw Refused(pb::msg_ret::failed);
    if (outcome.checksum() !=
        common::battleResultChecksum(common::battleResultText(seed, outcome.combat_result(), outcome.dead_nums())))
        throw Refused(pb::msg_ret::failed);
    const int id = battle["id"].get<int>();
    const int diff = battle["diff"].get<int>();
    const bool won = outcome.combat_result() == kVictory;
    battle["open"] = false;

    pb::combat_result_rsp response;
    response.set_ret(pb::msg_ret::success);
    const std::string key =
        std::to_string(role.key.account) + "-" + std::to_string(role.key.zone) + "-" + std::to_string(role.allotId());
    response.set_record_key(key);
    auto& assets = role.assets();
    const auto* stage = stageOf(request, id, diff);
    if (stage) {
        const int cost = won ? stage->physical_cost() : stage->physical_cost_fail();
        assets.set_physical(static_cast<std::uint32_t>(std::max<std::int64_t>(0, assets.physical() - cost)));
    }
    const BattleKind* own = BattleKinds::find(battle.value("kind", 0));
    if (own && own->settle) {
        BattleSettle settled{request, role, battle, outcome, id, won, key, response};
        own->settle(settled);
    }
    if (won) {
        const int stars = outcome.dead_nums() == 0 ? 3 : outcome.dead_nums() == 1 ? 2 : 1;
        response.set_stars_num(stars);
        const int level = std::max(1, role.snapshot.base_info().team_base().lev());
        const int gold = 100 + 20 * level;
        const int skillPoints = 1;
        const int teamExp = stage ? std::max(1, stage->physical_cost()) * 6 : 10;
        const int heroExp = 30 + 5 * level;
        *response.add_must() = amountItem(kGoldItem, gold);
        *response.add_must() = amountItem(kSkillPointItem, skillPoints);
        assets.set_coin(assets.coin() + static_cast<std::uint32_t>(gold));
        assets.set_skill_point(assets.skill_point() + static_cast<std::uint32_t>(skillPoints));
        *response.add_reward_info() = amountItem(kTeamExpItem, teamExp);
        *response.add_reward_info() = amountItem(kHeroExpItem, heroExp);

        // The free card's prize is the first item of the stage's reward list, which also enters the bag.
        const auto rewards = stage ? common::tables::idList(stage->reward_list(), ",") : std::vector<std::int32_t>{};
        pb::item_info prize = amountItem(kGoldItem, gold);
        for (const auto baseId : rewards) {
            if (baseId == kGoldItem || baseId == kDiamondItem) continue;
            prize = giveItems(request, role, static_cast<std::int32_t>(baseId), 1).front();
            *response.add_reward_info() = prize;
            break;
        }
        const auto& shown = rewards.empty() ? kFirstFinds : rewards;
        dealCards(*response.mutable_free_reward_info(), prize, shown, gold);
        // The paid card: the last item of the list, given when the player pays for it.
        const std::int32_t paid = rewards.empty() ? kDiamondItem : static_cast<std::int32_t>(rewards.back());
        dealCards(*response.mutable_pay_reward_info(), amountItem(paid, 1), shown, gold);
        response.mutable_pay_card_loss_info()->set_type(2);
        response.mutable_pay_card_loss_info()->set_loss_value(kPayCardPrice);
        battle["payCard"] = paid;

        addTeamExp(request, role, teamExp);
        addTeamHeroesExp(request, role, heroExp, *response.mutable_hero_upgrades());
        *response.mutable_team_base() = role.snapshot.base_info().team_base();

        // A resource stage keeps no progress: its state is its holder's (settleResDungeonBattle).
        if (stage && (!own || own->keepsProgress)) {
            auto& schedule = scheduleFor(role, id, diff);
            const bool firstWin = schedule.grade() == 0;
            schedule.set_grade(std::max(schedule.grade(), stars));
            schedule.set_num(schedule.num() + 1);
            attachStage(request, role, id, diff);
            // The heroes whose card the stage's after-battle story shows join at its first win.
            if (firstWin) grantStoryHeroes(request, role, id, diff);
            if (battle.value("kind", 0) == pb::combat_info::normal_dungeon)
                questActionDone(request, role, QuestAction::stageCleared);
        }
    }
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// The paid settlement card of the last won battle: charged once, and refused after that.
pb::combat_pay_card_rsp payCard(Request& request, const pb::combat_pay_card_req&) {
    Role& role = request.role();
    auto& battle = role.state["battle"];
    if (!battle.is_object() || !battle.contains("payCard")) throw Refused(pb::msg_ret::failed);
    role.payDiamonds(kPayCardPrice);
    const auto baseId = battle["payCard"].get<std::int32_t>();
    battle.erase("payCard");
    pb::combat_pay_card_rsp response;
    response.set_ret(pb::msg_ret::success);
    const int count = baseId == kDiamondItem ? kPaidDiamonds : 1;
    for (auto& given : giveItems(request, role, baseId, count))
        *response.add_reward_info() = std::move(given);
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// Records are kept by key, bytes and both lengths untouched, for every player of the server.
pb::combat_record_rsp record(Request& request, const pb::combat_record_req& req) {
    pb::combat_record_rsp response;
    response.set_type(req.type());
    auto& records = request.shared<BattleRecords>();
    if (req.type() == 1) {
        if (req.record_key().empty() || req.bin_content().size() > common::kMaxRecordLength)
            throw Refused(pb::msg_ret::failed);
        records.keep(req.record_key(), {req.bin_content(), req.size_before_zip(), req.size_after_zip()});
        response.set_ret(pb::msg_ret::success);
        return response;
    }
    if (req.type() != 2) throw Refused(pb::msg_ret::failed);
    const auto kept = records.find(req.record_key());
    if (!kept) throw Refused(pb::msg_ret::err_combat_record_expire);
    response.set_bin_content(kept->bytes);
    response.set_size_before_zip(kept->before);
    response.set_size_after_zip(kept->after);
    response.set_ret(pb::msg_ret::success);
    return response;
}

const Handlers battleHandlers([](Registry& r) {
    r.on(start);
    r.on(gems);
    r.on(result);
    r.on(payCard);
    r.on(record);
});

std::map<int, BattleKind>& declaredKinds() {
    static std::map<int, BattleKind> kinds;
    return kinds;
}

}  // namespace

BattleKinds::BattleKinds(int kind, BattleKind (*declare)()) {
    if (!declaredKinds().emplace(kind, declare()).second)
        throw std::logic_error("the battle kind " + std::to_string(kind) + " is declared twice");
}

const BattleKind* BattleKinds::find(int kind) {
    const auto& kinds = declaredKinds();
    const auto it = kinds.find(kind);
    return it == kinds.end() ? nullptr : &it->second;
}

// The opposing player of an arena, Sky Altar or guild-war battle: its card with its rank on the zone's ladder,
// its guild and its line-up, each hero at its level with masked attributes and skills.
void addOpponent(Request& request, pb::combat_start_rsp& response, const MadeUpPlayer& player, std::int64_t mask,
                 std::map<int, HpShare> shares) {
    fillCard(request, *response.mutable_target(), player, request.role().key.zone, BattleCard{mask, std::move(shares)});
}

// The arena's opponent is the one the request names: anyone on the zone's ladder, a made-up player or a real
// role (the Sky Altar's is its station's keeper, the guild war's a defence team of the opposing guild).
MadeUpPlayer opponentOf(Request& request, const pb::combat_info& info) {
    const RoleKey key{static_cast<std::int64_t>(info.target_id().uin()), request.role().key.zone};
    const auto named = ladderPlayer(request, key);
    if (!named || named->heroes.empty()) throw Refused(pb::msg_ret::err_combat_start);
    return *named;
}

// The guards that defend a resource dungeon, each at its team slot with its attributes masked.
void addGuards(pb::combat_start_rsp& response, const std::vector<DefendingGuard>& guards, std::int64_t mask) {
    for (const auto& defender : guards) {
        auto& entry = *response.add_guards();
        entry.set_base_id(defender.guard.baseId);
        entry.set_pos(defender.guard.slot);
        entry.set_stars(defender.guard.stars);
        entry.set_exp(0);
        addMasked(*entry.mutable_attrs(), defender.attrs, mask);
    }
}

}  // namespace standin

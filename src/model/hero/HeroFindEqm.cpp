// The obtain guides: where gear, soul stones, materials, sprite food, guard demons and outfits are earned.

#include <algorithm>

#include "framework/FileUtils.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterDataProxy.h"
#include "tables/ziv_find_eqm_data.pb.h"

namespace model {

namespace {

constexpr int kTopBucket = 40;

// Makes an unknown key and an empty list look alike to the caller: both give nullopt, so a list
// that comes back holds at least one row. It is a copy the caller may change.
template <class Map, class Key>
std::optional<std::vector<FindEqmInfo>> rowsOf(const Map& rows, const Key& key) {
    auto found = rows.find(key);
    if (found == rows.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

// Both ends of a row's level band count as inside: a row for 10 to 20 fits team levels 10 and 20
// but not 21. A null list gives an empty result, which lets callers pass a failed lookup straight
// in.
std::vector<FindEqmInfo> inBand(const std::vector<FindEqmInfo>* rows, int teamLevel) {
    std::vector<FindEqmInfo> out;
    if (!rows) return out;
    for (const auto& row : *rows)
        if (row.min_lev <= teamLevel && teamLevel <= row.max_lev) out.push_back(row);
    return out;
}

}  // namespace

// Fills the guide dictionaries on first use, so a getter has to call this before it searches one.
// Rows keep the table's order within each list, and nothing is filtered by level until a getter
// runs.
void HeroManager::readFindEqmData() {
    if (read_find_eqm_data) return;
    read_find_eqm_data = true;  // set first: a damaged table is not read again
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_find_eqm_data>();
    for (const auto& r : table.eqm_guide_rows())
        _eqmGuides[{r.hero_pos(), r.eqm_type()}].push_back({.dungeon_id = r.dungeon_id(),
                                                            .diff = r.diff(),
                                                            .hero_pos = r.hero_pos(),
                                                            .eqm_type = r.eqm_type(),
                                                            .min_lev = r.min_lev(),
                                                            .max_lev = r.max_lev(),
                                                            .icon_id = r.icon_id()});
    for (const auto& r : table.soul_stone_guide_rows())
        _soulStoneGuides[r.hero_id()].push_back({.dungeon_id = r.dungeon_id(),
                                                 .diff = r.diff(),
                                                 .min_lev = r.min_lev(),
                                                 .max_lev = r.max_lev(),
                                                 .hero_id = r.hero_id()});
    // Each row is stored twice: under its team level for the lists per gear slot and under its
    // target piece for the direct lookup. Its level band stays at the defaults, as the bucket
    // takes its place.
    for (const auto& r : table.better_eqm_guide_rows()) {
        const FindEqmInfo row{.dungeon_id = r.dungeon_id(),
                              .diff = r.diff(),
                              .hero_pos = r.hero_pos(),
                              .eqm_type = r.eqm_type(),
                              .icon_id = r.icon_id(),
                              .team_lev = r.team_lev(),
                              .target_base_id = r.target_base_id()};
        // For levels from 0 up betterEqmBucket gives only 0, 10, 20, 30 or 40, so a row filed
        // under another team level can be reached only through its target piece.
        _betterEqmGuides[r.team_lev()].push_back(row);
        _betterEqmByTarget[r.target_base_id()] = row;  // a later row for the same piece replaces an earlier one
    }
    // Material, sprite food, guard and outfit rows are stored without a level band, so their
    // getters return everything filed under the id.
    for (const auto& r : table.upgrade_res_guide_rows())
        _upgradeResGuides[r.base_id()].push_back(
            {.dungeon_id = r.dungeon_id(), .diff = r.diff(), .icon_id = r.icon_id(), .base_id = r.base_id()});
    for (const auto& r : table.pet_feed_guide_rows())
        _petFeedGuides[r.base_id()].push_back(
            {.dungeon_id = r.dungeon_id(), .diff = r.diff(), .icon_id = r.icon_id(), .base_id = r.base_id()});
    for (const auto& r : table.defguard_guide_rows())
        _guardGuides[r.guard_id()].push_back(
            {.dungeon_id = r.dungeon_id(), .diff = r.diff(), .guard_id = r.guard_id()});
    // The table's base_id goes into hero_id here, unlike the materials above, where it stays
    // base_id.
    for (const auto& r : table.fashion_guide_rows())
        _fashionGuides[r.fashion_id()].push_back({.dungeon_id = r.dungeon_id(),
                                                  .diff = r.diff(),
                                                  .icon_id = r.icon_id(),
                                                  .fashion_id = r.fashion_id(),
                                                  .hero_id = r.base_id(),
                                                  .pos = r.pos()});
}

std::vector<FindEqmInfo> HeroManager::getFitFindEqmInfos(int stand, int slot, int teamLevel) {
    readFindEqmData();
    // An unknown pair of stand and slot ends as an empty list, the same answer as when all rows
    // lie outside the team level.
    auto found = _eqmGuides.find({stand, slot});
    return inBand(found == _eqmGuides.end() ? nullptr : &found->second, teamLevel);
}

std::vector<FindEqmInfo> HeroManager::getSoulStoneGuideInfos(int heroBaseId, int teamLevel) {
    readFindEqmData();
    auto found = _soulStoneGuides.find(heroBaseId);
    return inBand(found == _soulStoneGuides.end() ? nullptr : &found->second, teamLevel);
}

int HeroManager::betterEqmBucket(int teamLevel) {
    // Integer division drops the last digit after the cap: 7 gives 0, 27 gives 20, and 58 is first
    // cut to 40 and stays 40.
    return std::min(teamLevel, kTopBucket) / 10 * 10;
}

std::optional<std::vector<FindEqmInfo>> HeroManager::getBetterEqmGuideInfos(int stand, int slot) {
    readFindEqmData();
    // The bucket follows the player's current team level, not one passed in, so the answer for the
    // same stand and slot can change as the team reaches 10, 20, 30 and 40.
    auto found = _betterEqmGuides.find(betterEqmBucket(CharacterDataProxy::getInstance().getTeamLev()));
    if (found == _betterEqmGuides.end()) return std::nullopt;
    std::vector<FindEqmInfo> out;
    for (const auto& row : found->second)
        if (row.hero_pos == stand && row.eqm_type == slot) out.push_back(row);
    // Having no row for this stand and slot is reported just like a missing bucket.
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<FindEqmInfo> HeroManager::getBetterEqmGuideInfoById(int targetBaseId) {
    readFindEqmData();
    // Takes no account of the team level: the target piece alone decides the row.
    auto found = _betterEqmByTarget.find(targetBaseId);
    if (found == _betterEqmByTarget.end()) return std::nullopt;
    return found->second;
}

// Reduces the rows to the item manager's own type. Where the lookup finds nothing, the result is
// an empty list instead of nullopt.
std::vector<ItemManager::BetterEqmGuide> HeroManager::betterGuidesForBag(int stand, int slot) {
    std::vector<ItemManager::BetterEqmGuide> out;
    if (const auto rows = getBetterEqmGuideInfos(stand, slot))
        for (const auto& row : *rows)
            out.push_back({.hero_pos = row.hero_pos, .eqm_type = row.eqm_type, .target_base_id = row.target_base_id});
    return out;
}

std::optional<ItemManager::BetterEqmGuide> HeroManager::betterGuideForBag(int targetBaseId) {
    const auto row = getBetterEqmGuideInfoById(targetBaseId);
    if (!row) return std::nullopt;
    return ItemManager::BetterEqmGuide{
        .hero_pos = row->hero_pos, .eqm_type = row->eqm_type, .target_base_id = row->target_base_id};
}

std::optional<std::vector<FindEqmInfo>> HeroManager::getUpgradeResInfos(int baseId) {
    readFindEqmData();
    return rowsOf(_upgradeResGuides, baseId);
}

std::optional<std::vector<FindEqmInfo>> HeroManager::getPetFeedResInfos(int baseId) {
    readFindEqmData();
    return rowsOf(_petFeedGuides, baseId);
}

std::optional<std::vector<FindEqmInfo>> HeroManager::getGuideGuardInfos(int guardId) {
    readFindEqmData();
    return rowsOf(_guardGuides, guardId);
}

// Expects the outfit id, not the base id of the outfit's item.
std::optional<std::vector<FindEqmInfo>> HeroManager::getGuideFashionInfos(int fashionId) {
    readFindEqmData();
    return rowsOf(_fashionGuides, fashionId);
}

}  // namespace model

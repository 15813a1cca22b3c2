/*
 * Places hero entries in a formation's slots and takes them out again. The slot map and each
 * entry's own pos and battleType change together, through seat and unseat, and the battle
 * container also mirrors its slots into the map of battle positions that combat reads. The entries
 * are only pointed at, so removal resets them and deletes nothing.
 */
#include "model/team/TeamVO.h"

#include "model/hero/HeroInfo.h"

namespace model {

const std::map<int, std::vector<int>> TeamBattleHeroData::_standPosWithIndexDict{
    {1, {5, 6}},  // Front
    {2, {3, 4}},  // Middle
    {3, {1, 2}},  // Back
};

std::vector<int> TeamBattleHeroData::standSlots(int limitStand) {
    const auto found = _standPosWithIndexDict.find(limitStand);
    return found == _standPosWithIndexDict.end() ? std::vector<int>{} : found->second;
}

void TeamStandHeroData::seat(TeamHeroVO& vo, int slot, TeamHeroBattleType type) {
    if (const auto held = _heroList.find(slot); held != _heroList.end() && held->second != &vo) {
        held->second->pos = 0;
        held->second->battleType = TeamHeroBattleType::NONE;
    }
    vo.pos = slot;
    vo.battleType = type;
    _heroList[slot] = &vo;
}

std::optional<int> TeamStandHeroData::unseat(int heroId) {
    for (auto it = _heroList.begin(); it != _heroList.end(); ++it) {
        if (it->second->heroId != heroId) continue;
        // Read before the erase, which invalidates the iterator.
        const int slot = it->first;
        it->second->pos = 0;
        it->second->battleType = TeamHeroBattleType::NONE;
        _heroList.erase(it);
        return slot;
    }
    return std::nullopt;
}

std::optional<int> TeamBattleHeroData::addHero(TeamHeroVO& vo) {
    int slot = 0;
    // A pos already set is taken as the wanted slot, whatever the hero's line, and seat turns out
    // another holder. With pos 0 the line decides: a Front hero tries 5, then 6, and gets nothing
    // if both are held.
    if (vo.pos != 0) {
        if (vo.pos < 1 || vo.pos > 6) return std::nullopt;
        slot = vo.pos;
    } else {
        for (int candidate : standSlots(vo.rawData ? vo.rawData->pos : 0))
            if (!_heroList.contains(candidate)) {
                slot = candidate;
                break;
            }
        if (slot == 0) return std::nullopt;
    }
    seat(vo, slot, TeamHeroBattleType::BATTLE);
    // Slot 5 writes position 1, so a displaced hero's id is overwritten under the same key.
    _forCombatHeroDict[TEAM_POS_FOR_BATTLE_DICT.at(slot)] = vo.heroId;
    return slot;
}

std::optional<int> TeamBattleHeroData::removeHero(int heroId) {
    const auto slot = unseat(heroId);
    // Uses the returned slot, because unseat has already set the entry's pos to 0.
    if (slot) _forCombatHeroDict.erase(TEAM_POS_FOR_BATTLE_DICT.at(*slot));
    return slot;
}

void TeamBattleHeroData::clearHeroList() {
    for (auto& [slot, vo] : _heroList) {
        vo->pos = 0;
        vo->battleType = TeamHeroBattleType::NONE;
    }
    _heroList.clear();
    _forCombatHeroDict.clear();
}

std::optional<int> TeamStandbyHeroData::addHero(TeamHeroVO& vo) {
    int slot = 0;
    if (vo.pos != 0 && vo.pos <= _openLimit && vo.pos > 0) {
        slot = vo.pos;
    } else {
        // A pos beyond the open limit also lands here: with two slots open, pos 4 falls back to
        // the first free of 1 and 2.
        for (int candidate = 1; candidate <= _openLimit; ++candidate)
            if (!_heroList.contains(candidate)) {
                slot = candidate;
                break;
            }
        if (slot == 0) return std::nullopt;
    }
    seat(vo, slot, TeamHeroBattleType::STANDBY);
    return slot;
}

std::optional<int> TeamStandbyHeroData::removeHero(int heroId) {
    return unseat(heroId);
}

int TeamStandbyHeroData::getStandByHeroNum() const {
    int count = 0;
    for (const auto& [slot, vo] : _heroList)
        if (vo->pos > 0) ++count;
    return count;
}

}  // namespace model

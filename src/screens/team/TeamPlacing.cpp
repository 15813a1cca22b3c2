/*
 * Turns a tap on a pick tile into a series of battle and support requests to TeamManager, choosing
 * who has to give up a place. Both entry points branch on the hero's present placement and hold no
 * state between calls. Within an exchange the leaving requests go before the entering ones, so
 * that a place is free when the next hero arrives. The record is taken by reference because a
 * request can change its placement, and placeInSupport reads it again for that reason.
 */
#include "screens/team/TeamPlacing.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/Format.h"
#include "framework/ToastSink.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/team/TeamManager.h"

namespace screens {

namespace {

constexpr int kMainHero = model::HeroManager::LEADING_HERO_ID;
constexpr int kAllRows = model::ItemHelper::limitStand::Unlimit;

int rowOf(const model::TeamHeroVO& record) {
    // Without raw data the row is 0, which is none of Front, Middle and Back.
    return record.rawData ? record.rawData->pos : 0;
}

void toast(const std::string& text) {
    framework::ToastSink::getInstance().show(text);
}

}  // namespace

void TeamPlacing::placeInBattle(model::TeamHeroVO& record, model::TeamType teamType, Rules rules) {
    auto& manager = model::TeamManager::getInstance();
    const int hero = record.heroId;
    // This test precedes the placement test, so under keepsFallen a fallen hero already in battle
    // is refused as well, not taken out.
    if (rules.keepsFallen && !record.enabled) {
        toast("Fallen heroes can't fight");
        return;
    }
    const auto state = record.battleType;
    if (state == model::TeamHeroBattleType::BATTLE) {
        manager.reqLocalHandleHeroBattle(hero, false, teamType);
        return;
    }
    const bool fromSupport = state == model::TeamHeroBattleType::STANDBY;
    // Leaving support first frees the bench place that the giver may take below.
    if (fromSupport) manager.reqLocalHandleHeroStandby(hero, false, teamType);
    const auto active = manager.getHeroIdByLimitStand(rowOf(record), teamType);
    // A row holds two heroes, so a third can enter only after one of them has left.
    if (active.size() >= 2) {
        // The weakest gives way; the main hero only where fallen heroes are kept.
        int giver = active[0].hero_id;
        // If the first of the two is the main hero, the second one leaves in its stead.
        if (!rules.keepsFallen && giver == kMainHero) giver = active[1].hero_id;
        manager.reqLocalHandleHeroBattle(giver, false, teamType);
        // A hero from support swaps places with the giver; when the hero came from neither side,
        // the giver ends up unplaced.
        if (fromSupport) manager.reqLocalHandleHeroStandby(giver, true, teamType);
    }
    manager.reqLocalHandleHeroBattle(hero, true, teamType);
}

void TeamPlacing::placeInSupport(model::TeamHeroVO& record, model::TeamType teamType, Rules rules) {
    auto& manager = model::TeamManager::getInstance();
    const int hero = record.heroId;
    if (hero == kMainHero && !rules.mainMayLeave) {
        toast("The main hero is always active");
        return;
    }
    auto& bench = manager.getStandbyData(teamType);
    // Measured before any request, so both cases below judge the bench as it was at the tap.
    const bool full = bench.getStandByHeroNum() == bench.getOpenLimit();
    switch (record.battleType) {
        case model::TeamHeroBattleType::BATTLE: {
            // Stays empty while the bench has room; the battle hero then simply moves over and
            // nobody takes its row.
            std::optional<int> replacement;
            if (full) {
                // The replacement is settled before the first request, so a refusal here leaves
                // the formation untouched.
                const auto candidates = manager.getStandHeroIdByPos(rowOf(record), teamType);
                if (candidates.empty()) {
                    toast(base::formatText("No replacement for %s line hero",
                                           std::string(model::ItemHelper::getHeroPosShortName(rowOf(record)))));
                    return;
                }
                if (rules.keepsFallen) {
                    const auto able = std::find_if(candidates.begin(), candidates.end(),
                                                   [](const auto& candidate) { return candidate.enable; });
                    if (able == candidates.end()) {
                        toast("Fallen heroes can't fight");
                        return;
                    }
                    replacement = able->hero_id;
                } else {
                    replacement = candidates.front().hero_id;
                }
            }
            manager.reqLocalHandleHeroBattle(hero, false, teamType);
            // Going on would take the replacement off the bench and ask for support for a hero who
            // is still in battle.
            if (record.battleType == model::TeamHeroBattleType::BATTLE) return;  // refused by the team manager
            // The bench is full, so the replacement leaves it before the hero enters, and goes
            // into battle last, into the row place the hero gave up.
            if (replacement) manager.reqLocalHandleHeroStandby(*replacement, false, teamType);
            manager.reqLocalHandleHeroStandby(hero, true, teamType);
            if (replacement) manager.reqLocalHandleHeroBattle(*replacement, true, teamType);
            return;
        }
        case model::TeamHeroBattleType::NONE:
            if (full) {
                // A hero from outside may displace a supporter of any row, so the search isn't
                // limited to the hero's own; the one displaced ends up unplaced.
                const auto weakest = manager.getStandHeroIdByPos(kAllRows, teamType);
                if (!weakest.empty()) manager.reqLocalHandleHeroStandby(weakest.front().hero_id, false, teamType);
            }
            manager.reqLocalHandleHeroStandby(hero, true, teamType);
            return;
        case model::TeamHeroBattleType::STANDBY:
            manager.reqLocalHandleHeroStandby(hero, false, teamType);
            return;
    }
}

}  // namespace screens

// Star-up (also the unlock), experience and skill upgrades, and the heroes' red dots.

#include "base/Format.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/core/GuideProgress.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"

namespace model {
namespace {

constexpr int kSkillItemStep = 10406;  // the guide's step that raises a skill in the skill panel

// Only hp, atk and pdef are compared, and all three get an entry even when nothing moved. A flag
// missing from either map counts as 0: hp 100 before and 120 after with atk 30 on both sides gives
// hp 20, atk 0, and pdef 0 if neither map has it.
AttrMap changeOf(const AttrMap& before, const AttrMap& after) {
    AttrMap change;
    for (int flag : {AttrHelper::hp, AttrHelper::atk, AttrHelper::pdef}) {
        const auto value = [flag](const AttrMap& map) {
            auto found = map.find(flag);
            return found == map.end() ? 0.0 : found->second;
        };
        change[flag] = value(after) - value(before);
    }
    return change;
}

}  // namespace

// A level without a row costs 1, so callers need no separate check for a gap in lev_up_dic.
int HeroManager::getLevExp(int level) const {
    auto found = lev_up_dic.find(level);
    return found == lev_up_dic.end() ? 1 : found->second;
}

// The pointer refers to the entry inside upgrade_cost_dic, so callers must not free it; null means
// that no row exists for that star count.
const HeroManager::UpgradeCost* HeroManager::getUpgradeCost(int stars) const {
    auto found = upgrade_cost_dic.find(stars);
    return found == upgrade_cost_dic.end() ? nullptr : &found->second;
}

// Rows are keyed by the star count to be reached, so a hero at 3 stars pays by row 4. The checks
// here only spare a pointless request; hero data, assets and items change in onGetHeroUpgradeRsp,
// once the server has agreed.
void HeroManager::sendHeroUpgrade(int baseId) {
    const HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero) return;
    auto& toast = framework::ToastSink::getInstance();
    if (hero->cur_stars >= MAX_HERO_STAR) {
        toast.show("Evolve after awakening");
        return;
    }
    const UpgradeCost* cost = getUpgradeCost(hero->cur_stars + 1);
    if (!cost) {
        framework::cclog("hero %d: no cost row for %d stars", baseId, hero->cur_stars + 1);
        return;
    }
    if (CharacterManager::getInstance().getAssetData().getGold() < cost->cost_coin) {
        toast.show(base::formatText("Lacking %d Gold", cost->cost_coin));
        return;
    }
    // Soul stones are the server's to count.
    // A refusal for too little gold or too few soul stones has its own text.
    framework::awaitReply(this, &HeroManager::onGetHeroUpgradeRsp, framework::Ext::after, framework::Refusal::handler);
    // The reply handler is registered before the request goes out, so the answer always finds it
    // waiting.
    pb::hero_stars_upgrade_req request;
    request.set_hero_id(baseId);
    framework::sendProto(request);
}

// A refusal ends after its toast with no state touched. On success the assets and consumed items
// are stored first, then the hero, and the event goes out last, so its listeners read the new
// values.
void HeroManager::onGetHeroUpgradeRsp(const pb::hero_stars_upgrade_rsp& reply) {
    auto& toast = framework::ToastSink::getInstance();
    if (reply.ret() != pb::msg_ret::success) {
        if (reply.ret() == pb::msg_ret::err_not_enough_coin)
            toast.show("Insufficient gold");
        else if (reply.ret() == pb::msg_ret::err_not_enough_item)
            toast.show("Insufficient Souls");
        else
            toast.show(framework::Helper::getErrStr(reply.ret()));
        return;
    }
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    ItemManager::getInstance().updateOrDelMultiItems(reply.cost_items());

    const auto& record = reply.hero();
    const HeroInfo* hero = getHeroInfoByBaseId(record.id());
    HeroUpgradePayload payload;
    if (hero && hero->isOwned()) {
        // The old attributes must be copied before updateHeroInfoByClient overwrites the level and
        // stars they are worked out from; taken later, the change would always come out as zero.
        const AttrMap before = getHeroFinalAttr(record.id());
        updateHeroInfoByClient(record.id(), record.lev(), record.exp(), record.stars(), &record.pos_models());
        payload.hero_id = record.id();
        payload.attr = changeOf(before, getHeroFinalAttr(record.id()));
    } else if (hero) {
        // A hero known to the catalogue but not yet owned is being unlocked. There is no earlier
        // state to compare, so the payload keeps its default values and the hero's scene opens
        // instead.
        addHero(record.id(), record.lev(), record.stars(), record.exp(), &record.skills(), &record.pos_models());
        framework::WindowCtrl::getInstance().open(CmdName::GuideHeroAnimScene,
                                                  {.hero_id = record.id(), .area = GuideGetHeroArea::HeroListView});
    }
    // The event is raised for a star-up and an unlock alike, and also when the record's hero is
    // unknown, so listeners must cope with a payload that was never filled.
    framework::Notifier::getInstance().dispatchCmd(CmdName::HeroUpgradeSuccess, payload);
}

// The new skill level is stored before the event, so listeners that look the hero up already see
// it. The guide step is finished last, after they have run.
void HeroManager::onSkillUpgradeRsp(const pb::hero_skill_upgrade_rsp& reply) {
    HeroInfo* hero = getHeroInfoById(reply.hero_id());
    if (!hero) {
        framework::cclog("hero_info is nil");
        return;
    }
    hero->setSkillInfo(reply.skill_id(), reply.skill_lev());
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    setHeroAttrChange(reply.hero_id(), true);
    framework::Notifier::getInstance().dispatchCmd(CmdName::HeroSkillUpgradeSuccess,
                                                   {reply.hero_id(), reply.skill_id(), reply.skill_lev()});
    GuideProgress::getInstance().finishStep("click_skillitem", {kSkillItemStep});
}

// Writes the level and experience only: no event is raised and no attribute change is marked here,
// so that is left to the caller.
void HeroManager::upgradeHero(int baseId, int level, int exp) {
    HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero) {
        framework::cclog("No Information found");
        return;
    }
    hero->cur_lev = level;
    hero->exp = exp;
}

// Works out where added experience would lead without changing any hero. At level 3 with 20 exp,
// adding 100 when level 4 costs 50 and level 5 costs 200: 30 fills level 4, the other 70 stay
// below 200, and the result is level 4 with 70 exp, given a team level above 4.
HeroManager::VirtualLevel HeroManager::getVirualLvExp(int level, int exp, int add) const {
    const int team = CharacterManager::getInstance().getTeamData().getLev();
    while (true) {
        // The team level caps the hero. On reaching it the rest of the added amount is dropped and
        // the flag is true. Since the level rises on each pass, this test also guarantees that the
        // loop ends.
        if (level >= team) return {level, exp, true};
        const int need = getLevExp(level + 1) - exp;
        // An amount that exactly fills the level does not stop here: the hero moves up and starts
        // the next level with 0 exp.
        if (need > add) return {level, exp + add, false};
        ++level;
        exp = 0;
        add -= need;
    }
}

// Ownership is not asked for, so a hero that can be unlocked counts too. Gold is not checked
// either: the answer can be true while sendHeroUpgrade still stops for lack of gold.
bool HeroManager::isHeroCanUpgrade(int baseId) {
    const HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero || hero->cur_stars >= MAX_HERO_STAR) return false;
    const UpgradeCost* cost = getUpgradeCost(hero->cur_stars + 1);
    if (!cost) return false;
    return ItemManager::getInstance().getSoulStoneNum(hero->soul_gem_id) >= cost->soul_gem;
}

bool HeroManager::isShowTipsPoint(int baseId) {
    if (isHeroCanUpgrade(baseId)) return true;
    // Position 0 means that the hero is not in the battle team. Gear hints are kept by position
    // rather than by hero, so they apply only to a hero standing on one.
    const int pos = TeamManager::getInstance().isHeroInBattle(baseId);
    if (pos == 0) return false;
    auto found = battle_eqm_status.find(pos);
    if (found == battle_eqm_status.end()) return false;
    for (const auto& [slot, status] : found->second)
        if (status == ItemHelper::exc_eqm_status::add || status == ItemHelper::exc_eqm_status::up) return true;
    return false;
}

bool HeroManager::isHeroListViewNeedTipsPoint() {
    // The loop reads HeroInfoDic directly, so the load has to come first.
    readOnce();
    for (const auto& [baseId, hero] : HeroInfoDic)
        if (isShowTipsPoint(baseId)) return true;
    return false;
}

bool HeroManager::isHeroLearnSkill() {
    readOnce();
    for (const auto& [baseId, hero] : HeroInfoDic) {
        // Heroes not owned are skipped, and a skill at level 1 does not count as learned; one
        // skill at level 2 or more on an owned hero is enough.
        if (!hero.isOwned()) continue;
        for (const auto& slot : hero.default_skills)
            if (slot.skill_lev > 1) return true;
    }
    return false;
}

}  // namespace model

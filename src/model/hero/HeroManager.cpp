// The hero manager's construction, the catalogue and the roster.

#include "model/hero/HeroManager.h"

#include <algorithm>

#include "base/LiteralReader.h"
#include "common/hero/HeroAttrRules.h"
#include "framework/ComResMgr.h"
#include "framework/ComSender.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkKeys.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/PushRegistry.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "model/hero/HeroKeys.h"
#include "model/item/BagKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "protocol/role.pb.h"
#include "tables/ziv_hero_data.pb.h"

namespace model {
namespace {

constexpr double kRatio = 10000;  // the table writes ratios in ten-thousandths

// Shared by the three attribute sheets: every flag and value pair that columnAttrs reads from the
// row goes into the holder. The scale applies to the resistance columns, and the caller picks it:
// base rows pass kBaseResistanceScale, growth and outfit rows pass 1.
template <class Row, class Holder>
void fillAttrs(const Row& row, Holder& holder, double resistanceScale) {
    for (const auto& [flag, value] : common::hero::columnAttrs(row, resistanceScale))
        holder.setData(flag, value);
}

}  // namespace

std::optional<int> HeroManager::starsOf(const pb::hero_info& record) {
    // A record that leaves the stars out keeps the hero's stars.
    if (!record.has_stars()) return std::nullopt;
    // Without the check above, an absent field would read as its default value, and the caller
    // could not tell that from a real star count.
    return record.stars();
}

// The item manager is fetched first so that it exists before this one works, and the tables are
// read before any handler is registered, so a reply or push finds the catalogue filled.
HeroManager::HeroManager() {
    ItemManager::getInstance();
    readOnce();
    addEvent();
}

void HeroManager::addEvent() {
    framework::bindReply<pb::hero_add_rsp>(
        *this, "onHeroAddRsp", [this](const pb::hero_add_rsp& reply) { addHerosBySrv(reply.heroes()); },
        framework::Ext::after, framework::Refusal::quiet);
    // The push changes owned heroes only: updateHeroInfoByClient returns without an event for a
    // hero that is not owned. Skill levels in the record are not applied here.
    framework::PushRegistry::getInstance().on<pb::hero_info_rsp>(
        {*this, "onUpdateHeroInfoRsp",
         [this](const pb::hero_info_rsp& reply) {
             const auto& hero = reply.hero();
             updateHeroInfoByClient(hero.id(), hero.lev(), hero.exp(), starsOf(hero), &hero.pos_models());
         }},
        framework::Ext::after, framework::Refusal::quiet);
    framework::bindReply(this, &HeroManager::onSkillUpgradeRsp, framework::Ext::before, framework::Refusal::toast);

    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::ChangeItemStorage,
               framework::Notifier::Stays<ChangeItemStoragePayload>{
                   *this, "ChangeItemStorage", [this](const ChangeItemStoragePayload& params) {
                       // The item is passed on by reference, so a request without one has to be
                       // dropped here.
                       if (params.item) sendHeroEqmOnReq(params.hero_id, params.location, *params.item);
                   }});
    // The wearers of the position gear follow the normal formation: when it is filled or saved they are stamped
    // again; the other formations borrow the gear without changing who wears it.
    const auto restampOnNormal = [this](const int& teamType) {
        if (teamType == static_cast<int>(TeamType::Normal)) resetEqmHeroId();
    };
    bus.regist(CmdName::TEAM_INIT_HERO, framework::Notifier::Stays<int>{*this, "TEAM_INIT_HERO", restampOnNormal});
    bus.regist(CmdName::TEAM_UPGRADE_HERO_SUCCESS,
               framework::Notifier::Stays<int>{*this, "TEAM_UPGRADE_HERO_SUCCESS", restampOnNormal});
    bus.regist(CmdName::GameStar, framework::Notifier::MayLeave<void>{*this, "GameStar", [this] {
                                                                          onGameStar();
                                                                          return true;
                                                                      }});
    bus.regist(CmdName::BagAddNewEqmItem, {this, &HeroManager::onBagAddNewEqm});
}

// Fills every catalogue map, in one pass per run. The guard protects more than time: a second pass
// would assign fresh HeroInfo records over the existing ones and wipe the level, stars and skills
// that the server's records put there. The flag is set at the very end, after all sheets are in.
void HeroManager::readOnce() {
    if (_read) return;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_hero_data>();
    for (const auto& row : table.hero_base_rows()) {
        HeroInfo hero;
        hero.setBaseData(row.base_id(), row.animat_res_id(), row.icon_res_id(), row.img_res_id(), row.name(), row.pos(),
                         row.lev(), row.stars(), row.race(), row.atk_type(), row.desc(), row.soul_gem_id());
        hero.dead_audio_id = row.dead_audio_id();
        hero.charm = row.charm();
        hero.setDefaultSkill(row.act_skill1(), row.act_skill2(), row.act_skill3(), row.pas_skill1(), row.pas_skill2(),
                             row.pas_skill3());
        // A repeated base id replaces the earlier row. Map nodes do not move on later inserts,
        // which is what lets getHeroInfoByBaseId hand out lasting pointers.
        HeroInfoDic.insert_or_assign(row.base_id(), std::move(hero));
        // Heroes without a soul stone stay out of the reverse index; otherwise a lookup of stone 0
        // would answer with some hero. If two heroes name the same stone, the later row wins.
        if (row.soul_gem_id() > 0) soul_stone_list[row.soul_gem_id()] = row.base_id();
    }
    for (const auto& row : table.base_attr_rows()) {
        HeroBaseAttr holder = HeroBaseAttr::create();
        fillAttrs(row, holder, common::hero::kBaseResistanceScale);
        base_attr_Dic.insert_or_assign(row.base_id(), std::move(holder));
    }
    for (const auto& row : table.attr_grow_rows()) {
        HeroGrowAttr holder = HeroGrowAttr::create();
        fillAttrs(row, holder, 1);
        grow_attr_Dic.insert_or_assign(row.base_id(), std::move(holder));
    }
    for (const auto& row : table.lev_up_rows())
        lev_up_dic[row.lev()] = row.exp();
    // Keyed by the star count to be reached, so row 1 is the price of the unlock. Ratios become
    // plain factors: a table value of 12500 is stored as 1.25.
    for (const auto& row : table.upgrade_cost_rows())
        upgrade_cost_dic[row.star()] = {row.soul_gem(), row.cost_coin(), row.grow_ration_one() / kRatio,
                                        row.grow_ration_two() / kRatio};
    for (const auto& row : table.hero_act_list_rows())
        hero_act_list[row.hero_id()] = actListOf(row.act_list());
    for (const auto& row : table.hero_skill_act_list_rows())
        hero_skill_eff_data[row.skill_id()] = row.effect_id();
    for (const auto& row : table.fashion_base_rows()) {
        HeroFashionData data = HeroFashionData::create();
        data.heroId = row.base_id();
        data.sex = row.sex();
        data.fashionId = row.fashion_id();
        data.actionId = row.action_id();
        data.baseId = row.item_base();
        data.pos = row.pos();
        fillAttrs(row, data, 1);
        // Only values above 0 count; the holder keeps every column, the bonus reads the positive ones.
        auto& slot = _fashionDataDict[data.heroId][data.fashionId][std::to_string(data.sex)];
        // The nested map owns the outfit row; the two indexes below hold only pointers to it. From
        // here on the code must read slot, because data has been moved from.
        slot = std::move(data);
        // The key joins item base id and sex, so item 700 for sex 1 is found under "700_1". The
        // pointer stays valid while further rows are added, since std::map keeps its elements in
        // place, but erasing a row from _fashionDataDict would leave it dangling in both indexes.
        _fashionDataDict2[std::to_string(slot.baseId) + "_" + std::to_string(slot.sex)] = &slot;
        _fashionDataDict3[std::to_string(slot.fashionId) + "_" + std::to_string(slot.sex)] = &slot;
    }
    for (const auto& row : table.fashion_grow_rows()) {
        FashionGrowData grow = FashionGrowData::create();
        grow.fashionId = row.fashion_id();
        grow.star = row.star();
        grow.cost_item = row.cost_item();
        grow.cost_coin = row.cost_coin();
        grow.grow_ration_one = row.grow_ration_one() / kRatio;
        grow.grow_ration_two = row.grow_ration_two() / kRatio;
        _fashionGrowDict[grow.fashionId][grow.star] = grow;
    }
    for (const auto& row : table.attr_desc_rows())
        _attrDescDict[row.attr_id()] = row.attr_content();
    _read = true;
}

void HeroManager::loadHeroIconPlist() {
    framework::ComResMgr::getInstance().loadRes(kHeroIconPlist, kHeroIconTexture);
}

void HeroManager::loadSkillIconPlist() {
    framework::ComResMgr::getInstance().loadRes(kSkillIconPlist, kSkillIconTexture);
}

// Uses find rather than operator[], so an unknown id gives null instead of creating a blank hero
// in the catalogue. The pointer leads to the live record, and writing through it changes the
// roster.
HeroInfo* HeroManager::getHeroInfoByBaseId(int baseId) {
    readOnce();
    auto it = HeroInfoDic.find(baseId);
    return it == HeroInfoDic.end() ? nullptr : &it->second;
}

const std::map<int, HeroInfo>& HeroManager::getHeroCatalogue() {
    readOnce();
    return HeroInfoDic;
}

int HeroManager::playerSex() const {
    return CharacterManager::getInstance().getBaseData().getSex();
}

// --- the roster ----------------------------------------------------------------------------------------------

void HeroManager::initHeroList(const HeroRecords& records, int type) {
    // Set before the loop, so an empty roster counts as initialised too.
    _isHeroListInit = true;
    for (const auto& record : records) {
        HeroInfo* hero = getHeroInfoByBaseId(record.base_id());
        if (!hero) {
            framework::cclog("roster: no hero %d in the hero table", record.base_id());
            continue;
        }
        // Only the heroes named in the records are written; a hero owned earlier but absent from
        // them is not reset.
        hero->setExtData(record.id(), record.lev(), record.stars(), record.exp(), &record.pos_models());
        setHeroAttrChange(record.base_id(), true);
        // Records of the base-data type leave the skill levels untouched.
        if (type == HeroHelper::hero_info_req_type::all)
            for (const auto& skill : record.skills())
                hero->setSkillInfo(skill.id(), skill.lev());
    }
    // Raised once, after the last record, so that listeners see the whole roster and not a
    // half-filled one.
    framework::Notifier::getInstance().dispatchCmd(CmdName::HeroInfoInit);
}

void HeroManager::applySnapshotHeroes(const pb::role_info_rsp& snapshot) {
    initHeroList(snapshot.hero_info().heros(), snapshot.hero_info().type());
}

void HeroManager::applyExtHeroes(const pb::ext_info& ext) {
    // An attached record that is not marked as filled is ignored altogether.
    if (ext.hero_info().is_filled() <= 0) return;
    // Added heroes go first because their records carry the skill levels. If the same hero is also
    // among the base records, it is owned by then and the second call takes the update path, which
    // leaves those skills alone.
    addHerosBySrv(ext.hero_info().add_heroes());
    addHerosBySrv(ext.hero_info().hero_bases());
}

void HeroManager::applySnapshotEqms(const pb::role_info_rsp& snapshot) {
    setHeroAllEqms(snapshot.eqm_info().eqms());
}

void HeroManager::addHerosBySrv(const HeroRecords& records) {
    for (const auto& record : records) {
        const HeroInfo* hero = getHeroInfoByBaseId(record.id());
        if (!hero) {
            framework::cclog("roster: no hero %d in the hero table", record.id());
            continue;
        }
        // Ownership is looked up afresh for each record, so a hero listed twice is added by the
        // first record and updated by the second. The update path passes the stars as an optional
        // and drops the skills; the add path takes both from the record.
        if (hero->isOwned())
            updateHeroInfoByClient(record.id(), record.lev(), record.exp(), starsOf(record), &record.pos_models());
        else
            addHero(record.id(), record.lev(), record.stars(), record.exp(), &record.skills(), &record.pos_models());
    }
}

void HeroManager::addHero(int baseId, int level, int stars, int exp, const SkillRecords* skills,
                          const HeroInfo::OutfitSlots* outfits) {
    HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero) {
        framework::cclog("No Information found");
        return;
    }
    // Level, stars, outfits and skills are all written before the event below, whose listeners may
    // read the record at once. Null skills leave the skill levels as they are.
    hero->setExtData(baseId, level, stars, exp, outfits);
    if (skills)
        for (const auto& skill : *skills)
            hero->setSkillInfo(skill.id(), skill.lev());
    setHeroAttrChange(baseId, true);
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateHeroListView, baseId);
}

void HeroManager::updateHeroInfoByClient(int baseId, int level, int exp, std::optional<int> stars,
                                         const HeroInfo::OutfitSlots* outfits) {
    HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero) {
        framework::cclog("No Information found");
        return;
    }
    // The attributes are marked as changed even for a hero not owned; the record and the event are
    // reserved for owned ones.
    setHeroAttrChange(baseId, true);
    if (!hero->isOwned()) return;
    // Missing stars are replaced by the current count: a hero at 3 stars whose record omits them
    // is written back with 3.
    hero->setExtData(baseId, level, stars.value_or(hero->cur_stars), exp, outfits);
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateHeroInfo, baseId);
}

// Splits the catalogue by ownership. The pointers lead into the catalogue itself, and without
// sorting both lists keep the map's order, ascending base id.
std::pair<std::vector<HeroInfo*>, std::vector<HeroInfo*>> HeroManager::getHeroArrByPos(int stand, bool sort) {
    readOnce();
    std::vector<HeroInfo*> owned;
    std::vector<HeroInfo*> others;
    for (auto& [baseId, hero] : HeroInfoDic) {
        if (stand != 0 && hero.pos != stand) continue;
        (hero.isOwned() ? owned : others).push_back(&hero);
    }
    if (!sort) return {owned, others};
    auto& team = TeamManager::getInstance();
    // Power and battle state are worked out once per hero before sorting. The comparison then
    // stays cheap, and its answers cannot shift in the middle of the sort, which std::sort
    // requires.
    std::map<int, int> power;
    std::map<int, bool> inBattle;
    for (HeroInfo* hero : owned) {
        power[hero->base_id] = getFightCapacity(hero->base_id);
        inBattle[hero->base_id] = team.isHeroInBattle(hero->base_id) > 0;
    }
    // Battle heroes first, then level, stars and power, each higher first: level 40 with 2 stars
    // precedes level 39 with 5. The base id settles ties, as std::sort does not keep equal
    // elements in order.
    std::sort(owned.begin(), owned.end(), [&](const HeroInfo* a, const HeroInfo* b) {
        if (inBattle[a->base_id] != inBattle[b->base_id]) return inBattle[a->base_id];
        if (a->cur_lev != b->cur_lev) return a->cur_lev > b->cur_lev;
        if (a->cur_stars != b->cur_stars) return a->cur_stars > b->cur_stars;
        if (power[a->base_id] != power[b->base_id]) return power[a->base_id] > power[b->base_id];
        return a->base_id < b->base_id;
    });
    // The first star's cost is the unlock price. Without that row the need is 0, so every hero
    // counts as ready and the list falls back to base id order.
    const UpgradeCost* unlock = getUpgradeCost(1);
    const int need = unlock ? unlock->soul_gem : 0;
    auto& items = ItemManager::getInstance();
    std::sort(others.begin(), others.end(), [&](const HeroInfo* a, const HeroInfo* b) {
        const int na = items.getSoulStoneNum(a->soul_gem_id);
        const int nb = items.getSoulStoneNum(b->soul_gem_id);
        const bool ra = na >= need;
        const bool rb = nb >= need;
        if (ra != rb) return ra;
        // Stone counts matter only below the need. With a need of 10, heroes 3 and 5 holding 12
        // and 30 stones come as 3, 5, followed by one with 7 stones and then one with 4.
        if (!ra && na != nb) return na > nb;
        return a->base_id < b->base_id;
    });
    return {owned, others};
}

// --- the two roster requests that nothing sends: the roster comes with the snapshot and with pushes ----------

void HeroManager::sendHeroInfoReq(int type) {
    // The reply handler is in place before the request goes out.
    framework::awaitReply(this, &HeroManager::onHeroInfoRsp, framework::Ext::after, framework::Refusal::quiet);
    pb::hero_all_info_req request;
    request.set_type(static_cast<std::uint32_t>(type));
    framework::sendProto(request);
}

// The type in the reply, not the one requested, decides whether skill levels are applied.
void HeroManager::onHeroInfoRsp(const pb::hero_all_info_rsp& reply) {
    initHeroList(reply.heros(), static_cast<int>(reply.type()));
}

void HeroManager::sendAddHeroReq() {
    framework::sendProto(pb::hero_add_req{});
}

// Null means the hero has no show configured. The pointer refers to the stored list, so nothing is
// copied.
const std::vector<HeroManager::ActStep>* HeroManager::getHeroActListById(int baseId) {
    readOnce();
    auto found = hero_act_list.find(baseId);
    return found == hero_act_list.end() ? nullptr : &found->second;
}

// An empty result means the skill has no row, which keeps it apart from a configured effect id of
// 0.
std::optional<int> HeroManager::getHeroSkillEffect(int skillId) {
    readOnce();
    auto found = hero_skill_eff_data.find(skillId);
    if (found == hero_skill_eff_data.end()) return std::nullopt;
    return found->second;
}

// Answers from the reverse index built in readOnce, so stones that no hero row names give an empty
// result; soulStoneHero turns that into 0.
std::optional<int> HeroManager::findHeroByGemId(int soulStoneId) {
    readOnce();
    auto found = soul_stone_list.find(soulStoneId);
    if (found == soul_stone_list.end()) return std::nullopt;
    return found->second;
}

}  // namespace model

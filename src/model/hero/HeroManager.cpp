#include "model/hero/HeroManager.h"

#include "framework/ComResMgr.h"
#include "framework/FileUtils.h"
#include "model/hero/HeroFashionData.h"
#include "tables/ziv_hero_data.pb.h"

namespace model {

void HeroManager::readOnce() {
    if (_read) return;
    _read = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_hero_data>();
    for (const auto& row : table.hero_base_rows()) {
        HeroInfo hero;
        hero.setBaseData(row.base_id(), row.animat_res_id(), row.icon_res_id(), row.img_res_id(), row.name(), row.pos(),
                         row.lev(), row.stars(), row.race(), row.atk_type(), row.desc(), row.soul_gem_id());
        hero.dead_audio_id = row.dead_audio_id();
        hero.charm = row.charm();
        hero.setDefaultSkill(row.act_skill1(), row.act_skill2(), row.act_skill3(), row.pas_skill1(), row.pas_skill2(),
                             row.pas_skill3());
        _heroes.insert_or_assign(row.base_id(), std::move(hero));
    }
}

HeroInfo* HeroManager::getHeroInfoByBaseId(int baseId) {
    readOnce();
    auto it = _heroes.find(baseId);
    return it == _heroes.end() ? nullptr : &it->second;
}

const HeroInfo* HeroManager::getHeroInfoById(int heroId) {
    const HeroInfo* hero = heroId > 0 ? getHeroInfoByBaseId(heroId) : nullptr;
    return hero && hero->isOwned() ? hero : nullptr;
}

const std::map<int, HeroInfo>& HeroManager::getHeroCatalogue() {
    readOnce();
    return _heroes;
}

void HeroManager::loadHeroIconPlist() {
    framework::ComResMgr::getInstance().loadRes(kHeroIconPlist, kHeroIconTexture);
}

void HeroManager::loadSkillIconPlist() {
    framework::ComResMgr::getInstance().loadRes(kSkillIconPlist, kSkillIconTexture);
}

const HeroFashionData* HeroManager::getCfgFashionDataByBaseId(int /*baseId*/) const {
    return nullptr;
}

std::vector<HeroManager::FashionBonus> HeroManager::getFashionAddtion(int /*fashionBaseId*/, int /*stars*/,
                                                                      int /*heroId*/) const {
    return {};
}

}  // namespace model

#include "model/hero/HeroManager.h"

#include "framework/ComResMgr.h"
#include "model/hero/HeroFashionData.h"

namespace model {

void HeroManager::loadHeroIconPlist() {
    framework::ComResMgr::getInstance().loadRes(kHeroIconPlist, kHeroIconTexture);
}

void HeroManager::loadSkillIconPlist() {
    framework::ComResMgr::getInstance().loadRes(kSkillIconPlist, kSkillIconTexture);
}

const HeroFashionData* HeroManager::getCfgFashionDataByBaseId(int /*baseId*/) const {
    return nullptr;
}

}  // namespace model

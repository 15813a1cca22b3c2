#include "screens/hero/FindSoulGemItem.h"

#include "base/Format.h"
#include "framework/Utils.h"
#include "model/gate/ActivateCfg.h"

namespace screens {

std::shared_ptr<FindSoulGemItem> FindSoulGemItem::create() {
    auto row = std::make_shared<FindSoulGemItem>();
    row->build("ui/hero/soul_gem_item/soul_gem_item.ExportJson");
    return row;
}

bool FindSoulGemItem::featureOf(int dungeonId, Feature& feature) const {
    namespace cfg = model::ActivateCfg;
    using Info = model::FindEqmInfo;
    switch (dungeonId) {
        case Info::kArena:
            feature = {"Arena ", "Arena Merit Shop", "activate_arena.png", cfg::Arena};
            return true;
        case Info::kGlory:
            feature = {"Star Altar ", "Sky Altar Shop", "activate_glory.png", cfg::Glory};
            return true;
        case Info::kTower:
            feature = {"Inferno Tower ", "Inferno Tower Shop", "activate_tower.png", cfg::Tower};
            return true;
        case Info::kAltar:
            feature = {"Summon Circle", "Summon Circle", "activate_altar.png", cfg::Altar};
            return true;
        default:
            return false;
    }
}

std::string FindSoulGemItem::chapterText(int chapterId) const {
    return base::formatText("Chap. %s: ", framework::Utils::toChinese(chapterId));
}

}  // namespace screens

/*
 * Varies the obtain guide's row for soul stones by overriding its feature table and chapter
 * wording and by loading another layout; filling, gating and tapping are inherited.
 */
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

std::span<const FindEqmItem::Feature> FindSoulGemItem::features() const {
    namespace cfg = model::ActivateCfg;
    using Info = model::FindEqmInfo;
    // Static for the span's sake. Each entry here has a gate, so each feature row can be locked.
    static constexpr Feature kSoulGemFeatures[] = {
        {Info::kArena, "Arena ", "Arena Merit Shop", "activate_arena.png", cfg::Arena},
        {Info::kGlory, "Star Altar ", "Sky Altar Shop", "activate_glory.png", cfg::Glory},
        {Info::kTower, "Inferno Tower ", "Inferno Tower Shop", "activate_tower.png", cfg::Tower},
        {Info::kAltar, "Summon Circle", "Summon Circle", "activate_altar.png", cfg::Altar},
    };
    return kSoulGemFeatures;
}

std::string FindSoulGemItem::chapterText(int chapterId) const {
    // The number goes through toChinese, where the base row prints plain digits.
    return base::formatText("Chap. %s: ", framework::Utils::toChinese(chapterId));
}

}  // namespace screens

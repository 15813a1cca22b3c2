#pragma once
// The hero model of the run. For now it holds what the shared widgets and the records need of it: the ids of
// the two heroes whose pictures follow the player's sex, the hero and skill picture sheets, and the outfit
// lookup. The roster joins it with its feature.

#include "base/Run.h"

namespace model {

struct HeroFashionData;

class HeroManager : public base::Singleton<HeroManager> {
public:
    static constexpr int LEADING_HERO_ID = 10000;  // the player's own avatar
    static constexpr int PLOT_HERO_ID = 50000;     // the story hero

    // The hero picture sheet "ui/common/hero_icon.plist" and the skill picture sheet, once per run.
    void loadHeroIconPlist();
    void loadSkillIconPlist();

    // The outfit row of an outfit item. Outfits are not read yet, so no item is one.
    [[nodiscard]] const HeroFashionData* getCfgFashionDataByBaseId(int baseId) const;

    static constexpr const char* kHeroIconPlist = "ui/common/hero_icon.plist";
    static constexpr const char* kHeroIconTexture = "ui/common/hero_icon.pvr.ccz";
    static constexpr const char* kSkillIconPlist = "ui/common/skill_icon.plist";
    static constexpr const char* kSkillIconTexture = "ui/common/skill_icon.pvr.ccz";

private:
    friend base::Singleton<HeroManager>;
    HeroManager() = default;
};

}  // namespace model

#pragma once
// The hero model of the run. For now it holds what the shared widgets and the records need of it: the hero
// catalogue (one record per hero of the hero table, read once), the ids of the two heroes whose pictures follow
// the player's sex, the hero and skill picture sheets, and the outfit lookup. The roster (which heroes the
// player owns) joins it with its feature; until then the player owns none.

#include <map>
#include <vector>

#include "base/Run.h"
#include "model/hero/HeroInfo.h"

namespace model {

struct HeroFashionData;

class HeroManager : public base::Singleton<HeroManager> {
public:
    static constexpr int LEADING_HERO_ID = 10000;  // the player's own avatar
    static constexpr int PLOT_HERO_ID = 50000;     // the story hero

    // Reads the hero table once per run; the lookups below read it on first use too.
    void readHeroData() { readOnce(); }

    // The catalogue record of a hero; nothing for a base id that the hero table lacks.
    [[nodiscard]] HeroInfo* getHeroInfoByBaseId(int baseId);
    // The player's own hero of that id; nothing for a hero the player does not own.
    [[nodiscard]] const HeroInfo* getHeroInfoById(int heroId);
    // Every catalogue record by base id.
    [[nodiscard]] const std::map<int, HeroInfo>& getHeroCatalogue();

    // The hero picture sheet "ui/common/hero_icon.plist" and the skill picture sheet, once per run.
    void loadHeroIconPlist();
    void loadSkillIconPlist();

    // The outfit row of an outfit item. Outfits are not read yet, so no item is one.
    [[nodiscard]] const HeroFashionData* getCfgFashionDataByBaseId(int baseId) const;

    // One attribute bonus of an outfit: the flag and a whole value.
    struct FashionBonus {
        int key = 0;
        double value = 0;
    };
    // The bonuses that an outfit at its stars gives a hero, by flag. Outfits are not read yet, so none gives any.
    [[nodiscard]] std::vector<FashionBonus> getFashionAddtion(int fashionBaseId, int stars, int heroId) const;

    static constexpr const char* kHeroIconPlist = "ui/common/hero_icon.plist";
    static constexpr const char* kHeroIconTexture = "ui/common/hero_icon.pvr.ccz";
    static constexpr const char* kSkillIconPlist = "ui/common/skill_icon.plist";
    static constexpr const char* kSkillIconTexture = "ui/common/skill_icon.pvr.ccz";

private:
    friend base::Singleton<HeroManager>;
    HeroManager() = default;
    void readOnce();

    bool _read = false;
    std::map<int, HeroInfo> _heroes;
};

}  // namespace model

#pragma once
// The record of one hero: its configuration (names, art, stand, race, skills) and, once the player owns it, the
// player's state of it (level, stars, experience, skill levels). The same class is a copy of another player's
// hero, a scripted hero of the guide, a portrait on a player card and the source of a battle's fighters, so
// combat reads every kind of fighter record through the same operations. A copy shares nothing with the record it
// was taken from.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/core/AttrHelper.h"
#include "model/core/BattleEncryptAttrData.h"
#include "model/core/HeroSkillInfo.h"
#include "model/hero/EquipListVo.h"
#include "model/hero/HeroFashionData.h"
#include "model/item/ItemModel.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}
namespace pb {
class hero_pos_model_info;
class sel_model_info;
}  // namespace pb

namespace model {

class Item;

class HeroInfo {
public:
    using OutfitSlots = google::protobuf::RepeatedPtrField<pb::hero_pos_model_info>;
    using WornOutfits = google::protobuf::RepeatedPtrField<pb::sel_model_info>;

    static constexpr int kSkillSlots = 3;

    // Configuration.
    int base_id = 0;
    int animat_res_id = 0;  // the default model: action data of the effect table
    int icon_res_id = 0;    // the portrait "hero_<icon_res_id>.png"
    int img_res_id = 0;     // the card picture
    std::string name = "Hero's Name";
    std::string desc;
    int pos = 0;       // the battle stand, ItemHelper::limitStand
    int race = 0;      // HeroHelper::hero_race
    int atk_type = 0;  // HeroHelper::atk_type
    int init_lev = 0;
    int init_stars = 0;
    int soul_gem_id = 0;  // the soul stone's item base id
    int dead_audio_id = 0;
    int hurt_audio_id = 0;  // the sound of a hit taken
    int charm = 0;
    std::vector<HeroSkillInfo> default_skills;  // the active skills, slot n at index n - 1
    std::vector<HeroSkillInfo> pas_skills;      // the passive skills, likewise
    std::map<int, int> skill_id_tab;            // skill id to its slot 1 to 3 in its own list

    // Owned state: a hero counts as owned exactly while id is above 0 (it then equals base_id).
    int id = 0;
    int cur_lev = 1;
    int cur_stars = 0;  // 0 to 5
    int exp = 0;        // towards the next level

    // Model: overrides animat_res_id when not 0 (a worn outfit, or a battle's copy).
    int _modelId = 0;
    int _fashionId = 0;

    // A gear container of the record itself. The player's gear is worn per team position, so for catalogue
    // records it stays empty; only copies that a caller fills read it.
    EquipListVo equipList;

    // Copies of other players' and guide heroes.
    std::optional<AttrNameMap> attrs;
    int enemy_pos = 0;  // the team slot 1 to 6 it holds in its formation
    BattleEncryptAttrData _encryptAttrData;

    void setBaseData(int baseId, int modelId, int iconId, int imgId, std::string heroName, int stand, int initLev,
                     int initStars, int heroRace, int attackType, std::string description, int soulGemId);
    // Three active and three passive skills at level 1, open, as slots 1 to 3.
    void setDefaultSkill(int act1, int act2, int act3, int pas1, int pas2, int pas3);
    // The owned state; the outfit slots rebuild the outfit state (setFashionFromServer).
    void setExtData(int heroId, int level, int stars, int experience, const OutfitSlots* outfitSlots = nullptr);
    // Stores the level in that skill's slot (level 0 closes it). A skill that is none of the hero's six has no
    // slot: it is logged and changes nothing.
    void setSkillInfo(int skillId, int level);
    // The same for a masked id and level, as another player's hero arrives.
    void setEncryptSkillData(const std::string& maskedId, const std::string& maskedLevel);
    [[nodiscard]] std::optional<int> getSkillIdx(int skillId) const;

    [[nodiscard]] int getCurLevel() const { return cur_lev; }
    // The value under the flag's key name in attrs; nothing for a record without attrs.
    [[nodiscard]] std::optional<double> getAttr(int flag) const;
    [[nodiscard]] BattleEncryptAttrData& getEncryptAttrData() { return _encryptAttrData; }
    [[nodiscard]] const BattleEncryptAttrData& getEncryptAttrData() const { return _encryptAttrData; }
    void setModelId(int modelId) { _modelId = modelId; }
    [[nodiscard]] int getModelId() const { return _modelId != 0 ? _modelId : animat_res_id; }
    [[nodiscard]] EquipListVo& getEquipList() { return equipList; }
    [[nodiscard]] const EquipListVo& getEquipList() const { return equipList; }
    // Whether the record's own container holds a piece in that gear slot.
    [[nodiscard]] bool hasEquip(int slot) const { return equipList.getItem(slot) != nullptr; }

    // Makes a fresh record a copy of the catalogue hero at another player's level and stars, wearing the outfits
    // given. False, leaving the record as it was, for a hero the catalogue lacks.
    bool setOtherHeroInfo(int baseId, int level, int stars, const WornOutfits* worn = nullptr);

    [[nodiscard]] bool isOwned() const { return id > 0; }

    // An outfit of the hero: its id, grade, item row and outfit row. A worn entry's grade is not kept.
    struct OutfitEntry {
        int fashionId = 0;
        int stars = 0;
        std::shared_ptr<const ItemModel> mode;
        const HeroFashionData* fashionMode = nullptr;
    };
    using FashionEquip = OutfitEntry;

    // Rebuilds the whole outfit state from the server's outfit-slot records; nothing when there are none. Each
    // slot's item (its forge state) is registered with the hero manager and entered in the store of worn items.
    void setFashionFromServer(const OutfitSlots* slots);
    // Another player's worn outfits, as pairs of slot and outfit id.
    void setCurWear(const WornOutfits* worn);
    // The worn skin and the model it gives.
    void makeFashionSkin();
    // Changes the outfit worn in a slot; 0 takes it off.
    void setFashionId(int slot, int fashionId);
    // The owned outfits by slot, the worn ones, and those not owned.
    [[nodiscard]] const std::map<int, std::vector<OutfitEntry>>& getFashionSlotEquipsList() const { return _owned; }
    [[nodiscard]] const OutfitEntry* getFashionSlotEquip(int slot, int fashionId) const;
    [[nodiscard]] const std::map<int, OutfitEntry>& getFashionCurWearList() const { return _worn; }
    [[nodiscard]] const std::vector<OutfitEntry>* getUnGetFashionList(int slot) const;
    // Per attribute the sum of the full bonuses of the slot's owned outfits, by ascending flag.
    [[nodiscard]] std::vector<FashionBonus> getFashionSlotEquipAddition(int slot) const;
    [[nodiscard]] int getFashionCurWearCout() const { return static_cast<int>(_worn.size()); }
    // The slot's item while an outfit is worn there; else none.
    [[nodiscard]] std::shared_ptr<Item> getFashionCurWearItem(int slot) const;

private:
    HeroSkillInfo* slotOf(int skillId, std::optional<int> kind);

    std::map<int, std::vector<OutfitEntry>> _owned;
    std::map<int, std::vector<OutfitEntry>> _unowned;
    std::map<int, OutfitEntry> _worn;
};

}  // namespace model

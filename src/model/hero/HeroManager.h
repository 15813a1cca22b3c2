#pragma once
// The hero model of the run. It reads the hero catalogue once (one HeroInfo record per configured hero, kept for
// the whole run: owning a hero fills the record that is already there, so references to records stay valid) and
// keeps the player's roster as the server reports it. On top of the catalogue it computes attributes and combat
// power, sends the star-up and applies the star-up and skill replies, keeps the outfit configuration and the gear
// worn on each of the six team positions, and answers the heroes' red-dot questions.
//
//   auto& heroes = model::HeroManager::getInstance();
//   auto [owned, locked] = heroes.getHeroArrByPos(model::ItemHelper::limitStand::Front);
//   int power = heroes.getFightCapacity(10001);

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "model/core/ActList.h"
#include "model/hero/EquipListVo.h"
#include "model/hero/FindEqmInfo.h"
#include "model/hero/HeroAttrHolders.h"
#include "model/hero/HeroFashionData.h"
#include "model/hero/HeroInfo.h"
#include "model/item/HeroHelper.h"
#include "model/item/ItemManager.h"
#include "model/team/TeamManager.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}
namespace pb {
class hero_all_eqm_rsp;
class hero_all_info_rsp;
class hero_eqm_on_rsp;
class hero_eqm_switch_rsp;
class hero_skill_upgrade_rsp;
class hero_stars_upgrade_rsp;
class ext_info;
class hero_info;
class role_info_rsp;
class role_transform_info_rsp;
class hero_skill_info;
class stand_eqm;
}  // namespace pb

namespace model {

class Item;

class HeroManager : public base::Singleton<HeroManager>, public base::Owner {
public:
    using HeroRecords = google::protobuf::RepeatedPtrField<pb::hero_info>;
    using SkillRecords = google::protobuf::RepeatedPtrField<pb::hero_skill_info>;
    using StandEqms = google::protobuf::RepeatedPtrField<pb::stand_eqm>;

    static constexpr int MAX_HERO_LEVEL = 99;
    static constexpr int LEADING_HERO_ID = 10000;  // the player's own avatar
    static constexpr int MAX_HERO_STAR = 5;
    static constexpr int PLOT_HERO_ID = 50000;  // the story hero

    // One star count's cost: soul stones and gold to reach it, and the star ratios of the attributes.
    struct UpgradeCost {
        int soul_gem = 0;
        int cost_coin = 0;
        double grow_ration_one = 1;
        double grow_ration_two = 0;
    };
    // One step of a hero's show: a movement of its figure and the effects in front of and behind it (0: none).
    using ActStep = model::ActStep;

    // --- catalogue and roster -------------------------------------------------------------------------------

    // Reads the hero table once per run; the lookups read it on first use too.
    void readHeroData() { readOnce(); }
    void loadHeroIconPlist();
    void loadSkillIconPlist();

    // The catalogue record of a hero; nothing for a base id that the hero table lacks. Both look up the same
    // record: an owned hero's id equals its base id.
    [[nodiscard]] HeroInfo* getHeroInfoByBaseId(int baseId);
    [[nodiscard]] HeroInfo* getHeroInfoById(int heroId) { return getHeroInfoByBaseId(heroId); }
    // Every catalogue record by base id.
    [[nodiscard]] const std::map<int, HeroInfo>& getHeroCatalogue();
    [[nodiscard]] bool isHeroListInit() const { return _isHeroListInit; }

    // Fills the roster from the server's records (type 1 also sets the skill levels) and raises HeroInfoInit.
    void initHeroList(const HeroRecords& records, int type);
    // Updates owned heroes and adds the others; skill levels of owned heroes stay as they are.
    void addHerosBySrv(const HeroRecords& records);
    void refreshAllHero(const HeroRecords& records) { addHerosBySrv(records); }
    // Makes a catalogue hero owned and raises UpdateHeroListView.
    void addHero(int baseId, int level, int stars, int exp, const SkillRecords* skills,
                 const HeroInfo::OutfitSlots* outfits);
    // Updates an owned hero (stars and outfits only when given) and raises UpdateHeroInfo.
    void updateHeroInfoByClient(int baseId, int level, int exp, std::optional<int> stars = std::nullopt,
                                const HeroInfo::OutfitSlots* outfits = nullptr);

    // The owned and the other heroes of a stand (Unlimit 0: all), each list sorted unless sort is false.
    [[nodiscard]] std::pair<std::vector<HeroInfo*>, std::vector<HeroInfo*>> getHeroArrByPos(int stand = 0,
                                                                                            bool sort = true);
    // Ask for the whole roster (type 1 with skill levels, 2 base data only) and for heroes added. Nothing sends
    // them: the roster comes with the role snapshot and with the server's pushes.
    void sendHeroInfoReq(int type = HeroHelper::hero_info_req_type::all);
    void onHeroInfoRsp(const pb::hero_all_info_rsp& reply);
    void sendAddHeroReq();

    [[nodiscard]] const std::vector<ActStep>* getHeroActListById(int baseId);
    [[nodiscard]] std::optional<int> getHeroSkillEffect(int skillId);
    [[nodiscard]] std::optional<int> findHeroByGemId(int soulStoneId);

    // The stars that a server record gives, or none when it leaves them out.
    [[nodiscard]] static std::optional<int> starsOf(const pb::hero_info& record);

    // The snapshot's heroes, and the holdings push's.
    void applySnapshotHeroes(const pb::role_info_rsp& snapshot);

    // --- attributes and combat power --------------------------------------------------------------------------

    [[nodiscard]] double getStarRatioOne(int stars);
    [[nodiscard]] double getStarRatioTwo(int stars);
    // The hero's own attributes from level, stars and open passive skills, not rounded.
    [[nodiscard]] AttrMap getHeroSelfAttr(int baseId);
    // Own attributes with outfits and, on the battle line of the formation, gear, standby, sprite, guild skills
    // and album; every value rounded up.
    [[nodiscard]] AttrMap getHeroFinalAttr(int baseId, TeamType type = TeamType::Normal, bool withSprite = true);
    // Own attributes from a copy's level and stars plus the final stats of the gear in the copy's own
    // container: no passive skills, no rounding.
    [[nodiscard]] AttrMap getOtherHeroFinalAttr(const HeroInfo& hero);
    // Writes the hero's final attributes in the formation into the target under their key names.
    void setHeroAtkAttr(int baseId, AttrNameMap& target, TeamType type = TeamType::Normal);
    // Attributes by flag as attributes by key name; a flag without a name is left out.
    [[nodiscard]] static AttrNameMap transHeroAttrs(const AttrMap& attrs);
    [[nodiscard]] static int calHeroAttrFc(const AttrMap& attrs);
    [[nodiscard]] static int calHeroSkillFc(const HeroInfo& hero);
    [[nodiscard]] static int calculateHeroFc(const HeroInfo& hero, const AttrMap& attrs);
    [[nodiscard]] int getFightCapacity(int baseId, TeamType type = TeamType::Normal, bool withSprite = true);
    void setHeroAttrChange(int baseId, bool flag) { _attrChanged[baseId] = flag; }
    // What a hero on the battle line gets from features above the heroes, each set by that feature's registration:
    // the passive records of the guild's learned skills, and the bonuses of the guard album. Unset, nothing.
    void setGuildSkillAttrs(base::Callback<std::vector<common::hero::NamedAttrs>()> attrs) {
        _guildSkillAttrs = std::move(attrs);
    }
    void setAlbumAttrs(base::Callback<std::vector<AttrMap>()> attrs) { _albumAttrs = std::move(attrs); }
    [[nodiscard]] bool isHeroAttrChange(int baseId);

    // --- star-up, experience and skills -----------------------------------------------------------------------

    // The experience from the level below to this level; 1 for a level the table lacks.
    [[nodiscard]] int getLevExp(int level) const;
    [[nodiscard]] const UpgradeCost* getUpgradeCost(int stars) const;
    // Checks the stars and the gold and sends the star-up (for a hero not owned: the unlock).
    void sendHeroUpgrade(int baseId);
    void onGetHeroUpgradeRsp(const pb::hero_stars_upgrade_rsp& reply);
    void onSkillUpgradeRsp(const pb::hero_skill_upgrade_rsp& reply);
    // A battle's result for one hero.
    void upgradeHero(int baseId, int level, int exp);
    // The level and experience that adding experience would give, and whether the team level stopped it.
    struct VirtualLevel {
        int level = 0;
        int exp = 0;
        bool capped = false;
        friend bool operator==(const VirtualLevel&, const VirtualLevel&) = default;
    };
    [[nodiscard]] VirtualLevel getVirualLvExp(int level, int exp, int add) const;
    [[nodiscard]] bool isHeroCanUpgrade(int baseId);
    [[nodiscard]] bool isShowTipsPoint(int baseId);
    [[nodiscard]] bool isHeroListViewNeedTipsPoint();
    [[nodiscard]] bool isHeroLearnSkill();

    // --- outfits ----------------------------------------------------------------------------------------------

    // The row of that hero, outfit and sex (default the player's), else of sex 2.
    [[nodiscard]] const HeroFashionData* getConfigFashionData(int heroId, int fashionId,
                                                              std::optional<int> sex = std::nullopt);
    [[nodiscard]] std::vector<const HeroFashionData*> getAllCfgFashionData(int heroId,
                                                                           std::optional<int> sex = std::nullopt);
    [[nodiscard]] const HeroFashionData* getCfgFashionDataByBaseId(int baseId, std::optional<int> sex = std::nullopt);
    // The hero and slot of an outfit item, for the bag (ItemManager::HeroSteps); nothing for an item no row names.
    [[nodiscard]] std::optional<ItemManager::FashionSlot> fashionSlotOf(int fashionBaseId);
    [[nodiscard]] const HeroFashionData* getCfgFashionDataById(int fashionId, std::optional<int> sex = std::nullopt);
    [[nodiscard]] const FashionGrowData* getFashionGrowData(int fashionId, int grade);
    [[nodiscard]] const FashionGrowData* getFashionGrowDataByBaseId(int baseId, std::optional<int> sex, int grade);
    [[nodiscard]] std::shared_ptr<Item> getFashionItemTab(int slot, int heroId) const;
    void setFashionItemTab(int slot, int heroId, std::shared_ptr<Item> item);
    using FashionBonus = model::FashionBonus;
    [[nodiscard]] std::vector<FashionBonus> getFashionBaseAddtion(int fashionBaseId, int grade, int heroId);
    [[nodiscard]] std::vector<FashionBonus> getFashionAddtion(int fashionBaseId, int grade, int heroId);
    [[nodiscard]] std::string getAttrDescById(int id);

    // --- obtain guides -----------------------------------------------------------------------------------------
    // Reads the guide table once per run; every getter reads it first when it has not been read.
    void readFindEqmData();
    // Rows for an empty slot of that stand whose team-level band holds teamLevel, in table order.
    [[nodiscard]] std::vector<FindEqmInfo> getFitFindEqmInfos(int stand, int slot, int teamLevel);
    [[nodiscard]] std::vector<FindEqmInfo> getSoulStoneGuideInfos(int heroBaseId, int teamLevel);
    // The rows of the team level's bucket (0 to 40 by tens) for that stand and slot; none when none match.
    [[nodiscard]] std::optional<std::vector<FindEqmInfo>> getBetterEqmGuideInfos(int stand, int slot);
    // The last row that names that better piece.
    [[nodiscard]] std::optional<FindEqmInfo> getBetterEqmGuideInfoById(int targetBaseId);
    [[nodiscard]] std::optional<std::vector<FindEqmInfo>> getUpgradeResInfos(int baseId);
    [[nodiscard]] std::optional<std::vector<FindEqmInfo>> getPetFeedResInfos(int baseId);
    [[nodiscard]] std::optional<std::vector<FindEqmInfo>> getGuideGuardInfos(int guardId);
    [[nodiscard]] std::optional<std::vector<FindEqmInfo>> getGuideFashionInfos(int fashionId);
    // The same two better-gear answers in the bag's terms (its HeroSteps).
    [[nodiscard]] std::vector<ItemManager::BetterEqmGuide> betterGuidesForBag(int stand, int slot);
    [[nodiscard]] std::optional<ItemManager::BetterEqmGuide> betterGuideForBag(int targetBaseId);
    // The better-gear bucket of a team level.
    [[nodiscard]] static int betterEqmBucket(int teamLevel);

    // --- gear on team positions -------------------------------------------------------------------------------

    // Loads the gear of the six team positions: every position is emptied first, the pieces are built with hero
    // id 0 and then stamped from the normal formation; raises InitBattleHeroEqm.
    void setHeroAllEqms(const StandEqms& eqms);
    void resetEqmHeroId();
    [[nodiscard]] bool isEqmLoaded() const { return is_int_all_eqm; }
    // The gear of the position the hero holds in the formation; nothing off the battle line.
    [[nodiscard]] EquipListVo* getBattleHeroEqmList(int heroId, TeamType type = TeamType::Normal);
    [[nodiscard]] EquipListVo* getPosEqmList(int pos);
    // The red-dot status of the positions: position to slot to normal 0, add 1 or up 2.
    void initInitBattleEqmStatus();
    [[nodiscard]] const std::map<int, std::map<int, int>>& getEqmStatus() const { return battle_eqm_status; }
    void UpdateSingleBattleEqmStatus(const Item& worn);
    void excBattleEqmStatus(int stand, int slot, int heroId1, int heroId2);
    // Wears a bag piece, or an outfit (slot 100 or 101; outfit id 0 takes it off); another hero's piece is
    // exchanged.
    void sendHeroEqmOnReq(int heroId, int location, const Item& item);
    void onGetHeroEqmOnRsp(const pb::hero_eqm_on_rsp& reply);
    void onEqmSwitchRsp(const pb::hero_eqm_switch_rsp& reply);
    // Asks for the gear of the positions while none has been loaded. Nothing sends it: the gear comes with the
    // role snapshot.
    void sendHeroAllEqmReq();
    void onGetHeroAllEqmRsp(const pb::hero_all_eqm_rsp& reply);
    [[nodiscard]] int findFitHeroToEqmOn(const Item& item);

    // What the bag asks of the heroes (its HeroSteps).
    [[nodiscard]] bool holdsBattlePosition(int heroId);
    [[nodiscard]] std::shared_ptr<Item> battleSlotItem(int heroId, int slot);
    void setBattleSlotItem(int heroId, int slot, std::shared_ptr<Item> item);
    [[nodiscard]] int soulStoneHero(int soulStoneId) { return findHeroByGemId(soulStoneId).value_or(0); }
    [[nodiscard]] int heroLevel(int heroId);
    void applyHeroRecord(const pb::hero_info& record);

    // The holdings push and a gear repair: the store of worn items is emptied (worn outfits' slot items stay),
    // the position gear loaded again and, once built, the status table rebuilt.
    void reloadHeroAllEqms(const StandEqms& eqms);
    // Attached changes, when their hero record is filled: heroes added, then heroes' base records.
    void applyExtHeroes(const pb::ext_info& ext);
    // The snapshot's gear, after the formations (the status table is built at a later step).
    void applySnapshotEqms(const pb::role_info_rsp& snapshot);

    static constexpr const char* kHeroIconPlist = "ui/common/hero_icon.plist";
    static constexpr const char* kHeroIconTexture = "ui/common/hero_icon.pvr.ccz";
    static constexpr const char* kSkillIconPlist = "ui/common/skill_icon.plist";
    static constexpr const char* kSkillIconTexture = "ui/common/skill_icon.pvr.ccz";

private:
    friend base::Singleton<HeroManager>;
    HeroManager();
    void readOnce();
    void addEvent();
    // Base plus growth for the level, scaled by the star ratios but for the flat flags.
    [[nodiscard]] AttrMap scaledOwnAttr(int baseId, int level, int stars);
    void onBagAddNewEqm(const std::shared_ptr<Item>& item);
    void onGameStar();
    void raiseEntry(int pos, int slot, int result);
    void compareIntoStatus(const Item& candidate);
    [[nodiscard]] int playerSex() const;

    bool _read = false;
    bool _isHeroListInit = false;
    std::map<int, HeroInfo> HeroInfoDic;  // every configured hero, owned or not, by base id
    std::map<int, HeroBaseAttr> base_attr_Dic;
    std::map<int, HeroGrowAttr> grow_attr_Dic;
    std::map<int, int> lev_up_dic;
    std::map<int, UpgradeCost> upgrade_cost_dic;
    std::map<int, std::vector<ActStep>> hero_act_list;
    std::map<int, int> hero_skill_eff_data;
    std::map<int, int> soul_stone_list;  // soul stone base id to hero base id
    std::map<int, bool> _attrChanged;
    base::Callback<std::vector<common::hero::NamedAttrs>()> _guildSkillAttrs;
    base::Callback<std::vector<AttrMap>()> _albumAttrs;

    // Outfits: hero, then outfit id, then sex as text; item base id "_" sex; outfit id "_" sex.
    std::map<int, std::map<int, std::map<std::string, HeroFashionData>>> _fashionDataDict;
    std::map<std::string, const HeroFashionData*> _fashionDataDict2;
    std::map<std::string, const HeroFashionData*> _fashionDataDict3;
    std::map<int, std::map<int, FashionGrowData>> _fashionGrowDict;
    std::map<int, std::string> _attrDescDict;

    // Gear on the six team positions, and its red-dot status.
    std::map<int, EquipListVo> battle_hero_eqm_list;
    bool is_int_all_eqm = false;
    bool _eqmStatusReady = false;
    std::map<int, std::map<int, int>> battle_eqm_status;
    // The obtain guides, by the key of each sheet.
    bool read_find_eqm_data = false;
    std::map<std::pair<int, int>, std::vector<FindEqmInfo>> _eqmGuides;  // (stand, slot)
    std::map<int, std::vector<FindEqmInfo>> _soulStoneGuides;
    std::map<int, std::vector<FindEqmInfo>> _betterEqmGuides;  // bucket
    std::map<int, FindEqmInfo> _betterEqmByTarget;
    std::map<int, std::vector<FindEqmInfo>> _upgradeResGuides;
    std::map<int, std::vector<FindEqmInfo>> _petFeedGuides;
    std::map<int, std::vector<FindEqmInfo>> _guardGuides;
    std::map<int, std::vector<FindEqmInfo>> _fashionGuides;
};

}  // namespace model

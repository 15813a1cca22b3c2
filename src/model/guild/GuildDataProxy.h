#pragma once
// The guild's one store on the client: every guild list keyed by what its callers hold (guild id, role key, skill
// id, boss id), the hall's and the war's single records, the guild red-dot flags, and the few operations that work
// on the stored data alone (the learnable skills, the player's learned skills from the role snapshot, pushed boss
// hit points, the boss reset, and closing every guild window when the player loses the guild). The replies fill
// it, the windows read it; leaving the guild empties nothing, the next replies replace what they cover.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Run.h"
#include "common/hero/HeroAttrRules.h"
#include "model/core/SkillVO.h"
#include "model/guild/GuildFightData.h"
#include "model/guild/GuildVo.h"
#include "model/hero/HeroHpVo.h"

namespace pb {
class boss_info;
}

namespace model {

// For compatibility with the shared guild icon widget.
using GuildIconVo = OrganizIconVo;

// The war's lists, records and phase logic are its GuildFightData part.
class GuildDataProxy : public base::Singleton<GuildDataProxy>, public GuildFightData {
public:
    // --- the join list, the find result and all guilds ---
    [[nodiscard]] static GuildVo createGuildVo() { return {}; }
    void setGuildVo(GuildVo vo) { organizVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildVo* getGuildVoById(int id) { return find(organizVoList, id); }
    [[nodiscard]] std::map<int, GuildVo>& getGuildVoList() { return organizVoList; }
    void clearGuildVoList() { organizVoList.clear(); }
    void setFindGuildVo(GuildVo vo) { findGuildVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildVo* getFindGuildVoById(int id) { return find(findGuildVoList, id); }
    [[nodiscard]] std::map<int, GuildVo>& getFindGuildVoList() { return findGuildVoList; }
    void clearFindGuildVoList() { findGuildVoList.clear(); }
    void setGuildViewVo(GuildVo vo) { guildViewVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildVo* getGuildViewVoById(int id) { return find(guildViewVoList, id); }
    [[nodiscard]] std::map<int, GuildVo>& getGuildViewVoList() { return guildViewVoList; }
    void clearGuildViewVoList() { guildViewVoList.clear(); }

    // --- members and applicants, by role key ---
    [[nodiscard]] static GuildPlayerVo createPlayerVo() { return {}; }
    void setPlayerVo(GuildPlayerVo vo) { playerVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildPlayerVo* getPlayerVoById(const std::string& key) { return find(playerVoList, key); }
    [[nodiscard]] std::map<std::string, GuildPlayerVo>& getPlayerVoList() { return playerVoList; }
    void removePlayerVoById(const std::string& key) { playerVoList.erase(key); }
    void clearPlayerVoList() { playerVoList.clear(); }
    [[nodiscard]] static GuildApplyVo createApplyVo() { return {}; }
    void setApplyVo(GuildApplyVo vo) { applyVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildApplyVo* getApplyVoById(const std::string& key) { return find(applyVoList, key); }
    [[nodiscard]] std::map<std::string, GuildApplyVo>& getApplyVoList() { return applyVoList; }
    void removeApplyVoById(const std::string& key) { applyVoList.erase(key); }
    void clearApplyVoList() { applyVoList.clear(); }

    // --- bosses ---
    [[nodiscard]] static GuildBossVo createBossVo() { return {}; }
    void setBossVo(GuildBossVo vo) { bossVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildBossVo* getBossVoById(int id) { return find(bossVoList, id); }
    [[nodiscard]] std::map<int, GuildBossVo>& getBossVoList() { return bossVoList; }
    // The bosses' ids in ascending order: the boss at idx i is entry i - 1.
    [[nodiscard]] const std::vector<int>& getBossVoTblList() const { return bossVoTblList; }
    void setBossVoTblList(std::vector<int> ids) { bossVoTblList = std::move(ids); }
    [[nodiscard]] GuildBossVo* getBossVoByIdx(int idx);
    // The boss that the boss window shows, by its idx (1 until the window sets another).
    int showBossIdx = 1;

    // --- auction ---
    [[nodiscard]] static GuildAuctionVo createAuctionVo() { return {}; }
    void setAuctionVo(GuildAuctionVo vo) { auctionVoList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildAuctionVo* getAuctionVoById(int id) { return find(auctionVoList, id); }
    [[nodiscard]] std::map<int, GuildAuctionVo>& getAuctionVoList() { return auctionVoList; }
    void clearAuctionVoList() { auctionVoList.clear(); }
    void setMyAuctionVo(GuildAuctionVo vo) { myAuctionVoList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] GuildAuctionVo* getMyAuctionVoById(int id) { return find(myAuctionVoList, id); }
    [[nodiscard]] std::map<int, GuildAuctionVo>& getMyAuctionVoList() { return myAuctionVoList; }
    void clearMyAuctionVoList() { myAuctionVoList.clear(); }
    [[nodiscard]] static GuildAuctionDataVo createAuctionDataVo() { return {}; }
    void setAuctionDataVo(GuildAuctionDataVo vo) { auctionDataVoList.insert_or_assign(vo.base_id, vo); }
    [[nodiscard]] GuildAuctionDataVo* getAuctionDataVoById(int id) { return find(auctionDataVoList, id); }
    [[nodiscard]] std::map<int, GuildAuctionDataVo>& getAuctionDataVoList() { return auctionDataVoList; }
    [[nodiscard]] static GuildRecordVo createRecordVo() { return {}; }
    void setGuildRecordVo(GuildRecordVo vo) { guildRecordVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildRecordVo* getGuildRecordVoById(int id) { return find(guildRecordVoList, id); }
    [[nodiscard]] std::map<int, GuildRecordVo>& getGuildRecordVoList() { return guildRecordVoList; }
    void setMyRecordVo(GuildRecordVo vo) { myRecordVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildRecordVo* getMyRecordVoById(int id) { return find(myRecordVoList, id); }
    [[nodiscard]] std::map<int, GuildRecordVo>& getMyRecordVoList() { return myRecordVoList; }
    void clearAuctionRecordVoList() {
        myRecordVoList.clear();
        guildRecordVoList.clear();
    }

    // --- skills: the configured rows by id and level, the guild's levels, the player's learned levels ---
    [[nodiscard]] static GuildSkillVo createSkillVo() { return {}; }
    void setSkillDescVo(GuildSkillVo vo) { skillDescVoList[vo.id].insert_or_assign(vo.lev, std::move(vo)); }
    [[nodiscard]] const GuildSkillVo* getSkillDescVoById(int id, int lev) const;
    [[nodiscard]] const std::map<int, std::map<int, GuildSkillVo>>& getSkillDescVoList() const {
        return skillDescVoList;
    }
    void setGuildSkillVo(GuildSkillVo vo) { skillGuildVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildSkillVo* getGuildSkillVoById(int id) { return find(skillGuildVoList, id); }
    [[nodiscard]] std::map<int, GuildSkillVo>& getGuildSkillVoList() { return skillGuildVoList; }
    void clearGuildSkillVoList() { skillGuildVoList.clear(); }
    void setMeSkillVo(GuildSkillVo vo) { skillMeVoList.insert_or_assign(vo.id, std::move(vo)); }
    [[nodiscard]] GuildSkillVo* getMeSkillVoById(int id) { return find(skillMeVoList, id); }
    [[nodiscard]] const std::map<int, GuildSkillVo>& getMeSkillVoList() const { return skillMeVoList; }
    void setSkillPassiveVo(SkillPassiveVO vo) {
        _passiveSkillDataDict[vo.id].insert_or_assign(vo.level, std::move(vo));
    }
    // The passive record of a guild skill at a level; nothing for a skill or level not configured.
    [[nodiscard]] const SkillPassiveVO* getSkillPassiveVoByLev(int id, int lev) const;
    // The passive records of the skills learned, at their levels, for the heroes' final attributes.
    [[nodiscard]] std::vector<common::hero::NamedAttrs> learnedSkillAttrs() const;
    [[nodiscard]] const std::map<int, std::map<int, SkillPassiveVO>>& getSkillPassiveVoList() const {
        return _passiveSkillDataDict;
    }

    // --- configuration ---
    [[nodiscard]] static OrganizIconVo createIconVo() { return {}; }
    void setIconVo(OrganizIconVo vo) { iconVoList.insert_or_assign(vo.id, std::move(vo)); }
    // The logo of that id; nothing for an id the guild table lacks.
    [[nodiscard]] const OrganizIconVo* getIconVoById(int id) const;
    [[nodiscard]] const std::map<int, OrganizIconVo>& getIconVoList() const { return iconVoList; }
    [[nodiscard]] static GuildLevupCostVo createLevupCostVo() { return {}; }
    void setLevupCostVo(GuildLevupCostVo vo) { levupCostVoList.insert_or_assign(vo.lev, vo); }
    [[nodiscard]] const GuildLevupCostVo* getLevupCostVoById(int lev) const { return find(levupCostVoList, lev); }
    [[nodiscard]] const std::map<int, GuildLevupCostVo>& getLevupCostVoList() const { return levupCostVoList; }
    [[nodiscard]] static GuildLevLimitVo createLevLimitVo() { return {}; }
    void setLevLimitVo(GuildLevLimitVo vo) { levLimitVoList.insert_or_assign(vo.lev, vo); }
    [[nodiscard]] const GuildLevLimitVo* getLevLimitVoById(int lev) const { return find(levLimitVoList, lev); }
    [[nodiscard]] const std::map<int, GuildLevLimitVo>& getLevLimitVoList() const { return levLimitVoList; }
    [[nodiscard]] static GuildMailCostVo createMailCostVo() { return {}; }
    void setMailCostVo(GuildMailCostVo vo) { mailCostVoList.insert_or_assign(vo.cout, vo); }
    [[nodiscard]] const GuildMailCostVo* getMailCostVoById(int cout) const { return find(mailCostVoList, cout); }
    [[nodiscard]] const std::map<int, GuildMailCostVo>& getMailCostVoList() const { return mailCostVoList; }
    [[nodiscard]] static GuildDonateCostVo createDonateCostVo() { return {}; }
    void setDiamonDonateCostVo(GuildDonateCostVo vo) { donateDiamonCostVoList.insert_or_assign(vo.cout, vo); }
    [[nodiscard]] const GuildDonateCostVo* getDiamonDonateCostVoById(int cout) const {
        return find(donateDiamonCostVoList, cout);
    }
    [[nodiscard]] const std::map<int, GuildDonateCostVo>& getDiamonDonateCostVoList() const {
        return donateDiamonCostVoList;
    }
    [[nodiscard]] static GuildQuickJoinVo createQuickJoinVo() { return {}; }
    void setQuickJoinVo(GuildQuickJoinVo vo) { quickJoinVoList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] const GuildQuickJoinVo* getQuickJoinVoById(int id) const { return find(quickJoinVoList, id); }
    [[nodiscard]] const GuildQuickJoinVo* getQuickJoinVoByLev(int lev) const;
    [[nodiscard]] const std::map<int, GuildQuickJoinVo>& getQuickJoinVoList() const { return quickJoinVoList; }
    [[nodiscard]] static GuildFightCheerVo createFightCheerVo() { return {}; }
    void setFightCheerVo(GuildFightCheerVo vo) { fightCheerVoList.insert_or_assign(vo.id, vo); }
    [[nodiscard]] const GuildFightCheerVo* getFightCheerVoById(int id) const { return find(fightCheerVoList, id); }
    [[nodiscard]] const std::map<int, GuildFightCheerVo>& getFightCheerVoList() const { return fightCheerVoList; }
    [[nodiscard]] static GuildFightColdVo createCombatColdVo() { return {}; }
    void setCombatColdVo(GuildFightColdVo vo) { guildCombatColdList.insert_or_assign(vo.combat_num, vo); }
    [[nodiscard]] const GuildFightColdVo* getCombatColdVoById(int n) const { return find(guildCombatColdList, n); }
    [[nodiscard]] const std::map<int, GuildFightColdVo>& getCombatColdVoList() const { return guildCombatColdList; }

    // --- single records ---
    [[nodiscard]] GuildVo& getGuildSceneVo() { return _guildScene; }
    [[nodiscard]] GuildDonatePanelVo& getDonatePanelVo() { return _donatePanel; }
    [[nodiscard]] WorshipChoiceVo& getWorshipChoiceVo() { return _worshipChoice; }
    [[nodiscard]] GivePhysicalVo& getGivePhysicalVo() { return _givePhysical; }
    [[nodiscard]] WorshopDescVo& getWorshipDescVo();
    [[nodiscard]] GuildFightGlorySceneVo& getFightGlorySceneVo() { return _glorySceneVo; }
    [[nodiscard]] GuildFightSceneVo& getGuildFightSceneVo() { return _fightScene; }
    [[nodiscard]] GuildFightScoreViewVo& getFightScoreViewVo() { return _scoreView; }

    // --- operations ---
    // Files the player's learned guild skills of the role's guild record.
    void makeMeGuildSkillBySvr();
    // Pushed boss hit points and the shown boss's damage ranking; raises the three boss events.
    void makeGuildBossHpBySvr(const pb::boss_info& boss);
    // Every boss back to its base hit points, inactive, not reset today, without a kill time.
    void cleanBossData();
    // The bosses' defeats are a guild's: when the guild whose boss list is read changes, a former guild's
    // kills are forgotten.
    void noteBossGuild(int guildId);
    [[nodiscard]] bool isCanLearnSkill();
    [[nodiscard]] std::map<int, std::string> getCanLearnSkillTbl();
    // Closes every guild window without reopening any, clears the guild's name and tells the player. Callers
    // set the guild id to 0 first.
    void closeAllGuildView();
    // True while closeAllGuildView runs: windows that reopen the hall when they close do not then.
    [[nodiscard]] bool isClosingAll() const { return _closingAll; }
    // A base hit points lookup for the bosses (the monster table's); set by the configuration reader.
    std::function<double(int)> bossBaseHp;

    // The town's 30 s check of the war's schedule (runGuildFightSchedule).
    static void progressSchedule() { getInstance().runGuildFightSchedule(); }

private:
    friend base::Singleton<GuildDataProxy>;
    GuildDataProxy() = default;

    std::map<int, GuildVo> organizVoList;
    std::map<int, GuildVo> findGuildVoList;
    std::map<int, GuildVo> guildViewVoList;
    std::map<std::string, GuildPlayerVo> playerVoList;
    std::map<std::string, GuildApplyVo> applyVoList;
    std::map<int, GuildBossVo> bossVoList;
    std::vector<int> bossVoTblList;
    std::map<int, GuildAuctionVo> auctionVoList;
    std::map<int, GuildAuctionVo> myAuctionVoList;
    std::map<int, GuildAuctionDataVo> auctionDataVoList;
    std::map<int, GuildRecordVo> guildRecordVoList;
    std::map<int, GuildRecordVo> myRecordVoList;
    std::map<int, std::map<int, GuildSkillVo>> skillDescVoList;
    std::map<int, GuildSkillVo> skillGuildVoList;
    std::map<int, GuildSkillVo> skillMeVoList;
    std::map<int, std::map<int, SkillPassiveVO>> _passiveSkillDataDict;
    std::map<int, OrganizIconVo> iconVoList;
    std::map<int, GuildLevupCostVo> levupCostVoList;
    std::map<int, GuildLevLimitVo> levLimitVoList;
    std::map<int, GuildMailCostVo> mailCostVoList;
    std::map<int, GuildDonateCostVo> donateDiamonCostVoList;
    std::map<int, GuildQuickJoinVo> quickJoinVoList;
    std::map<int, GuildFightCheerVo> fightCheerVoList;
    std::map<int, GuildFightColdVo> guildCombatColdList;

    GuildVo _guildScene;
    GuildDonatePanelVo _donatePanel;
    WorshipChoiceVo _worshipChoice;
    GivePhysicalVo _givePhysical;
    std::optional<WorshopDescVo> _worshipDesc;

    bool _closingAll = false;
    int _bossGuildId = 0;
};

}  // namespace model

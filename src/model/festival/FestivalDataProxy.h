#pragma once
// What the client knows of the holiday events from the table and the server: the festivals, their entries with
// the player's progress in each, the reward records of every kind, the energy bonus, and the red-dot and icon
// state of each festival. It decides which rewards can be claimed and whether an entry runs; the holiday window,
// its views and rows read everything they show from here.
//
// The table reader fills it once a run (saveRewardInfo); the progress reply of FestivalNetTask replaces the
// player's progress entry by entry (makeFestivalInfos), and the claim replies change single fields of it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Run.h"
#include "model/festival/FestivalVo.h"
#include "protocol/activitie.pb.h"

namespace model {

class FestivalDataProxy : public base::Singleton<FestivalDataProxy> {
public:
    using HolidayList = google::protobuf::RepeatedPtrField<pb::holiday_info>;
    using RewardRecords = std::map<int, FestivalRewardPtr>;
    ~FestivalDataProxy();

    // --- records ---------------------------------------------------------------------------------------------
    [[nodiscard]] static FestivalMenuVo createMenuItemVo() { return {}; }
    [[nodiscard]] static FestivalVo createFestivalVo() { return {}; }
    [[nodiscard]] static std::shared_ptr<FestivalRechargeItemVo> createRechargeItemVo();
    [[nodiscard]] static std::shared_ptr<FestivalEnchantItemVo> createEnchantItemVo();
    [[nodiscard]] static std::shared_ptr<FestivalExchangeItemVo> createExchangeItemVo();
    [[nodiscard]] static std::shared_ptr<FestivalFirstChargeItemVo> createFirstChargeItemVo();
    [[nodiscard]] static std::shared_ptr<FestivalRecostItemVo> createRecostItemVo();
    [[nodiscard]] static std::shared_ptr<FestivalCircChargeItemVo> createCircChargeItemVo();
    [[nodiscard]] static std::shared_ptr<FestivalGemLevupItemVo> createGemLevupItemVo();
    [[nodiscard]] static std::shared_ptr<FestivalEmptyItemVo> createEmptyItemVo();

    // Stores the entry under its id and under its festival-and-kind text; a later entry of the same festival and
    // kind takes that text over, so that only it hears the server's progress.
    void setMenuItemVo(const FestivalMenuVo& vo);
    [[nodiscard]] FestivalMenuVo* getMenuItemVoById(int id);
    [[nodiscard]] FestivalMenuVo* getMenuItemVoByActId(int festivalId, int kindId);
    [[nodiscard]] std::map<int, std::shared_ptr<FestivalMenuVo>>& getMenuItemVoList() { return menuItemVoList; }
    [[nodiscard]] std::map<int, FestivalVo>& getFestivalVoList() { return festivalVoList; }
    void setFestivalVo(const FestivalVo& vo) { festivalVoList[vo.festival_id] = vo; }
    [[nodiscard]] std::map<int, RewardRecords>& getAllRewardList() { return allRewardList; }
    // The festival's entries, by id.
    [[nodiscard]] std::vector<FestivalMenuVo*> getMenuListByFestivalId(int festivalId);
    // The festival's menu in order: by place, then by entry id so that equal places keep one order.
    [[nodiscard]] std::vector<FestivalViewSort> getViewSortList(int festivalId);
    void addViewSort(const FestivalViewSort& entry) { viewSortList.push_back(entry); }
    // A kind's records, which every entry of that kind shows; an empty list for a kind without records.
    [[nodiscard]] const RewardRecords& getRewardListById(int kindId) const;
    [[nodiscard]] FestivalRewardPtr getRewardListItemById(int kindId, int key) const;
    // Stores a record in its kind's list, replacing one of the same key.
    void setRewardItem(int kindId, FestivalRewardPtr record);

    // --- claim tests, by entry id --------------------------------------------------------------------------
    [[nodiscard]] bool isCanGetFirstCharge(int id);
    [[nodiscard]] bool isCanGetRecharge(int id);
    [[nodiscard]] bool isCanGetCircRecharge(int id);
    [[nodiscard]] bool isCanGetRecost(int id);
    [[nodiscard]] bool isCanGetEnchant(int id);
    [[nodiscard]] bool isCanGetExchange(int id);
    // The claim test of the entry's kind; kinds without one are never claimable.
    [[nodiscard]] bool isCanGet(int id);
    // Whether the entry runs now, by the server's clock; false for an id without entry.
    [[nodiscard]] bool isValidFestival(int id);

    // --- the festival's icon and red dot ---------------------------------------------------------------------
    // Marks each festival none of whose entries runs, and tells the HUD to hide or show the festival icon.
    void isShowFestivalIcon();
    // Marks each festival with something to claim, and tells the HUD of the festival's red dot.
    void isShowNewsTips();
    [[nodiscard]] const std::map<int, int>& getCurIconsTarget() const { return curIconsTarget; }
    [[nodiscard]] const std::map<int, int>& getCurTipsTarget() const { return curTipsTarget; }

    // --- the player's progress -------------------------------------------------------------------------------
    // Reads the table (once a run) and keeps the progress list for delayExcFestivalInfos.
    void saveRewardInfo(const HolidayList& holidays);
    // Applies the kept progress list; nothing while none is kept.
    void delayExcFestivalInfos();
    // Replaces the progress of every entry that the list names; the others keep theirs.
    void makeFestivalInfos(const HolidayList& holidays);

    // --- the holiday energy bonus ----------------------------------------------------------------------------
    [[nodiscard]] int getPhysicalAddition() const { return physical_addition; }
    void setPhysicalAddition(int addition) { physical_addition = addition; }
    // base, plus the bonus while an energy entry runs.
    [[nodiscard]] int getFestivalGetPhysicalAddition(int base);
    // The text with every "60点" made the boosted amount while an energy entry runs; else the text unchanged.
    [[nodiscard]] std::string getFestivalGetPhysicalDesc(const std::string& text, int base);

    // Forgets everything the model holds, as a model made anew: entries, festivals, records, progress, icon and
    // red-dot state and the energy bonus. The table is read once a run, so nothing fills it again.
    void destoryInstance();

    // The entry that the player last picked in the open window.
    std::optional<int> curShowViewKey;

private:
    friend base::Singleton<FestivalDataProxy>;
    FestivalDataProxy();

    [[nodiscard]] bool anyPhysicalRunning();

    std::vector<FestivalViewSort> viewSortList;
    std::map<int, std::shared_ptr<FestivalMenuVo>> menuItemVoList;
    std::map<std::string, std::shared_ptr<FestivalMenuVo>> menuItemVoDic;
    std::map<int, FestivalVo> festivalVoList;
    std::map<int, RewardRecords> allRewardList;
    std::map<int, int> curTipsTarget;
    std::map<int, int> curIconsTarget;
    // Without an energy row the bonus is nothing.
    int physical_addition = 0;
    std::optional<HolidayList> festival_infos;
};

}  // namespace model

#pragma once
// What the client knows of the reward centre from login to logout: the rewards that the activity table configures
// for each kind, which of them the player has claimed, the total login days, the six cards of the login card flip,
// the growth fund, and the heroes that the first-charge reward brought. It decides the HUD's activity button (shown
// once the model is applied), its red dot and its picture, and the validity text of each tab.
//
// The role snapshot hands the activity record over (saveRewardInfo); the town's start applies it
// (makeRewardBySvr); the replies of RewardNetTask, the attached login-day change, a team level-up and the sign-in
// claim keep it up to date.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Run.h"
#include "model/core/LotteryRecords.h"
#include "model/reward/RewardVo.h"
#include "protocol/common_2.pb.h"

namespace model {

class RewardDataProxy : public base::Singleton<RewardDataProxy> {
public:
    // What the red dot asks of the sign-in, which lies above the reward centre; the reward's registration fills
    // it in. Unset, no sign-in claim waits.
    struct Steps {
        base::Callback<bool()> signClaimWaiting;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }

    // --- from the server -------------------------------------------------------------------------------------
    // Keeps the activity record of the role snapshot; it is applied when the town starts.
    void saveRewardInfo(const pb::activitie_info& activitie) { _activitie = activitie; }
    // Reads the table (once a run), applies the kept record, deals the six cards anew, shows the activity button
    // with its red dot, and makes the requests' singleton so that its replies are heard.
    void makeRewardBySvr();
    // The attached login-day change of any reply.
    void applyExtLoginDays(int day);

    // --- records ---------------------------------------------------------------------------------------------
    [[nodiscard]] RewardLoginItemVo createRegistRewardVo() const { return {}; }
    void setRegistRewardVo(const RewardLoginItemVo& vo) { registItemVoList[vo.id] = vo; }
    [[nodiscard]] RewardLoginItemVo* getRegistRewardVoById(int id) { return find(registItemVoList, id); }
    [[nodiscard]] std::map<int, RewardLoginItemVo>& getRegistRewardVoList() { return registItemVoList; }

    [[nodiscard]] RewardLoginItemVo createFirstChargeRewardVo() const { return {}; }
    void setFirstChargeRewardVo(const RewardLoginItemVo& vo) { firstChargeItemVoList[vo.id] = vo; }
    [[nodiscard]] RewardLoginItemVo* getFirstChargeRewardVoById(int id) { return find(firstChargeItemVoList, id); }
    [[nodiscard]] std::map<int, RewardLoginItemVo>& getFirstChargeRewardVoList() { return firstChargeItemVoList; }

    [[nodiscard]] RewardLoginItemVo createLoginRewardVo() const { return {}; }
    void setLoginRewardVo(const RewardLoginItemVo& vo) { loginItemVoList[vo.day] = vo; }
    [[nodiscard]] RewardLoginItemVo* getLoginRewardVoById(int day) { return find(loginItemVoList, day); }
    [[nodiscard]] std::map<int, RewardLoginItemVo>& getLoginRewardVoList() { return loginItemVoList; }

    [[nodiscard]] RewardLevupItemVo createLevupRewardVo() const { return {}; }
    void setLevupRewardVo(const RewardLevupItemVo& vo) { levupItemVoList[vo.lev] = vo; }
    [[nodiscard]] RewardLevupItemVo* getLevupRewardVoById(int lev) { return find(levupItemVoList, lev); }
    [[nodiscard]] std::map<int, RewardLevupItemVo>& getLevupRewardVoList() { return levupItemVoList; }

    [[nodiscard]] RewardQuickupItemVo createQuickupRewardVo() const { return {}; }
    void setQuickupRewardVo(const RewardQuickupItemVo& vo) { quickupItemVoList[vo.id] = vo; }
    [[nodiscard]] RewardQuickupItemVo* getQuickupRewardVoById(int id) { return find(quickupItemVoList, id); }
    [[nodiscard]] std::map<int, RewardQuickupItemVo>& getQuickupRewardVoList() { return quickupItemVoList; }

    [[nodiscard]] RewardArenaItemVo createArenaRewardVo() const { return {}; }
    void setArenaRewardVo(const RewardArenaItemVo& vo) { arenaItemVoList[vo.id] = vo; }
    [[nodiscard]] RewardArenaItemVo* getArenaRewardVoById(int id) { return find(arenaItemVoList, id); }
    [[nodiscard]] std::map<int, RewardArenaItemVo>& getArenaRewardVoList() { return arenaItemVoList; }

    [[nodiscard]] RewardMenuItemVo createMenuItemVo() const { return {}; }
    void setMenuItemVo(const RewardMenuItemVo& vo) { menuItemVoList[vo.id] = vo; }
    [[nodiscard]] RewardMenuItemVo* getMenuItemVoById(int id) { return find(menuItemVoList, id); }
    [[nodiscard]] std::map<int, RewardMenuItemVo>& getMenuItemVoList() { return menuItemVoList; }

    [[nodiscard]] RewardFundItemVo createFundItemVo() const { return {}; }
    void setFundItemVo(const RewardFundItemVo& vo) { fundItemVoList[vo.lev] = vo; }
    [[nodiscard]] RewardFundItemVo* getFundItemVoById(int lev) { return find(fundItemVoList, lev); }
    [[nodiscard]] std::map<int, RewardFundItemVo>& getFundItemVoList() { return fundItemVoList; }

    [[nodiscard]] RewardLotteryItemVo createLotteryRewardVo() const { return {}; }
    void setLotteryRewardVo(const RewardLotteryItemVo& vo) { lotteryItemList[vo.id] = vo; }
    [[nodiscard]] RewardLotteryItemVo* getLotteryRewardVoById(int id) { return find(lotteryItemList, id); }
    [[nodiscard]] std::map<int, RewardLotteryItemVo>& getLotteryVoList() { return lotteryItemList; }

    // The view records, each made on its first call.
    RewardRegistViewVo& getRegistViewVo() { return made(_registView); }
    RewardLoginViewVo& getLoginViewVo() { return made(_loginView); }
    RewardLevupViewVo& getLevupViewVo() { return made(_levupView); }
    RewardLotteryViewVo& getLotteryViewVo() { return made(_lotteryView); }
    RewardQuickupViewVo& getQuickupViewVo() { return made(_quickupView); }
    RewardArenaViewVo& getArenaViewVo() { return made(_arenaView); }
    RewardFundViewVo& getFundViewVo() { return made(_fundView); }
    // Whether the kind has a view record: kinds 1 to 6 do, the others none.
    [[nodiscard]] static bool getViewVoByName(int kind) { return kind >= 1 && kind <= 6; }

    // The tabs in menu order (sorted by their place, then by kind so that equal places keep one order).
    std::vector<RewardViewSort>& getViewSortList();
    void addViewSort(RewardViewSort entry) { viewSortList.push_back(entry); }

    // --- queries ---------------------------------------------------------------------------------------------
    [[nodiscard]] bool hasGetRegistReward() const { return _hasGetRegistReward == 1; }
    [[nodiscard]] bool hasGetLoginReward() const;
    [[nodiscard]] bool hasGetLevupReward() const;
    [[nodiscard]] bool hasGetLotteryReward() const;
    [[nodiscard]] bool hasGetFundReward() const;
    [[nodiscard]] bool isCanGetLogin() const;
    [[nodiscard]] bool isCanGetLevup() const;
    [[nodiscard]] bool isCanGetLottery() const;
    [[nodiscard]] bool isCanGetFund() const;
    [[nodiscard]] int getTotalLoginDay() const { return _totalLoginDay; }
    [[nodiscard]] int getOpenDay() const { return open_day; }
    [[nodiscard]] std::vector<LotteryRewardVo>& getFirstChargeGetHeroList() { return firstChargeGetHeroList; }
    // The claimed gold total of the card flip: the cards' values, a card still closed counting 0.
    [[nodiscard]] int lotteryTotal() const;

    // --- the HUD's activity button ---------------------------------------------------------------------------
    // Shows the button (it stays until logout once the model is applied).
    void isShowActivityIcon();
    // Puts its red dot while a login, level, card or fund reward, or a sign-in, waits; else takes it away.
    void isShowNewsTips();
    // The button's picture: the opening-week one up to the zone's seventh day, the usual one after.
    [[nodiscard]] static std::string getCurActivityBtnRes();

    // --- validity --------------------------------------------------------------------------------------------
    // The text of a validity ("1-7" in open days, or two date-times joined by "_") and whether a countdown runs.
    [[nodiscard]] std::pair<std::string, bool> makeValidLeftTime(const std::string& validTime) const;
    // For the advert only: whether its date pair holds now.
    [[nodiscard]] bool checkValidActivity(int kind);

    // --- state that the replies and the windows write --------------------------------------------------------
    int _hasGetRegistReward = 0;
    int _totalLoginDay = 0;
    int open_day = 0;
    std::optional<int> curShowViewKey;
    // Readers of the table fill these through the setters; the reader also needs to reach them whole.
    std::map<int, RewardLoginItemVo> registItemVoList;
    std::map<int, RewardLoginItemVo> firstChargeItemVoList;
    std::map<int, RewardMenuItemVo> menuItemVoList;
    std::map<int, RewardLoginItemVo> loginItemVoList;
    std::map<int, RewardLevupItemVo> levupItemVoList;
    std::map<int, RewardLotteryItemVo> lotteryItemList;
    std::map<int, RewardQuickupItemVo> quickupItemVoList;
    std::map<int, RewardArenaItemVo> arenaItemVoList;
    std::map<int, RewardFundItemVo> fundItemVoList;
    std::vector<RewardViewSort> viewSortList;

private:
    friend base::Singleton<RewardDataProxy>;
    RewardDataProxy() = default;

    template <class V>
    static V* find(std::map<int, V>& list, int key) {
        auto it = list.find(key);
        return it == list.end() ? nullptr : &it->second;
    }
    template <class V>
    static V& made(std::optional<V>& slot) {
        if (!slot) slot.emplace();
        return *slot;
    }

    Steps _steps;
    pb::activitie_info _activitie;
    std::optional<RewardRegistViewVo> _registView;
    std::optional<RewardLoginViewVo> _loginView;
    std::optional<RewardLevupViewVo> _levupView;
    std::optional<RewardLotteryViewVo> _lotteryView;
    std::optional<RewardQuickupViewVo> _quickupView;
    std::optional<RewardArenaViewVo> _arenaView;
    std::optional<RewardFundViewVo> _fundView;
    // The hero reveals still to show after the first-charge reward, first to show first.
    std::vector<LotteryRewardVo> firstChargeGetHeroList;
};

}  // namespace model

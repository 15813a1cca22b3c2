#pragma once
// The monthly sign-in as the server last told it: the month's days with their rewards, VIP conditions and states,
// the count of days signed, and the flags that say when the month must be asked again (at the first showing and
// after each 05:00 reset), when the grid must be drawn again (after a VIP change) and whether a claim waits (the
// red dot). The n-th sign-in of a month claims the n-th day's reward, whatever the date.

#include <cstdint>
#include <map>
#include <optional>

#include "base/Run.h"

namespace model {

// One day of the month.
struct SignRewardVo {
    int id = 0;      // its index in the month, from 1
    int baseId = 0;  // the reward's item base id
    int num = 0;
    int vip = 0;  // the VIP level of the day's second claim; 0 for none
    int mult = 0;
    int status = 0;  // a SignStatus
    // The lower-left corner of its cell in the grid's content, once the grid has drawn it.
    std::optional<float> posX, posY;
};

class SignDataProxy : public base::Singleton<SignDataProxy> {
public:
    [[nodiscard]] SignRewardVo createRewardVo() const { return {}; }
    void setRewardVo(const SignRewardVo& vo) { rewardVoList[vo.id] = vo; }
    [[nodiscard]] SignRewardVo* getRewardVoById(int id);
    [[nodiscard]] std::map<int, SignRewardVo>& getRewardVoList() { return rewardVoList; }
    void clearRewardVoList() { rewardVoList.clear(); }

    // 0 while a claim waits for the player.
    [[nodiscard]] int getHasNewsTips() const { return hasNewTips; }
    // The 05:00 reset: the month is asked again at the next showing.
    void refreshSign() { isCanRefresh = 1; }
    // The attached sign-in flag of any reply: a claim waits, and the activity button shows its dot.
    void applyExtVipSignin(int flag);

    std::map<int, SignRewardVo> rewardVoList;
    int coutSign = 0;
    int status = 0;
    std::int64_t nowTime = 0;
    int isCanRefresh = 1;
    int isCanVipRefresh = 0;
    int hasNewTips = 1;

private:
    friend base::Singleton<SignDataProxy>;
    SignDataProxy() = default;
};

}  // namespace model

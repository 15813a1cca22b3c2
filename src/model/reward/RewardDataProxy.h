#pragma once
// The reward centre's state. The reward centre is not in the game yet: the player has no reward waiting, so its
// icon on the HUD stays away. The picture that icon would wear follows the zone's age.

#include <string>
#include <vector>

#include "base/Run.h"
#include "model/lottery/LotteryRecords.h"

namespace model {

class RewardDataProxy : public base::Singleton<RewardDataProxy> {
public:
    // The reward state the role snapshot brought, then the icon and its red dot.
    void makeRewardBySvr();
    // Shows or hides the reward centre's icon on the HUD.
    void isShowActivityIcon();
    // The icon's picture: the opening-week one up to the zone's seventh day, the usual one after.
    [[nodiscard]] static std::string getCurActivityBtnRes();

    // The card flip's cards as the reward centre last reported them: the digit on each and the gold it paid (0
    // while not flipped).
    struct Card {
        int digit = 0;
        int coin = 0;
    };
    std::vector<Card> cards;

    // The heroes that the first-charge reward brought and whose cards have not been shown yet, first to show
    // first; the card window drops each as it closes. The first charge is not in the game yet, so it stays empty.
    [[nodiscard]] std::vector<LotteryRewardVo>& getFirstChargeGetHeroList() { return _firstChargeHeroes; }

private:
    friend base::Singleton<RewardDataProxy>;
    RewardDataProxy() = default;
    std::vector<LotteryRewardVo> _firstChargeHeroes;
};

}  // namespace model

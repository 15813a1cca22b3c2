#pragma once
// The chest draws' two requests and their replies: the chests' state, asked at each opening of the chest window,
// and a draw of one chest once or ten times. The draw's reply puts the winnings in the bag, the roster and the
// balances, updates the cells and free draws, keeps the red dot and the gold chest's reminder current and opens
// the result window. Each reply is applied to the draw that it answers: the draws sent wait in order for theirs.

#include <deque>
#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class boxdraw_get_rsp;
class boxdraw_icon_click_rsp;
}  // namespace pb

namespace model {

class LotteryNetTask : public base::Singleton<LotteryNetTask>, public base::Owner, public framework::IManager {
public:
    // A draw sent and not answered yet.
    struct PendingDraw {
        int boxType = 0;
        int buyType = 0;
        bool guided = false;
    };

    // What the task asks of the reveal: to start it again from its first entry.
    struct Steps {
        base::Callback<void()> resetReveal;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }

    void requestLotteryInfo();
    // Kind 5 with GuideBuy is the newcomer's guided gold draw: answered as a free gold draw.
    void requestBuyLotteryBox(int boxType, int buyType);

    void handleLotteryInfo(const pb::boxdraw_icon_click_rsp& reply);
    void handleBuyLotteryBox(const pb::boxdraw_get_rsp& reply);

    [[nodiscard]] const std::deque<PendingDraw>& pendingDraws() const { return _pending; }

private:
    friend base::Singleton<LotteryNetTask>;
    LotteryNetTask();

    std::deque<PendingDraw> _pending;
    Steps _steps;
};

}  // namespace model

#pragma once
// The login card flip's tab: six face-down cards, one for each decimal place of a gold prize. Each login day
// unlocks some cards (the hundred-thousands on day 1, two more on day 2, the last three on day 3); a tap turns all
// of its day's cards with one request, the reply names their digits, and from the third day the assembled amount
// can be claimed. The result row reads the cards from the highest place down, "?" for a card not turned.

#include <memory>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/reward/RewardVo.h"
#include "screens/reward/RewardCell.h"
#include "screens/reward/RewardViews.h"

namespace screens {

class RewardLotteryItem : public RewardCell {
public:
    static constexpr int kHintTag = 472;
    static constexpr int kTurnTag = 177;

    static std::shared_ptr<RewardLotteryItem> create(model::RewardLotteryItemVo* vo);
    // Nothing while the card is closed; once turned, its turning animation (after a flip reply) or its face at once.
    void update() override;
    // The looping hint while the card waits to be turned.
    void enter();

    [[nodiscard]] bool hasHint() const { return childByTag(kHintTag) != nullptr; }
    [[nodiscard]] bool isTurning() const { return childByTag(kTurnTag) != nullptr; }
    [[nodiscard]] bool showsFace() const { return labCoin->isVisible(); }

    model::RewardLotteryItemVo* rewardVo = nullptr;
    std::shared_ptr<engine::ui::ImageView> imgBg;
    std::shared_ptr<engine::ui::DigitLabel> labDay;
    std::shared_ptr<engine::ui::DigitLabel> labCoin;

private:
    void onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void reveal();
};

class RewardLotteryView : public RewardFrameView {
public:
    static std::shared_ptr<RewardLotteryView> create();
    void enter() override;
    // The result row.
    void update() override;
    // Turns every card of that login day with one request.
    void requestBatchLottery(const int& day);
    [[nodiscard]] std::string resultText() const;

private:
    void onClaim();

    std::shared_ptr<engine::ui::Label> _result;
};

}  // namespace screens

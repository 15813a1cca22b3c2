#pragma once
// The reward centre (Reward_Scene): a title, a tab menu with one tab for each activity on offer in the configured
// order, and a panel that shows the chosen tab's view. Only the entrance reply opens it. Built once and kept: each
// opening refreshes the menu and the shown tab; it hears the model's changes while open. After the card flip's gold
// is claimed it showers coins over the panel and shows the amount.

#include <memory>
#include <vector>

#include "engine/armature/Armature.h"
#include "model/reward/RewardVo.h"
#include "screens/common/MenuPanel.h"

namespace screens {

class RewardScene : public MenuPanelWindow {
public:
    static constexpr int kCoinBursts = 10;

    static std::shared_ptr<framework::WindowBase> create();
    // The built window, or nothing before its first opening.
    static std::shared_ptr<RewardScene> getInstance();

    void init() override;
    void open() override;
    void close() override;

    // Rebuilds the menu; with force the shown tab's view is entered again too.
    void update(bool force);
    void updateView(const model::RewardMenuItemVo& menu);
    void showGetLotteryAnim(const int& total);

    // The coin bursts that have started and not yet ended.
    [[nodiscard]] int burstsPlaying() const;
    // The bursts started since the window was built.
    [[nodiscard]] int burstsStarted() const { return _burstsStarted; }

private:
    void onUpdateScene();
    void startBurst(int index);
    void stopBursts();
    void endBurst(engine::Armature& burst);

    std::vector<std::weak_ptr<engine::Armature>> _bursts;
    int _burstsStarted = 0;
};

}  // namespace screens

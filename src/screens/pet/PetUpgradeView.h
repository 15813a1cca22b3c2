#pragma once
// The sprite's evolution window (Pet_View_Upgrade): while Raz's luck is short of its next grade, the evolve item
// is fed, one portion a press or all after a question, sometimes with a double or quadruple gain; once the luck
// is full the feed buttons give way to the evolve button and its gold cost. The window is made anew at every
// opening and disposed at every close.

#include <memory>
#include <optional>

#include "model/pet/PetVo.h"
#include "screens/pet/PetEffect.h"
#include "screens/pet/PetFeedView.h"

namespace screens {

class PetUpgradeView : public PetFeedView {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<PetUpgradeView>(); }
    static constexpr const char* kLayout = "pet/PetUpgrade.ExportJson";
    static constexpr float kLastStarLeftX = 392;  // the current column, centred once the next one has gone
    static constexpr float kFullBarScaleX = 1.21F;
    static constexpr float kFullBarScaleY = 1.05F;

    PetUpgradeView();

    void init() override;
    void open() override;
    void close() override;
    void dispose() override;
    void update() override;
    // The effect of a one-portion feed: the success when the luck is now full, else by the gain (1 double,
    // 2 quadruple, else plain).
    void playAnimFeed(int gain);
    void playAnimUpgradeFull();
    void playAnimBtnUpgrade();

    enum class Slot { feed, x2, x4, success, full, button };
    [[nodiscard]] const PetEffect& effect(Slot slot) const;

private:
    [[nodiscard]] std::optional<int> nextItem() const override;
    void sendFeed(int kind, int baseId) override;
    void onStar(const model::PetStepEvent& event);
    void onEvolve();
    void removeFeedGroup();
    PetEffect& slot(Slot s) { return const_cast<PetEffect&>(effect(s)); }

    std::shared_ptr<engine::ui::Button> _upgrade;
    const model::PetUpgradeCostVo* costAfterVo = nullptr;
    PetEffect _feed, _x2, _x4, _success, _full, _button;
};

}  // namespace screens

#pragma once
// The sprite's evolution window (Pet_View_Upgrade): while Raz's luck is short of its next grade, the evolve item
// is fed, one portion a press or all after a question, sometimes with a double or quadruple gain; once the luck
// is full the feed buttons give way to the evolve button and its gold cost. The window is made anew at every
// opening and disposed at every close.

#include <memory>

#include "framework/WindowBase.h"
#include "model/pet/PetVo.h"
#include "screens/pet/PetEffect.h"

namespace engine::ui {
class Button;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class PetUpgradeView : public framework::WindowBase {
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
    void update();
    void update_btn();
    // The effect of a one-portion feed: the success when the luck is now full, else by the gain (1 double,
    // 2 quadruple, else plain).
    void playAnimFeed(int gain);
    void playAnimUpgradeFull();
    void playAnimBtnUpgrade();

    enum class Slot { feed, x2, x4, success, full, button };
    [[nodiscard]] const PetEffect& effect(Slot slot) const;
    [[nodiscard]] const std::shared_ptr<widgets::ItemIcon>& costIcon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& layout() const { return _layout; }

private:
    void onStar(const model::PetStepEvent& event);
    void onFeed();
    void onFeedAll();
    void onEvolve();
    void onFind();
    void removeFeedGroup();
    PetEffect& slot(Slot s) { return const_cast<PetEffect&>(effect(s)); }

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> _add, _auto, _upgrade, _find;
    std::shared_ptr<widgets::ItemIcon> _icon;
    const model::PetUpgradeCostVo* costAfterVo = nullptr;
    PetEffect _feed, _x2, _x4, _success, _full, _button;
};

}  // namespace screens

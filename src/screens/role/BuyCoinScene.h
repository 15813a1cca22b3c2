#pragma once
// The gold purchase window (Character_buyCoin): the price of the next purchase, the gold it brings and the
// purchases left today, one purchase or several at once, the coin animation of a purchase that the server
// granted (with its critical mark when the server doubled the gold) and, once that animation is over, the log of
// today's purchases, newest first. Built once per login; the purchase state lives in CharacterDataProxy.

#include <memory>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/WindowBase.h"
#include "model/role/RoleKeys.h"

namespace screens {

class BuyCoinScene : public framework::WindowBase {
public:
    // The tags of what the animation puts on the window.
    static constexpr int kBuyArmatureTag = 239;
    static constexpr int kResultTag = 286;
    static constexpr int kBoomTag = 284;
    static constexpr int kCoinBursts = 10;

    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    // Shows the state in memory: price ("Free" at 0), gold per purchase, purchases left; both buttons usable.
    void refresh();
    void playAnim(const model::BuyCoinAnim& anim);
    void showRecode();
    // Whether the purchase animation is on the window.
    [[nodiscard]] bool isAnimating() const;

private:
    void onBuyTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onBuyOne();
    void onBuyMult();
    // False, after the refusal box, when no purchase is left today.
    bool checkLeft();
    void onClose();
    void onBuyMovement(const engine::MovementEvent& event);
    void ignoreMovement(const engine::MovementEvent& /*event*/) {}
    void setButtons(bool usable);
    void burstCoin();
    void removeAnimNodes();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> lab_diamon, lab_coin, lab_left;
    std::shared_ptr<engine::ui::Button> btn_one, btn_mult;
    std::shared_ptr<engine::ui::ImageView> img_box;
    std::shared_ptr<engine::ui::Widget> p_3, panel_more;
    std::shared_ptr<engine::ui::ListView> list_recode;
    std::shared_ptr<engine::Armature> _buyArmature;
    // The coin bursts, result line and marks still on the window.
    std::vector<std::weak_ptr<engine::Node>> _animNodes;
};

}  // namespace screens

#pragma once
// The first-recharge offer (Reward_FirstRechargeView): the first-charge gift's items, a showcase figure that plays
// the hero's actions (a tap replays them once they are over), and one button whose action follows the charge
// status: before the first payment it leads to the payment panel, once paid it claims the gift, and once claimed it
// does nothing. Built anew at every opening.

#include <memory>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/WindowBase.h"

namespace widgets {
class HeroActPlayer;
class ItemIcon;
}  // namespace widgets

namespace screens {

class RewardFirstRechargeView : public framework::WindowBase {
public:
    static constexpr int kShowcaseHero = 10000;
    static constexpr int kFemaleFigure = 100002;
    static constexpr int kMaleFigure = 100001;

    RewardFirstRechargeView();
    ~RewardFirstRechargeView() override;
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    // The gift was claimed: the button greys and takes no touch, and the gift line says so.
    void update();
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<widgets::ItemIcon>>& icons() const { return _icons; }
    [[nodiscard]] bool showcasePlaying() const;
    // The line over the gift, which follows the charge status.
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& offer() const { return _offer; }

private:
    void onOk();
    void onReplay();
    void startRun();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> _ok;
    std::shared_ptr<engine::ui::Label> _offer;
    std::shared_ptr<engine::ui::Widget> _click;
    std::shared_ptr<engine::Node> _front;
    std::shared_ptr<engine::Node> _back;
    std::shared_ptr<engine::Armature> _figure;
    std::string _figureFile;
    // The armature file of the highlight on the gift's focused items.
    const std::string armPath = "ui/effects_ui/guizhongwuping/guizhongwuping.ExportJson";
    std::unique_ptr<widgets::HeroActPlayer> _show;
    std::vector<std::shared_ptr<widgets::ItemIcon>> _icons;
};

}  // namespace screens

#pragma once
// The VIP window (Vip_View, {panel_type}): the player's VIP level and experience with the way to the next level,
// and two page types, the privilege pages (one per level, with its gift) and the pay page with the goods on
// sale. Built once and kept; the first opening stays locked until the VIP state has come.

#include <memory>
#include <string>

#include "framework/WindowBase.h"
#include "widgets/list/EmptyListLine.h"

namespace framework {
class LabAtlas;
}
namespace engine::ui {
class Button;
class ImageView;
class Label;
class LoadingBar;
class ScrollView;
}  // namespace engine::ui

namespace screens {

class PayDetailView;

class VipScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    VipScene();
    ~VipScene() override;

    void init() override;
    void open() override;
    void close() override;

    void update();
    void turnPage(int page);
    void changePanelType(int type);
    void checkShowVipGifTips();
    void showNewsTip(const std::string& key);
    void hideNewsTip(const std::string& key);
    void tipsPointPlayAct(engine::Node& marker);

    [[nodiscard]] int page() const { return _page; }
    [[nodiscard]] int panelType() const { return _panelType; }
    [[nodiscard]] PayDetailView* payGrid() const { return _payGrid.get(); }
    [[nodiscard]] bool isLocked() const;

private:
    void onUpdateGift(const int& level);
    void onUpdatePayView();
    void onOpened();
    void layoutNextRow();
    void dimRecharge(bool dimmed);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> panel_lock, panel_nowvip, panel_nextvip, panel_limit, panel_privilege,
        panel_pay_view, panel_gift;
    std::shared_ptr<engine::ui::Label> lab_exp, lab_cost;
    std::shared_ptr<engine::ui::LoadingBar> prog_exp;
    std::shared_ptr<engine::ui::Button> btn_left, btn_right, btn_recharge;
    std::shared_ptr<engine::ui::ImageView> img_recharge_txt;
    std::shared_ptr<engine::ui::ScrollView> scroll_privilege;
    std::shared_ptr<engine::ui::Widget> lab_pagetitle;
    std::shared_ptr<framework::LabAtlas> _nowDigits, _nextDigits, _leftDigits, _rightDigits, _pageDigits, _giftDigits;
    std::unique_ptr<PayDetailView> _payGrid;
    widgets::EmptyListLine _noPayGoods;
    int _panelType;
    int _page = 1;
};

}  // namespace screens

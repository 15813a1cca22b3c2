#pragma once
// The HUD over the home town: on the left the player (head, name, team level, VIP level, combat power) and a
// row of event icons; in the middle the diamonds, gold and energy with their purchase shortcuts; on the right
// the drop-down menu of the heroes, bag, formation, quests and team sprite. Features speak to it only through
// events; the window controller shows its three strips beside the open windows.
//
//   auto hud = screens::MainUI::create();   // once per login, on the first role snapshot

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "engine/ui/Widget.h"
#include "framework/MainViews.h"
#include "model/reward/RewardDataProxy.h"
#include "screens/town/NewsTipPoint.h"
#include "widgets/guide/GuideHooks.h"

namespace engine::ui {
class Button;
class ImageView;
class Label;
class TouchGroup;
}  // namespace engine::ui
namespace framework {
class LabAtlas;
}
namespace widgets {
class HeadIcon;
}

namespace screens {

class MainUI : public framework::MainUIView, public base::Owner {
public:
    static constexpr float kMiddleWidth = 615;
    static constexpr float kRightWidth = 152;
    static constexpr float kIconsFromX = 244;
    static constexpr int kNewsTipTag = NewsTipPoint::kTag;
    static constexpr int kGlowTag = 5514;
    static constexpr int kPhysicalStepSeconds = 360;

    static std::shared_ptr<MainUI> create();
    static std::shared_ptr<MainUI> getInstance();

    void enter() override;

    void setRoleInfo();
    void updateTeamFc();
    void UpdateGreenTipsPoint();
    void showNewsTip(const std::string& key);
    void hideNewsTip(const std::string& key);
    void showNewsIcon(const std::string& key);
    void hideNewsIcon(const std::string& key);
    // The preview of the coming feature on the left strip: one at a time, the last shown wins.
    void showPerpareActivate(const int& featureId);
    void hidePerpareActivate(const int& featureId);
    void sortIcon();
    void refreshNewsTipAct();
    void toggleMenu();

    [[nodiscard]] bool isMenuOpen() const { return _menuOpen; }
    // A widget of the three strips by name; nothing when none holds it.
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> find(std::string_view name) const;

    std::shared_ptr<engine::ui::TouchGroup> left, middle, right;
    std::shared_ptr<widgets::HeadIcon> head_icon;
    std::shared_ptr<framework::LabAtlas> fc_num_img;
    std::shared_ptr<framework::LabAtlas> labAtlasVip;
    std::shared_ptr<engine::ui::Widget> panelVip;
    std::vector<std::shared_ptr<engine::ui::Widget>> _iconList;

private:
    void init();
    template <class T = engine::ui::Widget>
    std::shared_ptr<T> get(std::string_view name) const;
    void adjustPos();
    void handlePhysicalTimer();
    void startPhysicalLoop();
    void delayEvent();
    void guildSchedule();
    // A looping glow behind an event icon, once.
    void addGlow(engine::ui::Widget& button, const char* file, const char* name);
    void wireControls();
    void setLabel(const std::string& name, const std::string& text, bool bump);
    void menuButton(const std::string& key);
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> tipWidget(const std::string& key) const;
    void onRoleEvent() { setRoleInfo(); }
    void onTip(const std::string& key) { showNewsTip(key); }
    void onHideTip(const std::string& key) { hideNewsTip(key); }
    void onIcon(const std::string& key) { showNewsIcon(key); }
    void onHideIcon(const std::string& key) { hideNewsIcon(key); }
    void onGreen(const std::vector<int>&) { UpdateGreenTipsPoint(); }
    void onFace(const int& face);
    void onOpenTime() { model::RewardDataProxy::getInstance().isShowActivityIcon(); }

    widgets::GuideHooks _guide;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _leftPanel, _middlePanel, _rightPanel, _menuPanel, _catcher;
    std::shared_ptr<engine::ui::ImageView> _heroDot, _taskDot, _menuDot;
    float _menuHomeY = 0;
    bool _menuOpen = false;
    int _vipShown = 0;
};

}  // namespace screens

#pragma once
// The home town: a wide picture of the player's town that scrolls sideways under the HUD and every window.
// Its buildings open the game's features, behind the feature gate where one must first be unlocked; its
// background layers slide at their own speeds while it scrolls, clouds drift across its sky, and it carries
// the red dots and "new" badges that features raise.
//
//   auto town = screens::MainScene::create();      // once per run
//   framework::WindowCtrl::getInstance().setMainScene(town);

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Owner.h"
#include "base/Random.h"
#include "engine/ui/Widget.h"
#include "framework/MainViews.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Node;
namespace ui {
class Layout;
class ScrollView;
class TouchGroup;
}  // namespace ui
}  // namespace engine

namespace screens {

class NewsTipPoint;

class SceneItem;
class ColudItem;

class MainScene : public framework::MainSceneView, public base::Owner {
public:
    static constexpr float kTownWidth = 1920;
    static constexpr int kBuildPerTick = 5;
    static constexpr int kBuildTickMs = 200;
    static constexpr int kCloudTickMs = 1500;
    static constexpr int kScheduleMs = 30000;
    static constexpr int kParallaxTickMs = 15;
    static constexpr int kStillTicksToStop = 200;
    static constexpr float kDragLosesHighlight = 50;

    static std::shared_ptr<MainScene> create();
    MainScene() = default;
    ~MainScene() override;

    // The start-up work of a game run, once the buildings stand.
    void delayAction();
    void enter() override;
    void setVisible(bool flag);
    void setTouchEn(bool flag) override;
    engine::Node& townNode() override { return *_node; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& node() const { return _node; }

    // Scrolls to that horizontal percentage over that time, slowing towards the end; the guide waits as long.
    void moveByClient(float percent, float seconds) override;

    void showNewsTip(const std::string& key);
    void hideNewsTip(const std::string& key);
    void showNewsImg(const int& id);
    void hideNewsImg(const int& id);
    void updateNewsTip();
    static void tipsPointPlayAct(engine::Node& node);
    void initCloud();
    void ctrlCloud();
    void startSchedule();
    // The chest draw's red dot, every 30 s.
    void lotterySchedule();

    [[nodiscard]] bool isBuilt() const { return _built; }
    [[nodiscard]] std::shared_ptr<SceneItem> building(std::string_view name) const;
    // Whether the building carries the "new" mark of a feature opened and not yet visited.
    [[nodiscard]] bool hasNewImg(std::string_view name) const { return _newImgs.contains(name); }
    // Whether the building of that name carries a red dot.
    [[nodiscard]] bool hasTipPoint(std::string_view name) const { return _tipPoints.contains(name); }
    [[nodiscard]] const std::shared_ptr<engine::ui::ScrollView>& scrollView() const { return sc_view; }

    std::shared_ptr<engine::ui::TouchGroup> uiLayer;
    std::shared_ptr<engine::ui::Widget> widget;
    std::shared_ptr<engine::ui::Widget> panelLock;
    std::shared_ptr<engine::ui::ScrollView> sc_view;
    std::map<std::string, std::shared_ptr<SceneItem>, std::less<>> fun_icon_dic;
    std::map<int, std::shared_ptr<ColudItem>> cloud_spr_list;

private:
    void init();
    void buildTick();
    void startScrollStep();
    void scroll_step();
    void onScrollTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onBuildingTouch(engine::ui::Widget& host, engine::ui::TouchEventType type);
    void openBuilding(const std::string& name);
    void onShowTip(const std::string& key) { showNewsTip(key); }
    void onHideTip(const std::string& key) { hideNewsTip(key); }

    struct Layer {
        std::shared_ptr<engine::Node> node;
        float loadedX = 0;
    };
    std::shared_ptr<engine::Node> _node;
    Layer _one, _two, _four, _five;
    std::map<std::string, std::shared_ptr<NewsTipPoint>, std::less<>> _tipPoints;
    std::map<std::string, std::shared_ptr<engine::Node>, std::less<>> _newImgs;
    int _stillCount = 0;
    float _touchStartX = 0;
    bool _built = false;
    base::Random _random{20261228};
    widgets::GuideHooks _guide;
};

}  // namespace screens

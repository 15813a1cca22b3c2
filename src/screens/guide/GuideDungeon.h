#pragma once
// The battle guide layer: the layer on the battle's plot layer that stories and battle tutorials draw into. It is
// one node for the whole run, built on first use and moved on and off the plot layer by its tag, so a second show
// replaces the first. A story hides the battle beneath it down to its map; a tutorial leaves everything shown.
// Its touch group takes touches at the default priority over a guide mask, and it carries the toasts of the
// naming panel's refusals during the opening battle.
//
//   auto& layer = screens::GuideDungeon::getInstance();   // before a battle reports, so its listeners exist
//   notifier.dispatchCmd(GuideEvent::ShowDungeon, 50001); // shows the layer and draws the story

#include <functional>
#include <memory>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"

namespace engine {
class Node;
namespace ui {
class TouchGroup;
class Widget;
}  // namespace ui
}  // namespace engine

namespace screens {

class GuideCreateNamePanel;

class GuideDungeon : public base::Singleton<GuideDungeon>, public base::Owner {
public:
    static constexpr int kTag = 1142;
    static constexpr int kToastTag = 1005;
    static constexpr float kToastX = 480;
    static constexpr float kToastY = 320;
    static constexpr const char* kLayout = "guide/GuideDungeon.ExportJson";
    static constexpr const char* kCommonSheet = "ui/common/other.plist";
    static constexpr const char* kPanel = "panel_main";
    static constexpr const char* kClickView = "img_clickview";
    static constexpr const char* kClickLab = "img_clicklab";
    static constexpr const char* kClickTutorial = "img_clicktutorial";

    // Takes the layer off the plot layer and builds it anew; nothing calls it.
    static void destoryInstance();

    // The listeners: a story to draw, a battle tutorial to draw.
    void event_show_guide(int eventId);
    void event_show_tutorial(int tutorialId);

    // On the plot layer with the battle down to its map (show), or with everything shown (showTutorial).
    void show(const std::shared_ptr<engine::ui::Widget>& panel, int endType);
    void showTutorial(const std::shared_ptr<engine::ui::Widget>& panel, int endType);
    // Off the plot layer, the panel cleaned by the end type; hide also shows the battle whole again.
    void hide(const std::shared_ptr<engine::ui::Widget>& panel, int endType);
    void hideTutorial(const std::shared_ptr<engine::ui::Widget>& panel, int endType);
    // With an end type of 1 or more: everything drawn on the panel goes, with the story's sheets and armature
    // files; with 0 the panel keeps what is on it, so that the next story continues the scene.
    void saftClean(const std::shared_ptr<engine::ui::Widget>& panel, int endType);

    // The naming panel that a story of the opening battle places on the panel; the layer keeps it alive while it
    // is shown, and onDone runs once the server has taken the name.
    std::shared_ptr<engine::Node> createNamePanel(std::function<void()> onDone);
    [[nodiscard]] const std::shared_ptr<GuideCreateNamePanel>& namePanel() const { return _namePanel; }

    [[nodiscard]] const std::shared_ptr<engine::ui::TouchGroup>& node() const { return _group; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& root() const { return _root; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& panel() const { return _panel; }

private:
    friend base::Singleton<GuideDungeon>;
    GuideDungeon();

    void build();
    void place();
    void onErrAlert(const std::string& text);

    std::shared_ptr<engine::ui::TouchGroup> _group;
    std::shared_ptr<engine::ui::Widget> _root;
    std::shared_ptr<engine::ui::Widget> _panel;
    std::shared_ptr<GuideCreateNamePanel> _namePanel;
};

}  // namespace screens

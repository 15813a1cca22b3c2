#pragma once
// The guide tip layer: above every window, it carries a main step's flags when the step's target is
// "freashman_layer", and holds taps in its text lock layer while the step's texts type. One layer lives for the
// whole run; the guide shows it for such a step and hides it when the step ends.
//
//   widgets::GuideLayer::getInstance();           // made once, it listens for the tip steps from then on
//   widgets::GuideLayer::getInstance().hide(2);   // a group's closing step: the guide's art is released too

#include <cstdint>
#include <memory>

#include "engine/scene/Node.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace engine::ui {
class Layout;
class TouchGroup;
}  // namespace engine::ui

namespace model {
struct GuideStepAnimMsg;
}

namespace widgets {

class GuideLayer : public engine::Node, public GuideTextLockHost {
public:
    static constexpr int kTag = 1942;
    static constexpr int kLockLabZ = 10;
    // The shade that sets a held box apart from the window beneath it: under the box (12), over every window.
    static constexpr int kShadeZ = 5;
    static constexpr std::uint8_t kShadeOpacity = 100;

    static GuideLayer& getInstance();
    // Forgets the run's tip layer; nothing calls it.
    static void destoryInstance();
    static std::shared_ptr<GuideLayer> make();
    ~GuideLayer() override;

    // A tip step's part: the layer shows itself and draws the part's flags on itself.
    void event_show_guide(const model::GuideStepAnimMsg& msg);
    // Onto the layer manager's guide tip layer, in place of whatever holds the tag there.
    void show();
    // Off it; a group's closing step (TutorialEnd) also releases the guide's sheets and pointer armature.
    void hide(int groupType);
    void saftClean(int groupType);

    // The touch group that holds the layer's taps, and the text lock layer inside it.
    std::shared_ptr<engine::ui::TouchGroup> lock_ui_layer;
    std::shared_ptr<engine::ui::Layout> lock_lab_layer;
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> textLockLayer() override;

    // Shown while the text lock holds the player's taps over an open window.
    [[nodiscard]] bool isShaded() const;
    [[nodiscard]] const std::shared_ptr<engine::Node>& shade() const { return _shade; }

private:
    void build();
    void followLock(double dt);

    std::shared_ptr<engine::Node> _shade;
};

}  // namespace widgets

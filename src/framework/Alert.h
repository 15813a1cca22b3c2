#pragma once
// The toast: a short text that pops up in the middle of the screen and vanishes after 1.32 s, the client's usual
// way to report a refusal or a result. One shared toast lives on the message layer for the whole run and is only
// moved on and off it; a created toast serves layers that are not the main scene's (the login scene, the guide's
// dungeon layer) and removes itself a second after it is shown.
//
//   framework::Alert::show("Insufficient diamonds");
//   auto toast = framework::Alert::create("Saved");      // for a layer of one's own
//   layer->addChild(toast); toast->animate();

#include <cstdint>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "engine/scene/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class Action;
}  // namespace engine

namespace engine::ui {
class ImageView;
class Label;
class TouchGroup;
class Widget;
}  // namespace engine::ui

namespace framework {

class Alert : public engine::Node {
public:
    static constexpr engine::Color3 kTextColor{251, 241, 160};
    // What setText adds around the label: the background is this much larger than the text.
    static constexpr engine::Size kPadding{50, 20};
    // The widest line of a toast: a longer text goes on to further lines, so that the toast stays inside the
    // dialogs that it pops up over.
    static constexpr float kLongestLine = 420;
    // How far the soft shade under the background reaches past it on each side.
    static constexpr float kShadeReach = 24;
    static constexpr const char* kSharedLayout = "ui/common/Alert.ExportJson";
    static constexpr const char* kCreatedLayout = "ui/login/Alert/Alert.json";

    explicit Alert(const char* layout);

    // What the toast needs of the layers above it; the role's registration fills it in.
    struct Steps {
        // The player's diamonds.
        base::Callback<std::int64_t()> getDiamond;
    };
    static void setSteps(Steps steps);

    // The shared toast of this run, built on first use.
    static Alert& getInstance();
    // Shows the shared toast on the message layer (the battle's while a battle runs), replacing one that shows.
    // A rotation turns the whole toast by that many degrees.
    static void show(const std::string& text, engine::Color3 color = kTextColor, float rotation = 0);
    // A toast of its own for the caller's layer, which removes and destroys itself 1 s after it is added.
    static std::shared_ptr<Alert> create(const std::string& text = {});
    // Where the shared toast is in its pop, for a picture of the screen that shows it: whether it is on a layer and
    // still growing to its full size, how many seconds of scaled time it then stands at that size before it shrinks
    // (0 when it is not on a layer or no longer stands whole), and whether it is on a layer and shrinking away.
    static bool growing();
    static double wholeLeft();
    static bool going();
    // True when the player has at least cost diamonds; else the message box "Insufficient diamonds" (OK and
    // Cancel, which only close it) and false.
    static bool checkCostDiamond(std::int64_t cost);

    // Sets the label and fits the background to it.
    void setText(const std::string& text, engine::Color3 color = kTextColor);
    // The pop: from 0.3 to 1.1 and 1.0, a second's hold, a shrink, and off its parent.
    void animate();

    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& label() const { return _txt; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& background() const { return _background; }

private:
    std::shared_ptr<engine::ui::TouchGroup> _uiLayer;
    std::shared_ptr<engine::ui::Widget> _widget;
    std::shared_ptr<engine::ui::ImageView> _background;
    std::shared_ptr<engine::ui::ImageView> _shade;  // under the background, when the layout has one
    std::shared_ptr<engine::ui::Label> _txt;
    std::shared_ptr<engine::Action> _pop;  // the background's pop, hold and shrink
};

}  // namespace framework

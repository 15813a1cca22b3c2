#pragma once
// The busy overlay: stands above everything at the highest touch priority, swallowing every tap, and plays a
// small animation while the client waits, chiefly while a request is outstanding. One overlay lives for the
// whole run and is only moved on and off the message layer.
//
//   framework::Loading::getInstance().show();   // once more while shown changes nothing
//   framework::Loading::getInstance().hide();
//
// Beside the spinner stands a companion: the guide's sprite when it is packed, and in the main scene the team
// sprite's figure, which the team sprite's registration hands in as a step.

#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class TouchGroup;
class Widget;
}  // namespace engine::ui

namespace framework {

class Loading : public engine::Node {
public:
    static constexpr const char* kLayout = "ui/common/Loading.ExportJson";
    static constexpr const char* armLoadingPath = "ui/effects_ui/jiazaizhong/jiazaizhong.ExportJson";
    static constexpr const char* kLoadingName = "jiazaizhong";
    static constexpr const char* kFirstPeoplePath = "ui/effects/zhiyinjingling01/zhiyinjingling01.ExportJson";
    static constexpr const char* kFirstPeopleName = "zhiyinjingling01";

    // An armature file and the figure in it.
    struct ArmatureRes {
        std::string file;
        std::string name;
    };
    struct Steps {
        // The player's team sprite as a figure, or nothing when the player has none.
        base::Callback<std::optional<ArmatureRes>()> currentPetRes;
    };

    Loading();
    ~Loading() override;

    // The run's overlay, built on first use.
    static Loading& getInstance();
    // The steps of the run's overlay; setting them builds nothing.
    static void setSteps(Steps steps);

    // Puts the overlay on the message layer, unless it already stands on some layer.
    void show();
    // Stops the armatures and takes the overlay off its layer, without destroying it.
    void hide();
    void playAnim();
    void stopAnim();

    [[nodiscard]] const std::shared_ptr<engine::Armature>& armLoading() const { return _armLoading; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& armPeople() const { return _armPeople; }
    [[nodiscard]] const std::string& armPeoplePath() const { return _armPeoplePath; }
    [[nodiscard]] const std::shared_ptr<engine::ui::TouchGroup>& uiLayer() const { return _uiLayer; }

private:
    void placePeople();

    std::shared_ptr<engine::ui::TouchGroup> _uiLayer;
    std::shared_ptr<engine::ui::Widget> _widget;
    engine::Vec2 _icon;
    std::shared_ptr<engine::Armature> _armLoading;
    std::shared_ptr<engine::Armature> _armPeople;
    std::string _armPeoplePath;
};

}  // namespace framework

#pragma once
// What the quest-complete and new-quest windows share: the layout with its confirm button, the centred row of
// the quest's rewards, and the two effects at "p_1" (a banner played once, then a light that loops), after which
// the confirm button shows and takes touches.

#include <memory>
#include <string>
#include <vector>

#include "framework/WindowBase.h"
#include "screens/quest/AwardItem.h"

namespace engine {
class Armature;
}
namespace model {
class TaskMode;
}

namespace screens {

class TaskPopup : public framework::WindowBase {
public:
    static constexpr float kDesignWidth = 960;
    static constexpr float kAwardsY = 210;
    static constexpr double kButtonDelay = 0.4;
    static constexpr float kLightScale = 1.5F;

    // Loads the reward sheet and the layout and wires the confirm button to onConfirm.
    void init() final;

    [[nodiscard]] bool isConfirmShown() const;
    // The effects on the window now (the banner, the light).
    [[nodiscard]] bool hasBanner() const { return _banner != nullptr; }
    [[nodiscard]] bool hasLight() const { return _light != nullptr; }
    [[nodiscard]] const std::vector<std::shared_ptr<AwardItem>>& shownAwards() const { return _shownAwards; }

protected:
    // bannerFile and bannerName: the armature played once; the looping light is the same for both windows.
    TaskPopup(std::string layout, std::string bannerFile, std::string bannerName);

    // The rewards of the quest, centred on the screen's width.
    void fillAwards(const model::TaskMode& mode);
    // Hides the confirm button; after bannerMs the banner, after lightMs the light, after 0.4 s the button.
    void startEffects(int bannerMs, int lightMs);
    // Removes both effects and releases the banner's file.
    void removeEffects();
    // The confirm button shown and taking touches, or neither.
    void showConfirm(bool shown);
    virtual void onConfirm() = 0;

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> confirm_btn;

private:
    void playBanner();
    void playLight();

    std::string _layoutPath, _bannerFile, _bannerName;
    std::shared_ptr<engine::ui::Widget> p_1;
    AwardRow _awards;
    std::vector<std::shared_ptr<AwardItem>> _shownAwards;
    std::shared_ptr<engine::Armature> _banner, _light;
};

}  // namespace screens

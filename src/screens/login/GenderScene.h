#pragma once
// A new player's gender choice (GENDER_SCENE): two portraits of the lead hero and a confirm button. A tap picks
// a portrait and dims the other; confirming sends the choice, and the server's acceptance closes the window,
// prepares the guide and starts the opening story battle. It is destroyed when it closes and has no close button.

#include <memory>
#include <optional>
#include <vector>

#include "framework/WindowBase.h"

namespace engine::ui {
class Button;
class ImageView;
class Widget;
}  // namespace engine::ui

namespace screens {

class GenderScene : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "gender/GenderScene.ExportJson";
    static constexpr const char* kSheet = "ui/gender/gender.plist";
    static constexpr const char* kBackground = "ui/gender/i18n_gender_bg.png";
    // Brightness in tenths: a dimmed portrait stands at 3, a bright one at 10, one tenth every 0.02 s.
    static constexpr int kDim = 3;
    static constexpr int kBright = 10;
    static constexpr double kStepSeconds = 0.02;

    GenderScene();
    static std::shared_ptr<framework::WindowBase> create();
    // The last window made, while it lives.
    static std::shared_ptr<GenderScene> getInstance();

    void init() override;
    void dispose() override;

    void ableAnim();
    void disableAnim();

    // The sex of the chosen portrait (1 male, 0 female), or nothing before a choice.
    [[nodiscard]] std::optional<int> chosenSex() const;
    [[nodiscard]] bool isAnimating() const { return *_animating; }

private:
    void onPortrait(const std::shared_ptr<engine::ui::ImageView>& portrait);
    void onTapMale();
    void onTapFemale();
    void onConfirm();
    void onCloseGender();
    // Runs a portrait from one brightness to another and clears the flag when it gets there.
    void runBrightness(const std::shared_ptr<engine::ui::ImageView>& portrait, int from, int to);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> _btnOk;
    std::shared_ptr<engine::ui::ImageView> _male;
    std::shared_ptr<engine::ui::ImageView> _female;
    std::shared_ptr<engine::ui::ImageView> _chosen;
    // Shared with the running animations, which may end after the window.
    std::shared_ptr<bool> _animating = std::make_shared<bool>(false);
};

}  // namespace screens

#pragma once
// The VIP speed-up hint: a bubble on the battle's plot layer that tells a player without VIP that VIP speeds
// battles up. It cannot be tapped away in its first two seconds; a tap after that removes it. The guide's model
// decides when it shows (GuideDataProxy::isCanShowVipSpeepTips). One hint lives for the whole run.
//
//   widgets::GuideVipSpeedTips::getInstance().show();

#include <memory>

#include "engine/ui/TouchGroup.h"

namespace engine::ui {
class ImageView;
class Label;
class Widget;
}  // namespace engine::ui

namespace widgets {

class GuideVipSpeedTips : public engine::ui::TouchGroup {
public:
    static constexpr int kTag = 1342;
    static constexpr double kLockSeconds = 2;
    static constexpr int kWrapUnits = 11;
    static constexpr float kPadX = 50;
    static constexpr float kPadY = 35;
    static constexpr const char* kLayout = "ui/guide/GuideVipSpeed.ExportJson";

    static GuideVipSpeedTips& getInstance();
    // Forgets the run's hint; nothing calls it.
    static void destoryInstance();
    static std::shared_ptr<GuideVipSpeedTips> make();

    // Onto the running battle's plot layer, untappable for its first two seconds.
    void show();
    // Off the plot layer.
    void hide();

    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& clickImage() const { return _click; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& label() const { return _label; }

private:
    void build();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ImageView> _click;
    std::shared_ptr<engine::ui::Label> _label;
};

}  // namespace widgets

#pragma once
// The new-hero card in battle: on the battle's hero animation layer, the new hero's head glows in a burst of
// light over a dark shade; a tap (once the first second has passed) ends a story that waits on the card and
// plays the hero card, whose OK shows the battle's result. One card layer lives for the whole run.
//
//   widgets::GuideHeroAnim::getInstance().show(10002);

#include <functional>
#include <memory>

#include "engine/ui/TouchGroup.h"

namespace engine::ui {
class Widget;
}

namespace widgets {

class GuideHeroAnim : public engine::ui::TouchGroup {
public:
    static constexpr int kTag = 1523;
    static constexpr int kHeadTag = 1864;
    static constexpr int kBurstTag = 1869;
    static constexpr int kShadeTag = 5841;
    static constexpr int kShadeAlpha = 180;
    static constexpr double kLockSeconds = 1;
    static constexpr const char* kLayout = "ui/guide/GuideCardAnim.ExportJson";
    static constexpr const char* kBurstFile = "ui/effects_ui/xinyingxionghuode/xinyingxionghuode.ExportJson";
    static constexpr const char* kBurst = "xinyingxionghuode";

    static GuideHeroAnim& getInstance();
    // Forgets the run's card layer; nothing calls it.
    static void destoryInstance();
    static std::shared_ptr<GuideHeroAnim> make();

    // Shows the card of the hero on the battle's hero animation layer.
    void show(int heroId);
    // Takes the card off its layer; nothing calls it.
    void hide();
    // A fresh copy of the card's layout for the hero, its preparation first.
    void update(int heroId);
    // The preparation in the layout's "panel_perpare": the head in its burst; the tap calls then.
    void showNewHeroAnim(int heroId, std::function<void()> then);

    // The layout shown now, or nothing.
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> layout() const { return _layout.lock(); }

private:
    void onPrepareTap();

    std::weak_ptr<engine::ui::Widget> _layout;
    std::weak_ptr<engine::ui::Widget> _prepare;
    std::function<void()> _then;
};

}  // namespace widgets

#pragma once
// The announcement banner: rolls the server's rolling notices, one after another and each once, through a strip
// near the top of the home town. It rolls only in the main scene outside battle; a notice that arrives meanwhile
// waits in the role's queue. One banner lives for the whole run and is only moved on and off the message layer.
//
//   widgets::ScrollBroad::getInstance().show();   // after new notices, and whenever the town comes back

#include <memory>

#include "base/Owner.h"
#include "base/Run.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class ImageView;
class Layout;
class RichText;
}  // namespace engine::ui

namespace widgets {

class ScrollBroad : public engine::Node {
public:
    // Its tag on the message layer.
    static constexpr int kTag = 1009;
    // The rolling text's tag in the panel.
    static constexpr int kTextTag = 6954;
    static constexpr float kPanelWidth = 750;
    static constexpr float kPanelHeight = 50;
    static constexpr engine::Vec2 kTextStart{700, 35};
    static constexpr int kStartDelayMs = 100;

    ScrollBroad();
    static ScrollBroad& getInstance();

    // Puts the banner on the message layer and rolls the queue, in the main scene outside battle only.
    void show();
    // Takes the banner off the message layer, without destroying it, and stops its timer.
    void hide();
    // Starts the first queued notice, or hides the banner when the queue is empty or a battle runs.
    void checkShow();
    // The one-shot timer's callback: starts the current notice's roll.
    void progressTimer();

    [[nodiscard]] const std::shared_ptr<engine::ui::Layout>& panel() const { return _panel; }
    // The notice rolling now, or nothing.
    [[nodiscard]] std::shared_ptr<engine::ui::RichText> rollingText() const;

private:
    void rolled();

    std::shared_ptr<engine::ui::Layout> _panel;
    std::shared_ptr<engine::ui::ImageView> _frame;
    std::shared_ptr<engine::ui::ImageView> _background;
};

}  // namespace widgets

#pragma once
// The guild chat toast: recent guild lines of other members shown one at a time in a small strip over whatever
// the player does, in the town or in a battle, with a button (outside battles) that opens the chat. It is no
// window: one layer, built on first use and kept for the run, that puts itself on the message layer and takes
// itself off. It takes its lines from the role's queue of guild lines, oldest first, each shown once.

#include <memory>

#include "engine/scene/Node.h"

namespace engine::ui {
class Button;
class Label;
class ListView;
class TouchGroup;
class Widget;
}  // namespace engine::ui

namespace screens {

class GuildPopChatView : public engine::Node {
public:
    static constexpr int kTag = 3509;
    static constexpr int kDisplayMs = 7000;
    static constexpr int kLongDisplayMs = 10000;
    static constexpr float kLongWidth = 550;

    GuildPopChatView();
    static GuildPopChatView& getInstance();
    // Puts the toast on the current message layer and shows the next line; takes it off while the chat is open.
    static void show();
    // Takes the toast off, empties its list and stops its timer; the queued lines stay.
    static void hide();

    [[nodiscard]] engine::ui::ListView& list() const { return *list_view; }
    [[nodiscard]] engine::ui::Button& button() const { return *btn_ok; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& buttonPtr() const { return btn_ok; }

private:
    void next();
    void tick();

    std::shared_ptr<engine::Node> _fit;
    std::shared_ptr<engine::ui::TouchGroup> _touch;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> lab_name, lab_level;
    std::shared_ptr<engine::ui::Button> btn_ok;
    std::shared_ptr<engine::ui::ListView> list_view;
};

}  // namespace screens

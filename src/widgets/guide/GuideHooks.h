#pragma once
// A window's guide hooks: its handle on widgets::GuideTargets. Made a member of the window, it publishes the
// window's targets for as long as the window lives and withdraws them with it; showLazy() asks for the current
// step again when the window opens after its step was announced. The window reports its guided actions itself,
// with model::guide::finishStep.
//
//   widgets::GuideHooks _guide;                                   // a member of the window
//   _guide.answer("mainui_btnhero", layout, "hero_btn");          // in init: a widget of the layout, by name
//   _guide.answer("hero_heroitem", [this] { return rowSpot(10000); });   // found when the step comes
//   _guide.showLazy();                                            // once the window is ready
//
// See docs/architecture/guide.md for the whole contract.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/guide/GuideTargets.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Widget;
}

namespace widgets {

class GuideHooks {
public:
    using Finder = GuideTargets::Finder;

    GuideHooks() = default;
    ~GuideHooks();
    GuideHooks(const GuideHooks&) = delete;
    GuideHooks& operator=(const GuideHooks&) = delete;

    // The target is drawn into this node (held weakly).
    void answer(std::string target, const std::shared_ptr<engine::Node>& container);
    // The target is the widget of that name inside root, looked up when the step comes, so that a layout built
    // again keeps it.
    void answer(std::string target, const std::shared_ptr<engine::ui::Widget>& root, std::string name);
    // The target's spot is looked for when its step comes; nothing found draws nothing.
    void answer(std::string target, Finder find);
    // Draws the parts of the current main step that this window's targets answer, for a window that may open
    // after its step was announced.
    void showLazy();
    [[nodiscard]] bool answers(std::string_view target) const;

private:
    struct Entry {
        std::string target;
        Finder find;
        int handle = 0;
    };
    std::vector<Entry> _entries;
};

}  // namespace widgets

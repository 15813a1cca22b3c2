#pragma once
// A window's guide hooks: the targets that the window answers with its widgets. Made a member of the window, it
// listens to GuideEvent::ShowStepAnim for as long as the window lives and draws the announced part into the
// widget of its target; showLazy() asks for the current step again when the window opens after its step was
// announced. The window reports its guided actions itself, with model::guide::finishStep.
//
//   widgets::GuideHooks _guide;                                   // a member of the window
//   _guide.answer("mainui_btnhero", heroButton);                  // in init: a widget
//   _guide.answer("hero_heroitem", [this] { return rowSpot(10000); });   // found when the step comes
//   _guide.showLazy();                                            // once the window is ready
//
// See docs/architecture/guide.md for the whole contract.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/scene/Vec2.h"

namespace engine {
class Node;
}
namespace model {
struct GuideStepAnimMsg;
}

namespace widgets {

// Where a target is drawn: the widget, and for an item inside a scrolling list the item's position in it.
struct GuideSpot {
    std::shared_ptr<engine::Node> container;
    std::optional<engine::Vec2> offset;
};

class GuideHooks : public base::Owner {
public:
    using Finder = std::function<std::optional<GuideSpot>()>;

    // The listener is bound to this object, so it falls silent with it (the bus passes over it), also when a
    // window outlives the bus at the end of a run.
    GuideHooks() = default;
    ~GuideHooks() = default;
    GuideHooks(const GuideHooks&) = delete;
    GuideHooks& operator=(const GuideHooks&) = delete;

    // The target is drawn into this widget (held weakly).
    void answer(std::string target, const std::shared_ptr<engine::Node>& container);
    // The target's widget is looked for when its step comes; nothing found draws nothing.
    void answer(std::string target, Finder find);
    // Draws the parts of the current main step that this window's targets answer, for a window that may open
    // after its step was announced.
    void showLazy();
    [[nodiscard]] bool answers(const std::string& target) const;

private:
    struct Entry {
        std::string target;
        Finder find;
    };
    void listen();
    void onShowStepAnim(const model::GuideStepAnimMsg& msg);

    std::vector<Entry> _entries;
    bool _listening = false;
};

}  // namespace widgets

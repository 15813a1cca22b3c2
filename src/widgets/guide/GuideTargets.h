#pragma once
// The guide's targets: the one place where windows publish what a main step can point at, each under its
// target name, and where the guide asks for a target by name when a step announces it.
//
//   auto& targets = widgets::GuideTargets::getInstance();
//   const int handle = targets.publish("mainui_drop", [this] { return spotOf("func_list_btn"); });
//   targets.find("mainui_drop");       // the spot, when a window has it on screen
//   targets.withdraw(handle);          // the window is gone
//
// Windows publish through their widgets::GuideHooks member, which withdraws with the window. The mechanism
// holds for every target alike:
//  - A target is looked up by its finder when it is needed, never kept: a window that rebuilds its layout, or a
//    list that builds its rows again, keeps its targets, and a pointer drawn into a node that left the scene
//    moves to the node that the window answers with now. A pointer drawn into a page stays with its page while
//    the window shows another one.
//  - A part is drawn only into a target that is part of the shown scene: not into a closed window, nor into a
//    HUD strip that the top window leaves out. An announced target that is not waits, and is drawn once it
//    comes while its step is current (a pointer in a hidden panel shows when the panel does). A step's tip box
//    waits until every target of the step that belongs to a window shows its pointer on screen (visible, inside
//    the screen and inside what clips it), and while none of them is on screen any longer the box is hidden:
//    the guide never tells the player to use something that is not there.
//  - A pointer that reaches past its target's box draws above the target's neighbours (the target is lifted
//    in its parent while the pointer stands), and a panel that clips its children does not cut it once the
//    panel stands wholly on screen; a scrolling list keeps clipping, so a pointer in a row scrolls away with it.
// See docs/architecture/guide.md.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "engine/scene/Vec2.h"

namespace engine {
class Node;
struct Rect;
}  // namespace engine
namespace model {
struct GuideStepAnimMsg;
}

namespace widgets {

// Where a target is drawn: the node, for an item inside a scrolling list the item's position in it, and what
// the window does just before the guide draws there (bring the item's page on screen, say).
//
// A target on one of several pages that a window shows one at a time is drawn into its page, so that its pointer
// leaves with the page and comes back with it. Such a page may stand aside when the guide asks: `shownIn` then
// names the window's node that counts instead, and `before` brings the page on.
struct GuideSpot {
    std::shared_ptr<engine::Node> container;
    std::optional<engine::Vec2> offset;
    std::function<void()> before;
    std::shared_ptr<engine::Node> shownIn;
};

class GuideTargets : public base::Singleton<GuideTargets>, public base::Owner {
public:
    using Finder = std::function<std::optional<GuideSpot>()>;

    // The targets that the guide answers itself: the main guide window, the tip layer and the town.
    [[nodiscard]] static bool isGuideOwn(std::string_view target);
    // Part of the scene that the director shows (a closed window, or a HUD strip that the top window leaves out,
    // is not), shown or hidden.
    [[nodiscard]] static bool isInShownScene(const engine::Node& node);
    // In the shown scene, visible with all its parents, and not wholly outside the screen or what clips it.
    [[nodiscard]] static bool isOnScreen(const engine::Node& node);
    // The world box of what a step drew: an armature's drawn parts, any other node's own box.
    [[nodiscard]] static engine::Rect drawnBox(const engine::Node& obj);

    // --- publishing ---------------------------------------------------------------------------------------------
    // A target of a window; the handle withdraws it.
    int publish(std::string target, Finder find);
    void withdraw(int handle);
    [[nodiscard]] bool isPublished(std::string_view target) const;

    // --- asking -------------------------------------------------------------------------------------------------
    // The first published spot of the target that is in the shown scene now.
    [[nodiscard]] std::optional<GuideSpot> find(std::string_view target) const;
    // Draws the step's parts of the target into its spot when one is in the shown scene; otherwise the target
    // waits for one while the step is current. The guide's own targets are not drawn here.
    void show(int stepId, const std::string& target);
    // Whether the target waits for its spot.
    [[nodiscard]] bool isWaiting(int stepId, std::string_view target) const;
    // Runs `then` once every window target of the step shows its pointer (at once when it has none), unless
    // another step has become current first. The tip layer waits so for its box.
    void whenTargetsShown(int stepId, std::function<void()> then);
    // Whether every window target of the step has a pointer drawn into a spot that is on screen.
    [[nodiscard]] bool targetsShown(int stepId) const;

    // --- what a step drew ---------------------------------------------------------------------------------------
    struct Pointer {
        std::string target;
        std::shared_ptr<engine::Node> container;  // the spot drawn into
        std::shared_ptr<engine::Node> obj;        // the armature or box
    };
    // What the step drew into windows' targets, still on its container.
    [[nodiscard]] std::vector<Pointer> pointers(int stepId) const;

    // Once a frame: draws waiting targets that came on screen, runs what waited for a step's targets, lifts and
    // unclips for the pointers that stand, and hides or shows the current step's tip box.
    void tick();

private:
    friend base::Singleton<GuideTargets>;
    GuideTargets();

    void onShowStepAnim(const model::GuideStepAnimMsg& msg);
    bool draw(int stepId, const std::string& target);
    void followRebuiltTargets(int stepId);
    void keepPointersWhole(const std::vector<Pointer>& pointers);
    void restoreLeft();
    void showTipBox(int stepId);

    struct Published {
        int handle = 0;
        std::string target;
        Finder find;
    };
    struct Waiting {
        int stepId = 0;
        std::string target;
    };
    struct AfterTargets {
        int stepId = 0;
        std::function<void()> then;
    };
    // A node that the mechanism changed for a pointer, and what it was, until the pointer goes.
    struct Changed {
        std::weak_ptr<engine::Node> node;
        std::weak_ptr<engine::Node> pointer;
        int z = 0;
        bool clipped = false;  // false: the node was lifted; true: it clipped and was told not to
    };

    std::vector<Published> _published;
    int _nextHandle = 1;
    std::vector<Waiting> _waiting;
    std::vector<AfterTargets> _afterTargets;
    std::vector<Changed> _changed;
};

}  // namespace widgets

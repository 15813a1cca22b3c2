#pragma once
// What the guide's four layers (the tip layer, the battle guide layer, the VIP speed-up hint and the new-hero
// card in battle) share: one node of each for the whole run, made on first use, and its move onto a parent by
// tag, so that a second show replaces the holder of the tag instead of stacking a copy.

#include <memory>

#include "base/Run.h"
#include "engine/scene/Node.h"

namespace widgets {

// The run's one view of kind T; T::make() builds it.
template <class T>
class GuideViewHolder : public base::Singleton<GuideViewHolder<T>> {
public:
    static T& view() {
        auto& holder = GuideViewHolder::getInstance();
        if (!holder._view) holder._view = T::make();
        return *holder._view;
    }
    // Forgets the view; the next view() builds a new one.
    static void forget() {
        if (GuideViewHolder::hasInstance()) GuideViewHolder::getInstance()._view.reset();
    }

private:
    friend base::Singleton<GuideViewHolder<T>>;
    GuideViewHolder() = default;
    std::shared_ptr<T> _view;
};

// Stops and takes off (without clean-up) whatever child of the parent holds the tag. The node that is to keep
// the tag is only taken off: what it runs (a step's close of every window, a part's delay) goes on.
inline void removeGuideTag(engine::Node& parent, int tag, const engine::Node* keeping = nullptr) {
    if (auto holder = parent.childByTag(tag)) {
        if (holder.get() != keeping) holder->stopAllActions();
        holder->removeFromParent(false);
    }
}

// Puts the node on the parent under the tag, in place of the tag's holder.
inline void placeGuideTag(engine::Node& parent, engine::Node& node, int tag) {
    removeGuideTag(parent, tag, &node);
    if (node.parent() != nullptr) node.removeFromParent(false);
    node.setTag(tag);
    parent.addChild(node.shared_from_this());
}

}  // namespace widgets

/*
 * Wraps a node as an actor that holds it weakly and locks it at each use, so a node that is gone
 * shows up as null. The cast to an armature is made once, at construction.
 */
#include "framework/action/ActionActor.h"

namespace framework {

namespace {

class NodeActor final : public ActionActor {
public:
    explicit NodeActor(const std::shared_ptr<engine::Node>& node)
        : _node(node), _armature(std::dynamic_pointer_cast<engine::Armature>(node)) {}
    [[nodiscard]] std::shared_ptr<engine::Node> getRenderNode() const override { return _node.lock(); }
    [[nodiscard]] std::shared_ptr<engine::Armature> getArmature() const override { return _armature.lock(); }

private:
    std::weak_ptr<engine::Node> _node;
    std::weak_ptr<engine::Armature> _armature;
};

}  // namespace

// The plain pointer is good only while something else keeps the armature alive: the shared pointer
// here ends with the call.
engine::ArmatureAnimation* ActionActor::getAnimation() const {
    auto armature = getArmature();
    return armature ? &armature->getAnimation() : nullptr;
}

std::shared_ptr<const ActionActor> ActionActor::of(const std::shared_ptr<engine::Node>& node) {
    return std::make_shared<NodeActor>(node);
}

}  // namespace framework

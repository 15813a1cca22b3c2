#pragma once
// What the canned actions animate: a node that runs the timed actions and the armature whose movements they play.
// A plain armature is an actor of its own (ActionActor::of); a fighter of the battle scene implements this with
// its fighter id, its camp and its containers, handing out its current body (the transformed one while it is
// transformed). Implementations hold their nodes weakly, so that an action holding an actor keeps nothing alive.

#include <memory>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"

namespace framework {

class ActionActor {
public:
    virtual ~ActionActor() = default;

    // The node that runs the actions; null once it is gone.
    [[nodiscard]] virtual std::shared_ptr<engine::Node> getRenderNode() const = 0;
    // The armature whose movements are played; null for a node without one.
    [[nodiscard]] virtual std::shared_ptr<engine::Armature> getArmature() const = 0;
    // A fighter's id and camp; 0 for an actor that is no fighter.
    [[nodiscard]] virtual int getEntityID() const { return 0; }
    [[nodiscard]] virtual int getEntityType() const { return 0; }
    // The node that carries a fighter's body and effects, which the hurt recoil shifts; the render node here.
    [[nodiscard]] virtual std::shared_ptr<engine::Node> getMainContainer() const { return getRenderNode(); }
    // Where the actor's effects are played.
    [[nodiscard]] virtual std::shared_ptr<engine::Node> getEffectContainer() const { return getRenderNode(); }

    // The animation controller of the armature; null when there is none.
    [[nodiscard]] engine::ArmatureAnimation* getAnimation() const;

    // A node as an actor: an armature plays its movements, any other node only moves.
    static std::shared_ptr<const ActionActor> of(const std::shared_ptr<engine::Node>& node);
};

using ActorPtr = std::shared_ptr<const ActionActor>;

}  // namespace framework

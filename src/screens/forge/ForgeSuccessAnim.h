#pragma once
// A forge tab's success armature: made from its file at the first success and kept, shown over a node for one play
// of its first movement (a play still on screen is taken off first) and taken off when the play completes; when
// its tab closes the armature is dropped and its file unloaded.

#include <memory>
#include <optional>
#include <string>

#include "base/Owner.h"
#include "engine/scene/Vec2.h"

namespace engine {
class Armature;
class Node;
}  // namespace engine

namespace screens {

class ForgeSuccessAnim : public base::Owner {
public:
    ForgeSuccessAnim(std::string path, std::string name) : _path(std::move(path)), _name(std::move(name)) {}

    // Plays once over the node, at that point of it (its middle when left out).
    void play(engine::Node& over, std::optional<engine::Vec2> at = std::nullopt);
    // Stops and drops the armature and unloads its file (disposeSucAnim); harmless when nothing was made.
    void dispose();
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] const std::shared_ptr<engine::Armature>& armature() const { return _armature; }

private:
    std::string _path;
    std::string _name;
    std::shared_ptr<engine::Armature> _armature;
};

}  // namespace screens

#pragma once
// A node that shows a figure: the parts of a rig in a skin, posed by the movement that plays. Its origin is
// the figure's root (the ground under its feet for people); it moves with the director's scaled time.
//
//   engine::ArmatureDataCache::getInstance().addFile("ui/effects/knight/knight.ExportJson");
//   auto knight = engine::Armature::create("knight");
//   knight->getAnimation().setMovementHandler({owner, "won", [](const engine::MovementEvent& e) { ... }});
//   knight->getAnimation().play("celebrate01", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/render/BlendMode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature : public Node {
public:
    // The figure of that name among the loaded files. A missing figure is reported; the node then draws
    // nothing and every movement played on it completes on the next frame.
    static std::shared_ptr<Armature> create(std::string_view name);
    static std::shared_ptr<Armature> create(std::shared_ptr<const ArmatureData> figure, std::string name);

    explicit Armature(std::shared_ptr<const ArmatureData> figure, std::string name);

    ArmatureAnimation& getAnimation() { return _animation; }
    [[nodiscard]] const ArmatureAnimation& getAnimation() const { return _animation; }
    // The figure's name as asked for (also when it is missing).
    [[nodiscard]] const std::string& figureName() const { return _figureName; }
    [[nodiscard]] bool isMissing() const { return _animation.data() == nullptr; }
    // The box that the shown parts cover, in the node's space; empty for a missing figure.
    [[nodiscard]] Rect partsBounds() const;
    // Leaves a bone's pictures undrawn (and out of the bounds), for a scene that draws that part itself; an
    // unknown bone changes nothing.
    void setBoneShown(const std::string& bone, bool shown);
    [[nodiscard]] bool isBoneShown(const std::string& bone) const;

    // Effects add light by default (as their rig says); a caller may choose otherwise.
    void setBlendMode(BlendMode mode);
    [[nodiscard]] BlendMode blendMode() const { return _blend; }

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    void onEnter() override;

private:
    void tick(double seconds);

    std::string _figureName;
    ArmatureAnimation _animation;
    std::vector<std::vector<SpriteFramePtr>> _frames;  // [bone][slot], resolved once
    std::vector<bool> _hidden;                         // [bone]: left undrawn
    BlendMode _blend = BlendMode::Normal;
    unsigned _shownPose = 0;  // the pose version that the director was last told about
};

}  // namespace engine

/*
 * Draws a figure by turning the pose that its animation works out into sprites. The constructor
 * resolves each picture's sprite frame; after that, a scheduled tick advances the animation and
 * marks the node dirty when the pose version has moved. draw and partsBounds walk the same draw
 * list over the current pose. _frames, _hidden and the pose share the rig's bone order, so the
 * bone index of a listed part reaches all three.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/armature/ArmaturePose.h"
#include "engine/render/DrawState.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Clamping comes first so that a tint outside 0..1 cannot wrap round in the 8-bit cast. 0.5 gives
// 127.5, which rounds to 128.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Where a picture lies in its bone's space: its untrimmed box with the anchor on the bone.
Rect pictureBox(const SpriteFrame& frame, const SkinPicture& picture) {
    const Size size = frame.originalSize;
    // A 100 by 40 picture anchored at 0.5, 0.25 gets its corner at (-50, -10), so the anchor point
    // falls on the bone's origin.
    return {-picture.anchorX * size.width, -picture.anchorY * size.height, size.width, size.height};
}

}  // namespace

std::shared_ptr<Armature> Armature::create(std::string_view name) {
    auto& cache = ArmatureDataCache::getInstance();
    auto figure = cache.find(name);
    if (!figure) cache.reportMissingFigure(name);
    return create(std::move(figure), std::string(name));
}

std::shared_ptr<Armature> Armature::create(std::shared_ptr<const ArmatureData> figure, std::string name) {
    return Node::create<Armature>(std::move(figure), std::move(name));
}

Armature::Armature(std::shared_ptr<const ArmatureData> figure, std::string name)
    : _figureName(std::move(name)), _animation(std::move(figure)) {
    // The figure parameter was moved into _animation above, so the data is read back from there.
    const auto& data = _animation.data();
    if (!data) return;
    if (data->rig->additive) _blend = BlendMode::Additive;
    auto& frames = Director::getInstance().spriteFrames();
    for (const auto& bone : data->pictures) {
        // A bare slot still takes a null entry, which keeps slot numbers here equal to the picture
        // index in the pose.
        auto& slots = _frames.emplace_back();
        for (const auto& picture : bone)
            slots.push_back(picture ? frames.get(picture->frame) : nullptr);
    }
    _hidden.assign(_frames.size(), false);
}

void Armature::setBoneShown(const std::string& bone, bool shown) {
    const auto& data = _animation.data();
    if (!data) return;
    const int index = data->rig->boneIndex(bone);
    if (index < 0 || static_cast<std::size_t>(index) >= _hidden.size()) return;
    // Asking for the state that already holds returns early and spares a redraw.
    if (_hidden[static_cast<std::size_t>(index)] == !shown) return;
    _hidden[static_cast<std::size_t>(index)] = !shown;
    markDirty();
}

// Also false for a missing figure or an unknown bone, not just for a hidden one.
bool Armature::isBoneShown(const std::string& bone) const {
    const auto& data = _animation.data();
    if (!data) return false;
    const int index = data->rig->boneIndex(bone);
    return index >= 0 && static_cast<std::size_t>(index) < _hidden.size() && !_hidden[static_cast<std::size_t>(index)];
}

void Armature::setBlendMode(BlendMode mode) {
    _blend = mode;
    markDirty();
}

void Armature::onEnter() {
    Node::onEnter();
    // Detaching with clean-up drops scheduled calls, so a node that is attached again schedules itself anew.
    schedule({this, &Armature::tick});
}

void Armature::tick(double seconds) {
    // A handler may remove this node, and drop the last hold on it, from inside the call.
    auto keep = shared_from_this();
    _animation.update(static_cast<float>(seconds));
    // The pose may also have changed by a call between frames (a seek, a new movement).
    if (_animation.poseVersion() != _shownPose) {
        // With data, the animation's constructor has already raised the version to 1 while
        // _shownPose starts at 0, so the first tick marks the node dirty even if nothing plays.
        _shownPose = _animation.poseVersion();
        markDirty();
    }
}

Rect Armature::partsBounds() const {
    const auto& data = _animation.data();
    if (!data) return {};
    // The limits start inverted so that the first box replaces them. If no part counts, minX stays
    // above maxX and the result is empty. Tint is not looked at, so a fully transparent part,
    // which draw skips, still widens the box.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& part : drawList(*data, _animation.pose())) {
        if (_hidden[static_cast<std::size_t>(part.bone)]) continue;
        const auto& frame = _frames[static_cast<std::size_t>(part.bone)];
        const auto slot = static_cast<std::size_t>(_animation.pose()[static_cast<std::size_t>(part.bone)].picture);
        if (!frame[slot]) continue;
        const Rect box = part.world.applyRect(pictureBox(*frame[slot], *part.picture));
        minX = std::min(minX, box.minX());
        minY = std::min(minY, box.minY());
        maxX = std::max(maxX, box.maxX());
        maxY = std::max(maxY, box.maxY());
    }
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

void Armature::draw(Renderer& renderer, const DrawState& state) {
    const auto& data = _animation.data();
    if (!data) return;
    for (const auto& part : drawList(*data, _animation.pose())) {
        const auto bone = static_cast<std::size_t>(part.bone);
        if (_hidden[bone]) continue;
        const auto& frame = _frames[bone][static_cast<std::size_t>(_animation.pose()[bone].picture)];
        // The frame is null where the skin leaves the slot bare.
        if (!frame || part.tint.a <= 0) continue;
        DrawState partState{state.transform * part.world,
                            state.color * Color4{channel(part.tint.r), channel(part.tint.g), channel(part.tint.b),
                                                 channel(part.tint.a)}};
        // The same box as in partsBounds, so the bounds match what is drawn.
        renderer.drawFrame(partState, *frame, _blend, pictureBox(*frame, *part.picture));
    }
}

}  // namespace engine

#pragma once
// A node that sprays particles by a description read from a JSON file (docs/formats.md): how many, how often,
// how long they live, how they move, turn, grow and change colour. Particles live in the emitter's parent's
// space, so a moving emitter leaves a trail.
//
//   auto sparks = engine::ParticleEmitter::create("effects/sparks.json");
//   sparks->setAutoRemoveOnFinish(true);
//   target->addChild(sparks);

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/BlendMode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A value picked anew for each particle, uniformly between min and max.
struct Spread {
    float min = 0, max = 0;
};

struct ParticleConfig {
    std::string texture;  // asset path of the particle's picture
    int maxParticles = 50;
    float rate = 20;       // particles a second
    float duration = -1;   // seconds of emitting; -1 for ever
    Spread life{1, 1};     // seconds
    Spread speed{50, 50};  // design units a second
    Spread angle{90, 90};  // direction of travel, degrees counter-clockwise from +x
    Vec2 gravity;          // design units a second squared
    Vec2 spawnArea;        // half-extent of the box around the emitter where particles appear
    Spread startSize{16, 16};
    Spread endSize{16, 16};  // design units, the particle's width
    Spread spin{0, 0};       // degrees a second, clockwise
    Color4 startColor{255, 255, 255, 255};
    Color4 endColor{255, 255, 255, 0};
    BlendMode blend = BlendMode::Additive;

    // Reads a description; the error says which field is wrong.
    static std::optional<ParticleConfig> parse(std::string_view json, std::string* error = nullptr);
};

class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(ParticleConfig config);
    // From a description file; an emitter of the defaults with the marker when it is missing (reported once).
    static std::shared_ptr<ParticleEmitter> create(std::string_view path);
    static std::shared_ptr<ParticleEmitter> create(ParticleConfig config) {
        return std::make_shared<ParticleEmitter>(std::move(config));
    }

    void start();  // begins emitting again from the start of its duration
    void stop();   // emits no more; live particles finish their lives
    void clear();  // removes live particles at once
    [[nodiscard]] bool isEmitting() const { return _emitting; }
    // True while emitting or while particles live.
    [[nodiscard]] bool isActive() const { return _emitting || !_particles.empty(); }
    [[nodiscard]] std::size_t particleCount() const { return _particles.size(); }
    // Removes the emitter from its parent once it has finished emitting and its last particle has died.
    void setAutoRemoveOnFinish(bool on) { _autoRemove = on; }
    [[nodiscard]] const ParticleConfig& config() const { return _config; }
    // The seed of the emitter's own random sequence, so that a seed repeats a picture.
    void setSeed(std::uint64_t seed);

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Particle {
        Vec2 position;  // in the parent's space
        Vec2 velocity;
        float age = 0, life = 1;
        float startSize = 0, endSize = 0;
        float rotation = 0, spin = 0;
    };
    void tick(double seconds);
    void emitOne();
    float pick(Spread s);

    ParticleConfig _config;
    SpriteFramePtr _frame;
    std::vector<Particle> _particles;
    bool _emitting = true;
    bool _autoRemove = false;
    float _emitClock = 0;
    float _emitted = 0;
    std::uint64_t _random = 0x9e3779b97f4a7c15ULL;
};

}  // namespace engine

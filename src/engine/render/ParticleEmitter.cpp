/*
 * Turns a JSON description into a checked configuration, then simulates and draws the particles it
 * describes. Entering a scene schedules the tick, which ages and moves live particles, drops the
 * dead, and then emits new ones as the clock demands. Emission, simulation and drawing share one
 * particle vector, whose positions are in the parent's space. The random state persists between
 * emissions, so the order of draws shapes the picture.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "base/Diagnostics.h"
#include "engine/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

using nlohmann::json;

// An absent key succeeds and leaves the default in out. A single number fills both ends, so 5
// becomes {5, 5} and pick returns 5 each time; [3, 1] is refused.
bool readSpread(const json& j, const char* key, Spread& out, std::string& error) {
    if (!j.contains(key)) return true;
    const json& v = j[key];
    if (v.is_number()) {
        out = {v.get<float>(), v.get<float>()};
        return true;
    }
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        out = {v[0].get<float>(), v[1].get<float>()};
        if (out.min <= out.max) return true;
    }
    error = std::string(key) + " must be a number or [min, max] with min <= max";
    return false;
}

bool readVec(const json& j, const char* key, Vec2& out, std::string& error) {
    if (!j.contains(key)) return true;
    const json& v = j[key];
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }
    error = std::string(key) + " must be [x, y]";
    return false;
}

// Three components give an alpha of 255, whatever the default was: endColor fades to alpha 0 when
// omitted, but [255, 0, 0] ends opaque.
bool readColor(const json& j, const char* key, Color4& out, std::string& error) {
    if (!j.contains(key)) return true;
    const json& v = j[key];
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        int c[4] = {255, 255, 255, 255};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number_integer() || v[i].get<int>() < 0 || v[i].get<int>() > 255) {
                error = std::string(key) + " must hold integers from 0 to 255";
                return false;
            }
            c[i] = v[i].get<int>();
        }
        out = {std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]), std::uint8_t(c[3])};
        return true;
    }
    error = std::string(key) + " must be [r, g, b] or [r, g, b, a]";
    return false;
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(std::string_view text, std::string* errorOut) {
    std::string error;
    auto fail = [&](std::string why) -> std::optional<ParticleConfig> {
        if (errorOut) *errorOut = std::move(why);
        return std::nullopt;
    };
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // turns into a failure.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    static const char* const kKnown[] = {"texture", "maxParticles", "rate",       "duration",  "life",
                                         "speed",   "angle",        "gravity",    "spawnArea", "startSize",
                                         "endSize", "spin",         "startColor", "endColor",  "blend"};
    // A misspelled name fails here instead of silently leaving its default in force.
    for (const auto& [key, value] : j.items()) {
        if (std::find(std::begin(kKnown), std::end(kKnown), key) == std::end(kKnown))
            return fail("unknown field " + key);
    }
    ParticleConfig c;
    if (!j.contains("texture") || !j["texture"].is_string()) return fail("texture must be an asset path");
    c.texture = j["texture"].get<std::string>();
    if (j.contains("maxParticles")) {
        if (!j["maxParticles"].is_number_integer() || j["maxParticles"].get<int>() < 1 ||
            j["maxParticles"].get<int>() > 10000)
            return fail("maxParticles must be an integer from 1 to 10000");
        c.maxParticles = j["maxParticles"].get<int>();
    }
    if (j.contains("rate")) {
        if (!j["rate"].is_number() || j["rate"].get<float>() < 0) return fail("rate must be a number >= 0");
        c.rate = j["rate"].get<float>();
    }
    if (j.contains("duration")) {
        if (!j["duration"].is_number() || (j["duration"].get<float>() < 0 && j["duration"].get<float>() != -1))
            return fail("duration must be seconds >= 0, or -1 for ever");
        c.duration = j["duration"].get<float>();
    }
    if (!readSpread(j, "life", c.life, error) || !readSpread(j, "speed", c.speed, error) ||
        !readSpread(j, "angle", c.angle, error) || !readSpread(j, "startSize", c.startSize, error) ||
        !readSpread(j, "endSize", c.endSize, error) || !readSpread(j, "spin", c.spin, error) ||
        !readVec(j, "gravity", c.gravity, error) || !readVec(j, "spawnArea", c.spawnArea, error) ||
        !readColor(j, "startColor", c.startColor, error) || !readColor(j, "endColor", c.endColor, error))
        return fail(error);
    // draw divides age by life, and pick does not go below min, so this keeps the divisor
    // positive.
    if (c.life.min <= 0) return fail("life must be above 0");
    if (j.contains("blend")) {
        const std::string blend = j["blend"].is_string() ? j["blend"].get<std::string>() : "";
        if (blend == "additive") {
            c.blend = BlendMode::Additive;
        } else if (blend == "normal") {
            c.blend = BlendMode::Normal;
        } else {
            return fail("blend must be \"additive\" or \"normal\"");
        }
    }
    return c;
}

// A configuration passed in directly has not been through parse, so its ranges are the caller's
// duty: a negative maxParticles would become a huge reservation.
ParticleEmitter::ParticleEmitter(ParticleConfig config) : _config(std::move(config)) {
    _frame = SpriteFrame::whole(Director::getInstance().textures().get(_config.texture), _config.texture);
    _particles.reserve(std::size_t(_config.maxParticles));
}

std::shared_ptr<ParticleEmitter> ParticleEmitter::create(std::string_view path) {
    auto bytes = Assets::getInstance().read(path);
    std::string error = "not found";
    std::optional<ParticleConfig> config;
    if (bytes) config = ParticleConfig::parse(*bytes, &error);
    if (!config) {
        base::reportProblem(base::Problem::MissingAsset, "particles " + std::string(path) + ": " + error);
        ParticleConfig fallback;
        fallback.texture = std::string(path);  // shows the marker
        fallback.duration = 0;
        return std::make_shared<ParticleEmitter>(fallback);
    }
    return std::make_shared<ParticleEmitter>(std::move(*config));
}

// Clock and count are reset together: were _emitted left at 40, a new run at 20 a second would
// emit nothing for its first two seconds. Live particles stay.
void ParticleEmitter::start() {
    _emitting = true;
    _emitClock = 0;
    _emitted = 0;
    markDirty();
}

void ParticleEmitter::stop() {
    _emitting = false;
}

void ParticleEmitter::clear() {
    _particles.clear();
    markDirty();
}

// A zero state would stay zero through every shift and xor, making each pick return min, so seed 0
// acts as seed 1.
void ParticleEmitter::setSeed(std::uint64_t seed) {
    _random = seed ? seed : 1;
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    schedule({this, &ParticleEmitter::tick});
}

void ParticleEmitter::onExit() {
    Node::onExit();
}

float ParticleEmitter::pick(Spread s) {
    // xorshift64*: the emitter's own little sequence, so that particles never draw from the game's generator.
    _random ^= _random >> 12;
    _random ^= _random << 25;
    _random ^= _random >> 27;
    // The shift keeps the top 53 bits, as many as a double holds exactly, so unit is at least 0
    // and below 1. A unit of 0.25 over {10, 30} returns 15.
    const double unit = double((_random * 2685821657736338717ULL) >> 11) / double(1ULL << 53);
    return s.min + float(unit) * (s.max - s.min);
}

// A full emitter drops the particle without drawing random numbers. Otherwise eight picks happen
// in a fixed order; reordering them changes what a given seed shows.
void ParticleEmitter::emitOne() {
    if (int(_particles.size()) >= _config.maxParticles) return;
    Particle p;
    // The spawn box is centred on the anchor point, mapped into the parent's space: a 100 by 40
    // content size with anchor (0.5, 0.5) starts from local (50, 20).
    const Vec2 at = parent() ? nodeToParentTransform().apply(
                                   {contentSize().width * anchorPoint().x, contentSize().height * anchorPoint().y})
                             : position();
    p.position =
        at + Vec2{pick({-_config.spawnArea.x, _config.spawnArea.x}), pick({-_config.spawnArea.y, _config.spawnArea.y})};
    const double angle = double(pick(_config.angle)) * std::numbers::pi / 180.0;
    const float speed = pick(_config.speed);
    p.velocity = {float(std::cos(angle)) * speed, float(std::sin(angle)) * speed};
    p.life = pick(_config.life);
    p.startSize = pick(_config.startSize);
    p.endSize = pick(_config.endSize);
    p.spin = pick(_config.spin);
    _particles.push_back(p);
}

void ParticleEmitter::tick(double seconds) {
    const float dt = float(seconds);
    // Velocity changes before position, so gravity already affects this step's movement: from rest
    // with gravity -100 and dt 0.1, velocity becomes -10 and the particle moves by -1.
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += _config.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
    // Emission follows ageing and removal, so newborns start at age 0 and the dead have already
    // freed their places under maxParticles.
    if (_emitting) {
        _emitClock += dt;
        // Capping the clock keeps a long last frame from emitting beyond duration times rate.
        const float until = _config.duration < 0 ? _emitClock : std::min(_emitClock, _config.duration);
        const float due = until * _config.rate;
        // Counting against the running total carries fractions over: at rate 20, 0.125 seconds
        // makes 2.5 due and emits two, and at 0.25 seconds 5 are due and three more follow.
        // Particles dropped at the limit still count, so no backlog builds up.
        while (_emitted + 1 <= due) {
            _emitted += 1;
            emitOne();
        }
        if (_config.duration >= 0 && _emitClock >= _config.duration) _emitting = false;
    }
    if (!_particles.empty() || _emitting) markDirty();
    // Removal stays last, because the parent may hold the final reference to this emitter.
    if (_autoRemove && !isActive()) {
        markDirty();
        removeFromParent(true);
    }
}

void ParticleEmitter::draw(Renderer& renderer, const DrawState& state) {
    if (_particles.empty()) return;
    // Particles live in the parent's space: undo this node's own transform.
    const Affine toParent = state.transform * nodeToParentTransform().inverted();
    const Texture* texture = _frame->texture.get();
    const Rect px = _frame->rect;
    const Size pic = _frame->originalSize;
    for (const Particle& p : _particles) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float size = p.startSize + (p.endSize - p.startSize) * t;
        if (size <= 0) continue;
        // Rounds to the nearest step: going from 255 to 0, t of 0.5 gives 127.5, stored as 128.
        auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t(std::lround(a + (float(b) - a) * t)); };
        const Color4 c{mix(_config.startColor.r, _config.endColor.r), mix(_config.startColor.g, _config.endColor.g),
                       mix(_config.startColor.b, _config.endColor.b), mix(_config.startColor.a, _config.endColor.a)};
        // Size is the width, and the height keeps the picture's proportions: a 32 by 16 picture at
        // size 20 is 10 high.
        const float height = pic.width > 0 ? size * pic.height / pic.width : size;
        const double r = double(p.rotation) * std::numbers::pi / 180.0;
        const float cs = float(std::cos(r)), sn = float(std::sin(r));
        // The negative sine in second place makes positive rotation clockwise with y pointing up;
        // the particle's position becomes the quad's centre.
        Affine local{cs, -sn, sn, cs, p.position.x, p.position.y};
        DrawState s{toParent * local, state.color * c};
        renderer.drawQuad(s, texture, _config.blend, {-size / 2, -height / 2, size, height}, px);
    }
}

}  // namespace engine

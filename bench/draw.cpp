// Drawing figures, measured in a real window (./check --bench runs them under Xvfb):
//   swarm_vs_bare_sdl  time to move, turn and draw 5,000 sprites as nodes, over the time to compute the same
//                      vertices in a flat loop and hand them to SDL in one call (frames of both in turn)
//   still_frame_draws  draw calls in 100 frames of a screen on which nothing changes

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "base/Run.h"
#include "engine/render/Image.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kSprites = 5000;
constexpr float kSide = 16;  // design units; the texture holds two pixels a unit, as packed art does
// Twelve rounds of ten frames make 120 timed frames for each path. Short turns spread a slow spell
// of the machine over both.
constexpr int kRounds = 12;
constexpr int kFramesPerTurn = 10;

// Where sprite i stands and how far it has turned at time t: a slow drift around the screen.
struct Pose {
    // The sprite's centre in design units with y up, and its clockwise turn.
    float x, y, degrees;
};
// Depends on i and t alone, so both paths pay for the same arithmetic. Centres stay within 40 to
// 920 across and 20 to 620 up; sprite 0 at time 0 stands at 480, 620, unturned.
Pose poseOf(int i, double t) {
    const double phase = i * 0.618;
    return {float(480 + 440 * std::sin(phase + t * 0.7) * std::cos(phase * 1.3)),
            float(320 + 300 * std::cos(phase * 0.9 + t * 0.5)), float(std::fmod(i * 7.0 + t * 90.0, 360.0))};
}

engine::Director& openWindow() {
    auto& director = engine::Director::getInstance();
    director.open({.title = "Talsun bench", .width = 960, .height = 640});
    if (director.isHeadless()) throw std::runtime_error("the drawing figures need a display (Xvfb)");
    return director;
}

engine::TexturePtr spriteTexture() {
    // 32 pixels at two a unit make 16 units, which must equal kSide or the two paths would fill
    // different areas.
    engine::Image image(32, 32, {255, 220, 120, 255});
    return engine::Texture::create(image, 2, "swarm");
}

void BM_Swarm(benchmark::State& state) {
    base::Run run;
    auto& director = openWindow();
    auto texture = spriteTexture();
    auto frame = engine::SpriteFrame::whole(texture, "swarm");
    auto scene = engine::Scene::create();
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    sprites.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        auto s = engine::Sprite::create(frame);
        // Puts the anchor at the centre, as the bare path turns its corners about the centre too.
        s->setAnchorPoint({0.5f, 0.5f});
        scene->addChild(s);
        // The move empties s, so it comes after addChild.
        sprites.push_back(std::move(s));
    }
    director.runWithScene(scene);

    // The bare path borrows the director's own renderer and texture, so both exist only once the
    // window is open and the texture made.
    SDL_Renderer* sdl = engine::currentBackend().sdl;
    SDL_Texture* sdlTexture = texture->handle()->sdl;
    const engine::Screen screen = director.screen();
    std::vector<SDL_Vertex> vertices(std::size_t(kSprites) * 4);
    std::vector<int> indices(std::size_t(kSprites) * 6);
    // Two triangles a sprite, sharing a diagonal: sprite 1 gets 4, 5, 6 and 4, 6, 7. The indices
    // never change, so they are filled once, outside the timing.
    for (int i = 0; i < kSprites; ++i) {
        const int v = i * 4;
        const int k[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
        std::copy(k, k + 6, indices.begin() + std::ptrdiff_t(i) * 6);
    }

    // Shared by both lambdas: each frame of either path moves it on, so the drift continues from
    // turn to turn.
    double t = 0;
    auto nodeFrame = [&] {
        t += 1.0 / 60;
        for (int i = 0; i < kSprites; ++i) {
            const Pose p = poseOf(i, t);
            sprites[std::size_t(i)]->setPosition(p.x, p.y);
            sprites[std::size_t(i)]->setRotation(p.degrees);
        }
        director.step(1.0 / 60);
    };
    auto bareFrame = [&] {
        t += 1.0 / 60;
        const float h = kSide / 2;
        for (int i = 0; i < kSprites; ++i) {
            const Pose p = poseOf(i, t);
            const double r = double(p.degrees) * std::numbers::pi / 180.0;
            const float c = float(std::cos(r)), s = float(std::sin(r));
            const float corner[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
            // The corners start at the bottom left with y up, while v grows downwards in the
            // texture, so the lower two take v = 1.
            const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int k = 0; k < 4; ++k) {
                // Clockwise turn with y up, then to window pixels with y down.
                const float x = p.x + corner[k][0] * c + corner[k][1] * s;
                // At 90 degrees c is 0 and s is 1, so the upper right corner (8, 8) lands at (8,
                // -8), the lower right: a clockwise turn.
                const float y = p.y - corner[k][0] * s + corner[k][1] * c;
                // Subtracting from the frame's height flips the axis: at a scale of 1 and a height
                // of 640, y = 620 becomes pixel row 20.
                vertices[std::size_t(i) * 4 + std::size_t(k)] = {
                    {x * screen.scaleX, screen.frameSize.height - y * screen.scaleY},
                    {255, 255, 255, 255},
                    {uv[k][0], uv[k][1]}};
            }
        }
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
        // All sprites go in one call of 20,000 vertices and 30,000 indices.
        SDL_RenderGeometry(sdl, sdlTexture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
        SDL_RenderPresent(sdl);
    };

    using Clock = std::chrono::steady_clock;
    double nodeSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        // These two frames advance t but enter neither sum.
        nodeFrame();  // warm both paths up once
        bareFrame();
        for (int round = 0; round < kRounds; ++round) {
            auto start = Clock::now();
            for (int f = 0; f < kFramesPerTurn; ++f)
                nodeFrame();
            nodeSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            start = Clock::now();
            for (int f = 0; f < kFramesPerTurn; ++f)
                bareFrame();
            bareSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    // Frames of one path, not of both. The ratio needs no such divisor, as each path ran equally
    // many.
    const double frames = double(kRounds) * kFramesPerTurn * double(state.iterations());
    state.counters["swarm_vs_bare_sdl"] = nodeSeconds / bareSeconds;
    state.counters["swarm_node_frame_ms"] = 1000 * nodeSeconds / frames;
    state.counters["swarm_bare_frame_ms"] = 1000 * bareSeconds / frames;
}
BENCHMARK(BM_Swarm)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StillFrame(benchmark::State& state) {
    base::Run run;
    auto& director = openWindow();
    auto frame = engine::SpriteFrame::whole(spriteTexture(), "still");
    auto scene = engine::Scene::create();
    // Ten rows of twenty, 40 units apart: sprite 45 is in column 5 of row 2, at 200, 80.
    for (int i = 0; i < 200; ++i) {
        auto s = engine::Sprite::create(frame);
        s->setPosition(float(i % 20) * 40, float(i / 20) * 40);
        scene->addChild(s);
    }
    director.runWithScene(scene);
    // Stepped before the counting starts, so that drawing the scene for the first time is not
    // taken for a redraw.
    director.step(1.0 / 60);  // the first picture
    std::uint64_t calls = 0;
    for (auto _ : state) {
        // The counter is a running total, so its value is copied here and the difference taken
        // after the 100 steps.
        const std::uint64_t before = director.stats().totalDrawCalls;
        for (int f = 0; f < 100; ++f)
            director.step(1.0 / 60);
        calls += director.stats().totalDrawCalls - before;
    }
    // The mean over the iterations, each of 100 frames; it is 0 when no step drew anything.
    state.counters["still_frame_draws"] = double(calls) / double(state.iterations());
}
BENCHMARK(BM_StillFrame)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

SDL_BlendMode sdlBlend(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

Rect boundsOf(std::span<const Vertex> vertices) {
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// True when the transform turns the x axis onto the output's y axis and the y axis onto its x axis.
bool isQuarterTurn(const Affine& m) {
    constexpr float kFlat = 1e-4F;
    return m.b != 0 && m.c != 0 && std::abs(m.a) <= kFlat * std::abs(m.b) && std::abs(m.d) <= kFlat * std::abs(m.c);
}

}  // namespace

// SDL's software renderer maps textures onto large triangles imprecisely: the two halves of a full-screen
// picture do not meet. Upright pictures larger than this (output pixels, either way) are copied as rectangles.
constexpr float kExactCopyAbove = 128;

Renderer::Renderer(Backend& backend) : _backend(backend) {
    SDL_RendererInfo info{};
    _exactRects = backend.sdl && SDL_GetRendererInfo(backend.sdl, &info) == 0 && info.name &&
                  std::string_view(info.name) == "software";
    _vertices.reserve(4096);
    _indices.reserve(6144);
    _clips.push_back({0, 0, float(backend.outputWidth), float(backend.outputHeight)});
}

Renderer::~Renderer() = default;

void Renderer::begin() {
    flush();
    _clips.assign(1, Rect{0, 0, float(_backend.outputWidth), float(_backend.outputHeight)});
    SDL_RenderSetClipRect(_backend.sdl, nullptr);
    resetStats();
}

const Rect& Renderer::clip() const {
    return _clips.back();
}

bool Renderer::isVisible(const Rect& pixels) const {
    const Rect& c = _clips.back();
    if (c.empty()) return false;
    return pixels.maxX() > c.minX() && pixels.minX() < c.maxX() && pixels.maxY() > c.minY() && pixels.minY() < c.maxY();
}

void Renderer::submit(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    if (!isVisible(boundsOf(vertices))) return;
    if (texture != _texture || blend != _blend) {
        flush();
        _texture = texture;
        _blend = blend;
    }
    const int base = int(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (int i : indices)
        _indices.push_back(base + i);
    _quads += int(indices.size() / 6);
}

void Renderer::drawQuad(const DrawState& state, const Texture* texture, BlendMode blend, const Rect& local,
                        const Rect& px) {
    const Affine& m = state.transform;
    const Vec2 p0 = m.apply({local.minX(), local.minY()});
    const Vec2 p1 = m.apply({local.maxX(), local.minY()});
    const Vec2 p2 = m.apply({local.maxX(), local.maxY()});
    const Vec2 p3 = m.apply({local.minX(), local.maxY()});
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture) {
        const float w = float(texture->width()), h = float(texture->height());
        u0 = px.minX() / w;
        u1 = px.maxX() / w;
        v0 = px.minY() / h;  // texture rows run down: the top of the local box shows the top row
        v1 = px.maxY() / h;
    }
    const Color4 c = state.color;
    if (_exactRects && texture && m.b == 0 && m.c == 0 &&
        (std::abs(p1.x - p0.x) > kExactCopyAbove || std::abs(p3.y - p0.y) > kExactCopyAbove)) {
        copyRect(texture, blend, p0, p2, px, c);
        return;
    }
    // A picture turned by a quarter lands on the output as an upright rectangle, and SDL's software renderer
    // draws such a pair of triangles as a plain copy that can only mirror: the picture would come out unturned,
    // stretched to the turned box, and text mirrored. Copy it turned instead.
    if (_exactRects && texture && isQuarterTurn(m)) {
        copyTurned(texture, blend, p0, p1, p3, px, c);
        return;
    }
    // Corners: lower-left, lower-right, upper-right, upper-left of the local box. On the software renderer an
    // upright box goes to whole pixels, as the large ones copied above do, so that boxes sharing an edge meet.
    Vec2 q0 = p0, q1 = p1, q2 = p2, q3 = p3;
    if (_exactRects && m.b == 0 && m.c == 0) {
        for (Vec2* q : {&q0, &q1, &q2, &q3})
            *q = {std::round(q->x), std::round(q->y)};
        if (q0.x == q1.x || q0.y == q3.y) return;
    }
    const Vertex quad[4] = {
        {q0.x, q0.y, c, u0, v1}, {q1.x, q1.y, c, u1, v1}, {q2.x, q2.y, c, u1, v0}, {q3.x, q3.y, c, u0, v0}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    submit(texture, blend, quad, kIndices);
}

void Renderer::copyRect(const Texture* texture, BlendMode blend, Vec2 lowerLeft, Vec2 upperRight, const Rect& px,
                        Color4 color) {
    // Pixels of the output: lowerLeft is the local box's lower-left corner, upperRight its upper-right one. The
    // edges go to whole pixels, each on its own, so that boxes that share an edge (the slices of a framed panel
    // under a scaled screen) meet on it, with neither a gap nor a doubled row between them.
    const float left = std::round(std::min(lowerLeft.x, upperRight.x));
    const float right = std::round(std::max(lowerLeft.x, upperRight.x));
    const float top = std::round(std::min(lowerLeft.y, upperRight.y));
    const float bottom = std::round(std::max(lowerLeft.y, upperRight.y));
    if (right <= left || bottom <= top) return;
    const Rect out{left, top, right - left, bottom - top};
    if (!isVisible(out)) return;
    flush();
    // The box's upper edge is at the smaller output y unless the node is mirrored upside down.
    int flip = SDL_FLIP_NONE;
    if (upperRight.x < lowerLeft.x) flip |= SDL_FLIP_HORIZONTAL;
    if (upperRight.y > lowerLeft.y) flip |= SDL_FLIP_VERTICAL;
    copyEx(texture, blend, px, out, 0, flip, color);
}

void Renderer::copyEx(const Texture* texture, BlendMode blend, const Rect& px, const Rect& out, double degrees,
                      int flip, Color4 color) {
    // A texture rectangle of negative size is itself a flip.
    SDL_Rect src{int(std::lround(std::min(px.minX(), px.maxX()))), int(std::lround(std::min(px.minY(), px.maxY()))),
                 int(std::lround(std::abs(px.size.width))), int(std::lround(std::abs(px.size.height)))};
    if (px.size.width < 0) flip ^= SDL_FLIP_HORIZONTAL;
    if (px.size.height < 0) flip ^= SDL_FLIP_VERTICAL;
    const SDL_FRect dst{out.minX(), out.minY(), out.size.width, out.size.height};
    SDL_Texture* tex = texture->handle()->sdl;
    SDL_SetTextureBlendMode(tex, sdlBlend(blend));
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    SDL_RenderCopyExF(_backend.sdl, tex, &src, &dst, degrees, nullptr, SDL_RendererFlip(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    ++_drawCalls;
    ++_quads;
}

void Renderer::copyTurned(const Texture* texture, BlendMode blend, Vec2 lowerLeft, Vec2 lowerRight, Vec2 upperLeft,
                          const Rect& px, Color4 color) {
    const Vec2 across{lowerRight.x - lowerLeft.x, lowerRight.y - lowerLeft.y};  // the picture's rightward edge
    const Vec2 up{upperLeft.x - lowerLeft.x, upperLeft.y - lowerLeft.y};        // its upward edge
    const float w = std::hypot(across.x, across.y), h = std::hypot(up.x, up.y);
    if (w <= 0 || h <= 0) return;
    const Vec2 centre{lowerLeft.x + (across.x + up.x) / 2, lowerLeft.y + (across.y + up.y) / 2};
    const Rect out{centre.x - w / 2, centre.y - h / 2, w, h};
    if (!isVisible(Rect{centre.x - h / 2, centre.y - w / 2, h, w})) return;
    flush();
    // The copy is turned clockwise on the output (y down) by the angle of the picture's rightward edge; once
    // turned, the picture's top points along (sin, -cos). When the box's upward edge points the other way the
    // picture is mirrored upside down first.
    const double angle = std::atan2(double(across.y), double(across.x));
    const double topX = std::sin(angle), topY = -std::cos(angle);
    int flip = SDL_FLIP_NONE;
    if (topX * up.x + topY * up.y < 0) flip |= SDL_FLIP_VERTICAL;
    copyEx(texture, blend, px, out, angle * 180 / std::numbers::pi, flip, color);
}

void Renderer::drawFrame(const DrawState& state, const SpriteFrame& frame, BlendMode blend, const Rect& local,
                         bool flipX, bool flipY) {
    if (frame.originalSize.width <= 0 || frame.originalSize.height <= 0) return;
    // The trimmed picture's place in the original box, scaled to the box drawn.
    const float kx = local.size.width / frame.originalSize.width;
    const float ky = local.size.height / frame.originalSize.height;
    Rect box{local.minX() + frame.trimmed.minX() * kx, local.minY() + frame.trimmed.minY() * ky,
             frame.trimmed.size.width * kx, frame.trimmed.size.height * ky};
    Rect px = frame.rect;
    if (flipX) {
        box.origin.x = local.minX() + local.maxX() - box.maxX();
        px = {px.maxX(), px.minY(), -px.size.width, px.size.height};
    }
    if (flipY) {
        box.origin.y = local.minY() + local.maxY() - box.maxY();
        px = {px.minX(), px.maxY(), px.size.width, -px.size.height};
    }
    drawQuad(state, frame.texture.get(), blend, box, px);
}

void Renderer::fillRect(const DrawState& state, const Rect& local, Color4 color) {
    DrawState s = state;
    s.color = state.color * color;
    drawQuad(s, nullptr, BlendMode::Normal, local, {});
}

void Renderer::pushClip(const DrawState& state, const Rect& local) {
    flush();
    Rect r = state.transform.applyRect(local).intersection(_clips.back());
    _clips.push_back(r);
    const SDL_Rect sr{int(std::floor(r.minX())), int(std::floor(r.minY())),
                      int(std::ceil(r.maxX()) - std::floor(r.minX())), int(std::ceil(r.maxY()) - std::floor(r.minY()))};
    SDL_RenderSetClipRect(_backend.sdl, &sr);
}

void Renderer::popClip() {
    if (_clips.size() <= 1) return;
    flush();
    _clips.pop_back();
    if (_clips.size() == 1) {
        SDL_RenderSetClipRect(_backend.sdl, nullptr);
    } else {
        const Rect& r = _clips.back();
        const SDL_Rect sr{int(std::floor(r.minX())), int(std::floor(r.minY())),
                          int(std::ceil(r.maxX()) - std::floor(r.minX())),
                          int(std::ceil(r.maxY()) - std::floor(r.minY()))};
        SDL_RenderSetClipRect(_backend.sdl, &sr);
    }
}

void Renderer::flush() {
    if (_indices.empty()) return;
    SDL_Texture* tex = _texture ? _texture->handle()->sdl : nullptr;
    if (tex) {
        SDL_SetTextureBlendMode(tex, sdlBlend(_blend));
    } else {
        SDL_SetRenderDrawBlendMode(_backend.sdl, sdlBlend(_blend));
    }
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
    static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
    SDL_RenderGeometry(_backend.sdl, tex, reinterpret_cast<const SDL_Vertex*>(_vertices.data()), int(_vertices.size()),
                       _indices.data(), int(_indices.size()));
    ++_drawCalls;
    _vertices.clear();
    _indices.clear();
}

}  // namespace engine

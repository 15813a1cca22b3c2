/*
 * Lets nodes be drawn into an off-screen texture and shows that texture as a quad. Clearing and
 * rendering each flush the director's renderer, redirect SDL to the texture, and put the previous
 * target back before marking the node dirty. Successive renders accumulate until the texture is
 * cleared.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Director.h"

namespace engine {

RenderTexture::RenderTexture(Size size, float scale) {
    setContentSize(size);
    // Rounding up covers fractional sizes: 100.3 units at scale 2 get 201 pixels.
    _texture =
        Texture::createBlank(int(std::ceil(size.width * scale)), int(std::ceil(size.height * scale)), scale, true);
    clear({0, 0, 0, 0});
}

void RenderTexture::clear(Color4 color) {
    Renderer::Backend& backend = currentBackend();
    Director::getInstance().renderer().flush();
    SDL_Texture* previous = SDL_GetRenderTarget(backend.sdl);
    SDL_SetRenderTarget(backend.sdl, _texture->handle()->sdl);
    SDL_SetRenderDrawBlendMode(backend.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(backend.sdl, color.r, color.g, color.b, color.a);
    SDL_RenderClear(backend.sdl);
    SDL_SetRenderTarget(backend.sdl, previous);
    markDirty();
}

void RenderTexture::render(Node& node) {
    Renderer::Backend& backend = currentBackend();
    Renderer& renderer = Director::getInstance().renderer();
    // Geometry batched so far must reach the old target before the switch.
    renderer.flush();
    SDL_Texture* previous = SDL_GetRenderTarget(backend.sdl);
    SDL_SetRenderTarget(backend.sdl, _texture->handle()->sdl);
    Renderer::Backend inner{backend.sdl, backend.alive, _texture->width(), _texture->height()};
    {
        Renderer into(inner);
        into.begin();
        const float k = _texture->scale();
        // World (y up) to texture pixels (y down), the lower-left corner at the world origin.
        const Affine toPixels{k, 0, 0, -k, 0, float(_texture->height())};
        // visit gets the parent's transform, not the node's own. In a texture 240 pixels high at
        // scale 2, world (0, 0) maps to (0, 240) and (0, 120) to (0, 0).
        Affine parent = toPixels;
        if (node.parent()) parent = toPixels * node.parent()->nodeToWorldTransform();
        node.visit(into, parent, Color4{});
        // Must run before the target is restored, or the last batch would land there.
        into.flush();
    }
    SDL_SetRenderTarget(backend.sdl, previous);
    SDL_RenderSetClipRect(backend.sdl, nullptr);
    markDirty();
}

void RenderTexture::setBlendMode(BlendMode mode) {
    _blend = mode;
    markDirty();
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
    if (state.color.a == 0) return;
    renderer.drawQuad(state, _texture.get(), _blend, {{0, 0}, contentSize()},
                      {0, 0, float(_texture->width()), float(_texture->height())});
}

}  // namespace engine

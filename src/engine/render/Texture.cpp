/*
 * Creates SDL textures on the current backend, uploads pixels into them and reads them back. Each
 * texture owns its SDL object through a handle, which also watches whether the SDL renderer is
 * still alive. Creation goes through createBlank, and create then fills the blank with the image.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include "engine/render/SdlBackend.h"

namespace engine {

namespace {

SDL_Texture* makeSdlTexture(Renderer::Backend& backend, int w, int h, int access) {
    SDL_Texture* t = SDL_CreateTexture(backend.sdl, SDL_PIXELFORMAT_RGBA32, access, w, h);
    if (!t) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

std::shared_ptr<Texture> Texture::create(const Image& image, float scale, std::string name) {
    // An empty image still gets a texture of 1 by 1, but nothing is uploaded into it.
    auto tex = createBlank(std::max(1, image.width()), std::max(1, image.height()), scale, false);
    tex->_name = std::move(name);
    if (!image.empty()) tex->update(0, 0, image);
    return tex;
}

std::shared_ptr<Texture> Texture::createBlank(int width, int height, float scale, bool renderTarget) {
    Renderer::Backend& backend = currentBackend();
    std::shared_ptr<Texture> tex(new Texture());
    tex->_handle = std::make_unique<Handle>();
    tex->_handle->sdl = makeSdlTexture(backend, std::max(1, width), std::max(1, height),
                                       renderTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC);
    tex->_handle->rendererAlive = backend.alive;
    tex->_width = std::max(1, width);
    tex->_height = std::max(1, height);
    // A scale of zero or less becomes 1, because size() divides by it.
    tex->_scale = scale > 0 ? scale : 1;
    return tex;
}

// Defined here because the unique_ptr needs the complete Handle type to delete it.
Texture::~Texture() = default;

void Texture::update(int x, int y, const Image& image) {
    if (image.empty()) return;
    const SDL_Rect r{x, y, image.width(), image.height()};
    SDL_UpdateTexture(_handle->sdl, &r, image.data(), image.pitch());
}

Image Texture::read() const {
    Renderer::Backend& backend = currentBackend();
    // Remembered so that a read in the middle of drawing into another target can put that target
    // back.
    SDL_Texture* previous = SDL_GetRenderTarget(backend.sdl);
    SDL_Texture* target = _handle->sdl;
    SDL_Texture* temporary = nullptr;
    int access = 0;
    SDL_QueryTexture(_handle->sdl, nullptr, &access, nullptr, nullptr);
    if (access != SDL_TEXTUREACCESS_TARGET) {
        // Only a render target can be read back: copy the picture into one first.
        temporary = makeSdlTexture(backend, _width, _height, SDL_TEXTUREACCESS_TARGET);
        SDL_SetRenderTarget(backend.sdl, temporary);
        SDL_SetRenderDrawColor(backend.sdl, 0, 0, 0, 0);
        SDL_RenderClear(backend.sdl);
        // Without blending the pixels arrive unchanged. Blended onto the transparent target, a
        // colour of 200 at alpha 128 would read back as about 100.
        SDL_SetTextureBlendMode(_handle->sdl, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(backend.sdl, _handle->sdl, nullptr, nullptr);
        SDL_SetTextureBlendMode(_handle->sdl, SDL_BLENDMODE_BLEND);
        target = temporary;
    }
    SDL_SetRenderTarget(backend.sdl, target);
    Image image(_width, _height);
    SDL_RenderReadPixels(backend.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
    // The former target is restored before the temporary texture, until now the current target, is
    // destroyed.
    SDL_SetRenderTarget(backend.sdl, previous);
    if (temporary) SDL_DestroyTexture(temporary);
    return image;
}

}  // namespace engine

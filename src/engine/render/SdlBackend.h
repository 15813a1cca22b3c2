#pragma once
// Inside the engine only: the SDL objects behind the renderer and the textures. Nothing outside engine/ sees
// SDL's types.

#include <SDL.h>

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

struct Renderer::Backend {
    SDL_Renderer* sdl = nullptr;
    // Expires when the SDL renderer is destroyed; textures outliving it then skip their own destruction.
    std::shared_ptr<char> alive = std::make_shared<char>(0);
    int outputWidth = 0;
    int outputHeight = 0;
};

struct Texture::Handle {
    SDL_Texture* sdl = nullptr;
    std::weak_ptr<char> rendererAlive;
    ~Handle() {
        if (sdl && !rendererAlive.expired()) SDL_DestroyTexture(sdl);
    }
};

// The director's backend, opening the display off screen first when nothing has opened it yet.
Renderer::Backend& currentBackend();

}  // namespace engine

/*
 * Opens an SDL window or an off-screen surface, then advances and draws one scene at a time. Each
 * step runs the scheduler, then the scheduled calls and actions of registered nodes, then any
 * running fade, and draws only if something changed and there is a real display. Nodes enter that
 * path through registerActive and report visible changes through their dirty marks. A fade keeps
 * both scenes until it ends, and _running names the old one until finishTransition. The loop in
 * run() feeds window events and measured time into step; without a display the caller steps the
 * frames and asks for pictures through capture.
 */
#include "engine/scene/Director.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "base/Diagnostics.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/action/Action.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

// Target length of one pass of run(), about 16.7 ms. It only sets how long the loop rests; the
// step itself uses measured time.
constexpr double kFrameSeconds = 1.0 / 60;
// A frame never advances the game by more than this, however long the machine stalled.
constexpr double kLongestFrame = 0.1;

}  // namespace

// Owns the SDL handles and the services that the director hands out by reference. Keeping them
// here lets the header do without SDL types.
struct Director::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the off-screen picture when there is no display
    Renderer::Backend backend;
    std::unique_ptr<Renderer> renderer;
    bool videoStarted = false;
    bool headless = false;

    Scheduler scheduler;
    TouchDispatcher touches;
    TextInput textInput;
    base::Callback<void(bool)> focusListener;
    TextureCache textures;
    SpriteFrameCache spriteFrames;

    // Weak, so that being registered does not keep a node alive. Node::_registered prevents a
    // second entry for the same node.
    std::vector<std::weak_ptr<Node>> active;  // nodes with actions or scheduled calls

    // Both scenes are held here, so neither can vanish during the fade even if its owner lets go.
    // The clock counts seconds before the time scale.
    struct Transition {
        std::shared_ptr<Scene> from;
        std::shared_ptr<Scene> to;
        Fade fade;
        double clock = 0;
        // Set once, at the halfway point. It picks the scene that drawFrame shows and keeps step
        // from swapping twice.
        bool swapped = false;
    };
    std::optional<Transition> transition;

    bool quitting = false;
    int exitCode = 0;
    bool mouseDown = false;

    // Tears down in order of dependence: the renderer wrapper and the caches go before the SDL
    // renderer they rely on, that goes before the surface or window it draws to, and the video
    // subsystem goes last.
    ~Impl() {
        renderer.reset();
        textures.clear();
        spriteFrames.clear();
        if (backend.sdl) {
            backend.alive.reset();  // textures still held elsewhere must not touch the destroyed renderer
            SDL_DestroyRenderer(backend.sdl);
        }
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// A friend of Director that lets currentBackend reach the private Impl without putting the backend
// in the public interface.
struct DirectorAccess {
    static Renderer::Backend& backend(Director& d) { return d._impl->backend; }
};

Renderer::Backend& currentBackend() {
    Director& d = Director::getInstance();
    d.renderer();  // opens the display off screen if nothing has
    return DirectorAccess::backend(d);
}

Director::Director() : _impl(std::make_unique<Impl>()) {}

// The running scene leaves the tree while _impl still exists, so its onExit handlers can still use
// the scheduler, touches and caches. Kept nodes are released before the services for the same
// reason.
Director::~Director() {
    if (_running && _running->isRunning()) _running->exitTree();
    _running.reset();
    _kept.clear();
    _impl.reset();
}

bool Director::isOpen() const {
    return _impl->renderer != nullptr;
}
bool Director::isHeadless() const {
    return _impl->headless;
}

// The renderer is created only near the end, so a throw on the way leaves isOpen() false. Width
// and height below 1 are raised to 1.
void Director::open(const DisplayOptions& options) {
    if (isOpen()) return;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
#if defined(__linux__)
    // A driver named in SDL_VIDEODRIVER is the user's choice and skips this check. The headless
    // test further down still applies to it.
    if (options.requireDisplay && !SDL_getenv("SDL_VIDEODRIVER")) {
        // Ask only for the displays that the environment names: probing for an absent Wayland compositor prints
        // a complaint of its own, and SDL would fall back to drawing off screen.
        const bool x11 = SDL_getenv("DISPLAY") != nullptr, wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        if (!x11 && !wayland) {
            throw std::runtime_error("cannot open a window: no display was found; run it on a desktop, or set DISPLAY");
        }
        // With both variables set SDL tries x11 first and wayland second; with only DISPLAY set
        // the hint is just "x11".
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window: no display was found (") + SDL_GetError() +
                                 "); run it on a desktop, or set DISPLAY");
    }
    _impl->videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL falls back to its off-screen drivers when it finds no display.
    _impl->headless = driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    // Also catches an off-screen driver that was chosen through the environment, which the Linux
    // check lets through.
    if (_impl->headless && options.requireDisplay) {
        throw std::runtime_error("cannot open a window: no display was found; run it on a desktop, or set DISPLAY");
    }
    const int w = std::max(1, options.width), h = std::max(1, options.height);
    if (_impl->headless) {
        _impl->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // If the surface could not be made, backend.sdl stays null and the common check after both
        // branches throws.
        if (_impl->surface) _impl->backend.sdl = SDL_CreateSoftwareRenderer(_impl->surface);
    } else {
        _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_impl->window) {
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        }
        // The icon is optional: if it cannot be read or decoded, the window opens without it and
        // no error is raised.
        if (!options.icon.empty()) {
            if (auto bytes = Assets::getInstance().read(options.icon)) {
                if (auto icon = Image::decode(*bytes)) {
                    // This surface borrows the pixels of icon instead of copying them, so it must
                    // be freed before icon goes out of scope.
                    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon->data(), icon->width(), icon->height(), 32,
                                                                        icon->pitch(), SDL_PIXELFORMAT_RGBA32);
                    if (s) {
                        SDL_SetWindowIcon(_impl->window, s);
                        SDL_FreeSurface(s);
                    }
                }
            }
        }
        // Tries a hardware renderer that can draw into textures first; the next statement falls
        // back to software when that fails.
        _impl->backend.sdl =
            SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!_impl->backend.sdl) _impl->backend.sdl = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_impl->backend.sdl) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(_impl->backend.sdl, SDL_BLENDMODE_BLEND);
    // From here isOpen() is true. The resize call below then fills in the output size and the
    // design scale, which drawing needs.
    _impl->renderer = std::make_unique<Renderer>(_impl->backend);
    if (!_impl->headless) SDL_StopTextInput();  // until a text field asks for it
    resize(w, h);
}

void Director::ensureOpen() {
    if (!isOpen()) open({});
}

Renderer& Director::renderer() {
    ensureOpen();
    return *_impl->renderer;
}

// Recomputes the mapping from design space to output pixels. The two axes scale separately, so a
// window of another shape stretches the picture. Called by open, by the window's size event and by
// callers who want another size.
void Director::resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    int outW = width, outH = height;
    if (_impl->headless) {
        // An unchanged size keeps the surface, its renderer and the loaded textures, as when open
        // calls this right after creating them.
        if (!_impl->surface || _impl->surface->w != width || _impl->surface->h != height) {
            // A software renderer draws into one surface: a new size is a new surface and renderer, so the
            // textures (which belong to the renderer) are dropped and load again.
            if (_impl->surface) {
                _impl->renderer.reset();
                _impl->textures.clear();
                _impl->spriteFrames.clear();
                // Dropping the old token before its renderer is destroyed gives textures held
                // elsewhere the same signal as the destructor does.
                _impl->backend.alive = std::make_shared<char>(0);
                SDL_DestroyRenderer(_impl->backend.sdl);
                SDL_FreeSurface(_impl->surface);
                _impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
                _impl->backend.sdl = SDL_CreateSoftwareRenderer(_impl->surface);
                // The blend mode belongs to the SDL renderer, so a new one needs it set again.
                SDL_SetRenderDrawBlendMode(_impl->backend.sdl, SDL_BLENDMODE_BLEND);
                _impl->renderer = std::make_unique<Renderer>(_impl->backend);
            }
        }
    } else if (_impl->window) {
        int curW = 0, curH = 0;
        SDL_GetWindowSize(_impl->window, &curW, &curH);
        // When this runs for a size event the window already has the size, so it is not set a
        // second time.
        if (curW != width || curH != height) SDL_SetWindowSize(_impl->window, width, height);
        // On a high-density display the output has more pixels than the window has points.
        SDL_GetRendererOutputSize(_impl->backend.sdl, &outW, &outH);
    }
    _impl->backend.outputWidth = outW;
    _impl->backend.outputHeight = outH;
    _screen.frameSize = {float(outW), float(outH)};
    _screen.scaleX = float(outW) / kDesignSize.width;
    _screen.scaleY = float(outH) / kDesignSize.height;
    // Pixels per screen point: a window 960 points wide with an output of 1920 pixels gives 2.
    _screen.density = float(outW) / float(width);
    _needsRedraw = true;
}

Scheduler& Director::scheduler() {
    return _impl->scheduler;
}
TouchDispatcher& Director::touches() {
    return _impl->touches;
}
TextureCache& Director::textures() {
    return _impl->textures;
}
SpriteFrameCache& Director::spriteFrames() {
    return _impl->spriteFrames;
}
TextInput& Director::textInput() {
    return _impl->textInput;
}

// --- scenes ------------------------------------------------------------------------------------------------------

void Director::replaceScene(std::shared_ptr<Scene> scene, std::optional<Fade> fade) {
    // A null scene is ignored and the current one stays.
    if (!scene) return;
    // A fade still under way is completed at once, so its target becomes _running. If C is
    // requested during a fade from A to B, B is put in place first and C then replaces or fades
    // from B.
    if (_impl->transition) finishTransition();
    if (scene == _running) return;
    // Touches in progress belong to the scene being left, so they are cancelled before either
    // path, fade or direct change.
    _impl->touches.cancelAll();
    // A fade needs a scene to start from, so the first scene appears at once even when a fade is
    // given.
    if (fade && fade->seconds > 0 && _running) {
        _impl->transition = Impl::Transition{_running, scene, *fade};
        _needsRedraw = true;
        return;
    }
    if (_running && _running->isRunning()) _running->exitTree();
    _running = std::move(scene);
    if (!_running->isRunning()) _running->enterTree();
    _needsRedraw = true;
}

bool Director::inTransition() const {
    return _impl->transition.has_value();
}

// Ends a fade, whether its time is up or another scene change cuts it short. Past the halfway
// point the scenes have already changed places and the isRunning checks skip both calls; before
// it, the exit and enter happen here.
void Director::finishTransition() {
    // Moved out and reset before any scene code runs, so an onExit or onEnter that changes the
    // scene again finds no fade to finish.
    auto t = std::move(*_impl->transition);
    _impl->transition.reset();
    if (t.from && t.from->isRunning()) t.from->exitTree();
    _running = t.to;
    if (!_running->isRunning()) _running->enterTree();
    _needsRedraw = true;
}

// --- frames ------------------------------------------------------------------------------------------------------

void Director::registerActive(Node& node) {
    // Called for each action or call a node starts; the flag keeps the node to one entry, so it is
    // not stepped twice in a frame.
    if (node._registered) return;
    node._registered = true;
    _impl->active.push_back(node.weak_from_this());
}

// Runs the scheduled calls and then the actions of each registered node. Callbacks may change
// these lists, so the loops work on an index limit or on copies and check the live state before
// each use.
void Director::runNodes(double seconds) {
    const std::uint64_t frame = _stats.frames;
    auto& active = _impl->active;
    const std::size_t count = active.size();  // nodes that start during this frame wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        // The lock keeps the node alive through its own callbacks, even if one of them drops its
        // last other owner.
        std::shared_ptr<Node> node = active[i].lock();
        // A node outside the running tree is passed over but keeps its entry, so its actions pause
        // and go on when it enters again.
        if (!node || !node->_running) continue;
        if (!node->_scheduled.empty()) {
            // A copy, because a call may schedule others and move the vector's storage. Calls
            // added now first run in the next frame.
            const auto calls = node->_scheduled;
            for (const auto& call : calls) {
                if (!call.alive() || !node->_running) continue;
                base::guarded("scheduled call", [&] { call(seconds); });
            }
            // Dead entries are removed only here, after the loop, which is why Node::unschedule
            // just empties them.
            std::erase_if(node->_scheduled, [](const auto& c) { return !c.alive(); });
        }
        if (node->_actions.empty()) continue;
        const auto actions = node->_actions;
        for (const ActionPtr& action : actions) {
            // An action started during frame 7 carries the stamp 7 and is skipped until frame 8,
            // so it never gets time that passed before it began.
            if (action->_addedInFrame >= frame || !node->_running) continue;
            // The loop walks a copy, so an action that an earlier callback stopped is still in it;
            // the live list decides.
            if (std::find(node->_actions.begin(), node->_actions.end(), action) == node->_actions.end()) continue;
            base::guarded("action", [&] { action->step(seconds); });
            if (action->isDone()) {
                // Looked up again because the step may have removed the action itself. It leaves
                // the list before stop() is called.
                auto it = std::find(node->_actions.begin(), node->_actions.end(), action);
                if (it != node->_actions.end()) {
                    node->_actions.erase(it);
                    action->stop();
                }
            }
        }
    }
    // Forget nodes that are gone or have nothing left to run.
    std::erase_if(active, [](const std::weak_ptr<Node>& w) {
        auto n = w.lock();
        if (!n) return true;
        if (n->_actions.empty() && n->_scheduled.empty()) {
            // Clearing the flag lets a later runAction or schedule register the node again;
            // without this it would never be stepped after its first idle spell.
            n->_registered = false;
            return true;
        }
        return false;
    });
}

// Advances everything by one frame, whether called by run() or by the caller directly. The order
// matters: game time moves first, then the fade, then the picture, and kept nodes are released
// last.
void Director::step(double seconds) {
    ensureOpen();
    ++_stats.frames;
    // The cap and the floor of 0 apply before the time scale: 0.25 s at a scale of 2 gives a raw
    // time of 0.1 and a frame time of 0.2.
    _rawFrameTime = std::clamp(seconds, 0.0, kLongestFrame);
    _frameTime = _rawFrameTime * _timeScale;
    _elapsed += _frameTime;

    _impl->scheduler.run(_frameTime);
    runNodes(_frameTime);

    if (auto& t = _impl->transition) {
        // The fade uses the raw time, so it takes equally long at any game speed and still ends
        // when the time scale is 0.
        t->clock += _rawFrameTime;
        _needsRedraw = true;
        // A fade of 0.5 s swaps in the first frame whose clock reaches 0.25 and finishes at 0.5. A
        // very short fade can do both in one frame.
        if (!t->swapped && t->clock >= t->fade.seconds / 2) {
            // The screen is fully covered: the new scene starts running behind the cover.
            t->swapped = true;
            if (t->from->isRunning()) t->from->exitTree();
            if (!t->to->isRunning()) t->to->enterTree();
        }
        if (t->clock >= t->fade.seconds) finishTransition();
    }

    // Without a display nothing is drawn here; capture draws on request.
    if (!_impl->headless && needsDraw()) drawFrame(true);
    // Nodes kept by detachChildAt are released after every callback and the drawing are done, and
    // before the listener runs.
    _kept.clear();
    const auto frameEnd = _frameEnd;  // the listener may replace itself
    base::guarded("frame end listener", [&] { frameEnd(); });
}

// A fade changes the picture each frame, so it always needs drawing. Otherwise the scene's own
// mark is enough, because Node::markDirty climbs to the root.
bool Director::needsDraw() const {
    if (_needsRedraw || _impl->transition) return true;
    return _running && _running->_treeDirty;
}

void Director::drawFrame(bool present) {
    Renderer& r = *_impl->renderer;
    // Back to the window or surface, in case a render texture was left as the target.
    SDL_SetRenderTarget(_impl->backend.sdl, nullptr);
    SDL_SetRenderDrawColor(_impl->backend.sdl, 0, 0, 0, 255);
    SDL_RenderClear(_impl->backend.sdl);
    r.begin();
    // Turns design space with y up into pixels with y down: with an output 800 pixels high, design
    // y 0 lands on 800 and the top of the design on 0.
    const Affine toPixels{_screen.scaleX, 0, 0, -_screen.scaleY, 0, _screen.frameSize.height};
    if (auto& t = _impl->transition) {
        const double half = t->fade.seconds / 2;
        Scene& shown = t->swapped ? *t->to : *t->from;
        shown.visit(r, toPixels, Color4{});
        // Rises from 0 to 1 over the first half and falls back over the second. With a 0.5 s fade,
        // clocks of 0.125 and 0.375 both give 0.5, an alpha of 127.
        const double cover = t->swapped ? 1 - (t->clock - half) / half : t->clock / half;
        const Color4 veil(t->fade.color, std::uint8_t(std::clamp(cover, 0.0, 1.0) * 255));
        r.fillRect({toPixels, Color4{}}, {{0, 0}, kDesignSize}, veil);
        // After the swap the old scene is no longer visited, so the mark that visit would clear is
        // cleared here.
        if (t->from->_treeDirty) t->from->_treeDirty = false;
    } else if (_running) {
        _running->visit(r, toPixels, Color4{});
    }
    r.flush();
    // Read after the flush, when the frame has nothing left to submit.
    _stats.drawCalls = r.drawCalls();
    _stats.quads = r.quads();
    _stats.totalDrawCalls += std::uint64_t(r.drawCalls());
    ++_stats.drawnFrames;
    _needsRedraw = false;
    // capture passes false, since it must read the pixels before presenting them itself.
    if (present && !_impl->headless) {
        // The renderer queues its commands: the pixels are filled in as the frame is shown.
        const auto shownFrom = std::chrono::steady_clock::now();
        SDL_RenderPresent(_impl->backend.sdl);
        _stats.presentSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - shownFrom).count();
    }
}

Image Director::capture() {
    ensureOpen();
    drawFrame(false);  // read the picture before it is presented: after, the back buffer's content is undefined
    Image image(int(_screen.frameSize.width), int(_screen.frameSize.height));
    SDL_RenderReadPixels(_impl->backend.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
    // The window then shows the very frame that was read.
    if (!_impl->headless) SDL_RenderPresent(_impl->backend.sdl);
    return image;
}

// Anything kept between two steps lives until the end of the next one, as only step empties the
// list.
void Director::keepUntilFrameEnd(std::shared_ptr<Node> node) {
    _kept.push_back(std::move(node));
}

void Director::purgeCaches() {
    _impl->spriteFrames.clear();
    _impl->textures.clear();
}

// --- the real loop -----------------------------------------------------------------------------------------------

void Director::quit(int exitCode) {
    // Only sets a flag, so a step in progress runs to its end before run() returns.
    _impl->quitting = true;
    _impl->exitCode = exitCode;
}

void Director::pumpEvents() {
    SDL_Event e;
    // Mouse positions come in window points with y down and leave in design units with y up. In a
    // 960 by 640 window, (480, 160) becomes half the design width and three quarters of its
    // height. The lower bound of 1 avoids dividing by zero.
    auto toWorld = [this](int x, int y) {
        int w = 1, h = 1;
        SDL_GetWindowSize(_impl->window, &w, &h);
        return Vec2{float(x) / float(std::max(1, w)) * kDesignSize.width,
                    (1 - float(y) / float(std::max(1, h))) * kDesignSize.height};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:  // the window's close button, SIGINT and SIGTERM
                quit(0);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    resize(e.window.data1, e.window.data2);
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    _needsRedraw = true;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                           e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    // Copied, so the listener may replace itself while it runs.
                    const auto listener = _impl->focusListener;
                    base::guarded("focus listener", [&] { listener(focused); });
                }
                break;
            case SDL_TEXTINPUT:
                _impl->textInput.text(e.text.text);
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE) {
                    _impl->textInput.backspace();
                } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                           e.key.keysym.sym == SDLK_ESCAPE) {
                    _impl->textInput.finish();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    // The left button acts as touch 0. The flag lets motion through only while it
                    // is held and ignores a release whose press was not seen.
                    _impl->mouseDown = true;
                    _impl->touches.began(0, toWorld(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (_impl->mouseDown) _impl->touches.moved(0, toWorld(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && _impl->mouseDown) {
                    _impl->mouseDown = false;
                    _impl->touches.ended(0, toWorld(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                // The pointer position is asked for separately, to tell which spot the wheel acts
                // on. Three notches scroll by 120 design units.
                SDL_GetMouseState(&x, &y);
                // Wheel notches to design units: a notch scrolls a row's worth.
                constexpr float kNotch = 40;
                _impl->touches.wheel(toWorld(x, y), {float(e.wheel.x) * kNotch, float(e.wheel.y) * kNotch});
                break;
            }
            default:
                break;
        }
    }
}

// Each pass handles the events first, so input takes effect in the step that follows. The first
// step gets a time close to 0.
int Director::run() {
    ensureOpen();
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    while (!_impl->quitting) {
        pumpEvents();
        // Leaves without one more step when the events asked to quit.
        if (_impl->quitting) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured from one step's start to the next, so it includes the rest at the end of the
        // pass.
        const double seconds = double(now - last) / frequency;
        last = now;
        step(seconds);
        // Keep to the display's pace without spinning: wait out the rest of the frame.
        const double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
        const double rest = kFrameSeconds - spent;
        // After 4 ms of work about 12.7 ms remain and the wait is 12 ms. An event ends the wait
        // early, and the null pointer leaves it in the queue for pumpEvents. Rests up to 1 ms are
        // skipped.
        if (rest > 0.001) SDL_WaitEventTimeout(nullptr, int(rest * 1000));
    }
    return _impl->exitCode;
}

}  // namespace engine

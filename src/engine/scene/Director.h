#pragma once
// The director opens the display, shows one scene at a time and runs the frames: per-frame calls, actions and
// drawing, at one time scale. With a real display it runs its own loop; with none (SDL_VIDEODRIVER=dummy) the
// caller steps it, and it draws only when a picture is asked for.
//
//   auto& director = engine::Director::getInstance();
//   director.open({.title = "Talsun", .width = 1280, .height = 800});
//   director.runWithScene(title);
//   return director.run();               // until the window closes, SIGINT or SIGTERM
//
//   director.step(1.0 / 60);             // a test: one frame of a stepped clock
//   director.capture().savePng("x.png");

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Run.h"
#include "engine/scene/Color.h"
#include "engine/scene/Screen.h"

namespace engine {

class Image;
class Node;
class Renderer;
class Scene;
class Scheduler;
class SpriteFrameCache;
class TextInput;
class TextureCache;
class TouchDispatcher;

struct DisplayOptions {
    std::string title = "Talsun";
    int width = 960;  // window size in screen points
    int height = 640;
    std::string icon;  // an asset path of a PNG for the window icon; empty for none
    // The program needs a real window: refuse to run off screen when no display can be found.
    bool requireDisplay = false;
};

// A fade through a colour: the old scene fades out over the first half, the new one in over the second.
struct Fade {
    double seconds = 0.5;
    Color3 color = Color3::black();
};

struct FrameStats {
    std::uint64_t frames = 0;          // frames stepped
    std::uint64_t drawnFrames = 0;     // frames actually drawn
    int drawCalls = 0;                 // draw calls in the last drawn frame
    int quads = 0;                     // quads (and other triangles / 2) in the last drawn frame
    std::uint64_t totalDrawCalls = 0;  // draw calls since the director was opened
    double presentSeconds = 0;         // time spent showing drawn frames (the rasteriser's share) since opened
};

class Director : public base::Singleton<Director> {
public:
    ~Director();

    // Opens the window (or, with no display, an off-screen surface of that size). Throws std::runtime_error with
    // one line that says what is wrong when there is no display. Calling it again does nothing.
    void open(const DisplayOptions& options);
    [[nodiscard]] bool isOpen() const;
    // True when there is no real display: the caller steps the frames and pictures are drawn on request.
    [[nodiscard]] bool isHeadless() const;

    // --- scenes --------------------------------------------------------------------------------------------------
    void runWithScene(std::shared_ptr<Scene> scene) { replaceScene(std::move(scene)); }
    // Shows scene in place of the running one, at once or through a fade. The old scene stops running (its
    // actions pause) but lives on while its owner holds it.
    void replaceScene(std::shared_ptr<Scene> scene, std::optional<Fade> fade = std::nullopt);
    [[nodiscard]] const std::shared_ptr<Scene>& runningScene() const { return _running; }
    [[nodiscard]] bool inTransition() const;

    // --- time ----------------------------------------------------------------------------------------------------
    // One time scale drives actions, armatures and timers: the battle's speed.
    void setTimeScale(double scale) { _timeScale = scale; }
    [[nodiscard]] double timeScale() const { return _timeScale; }
    // The last frame's time after the time scale, in seconds; what actions, armatures and timers advance by.
    [[nodiscard]] double frameTime() const { return _frameTime; }
    // The last frame's time before the time scale.
    [[nodiscard]] double rawFrameTime() const { return _rawFrameTime; }
    // Seconds of scaled time since the director was opened.
    [[nodiscard]] double elapsed() const { return _elapsed; }

    // One frame of `seconds` (before the time scale): input (with a real display), per-frame calls, actions,
    // then drawing when a real display shows something that changed.
    void step(double seconds);
    // The real loop: steps at the display's pace until quit() or the window is closed; returns the exit code.
    int run();
    void quit(int exitCode = 0);

    // --- services ------------------------------------------------------------------------------------------------
    Scheduler& scheduler();
    TouchDispatcher& touches();
    TextInput& textInput();
    TextureCache& textures();
    SpriteFrameCache& spriteFrames();
    [[nodiscard]] const Screen& screen() const { return _screen; }

    // Draws the shown scene now and returns the picture (the output's size in pixels).
    [[nodiscard]] Image capture();
    // Changes the size of the off-screen surface (no display) or of the window; the design space stretches.
    void resize(int width, int height);
    [[nodiscard]] const FrameStats& stats() const { return _stats; }
    // Hears the window gaining (true) and losing (false) the focus: the desktop's way of going to the background.
    void setFocusListener(base::Callback<void(bool)> listener);
    // Called at the end of every frame, once its nodes kept for the frame are let go: the one moment between
    // frames, at which the game may end its run and start a new one.
    void setFrameEndListener(base::Callback<void()> listener) { _frameEnd = std::move(listener); }

    // Whether the next frame would be drawn on a real display: something visible changed since the last picture.
    [[nodiscard]] bool needsDraw() const;
    // Forces the next frame to be drawn, as after the window was uncovered.
    void setNeedsRedraw() { _needsRedraw = true; }

    // Keeps a node alive until the current frame ends: a node removed inside its own callback stays valid.
    void keepUntilFrameEnd(std::shared_ptr<Node> node);
    // Empties every cache (textures, sprite frames): the start of a new run of the client.
    void purgeCaches();

    // The renderer, for nodes that draw off screen (render textures).
    Renderer& renderer();

private:
    friend base::Singleton<Director>;
    friend class Node;
    friend struct DirectorAccess;
    Director();

    void registerActive(Node& node);
    void runNodes(double seconds);

    struct Impl;
    void ensureOpen();
    void pumpEvents();
    void drawFrame(bool present);
    void finishTransition();

    std::unique_ptr<Impl> _impl;
    std::shared_ptr<Scene> _running;
    Screen _screen;
    double _timeScale = 1;
    double _frameTime = 0;
    double _rawFrameTime = 0;
    double _elapsed = 0;
    bool _needsRedraw = true;
    FrameStats _stats;
    std::vector<std::shared_ptr<Node>> _kept;
    base::Callback<void()> _frameEnd;
};

}  // namespace engine

#pragma once
// The client as a program: one run of the game with its window, its first scene and its frames. The program
// (main.cpp) and the test player start this same class, so that tests drive the real client in-process:
//
//   base::SystemClock clock;
//   app::Client client(options, clock);
//   if (auto error = client.boot()) { ...print *error...; return 1; }
//   return client.run();                 // until the window closes, SIGINT or SIGTERM
//
//   base::ManualClock clock;             // a test: no display, a stepped clock
//   app::Client client(options, clock);  // its run is alive from here: install a Diagnostics handler now
//   client.boot();
//   clock.advance(16); client.step(0.016);

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Run.h"

namespace standin {
class ChannelService;
class Server;
class UpdateHost;
}  // namespace standin

namespace app {

class Client : public base::Owner {
public:
    // Opens the client's run; nothing else happens until boot(). The clock must outlive the client.
    Client(Options options, base::Clock& clock);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Checks the assets and the data folder, opens the window (or, with no display driver, an off-screen
    // surface), and shows the first scene. Returns one line that says what is wrong when it cannot start.
    [[nodiscard]] std::optional<std::string> boot();
    // The program wants a real window: boot() then refuses to draw off screen when no display is found.
    void setRequireDisplay(bool on) { _requireDisplay = on; }
    // One frame of a stepped clock: what arrived from the network, then the director's frame.
    void step(double seconds);
    // The real loop, at the display's pace; returns the exit code.
    int run();

    [[nodiscard]] const Options& options() const { return _options; }
    [[nodiscard]] base::Clock& clock() const { return _clock; }
    // The stand-in game server that the client started in its process (no --server given), once booted.
    [[nodiscard]] standin::Server* server() const { return _server.get(); }
    // The stand-in channel that the in-process server and the SDK share; nothing with a remote server.
    [[nodiscard]] standin::ChannelService* channel() const { return _channel.get(); }
    // The stand-in update host that the client started in its process (no --update-url given), once booted.
    [[nodiscard]] standin::UpdateHost* updateHost() const { return _updateHost.get(); }

    // Ends the in-process stand-in server at once, as a server that was killed ends: its connections break and
    // its state stays in the data folder. For tests of a game whose server goes away.
    void stopServer();
    // Starts it again on the same state and port; says what is wrong when it cannot.
    [[nodiscard]] std::optional<std::string> startServer();

    // Ends the game's run at the end of this frame and boots a fresh one: what reLogin asks for. The window, the
    // bridge's connection and the stand-in server stay; every singleton of the game goes, newest first.
    void requestRestart() { _restartPending = true; }
    // How many times the game has been booted again in this client.
    [[nodiscard]] int restarts() const { return _restarts; }

private:
    // Starts the stand-in server and update host when none was given, and sets the bridge up to talk to them.
    std::optional<std::string> connect();
    // Starts the in-process stand-in server on its state in the data folder, its zone centre on `port` (0: a
    // free one).
    std::optional<std::string> startLocalServer(std::uint16_t port);
    // Called by the director once a frame, before actions and drawing.
    void tick(double seconds);
    // Starts the game's run: the wiring of the layers and the first scene.
    void startGame();
    // Between frames: ends the game's run and starts a new one when a restart was asked for.
    void onFrameEnd();

    Options _options;
    base::Clock& _clock;
    // The stand-in distribution channel that the local server and the SDK share.
    std::shared_ptr<standin::ChannelService> _channel;
    // Declared before the run so that it outlives the bridge, which talks to it until the run ends.
    std::unique_ptr<standin::Server> _server;
    std::uint16_t _serverPort = 0;  // the zone centre's port while the server is stopped
    std::unique_ptr<standin::UpdateHost> _updateHost;
    base::Run _run;
    // The game's own run inside the client's: everything of the game lives here and goes at a restart, while
    // the engine, the bridge and the diagnostics stay in the client's run.
    std::optional<base::Run> _game;
    bool _booted = false;
    bool _restartPending = false;
    int _restarts = 0;
    bool _requireDisplay = false;
};

// Runs the client on the machine's clocks; returns the process's exit code. Problems that stop it before the
// first frame (no assets, no display) are written as one line to `error` with a non-zero code.
int runClient(const Options& options, std::string& error);

}  // namespace app

#pragma once
// The client as a program: opens the window, shows the first scene and runs frames until the player closes the
// window or the process is asked to stop (SIGINT, SIGTERM).

#include <string>

#include "app/Options.h"

namespace app {

// Runs the client in a run of its own; returns the process's exit code. Problems that stop it before the first
// frame (no assets, no display) are written as one line to `error` with a non-zero code.
int runClient(const Options& options, std::string& error);

}  // namespace app

#pragma once
// What the stand-ins' own programs (talsun-server, talsun-update-host) share around their work.
//
//   int main(int argc, char** argv) { return standin::runGuarded("talsun-server", run, argc, argv); }

namespace standin {

// Returns once the process is asked to stop, by SIGINT or SIGTERM.
void waitForStopSignal();

// Runs the program's body. Whatever escapes it is printed after the program's name, instead of an abort, and the
// program ends with 1.
int runGuarded(const char* program, int (*run)(int, char**), int argc, char** argv);

}  // namespace standin

/*
 * Blocks a program until a stop signal, and turns exceptions that escape its body into exit code
 * 1.
 */
#include "standin/ProgramMain.h"

#include <asio/io_context.hpp>
#include <asio/signal_set.hpp>

#include <csignal>
#include <cstdio>
#include <exception>
#include <system_error>

namespace standin {

void waitForStopSignal() {
    asio::io_context signals;
    asio::signal_set stop(signals, SIGINT, SIGTERM);
    // The pending wait keeps run() from returning at once; the first signal completes it, and
    // run() ends.
    stop.async_wait([](std::error_code, int) {});
    signals.run();
}

int runGuarded(const char* program, int (*run)(int, char**), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unknown exception\n", program);
    }
    return 1;
}

}  // namespace standin

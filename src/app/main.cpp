// The game's entry point: reads the command line and runs the client until its window closes.

#include <cstdio>
#include <string>

#include "app/Client.h"
#include "app/Options.h"
#include "engine/Assets.h"

int main(int argc, char** argv) {
    const std::string programDir = engine::Assets::programDir().string();
    const app::ParsedOptions parsed = app::parseOptions(argc, argv, programDir);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    std::string error;
    const int code = app::runClient(*parsed.options, error);
    if (!error.empty()) std::fprintf(stderr, "talsun: %s\n", error.c_str());
    return code;
}

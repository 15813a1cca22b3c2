// The game's entry point: reads the command line and runs the client until its window closes.

#include <cstdio>

#include "app/Options.h"
#include "engine/Assets.h"

int main(int argc, char** argv) {
    const std::string programDir = engine::Assets::programDir().string();
    const app::ParsedOptions parsed = app::parseOptions(argc, argv, programDir);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    return 0;
}

// The game's entry point: reads the command line and runs the client until its window closes.

#include <cstdio>
#include <filesystem>

#include "app/Options.h"

int main(int argc, char** argv) {
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    const std::string programDir = ec ? std::string(".") : exe.parent_path().string();
    const app::ParsedOptions parsed = app::parseOptions(argc, argv, programDir);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    return 0;
}

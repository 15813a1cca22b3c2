// talsun-pack --source content --out build/x/assets --cache build/x/pack-cache [--jobs N]
// Runs every stage's jobs on all cores (or TALSUN_JOBS, or --jobs), skips what is unchanged since the last run,
// and stops at the first bad source with its file, line and reason.

#include <sodium.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "pack/Driver.h"
#include "pack/PackerVersion.h"
#include "pack/Stage.h"

namespace {

unsigned defaultThreads() {
    if (const char* jobs = std::getenv("TALSUN_JOBS")) {
        const int value = std::atoi(jobs);
        if (value > 0) return static_cast<unsigned>(value);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

// Under LeakSanitizer: fontconfig, which librsvg uses for text, keeps its configuration until the process ends.
// The sanitizer's runtime asks for this function by name; in a normal build nothing calls it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    pack::Context context;
    pack::DriverOptions options;
    options.threads = defaultThreads();
    CLI::App cli{"Packs the game's content into its assets", "talsun-pack"};
    cli.add_option("--source", context.source, "content folder")->required();
    cli.add_option("--out", context.out, "asset folder")->required();
    cli.add_option("--cache", context.cache, "folder for the packer's records")->required();
    cli.add_option("--icons", context.icons, "the icon set's JSON (default: the one that tools/pack/icons installs)");
    cli.add_option("--jobs", options.threads, "jobs run at once (default: TALSUN_JOBS, else every core)")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);
    if (sodium_init() < 0) {
        std::fputs("talsun-pack: cannot start libsodium\n", stderr);
        return 1;
    }
    if (context.icons.empty())
        context.icons =
            context.source.parent_path() / "tools/pack/icons/node_modules/@iconify-json/game-icons/icons.json";
    const auto started = std::chrono::steady_clock::now();
    try {
        pack::fs::create_directories(context.out);
        pack::fs::create_directories(context.cache);
        options.version = pack::kPackerVersion;
        options.terminal = isatty(fileno(stderr)) != 0;
        if (winsize size{}; options.terminal && ioctl(fileno(stderr), TIOCGWINSZ, &size) == 0)
            options.columns = size.ws_col;
        pack::Driver driver(context, options);
        const auto report = driver.run(pack::makeStages());
        if (report.error) {
            std::fprintf(stderr, "%s\n", report.error->c_str());
            return 1;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::fprintf(stderr, "talsun-pack: %zu packed, %zu unchanged, %zu removed, %.1f s\n", report.ran,
                     report.skipped, report.removed, took.count());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talsun-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}

// talsun-pack --source content --out build/x/assets --cache build/x/pack-cache
// Runs every stage's jobs and stops at the first bad source with its file, line and reason.

#include <CLI/CLI.hpp>

#include <cstdio>

#include "pack/Stage.h"

int main(int argc, char** argv) {
    pack::Context context;
    CLI::App cli{"Packs the game's content into its assets", "talsun-pack"};
    cli.add_option("--source", context.source, "content folder")->required();
    cli.add_option("--out", context.out, "asset folder")->required();
    cli.add_option("--cache", context.cache, "folder for the packer's records")->required();
    CLI11_PARSE(cli, argc, argv);
    try {
        pack::fs::create_directories(context.out);
        pack::fs::create_directories(context.cache);
        for (auto& stage : pack::makeStages()) {
            for (auto& job : stage->plan(context))
                job.run();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talsun-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}

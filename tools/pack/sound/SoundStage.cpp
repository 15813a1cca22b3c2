/*
 * Plans one job for each recipe found under the source's sound folder, at any depth. Planning only
 * lists files; the work sits in the job's function, which reads the recipe, passes it through
 * parseRecipe, render and encodeMp3, and writes the bytes. Faults in the recipe surface as
 * PackError when the job runs.
 */
#include "pack/sound/SoundStage.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "pack/sound/Mp3Encoder.h"
#include "pack/sound/SoundRecipe.h"
#include "pack/sound/Synth.h"

namespace pack {

namespace {
constexpr const char* kExtension = ".sound";
}

std::vector<Job> SoundStage::plan(const Context& context) {
    std::vector<Job> jobs;
    const fs::path folder = context.source / "sound";
    if (!fs::is_directory(folder)) return jobs;
    std::vector<fs::path> recipes;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == kExtension) recipes.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the jobs in the same one.
    std::sort(recipes.begin(), recipes.end());
    for (const fs::path& recipe : recipes) {
        // Subfolders carry over: ui/click.sound becomes sound/ui/click.mp3 in the output.
        const fs::path relative = fs::relative(recipe, folder).replace_extension(".mp3");
        const fs::path target = context.out / "sound" / relative;
        // The paths are captured by copy because the job outlives this loop.
        jobs.push_back(
            Job{"sound/" + relative.generic_string(), {recipe}, {target}, [recipe, target] {
                    std::ifstream in(recipe, std::ios::binary);
                    if (!in) throw PackError(recipe, 0, "cannot be read");
                    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                    const auto samples = sound::render(sound::parseRecipe(text, recipe));
                    const auto bytes = sound::encodeMp3(samples);
                    std::ofstream out(target, std::ios::binary);
                    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                    if (!out) throw PackError(target, 0, "cannot be written");
                }});
    }
    return jobs;
}

}  // namespace pack

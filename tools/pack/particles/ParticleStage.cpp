#include "pack/particles/ParticleStage.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/render/ParticleEmitter.h"
#include "pack/SourceText.h"

namespace pack {

namespace {

using nlohmann::json;

// The line on which a top-level field is written, for pointing at it.
int lineOfField(const std::string& text, const std::string& key) {
    const auto at = text.find("\"" + key + "\"");
    return at == std::string::npos ? 1 : lineAt(text, at);
}

}  // namespace

void checkParticles(const std::string& text, const fs::path& file, const fs::path& assets) {
    json description;
    try {
        description = json::parse(text);
    } catch (const json::parse_error& error) {
        throw PackError(file, lineAt(text, error.byte == 0 ? 0 : error.byte - 1),
                        "not JSON: " + std::string(error.what()));
    }
    // The engine's own reader judges the fields, so that the packer and the game never disagree; its message starts
    // with the faulty field's name ("rate must be ...", "unknown field glow").
    std::string error;
    if (!engine::ParticleConfig::parse(text, &error)) {
        static constexpr std::string_view kUnknown = "unknown field ";
        std::string key =
            error.starts_with(kUnknown) ? error.substr(kUnknown.size()) : error.substr(0, error.find(' '));
        throw PackError(file, description.is_object() && description.contains(key) ? lineOfField(text, key) : 1, error);
    }
    const fs::path texture = description["texture"].get<std::string>();
    const bool inside = texture.is_relative() &&
                        std::none_of(texture.begin(), texture.end(), [](const fs::path& part) { return part == ".."; });
    if (!inside || !fs::is_regular_file(assets / texture))
        throw PackError(file, lineOfField(text, "texture"), "no packed picture " + texture.generic_string());
}

std::vector<Job> ParticleStage::plan(const Context& context) {
    // The emitters of the scenes go to particles/<name>.json; the particle effects of the effect table, under
    // particles/effects/, to the place where the table looks for them: ui/effects/particle/<name>.plist.
    struct Folder {
        fs::path source;
        fs::path target;
        const char* extension;
    };
    const Folder folders[] = {
        {context.source / "particles", "particles", ".json"},
        {context.source / "particles" / "effects", fs::path("ui") / "effects" / "particle", ".plist"},
    };
    std::vector<Job> jobs;
    for (const auto& folder : folders) {
        if (!fs::is_directory(folder.source)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder.source))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const auto name = fs::path(file.stem()).replace_extension(folder.extension);
            const auto target = context.out / folder.target / name;
            Job job;
            job.label = (folder.target / name).generic_string();
            job.inputs = {file};
            job.outputs = {target};
            job.run = [file, target, assets = context.out] {
                const std::string text = readSource(file);
                checkParticles(text, file, assets);
                std::ofstream out(target, std::ios::binary | std::ios::trunc);
                out << text;
                if (!out) throw std::runtime_error("cannot write " + target.string());
            };
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

}  // namespace pack

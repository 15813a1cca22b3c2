#include "pack/particles/ParticleStage.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace pack {

namespace {

using nlohmann::json;

int lineAt(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

// The line on which a top-level field is written, for pointing at it.
int lineOfField(const std::string& text, const std::string& key) {
    const auto at = text.find("\"" + key + "\"");
    return at == std::string::npos ? 1 : lineAt(text, at);
}

bool isSpread(const json& value) {
    if (value.is_number()) return true;
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number() &&
           value[0].get<double>() <= value[1].get<double>();
}

bool isPair(const json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

bool isColour(const json& value) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
    return std::all_of(value.begin(), value.end(),
                       [](const json& c) { return c.is_number_integer() && c.get<int>() >= 0 && c.get<int>() <= 255; });
}

// Each field and the rule it must meet; the engine's emitter reads these (docs/formats.md).
struct Field {
    const char* key;
    bool (*valid)(const json&);
    const char* rule;
};

const Field kFields[] = {
    {"texture", [](const json& v) { return v.is_string() && !v.get<std::string>().empty(); }, "must be an asset path"},
    {"maxParticles", [](const json& v) { return v.is_number_integer() && v.get<int>() >= 1 && v.get<int>() <= 10000; },
     "must be an integer from 1 to 10000"},
    {"rate", [](const json& v) { return v.is_number() && v.get<double>() >= 0; }, "must be a number >= 0"},
    {"duration", [](const json& v) { return v.is_number() && (v.get<double>() >= 0 || v.get<double>() == -1); },
     "must be seconds >= 0, or -1 for ever"},
    {"life", [](const json& v) { return isSpread(v) && (v.is_number() ? v.get<double>() : v[0].get<double>()) > 0; },
     "must be seconds above 0, or [min, max]"},
    {"speed", isSpread, "must be a number or [min, max] with min <= max"},
    {"angle", isSpread, "must be a number or [min, max] with min <= max"},
    {"startSize", isSpread, "must be a number or [min, max] with min <= max"},
    {"endSize", isSpread, "must be a number or [min, max] with min <= max"},
    {"spin", isSpread, "must be a number or [min, max] with min <= max"},
    {"gravity", isPair, "must be [x, y]"},
    {"spawnArea", isPair, "must be [x, y]"},
    {"startColor", isColour, "must be [r, g, b] or [r, g, b, a] of integers from 0 to 255"},
    {"endColor", isColour, "must be [r, g, b] or [r, g, b, a] of integers from 0 to 255"},
    {"blend", [](const json& v) { return v == "additive" || v == "normal"; }, "must be \"additive\" or \"normal\""},
};

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file, 0, "cannot read this file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
    if (!description.is_object()) throw PackError(file, 1, "a particle description is a JSON object");
    for (const auto& [key, value] : description.items()) {
        const auto field =
            std::find_if(std::begin(kFields), std::end(kFields), [&key = key](const Field& f) { return key == f.key; });
        if (field == std::end(kFields)) throw PackError(file, lineOfField(text, key), "unknown field " + key);
        if (!field->valid(value)) throw PackError(file, lineOfField(text, key), key + " " + field->rule);
    }
    if (!description.contains("texture")) throw PackError(file, 1, "texture must be an asset path");
    const fs::path texture = description["texture"].get<std::string>();
    const bool inside = texture.is_relative() &&
                        std::none_of(texture.begin(), texture.end(), [](const fs::path& part) { return part == ".."; });
    if (!inside || !fs::is_regular_file(assets / texture))
        throw PackError(file, lineOfField(text, "texture"), "no packed picture " + texture.generic_string());
}

std::vector<Job> ParticleStage::plan(const Context& context) {
    const auto folder = context.source / "particles";
    std::vector<Job> jobs;
    if (!fs::is_directory(folder)) return jobs;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto target = context.out / "particles" / file.filename();
        Job job;
        job.label = "particles/" + file.filename().string();
        job.inputs = {file};
        job.outputs = {target};
        job.run = [file, target, assets = context.out] {
            const std::string text = readText(file);
            checkParticles(text, file, assets);
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out) throw std::runtime_error("cannot write " + target.string());
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace pack

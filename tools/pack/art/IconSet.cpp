/*
 * Reads an icon set from JSON into two maps, shape bodies and aliases, and shares each loaded set
 * by its path. Lookups follow aliases until a body is found.
 */
#include "pack/art/IconSet.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "pack/Stage.h"

namespace art {

namespace {

// Shapes are painted by the template, so the set's own fill gives way.
std::string withoutOwnFill(std::string body) {
    static constexpr std::string_view kFill = " fill=\"currentColor\"";
    // The search resumes at the same position, because the erase closes the gap there.
    for (auto at = body.find(kFill); at != std::string::npos; at = body.find(kFill, at))
        body.erase(at, kFill.size());
    return body;
}

}  // namespace

std::shared_ptr<const IconSet> IconSet::load(const std::filesystem::path& file) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const IconSet>> loaded;
    // Held during parsing too, so a second caller waits for the finished set instead of reading
    // the file again. A failed load throws before anything is stored, and a later call tries anew.
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(file); it != loaded.end()) return it->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw pack::PackError(file, 0, "cannot read the icon set (tools/pack/icons/install brings it)");
    auto set = std::make_shared<IconSet>();
    try {
        const auto json = nlohmann::json::parse(in);
        set->_size = json.value("width", 512);
        for (const auto& [name, icon] : json.at("icons").items())
            set->_bodies.emplace(name, withoutOwnFill(icon.at("body").get<std::string>()));
        if (json.contains("aliases"))
            for (const auto& [name, alias] : json.at("aliases").items())
                set->_aliases.emplace(name, alias.at("parent").get<std::string>());
    } catch (const nlohmann::json::exception& error) {
        throw pack::PackError(file, 0, std::string("not an icon set: ") + error.what());
    }
    loaded.emplace(file, set);
    return set;
}

std::optional<std::string> IconSet::body(const std::string& name) const {
    std::string key = name;
    // The limit ends a circle of aliases. It allows four lookups, the name itself and three alias
    // steps; beyond that the name counts as unknown.
    for (int hops = 0; hops < 4; ++hops) {
        if (auto it = _bodies.find(key); it != _bodies.end()) return it->second;
        auto alias = _aliases.find(key);
        if (alias == _aliases.end()) break;
        key = alias->second;
    }
    return std::nullopt;
}

}  // namespace art

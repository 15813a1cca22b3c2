/*
 * Keeps parsed layouts under one normalised key, so that different spellings of a path share an
 * entry. loadLayout goes through this cache, then builds a fresh tree from the shared spec.
 */
#include "engine/ui/LayoutCache.h"

#include "base/Diagnostics.h"
#include "engine/Assets.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutReader.h"

namespace engine::ui {

std::string LayoutCache::assetPath(std::string_view path) {
    if (path.starts_with("ui/")) path.remove_prefix(3);
    for (std::string_view ending : {".ExportJson", ".json"}) {
        if (path.ends_with(ending)) {
            path.remove_suffix(ending.size());
            break;
        }
    }
    return "ui/" + std::string(path) + ".ExportJson";
}

std::shared_ptr<const LayoutSpec> LayoutCache::spec(std::string_view path) {
    const std::string key = assetPath(path);
    if (auto it = _specs.find(key); it != _specs.end()) return it->second;
    auto layout = std::make_shared<LayoutSpec>();
    layout->path = key;
    if (auto text = Assets::getInstance().read(key)) {
        // parse throws before the assignment happens, so a broken file leaves the layout empty but
        // for its path.
        try {
            *layout = LayoutReader::parse(*text, key);
        } catch (const LayoutError& e) {
            base::reportProblem(base::Problem::MissingAsset,
                                "layout " + key + " is broken at " + e.pointer() + ": " + e.what());
        }
    } else {
        base::reportProblem(base::Problem::MissingAsset, "layout " + key);
    }
    // Stored after a failure too, so a bad file is not read or reported again until its entry is
    // removed.
    _specs.emplace(key, layout);
    return layout;
}

void LayoutCache::remove(std::string_view path) {
    if (auto it = _specs.find(assetPath(path)); it != _specs.end()) _specs.erase(it);
}

std::shared_ptr<Widget> loadLayout(std::string_view path) {
    return LayoutBuilder::build(*LayoutCache::getInstance().spec(path));
}

}  // namespace engine::ui

/*
 * Loads figure files into `_files` and answers lookups by figure name. `addFile` reads the file,
 * fetches its rig through `rig`, adds its sheet to the sprite frame cache, then dresses every
 * figure before it stores the file. `removeFile` undoes this, using `_addedSheets` to tell which
 * sheets it may take away. Errors thrown along the way end in `addFile`, which turns them into one
 * report per path.
 */
#include "engine/armature/ArmatureDataCache.h"

#include <algorithm>

#include "base/Diagnostics.h"
#include "engine/Assets.h"
#include "engine/armature/ArmatureFile.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace engine {

// Only a weak pointer is kept, so a rig lives as long as some figure holds it. An expired entry is
// read again and overwritten.
std::shared_ptr<const Rig> ArmatureDataCache::rig(const std::string& path) {
    auto it = _rigs.find(path);
    if (it != _rigs.end())
        if (auto shared = it->second.lock()) return shared;
    auto text = Assets::getInstance().read(path);
    if (!text) throw ArmatureFileError("its rig " + path + " is missing");
    auto loaded = ArmatureFile::parseRig(*text);
    _rigs[path] = loaded;
    return loaded;
}

bool ArmatureDataCache::addFile(std::string_view path) {
    if (hasFile(path)) return true;
    const std::string key(path);
    try {
        auto text = Assets::getInstance().read(path);
        if (!text) throw ArmatureFileError("missing");
        const FigureFile file = ArmatureFile::parseFigures(*text);
        auto shared = rig(file.rigPath);
        auto& frames = Director::getInstance().spriteFrames();
        // This must be asked before `addSheet`, since afterwards the answer would no longer tell
        // who brought the sheet in.
        const bool sheetWasThere = frames.hasSheet(file.sheetPath);
        if (!frames.addSheet(file.sheetPath)) throw ArmatureFileError("its sheet " + file.sheetPath + " is missing");
        if (!sheetWasThere) _addedSheets.insert(file.sheetPath);
        // Filled apart and stored last, so that a figure that does not fit its rig leaves no
        // half-loaded file in `_files`.
        File loaded{key, {}, file.sheetPath};
        for (const auto& figure : file.figures)
            loaded.figures.push_back(ArmatureFile::dress(figure, shared));
        _files.push_back(std::move(loaded));
        return true;
    } catch (const ArmatureFileError& error) {
        // A failed file is tried again at the next call, but its path is already in the set and is
        // not reported twice.
        if (_reported.insert(key).second)
            base::reportProblem(base::Problem::MissingAsset, "armature file " + key + ": " + error.what());
        return false;
    }
}

void ArmatureDataCache::removeFile(std::string_view path) {
    const auto found = std::find_if(_files.begin(), _files.end(), [&](const File& file) { return file.path == path; });
    if (found == _files.end()) return;
    // Copied because erasing the entry destroys the string, which is still needed below.
    const std::string sheet = found->sheet;
    _files.erase(found);
    const bool named = std::any_of(_files.begin(), _files.end(), [&](const File& file) { return file.sheet == sheet; });
    if (named) return;
    if (const auto added = _addedSheets.find(sheet); added != _addedSheets.end()) {
        _addedSheets.erase(added);
        Director::getInstance().spriteFrames().removeSheet(sheet);
    }
}

bool ArmatureDataCache::hasFile(std::string_view path) const {
    return std::any_of(_files.begin(), _files.end(), [&](const File& file) { return file.path == path; });
}

std::shared_ptr<const ArmatureData> ArmatureDataCache::find(std::string_view name) const {
    // Searched from the newest file back: if two files hold the same name, removing the later one
    // brings the earlier figure back.
    for (auto file = _files.rbegin(); file != _files.rend(); ++file)
        for (const auto& figure : file->figures)
            if (figure->name == name) return figure;
    return nullptr;
}

void ArmatureDataCache::reportMissingFigure(std::string_view name) {
    // The prefix keeps figure names apart from the file paths that share `_reported`.
    const std::string key = "figure:" + std::string(name);
    if (_reported.insert(key).second)
        base::reportProblem(base::Problem::MissingAsset, "no armature named " + std::string(name) + " is loaded");
}

void ArmatureDataCache::clear() {
    _files.clear();
    _rigs.clear();
    _reported.clear();
    _addedSheets.clear();
}

}  // namespace engine

#pragma once
// The loaded armature files of the run: each figure file by its asset path, the figures in them by name, and
// the rigs they share (a rig file is read once while any figure of it is loaded or alive). Unloading a file
// forgets it here, and the picture sheet that the cache added for it once no loaded file names that sheet, so that
// the sheet's texture can be purged: a live armature keeps its own figure data and the frames it shows.
//
//   auto& cache = engine::ArmatureDataCache::getInstance();
//   cache.addFile("ui/effects/knight/knight.ExportJson");
//   auto knight = engine::Armature::create("knight");

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Run.h"
#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureDataCache : public base::Singleton<ArmatureDataCache> {
public:
    // Loads a figure file, its rig and its picture sheet; a file already loaded is not read again. A missing or
    // damaged file is reported (once per path) and loads nothing; returns whether the file is loaded.
    bool addFile(std::string_view path);
    // Forgets a file and the figures that came from it, and the sheet that addFile added for it when no other loaded
    // file names it (a sheet that was in the sprite frame cache before stays); nothing for a file not loaded.
    void removeFile(std::string_view path);
    [[nodiscard]] bool hasFile(std::string_view path) const;
    // The figure of that name from the loaded files (the latest loaded wins); null when none has it.
    [[nodiscard]] std::shared_ptr<const ArmatureData> find(std::string_view name) const;
    // Reports that no loaded file has a figure of that name, once per name.
    void reportMissingFigure(std::string_view name);
    // Forgets everything: the start of a new run of the client.
    void clear();

private:
    friend base::Singleton<ArmatureDataCache>;
    ArmatureDataCache() = default;
    std::shared_ptr<const Rig> rig(const std::string& path);

    struct File {
        std::string path;
        std::vector<std::shared_ptr<const ArmatureData>> figures;
        std::string sheet;
    };
    std::vector<File> _files;  // in the order loaded
    std::map<std::string, std::weak_ptr<const Rig>, std::less<>> _rigs;
    std::set<std::string, std::less<>> _reported;
    std::set<std::string, std::less<>> _addedSheets;  // the sheets that this cache put in the sprite frame cache
};

}  // namespace engine

#pragma once
// Sprite frames by name, from the sheets that have been added. A sheet is asked for by its ".plist" path; see
// docs/formats.md for what the packer writes there. Removing a sheet drops its frames from the cache only.
// The purge lets go of the sheets whose frames nothing shows, so that their textures can go too; such a sheet
// stays known, and the first frame of it asked for by name loads it again, with the same names its own as before.
//
//   frames.addSheet("ui/common/common.plist");
//   auto sprite = engine::Sprite::createWithFrame("btn_up_6.png");

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    // Loads a sheet and its texture once; false (and a report) when it is missing or broken.
    bool addSheet(std::string_view path);
    void removeSheet(std::string_view path);
    [[nodiscard]] bool hasSheet(std::string_view path) const;
    void add(std::string name, SpriteFramePtr frame);

    // The frame of that name; nothing when no sheet holds it (no report: a caller may probe).
    [[nodiscard]] SpriteFramePtr find(std::string_view name) const;
    // The frame of that name; a marker frame and a report, once per name, when no sheet holds it.
    SpriteFramePtr get(std::string_view name);
    [[nodiscard]] bool has(std::string_view name) const { return find(name) != nullptr; }
    // Lets go of every sheet none of whose frames is held outside the cache; the number let go.
    std::size_t purgeUnused();
    // Sheets whose frames are in memory (a purged sheet is known but not in memory).
    [[nodiscard]] std::size_t sheetsInMemory() const { return _sheets.size(); }
    void clear();

private:
    bool load(const std::string& path) const;

    // The cache loads a purged sheet back when one of its frames is asked for, even through a const reference.
    mutable std::unordered_map<std::string, SpriteFramePtr> _frames;
    mutable std::unordered_map<std::string, std::vector<SpriteFramePtr>> _sheets;  // sheet path -> its frames
    // A purged sheet's names that were its own, and the purged sheets.
    mutable std::unordered_map<std::string, std::string> _purgedNames;  // frame name -> sheet path
    mutable std::unordered_set<std::string> _purged;
    std::unordered_map<std::string, int> _reported;
};

}  // namespace engine

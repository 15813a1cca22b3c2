#pragma once
// Sprite frames by name, from the sheets that have been added. A sheet is asked for by its ".plist" path; see
// docs/formats.md for what the packer writes there. Removing a sheet drops its frames from the cache only.
//
//   frames.addSheet("ui/common/common.plist");
//   auto sprite = engine::Sprite::createWithFrame("btn_up_6.png");

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    void clear();

private:
    std::unordered_map<std::string, SpriteFramePtr> _frames;
    std::unordered_map<std::string, std::vector<SpriteFramePtr>> _sheets;  // sheet path -> its frames
    std::unordered_map<std::string, int> _reported;
};

}  // namespace engine

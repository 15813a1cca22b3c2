/*
 * Keeps sprite frames by name and remembers which sheet they came from, in memory or purged.
 * Loading reads the sheet's JSON, builds frames around one shared texture and enters them under
 * their names, where a sheet loaded later takes over names already present. Purging turns a
 * sheet's entries into plain names, from which find loads the sheet again. Frames hold their
 * texture, so this purge has to run before the texture cache's own purge for the textures to go in
 * the same pass.
 */
#include "engine/render/SpriteFrameCache.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "base/Diagnostics.h"
#include "engine/Assets.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Keeps the trailing slash, so that a file name can be appended: "ui/common/common.plist" gives
// "ui/common/", and a path without a slash gives nothing.
std::string folderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace

bool SpriteFrameCache::addSheet(std::string_view path) {
    const std::string key(path);
    if (_sheets.count(key)) return true;
    return load(key);
}

// Both failure returns come before the maps are touched, so a purged sheet that fails to load
// stays known and the next lookup tries again.
bool SpriteFrameCache::load(const std::string& key) const {
    const std::string_view path = key;
    auto bytes = Assets::getInstance().read(path);
    if (!bytes) {
        base::reportProblem(base::Problem::MissingAsset, "sprite sheet not found: " + key);
        return false;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check catches.
    nlohmann::json sheet = nlohmann::json::parse(*bytes, nullptr, false);
    if (sheet.is_discarded() || !sheet.is_object() || !sheet.contains("texture") || !sheet.contains("frames") ||
        !sheet["texture"].is_string() || !sheet["frames"].is_object()) {
        base::reportProblem(base::Problem::MissingAsset, "sprite sheet is not a sheet: " + key);
        return false;
    }
    const float scale = sheet.value("scale", TextureCache::kPackedScale);
    // The sheet names its texture relative to its own folder. A missing picture gives the marker
    // here, not null.
    TexturePtr texture = Director::getInstance().textures().get(folderOf(path) + sheet["texture"].get<std::string>());
    std::vector<SpriteFramePtr> frames;
    for (const auto& [name, f] : sheet["frames"].items()) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->texture = texture;
        frame->name = name;
        const float x = f.value("x", 0.0f), y = f.value("y", 0.0f), w = f.value("w", 0.0f), h = f.value("h", 0.0f);
        const float sw = f.value("sourceW", w), sh = f.value("sourceH", h);
        const float ox = f.value("offsetX", 0.0f), oy = f.value("offsetY", 0.0f);
        frame->rect = {x, y, w, h};
        // With scale 2, a source 100 pixels high is 50 units high; a picture 60 high at offset 10
        // from the top has its lower edge (100 - 10 - 60) / 2 = 15 units up.
        frame->originalSize = {sw / scale, sh / scale};
        // The offset is the trimmed picture's top-left inside the untrimmed one, rows down; turn it to y up.
        frame->trimmed = {ox / scale, (sh - oy - h) / scale, w / scale, h / scale};
        // The sheet's coordinates mean nothing on the marker, so the whole marker fills the
        // original box and the sprite keeps its intended size.
        if (texture->isMarker()) {
            frame->rect = {0, 0, float(texture->width()), float(texture->height())};
            frame->trimmed = {{0, 0}, frame->originalSize};
        }
        frames.push_back(frame);
    }
    if (_purged.erase(key) > 0) {
        // Back after a purge: the sheet takes only the names that were its own then, as if it had never gone.
        for (const auto& frame : frames) {
            const auto owner = _purgedNames.find(frame->name);
            if (owner == _purgedNames.end() || owner->second != key) continue;
            _purgedNames.erase(owner);
            _frames[frame->name] = frame;
        }
    } else {
        for (const auto& frame : frames) {
            // The name now belongs to this sheet; a purged sheet that comes back later must not
            // reclaim it.
            _purgedNames.erase(frame->name);
            _frames[frame->name] = frame;
        }
    }
    _sheets.emplace(key, std::move(frames));
    return true;
}

std::size_t SpriteFrameCache::purgeUnused() {
    std::size_t dropped = 0;
    for (auto sheet = _sheets.begin(); sheet != _sheets.end();) {
        // A frame is held by the sheet's list, and by the names when the name is still its own: more is a user.
        const bool used = std::any_of(sheet->second.begin(), sheet->second.end(), [&](const SpriteFramePtr& frame) {
            const auto named = _frames.find(frame->name);
            // A frame still under its own name counts 2 holders here, one whose name was taken
            // over counts 1. A third holder in the first case is a user, such as a sprite.
            const long cached = 1 + (named != _frames.end() && named->second == frame ? 1 : 0);
            return frame.use_count() > cached;
        });
        if (used) {
            ++sheet;
            continue;
        }
        for (const auto& frame : sheet->second) {
            const auto named = _frames.find(frame->name);
            // Only names still pointing at this sheet's frame are remembered, so a reload cannot
            // take back a name that another sheet has won.
            if (named == _frames.end() || named->second != frame) continue;
            _frames.erase(named);
            _purgedNames[frame->name] = sheet->first;
        }
        _purged.insert(sheet->first);
        sheet = _sheets.erase(sheet);
        ++dropped;
    }
    return dropped;
}

void SpriteFrameCache::removeSheet(std::string_view path) {
    const std::string key(path);
    // A purged sheet is forgotten along with its names, or a later find would load it again.
    if (_purged.erase(key) > 0) std::erase_if(_purgedNames, [&](const auto& named) { return named.second == key; });
    auto it = _sheets.find(key);
    if (it == _sheets.end()) return;
    for (const auto& frame : it->second) {
        auto f = _frames.find(frame->name);
        // A sheet added later may have taken the name over; its frame stays.
        if (f != _frames.end() && f->second == frame) _frames.erase(f);
    }
    _sheets.erase(it);
}

bool SpriteFrameCache::hasSheet(std::string_view path) const {
    const std::string key(path);
    return _sheets.count(key) > 0 || _purged.count(key) > 0;
}

void SpriteFrameCache::add(std::string name, SpriteFramePtr frame) {
    // An explicitly added frame takes the name for good, even from a purged sheet.
    _purgedNames.erase(name);
    _frames[std::move(name)] = std::move(frame);
}

SpriteFramePtr SpriteFrameCache::find(std::string_view name) const {
    const std::string key(name);
    if (auto it = _frames.find(key); it != _frames.end()) return it->second;
    const auto purged = _purgedNames.find(key);
    if (purged == _purgedNames.end()) return nullptr;
    // Copied because load erases this entry from the purged names, which would leave a reference
    // into it dangling.
    const std::string sheet = purged->second;
    if (!load(sheet)) return nullptr;
    // Looked up afresh, since the reloaded sheet may no longer contain the name.
    auto it = _frames.find(key);
    return it == _frames.end() ? nullptr : it->second;
}

SpriteFramePtr SpriteFrameCache::get(std::string_view name) {
    if (auto f = find(name)) return f;
    const std::string key(name);
    if (_reported[key]++ == 0) base::reportProblem(base::Problem::MissingAsset, "sprite frame not found: " + key);
    // The marker frame is not stored under the name, so a sheet added later can still supply it;
    // sprites already given the marker keep it.
    return SpriteFrame::whole(Director::getInstance().textures().marker(), key);
}

void SpriteFrameCache::clear() {
    _frames.clear();
    _sheets.clear();
    _purgedNames.clear();
    _purged.clear();
    _reported.clear();
}

}  // namespace engine

#include "engine/render/SpriteFrameCache.h"

#include <nlohmann/json.hpp>

#include "base/Diagnostics.h"
#include "engine/Assets.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

std::string folderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace

bool SpriteFrameCache::addSheet(std::string_view path) {
    const std::string key(path);
    if (_sheets.count(key)) return true;
    auto bytes = Assets::getInstance().read(path);
    if (!bytes) {
        base::reportProblem(base::Problem::MissingAsset, "sprite sheet not found: " + key);
        return false;
    }
    nlohmann::json sheet = nlohmann::json::parse(*bytes, nullptr, false);
    if (sheet.is_discarded() || !sheet.is_object() || !sheet.contains("texture") || !sheet.contains("frames") ||
        !sheet["texture"].is_string() || !sheet["frames"].is_object()) {
        base::reportProblem(base::Problem::MissingAsset, "sprite sheet is not a sheet: " + key);
        return false;
    }
    const float scale = sheet.value("scale", TextureCache::kPackedScale);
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
        frame->originalSize = {sw / scale, sh / scale};
        // The offset is the trimmed picture's top-left inside the untrimmed one, rows down; turn it to y up.
        frame->trimmed = {ox / scale, (sh - oy - h) / scale, w / scale, h / scale};
        if (texture->isMarker()) {
            frame->rect = {0, 0, float(texture->width()), float(texture->height())};
            frame->trimmed = {{0, 0}, frame->originalSize};
        }
        _frames[name] = frame;
        frames.push_back(frame);
    }
    _sheets.emplace(key, std::move(frames));
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view path) {
    auto it = _sheets.find(std::string(path));
    if (it == _sheets.end()) return;
    for (const auto& frame : it->second) {
        auto f = _frames.find(frame->name);
        // A sheet added later may have taken the name over; its frame stays.
        if (f != _frames.end() && f->second == frame) _frames.erase(f);
    }
    _sheets.erase(it);
}

bool SpriteFrameCache::hasSheet(std::string_view path) const {
    return _sheets.count(std::string(path)) > 0;
}

void SpriteFrameCache::add(std::string name, SpriteFramePtr frame) {
    _frames[std::move(name)] = std::move(frame);
}

SpriteFramePtr SpriteFrameCache::find(std::string_view name) const {
    auto it = _frames.find(std::string(name));
    return it == _frames.end() ? nullptr : it->second;
}

SpriteFramePtr SpriteFrameCache::get(std::string_view name) {
    if (auto f = find(name)) return f;
    const std::string key(name);
    if (_reported[key]++ == 0) base::reportProblem(base::Problem::MissingAsset, "sprite frame not found: " + key);
    return SpriteFrame::whole(Director::getInstance().textures().marker(), key);
}

void SpriteFrameCache::clear() {
    _frames.clear();
    _sheets.clear();
    _reported.clear();
}

}  // namespace engine

#pragma once
// Layout files by path, each read and checked once per run; building widgets from them is LayoutBuilder's. A
// path may be written with or without the leading "ui/" and with ".ExportJson" or ".json": all name the same
// packed file.
//
//   auto& panel = ui::loadLayout("ui/backpack/sell/sell.ExportJson");   // a fresh widget tree each call

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Run.h"
#include "engine/ui/LayoutSpec.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LayoutCache : public base::Singleton<LayoutCache> {
public:
    // The parsed layout; a missing or broken file is reported once and gives an empty layout.
    std::shared_ptr<const LayoutSpec> spec(std::string_view path);
    void remove(std::string_view path);
    void clear() { _specs.clear(); }
    [[nodiscard]] std::size_t size() const { return _specs.size(); }

    // The packed file that a path names: "backpack/sell/sell.json" → "ui/backpack/sell/sell.ExportJson".
    static std::string assetPath(std::string_view path);

private:
    friend base::Singleton<LayoutCache>;
    LayoutCache() = default;
    std::map<std::string, std::shared_ptr<const LayoutSpec>, std::less<>> _specs;
};

// A new widget tree from the layout at path, its sheets loaded; the root remembers the path for messages.
std::shared_ptr<Widget> loadLayout(std::string_view path);

}  // namespace engine::ui

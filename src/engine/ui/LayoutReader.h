#pragma once
// Reads a packed layout file (JSON) into a LayoutSpec, strictly: an unknown key, a value of the wrong kind or an
// unknown widget type is an error naming the place in the file, so that a typing mistake in a layout never
// passes unseen. The packer runs the same reader over every layout it writes.

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>

#include "engine/ui/LayoutSpec.h"

namespace engine::ui {

// A bad layout: `pointer` is the JSON pointer of the offending value ("/tree/children/2/size").
class LayoutError : public std::runtime_error {
public:
    LayoutError(std::string pointer, const std::string& reason)
        : std::runtime_error(reason), _pointer(std::move(pointer)) {}
    [[nodiscard]] const std::string& pointer() const { return _pointer; }

private:
    std::string _pointer;
};

class LayoutReader {
public:
    // Throws LayoutError.
    static LayoutSpec read(const nlohmann::json& document, std::string path);
    static LayoutSpec parse(std::string_view text, std::string path);
    static WidgetSpec readWidget(const nlohmann::json& widget, const std::string& pointer);

    // The keys that a widget object may carry, for tools that write layouts.
    static bool isWidgetKey(std::string_view key);
};

}  // namespace engine::ui

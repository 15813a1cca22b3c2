#pragma once
// SVG templates: text with {{key}} holes that a recipe fills from its palette, its shape and its options. A hole
// may also hold arithmetic on numeric keys, such as {{w - 8}} or {{(h - 4) / 2}}. A template may give defaults in
// a comment of its own: <!-- defaults: w=64 h=64 -->.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace art {

using Variables = std::map<std::string, std::string, std::less<>>;

struct Template {
    std::filesystem::path file;
    std::string text;
    Variables defaults;
};

// Reads a template; throws pack::PackError when it cannot be read or its defaults are malformed.
Template loadTemplate(const std::filesystem::path& file);

// Fills every hole of `text`; a hole naming an unknown key, or bad arithmetic, throws pack::PackError with the
// hole's line in `file`.
std::string expand(std::string_view text, const Variables& variables, const std::filesystem::path& file);

// "key=value key=\"a value with spaces\"": throws std::invalid_argument naming the faulty word.
Variables parseAssignments(std::string_view words);

}  // namespace art

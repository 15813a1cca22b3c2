/*
 * Turns rich-text JSON into element structs in two stages: the whole text must parse to an array,
 * then each item is judged by itself. A bad text therefore gives nothing, while a bad item is
 * dropped and its neighbours stay. Within a kept item, a missing or wrongly typed field falls back
 * to a default or to an empty optional.
 */
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "framework/Rtf.h"

namespace framework {
namespace {

using nlohmann::json;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string textOr(const json& object, const char* key, std::string fallback = {}) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}

std::optional<double> numberOf(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

std::optional<RtfJsonElement> elementOf(const json& item) {
    if (!item.is_object()) return std::nullopt;
    RtfJsonElement e;
    const std::string type = textOr(item, "type");
    if (type == "txt")
        e.type = RtfJsonElement::Type::txt;
    else if (type == "img")
        e.type = RtfJsonElement::Type::img;
    else if (type == "anim")
        e.type = RtfJsonElement::Type::anim;
    else
        return std::nullopt;
    e.txt = textOr(item, "txt");
    if (auto it = item.find("color"); it != item.end()) {
        // A colour that is present but no string takes the same path as a malformed one and is
        // logged; an absent colour keeps the default silently.
        const auto color = it->is_string() ? rtfColorOf(it->get_ref<const std::string&>()) : std::nullopt;
        if (color)
            e.color = *color;
        else
            base::log::warn("rich text: the colour {} is not six hexadecimal digits; the default is used", it->dump());
    }
    e.fontName = textOr(item, "fontName");
    // Sizes outside the open range 0 to 1000 leave the default 20 in place: 0, -5 and 1000 are
    // refused, 999 is taken.
    if (auto size = numberOf(item, "fontSize"); size && *size > 0 && *size < 1000) e.fontSize = float(*size);
    e.path = textOr(item, "path");
    e.name = textOr(item, "name");
    // These two stay optional, so that a reader can tell a missing value from a given 0.
    e.playTime = numberOf(item, "playTime");
    e.isLoop = numberOf(item, "isLoop");
    // Only a number equal to 1 sets the flag; true or "1" is no number, and the empty optional
    // then compares unequal to 1.0.
    if (auto param = item.find("param"); param != item.end() && param->is_object())
        e.normalFace = numberOf(*param, "normalFace") == 1.0;
    return e;
}

std::vector<RtfJsonElement> elementsOf(const json& array) {
    std::vector<RtfJsonElement> elements;
    if (!array.is_array()) return elements;
    for (const auto& item : array)
        if (auto e = elementOf(item)) elements.push_back(std::move(*e));
    return elements;
}

std::optional<json> parseArray(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        // The text itself may be a player's chat line: only its size goes to the log.
        base::log::warn("rich text: a text of {} bytes is not a JSON array; nothing is shown", text.size());
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::optional<engine::Color3> rtfColorOf(std::string_view hex) {
    if (hex.size() != 6) return std::nullopt;
    std::uint8_t channel[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the high half of the byte: "FB" gives 15 * 16 + 11 = 251.
        channel[i] = std::uint8_t(high * 16 + low);
    }
    return engine::Color3{channel[0], channel[1], channel[2]};
}

std::optional<std::vector<RtfJsonElement>> decodeRtfJson(std::string_view text) {
    auto parsed = parseArray(text);
    if (!parsed) return std::nullopt;
    return elementsOf(*parsed);
}

std::optional<std::vector<std::vector<RtfJsonElement>>> decodeRtfJsonLines(std::string_view text) {
    auto parsed = parseArray(text);
    if (!parsed) return std::nullopt;
    // One entry is kept for each input line, even an empty one, so line positions match the source
    // array.
    std::vector<std::vector<RtfJsonElement>> lines;
    for (const auto& line : *parsed)
        lines.push_back(elementsOf(line));
    return lines;
}

}  // namespace framework

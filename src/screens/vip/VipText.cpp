/*
 * Turns one line from the tables into rich-text elements: the body is wrapped in braces, parsed as
 * a literal table, and its nested tables become text, picture or motion elements in the same
 * order. A line that does not parse gives an empty list.
 */
#include "screens/vip/VipText.h"

#include <string>

#include "base/LiteralTable.h"
#include "framework/HelperLiteral.h"

namespace screens::VipText {

namespace {

// Null when the value is not text, which lets callers tell {img = 1} from {img = 'a.png'}.
const std::string* textAt(const base::literal::Table& table, const char* key) {
    return table.get(key).text();
}

}  // namespace

framework::RtfElementList elementsOf(std::string_view body) {
    framework::RtfElementList elements;
    const auto parsed = framework::Helper::stringToTable("{" + std::string(body) + "}");
    if (!parsed || parsed->table() == nullptr) return elements;
    for (const auto& value : parsed->table()->sequence()) {
        const base::literal::Table* element = value.table();
        if (element == nullptr) continue;
        // The kinds are tried in the order txt, img, anim, so an element with both a text and a
        // picture becomes text.
        if (const std::string* txt = textAt(*element, "txt")) {
            framework::RtfText text{.txt = *txt};
            // A colour that cannot be read falls back to the default instead of dropping the text.
            if (const std::string* color = textAt(*element, "color"))
                text.color = framework::rtfColorOf(*color).value_or(framework::kRtfDefaultColor);
            if (const std::string* font = textAt(*element, "fontName")) text.fontName = *font;
            if (const auto size = element->get("fontSize").number()) text.fontSize = static_cast<float>(*size);
            elements.emplace_back(std::move(text));
        } else if (!element->get("img").isNil()) {
            // {img = 'a.png'}, or {img = 1, path = 'a.png'}
            const std::string* path = textAt(*element, "img");
            if (path == nullptr) path = textAt(*element, "path");
            if (path != nullptr) elements.emplace_back(framework::RtfImage{.path = *path});
        } else if (!element->get("anim").isNil()) {
            const std::string* name = textAt(*element, "anim");
            if (name == nullptr) name = textAt(*element, "name");
            if (name == nullptr) continue;
            framework::RtfAnim motion{.name = *name};
            if (const auto time = element->get("playTime").number()) motion.playTime = *time;
            if (const auto loop = element->get("isLoop").number()) motion.isLoop = static_cast<int>(*loop);
            elements.emplace_back(std::move(motion));
        }
    }
    return elements;
}

}  // namespace screens::VipText

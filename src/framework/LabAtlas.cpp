/*
 * Lays a text out as a row of digit labels. The create function stores the image, cell, spacing
 * and first character before it calls setString, which reads them for every label. Each new text
 * removes all children and builds the row again.
 */
#include "framework/LabAtlas.h"

#include "engine/ui/DigitLabel.h"
#include "framework/HelperText.h"

namespace framework {

std::shared_ptr<LabAtlas> LabAtlas::create(std::string charMap, const std::string& value, float advance,
                                           float itemWidth, float itemHeight, char32_t startChar) {
    auto atlas = std::make_shared<LabAtlas>();
    atlas->_charMap = std::move(charMap);
    atlas->_advance = advance;
    atlas->_cell = {itemWidth, itemHeight};
    atlas->_first = startChar;
    atlas->setString(value);
    return atlas;
}

void LabAtlas::setString(const std::string& value) {
    removeAllChildren(true);
    _value = value;
    const auto characters = Helper::separate(value);
    float x = 0;
    for (const auto& character : characters) {
        auto digit = engine::ui::DigitLabel::create(character, _charMap, _cell, _first, _advance);
        digit->setAnchorPoint({0, 0});
        digit->setPosition(x, 0);
        addChild(digit);
        x += _advance;
    }
    // The width counts advances, not cells: three characters at advance 18 give 54, though a last
    // cell 28 wide reaches to 64.
    setContentSize({_advance * static_cast<float>(characters.size()), _cell.height});
}

}  // namespace framework

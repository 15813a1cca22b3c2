#pragma once
// A number drawn in digit images, one digit label a character, advance apart (closer than the cells are wide
// where the art wants it: the VIP level uses "ui/digit/vip_num.png", advance 18, cells 28 by 31, from '0').

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace framework {

class LabAtlas : public engine::Node {
public:
    static std::shared_ptr<LabAtlas> create(std::string charMap, const std::string& value, float advance,
                                            float itemWidth, float itemHeight, char32_t startChar);

    // Builds the digits of value again.
    void setString(const std::string& value);
    [[nodiscard]] const std::string& getString() const { return _value; }

private:
    std::string _charMap;
    std::string _value;
    float _advance = 0;
    engine::Size _cell;
    char32_t _first = U'0';
};

}  // namespace framework

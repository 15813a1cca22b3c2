#pragma once
// A text as one label a character, laid out in rows, so that a guide text can appear character by character.
// Rows are widthUnits × 22 wide; a row ends only after a multi-byte character or a space once it is past that,
// so a word of single-byte letters is never broken, however long.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Label;
}

namespace framework {

class RtfLab : public engine::Node {
public:
    struct Segment {
        std::string txt;
        std::optional<engine::Color3> color;  // the common label colour when none
        std::optional<float> fontSize;        // 22 when none
    };

    static std::shared_ptr<RtfLab> create(const std::vector<Segment>& segments, int widthUnits);

    void setAllVisible(bool flag);
    // The i-th character, counting from 1; other indices do nothing.
    void setVisibleAtIndex(int i, bool flag);
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Label>>& labels() const { return _labels; }

private:
    std::vector<std::shared_ptr<engine::ui::Label>> _labels;
};

}  // namespace framework

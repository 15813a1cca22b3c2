/*
 * Lays out a text in one pass, with a running right edge x and a row number that carry over from
 * one segment to the next. Labels are stored in text order, which the index-based visibility calls
 * rely on.
 */
#include "framework/RtfLab.h"

#include "engine/ui/Label.h"
#include "framework/HelperText.h"

namespace framework {

namespace {
constexpr engine::Color3 kLabelColour{251, 241, 160};
constexpr float kFontSize = 22;
constexpr float kRowHeight = 22;
constexpr float kUnitWidth = 22;

bool endsARow(const std::string& character) {
    // In UTF-8 a first byte above 128 means a multi-byte character; front() needs a non-empty
    // string.
    return static_cast<unsigned char>(character.front()) > 128 || character == " ";
}
}  // namespace

std::shared_ptr<RtfLab> RtfLab::create(const std::vector<Segment>& segments, int widthUnits) {
    auto node = std::make_shared<RtfLab>();
    const float limit = static_cast<float>(widthUnits) * kUnitWidth;
    float x = 0;
    int row = 1;
    for (const auto& segment : segments) {
        engine::ui::TextLook look;
        look.size = segment.fontSize.value_or(kFontSize);
        look.color = segment.color.value_or(kLabelColour);
        for (const auto& character : Helper::separate(segment.txt)) {
            auto label = engine::ui::Label::create(character, look);
            // The anchor is the right edge, so x is advanced by the label's width before the label
            // is placed.
            label->setAnchorPoint({1, 0.5F});
            x += label->measuredSize().width;
            label->setPosition(x, -static_cast<float>(row) * kRowHeight);
            node->addChild(label);
            node->_labels.push_back(label);
            // Checked after placing, so the character that crosses the limit stays on its row:
            // with widthUnits 2 (limit 44), three wide characters of 22 reach 66 and share one
            // row.
            if (x > limit && endsARow(character)) {
                x = 0;
                ++row;
            }
        }
    }
    return node;
}

void RtfLab::setAllVisible(bool flag) {
    for (const auto& label : _labels)
        label->setVisible(flag);
}

void RtfLab::setVisibleAtIndex(int i, bool flag) {
    if (i >= 1 && i <= static_cast<int>(_labels.size())) _labels[i - 1]->setVisible(flag);
}

}  // namespace framework

/*
 * Builds a row of three outlined labels once, then refills and repositions them on each setData.
 * Every text is placed by the measured width of what stands before it, so the positions hold only
 * for the texts of the latest call. create runs build before handing the row out, because setData
 * and setEachLabelColor use the three labels without checking them. The arrow picture is made only
 * when a call first asks for one.
 */
#include "screens/bag/AttrLabel.h"

#include <cmath>

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/HelperText.h"
#include "model/item/ItemHelper.h"
#include "widgets/OutlinedText.h"

namespace screens {
namespace {

constexpr float kFontSize = 22;
constexpr float kLeft = 10;
constexpr float kGap = 5;
constexpr float kArrowBeyond = 80;

// Whole numbers print without a point, so 144.0 gives "144". Others start from the six decimals of
// std::to_string and lose their trailing zeros: 12.5 becomes "12.500000", then "12.5".
std::string textOf(const AttrLabel::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double number = std::get<double>(value);
    if (number == std::floor(number)) return std::to_string(static_cast<long long>(number));
    std::string text = std::to_string(number);
    while (text.back() == '0')
        text.pop_back();
    return text;
}

std::shared_ptr<engine::ui::Label> label(engine::Color3 colour) {
    auto made = widgets::outlinedLabel(kFontSize, engine::Color4(colour));
    made->setAnchorPoint({0, 0});
    return made;
}

}  // namespace

std::shared_ptr<AttrLabel> AttrLabel::create() {
    auto row = std::make_shared<AttrLabel>();
    row->build();
    return row;
}

void AttrLabel::build() {
    setContentSize({kWidth, kHeight});
    flag_name_label = label(model::ItemHelper::colors::deep_yellow);
    value_label = label(model::ItemHelper::colors::yellow);
    ext_label = label(model::ItemHelper::colors::green);
    flag_name_label->setPosition({kLeft, 4});
    for (const auto& part : {flag_name_label, value_label, ext_label})
        addChild(part);
}

void AttrLabel::setData(const std::string& name, std::optional<Value> value, std::optional<Value> extra,
                        std::optional<int> arrow) {
    flag_name_label->setText(name);
    const std::string valueText = value ? textOf(*value) : std::string();
    value_label->setVisible(value.has_value());
    if (value) value_label->setText(valueText);
    const std::string extraText = extra ? textOf(*extra) : std::string();
    // An empty extra text counts as no extra, so that no lone "+" is shown; the number 0 still
    // shows as "+0".
    const bool showExtra = extra && !extraText.empty();
    ext_label->setVisible(showExtra);
    if (showExtra) ext_label->setText("+" + extraText);
    const float nameEnd = kLeft + flag_name_label->contentSize().width;
    value_label->setPosition({nameEnd + kGap, 4});
    // A hidden value label may still hold the text of an earlier call, so its width counts only
    // when a value was given. With a name 60 wide and a value 40 wide, the value starts at 75 and
    // the extra at 115.
    ext_label->setPosition({nameEnd + kGap + (value ? value_label->contentSize().width : 0), 4});
    if (arrow) {
        if (!arrow_img) {
            arrow_img = engine::ui::ImageView::create();
            arrow_img->setScale(0.5F);
            arrow_img->setAnchorPoint({0.5F, 0.15F});
            addChild(arrow_img);
        }
        // Any number other than 1 or 2 leaves the frame name empty, which hides the picture just
        // as a missing arrow does.
        const std::string_view frame = *arrow == 1 ? "btn_up_12.png" : *arrow == 2 ? "down_sign.png" : "";
        arrow_img->setVisible(!frame.empty());
        if (!frame.empty()) arrow_img->loadTexture(std::string(frame));
        // The arrow's place comes from the helper's widths of the strings, not from the labels'
        // sizes: widths that add up to 90 put it at 10 + 90 + 80 = 180.
        const int width = framework::Helper::coutStrWidth(name) + framework::Helper::coutStrWidth(valueText) +
                          framework::Helper::coutStrWidth(showExtra ? "+" + extraText : "");
        arrow_img->setPosition({kLeft + static_cast<float>(width) + kArrowBeyond, 4});
    } else if (arrow_img) {
        arrow_img->setVisible(false);
    }
}

void AttrLabel::setEachLabelColor(int which, engine::Color3 colour) {
    switch (which) {
        case 1:
            flag_name_label->setTextColor(engine::Color4(colour));
            break;
        case 2:
            value_label->setTextColor(engine::Color4(colour));
            break;
        case 3:
            ext_label->setTextColor(engine::Color4(colour));
            break;
        default:
            break;
    }
}

}  // namespace screens

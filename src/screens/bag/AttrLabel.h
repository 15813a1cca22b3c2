#pragma once
// One row of a stats list: a name, a value, an optional extra shown as "+" and the amount, and an optional arrow
// that tells whether the value beats a reference (1 up, 2 down). The three texts read as one line.
//
//   auto row = screens::AttrLabel::create();
//   row->setData("ATK:", 144, 15);        // "ATK: 144+15"
//   row->setEachLabelColor(3, model::ItemHelper::colors::purple);

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/scene/Color.h"
#include "engine/ui/Layout.h"

namespace engine {
class Sprite;
namespace ui {
class ImageView;
class Label;
}  // namespace ui
}  // namespace engine

namespace screens {

class AttrLabel : public engine::ui::Layout {
public:
    using Value = std::variant<std::string, double>;
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 35;

    static std::shared_ptr<AttrLabel> create();
    void setData(const std::string& name, std::optional<Value> value = std::nullopt,
                 std::optional<Value> extra = std::nullopt, std::optional<int> arrow = std::nullopt);
    // 1 the name, 2 the value, 3 the extra; any other number does nothing.
    void setEachLabelColor(int which, engine::Color3 colour);

    std::shared_ptr<engine::ui::Label> flag_name_label, value_label, ext_label;
    std::shared_ptr<engine::ui::ImageView> arrow_img;

private:
    void build();
};

}  // namespace screens

#pragma once
// The HUD's preview of a coming feature: the feature's picture on its title frame, a slow glow behind it, and
// below, the condition that is still to be met ("Arena opens at Lv.10").

#include <memory>

#include "engine/ui/Widget.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui
namespace model {
struct ActivateEventVo;
}

namespace screens {

class MainPerpareActivateItem : public engine::ui::Widget {
public:
    static std::shared_ptr<MainPerpareActivateItem> create();
    // Shows that feature: its preview picture (none for a feature without one) and its preview condition.
    void setData(const model::ActivateEventVo& record);

    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& label() const { return _label; }

private:
    void build();

    std::shared_ptr<engine::Armature> _glow;
    std::shared_ptr<engine::ui::ImageView> _frame;
    std::shared_ptr<engine::ui::ImageView> _picture;
    std::shared_ptr<engine::ui::Label> _label;
};

}  // namespace screens

#pragma once
// The skill-point window (GetSkillPointView): turns Skill Stones into skill points. The player picks how many of
// the stones held to use and confirms; the use goes to the server as an item use by base id, whose reply brings
// the new balance. The window is kept between openings.

#include <memory>

#include "framework/WindowBase.h"

namespace widgets {
class ItemIcon;
}

namespace screens {

class GetSkillPointView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GetSkillPointView>(); }
    static constexpr int kStoneId = 40011;

    void init() override;
    void open() override;
    void close() override;
    void updateNumLabel();
    [[nodiscard]] int chosen() const { return _chosen; }
    [[nodiscard]] int owned() const { return _owned; }

private:
    void onUsed(const int& baseId);
    void reset();

    int _chosen = 0;
    int _owned = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::ItemIcon> _icon;
};

}  // namespace screens

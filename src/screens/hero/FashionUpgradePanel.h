#pragma once
// The grade-up of an outfit (FashionUpgradePanel, opened with the outfit's slot item): the outfit's bonus at grade
// one and at the next grade side by side, what the next grade costs with a bar of the pieces held, a find button
// and, at the top grade, a tip in place of the cost. Outfits cannot be graded up yet: the grade-up and auto
// buttons only dim themselves and send nothing, and nothing in the client opens the window. Destroyed on close.

#include <memory>

#include "framework/WindowBase.h"
#include "model/hero/HeroKeys.h"

namespace engine::ui {
class Button;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class FashionUpgradePanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<FashionUpgradePanel>(); }
    static constexpr int kLines = 10;

    void init() override;
    void open() override;
    void close() override;
    void changeContent();
    // The outfit's grade as the hero's record keeps it; 1 for an outfit the hero does not own.
    [[nodiscard]] int grade() const;

private:
    void fillColumn(const char* side, int grade);
    void onFind();
    static void dimOnly(engine::ui::Button& button);

    model::FashionUpgradeParams _params;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::ItemIcon> _icon;
};

}  // namespace screens

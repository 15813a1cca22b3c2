#pragma once
// A preview of a star-up: two columns, the hero's grade now and the next one, each with its stars and the combat
// power, attack, defence and hp the hero would have, coloured by the quality below the grade; at the top grade only
// the current column and a tip. No window key opens it yet; it is built and filled like any window.

#include <memory>

#include "framework/WindowBase.h"

namespace screens {

class HeroUpgradePreview : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<HeroUpgradePreview>(); }

    void init() override;
    void open() override;
    void setData(int heroBaseId);
    [[nodiscard]] engine::ui::Widget& layout() const { return *_layout; }

private:
    void fillColumn(const char* side, int heroBaseId, int grade);

    std::shared_ptr<engine::ui::Widget> _layout;
};

}  // namespace screens

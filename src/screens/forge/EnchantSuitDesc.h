#pragma once
// The enchant set of a hero's gear (EnchantSuitDesc): the set level reached and the next, a bar of the enchanted
// pieces and up to six attribute lines of each set's bonus; any tap closes it. No window key opens it, and the
// game defines no enchant sets: it shows the state of a hero without any, set 0 towards set 1 with no piece
// counted and no bonus.

#include <memory>

#include "framework/WindowBase.h"

namespace engine::ui {
class Label;
class LoadingBar;
}  // namespace engine::ui

namespace screens {

class EnchantSuitDesc : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/equip/enchant_suit_desc/enchant_suit_desc.ExportJson";
    static constexpr int kLines = 6;
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<EnchantSuitDesc>(); }

    void init() override;
    void open() override;

    [[nodiscard]] std::string currentText() const;
    [[nodiscard]] std::string nextText() const;

private:
    void onAnyTap();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> lab_cur, lab_next, lab_num;
    std::shared_ptr<engine::ui::LoadingBar> bar;
};

}  // namespace screens

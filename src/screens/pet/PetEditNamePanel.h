#pragma once
// The sprite's rename window (Pet_View_EidtName): a small popup with one text field. The typed name is checked
// here (its measure, blank, sensitive words) and sent; the reply renames Raz and closes the window. The window is
// made anew at every opening, so the field starts empty.

#include <memory>

#include "framework/WindowBase.h"

namespace engine::ui {
class EditBox;
}

namespace screens {

class PetEditNamePanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<PetEditNamePanel>(); }
    static constexpr const char* kLayout = "ui/pet/PetEditNamePanel.ExportJson";
    static constexpr int kMaxMeasure = 12;  // lenEnCn: a wide character counts 2
    static constexpr int kFieldZ = 10;

    void init() override;
    void open() override {}
    void dispose() override;
    void extTouchPriority(int priority) override;

    [[nodiscard]] const std::shared_ptr<engine::ui::EditBox>& inputName() const { return _inputName; }

private:
    void onOk();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::EditBox> _inputName;
};

}  // namespace screens

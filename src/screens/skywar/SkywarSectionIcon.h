#pragma once
// A section's emblem: its group's picture on a button or an image, with the section's level in the group's
// digits over it (none for a level of 0). The digits are made again only when the section changes.

#include <memory>

namespace engine::ui {
class DigitLabel;
class Widget;
}  // namespace engine::ui

namespace model {
struct SkywarRewardData;
}

namespace screens {

class SkywarSectionIcon {
public:
    enum class Component { Button, ImageView };

    static std::unique_ptr<SkywarSectionIcon> create() { return std::make_unique<SkywarSectionIcon>(); }
    void setBaseWidget(std::shared_ptr<engine::ui::Widget> widget, Component kind);
    // Shows the section of the record; none shows the emblem of no section, with no digits.
    void setRewardData(const model::SkywarRewardData* record);

    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& digits() const { return _labelNum; }

private:
    std::shared_ptr<engine::ui::Widget> _baseWidget;
    Component _componentType = Component::ImageView;
    int _section = -1;
    std::shared_ptr<engine::ui::DigitLabel> _labelNum;
};

}  // namespace screens

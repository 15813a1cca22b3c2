/*
 * Puts a section's emblem on a widget handed in by a window. setBaseWidget must come first, since
 * setRewardData does nothing without a widget. The picture is loaded again on each setRewardData,
 * while the digit label is a child of the widget that is replaced when the section changes.
 */
#include "screens/skywar/SkywarSectionIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "model/skywar/SkywarConstants.h"
#include "model/skywar/SkywarManager.h"

namespace screens {

namespace {
constexpr engine::Size kSectionDigitCell{22, 30};
}

void SkywarSectionIcon::setBaseWidget(std::shared_ptr<engine::ui::Widget> widget, Component kind) {
    _baseWidget = std::move(widget);
    _componentType = kind;
}

void SkywarSectionIcon::setRewardData(const model::SkywarRewardData* record) {
    if (!_baseWidget) return;
    const int group = record ? record->sectionGroup : model::SkywarConstants::SECTION_NONE;
    const std::string frame(model::SkywarConstants::ICON_RES(group));
    if (_componentType == Component::Button) {
        if (auto button = std::dynamic_pointer_cast<engine::ui::Button>(_baseWidget))
            button->loadTextures(frame, frame, frame);
    } else if (auto image = std::dynamic_pointer_cast<engine::ui::ImageView>(_baseWidget)) {
        image->loadTexture(frame);
    }
    const int section = record ? record->section : 0;
    // _section starts at -1 and a missing record counts as section 0, so a first call without a
    // record still makes the label that the lines below use unchecked.
    if (section != _section) {
        _section = section;
        if (_labelNum) _labelNum->removeFromParent();
        _labelNum = engine::ui::DigitLabel::create(
            "0", "ui/skywar/" + std::string(model::SkywarConstants::NUM_RES(group)), kSectionDigitCell, U'0');
        _labelNum->setPosition(_baseWidget->contentSize().width / 2, 18);
        _baseWidget->addChildWidget(_labelNum);
    }
    const int level = record ? record->sectionLevel : 0;
    _labelNum->setVisible(level != 0);
    if (level != 0) _labelNum->setString(std::to_string(level));
}

}  // namespace screens

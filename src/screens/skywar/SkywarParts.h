#pragma once
// What the sky war's secondary windows share: closing a window from one of its buttons, a reward's item icon and a
// section's name.

#include <memory>
#include <string>

#include "framework/EventKey.h"
#include "model/skywar/SkywarManager.h"

namespace engine::ui {
class Widget;
}
namespace widgets {
class ItemIcon;
}

namespace screens::skywarparts {

// The button of that name closes the window of that key.
void closeOn(engine::ui::Widget& layout, const char* button, framework::WindowKey<> key);

// A reward's item with its count.
std::shared_ptr<widgets::ItemIcon> rewardIcon(const model::SkywarReward& reward);

// A section's name from the section table; empty for a section that the table lacks.
std::string sectionName(int section);

}  // namespace screens::skywarparts

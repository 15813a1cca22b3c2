#pragma once
// One cell of a level gift (140 by 140): the item's icon without a count, its name, and "x" with the count.

#include <memory>

#include "engine/ui/Widget.h"
#include "model/core/VipVo.h"

namespace screens {

class VipGiftItem {
public:
    static std::shared_ptr<engine::ui::Widget> create(const model::VipGiftItemVo& giftItem);
};

}  // namespace screens

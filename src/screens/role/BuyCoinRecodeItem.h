#pragma once
// One line of the gold purchase log: the diamonds spent and the gold received.

#include <memory>

#include "engine/ui/Widget.h"
#include "model/role/BuyCoinVo.h"

namespace screens::BuyCoinRecodeItem {

// A fresh row for the log line.
std::shared_ptr<engine::ui::Widget> create(const model::BuyCoinItemVo& line);

}  // namespace screens::BuyCoinRecodeItem

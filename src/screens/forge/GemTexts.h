#pragma once
// How a gem's level and attribute read on the Gem tab's slots and rows: "lv 3", "ATK+40".

#include <string>

#include "base/Format.h"
#include "model/core/AttrHelper.h"
#include "model/item/ItemManager.h"

namespace screens {

[[nodiscard]] inline std::string gemLevelText(const model::ItemManager::GemInfo& gem) {
    return base::formatText("lv %d", gem.gemLev);
}

[[nodiscard]] inline std::string gemAttrText(const model::ItemManager::GemInfo& gem) {
    return base::formatText("%s+%d", std::string(model::AttrHelper::getAttrNameByFlag(gem.attrType)), gem.val);
}

}  // namespace screens

/*
 * Loads the card layout in init and on open stores the hero's id from the window's parameters,
 * which heroId then hands to callers.
 */
#include "screens/lottery/LotteryGetCard.h"

#include "engine/ui/LayoutCache.h"
#include "model/lottery/LotteryKeys.h"

namespace screens {

std::shared_ptr<framework::WindowBase> LotteryGetCard::create() {
    return std::make_shared<LotteryGetCard>();
}

void LotteryGetCard::init() {
    _layout = engine::ui::loadLayout("lottery/LotteryGetCard.ExportJson");
    createUiLayer().addWidget(_layout);
}

void LotteryGetCard::open() {
    _heroId = paramsOr<model::LotteryGetCardParams>().heroId;
}

}  // namespace screens

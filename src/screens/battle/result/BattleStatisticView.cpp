/*
 * Shows a battle's damage summary by placing a record view inside the layout's holder and
 * refilling it at each opening. The close button goes through BattleWindowManager, which calls
 * close() and then takes the window off its layer; close() by itself only clears the open flag.
 */
#include "screens/battle/result/BattleStatisticView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "model/core/BattleEnums.h"
#include "screens/battle/result/BattleHurtRecordView.h"

namespace screens {

namespace {
// The top row's middle, from the bottom left of the holder.
constexpr float kBattleStatisticViewTopRowFromTop = 48;
}  // namespace

std::shared_ptr<BattleStatisticView> BattleStatisticView::create() {
    auto view = std::make_shared<BattleStatisticView>();
    view->build();
    return view;
}

void BattleStatisticView::build() {
    _initWidget(kLayout);
    addShadow(kShadowOpacity);
    const auto holder = _getWidget<engine::ui::ImageView>("ImageView_23");
    _record = BattleHurtRecordView::create();
    const auto size = holder->contentSize();
    // Positions count from the bottom left, so the distance from the top is subtracted from the
    // height: a holder 400 high puts the row at y 352.
    _record->setPosition({size.width / 2, size.height - kBattleStatisticViewTopRowFromTop});
    holder->addChild(_record);
    _getWidget<engine::ui::Button>("button_close")->onTap(this, &BattleStatisticView::onClose);
}

void BattleStatisticView::open() {
    _isOpen = true;
    _record->setData(paramsOr<battle::HurtSummary>());
}

void BattleStatisticView::close() {
    _isOpen = false;
}

void BattleStatisticView::onClose() {
    BattleWindowManager::getInstance().closeWindow(model::BattleWindowType::STATISTIC_VIEW);
}

}  // namespace screens

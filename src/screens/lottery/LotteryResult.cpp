/*
 * Shows the stored result of a draw and offers to send the same kind of draw again. init loads the
 * layout and wires the buttons once; open reads the chest and draw kind from the parameters, locks
 * the buttons and starts the reveal. The reveal is run by LotteryRenderMgr, a shared object, so
 * open resets its state before each use. Its done callback unlocks the buttons.
 */
#include "screens/lottery/LotteryResult.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "model/guide/GuideStepReport.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryKeys.h"
#include "model/lottery/LotteryNetTask.h"
#include "model/shop/MoneyType.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace screens {

namespace {

constexpr char kLotteryResultLayout[] = "ui/lottery/LotteryResule.ExportJson";

}  // namespace

std::shared_ptr<framework::WindowBase> LotteryResult::create() {
    return std::make_shared<LotteryResult>();
}

void LotteryResult::init() {
    framework::ComResMgr::getInstance().loadResByName("ui/lottery/lottery.plist", "ui/lottery/lottery.pvr.ccz");
    _layout = engine::ui::loadLayout(kLotteryResultLayout);
    createUiLayer().addWidget(_layout);
    btn_ok = _layout->get<engine::ui::Button>("btn_ok");
    btn_ten = _layout->get<engine::ui::Button>("btn_ten");
    btn_ok->onTap({*this, "ok", [this] { addCloseAnim(); }});
    // The members are read at the tap, not here, so this one listener serves every later open with
    // that opening's chest and draw kind.
    btn_ten->onTap({*this, "again",
                    [this] { model::LotteryNetTask::getInstance().requestBuyLotteryBox(_boxType, _againBuyType); }});
    const auto anchor = _layout->get<engine::ui::Widget>("p_icon")->position();
    // The reveal's slots are worked out from the place of p_icon, so this has to run before the
    // first reveal.
    widgets::LotteryRenderMgr::getInstance().createFixPosArr(anchor.x, anchor.y);
    _guide.answer("lottery_btnresultok", _layout, "btn_ok");
    _nothingDrawn = widgets::EmptyListLine::over(*_layout->get<engine::ui::Widget>("well_result"), "Nothing was drawn");
}

void LotteryResult::open() {
    using namespace model::LotteryBoxType;
    using namespace model::LotteryBuyType;
    const auto params = paramsOr<model::LotteryResultParams>();
    _boxType = params.boxType;
    // Locked before the reveal starts, so a second draw can't be sent while the first is still
    // being shown.
    disableBtn();
    // Again with the same chest: one paid draw after a single (free or not), ten after ten. The price shown is
    // that of the draw the button sends.
    _againBuyType = params.buyType == BuyTen ? BuyTen : BuyOne;
    btn_ten->setTitleText(_againBuyType == BuyTen ? "Spin x10" : "Try again");
    // A price row that is not found shows 0 and the gold coin.
    const auto* price = model::LotteryDataProxy::getInstance().getBoxVoByKind(_boxType, _againBuyType);
    _layout->get<engine::ui::Label>("lab_cost")->setText(std::to_string(price ? price->cost : 0));
    _layout->get<engine::ui::ImageView>("img_unit")
        ->loadTexture(price && price->currency == model::MoneyType::Diamond ? "diamond.png" : "gold.png");
    auto& reveal = widgets::LotteryRenderMgr::getInstance();
    // Set before checkRenderReward starts the reveal, so the callback is in place whenever the
    // reveal ends.
    reveal.setRevealDone({*this, "revealed", [this] { ableBtn(); }});
    // Clears what an earlier result left in the layout, then the index goes back to the first
    // reward; otherwise the reveal would go on from where the last one stopped.
    reveal.cleanResuleItem(_layout);
    reveal.renderRewardIdx = 0;
    reveal.checkRenderReward(_layout);
    const auto* result = model::LotteryDataProxy::getInstance().getResultVo();
    // No result at all and a result without rewards both show the empty line.
    _nothingDrawn.show(!result || result->rewards.empty());
    const auto must = _layout->get<engine::ui::Widget>("img_box");
    reveal.renderMustbox(must);
    // The guaranteed item stands apart from the grid, under a caption that says why.
    _layout->get<engine::ui::Widget>("lab_must")->setVisible(!must->children().empty());
    addOpenAnim();
    _guide.showLazy();
}

void LotteryResult::close() {
    // Closing the window by any way counts as the guide's step done, not just a tap on OK.
    model::guide::finishStep("click_lottery_btnresultok", {10627});
}

// Each button is both dimmed and made deaf to touches; ableBtn undoes both.
void LotteryResult::disableBtn() {
    for (auto* button : {btn_ok.get(), btn_ten.get()}) {
        button->setBright(false);
        button->setTouchEnabled(false);
    }
}

void LotteryResult::ableBtn() {
    for (auto* button : {btn_ok.get(), btn_ten.get()}) {
        button->setBright(true);
        button->setTouchEnabled(true);
    }
}

bool LotteryResult::buttonsOn() const {
    // One button is enough to ask, since disableBtn and ableBtn switch the two together.
    return btn_ok->isTouchEnabled();
}

}  // namespace screens

/*
 * Shows one VIP level's gift and sends the claim. init finds the widgets and wires the buttons;
 * open then reads the level from the window's parameters, compares it with the player's and picks
 * one of three states, each with its own title. onOk acts on that stored state, not on the title.
 * The gift rows are left to VipRenderMgr, which may go on adding them after open returns.
 */
#include "screens/vip/VipGiftView.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/ComResMgr.h"
#include "framework/LabAtlas.h"
#include "framework/ToastSink.h"
#include "model/core/VipKeys.h"
#include "model/role/CharacterManager.h"
#include "model/vip/VipDataProxy.h"
#include "model/vip/VipNetTask.h"
#include "screens/vip/VipRenderMgr.h"

namespace screens {

namespace {

constexpr const char* kGiftLayout = "vip/VipGift.ExportJson";
constexpr float kButtonWidth = 150;
constexpr float kWideButtonWidth = 200;

}  // namespace

std::shared_ptr<framework::WindowBase> VipGiftView::create() {
    return std::make_shared<VipGiftView>();
}

void VipGiftView::init() {
    _layout = engine::ui::loadLayout(kGiftLayout);
    createUiLayer().addWidget(_layout);
    btn_ok = _layout->get<engine::ui::Button>("btn_ok");
    list_gift = _layout->get<engine::ui::ListView>("list_gift");
    btn_ok->onTap(this, &VipGiftView::onOk);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    const auto place = _layout->get<engine::ui::Widget>("p_1");
    _levelDigits = framework::LabAtlas::create("ui/digit/vip_num.png", "1", 18, 28, 31, U'0');
    _levelDigits->setAnchorPoint({0, 0.5F});
    _levelDigits->setPosition(place->position());
    place->parent()->addChild(_levelDigits);
}

void VipGiftView::open() {
    _level = paramsOr<model::VipGiftViewParams>().id;
    _levelDigits->setString(std::to_string(_level));
    // Undoes what a claimed gift left behind at an earlier opening, since that branch turns off
    // both brightness and touch.
    btn_ok->setBright(true);
    btn_ok->setTouchEnabled(true);
    const int playerLevel = model::CharacterManager::getInstance().getBaseData().getVipLv();
    const model::VipLevelVo* record = model::VipDataProxy::getInstance().getVipLevelVoById(_level);
    const float height = btn_ok->contentSize().height;
    // The button widens before its long title and narrows after its short ones, so that no title, the one of the
    // last opening included, stands in a box too narrow for it.
    if (playerLevel < _level) {
        btn_ok->setContentSize({kWideButtonWidth, height});
        btn_ok->setTitleText(base::formatText("Requires VIP%d", _level));
        _state = model::VipGiftStatus::Forbid;
    } else {
        // Reached at equality too: a player at level 5 may claim gift 5, while one at 4 gets
        // Forbid. A null record counts as unclaimed and leads to the Ok branch with tag 0.
        if (record != nullptr && record->status == model::VipGiftStatus::HasGet) {
            btn_ok->setTitleText("Claimed");
            btn_ok->setBright(false);
            btn_ok->setTouchEnabled(false);
            _state = model::VipGiftStatus::HasGet;
        } else {
            // The tag carries the gift id to onOk, which reads it in the Ok state alone.
            btn_ok->setTag(record != nullptr ? record->giftId : 0);
            btn_ok->setTitleText("Claim");
            _state = model::VipGiftStatus::Ok;
        }
        btn_ok->setContentSize({kButtonWidth, height});
    }
    VipRenderMgr::getInstance().renderVipGift(list_gift, _level);
    addOpenAnim();
}

void VipGiftView::onOk() {
    // HasGet has no branch: its button takes no touch, and a call in that state does nothing.
    if (_state == model::VipGiftStatus::Ok) {
        model::VipNetTask::getInstance().requestVipGift(btn_ok->tag());
    } else if (_state == model::VipGiftStatus::Forbid) {
        framework::ToastSink::getInstance().show("Upgrade to the required VIP level to receive a treasure chest");
    }
}

}  // namespace screens

/*
 * Sends the requests for buying energy and gold, changing name, gender or avatar, and claiming
 * timed energy, and applies their replies. The constructor binds the handlers, so the object must
 * exist before a reply arrives. A purchase reply carries differences, which are added to
 * CharacterManager's assets and to the purchase records in CharacterDataProxy before the events go
 * out. Windows are opened and closed through RoleWindows, and most data reaches them through those
 * shared records.
 */
#include "model/role/CharacterNetTask.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ToastSink.h"
#include "model/core/GearDotKeys.h"
#include "model/core/GuideProgress.h"
#include "model/role/BuyCoinVo.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/role/RoleWindows.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/role.pb.h"

namespace model {

namespace {

// Needed by the handlers bound with Refusal::handler, which receive refused replies too and must
// tell them apart. Those bound with toast or quiet do not test the result themselves.
template <class Reply>
bool succeeded(const Reply& reply) {
    return reply.ret() == pb::msg_ret::success;
}

void raise(const framework::Event<>& event) {
    framework::Notifier::getInstance().dispatchCmd(event);
}

// The gold record after a purchase: the gold per purchase and the price of the next one.
void refreshCoinOffer(CharacterDataProxy& proxy) {
    // The price is looked up by hadBuyNum, so callers have to bring that count up to date first,
    // or the price shown lags behind the purchases.
    auto& offer = proxy.getBuyCoinSceneVo();
    offer.coin = proxy.getLevCoinAdd();
    offer.diamon = proxy.getBuyCoutDiamonCoin(offer.hadBuyNum);
}

// A purchase is critical when it paid exactly double: a base of 500 with 1000 paid is critical,
// 750 paid is not.
bool isCritical(const pb::coin_reward_lists& record) {
    return record.newcoin() == 2 * record.coin();
}

}  // namespace

CharacterNetTask::CharacterNetTask() : IManager("Character debug") {
    using framework::Ext;
    using framework::Refusal;
    // The attached changes come before each purchase's own steps, which read the VIP level and the prices.
    framework::bindReply(this, &CharacterNetTask::handleCheckBuyPhysical, Ext::before, Refusal::toast);
    // With Refusal::toast a refused purchase never reaches its handler, so the handler can deduct
    // the price without checking the result.
    framework::bindReply(this, &CharacterNetTask::handleBuyPhysical, Ext::before, Refusal::toast);
    framework::bindReply(this, &CharacterNetTask::handleCheckBuyCoin, Ext::before, Refusal::toast);
    framework::bindReply(this, &CharacterNetTask::handleBuyCoin, Ext::before, Refusal::toast);
    // A refused batch still closes the multi-purchase window.
    framework::bindReply(this, &CharacterNetTask::handleMultBuyCoin, Ext::before, Refusal::handler);
    framework::bindReply(this, &CharacterNetTask::handlePhysicalStatus, Ext::none, Refusal::quiet);
    // A refused change reports where the naming input is, or at the avatar picker.
    framework::bindReply(this, &CharacterNetTask::handleChangeNameOrGender, Ext::after, Refusal::handler);
    framework::bindReply(this, &CharacterNetTask::handleRoleActivate, Ext::after, Refusal::quiet);
    // A refused claim also tells the quest model, which then opens nothing.
    framework::bindReply(this, &CharacterNetTask::onGetLimitPhysicalRsp, Ext::before, Refusal::handler);
}

// --- requests --------------------------------------------------------------------------------------------------

void CharacterNetTask::requestCheckBuyPhysical() {
    sendProto(pb::buy_physical_info_req{});
}

void CharacterNetTask::requestBuyPhysical() {
    sendProto(pb::physical_add_req{});
}

void CharacterNetTask::requestCheckBuyCoin() {
    sendProto(pb::buy_coin_info_req{});
}

void CharacterNetTask::requestBuyCoin() {
    sendProto(pb::coin_add_req{});
}

void CharacterNetTask::requestMultBuyCoin(int count) {
    // The count is sent as given, so limiting it is up to the caller.
    pb::coin_add_base_req request;
    request.set_num(count);
    sendProto(request);
}

void CharacterNetTask::requestCreateGender(int sex) {
    pb::role_change_sexname_req request;
    request.set_type(CharacterCfg::Gender);
    request.set_sex(sex);
    request.set_name("");
    sendProto(request);
}

void CharacterNetTask::requestCreateName(const std::string& name) {
    pb::role_change_sexname_req request;
    request.set_type(CharacterCfg::Name);
    request.set_name(name);
    // The sex is a filler, not the role's own. The reply's type makes the handler store the name
    // alone, so the stored sex is not affected.
    request.set_sex(CharacterCfg::Male);
    sendProto(request);
}

void CharacterNetTask::sendChangeHeadReq(int faceId) {
    pb::role_change_sexname_req request;
    request.set_type(CharacterCfg::Face);
    request.set_face_id(faceId);
    // Counts the face changes still waiting for an answer, because a refusal may come back without
    // its type. handleChangeNameOrGender lowers the count again for each answer it takes as a face
    // change.
    ++_faceChangesAsked;
    sendProto(request);
}

void CharacterNetTask::requestRoleActivate(int id) {
    pb::role_activate_req request;
    request.set_activate_id(id);
    sendProto(request);
}

void CharacterNetTask::reqGetLimitPhysical() {
    sendProto(pb::limit_physical_reward_req{});
}

void CharacterNetTask::requestPhysicalStatus() {
    sendProto(pb::physical_time_req{});
}

// Takes over the snapshot's values. The record's time field is left as it is; it is set by a
// purchase.
void CharacterNetTask::setPhyStatus(int purchases, std::int64_t lastTime) {
    auto& status = CharacterDataProxy::getInstance().getCheckPhysicalSceneVo();
    status.buyCout = purchases;
    status.lastTime = lastTime;
}

void CharacterNetTask::showAlert(const std::string& text) {
    framework::ToastSink::getInstance().show(text);
}

void CharacterNetTask::showAlertBuyCoin(const std::string& text) {
    framework::ToastSink::getInstance().show(text);
}

// --- replies ---------------------------------------------------------------------------------------------------

void CharacterNetTask::handleCheckBuyPhysical(const pb::buy_physical_info_rsp& reply) {
    // The reply holds the purchases already made. With a maximum of 5, a count of 4 still offers a
    // purchase, while 5 leads to the VIP window instead.
    if (reply.num() < CharacterDataProxy::getInstance().getBuyPhysicalMax()) {
        RoleWindows::showMsgBox(
            {.txt = base::formatText(BuyAssetCfg::buyPhysicalTip, reply.physical(), reply.spend(), reply.num()),
             .okBtnName = {},
             .okFunc = {this, &CharacterNetTask::requestBuyPhysical}});
    } else {
        RoleWindows::showMsgBox({.txt = std::string(BuyAssetCfg::UpLevelVipTip),
                                 .okBtnName = "View",
                                 .okFunc = {*this, "vip.view", [] { RoleWindows::openVipView(); }}});
    }
}

void CharacterNetTask::handleBuyPhysical(const pb::physical_add_rsp& reply) {
    auto& status = CharacterDataProxy::getInstance().getCheckPhysicalSceneVo();
    status.time = reply.now_time();
    // The reply brings no new count, so it is advanced here by one for each successful purchase.
    status.buyCout += 1;
    status.lastTime = reply.now_time();
    // Written directly: a purchase may take energy past the level's maximum, and restarts no clock.
    auto& assets = CharacterManager::getInstance().getAssetData();
    // Price and energy are differences, not totals, so each reply must be applied exactly once.
    assets._diamond -= reply.spend();
    assets._physical += reply.physical();
    raise(CmdName::RSP_UPDATE_ROLE_ASSET);
    RoleWindows::closeMsgBox();
}

void CharacterNetTask::handleCheckBuyCoin(const pb::buy_coin_info_rsp& reply) {
    auto& proxy = CharacterDataProxy::getInstance();
    // The server sends the full list of purchases, so the old lines are removed first; otherwise
    // each opening of the window would repeat them.
    proxy.clearBuyCoinItemVoList();
    proxy.isCanRefresh = 0;
    for (const auto& record : reply.lists()) {
        auto& line = proxy.createBuyCoinItemVo();
        // In this record the protocol's gold is the diamonds spent, and its coin is the gold
        // received.
        line.diamon = record.gold();
        line.coin = record.coin();
    }
    auto& offer = proxy.getBuyCoinSceneVo();
    // Both counts must be stored before refreshCoinOffer, which takes the next price from
    // hadBuyNum.
    offer.hadBuyNum = reply.num();
    offer.lastTimeBuyNum = reply.last_num();
    refreshCoinOffer(proxy);
    // Opened last, when the lines, the counts and the price are all in place for the window to
    // read.
    RoleWindows::openBuyCoin();
}

void CharacterNetTask::handleBuyCoin(const pb::coin_add_rsp& reply) {
    // A reply without a purchase record has bought nothing: its attached changes alone apply.
    if (reply.lists().empty()) return;
    // The last record decides the price, the gold and the animation, and the count grows by one.
    // The loop below still adds a line for each record in the reply.
    const auto& last = *reply.lists().rbegin();
    const bool critical = isCritical(last);
    auto& assets = CharacterManager::getInstance().getAssetData();
    assets._diamond -= last.spend();
    assets._gold += last.newcoin();
    auto& proxy = CharacterDataProxy::getInstance();
    proxy.getBuyCoinSceneVo().hadBuyNum += 1;
    refreshCoinOffer(proxy);
    for (const auto& record : reply.lists()) {
        auto& line = proxy.createBuyCoinItemVo();
        line.diamon = record.spend();
        line.coin = record.newcoin();
    }
    // All records are up to date before the first event. The purchase window refreshes first, then
    // the asset displays, and the animation comes last with its own amount.
    raise(BuyAssetEvent::CB_UPDATE_SCENE);
    raise(CmdName::RSP_UPDATE_ROLE_ASSET);
    framework::Notifier::getInstance().dispatchCmd(
        BuyAssetEvent::CB_SHOW_ANIM, BuyCoinAnim{.num = static_cast<int>(last.newcoin()), .isBoom = critical});
}

void CharacterNetTask::handleMultBuyCoin(const pb::coin_add_base_rsp& reply) {
    if (succeeded(reply)) {
        auto& proxy = CharacterDataProxy::getInstance();
        auto& assets = CharacterManager::getInstance().getAssetData();
        auto& offer = proxy.getBuyCoinSceneVo();
        bool critical = false;
        std::int64_t total = 0;
        // Each record counts as a purchase of its own. With a base of 500, three records paying
        // 500, 1000 and 500 give a total of 2000, raise hadBuyNum by 3 and mark the whole batch as
        // critical because of the second one.
        for (const auto& record : reply.lists()) {
            critical = critical || isCritical(record);
            total += record.newcoin();
            offer.hadBuyNum += 1;
            auto& line = proxy.createBuyCoinItemVo();
            line.diamon = record.spend();
            line.coin = record.newcoin();
            assets._diamond -= record.spend();
            assets._gold += record.newcoin();
        }
        // Once after the loop is enough, as only the price after the last purchase is shown.
        refreshCoinOffer(proxy);
        raise(BuyAssetEvent::CB_UPDATE_SCENE);
        raise(CmdName::RSP_UPDATE_ROLE_ASSET);
        framework::Notifier::getInstance().dispatchCmd(BuyAssetEvent::CB_SHOW_ANIM,
                                                       BuyCoinAnim{.num = static_cast<int>(total), .isBoom = critical});
    } else {
        showAlertBuyCoin(framework::Helper::getErrStr(reply.ret()));
    }
    // Stands outside both branches so that the window closes after a refusal as well.
    RoleWindows::closeBuyMultCoin();
}

void CharacterNetTask::handlePhysicalStatus(const pb::physical_time_rsp& reply) {
    // The reply is only logged; the energy record is not changed by it.
    log("physical time %d, last time %d", reply.time(), reply.last_time());
}

void CharacterNetTask::handleChangeNameOrGender(const pb::role_change_sexname_rsp& reply) {
    auto& bus = framework::Notifier::getInstance();
    if (succeeded(reply)) {
        auto& role = CharacterManager::getInstance();
        switch (reply.type()) {
            case CharacterCfg::Gender:
                role.getBaseData()._sex = reply.sex();
                raise(CharacterEvent::CB_CLOSE_GENDER);
                break;
            case CharacterCfg::Name:
                // Besides storing the name, this marks it as created and raises the role info
                // event, all before the naming window is told to close.
                role.updateRoleName(reply.name());
                raise(CharacterEvent::CB_CLOSE_NAME);
                break;
            case CharacterCfg::Face:
                // Held at 0, since an answer may arrive that no counted request belongs to, and a
                // negative count would hide a later one from the refusal test below.
                _faceChangesAsked = std::max(0, _faceChangesAsked - 1);
                showAlert("Avatar changed");
                // Stored before the event, so listeners that read the base data see the same face
                // as in the payload.
                role.getBaseData()._faceId = reply.face_id();
                bus.dispatchCmd(CmdName::UpdateHeadIconSuc, reply.face_id());
                break;
            default:
                break;
        }
        return;
    }
    const std::string text = framework::Helper::getErrStr(reply.ret());
    // A refusal belongs to the avatar if it says so, or if it has no type while a face change is
    // waiting. With one change waiting, a refusal without a type counts as a face change and the
    // count drops to 0; the next one without a type is treated as a naming error.
    if (reply.type() == CharacterCfg::Face || (!reply.has_type() && _faceChangesAsked > 0)) {
        // A refused face change reads as one wherever it was asked: its text is shown and the avatar picker
        // marks the face that the role really has.
        _faceChangesAsked = std::max(0, _faceChangesAsked - 1);
        showAlert(text);
        // _faceId changes only on success in this handler, so after a refusal it still holds the
        // face to go back to.
        bus.dispatchCmd(CmdName::UpdateHeadIconFail, CharacterManager::getInstance().getBaseData().getFaceId());
        raise(CharacterEvent::CB_UPDATE_CREATE_NAME_PANEL);
        return;
    }
    // The naming input can be open in the battle scene or in the main scene, and the error text
    // goes to the matching place. With None no text is shown, but the panel event below is still
    // raised.
    switch (GuideProgress::getInstance().createNameArea()) {
        case GuideCreateNameArea::BattleScene:
            bus.dispatchCmd(CharacterEvent::SHOW_ERR_ALERT, text);
            break;
        case GuideCreateNameArea::MainScene:
            showAlert(text);
            break;
        case GuideCreateNameArea::None:
            break;
    }
    raise(CharacterEvent::CB_UPDATE_CREATE_NAME_PANEL);
}

// The record has no steps of its own: its attached changes alone apply, and a refusal is silent.
void CharacterNetTask::handleRoleActivate(const pb::role_activate_rsp&) {}

void CharacterNetTask::onGetLimitPhysicalRsp(const pb::limit_physical_reward_rsp& reply) {
    if (!succeeded(reply)) {
        // A refusal shows its error and reports false; neither the assets nor the claim time are
        // touched.
        framework::Helper::showErrMsg(reply.ret());
        _limitPhysicalSteps.answered(false);
        return;
    }
    // The reply carries the new totals, so they replace the assets instead of being added to them.
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    _limitPhysicalSteps.paidAt(reply.time());
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateGreenTipsPoint, std::vector<int>{});
    // Reported last, so whatever follows a successful claim finds the assets and the claim time
    // already updated.
    _limitPhysicalSteps.answered(true);
}

}  // namespace model

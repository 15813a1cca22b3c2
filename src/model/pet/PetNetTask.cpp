/*
 * Sends the sprite's requests, applies each reply to the record in PetDataProxy and announces the
 * change on the event bus. Sending changes nothing locally; the record moves when the reply
 * arrives. Feeding and evolution share one gate, acceptedStep, which sends the button event,
 * reports a refusal and books the assets before the handler touches the bag and the record. Each
 * handler writes the record before it dispatches Update_PetScene, so listeners find the new state.
 */
#include "model/pet/PetNetTask.h"

#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/team.pb.h"

namespace model {

namespace {

constexpr const char* kLevelCapText = "Raz's Level can't be over Team Level";

// A feeding or evolution reply: its button event first, whatever the result, then the reply itself when the
// server took the step, or the refusal's toast (the level cap has its own text). A refused step changes nothing.
template <class Reply>
bool acceptedStep(const Reply& reply, const framework::Event<>& buttonEvent) {
    framework::Notifier::getInstance().dispatchCmd(buttonEvent);
    if (reply.ret() == pb::msg_ret::err_lev_max) {
        framework::ToastSink::getInstance().show(kLevelCapText);
        return false;
    }
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return false;
    }
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    return true;
}

}  // namespace

PetNetTask::PetNetTask() : IManager("Pet Debug") {
    using framework::Ext;
    using framework::Refusal;
    // The attached changes come after each reply's steps. A refused activation or rename shows its code's text;
    // a feeding's or evolution's handler hears its refusal too, to free its button and give the level cap its
    // own text.
    framework::bindReply(this, &PetNetTask::handlePetLevup, Ext::after, Refusal::handler);
    framework::bindReply(this, &PetNetTask::handlePetUpgrade, Ext::after, Refusal::handler);
    framework::bindReply(this, &PetNetTask::handlePetEditName, Ext::after, Refusal::toast);
    framework::bindReply(this, &PetNetTask::handlePetActivate, Ext::after, Refusal::toast);
}

void PetNetTask::requestPetActivate() {
    log("activate the team sprite");
    sendProto(pb::team_sprite_active_req{});
}

void PetNetTask::requestPetLevup(int autoType, int itemId) {
    log("feed the team sprite: kind %d, item %d", autoType, itemId);
    pb::team_sprite_levup_req request;
    request.set_item_id(itemId);
    request.set_auto_feed(autoType);
    sendProto(request);
}

void PetNetTask::requestPetUpgrade(int upgradeType, int itemId) {
    log("evolve the team sprite: kind %d, item %d", upgradeType, itemId);
    pb::team_sprite_upgrade_req request;
    request.set_upgrade_type(upgradeType);
    sendProto(request);
}

void PetNetTask::requestPetEditName(const std::string& name) {
    log("rename the team sprite: %s", name.c_str());
    pb::team_sprite_rename_req request;
    request.set_sprite_name(name);
    sendProto(request);
}

void PetNetTask::handlePetActivate(const pb::team_sprite_active_rsp& /*reply*/) {
    // The reply's ret() is not looked at because this handler is bound with Refusal::toast, which
    // deals with a refusal itself; bound with Refusal::handler it would need a check before this
    // call. The new state comes from initPet, not from the reply.
    PetDataProxy::getInstance().initPet();
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(PetEvent::Update_PetScene);
    bus.dispatchCmd(PetEvent::Activate_Success);
}

void PetNetTask::handlePetLevup(const pb::team_sprite_levup_rsp& reply) {
    if (!acceptedStep(reply, PetEvent::Update_Pet_Lev_Btn)) return;
    auto& bus = framework::Notifier::getInstance();
    ItemManager::getInstance().updateOrDelMultiItems(reply.items());
    auto& pet = PetDataProxy::getInstance().getCurPetVo();
    // Taken before the record is overwritten, so that listeners also get the values the step
    // started from. With level 4 and experience 30, a reply of level 5 and experience 10 sends
    // {30, 4, 1, 0} while the record already holds 5 and 10.
    const PetProgressParam param{pet.curLevSche, pet.lev, PetCfg::Levup, 0};
    pet.lev = reply.lev();
    pet.curLevSche = reply.exp();
    bus.dispatchCmd(PetEvent::Update_Pet_Lev, PetStepEvent{reply.auto_feed(), param});
    bus.dispatchCmd(PetEvent::Update_PetScene);
}

void PetNetTask::handlePetUpgrade(const pb::team_sprite_upgrade_rsp& reply) {
    if (!acceptedStep(reply, PetEvent::Update_Pet_Star_Btn)) return;
    auto& bus = framework::Notifier::getInstance();
    // The kind echoed by the reply picks the path: Confirm (2) announces the success and closes
    // the evolution window, while other kinds, such as Normal (0) and Auto (1), apply the reply's
    // items to the bag.
    if (reply.auto_upgrade() != PetUpgradeType::Confirm) {
        ItemManager::getInstance().updateOrDelMultiItems(reply.items());
    } else {
        bus.dispatchCmd(PetEvent::Upgrade_Success);
        framework::WindowCtrl::getInstance().close(CmdName::Pet_View_Upgrade);
    }
    auto& pet = PetDataProxy::getInstance().getCurPetVo();
    // As with feeding, the old luck and star must be read before the record changes; the last
    // field carries the step's crit, which feeding leaves at 0.
    const PetProgressParam param{pet.curStarSche, pet.star, PetCfg::Upgrade, reply.is_crit()};
    log("evolution crit %d", reply.is_crit());
    pet.star = reply.star();
    pet.curStarSche = reply.lucky();
    bus.dispatchCmd(PetEvent::Update_Pet_Star, PetStepEvent{reply.auto_upgrade(), param});
    bus.dispatchCmd(PetEvent::Update_PetScene);
}

void PetNetTask::handlePetEditName(const pb::team_sprite_rename_rsp& reply) {
    // The name comes from the reply rather than from the request, so the record shows what the
    // server answered.
    PetDataProxy::getInstance().getCurPetVo().name = reply.sprite_name();
    framework::Notifier::getInstance().dispatchCmd(PetEvent::Update_PetScene);
    framework::WindowCtrl::getInstance().close(CmdName::Pet_View_EidtName);
}

}  // namespace model

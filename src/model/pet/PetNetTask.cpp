#include "model/pet/PetNetTask.h"

#include <optional>

#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/ReadReply.h"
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
std::optional<Reply> acceptedStep(const std::string& bytes, const framework::Event<>& buttonEvent) {
    framework::Notifier::getInstance().dispatchCmd(buttonEvent);
    Reply reply;
    framework::readReply(bytes, reply);
    if (reply.ret() == pb::msg_ret::err_lev_max) {
        framework::ToastSink::getInstance().show(kLevelCapText);
        return std::nullopt;
    }
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return std::nullopt;
    }
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    return reply;
}

}  // namespace

PetNetTask::PetNetTask() : IManager("Pet Debug") {
    auto& net = bridge::Global::getInstance();
    net.RegisterNetworkCmd(pb::commandOf<pb::team_sprite_levup_rsp>(), {this, &PetNetTask::handlePetLevup});
    net.RegisterNetworkCmd(pb::commandOf<pb::team_sprite_upgrade_rsp>(), {this, &PetNetTask::handlePetUpgrade});
    net.RegisterNetworkCmd(pb::commandOf<pb::team_sprite_rename_rsp>(), {this, &PetNetTask::handlePetEditName});
    net.RegisterNetworkCmd(pb::commandOf<pb::team_sprite_active_rsp>(), {this, &PetNetTask::handlePetActivate});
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

void PetNetTask::handlePetActivate(const std::string& bytes) {
    pb::team_sprite_active_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    PetDataProxy::getInstance().initPet();
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(PetEvent::Update_PetScene);
    bus.dispatchCmd(PetEvent::Activate_Success);
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

void PetNetTask::handlePetLevup(const std::string& bytes) {
    const auto reply = acceptedStep<pb::team_sprite_levup_rsp>(bytes, PetEvent::Update_Pet_Lev_Btn);
    if (!reply) return;
    auto& bus = framework::Notifier::getInstance();
    ItemManager::getInstance().updateOrDelMultiItems(reply->items());
    auto& pet = PetDataProxy::getInstance().getCurPetVo();
    const PetProgressParam param{pet.curLevSche, pet.lev, PetCfg::Levup, 0};
    pet.lev = reply->lev();
    pet.curLevSche = reply->exp();
    bus.dispatchCmd(PetEvent::Update_Pet_Lev, PetStepEvent{reply->auto_feed(), param});
    bus.dispatchCmd(PetEvent::Update_PetScene);
    framework::ComSender::getInstance().dealExtInfo(reply->ext());
}

void PetNetTask::handlePetUpgrade(const std::string& bytes) {
    const auto reply = acceptedStep<pb::team_sprite_upgrade_rsp>(bytes, PetEvent::Update_Pet_Star_Btn);
    if (!reply) return;
    auto& bus = framework::Notifier::getInstance();
    if (reply->auto_upgrade() != PetUpgradeType::Confirm) {
        ItemManager::getInstance().updateOrDelMultiItems(reply->items());
    } else {
        bus.dispatchCmd(PetEvent::Upgrade_Success);
        framework::WindowCtrl::getInstance().close(CmdName::Pet_View_Upgrade);
    }
    auto& pet = PetDataProxy::getInstance().getCurPetVo();
    const PetProgressParam param{pet.curStarSche, pet.star, PetCfg::Upgrade, reply->is_crit()};
    log("evolution crit %d", reply->is_crit());
    pet.star = reply->star();
    pet.curStarSche = reply->lucky();
    bus.dispatchCmd(PetEvent::Update_Pet_Star, PetStepEvent{reply->auto_upgrade(), param});
    bus.dispatchCmd(PetEvent::Update_PetScene);
    framework::ComSender::getInstance().dealExtInfo(reply->ext());
}

void PetNetTask::handlePetEditName(const std::string& bytes) {
    pb::team_sprite_rename_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    PetDataProxy::getInstance().getCurPetVo().name = reply.sprite_name();
    framework::Notifier::getInstance().dispatchCmd(PetEvent::Update_PetScene);
    framework::WindowCtrl::getInstance().close(CmdName::Pet_View_EidtName);
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

}  // namespace model

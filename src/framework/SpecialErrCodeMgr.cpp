#include "framework/SpecialErrCodeMgr.h"

#include "framework/Log.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"

namespace framework {
namespace {

using R = pb::msg_ret;

}  // namespace

std::optional<SpecialErrCodeMgr::Action> SpecialErrCodeMgr::actionOf(int code) {
    switch (code) {
        case R::err_task_reward_picked:
            return Action{{RepairType::quests}, {}};
        case R::err_eqm_not_found:
            return Action{{RepairType::bag, RepairType::gear}, {}};
        case R::err_item_illegal:
            return Action{{RepairType::bag}, {}};
        case R::err_zone_role_not_login:
            return Action{{}, "You must re-login to your account"};
        case R::err_zone_role_no_login:
            return Action{{},
                          "Due to account abnormalities, it has been frozen. \n Contact customer service if you have "
                          "any question."};
        default:
            return std::nullopt;
    }
}

void SpecialErrCodeMgr::dealSpecialErrCode(int code) {
    const auto action = actionOf(code);
    if (!action) return;
    if (!action->repair.empty()) {
        requestRepair(action->repair);
    } else {
        forceReLogin(action->reLoginText);
    }
}

void SpecialErrCodeMgr::requestRepair(const std::vector<RepairType>& types) {
    // The answer replaces caches and nothing else: its attached changes are not applied. A refusal is logged
    // with the manager's own line, and the client keeps its data and its windows.
    awaitReply(this, &SpecialErrCodeMgr::onGetFixInfoRsp, Ext::none, Refusal::handler);
    pb::role_fix_info_req request;
    for (RepairType type : types)
        request.add_types(static_cast<int>(type));
    sendProto(request);
}

void SpecialErrCodeMgr::forceReLogin(const std::string& text) {
    _steps.closeAllWin();
    if (_steps.showSingleButtonBox) {
        _steps.showSingleButtonBox(text, {*this, "reLogin", [this] { reLogin(); }});
    } else {
        cclog("%s", text);  // no screen to ask on: restart at once
        reLogin();
    }
}

void SpecialErrCodeMgr::reLogin() {
    _steps.reLogin();
}

void SpecialErrCodeMgr::onGetFixInfoRsp(const pb::role_fix_info_rsp& reply) {
    if (reply.ret() != R::success) {
        cclog("role_fix_info_rsp fail,i don't know why---%d", reply.ret());
        return;
    }
    for (int type : reply.types()) {
        const auto repair = static_cast<RepairType>(type);
        if (repair != RepairType::bag && repair != RepairType::gear && repair != RepairType::quests) continue;
        // A cache whose feature declared no repair stays as it is.
        if (!_repairs.runAt(repair, reply)) cclog("role_fix_info_rsp: no repair for type %d", type);
    }
    _steps.closeAllWin();
}

}  // namespace framework

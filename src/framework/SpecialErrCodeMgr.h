#pragma once
// The result codes that mean the client's picture of the player no longer matches the server's. For three of them
// the client asks the server for a fresh copy of the bag, the worn gear or the quests and replaces its own; for
// two it closes every window and makes the player log in again. It acts from inside Helper::getErrStr, that is
// inside the reply handler that met the code, before that handler shows the code's text.
//
// What it does to the models and windows is a list of steps that app/ fills in at boot; the order in which they
// run is fixed here.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"

namespace pb {
class role_fix_info_req;
class role_info_bag;
class role_info_eqm;
class role_info_task;
}  // namespace pb

namespace framework {

// The caches a repair request asks for, as the protocol numbers them.
enum class RepairType { bag = 2, gear = 3, quests = 4 };

class SpecialErrCodeMgr : public base::Owner, public base::Singleton<SpecialErrCodeMgr> {
    friend base::Singleton<SpecialErrCodeMgr>;

public:
    struct Steps {
        // Sends the repair request (the sender's send); unset, it goes straight to the bridge.
        std::function<void(const pb::role_fix_info_req&)> send;
        // Replace the whole bag, every position's worn gear, or the quest lists.
        std::function<void(const pb::role_info_bag&)> replaceBag;
        std::function<void(const pb::role_info_eqm&)> replaceGear;
        std::function<void(const pb::role_info_task&)> replaceQuests;
        // Closes every open window.
        std::function<void()> closeAllWin;
        // The message box with one button of its default caption; the button runs onOk.
        std::function<void(const std::string& text, std::function<void()> onOk)> showSingleButtonBox;
        // Ends this run of the client and boots a fresh one.
        std::function<void()> reLogin;
    };

    // What a special code leads to: a repair of these caches, or a forced re-login with this text.
    struct Action {
        std::vector<RepairType> repair;
        std::string reLoginText;
    };

    void setSteps(Steps steps) { _steps = std::move(steps); }

    [[nodiscard]] static bool isSpecialErrCode(int code) { return actionOf(code).has_value(); }
    [[nodiscard]] static std::optional<Action> actionOf(int code);

    // Performs the code's action; nothing for a code that is not special.
    void dealSpecialErrCode(int code);

    // The reply of the repair request.
    void onGetFixInfoRsp(const std::string& bytes);

private:
    SpecialErrCodeMgr() = default;
    void requestRepair(const std::vector<RepairType>& types);
    void forceReLogin(const std::string& text);

    Steps _steps;
};

}  // namespace framework

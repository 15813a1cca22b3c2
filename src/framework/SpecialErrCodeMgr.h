#pragma once
// The result codes that mean the client's picture of the player no longer matches the server's. For three of them
// the client asks the server for a fresh copy of the bag, the worn gear or the quests and replaces its own; for
// two it closes every window and makes the player log in again. It acts from inside Helper::getErrStr, that is
// inside the reply handler that met the code, before that handler shows the code's text.
//
// The request goes out through ComSender. Each cache's feature declares the repair of its cache
// (repairSteps(), keyed by the repair type); the repairs run in the order of the reply's types, and then every
// window closes. The windows and the restart are hooks that app/ fills in at boot.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/OrderedSteps.h"

namespace pb {
class role_fix_info_rsp;
}  // namespace pb

namespace framework {

// The caches a repair request asks for, as the protocol numbers them.
enum class RepairType { bag = 2, gear = 3, quests = 4 };

class SpecialErrCodeMgr : public base::Owner, public base::Singleton<SpecialErrCodeMgr> {
    friend base::Singleton<SpecialErrCodeMgr>;

public:
    // The repair of one cache from the repair reply: the whole bag, every position's worn gear, or the quest lists.
    using RepairSteps = OrderedSteps<RepairType, pb::role_fix_info_rsp>;

    struct Steps {
        // Closes every open window.
        base::Callback<void()> closeAllWin;
        // The message box with one button of its default caption; the button runs onOk.
        base::Callback<void(const std::string& text, const base::Callback<void()>& onOk)> showSingleButtonBox;
        // Ends this run of the client and boots a fresh one.
        base::Callback<void()> reLogin;
    };

    // What a special code leads to: a repair of these caches, or a forced re-login with this text.
    struct Action {
        std::vector<RepairType> repair;
        std::string reLoginText;
    };

    void setSteps(Steps steps) { _steps = std::move(steps); }
    [[nodiscard]] RepairSteps& repairSteps() { return _repairs; }

    [[nodiscard]] static bool isSpecialErrCode(int code) { return actionOf(code).has_value(); }
    [[nodiscard]] static std::optional<Action> actionOf(int code);

    // Performs the code's action; nothing for a code that is not special.
    void dealSpecialErrCode(int code);

    // The reply of the repair request.
    void onGetFixInfoRsp(const pb::role_fix_info_rsp& reply);

private:
    SpecialErrCodeMgr() = default;
    void requestRepair(const std::vector<RepairType>& types);
    void forceReLogin(const std::string& text);
    void reLogin();

    Steps _steps;
    RepairSteps _repairs;
};

}  // namespace framework

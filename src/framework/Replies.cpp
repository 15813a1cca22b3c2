/*
 * Carries out what the reply templates decide, from bridge bindings to showing refusals and
 * applying attached changes, so that the header needs none of the classes included here.
 */
#include "framework/Replies.h"

#include "base/Log.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"

namespace framework::replies {

void bind(std::uint32_t command, Raw raw) {
    bridge::Global::getInstance().RegisterNetworkCmd(command, std::move(raw));
}

void unbind(std::uint32_t command, const Raw& raw) {
    bridge::Global::getInstance().UnregisterNetworkCmd(command, raw);
}

void logUnreadable(std::string_view type, std::size_t size) {
    base::log::warn("{} could not be read ({} bytes)", type, size);
}

// Bytes that did not parse arrive here too, with the code "failed", so toast and box show that
// code's text.
void refuse(std::string_view type, int code, Refusal refusal) {
    base::log::info("{} refused: {}", type, code);
    switch (refusal) {
        case Refusal::toast:
            Helper::showErrMsg(code);
            break;
        case Refusal::box:
            WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, {.txt = Helper::getErrStr(code)});
            break;
        case Refusal::quiet:
        // Nothing is shown; for the two handler kinds, take calls the handler once this returns.
        case Refusal::handler:
        case Refusal::handlerWithExt:
            break;
    }
}

void applyExt(const pb::ext_info& ext) {
    ComSender::getInstance().dealExtInfo(ext);
}

}  // namespace framework::replies

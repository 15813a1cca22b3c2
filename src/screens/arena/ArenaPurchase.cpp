/*
 * Decides what the player is offered when a challenge cannot start at once: a toast, a purchase
 * box or a cooldown box. Both boxes send their request from the confirm callback, so nothing goes
 * to the server until the player agrees. Before sending, each callback writes the shared static
 * send_reset_role_id, which carries the chosen opponent, or none, over to the handling of the
 * server's answer.
 */
#include "screens/arena/ArenaPurchase.h"

#include <array>
#include <string>

#include "framework/Alert.h"
#include "framework/MsgBoxParams.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaManager.h"
#include "model/role/CharacterManager.h"
#include "model/vip/VipDataProxy.h"
#include "screens/common/RegistrationOwner.h"

namespace screens::arena {

namespace {

constexpr int kFreeCooldownVip = 6;
constexpr std::array<std::string_view, 9> kVipPurchaseTexts{
    "VIP 1 members can reset arena challenges once per day",
    "VIP 4 members can reset arena challenges 2 times per day",
    "VIP 7 members can reset arena challenges 3 times per day",
    "VIP 9 members can reset arena challenges 4 times per day",
    "VIP 11 members can reset arena challenges 5 times per day",
    "VIP 12 members can reset arena challenges 6 times per day",
    "VIP 13 members can reset arena challenges 7 times per day",
    "VIP 14 members can reset arena challenges 8 times per day",
    "VIP 15 members can reset arena challenges 9 times per day",
};

}  // namespace

// The number of purchases made is the index of the next one's text: after 3 purchases, index 3
// names VIP 9, the level for a fourth. Clamping sends 9 or more to index 8 and a negative count to
// index 0, so the lookup stays inside the table.
std::string_view vipPurchaseText(int bought) {
    const auto at = static_cast<std::size_t>(std::clamp(bought, 0, static_cast<int>(kVipPurchaseTexts.size()) - 1));
    return kVipPurchaseTexts[at];
}

void offerChallenge() {
    auto& arena = model::ArenaManager::getInstance();
    const int allowed = model::VipDataProxy::getInstance().getPrivilegeValue(model::VipPrivilegeType::BuyArenaReset);
    if (allowed <= arena.arena_reset_num) {
        framework::Alert::show(std::string(vipPurchaseText(arena.arena_reset_num)));
        return;
    }
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_MsgBox,
        {.txt = "No more free arena challenges left; spend 10 diamonds to buy 1 challenge",
         .okFunc = {RegistrationOwner::getInstance(), "arenaBuy", [] {
                        // Clears an opponent left by an earlier cooldown box, so that this
                        // purchase does not open the formation for them.
                        model::ArenaManager::send_reset_role_id.reset();
                        model::ArenaManager::getInstance().sendArenaResetReq(model::ArenaHelper::Reset::total_num);
                    }}});
}

// The opponent is captured by value, because the callback runs after this function has returned.
void offerCooldownReset(std::string_view paidText, std::optional<model::RoleId> opponent) {
    const bool free = model::CharacterManager::getInstance().getBaseData().getVipLv() >= kFreeCooldownVip;
    framework::MsgBoxParams box{
        .txt = free ? "Your VIP benefits allow you to immediately reset the challenge CD timer. You may reset the CD "
                      "timer now."
                    : std::string(paidText),
        .okFunc = {RegistrationOwner::getInstance(), "arenaCooldown",
                   [opponent] {
                       model::ArenaManager::send_reset_role_id = opponent;
                       model::ArenaManager::getInstance().sendArenaResetReq(model::ArenaHelper::Reset::wait_time);
                   }},
        .isSingleBtn = free ? 1 : 0};
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, std::move(box));
}

bool coolingDown() {
    return framework::ServerTimerManager::getInstance().getTimeDiff(model::ArenaManager::getInstance().end_cold_date) >
           0;
}

}  // namespace screens::arena

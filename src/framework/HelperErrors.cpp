/*
 * Turns a server result code into a text for the player and toasts it. A constant table of shared
 * texts is copied into a singleton, the features add their own codes to that copy, and getErrStr
 * looks codes up there. showErrMsg goes through getErrStr, so either way the handling of special
 * codes comes before the lookup.
 */
#include "framework/HelperErrors.h"

#include <stdexcept>

#include "base/Run.h"
#include "framework/SpecialErrCodeMgr.h"
#include "framework/ToastSink.h"
#include "protocol/error_code.pb.h"

namespace framework::Helper {
namespace {

using R = pb::msg_ret;
// Serves both as the full text of R::failed and as the prefix for codes without a text. The number
// follows directly: if 99999 has no text, the result is "Action failed, please try again99999".
constexpr std::string_view kFallback = "Action failed, please try again";

// The texts of the codes that every feature may answer with. The codes that are one feature's own get their texts
// from that feature's registration (addErrTexts).
const std::map<int, std::string_view>& sharedTexts() {
    // "gold" is the currency coin, "diamonds" the currency gold, "EP" the energy.
    static const std::map<int, std::string_view> texts = {
        {R::failed, kFallback},
        {R::err_system_maintain, "The server is under maintenance, please try again later"},
        {R::err_user_acct_duplicated, "Account already exists, please register again"},
        {R::err_user_acct_not_exists, "Account does not exist"},
        {R::err_user_acct_wrong, "Account or password incorrect, login failed"},
        {R::err_zone_role_duplicated, "This name is already taken"},
        {R::err_zone_role_create_failed, "Character creation failed, please try again"},
        {R::err_zone_role_data_load_failed, "Character data failed to load, please try again"},
        {R::err_zone_role_not_login, "Your login has expired"},
        {R::err_zone_illegal, "Invalid server"},
        {R::err_zone_role_no_login, "This account has been frozen"},
        {R::err_not_enough_coin, "Insufficient gold"},
        {R::err_not_enough_gold, "Insufficient diamonds"},
        {R::err_not_enough_team_lev, "Team level insufficient"},
        {R::err_lev_max, "Target is at max level"},
        {R::err_in_cooldown, "Still cooling down, please wait"},
        {R::err_cfg_illegal, "Invalid game data"},
        {R::err_not_enough_num, "No attempts left today"},
        {R::err_not_enough_point, "Insufficient points"},
        {R::err_not_physical, "Insufficient EP"},
        {R::err_server_not_schedule_query, "Not available at the moment"},
        {R::err_illegal_target, "Invalid target"},
        {R::err_change_namesex_have_flag, "Name and gender have already been changed"},
        {R::err_change_namesex_is_keyword, "This name contains a forbidden word"},
        {R::err_change_namesex_size, "This name is too long or too short"},
        {R::err_bag_full, "Inventory full"},
        {R::err_item_illegal, "Invalid item"},
        {R::err_not_enough_item, "Insufficient items"},
        {R::err_combat_no_hero_set, "Heroes to enter the battle not selected"},
        {R::err_combat_record_expire, "This battle recording has expired"},
        {R::err_combat_start, "Battle initiation failed"},
        {R::err_dungeon_leapfrog, "You cannot skip dungeons"},
        {R::err_eqm_enchant_cost_item_illegal, "Invalid item chosen for consumption"},
        {R::err_eqm_not_found, "Gear not found"},
        {R::err_hero_duplicated, "You already have this hero"},
        {R::err_hero_not_found, "Hero not found"},
        {R::err_shop_buy_exceed_limit, "Buying this item will exceed the max"},
        {R::err_shop_buy_expired, "Item purchase expired"},
        {R::err_shop_reached_limit, "Your purchases are maxed out"},
        {R::err_mail_item_already_picked, "Attachment already collected"},
        {R::err_mail_not_found, "Designated Mail not found"},
        {R::err_task_accepted, "Task accepted"},
        {R::err_task_done, "Task completed"},
        {R::err_task_reward_picked, "Reward already collected"},
    };
    // The table is built on the first call and stays constant. A code listed twice above would
    // silently keep its first text, as a map's initializer list drops later duplicates; only
    // addErrTexts throws on them.
    return texts;
}

// The run's table: the shared texts and those that the features have added.
class ErrTexts : public base::Singleton<ErrTexts> {
    friend base::Singleton<ErrTexts>;
    // Takes a copy, so the features' additions never reach the static table.
    ErrTexts() : texts(sharedTexts()) {}

public:
    // The map holds views, not strings: whoever adds a text must keep its characters alive as long
    // as the table. String literals meet this.
    std::map<int, std::string_view> texts;
};

}  // namespace

// Gives a reference to the live table, so texts added later show up through it too.
const std::map<int, std::string_view>& errMsgDict() {
    return ErrTexts::getInstance().texts;
}

void addErrTexts(std::initializer_list<std::pair<const int, std::string_view>> texts) {
    auto& table = ErrTexts::getInstance().texts;
    for (const auto& [code, text] : texts) {
        // Even an identical text for a known code throws. Entries ahead of the clash stay in the
        // table: if the second of three codes is taken, the first is added and the third is not.
        if (!table.emplace(code, text).second)
            throw std::logic_error("the result code " + std::to_string(code) + " has a text already");
    }
}

std::string getErrStr(int code) {
    // Runs whether or not the code has a text, so a caller that only wants the string still sets
    // off the special handling, and asking twice calls it twice.
    if (SpecialErrCodeMgr::isSpecialErrCode(code)) SpecialErrCodeMgr::getInstance().dealSpecialErrCode(code);
    const auto& texts = errMsgDict();
    if (const auto it = texts.find(code); it != texts.end()) return std::string(it->second);
    return std::string(kFallback) + std::to_string(code);
}

void showErrMsg(int code) {
    const std::string text = getErrStr(code);
    // A code registered with an empty text is acted on by getErrStr but shows no toast. Codes
    // without an entry do toast, since the fallback is not empty.
    if (!text.empty()) ToastSink::getInstance().show(text);
}

}  // namespace framework::Helper

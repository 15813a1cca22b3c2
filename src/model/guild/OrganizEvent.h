/*
 * Declares the keys by which guild code announces changes without knowing who listens. Each
 * constant joins a key string to a payload type: Event<> brings nothing, so its listener has to
 * read the current data elsewhere, while Event<int> and Event<std::string> bring one value. Data
 * should therefore be stored before a payload-free event is raised, or listeners will redraw from
 * old values. The prefix that tells the window family is in the key string, not in the constant's
 * name. A compile-time check at the end compares the key strings.
 */
#pragma once
// The guild's events on the bus: the replies, the store and the renderer raise them, the guild windows hear them.
// The first word of a name tells the window family: public_ the join list, member_ the hall and its dialogs,
// permission_ or permiss_ the management window, fight_ the guild war.

#include <string>

#include "framework/EventKey.h"

namespace model {
struct GuildBossVo;
}

namespace OrganizEvent {
using framework::Event;

// Uses the short prefix permiss_, so a search for permission_ alone does not find this key.
inline constexpr Event<> CB_AGREE_IGNORE_ORGANIZ{"permiss_agree_ignore_organiz"};
inline constexpr Event<> CB_CLOSE_CHOICE_WORSHIP{"member_close_choice_worship"};
inline constexpr Event<> CB_CLOSE_EDIT_MEMBER{"member_close_edit_member"};
inline constexpr Event<> CB_UPDATE_DESC{"member_update_desc"};
// No payload names the member, so a listener has to learn from elsewhere which one is meant.
inline constexpr Event<> GET_MEMBER_ITEM_SUCCESS{"member_get_member_item_success"};
inline constexpr Event<> GET_MEMBER_ORGANIZ_INFO{"member_get_organiz_info"};
inline constexpr Event<> GET_ORGANIZ_ITEM_SUCCESS{"public_get_organiz_item_success"};
// Takes the same payload type as its SHOW partner, so one handler signature fits both. The key
// starts with member_ although the name speaks of the guild war, which puts it in the hall's
// family and not in fight_.
inline constexpr Event<std::string> GUILD_FIGHT_NEW_TIPS_HIDE{"member_GUILD_FIGHT_NEW_TIPS_HIDE"};
inline constexpr Event<std::string> GUILD_FIGHT_NEW_TIPS_SHOW{"member_GUILD_FIGHT_NEW_TIPS_SHOW"};
// The choice travels in the int, so a listener needs no shared state to learn it.
inline constexpr Event<int> MSG_CHOICE_LOGO{"public_choice_logo"};
inline constexpr Event<> MSG_EDIT_MEMBER_ITEM{"member_edit_member_item"};
inline constexpr Event<> MSG_FIND_ORGANIZ{"public_find_organiz"};
// Separate from MSG_UPDATE_AUCTION_LIST: raising this one does not reach handlers that listen only
// for the list.
inline constexpr Event<> MSG_UPDATE_AUCTION_INFO{"member_MSG_UPDATE_AUCTION_INFO"};
inline constexpr Event<> MSG_UPDATE_AUCTION_LIST{"member_MSG_UPDATE_AUCTION_LIST"};
inline constexpr Event<> MSG_UPDATE_BOSS_HURT_LIST{"member_MSG_UPDATE_BOSS_HURT_LIST"};
inline constexpr Event<int> MSG_UPDATE_BOSS_INFO{"member_MSG_UPDATE_BOSS_INFO"};  // the boss's id
// Brings no id, unlike MSG_UPDATE_BOSS_INFO, so a listener has to treat the list as a whole as
// changed.
inline constexpr Event<> MSG_UPDATE_BOSS_LIST{"member_MSG_UPDATE_BOSS_LIST"};
// Carries an int like MSG_UPDATE_BOSS_INFO, but under its own key; a handler for one does not hear
// the other.
inline constexpr Event<int> MSG_UPDATE_BOSS_SCENE_ITEM{"member_MSG_UPDATE_BOSS_SCENE_ITEM"};
inline constexpr Event<> MSG_UPDATE_DONATE_INFO{"member_MSG_UPDATE_DONATE_INFO"};
inline constexpr Event<> MSG_UPDATE_FIGHT_ALL_COMBAT_LIST{"fight_MSG_UPDATE_FIGHT_ALL_COMBAT_LIST"};
inline constexpr Event<> MSG_UPDATE_FIGHT_CUR_RANK_LIST{"fight_MSG_UPDATE_FIGHT_CUR_RANK_LIST"};
inline constexpr Event<> MSG_UPDATE_FIGHT_ENEMY_LIST{"fight_MSG_UPDATE_FIGHT_ENEMY_LIST"};
// Differs from MSG_UPDATE_FIGHT_ENEMY_LIST by one word in both constant and key. The spelling
// PERPARE is part of the key string, so searches have to use it.
inline constexpr Event<> MSG_UPDATE_FIGHT_ENEMY_PERPARE_LIST{"fight_MSG_UPDATE_FIGHT_ENEMY_PERPARE_LIST"};
// The one fight_ event with a payload; handlers of the others take no argument.
inline constexpr Event<std::string> MSG_UPDATE_FIGHT_GLORY_ALLOT_CONFIRM{"fight_MSG_UPDATE_FIGHT_GLORY_ALLOT_CONFIRM"};
inline constexpr Event<> MSG_UPDATE_FIGHT_GLORY_ALLOT_LIST{"fight_MSG_UPDATE_FIGHT_GLORY_ALLOT_LIST"};
inline constexpr Event<> MSG_UPDATE_FIGHT_GLORY_GIFT_LIST{"fight_MSG_UPDATE_FIGHT_GLORY_GIFT_LIST"};
inline constexpr Event<> MSG_UPDATE_FIGHT_GLORY_LOG_LIST{"fight_MSG_UPDATE_FIGHT_GLORY_LOG_LIST"};
inline constexpr Event<> MSG_UPDATE_FIGHT_GLORY_RANK_LIST{"fight_MSG_UPDATE_FIGHT_GLORY_RANK_LIST"};
// Brings no team data. The own side's fight records are kept in GuildDataProxy, where
// OrganizHelper::makeMyFightMember puts them one member at a time.
inline constexpr Event<> MSG_UPDATE_FIGHT_MYTEAM_LIST{"fight_MSG_UPDATE_FIGHT_MYTEAM_LIST"};
inline constexpr Event<> MSG_UPDATE_FIGHT_POWER_RANK_LIST{"fight_MSG_UPDATE_FIGHT_POWER_RANK_LIST"};
inline constexpr Event<> MSG_UPDATE_FIGHT_SCENE{"fight_MSG_UPDATE_FIGHT_SCENE"};
inline constexpr Event<> MSG_UPDATE_FIGHT_SCHE_LIST{"fight_MSG_UPDATE_FIGHT_SCHE_LIST"};
inline constexpr Event<> MSG_UPDATE_FIGHT_SCORE_LIST{"fight_MSG_UPDATE_FIGHT_SCORE_LIST"};
// One of two keys that differ only in their ending, ING here and LIST in the next; mixing them up
// still compiles, since both are Event<>.
inline constexpr Event<> MSG_UPDATE_FIGHT_SIGNUPING{"fight_MSG_UPDATE_FIGHT_SIGNUPING"};
inline constexpr Event<> MSG_UPDATE_FIGHT_SIGNUPLIST{"fight_MSG_UPDATE_FIGHT_SIGNUPLIST"};
inline constexpr Event<> MSG_UPDATE_FINISH_RANK{"fight_MSG_UPDATE_FINISH_RANK"};
inline constexpr Event<> MSG_UPDATE_FINISH_RANK_SIGNLIST{"fight_MSG_UPDATE_FINISH_RANK_SIGNLIST"};
inline constexpr Event<> MSG_UPDATE_GIVE_PHYSICAL{"member_MSG_UPDATE_GIVE_PHYSICAL"};
inline constexpr Event<> MSG_UPDATE_GUILD_LEVUP{"member_MSG_UPDATE_GUILD_LEVUP"};
inline constexpr Event<> MSG_UPDATE_MEMBER_SHOW_GUILD{"member_MSG_UPDATE_MEMBER_SHOW_GUILD"};
inline constexpr Event<> MSG_UPDATE_MYAUCTION_LIST{"member_MSG_UPDATE_MYAUCTION_LIST"};
// The general tips events carry a string, while the SKILL pair below carries an int, so their
// handlers are not interchangeable.
inline constexpr Event<std::string> MSG_UPDATE_NEW_TIPS_HIDE{"member_MSG_UPDATE_NEW_TIPS_HIDE"};
inline constexpr Event<std::string> MSG_UPDATE_NEW_TIPS_SHOW{"member_MSG_UPDATE_NEW_TIPS_SHOW"};
// Hides by number what the SHOW event below shows by number, so a raiser has to pass the same int
// to both for them to concern the same tip.
inline constexpr Event<int> MSG_UPDATE_NEW_TIPS_SKILL_HIDE{"member_MSG_UPDATE_NEW_TIPS_SKILL_HIDE"};
inline constexpr Event<int> MSG_UPDATE_NEW_TIPS_SKILL_SHOW{"member_MSG_UPDATE_NEW_TIPS_SKILL_SHOW"};
// Its key breaks the usual pattern: it starts with member_, not permission_, and does not repeat
// the constant's name. Look it up by the string when tracing listeners.
inline constexpr Event<> MSG_UPDATE_PREMISSION{"member_update_permission"};
inline constexpr Event<> MSG_UPDATE_RECORD_LIST{"member_MSG_UPDATE_RECORD_LIST"};
inline constexpr Event<> MSG_UPDATE_SKILL_SCENE{"member_MSG_UPDATE_SKILL_SCENE"};

// Stops the build when two of the listed keys are equal, since a shared string would let one event
// reach the other's listeners, perhaps with a different payload type. The list is kept by hand and
// now names each event above; a new event is checked only once its name is added here.
static_assert(framework::keysDistinct({CB_AGREE_IGNORE_ORGANIZ.name,
                                       CB_CLOSE_CHOICE_WORSHIP.name,
                                       CB_CLOSE_EDIT_MEMBER.name,
                                       CB_UPDATE_DESC.name,
                                       GET_MEMBER_ITEM_SUCCESS.name,
                                       GET_MEMBER_ORGANIZ_INFO.name,
                                       GET_ORGANIZ_ITEM_SUCCESS.name,
                                       GUILD_FIGHT_NEW_TIPS_HIDE.name,
                                       GUILD_FIGHT_NEW_TIPS_SHOW.name,
                                       MSG_CHOICE_LOGO.name,
                                       MSG_EDIT_MEMBER_ITEM.name,
                                       MSG_FIND_ORGANIZ.name,
                                       MSG_UPDATE_AUCTION_INFO.name,
                                       MSG_UPDATE_AUCTION_LIST.name,
                                       MSG_UPDATE_BOSS_HURT_LIST.name,
                                       MSG_UPDATE_BOSS_INFO.name,
                                       MSG_UPDATE_BOSS_LIST.name,
                                       MSG_UPDATE_BOSS_SCENE_ITEM.name,
                                       MSG_UPDATE_DONATE_INFO.name,
                                       MSG_UPDATE_FIGHT_ALL_COMBAT_LIST.name,
                                       MSG_UPDATE_FIGHT_CUR_RANK_LIST.name,
                                       MSG_UPDATE_FIGHT_ENEMY_LIST.name,
                                       MSG_UPDATE_FIGHT_ENEMY_PERPARE_LIST.name,
                                       MSG_UPDATE_FIGHT_GLORY_ALLOT_CONFIRM.name,
                                       MSG_UPDATE_FIGHT_GLORY_ALLOT_LIST.name,
                                       MSG_UPDATE_FIGHT_GLORY_GIFT_LIST.name,
                                       MSG_UPDATE_FIGHT_GLORY_LOG_LIST.name,
                                       MSG_UPDATE_FIGHT_GLORY_RANK_LIST.name,
                                       MSG_UPDATE_FIGHT_MYTEAM_LIST.name,
                                       MSG_UPDATE_FIGHT_POWER_RANK_LIST.name,
                                       MSG_UPDATE_FIGHT_SCENE.name,
                                       MSG_UPDATE_FIGHT_SCHE_LIST.name,
                                       MSG_UPDATE_FIGHT_SCORE_LIST.name,
                                       MSG_UPDATE_FIGHT_SIGNUPING.name,
                                       MSG_UPDATE_FIGHT_SIGNUPLIST.name,
                                       MSG_UPDATE_FINISH_RANK.name,
                                       MSG_UPDATE_FINISH_RANK_SIGNLIST.name,
                                       MSG_UPDATE_GIVE_PHYSICAL.name,
                                       MSG_UPDATE_GUILD_LEVUP.name,
                                       MSG_UPDATE_MEMBER_SHOW_GUILD.name,
                                       MSG_UPDATE_MYAUCTION_LIST.name,
                                       MSG_UPDATE_NEW_TIPS_HIDE.name,
                                       MSG_UPDATE_NEW_TIPS_SHOW.name,
                                       MSG_UPDATE_NEW_TIPS_SKILL_HIDE.name,
                                       MSG_UPDATE_NEW_TIPS_SKILL_SHOW.name,
                                       MSG_UPDATE_PREMISSION.name,
                                       MSG_UPDATE_RECORD_LIST.name,
                                       MSG_UPDATE_SKILL_SCENE.name}));

}  // namespace OrganizEvent

#pragma once
// The chat's events and its window's key.

#include <optional>
#include <vector>

#include "framework/EventKey.h"
#include "model/chat/ChatVo.h"
#include "model/core/TeamLevelKeys.h"

namespace model {

// How the chat window is opened: from the town without params, from the guild hall on the guild area, from the
// guild chat toast as the half-size dialog.
struct ChatParams {
    std::optional<int> area;  // a ChatArea value; only the guild area (2) picks a tab
    int dialog = 0;           // 1: the half-size dialog over the town
};

}  // namespace model

namespace ChatEvent {

using framework::Event;

// The emoticon panel's delete key: the input loses its last character.
inline constexpr Event<> DELETE_TXT{"chat_delete_txt"};
// An emoticon picked in the panel: its code is appended to the input.
inline constexpr Event<std::string> INSERT_FACE{"chat_insert_face"};
// A GM line to add to the GM list at once.
inline constexpr Event<model::ChatCacheEntry> PUSH_CHATITEM{"chat_push_chatitem"};
// Declared for the feedback list and the sender card; nothing raises them.
inline constexpr Event<> PUSH_GMFBITEM{"chat_push_gm_fbitem"};
inline constexpr Event<> SHOW_PLAYERINFO{"chat_show_playerinfo"};
// Lines wait in the receive queue: the chat window starts moving them into its lists.
inline constexpr Event<> UPDATE_CHAT_LIST{"chat_update_chat_list"};

static_assert(framework::keysDistinct({DELETE_TXT.name, INSERT_FACE.name, LEVUP_TEAM.name, PUSH_CHATITEM.name,
                                       PUSH_GMFBITEM.name, SHOW_PLAYERINFO.name, UPDATE_CHAT_LIST.name}));

}  // namespace ChatEvent

namespace CmdName {

inline constexpr WindowKey<model::ChatParams> Chat_View{"Chat_View"};

}  // namespace CmdName

namespace ChatEvent {

// The server refused a GM question: the chat window takes back the automatic reply it added.
inline constexpr Event<> GM_QUESTION_REFUSED{"chat_gm_question_refused"};
// The server took a world or guild line (its say reply came back accepted).
inline constexpr Event<> SAY_ACCEPTED{"chat_say_accepted"};

}  // namespace ChatEvent

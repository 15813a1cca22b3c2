#pragma once
// The notices' events and the notice window's key.

#include "framework/EventKey.h"

namespace model {

struct NoticeParams {
    int idx = 1;  // the page to show, 1 the newest
};

}  // namespace model

namespace NoticeEvent {

using framework::Event;

// After a claim: the page (the model's nowPageIdx) is drawn again.
inline constexpr Event<int> CB_UPDATE_GET_REWARD{"NOTICE_CB_UPDATE_GET_REWARD"};
// After expired notices were dropped and others remain: the page to show.
inline constexpr Event<int> CB_UPDATE_REMOVE_NOTICE{"NoticeEvent.CB_UPDATE_REMOVE_NOTICE"};

static_assert(framework::keysDistinct({CB_UPDATE_GET_REWARD.name, CB_UPDATE_REMOVE_NOTICE.name}));

}  // namespace NoticeEvent

namespace CmdName {

inline constexpr WindowKey<model::NoticeParams> Notice_Scene{"Notice_Scene"};

}  // namespace CmdName

#pragma once
// One chat line on a list: the sender's head, name, level or role mark, the time, up to two rows of text with
// faces, and on a guild's recruiting call a Join button in place of the time. A row copies what it shows from the
// record when it is built.

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "model/chat/ChatVo.h"
#include "widgets/HeadIcon.h"
#include "widgets/rich/RtfNode.h"

namespace screens {

class ChatItemGrid : public engine::ui::Widget {
public:
    static constexpr float kWidth = 900;
    static constexpr float kHeight = 115;

    static std::shared_ptr<ChatItemGrid> create(const model::ChatPlayerVo& vo);
    // The Join button of a recruiting call, once per row.
    void showJoinBtn(int guildId, int joinFlag);
    // Starts the faces of both text rows again.
    void refresh();

    std::string txt;
    std::string colorStr;
    std::shared_ptr<widgets::RtfNode> rtf1;
    std::shared_ptr<widgets::RtfNode> rtf2;
    std::shared_ptr<engine::ui::Widget> panelLev;
    std::shared_ptr<engine::ui::Widget> panelFlag;
    std::shared_ptr<engine::ui::Label> labTime;
    std::shared_ptr<engine::ui::Button> btnJoin;
    std::shared_ptr<widgets::HeadIcon> head;

private:
    void build(const model::ChatPlayerVo& vo);

    std::shared_ptr<engine::ui::Widget> _content;
    model::ChatPlayerVo _vo;
};

// The time of day of a server time as chat rows show it ("%X"): on the UTC-4 clock for the channel that asks
// for it, else on the device's clock.
[[nodiscard]] std::string chatTimeOfDay(std::int64_t time);

}  // namespace screens

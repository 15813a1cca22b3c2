/*
 * Builds a chat row from a record and formats its time. create makes the row and build fills it in
 * one pass: it clones the shared template, sets the labels, chooses the role mark, adds the head
 * and the text rows, and last asks for the Join button. Later steps read what earlier ones set,
 * such as colorStr from the role switch and labTime for the button's place, so their order
 * matters. A row made without create stays empty.
 */
#include "screens/chat/ChatItemGrid.h"

#include <ctime>

#include "base/Format.h"
#include "framework/WindowCtrl.h"
#include "model/chat/ChatDataProxy.h"
#include "model/core/SdkHelper.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/login/SdkChannelMgr.h"
#include "model/role/CharacterCfg.h"
#include "model/settings/SettingsKeys.h"
#include "screens/chat/ChatTemplates.h"
#include "widgets/rich/ChatHelper.h"

namespace screens {

namespace {

constexpr float kHeadScale = 0.9F;
constexpr engine::Vec2 kHeadAt{62, 57};
constexpr engine::Vec2 kFirstRowAt{128, 46};
constexpr engine::Vec2 kSecondRowAt{128, 10};
constexpr float kNameGap = 10;
// In seconds: 4 hours of 3600.
constexpr std::int64_t kChannelClockShift = 14400;
constexpr engine::Color3 kGmFlag{255, 0, 0};
constexpr engine::Color3 kGuideFlag{11, 212, 81};
constexpr engine::Color3 kJoinTitle{251, 241, 160};
constexpr float kJoinFontSize = 22;

}  // namespace

// The channel clock takes 14400 seconds off and reads the result as UTC, so a time of 14400 shows
// midnight. localtime_r in that branch would add the device's own zone on top of the shift.
std::string chatTimeOfDay(std::int64_t time) {
    std::tm tm{};
    const bool channelClock =
        model::SdkChannelMgr::getInstance().getSdkPlatform() == model::SdkHelper::channel::quindle;
    const std::time_t at = static_cast<std::time_t>(channelClock ? time - kChannelClockShift : time);
    if (channelClock)
        gmtime_r(&at, &tm);
    else
        localtime_r(&at, &tm);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%X", &tm);
    return text;
}

std::shared_ptr<ChatItemGrid> ChatItemGrid::create(const model::ChatPlayerVo& vo) {
    auto row = std::make_shared<ChatItemGrid>();
    row->build(vo);
    return row;
}

void ChatItemGrid::build(const model::ChatPlayerVo& vo) {
    using model::RoleFlag;
    // The head's tap handler reads this copy, since vo is a reference that may be gone by the time
    // of the tap.
    _vo = vo;
    setContentSize({kWidth, kHeight});
    _content = ChatTemplates::getInstance().getChatItemWidget()->clone();
    _content->setVisible(true);
    addChildWidget(_content);
    auto name = _content->get<engine::ui::Label>("lab_name");
    // Set before the width is read further down, because the mark's place depends on it: a name at
    // x 100 and 80 wide puts the mark at 190.
    name->setText(vo.name);
    panelLev = _content->get<engine::ui::Widget>("panel_lev");
    panelFlag = _content->get<engine::ui::Widget>("panel_flag");
    labTime = _content->get<engine::ui::Label>("lab_time");
    _content->get<engine::ui::Label>("lab_level")->setText(base::formatText("Lv.%d", vo.level));
    auto flag = _content->get<engine::ui::Label>("lab_flag");
    // Level and mark share one place, so each case shows one panel and hides the other. colorStr
    // repeats the mark's colour in hex for the text: 0BD451 is 11, 212, 81. An unknown flag leaves
    // the panels as the template has them.
    switch (static_cast<RoleFlag>(vo.roleFlag)) {
        case RoleFlag::Normal:
        case RoleFlag::Guild:
            flag->setText("");
            panelFlag->setVisible(false);
            panelLev->setVisible(true);
            break;
        case RoleFlag::Gm:
            flag->setText("【GM】");
            flag->setTextColor(kGmFlag);
            panelFlag->setVisible(true);
            panelLev->setVisible(false);
            colorStr = "FF0000";
            break;
        case RoleFlag::Guider:
            flag->setText("[New Player Guide}");
            flag->setTextColor(kGuideFlag);
            panelFlag->setVisible(true);
            panelLev->setVisible(false);
            colorStr = "0BD451";
            break;
        default:
            break;
    }
    // The level or the mark follows the name.
    const float after = name->position().x + name->contentSize().width + kNameGap;
    panelLev->setPosition(after, panelLev->position().y);
    panelFlag->setPosition(after, panelFlag->position().y);

    head = widgets::HeadIcon::create();
    head->setScale(kHeadScale);
    head->setPosition(kHeadAt.x, kHeadAt.y);
    // The head goes by isGm, while the mark and the text colour go by roleFlag. A record without
    // isGm counts as 0, and one without a face gets face 0.
    if (vo.isGm.value_or(0) == 1)
        head->setGmFace();
    else
        head->setFaceId(vo.faceId.value_or(0), vo.sex);
    head->setClickEvent({*this, "head", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                             // Other touch phases arrive here too; only the end of a touch opens
                             // the player's window.
                             if (type != engine::ui::TouchEventType::Ended) return;
                             framework::WindowCtrl::getInstance().open(CmdName::Comm_PlayerInfo,
                                                                       {.vo = _vo.toPlayerVo(), .open_from = true});
                         }});
    addChildWidget(head);

    labTime->setText(chatTimeOfDay(vo.time));
    txt = vo.txt;
    const bool gm = vo.roleFlag == static_cast<int>(RoleFlag::Gm);
    auto rows = widgets::ChatHelper::createRtfFormTxt(
        txt, colorStr.empty() ? std::nullopt : std::optional<std::string>(colorStr), gm);
    // Either row may be null, so each is checked before it is placed, here and in refresh.
    rtf1 = rows.first;
    rtf2 = rows.second;
    if (rtf1) {
        rtf1->setPosition(kFirstRowAt.x, kFirstRowAt.y);
        addChild(rtf1);
    }
    if (rtf2) {
        rtf2->setPosition(kSecondRowAt.x, kSecondRowAt.y);
        addChild(rtf2);
    }
    // Both conditions are needed: a guild line without a guild id above 0 is shown as plain text
    // with its time.
    if (static_cast<RoleFlag>(vo.roleFlag) == RoleFlag::Guild && vo.param.guild_id > 0)
        showJoinBtn(vo.param.guild_id, vo.param.join_guild_flag);
}

// Stands in for the time, so labTime must be set already. With the label at x 800 and a button 120
// wide, the button goes to x 740 and 6 lower. The tap handler holds its own copies of both numbers
// and needs nothing from the record; QUICI_JOIN selects the quick request, any other flag the
// other one.
void ChatItemGrid::showJoinBtn(int guildId, int joinFlag) {
    if (btnJoin) return;
    btnJoin = engine::ui::Button::create("btn_up_1.png", "btn_down_1.png");
    btnJoin->setTitleText("Join");
    btnJoin->setTitleColor(kJoinTitle);
    btnJoin->titleLabel()->setFontSize(kJoinFontSize);
    btnJoin->setPosition(labTime->position().x - btnJoin->contentSize().width / 2, labTime->position().y - 6);
    labTime->setVisible(false);
    btnJoin->onTap({*this, "join", [guildId, joinFlag] {
                        auto& guild = model::GuildNetTask::getInstance();
                        if (joinFlag == model::JoinStatus::QUICI_JOIN)
                            guild.requestQuickJoinOrganiz(guildId);
                        else
                            guild.requestAppleJoinOrganiz(guildId);
                    }});
    _content->addChildWidget(btnJoin);
}

void ChatItemGrid::refresh() {
    if (rtf1) rtf1->refresh();
    if (rtf2) rtf2->refresh();
}

}  // namespace screens

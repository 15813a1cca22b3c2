#pragma once
// What the guild war's windows share: the store, the war's scene record, the window controller, the war's rules
// window, showing or parking a phase view, the windows of record's tabs, lists, times and report opening.

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "framework/AdaptScrollView.h"
#include "framework/DisplayUtil.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "screens/guild/GuildRenderMgr.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/list/ScrollWatch.h"

namespace screens::guildwar {

// A window that is disposed at each closing and built anew at its next opening.
template <class Window>
std::shared_ptr<framework::WindowBase> disposedWindow() {
    auto view = std::make_shared<Window>();
    view->is_dispose = true;
    return view;
}

inline model::GuildDataProxy& warStore() {
    return model::GuildDataProxy::getInstance();
}

inline model::GuildFightSceneVo& warScene() {
    return warStore().getGuildFightSceneVo();
}

inline framework::WindowCtrl& warWindows() {
    return framework::WindowCtrl::getInstance();
}

// Shows the phase view at 0 on the flag, or parks it out of sight; the answer is the flag.
inline bool foreceVisibleView(engine::ui::Widget& view, bool visible) {
    view.setVisible(visible);
    view.setPositionY(visible ? 0.F : -1000.F);
    return visible;
}

// Shows the phase view when the war's scene has a current round, or parks it; the answer is whether it shows.
inline bool checkValidScheInfo(engine::ui::Widget& view) {
    return foreceVisibleView(view, warScene().getCurScheInfo() != nullptr);
}

// The war's rules, with the four kinds of prize.
inline void openWarRules() {
    warWindows().open(CmdName::Comm_DescPanel,
                      widgets::DescPanelParams{.title = "Guild War ",
                                               .content = std::string(model::OrganizCfg::GuildFightInfo),
                                               .extTitle = std::nullopt,
                                               .rewardArr = {{"gold.png", "Gold"},
                                                             {"reward_enchan.png", "Ench Book"},
                                                             {"reward_hero_exp.png", "EX potion"},
                                                             {"reward_pet.png", "Evolve Esse."}}});
}

// --- the windows of record: schedule, report, spoils and rankings ----------------------------------------------

// The tag of the watch that keeps a window of record's list bound to what is in view.
inline constexpr int kRecordWatchTag = 7330;
inline constexpr engine::Color3 kRecordTabOn{210, 253, 238};
inline constexpr engine::Color3 kRecordTabOff{245, 204, 85};

inline void tabLook(engine::ui::Button& button, bool on) {
    button.setFocused(on);
    button.setTitleColor(on ? kRecordTabOn : kRecordTabOff);
}

// A tab of a window of record: its panel in front with its button lit, or hidden behind with its button dark.
inline void raiseTab(engine::ui::Button& button, engine::ui::Widget& panel) {
    panel.setVisible(true);
    panel.setLocalZOrder(4);
    tabLook(button, true);
}

inline void lowerTab(engine::ui::Button& button, engine::ui::Widget& panel) {
    tabLook(button, false);
    panel.setVisible(false);
    panel.setLocalZOrder(1);
}

// A list of a window of record in its panel, 840 wide, under that name.
inline std::shared_ptr<framework::AdaptScrollView> recordList(engine::ui::Widget& panel, float height,
                                                              std::string name) {
    auto list = framework::DisplayUtil::createAdaptScrollView(840, height, 0, 0, 1);
    list->setName(std::move(name));
    panel.addChildWidget(list);
    return list;
}

// A time of the war's records in the player's own zone, in a strftime format.
inline std::string localTime(std::int64_t t, const char* format) {
    const std::time_t at = t;
    std::tm local{};
    localtime_r(&at, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// Every 0.1 s, when the list has moved, the renderer binds its rows again to what is in view.
inline void watchList(engine::Node& owner, framework::AdaptScrollView& list,
                      void (GuildRenderMgr::*refresh)(engine::Rect, framework::AdaptScrollView&)) {
    widgets::watchScroll(owner, kRecordWatchTag, list,
                         [&list, refresh](engine::Rect band) { (GuildRenderMgr::getInstance().*refresh)(band, list); });
}

// A guild's battle report of the current or the last war.
inline void openReport(int id, int type, const std::string& name) {
    warWindows().open(CmdName::Guild_View_FightScorePanel, {.id = id, .type = type, .name = name});
}

}  // namespace screens::guildwar

/*
 * Lists the opponent's teams and counts down both the round and the player's own cooldown. Opening
 * or entering the window requests the list; the notice of a new list runs onEnemies(), which draws
 * the rows, sets the scroll watch and calls update() to start the timer. Each tick redraws the
 * times and asks for the list again once the cooldown is spent. The _open flag ties the timer to
 * the time between open() and close().
 */
#include "screens/guildwar/GuildFightBattle.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guildwar/GuildFightTeamList.h"
#include "screens/guildwar/GuildWarCommon.h"

namespace screens {

namespace {

using guildwar::warScene;
using guildwar::warStore;
using guildwar::warWindows;

namespace S = model::GuildFightCombatStatus;

constexpr char kBattleLayout[] = "ui/organiz/member/fight/GuildFightBattle.ExportJson";
constexpr int kTickMs = 1000;

}  // namespace

void GuildFightBattle::init() {
    auto& res = framework::ComResMgr::getInstance();
    res.loadOtherRes();
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
    res.loadResByName("ui/organiz/member/fight/guild_fight.plist", "ui/organiz/member/fight/guild_fight.pvr.ccz");
    _layout = engine::ui::loadLayout(kBattleLayout);
    createUiLayer().addWidget(_layout);
    _background = engine::ui::ImageView::create();
    _background->setPosition(480, 320);
    // The negative order draws the picture behind the siblings that have the default order of 0.
    _layout->addChild(_background, -10);
    _list = framework::DisplayUtil::createAdaptScrollView(880, 420, 0, 0, 1);
    _list->setName("list_enemies");
    // The list stands high, over the status strip: the first area's title and team above the screen's middle,
    // where a refused attack's notice shows, and the next area's title under it.
    _list->setPosition(40, 110);
    _layout->addChildWidget(_list);
    GuildRenderMgr::getInstance().initFightEnemyScrol(*_list);
    lab_left_time = _layout->get<engine::ui::Label>("lab_left_time");
    panel_cold = _layout->get<engine::ui::Widget>("panel_cold");
    lab_cold_time = _layout->get<engine::ui::Label>("lab_cold_time");
    lab_tips = _layout->get<engine::ui::Label>("lab_tips");
    _layout->get<engine::ui::Button>("btn_desc")->onTap({*this, "rules", [] { guildwar::openWarRules(); }});
    // Registered once and not taken back in close(), so the notice can still arrive while the
    // window is closed. That is why update() looks at _open.
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_ENEMY_LIST,
                                              {this, &GuildFightBattle::onEnemies});
}

void GuildFightBattle::open() {
    // Set before the request goes out, so that the update() its reply leads to may start the
    // timer.
    _open = true;
    _list->jumpToPercentVertical(0);
    GuildRenderMgr::getInstance().reloadWidget(model::GuildFightWidget::FightPlayer);
    model::GuildNetTask::getInstance().requestGuildFightEnemyList();
    guildwar::loadTeamListBackground(*_background);
    warScene().showMorrorArea = model::GuildFightMorror::Combat;
}

// Only asks for fresh teams; the scroll position and the background stay as open() left them.
void GuildFightBattle::enter() {
    model::GuildNetTask::getInstance().requestGuildFightEnemyList();
}

// The rows are rendered first, then the watch is set, which hands the band and the list to the
// refresh so that rows can follow the scrolling.
void GuildFightBattle::onEnemies() {
    GuildRenderMgr::getInstance().renderFightEnemyListAdapt(*_list);
    guildwar::watchTeamList(*this, *_list, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshFightEnemyList(band, list);
    });
    update();
}

void GuildFightBattle::update() {
    guildwar::hideWarNewsDot();
    GuildRenderMgr::getInstance().renderFightEnemyListAdapt(*_list);
    if (!_open) return;  // a list that comes after the window closed starts no timer
    framework::TimerManager::getInstance().addTimer(kTickMs, {this, &GuildFightBattle::tick}, true);
    // The labels are drawn at once, but only the timer asks again: a reply that still reports the cooldown would
    // otherwise bring the next request straight away, as fast as the server answers.
    drawTimes();
}

// While the server still reports a cooldown that has run out here, this asks once per tick. The
// asking ends when the status is no longer Cold, since drawTimes() then returns false.
void GuildFightBattle::tick() {
    if (drawTimes()) model::GuildNetTask::getInstance().requestGuildFightEnemyList();
}

bool GuildFightBattle::drawTimes() {
    const std::int64_t now = framework::ServerTimerManager::getInstance().getCurTime();
    // Without a current round the label keeps its last text. A round already past its combat_end
    // shows zero, not a negative time.
    if (const auto* round = warScene().getCurScheInfo())
        lab_left_time->setText(
            framework::Helper::getChCoutStringTime(std::max<std::int64_t>(0, round->combat_end - now)));
    // A player with no record of his own counts as not cooling down: the tips are shown and the
    // cooldown panel is hidden.
    const auto* mine = model::OrganizHelper::getCurFightRoleInfo();
    const bool cold = mine != nullptr && mine->guild_fight_combat_status == S::Cold;
    panel_cold->setVisible(cold);
    lab_tips->setVisible(!cold);
    if (!cold) return false;
    // The length depends on the number of fights, and guild_fight_coldtime is taken as the moment
    // the cooldown began. With a length of 300 and 120 seconds gone, 180 remain; with 310 gone the
    // result is -10, which is shown as zero and makes the method return true.
    const std::int64_t remaining = warStore().coldTimeFor(mine->combat_num) - (now - mine->guild_fight_coldtime);
    lab_cold_time->setText(framework::Helper::sec2TimeStr(std::max<std::int64_t>(0, remaining)));
    return remaining <= 0;
}

void GuildFightBattle::close() {
    _open = false;
    stopActionsByTag(guildwar::kTeamListWatchTag);
    // The timer is removed by the same object and method that update() added it with, so the two
    // pairs must stay alike.
    framework::TimerManager::getInstance().removeTimer({this, &GuildFightBattle::tick});
    guildwar::dropTeamListBackground(*_background);
}

void GuildFightBattle::returnFun() {
    warWindows().close(CmdName::Guild_View_FightBattle);
    warWindows().open(CmdName::Guild_View_FightScene, {.norefresh = 1});
}

}  // namespace screens

/*
 * Shows one of three team lists in a single kept window: the opponent's, the own teams, or the own
 * teams in the fight. open turns its parameters into _viewType and sends the matching request; the
 * answer comes back as an event, whose handler draws the rows, starts the scroll watch and then
 * calls update for the title and the hero icons. _viewType ties these steps together, since the
 * handlers use it to drop an answer meant for another view. close undoes what belongs to one
 * opening, while the two list listeners stay registered.
 */
#include "screens/guildwar/GuildFightPerpare.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamVO.h"
#include "screens/glory/GloryHeroIcon.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guildwar/GuildFightTeamList.h"
#include "screens/guildwar/GuildWarCommon.h"

namespace screens {

namespace {

using guildwar::warScene;
using guildwar::warWindows;

constexpr char kPerpareLayout[] = "ui/organiz/member/fight/GuildFightSettingPlayer.ExportJson";

}  // namespace

void GuildFightPerpare::init() {
    auto& res = framework::ComResMgr::getInstance();
    res.loadOtherRes();
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
    res.loadResByName("ui/organiz/member/fight/guild_fight.plist", "ui/organiz/member/fight/guild_fight.pvr.ccz");
    _layout = engine::ui::loadLayout(kPerpareLayout);
    createUiLayer().addWidget(_layout);
    _background = engine::ui::ImageView::create();
    _background->setPosition(480, 320);
    // The order of -10 puts the background behind the layout's other children, which would
    // otherwise be covered by it.
    _layout->addChild(_background, -10);
    _list = framework::DisplayUtil::createAdaptScrollView(880, 430, 0, 0, 1);
    _list->setName("list_teams");
    _list->setPosition(40, 40);
    _layout->addChildWidget(_list);
    GuildRenderMgr::getInstance().initFightEnemyScrol(*_list);
    lab_my_fc = _layout->get<engine::ui::Label>("lab_my_fc");
    img_title = _layout->get<engine::ui::ImageView>("img_title");
    panel_team = _layout->get<engine::ui::Widget>("panel_team");
    panel_team->setVisible(false);
    // Six icons in a row, 72 apart: the first stands at x = 175, the second at 247 and the last at
    // 175 + 72 * 5 = 535. update relies on all six existing, whatever the size of the team.
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        _heroes[i] = GloryHeroIcon::create();
        _heroes[i]->setScale(0.6F);
        _heroes[i]->setPosition(175 + 72 * static_cast<float>(i), 36);
        panel_team->addChildWidget(_heroes[i]);
    }
    // The list watch stops before the team window opens. When that window closes, onTeamClosed
    // asks for the teams again, and onMyTeams starts the watch anew once the answer is there.
    _layout->get<engine::ui::Button>("btn_team")->onTap({*this, "team", [this] {
                                                             stopActionsByTag(guildwar::kTeamListWatchTag);
                                                             warWindows().open(CmdName::Team_View,
                                                                               {.team_type = static_cast<int>(
                                                                                    model::TeamType::Guild_def),
                                                                                .showGuildFightTips = 1});
                                                         }});
    _layout->get<engine::ui::Button>("btn_desc")->onTap({*this, "rules", [] { guildwar::openWarRules(); }});
    auto& bus = framework::Notifier::getInstance();
    // Registered in init because the window is built once; doing it in open would add a listener
    // at each opening.
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_MYTEAM_LIST, {this, &GuildFightPerpare::onMyTeams});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_ENEMY_PERPARE_LIST, {this, &GuildFightPerpare::onEnemies});
}

void GuildFightPerpare::open() {
    GuildRenderMgr::getInstance().reloadWidget(model::GuildFightWidget::FightPlayer);
    // Needed at each opening, because close drops the background again.
    guildwar::loadTeamListBackground(*_background);
    const auto params = paramsOr<model::GuildFightPerpareParams>();
    auto& net = model::GuildNetTask::getInstance();
    // Hidden first, since the kept window may still show the panel from its last opening; only the
    // plain own-team view below brings it back.
    panel_team->setVisible(false);
    // Each opening shows its list from the top, whichever list the kept window showed before.
    _list->jumpToPercentVertical(0);
    // enemy wins over the other two flags, and myteam_fight over myteam. With enemy = 1 and
    // myteam_fight = 1 the opponent's list is shown; with myteam = 1 alone it is the own list
    // without the editing panel; with none of them set, the own list with the panel. _viewType is
    // set before the request goes out, because the handlers judge the answer by it.
    if (params.enemy == 1) {
        _viewType = model::GuildFightTeamStatus::EnemyTeam;
        net.requestGuildFightEnemyPerpare();
    } else {
        _viewType =
            params.myteam_fight == 1 ? model::GuildFightTeamStatus::MyTeam_Fight : model::GuildFightTeamStatus::MyTeam;
        net.requestGuildFightMyTeamList();
        if (params.myteam != 1 && params.myteam_fight != 1) {
            panel_team->setVisible(true);
            // A second opening without a close between them still listens once.
            if (!_listensTeam)
                framework::Notifier::getInstance().regist(CmdName::Team_View_Close,
                                                          {this, &GuildFightPerpare::onTeamClosed});
            // Tells close that there is a listener to remove. If the registration above was
            // skipped, the flag was already true.
            _listensTeam = true;
        }
    }
    // Written to the scene, not to this window, so the value outlives the opening; close does not
    // touch it.
    warScene().showMorrorArea = model::GuildFightMorror::Perpare;
}

// The team may have changed in the other window. Nothing is redrawn here: the answer passes
// through onMyTeams, which renews the rows, the icons and the fighting capacity together.
void GuildFightPerpare::onTeamClosed() {
    model::GuildNetTask::getInstance().requestGuildFightMyTeamList();
}

void GuildFightPerpare::onMyTeams() {
    // Lets both own-team views through. If the window was reopened on the opponent while an
    // own-team answer was still on its way, that answer must not replace the opponent's rows.
    if (_viewType == model::GuildFightTeamStatus::EnemyTeam) return;
    GuildRenderMgr::getInstance().renderFightPlayerListAdapt(*_list);
    // Comes after the rendering, since the watch works on the rows that were just laid out.
    watch(false);
    update();
}

void GuildFightPerpare::onEnemies() {
    if (_viewType != model::GuildFightTeamStatus::EnemyTeam) return;
    GuildRenderMgr::getInstance().renderFightEnemyListAdapt(*_list);
    watch(true);
    update();
}

// The flag must match the renderer that ran just before, because each kind of list has its own
// refresh. The callback receives the band and the list as arguments and captures nothing, so it
// holds no reference to this window.
void GuildFightPerpare::watch(bool enemies) {
    if (enemies)
        guildwar::watchTeamList(*this, *_list, [](engine::Rect band, framework::AdaptScrollView& list) {
            GuildRenderMgr::getInstance().refreshFightEnemyList(band, list);
        });
    else
        guildwar::watchTeamList(*this, *_list, [](engine::Rect band, framework::AdaptScrollView& list) {
            GuildRenderMgr::getInstance().refreshFightPlayerVoList(band, list);
        });
}

// The opponent's view and the fight view need only their title and return early. Everything below
// the last title is for the plain own-team view, and runs even when myteam = 1 keeps the panel
// hidden.
void GuildFightPerpare::update() {
    if (_viewType == model::GuildFightTeamStatus::EnemyTeam) {
        img_title->loadTexture("i18n_guild_fight_enemy_perpare.png");
        return;
    }
    if (_viewType == model::GuildFightTeamStatus::MyTeam_Fight) {
        img_title->loadTexture("i18n_guild_fight_my_team.png");
        return;
    }
    img_title->loadTexture("i18n_guild_fight_perpare.png");
    // Null when there is no team information; the icons and the number then keep what they showed
    // before, and the news dot is still hidden.
    if (const auto* mine = model::OrganizHelper::getCurFightRoleInfo()) {
        for (std::size_t i = 0; i < _heroes.size(); ++i) {
            // Slots beyond the team are emptied, so a smaller team leaves no heroes of a larger
            // one behind. With four heroes, icons 0 to 3 are filled and 4 and 5 cleared; heroes
            // past the sixth are not shown.
            if (i < mine->heros.size()) {
                _heroes[i]->setOtherHeroInfo(&mine->heros[i], mine->sex);
                _heroes[i]->setHpVisible(false);
            } else {
                _heroes[i]->setOtherHeroInfo(nullptr);
                _heroes[i]->setHpVisible(false);
            }
        }
        lab_my_fc->setText(std::to_string(mine->fight_capacity));
    }
    guildwar::hideWarNewsDot();
}

void GuildFightPerpare::close() {
    // Also covers a closing before any answer came, or after the team button already stopped the
    // watch.
    stopActionsByTag(guildwar::kTeamListWatchTag);
    // The listener exists only if the editing panel was shown. Clearing the flag lets the next
    // such opening register again; left true, that opening would miss the team window's closing.
    if (_listensTeam) {
        framework::Notifier::getInstance().remove(CmdName::Team_View_Close, {this, &GuildFightPerpare::onTeamClosed});
        _listensTeam = false;
    }
    guildwar::dropTeamListBackground(*_background);
}

// Going back reopens the war scene with norefresh set, after this window has been closed.
void GuildFightPerpare::returnFun() {
    warWindows().close(CmdName::Guild_View_FightPerpare);
    warWindows().open(CmdName::Guild_View_FightScene, {.norefresh = 1});
}

}  // namespace screens

#include "screens/guildwar/GuildFightPerpare.h"

#include <algorithm>

#include "base/Format.h"
#include "base/NameTable.h"
#include "common/battle/CombatEnums.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/AdaptScrollView.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperLayout.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "model/team/TeamVO.h"
#include "screens/glory/GloryHeroIcon.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "widgets/HeadIcon.h"
#include "widgets/HeroIcon.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/list/ScrollWatch.h"

namespace screens {

namespace {

using guildwar::warScene;
using guildwar::warStore;
using guildwar::warWindows;

namespace M = model::GuildFightMoment;
namespace S = model::GuildFightCombatStatus;
using model::GuildFightArea;

constexpr char kPerpareLayout[] = "ui/organiz/member/fight/GuildFightSettingPlayer.ExportJson";
constexpr char kBattleLayout[] = "ui/organiz/member/fight/GuildFightBattle.ExportJson";
constexpr char kEditLayout[] = "ui/organiz/member/fight/GuildFightEditView.ExportJson";
constexpr char kFinishLayout[] = "ui/organiz/member/fight/GuildPerpareFinish.ExportJson";
constexpr char kBackground[] = "ui/organiz/member/fight/guild_fight_bg.jpg";
constexpr int kListWatchTag = 7320;
constexpr int kTickMs = 1000;
constexpr float kRowHeroScale = 0.5F;

void loadBackground(engine::ui::ImageView& background) {
    background.loadTexture(kBackground);
    const auto& display = framework::DisplayUtil::getInstance();
    background.setScale(display.max_scale / display.min_scale);
}

void dropBackground(engine::ui::ImageView& background) {
    background.loadTexture("");
    engine::Director::getInstance().textures().remove(kBackground);
}

void hideWarDot() {
    warStore().short_fight_news = 0;
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP,
                                                   std::string(model::NewTipsEnum::mainui_guild_fight));
}

// A hero's current and most hit points; a missing value counts 0.
std::pair<double, double> hitPoints(const model::HeroInfo& hero) {
    return {hero.getAttr(model::AttrHelper::hp_cur).value_or(0), hero.getAttr(model::AttrHelper::hp).value_or(0)};
}

// Restarts a list's watcher: every 0.1 s, when the content has moved since it last looked, the rows are bound
// to the records in view again.
template <class Refresh>
void restartWatch(engine::Node& owner, framework::AdaptScrollView& list, Refresh refresh) {
    widgets::watchScroll(owner, kListWatchTag, list, [&list, refresh](engine::Rect band) { refresh(band, list); });
}

}  // namespace

// --- the preparation window ----------------------------------------------------------------------------------------

void GuildFightPerpare::init() {
    auto& res = framework::ComResMgr::getInstance();
    res.loadOtherRes();
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
    res.loadResByName("ui/organiz/member/fight/guild_fight.plist", "ui/organiz/member/fight/guild_fight.pvr.ccz");
    _layout = engine::ui::loadLayout(kPerpareLayout);
    createUiLayer().addWidget(_layout);
    _background = engine::ui::ImageView::create();
    _background->setPosition(480, 320);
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
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        _heroes[i] = GloryHeroIcon::create();
        _heroes[i]->setScale(0.6F);
        _heroes[i]->setPosition(175 + 72 * static_cast<float>(i), 36);
        panel_team->addChildWidget(_heroes[i]);
    }
    _layout->get<engine::ui::Button>("btn_team")->onTap({*this, "team", [this] {
                                                             stopActionsByTag(kListWatchTag);
                                                             warWindows().open(CmdName::Team_View,
                                                                               {.team_type = static_cast<int>(
                                                                                    model::TeamType::Guild_def),
                                                                                .showGuildFightTips = 1});
                                                         }});
    _layout->get<engine::ui::Button>("btn_desc")->onTap({*this, "rules", [] { guildwar::openWarRules(); }});
    auto& bus = framework::Notifier::getInstance();
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_MYTEAM_LIST, {this, &GuildFightPerpare::onMyTeams});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_ENEMY_PERPARE_LIST, {this, &GuildFightPerpare::onEnemies});
}

void GuildFightPerpare::open() {
    GuildRenderMgr::getInstance().reloadWidget(model::GuildFightWidget::FightPlayer);
    loadBackground(*_background);
    const auto params = paramsOr<model::GuildFightPerpareParams>();
    auto& net = model::GuildNetTask::getInstance();
    panel_team->setVisible(false);
    // Each opening shows its list from the top, whichever list the kept window showed before.
    _list->jumpToPercentVertical(0);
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
            _listensTeam = true;
        }
    }
    warScene().showMorrorArea = model::GuildFightMorror::Perpare;
}

void GuildFightPerpare::onTeamClosed() {
    model::GuildNetTask::getInstance().requestGuildFightMyTeamList();
}

void GuildFightPerpare::onMyTeams() {
    if (_viewType == model::GuildFightTeamStatus::EnemyTeam) return;
    GuildRenderMgr::getInstance().renderFightPlayerListAdapt(*_list);
    watch(false);
    update();
}

void GuildFightPerpare::onEnemies() {
    if (_viewType != model::GuildFightTeamStatus::EnemyTeam) return;
    GuildRenderMgr::getInstance().renderFightEnemyListAdapt(*_list);
    watch(true);
    update();
}

void GuildFightPerpare::watch(bool enemies) {
    if (enemies)
        restartWatch(*this, *_list, [](engine::Rect band, framework::AdaptScrollView& list) {
            GuildRenderMgr::getInstance().refreshFightEnemyList(band, list);
        });
    else
        restartWatch(*this, *_list, [](engine::Rect band, framework::AdaptScrollView& list) {
            GuildRenderMgr::getInstance().refreshFightPlayerVoList(band, list);
        });
}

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
    if (const auto* mine = model::OrganizHelper::getCurFightRoleInfo()) {
        for (std::size_t i = 0; i < _heroes.size(); ++i) {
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
    hideWarDot();
}

void GuildFightPerpare::close() {
    stopActionsByTag(kListWatchTag);
    if (_listensTeam) {
        framework::Notifier::getInstance().remove(CmdName::Team_View_Close, {this, &GuildFightPerpare::onTeamClosed});
        _listensTeam = false;
    }
    dropBackground(*_background);
}

void GuildFightPerpare::returnFun() {
    warWindows().close(CmdName::Guild_View_FightPerpare);
    warWindows().open(CmdName::Guild_View_FightScene, {.norefresh = 1});
}

// --- the attack window ---------------------------------------------------------------------------------------------

void GuildFightBattle::init() {
    auto& res = framework::ComResMgr::getInstance();
    res.loadOtherRes();
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
    res.loadResByName("ui/organiz/member/fight/guild_fight.plist", "ui/organiz/member/fight/guild_fight.pvr.ccz");
    _layout = engine::ui::loadLayout(kBattleLayout);
    createUiLayer().addWidget(_layout);
    _background = engine::ui::ImageView::create();
    _background->setPosition(480, 320);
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
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_ENEMY_LIST,
                                              {this, &GuildFightBattle::onEnemies});
}

void GuildFightBattle::open() {
    _open = true;
    _list->jumpToPercentVertical(0);
    GuildRenderMgr::getInstance().reloadWidget(model::GuildFightWidget::FightPlayer);
    model::GuildNetTask::getInstance().requestGuildFightEnemyList();
    loadBackground(*_background);
    warScene().showMorrorArea = model::GuildFightMorror::Combat;
}

void GuildFightBattle::enter() {
    model::GuildNetTask::getInstance().requestGuildFightEnemyList();
}

void GuildFightBattle::onEnemies() {
    GuildRenderMgr::getInstance().renderFightEnemyListAdapt(*_list);
    restartWatch(*this, *_list, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshFightEnemyList(band, list);
    });
    update();
}

void GuildFightBattle::update() {
    hideWarDot();
    GuildRenderMgr::getInstance().renderFightEnemyListAdapt(*_list);
    if (!_open) return;  // a list that comes after the window closed starts no timer
    framework::TimerManager::getInstance().addTimer(kTickMs, {this, &GuildFightBattle::tick}, true);
    // The labels are drawn at once, but only the timer asks again: a reply that still reports the cooldown would
    // otherwise bring the next request straight away, as fast as the server answers.
    drawTimes();
}

void GuildFightBattle::tick() {
    if (drawTimes()) model::GuildNetTask::getInstance().requestGuildFightEnemyList();
}

bool GuildFightBattle::drawTimes() {
    const std::int64_t now = framework::ServerTimerManager::getInstance().getCurTime();
    if (const auto* round = warScene().getCurScheInfo())
        lab_left_time->setText(
            framework::Helper::getChCoutStringTime(std::max<std::int64_t>(0, round->combat_end - now)));
    const auto* mine = model::OrganizHelper::getCurFightRoleInfo();
    const bool cold = mine != nullptr && mine->guild_fight_combat_status == S::Cold;
    panel_cold->setVisible(cold);
    lab_tips->setVisible(!cold);
    if (!cold) return false;
    const std::int64_t remaining = warStore().coldTimeFor(mine->combat_num) - (now - mine->guild_fight_coldtime);
    lab_cold_time->setText(framework::Helper::sec2TimeStr(std::max<std::int64_t>(0, remaining)));
    return remaining <= 0;
}

void GuildFightBattle::close() {
    _open = false;
    stopActionsByTag(kListWatchTag);
    framework::TimerManager::getInstance().removeTimer({this, &GuildFightBattle::tick});
    dropBackground(*_background);
}

void GuildFightBattle::returnFun() {
    warWindows().close(CmdName::Guild_View_FightBattle);
    warWindows().open(CmdName::Guild_View_FightScene, {.norefresh = 1});
}

// --- a team's row --------------------------------------------------------------------------------------------------

std::shared_ptr<GuildFightPlayerItem> GuildFightPlayerItem::create() {
    auto row = std::make_shared<GuildFightPlayerItem>();
    row->build();
    return row;
}

void GuildFightPlayerItem::build() {
    GuildWarRow::build(*GuildTemplates::getInstance().getWidgetFightEnemyItem(), {860, 90});
    panel_empty = _content->get<engine::ui::Widget>("panel_empty");
    panel_view = _content->get<engine::ui::Widget>("panel_view");
    panel_edit = _content->get<engine::ui::Widget>("panel_edit");
    panel_fight = _content->get<engine::ui::Widget>("panel_fight");
    lab_area = _content->get<engine::ui::Label>("lab_area");
    lab_name = _content->get<engine::ui::Label>("lab_name");
    lab_lev = _content->get<engine::ui::Label>("lab_lev");
    lab_fc = _content->get<engine::ui::Label>("lab_fc");
    lab_status = _content->get<engine::ui::Label>("lab_status");
    img_lock = _content->get<engine::ui::ImageView>("img_lock");
    btn_setting = _content->get<engine::ui::Button>("btn_setting");
    btn_fight = _content->get<engine::ui::Button>("btn_fight");
    _head = widgets::HeadIcon::create();
    _head->setScale(0.62F);
    auto holder = _content->get<engine::ui::Widget>("icon_head");
    _head->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
    holder->addChildWidget(_head);
    auto heroes = _content->get<engine::ui::Widget>("panel_heroes");
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        _heroes[i] = GloryHeroIcon::create();
        _heroes[i]->setScale(kRowHeroScale);
        _heroes[i]->setPosition(32 + 62 * static_cast<float>(i), heroes->contentSize().height / 2);
        heroes->addChildWidget(_heroes[i]);
    }
    btn_setting->onTap({this, &GuildFightPlayerItem::onSetting});
    btn_fight->onTap({this, &GuildFightPlayerItem::onFight});
}

void GuildFightPlayerItem::setData(const model::GuildFightRoleInfo& team) {
    playerVo = team;
    update();
}

void GuildFightPlayerItem::update() {
    const auto& team = playerVo;
    _key = team.role_id.getKeyIdx();
    if (model::GuildFightData::isHolder(team)) {
        panel_empty->setVisible(true);
        panel_view->setVisible(false);
        const int area = team.guild_fight_area;
        lab_area->setText(std::string(base::nameAt(model::GuildFightAreaHolder, area)));
        return;
    }
    panel_empty->setVisible(false);
    panel_view->setVisible(true);
    const bool hidden = team.flag == model::GuildFightTeamStatus::EnemyTeam &&
                        team.guild_fight_area == static_cast<int>(GuildFightArea::Protect);
    lab_name->setText(hidden ? "????????" : team.role_name);
    lab_lev->setText(hidden ? "????????" : "Lv." + std::to_string(team.team_lev));
    lab_fc->setText(hidden ? "????????" : std::to_string(team.fight_capacity));
    if (hidden)
        _head->setDefaultFace();
    else
        _head->setFaceId(team.face_id, team.sex);
    const int moment = warScene().curMoment;
    if (team.flag != model::GuildFightTeamStatus::EnemyTeam) {
        const int post = model::CharacterManager::getInstance().getGuildData().getPost();
        const bool officer = post == model::ClazzType::Master || post == model::ClazzType::Deputy;
        const bool editable = officer && moment != M::BattleIng && moment != M::BattleBefore;
        panel_edit->setVisible(editable);
        panel_fight->setVisible(false);
        btn_fight->setVisible(false);
        btn_fight->setEnabled(false);
        btn_setting->setEnabled(editable);
        img_lock->setVisible(moment != M::BattleIng && team.guild_fight_islock == 1);
    } else {
        panel_edit->setVisible(false);
        panel_fight->setVisible(warScene().showMorrorArea == model::GuildFightMorror::Combat);
        btn_setting->setEnabled(false);
        btn_fight->setVisible(false);
        btn_fight->setEnabled(false);
        lab_status->setVisible(true);
        const int status = team.guild_fight_combat_status;
        if (status == S::Normal) {
            btn_fight->setVisible(true);
            btn_fight->setEnabled(true);
            lab_status->setVisible(false);
        } else if (status == S::Fighting) {
            lab_status->setText("In Battle");
        } else if (status == S::Dead) {
            lab_status->setText("Destroyed");
        } else if (status == S::Cold) {
            lab_status->setText("In cooldown");
        }
        const auto* mine = model::OrganizHelper::getCurFightRoleInfo();
        if ((status == S::Normal || status == S::Fighting) && mine != nullptr &&
            mine->guild_fight_combat_status == S::Cold) {
            btn_fight->setVisible(false);
            btn_fight->setEnabled(false);
            lab_status->setVisible(true);
            lab_status->setText("In cooldown");
        }
    }
    // The heroes' bars: an opponent's always, the own ones in battle; a hit-point maximum of 0 shows an empty bar.
    const bool bars = team.flag == model::GuildFightTeamStatus::EnemyTeam || moment == M::BattleIng;
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        auto& icon = *_heroes[i];
        if (i >= team.heros.size()) {
            icon.setOtherHeroInfo(nullptr);
            icon.setHp(1, 1);
            icon.setHpVisible(false);
            continue;
        }
        icon.setOtherHeroInfo(&team.heros[i], team.sex);
        icon.setMystery(hidden);
        if (bars) {
            const auto [now, most] = hitPoints(team.heros[i]);
            icon.setHp(most > 0 ? now : 0, most > 0 ? most : 1);
            icon.setHpVisible(true);
        } else {
            icon.setHp(1, 1);
            icon.setHpVisible(false);
        }
    }
}

int GuildFightPlayerItem::attackBonus() const {
    const int area = playerVo.guild_fight_area;
    if (area != static_cast<int>(GuildFightArea::Defense) && area != static_cast<int>(GuildFightArea::Power)) return 0;
    const auto* title = warStore().getFightEnemyAreaVoById(area);
    return title != nullptr ? title->addition : 0;
}

std::string GuildFightPlayerItem::statusText() const {
    return panel_fight->isVisible() && lab_status->isVisible() ? lab_status->text() : std::string();
}

void GuildFightPlayerItem::onSetting() {
    if (!panel_edit->isVisible() || warScene().showMorrorArea != model::GuildFightMorror::Perpare) return;
    warWindows().open(CmdName::Guild_View_FightEdit, {.id = _key});
}

void GuildFightPlayerItem::onFight() {
    if (!panel_fight->isVisible()) return;
    auto& team = model::TeamManager::getInstance();
    if (team.isDeadAllWithTeamType(model::TeamType::Guild_atk)) {
        framework::ToastSink::getInstance().show("Your team is dead, can't continue the challenge");
        return;
    }
    if (warScene().showMorrorArea != model::GuildFightMorror::Combat) return;
    const int area = playerVo.guild_fight_area;
    const int bonus = attackBonus();
    warWindows().open(CmdName::Team_View, {.team_type = static_cast<int>(model::TeamType::Guild_atk),
                                           .id = model::BattleIDType::GUILD_FIGHT,
                                           .subId = 1,
                                           .roleId = playerVo.role_id,
                                           .fightArea = area,
                                           .cheerPerc = bonus,
                                           .notips = 1});
}

// --- an area's header ----------------------------------------------------------------------------------------------

std::shared_ptr<GuildFightAreaTitle> GuildFightAreaTitle::create() {
    auto row = std::make_shared<GuildFightAreaTitle>();
    row->build();
    return row;
}

void GuildFightAreaTitle::build() {
    GuildWarRow::build(*GuildTemplates::getInstance().getWidgetFightAreaItem(), {863, 80});
    img_title = _content->get<engine::ui::ImageView>("img_title");
    img_bg = _content->get<engine::ui::ImageView>("img_bg");
    img_add_bg = _content->get<engine::ui::ImageView>("img_add_bg");
    _atk = engine::ui::DigitLabel::create("0", "ui/digit/guild_fight_atk_num.png", {24, 31}, U'0');
    _def = engine::ui::DigitLabel::create("0", "ui/digit/guild_fight_def_num.png", {24, 31}, U'0');
    for (const auto& digits : {_atk, _def}) {
        digits->setPosition(img_add_bg->position().x + 80, img_add_bg->position().y);
        _content->addChildWidget(digits);
    }
}

void GuildFightAreaTitle::update() {
    const int area = _record.t;
    img_title->loadTexture(base::formatText("i18n_guild_fight_area%d.png", area));
    _atk->setVisible(area == static_cast<int>(GuildFightArea::Power));
    _def->setVisible(area == static_cast<int>(GuildFightArea::Defense));
    img_add_bg->setVisible(area == static_cast<int>(GuildFightArea::Power) ||
                           area == static_cast<int>(GuildFightArea::Defense));
    const char* frames[] = {"bg_light_1.png", "bg_light_5.png", "bg_light_3.png", "bg_light_4.png"};
    if (area >= 0 && area <= 3) img_bg->loadTexture(frames[area]);
    if (area == static_cast<int>(GuildFightArea::Power)) {
        img_add_bg->loadTexture("i18n_guild_fight_area_atk.png");
        _atk->setString(std::to_string(_record.addition));
    } else if (area == static_cast<int>(GuildFightArea::Defense)) {
        img_add_bg->loadTexture("i18n_guild_fight_area_def.png");
        _def->setString(std::to_string(_record.addition));
    }
}

// --- the edit window -----------------------------------------------------------------------------------------------

void GuildFightEditView::init() {
    _layout = engine::ui::loadLayout(kEditLayout);
    createUiLayer().addWidget(_layout);
    auto heroes = _layout->get<engine::ui::Widget>("panel_heroes");
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        _heroes[i] = widgets::HeroIcon::create();
        _heroes[i]->setScale(0.6F);
        _heroes[i]->setPosition(40 + 76 * static_cast<float>(i), heroes->contentSize().height / 2);
        heroes->addChildWidget(_heroes[i]);
    }
    auto& net = model::GuildNetTask::getInstance();
    const std::pair<const char*, GuildFightArea> areas[] = {{"btn_protect", GuildFightArea::Protect},
                                                            {"btn_defense", GuildFightArea::Defense},
                                                            {"btn_power", GuildFightArea::Power},
                                                            {"btn_comm", GuildFightArea::Common}};
    for (const auto& [name, area] : areas)
        _layout->get<engine::ui::Button>(name)->onTap(
            {*this, name, [this, &net, area = area] { net.requestGuildFightEditArea(_id, static_cast<int>(area)); }});
    _layout->get<engine::ui::Button>("btn_lock")->onTap({*this, "lock", [this, &net] {
                                                             net.requestGuildFightLockArea(_id);
                                                         }});
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_FightEdit);
                                                          }});
}

void GuildFightEditView::open() {
    _id = paramsOr<model::GuildMemberParams>().id;
    const auto* team = warStore().getFightMyTeamVoById(_id);
    if (team == nullptr) return;
    const bool locked = team->guild_fight_islock == 1;
    const std::pair<const char*, GuildFightArea> areas[] = {{"btn_protect", GuildFightArea::Protect},
                                                            {"btn_defense", GuildFightArea::Defense},
                                                            {"btn_power", GuildFightArea::Power},
                                                            {"btn_comm", GuildFightArea::Common}};
    std::vector<std::shared_ptr<engine::Node>> shown;
    float shownWidth = 0;
    for (const auto& [name, area] : areas) {
        auto button = _layout->get<engine::ui::Button>(name);
        const bool here = team->guild_fight_area == static_cast<int>(area);
        // Greyed and inactive is drawn dim and deaf to touches; a disabled widget would not be drawn at all.
        button->setVisible(locked || !here);
        button->setBright(!locked);
        button->setTouchEnabled(!locked && !here);
        if (button->isVisible()) {
            shownWidth += button->contentSize().width;
            shown.push_back(button);
        }
    }
    // The area choices stand centred in their row, whichever of them the team's own area leaves out.
    if (!shown.empty() && shown.front()->parent() != nullptr) {
        constexpr float kAreaGap = 16;
        shownWidth += kAreaGap * static_cast<float>(shown.size() - 1);
        framework::Helper::adjustPosX(shown, (shown.front()->parent()->contentSize().width - shownWidth) / 2, kAreaGap);
    }
    auto lock = _layout->get<engine::ui::Button>("btn_lock");
    const bool president = model::CharacterManager::getInstance().getGuildData().getPost() == model::ClazzType::Master;
    lock->setBright(president);
    lock->setTouchEnabled(president);
    lock->setTitleText(locked ? "Unlock this area" : "Lock this area");
    for (std::size_t i = 0; i < _heroes.size(); ++i)
        _heroes[i]->setOtherHeroInfo(i < team->heros.size() ? &team->heros[i] : nullptr, team->sex);
    _layout->get<engine::ui::Label>("lab_fc")->setText(std::to_string(team->fight_capacity));
    _layout->get<engine::ui::Label>("lab_name")->setText(team->role_name + " Lv." + std::to_string(team->team_lev));
}

// --- the defence team's confirmation -------------------------------------------------------------------------------

void GuildPerpareFinish::init() {
    auto layout = engine::ui::loadLayout(kFinishLayout);
    createUiLayer().addWidget(layout);
    for (const char* name : {"btn_ok", "btn_close"})
        layout->get<engine::ui::Button>(name)->onTap(
            {*this, name, [] { warWindows().close(CmdName::Guild_View_PerpareFinish); }});
}

}  // namespace screens

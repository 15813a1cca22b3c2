/*
 * Draws the guild-war hall and the views that fill its middle, one for each stage of a war.
 * GuildFightScene::update() hands the panel and the current moment to GuildRenderMgr, which shows
 * the matching view. The views share the state behind warScene() and warStore() and copy it into
 * their widgets in update(), so times and counts are as old as the last update. A view's create()
 * has to run before its enter() or update(), because it fills the widget pointers that update()
 * uses without checks. Taps change no war state here: they open other windows through
 * warWindows(), some after closing the hall.
 */
#include "screens/guildwar/GuildFightScene.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/AdaptScrollView.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildLocalReader.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "widgets/GuildIcon.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/list/ScrollWatch.h"

namespace screens {

namespace {

using guildwar::checkValidScheInfo;
using guildwar::foreceVisibleView;
using guildwar::warScene;
using guildwar::warStore;
using guildwar::warWindows;

namespace M = model::GuildFightMoment;

constexpr char kHallLayout[] = "ui/organiz/member/fight/GuildFightScene.ExportJson";
constexpr char kHallBackground[] = "ui/organiz/member/fight/guild_fight_bg.jpg";
constexpr char kCheerFile[] = "ui/effects_ui/zhuwei/zhuwei.ExportJson";
constexpr char kCheerName[] = "zhuwei";
// These two tags are how a later call finds the child that an earlier call added to a button. That
// lookup keeps the news dot and the inspire marker to one each.
constexpr int kTipTag = 2866;
constexpr int kCheerTag = 2867;
constexpr int kRankWatchTag = 7310;

// The time left to a server time, never below nothing.
std::string timeLeft(std::int64_t target) {
    const std::int64_t now = framework::ServerTimerManager::getInstance().getCurTime();
    // A target already past counts as zero: with a target of 1000 and a server time of 1030 the
    // difference is -30 and 0 is formatted. The type is spelled out because std::max needs both
    // arguments to have one type, and a plain 0 is an int.
    return framework::Helper::getChCoutStringTime(std::max<std::int64_t>(0, target - now));
}

std::string people(int count) {
    return base::formatText("(%d people)", count);
}

// Hides and disables in one step, and shows and enables likewise. Places that call setVisible()
// alone leave the enabled state as it was.
void show(engine::ui::Widget& widget, bool on) {
    widget.setVisible(on);
    widget.setEnabled(on);
}

bool isOfficer() {
    // A missing player record counts as no office, so the officers' buttons stay hidden until the
    // record is there.
    const auto* me = model::OrganizHelper::getCurPlayerVo();
    return me != nullptr && (me->clazz == model::ClazzType::Master || me->clazz == model::ClazzType::Deputy);
}

bool hasOpponent() {
    // An opponent with an empty name counts as none. The pointer is tested before the name is
    // read, and a true result is what lets the views read enemyInfo without a check of their own.
    return warScene().enemyInfo && !warScene().enemyInfo->name.empty();
}

// Leaves the hall for a full window of the war.
void leaveFor(const std::function<void()>& open) {
    // The hall is closed before the next window is opened. The schedule, signup and inspire
    // windows are opened without this helper, so their buttons do not close the hall.
    warWindows().close(CmdName::Guild_View_FightScene);
    open();
}

void openSchedule() {
    warWindows().open(CmdName::Guild_View_FightSchePanel);
}

// The looping inspire marker on the button while the player has not inspired; the last update's goes first.
void markCheer(engine::ui::Button& button) {
    // Removal comes before the isCheer test, so an update after the player has inspired takes the
    // marker away and puts no new one in. It also keeps repeated updates from stacking markers on
    // the button.
    if (auto old = button.childByTag(kCheerTag)) old->removeFromParent();
    if (warScene().isCheer != 0) return;
    auto marker = framework::AnimateManager::getInstance().getArmature(kCheerFile, kCheerName);
    // Without an armature the button simply stays unmarked.
    if (!marker) return;
    marker->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    marker->setPosition(button.contentSize().width / 2, button.contentSize().height / 2);
    marker->setTag(kCheerTag);
    button.addChild(marker);
}

}  // namespace

// --- the hall ----------------------------------------------------------------------------------------------------

void GuildFightScene::init() {
    GuildRenderMgr::getInstance();
    model::GuildLocalReader::getInstance().loadInProxy();
    model::HeroManager::getInstance().loadSkillIconPlist();
    auto& res = framework::ComResMgr::getInstance();
    res.loadOtherRes();
    // The sprite sheets are requested ahead of loadLayout(), so what the layout takes from them
    // has been asked for by the time it is built.
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
    res.loadResByName("ui/organiz/member/fight/guild_fight.plist", "ui/organiz/member/fight/guild_fight.pvr.ccz");
    res.loadResByName("ui/arena/arena_bg.plist", "ui/arena/arena_bg.pvr.ccz");
    _layout = engine::ui::loadLayout(kHallLayout);
    createUiLayer().addWidget(_layout);
    _background = engine::ui::ImageView::create();
    // This is the centre of a 960 by 640 area, the size the phase views also use. The order of -10
    // below puts the picture behind siblings of a higher order.
    _background->setPosition(480, 320);
    _layout->addChild(_background, -10);
    panel_view = _layout->get<engine::ui::Widget>("panel_view");
    btn_guild = _layout->get<engine::ui::Button>("btn_guild");
    _layout->get<engine::ui::Button>("btn_desc")->onTap({*this, "rules", [] { guildwar::openWarRules(); }});
    _layout->get<engine::ui::Button>("btn_history")
        ->onTap({*this, "history", [] {
                     // The guild is looked up at the tap, not when the hall is built, so the
                     // report opens with the id and name held at that moment.
                     auto& guild = model::CharacterManager::getInstance().getGuildData();
                     warWindows().open(
                         CmdName::Guild_View_FightScorePanel,
                         {.id = guild.getId(), .type = model::GuildFightScoreType::Last, .name = guild.getName()});
                 }});
    btn_guild->onTap({*this, "spoils", [] { warWindows().open(CmdName::Guild_View_GloryPanel); }});
    _layout->get<engine::ui::Button>("btn_rank")->onTap({*this, "ranks", [] {
                                                             warWindows().open(CmdName::Guild_View_RankView);
                                                         }});
    auto& bus = framework::Notifier::getInstance();
    // The hall is driven by these messages: the first redraws it, the other two switch the news
    // dot. They are registered in init(), not in open(), so reopening the hall does not register
    // them again, and close() takes none of them back.
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_SCENE, {this, &GuildFightScene::update});
    bus.regist(OrganizEvent::GUILD_FIGHT_NEW_TIPS_SHOW, {this, &GuildFightScene::showNewsTip});
    bus.regist(OrganizEvent::GUILD_FIGHT_NEW_TIPS_HIDE, {this, &GuildFightScene::hideNewsTip});
}

void GuildFightScene::open() {
    _background->loadTexture(kHallBackground);
    const auto& display = framework::DisplayUtil::getInstance();
    // Where the parents are drawn at min_scale, this ratio brings the picture up to max_scale:
    // with 1.5 and 1.2 the factor is 1.25, and 1.2 times 1.25 is 1.5.
    _background->setScale(display.max_scale / display.min_scale);
    // The view of the last showing is taken out first, so no outdated phase stands in the panel
    // until update() puts a view in.
    panel_view->removeAllChildren();
    // With norefresh at 1 the stored state is drawn at once. Otherwise the state is requested and
    // drawing is left to update(), which is reached through MSG_UPDATE_FIGHT_SCENE.
    if (paramsOr<model::GuildFightSceneParams>().norefresh == 1)
        update();
    else
        model::GuildNetTask::getInstance().requestGuildFightInfo();
    // A reward already counted in the store gets its dot here, without waiting for a message. The
    // key has to be the reward's, since showNewsTip() ignores others.
    if (warStore().fight_reward_news > 0) showNewsTip(std::string(model::NewTipsEnum::guild_fight_reward));
}

void GuildFightScene::update() {
    GuildRenderMgr::getInstance().showFightView(*panel_view, warScene().curMoment);
    // Drawing the hall counts as having seen the war's news: the stored mark is reset and the
    // guild and guild_fight tips are told to hide. The reward tip is not among them; hideNewsTip()
    // handles that one.
    warStore().short_fight_news_enter = 0;
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(model::NewTipsEnum::guild));
    bus.dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, std::string(model::NewTipsEnum::guild_fight));
}

void GuildFightScene::close() {
    clearSchedule();
    // The image is switched away from the background before the cache entry is removed. open()
    // loads the picture again on each showing, so it need not stay cached while the hall is
    // closed.
    _background->loadTexture("");
    engine::Director::getInstance().textures().remove(kHallBackground);
}

void GuildFightScene::returnFun() {
    // Going back leads to the guild's member window, whichever window the hall was opened from.
    warWindows().close(CmdName::Guild_View_FightScene);
    warWindows().open(CmdName::Guild_View_Member);
}

void GuildFightScene::showNewsTip(const std::string& key) {
    // The message carries keys for other tips too; this button stands for the reward alone.
    if (key != model::NewTipsEnum::guild_fight_reward) return;
    // A second message for the same reward restarts the pulse of the dot that is there instead of
    // adding another.
    if (auto dot = btn_guild->childByTag(kTipTag)) {
        tipsPointPlayAct(*dot);
        return;
    }
    auto dot = engine::ui::ImageView::create();
    dot->loadTexture("tips_point.png");
    dot->setPosition(50, 20);
    dot->setTag(kTipTag);
    btn_guild->addChild(dot);
    tipsPointPlayAct(*dot);
}

void GuildFightScene::hideNewsTip(const std::string& key) {
    if (key != model::NewTipsEnum::guild_fight_reward) return;
    auto dot = btn_guild->childByTag(kTipTag);
    // With no dot showing nothing is recorded, so the tip's status is set to 1 only when a dot is
    // really taken down.
    if (!dot) return;
    model::CharacterManager::getInstance().getBaseData().setNewsTipStatus(key, 1);
    dot->removeFromParent();
}

void GuildFightScene::tipsPointPlayAct(engine::Node& node) {
    // Running actions are stopped first, or a second call would leave two endless loops scaling
    // the same node. This stops every action on the node, so it suits nodes that have no other
    // animation to keep.
    node.stopAllActions();
    using namespace engine::action;
    // One beat grows to 1.1 and shrinks to 0.9 of the normal size, each taking 0.6, so a full beat
    // takes 1.2.
    node.runAction(forever(sequence({scaleTo(0.6, 1.1F), scaleTo(0.6, 0.9F)})));
}

// --- the phase views ---------------------------------------------------------------------------------------------

void GuildFightPhaseView::create(const std::string& layout) {
    setContentSize({960, 640});
    // part() and emblemAt() read _layout, which is why each derived create() calls this one before
    // it fetches a widget.
    _layout = engine::ui::loadLayout(layout);
    addChildWidget(_layout);
}

// Centres a new emblem on the holder: one of 80 by 60 gets it at 40, 30. The emblem has no guild
// yet; the view's update() sets its id and level.
std::shared_ptr<widgets::GuildIcon> GuildFightPhaseView::emblemAt(std::string_view holder) {
    auto emblem = widgets::GuildIcon::create();
    auto place = part<engine::ui::Widget>(holder);
    emblem->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    place->addChildWidget(emblem);
    return emblem;
}

void GuildFightSignupBefore::create(const std::string& layout) {
    GuildFightPhaseView::create(layout);
    lab_time = part<engine::ui::Label>("lab_time");
    btn_info = part<engine::ui::Button>("btn_info");
    btn_info->onTap({*this, "schedule", [] { openSchedule(); }});
}

void GuildFightSignupBefore::update() {
    const auto* last = warScene().getMaxScheInfo();
    // A guild that misses the round under way sees the time to the end of the schedule entry from
    // getMaxScheInfo(). In other cases, and when there is no such entry, the countdown runs to the
    // start of signup. The test of last guards the read of combat_end.
    lab_time->setText(timeLeft(warScene().isMissCurFight == 1 && last ? last->combat_end : warScene().signup_start));
    // The schedule button is offered only while the guild is not signed up.
    show(*btn_info, warScene().isSignup == 0);
}

void GuildFightSignupIng::create(const std::string& layout) {
    GuildFightPhaseView::create(layout);
    lab_guild_status = part<engine::ui::Label>("lab_guild_status");
    lab_signup_num = part<engine::ui::Label>("lab_signup_num");
    lab_left_time = part<engine::ui::Label>("lab_left_time");
    btn_signup = part<engine::ui::Button>("btn_signup");
    btn_signup_list = part<engine::ui::Button>("btn_signup_list");
    btn_signup->onTap({*this, "signup", [] { warWindows().open(CmdName::Guild_View_SignupView); }});
    btn_signup_list->onTap({*this, "list", [] { warWindows().open(CmdName::Guild_View_SignupList); }});
    // This view also listens for itself, so a change in the signup state can redraw it without the
    // hall's own update().
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_SIGNUPING,
                                              {this, &GuildFightSignupIng::update});
}

void GuildFightSignupIng::update() {
    const bool signedUp = warScene().isSignup == 1;
    lab_guild_status->setText(signedUp ? "(This guild has applied)" : "(This guild has not applied)");
    // Applying takes both a guild that has not applied yet and a player who is its Master or
    // Deputy.
    show(*btn_signup, !signedUp && isOfficer());
    btn_signup_list->setVisible(true);
    // Once the guild has applied the signup button is gone, and the list button moves to 480, the
    // middle of the 960 wide view. Before that it stands at 376, to leave room beside it.
    btn_signup_list->setPositionX(signedUp ? 480 : 376);
    lab_signup_num->setText(base::formatText("(%d guilds applied)", warScene().signupNum));
    lab_left_time->setText(timeLeft(warScene().signup_end));
}

void GuildFightSignupAfter::create(const std::string& layout) {
    GuildFightPhaseView::create(layout);
    lab_fight_session = part<engine::ui::Label>("lab_fight_session");
    lab_name = part<engine::ui::Label>("lab_name");
    lab_empty1 = part<engine::ui::Label>("lab_empty1");
    lab_empty2 = part<engine::ui::Label>("lab_empty2");
    lab_cheer_num = part<engine::ui::Label>("lab_cheer_num");
    lab_time = part<engine::ui::Label>("lab_time");
    btn_cheer = part<engine::ui::Button>("btn_cheer");
    btn_perpare = part<engine::ui::Button>("btn_perpare");
    btn_fight_info = part<engine::ui::Button>("btn_fight_info");
    _emblem = emblemAt("icon_enemy");
    // Preparing closes the hall and opens its window without parameters, while the schedule and
    // inspire buttons below open theirs with the hall left open.
    btn_perpare->onTap(
        {*this, "prepare", [] { leaveFor([] { warWindows().open(CmdName::Guild_View_FightPerpare); }); }});
    btn_fight_info->onTap({*this, "schedule", [] { openSchedule(); }});
    btn_cheer->onTap({*this, "cheer", [] { warWindows().open(CmdName::Guild_View_CheerView); }});
}

void GuildFightSignupAfter::update() {
    // This return protects the last line of the method, which reads getCurScheInfo() without a
    // null check. Keep it ahead of everything that needs a current round.
    if (!checkValidScheInfo(*this)) return;
    lab_fight_session->setText(base::formatText("Round %s", std::to_string(warScene().curScheId)));
    const bool opponent = hasOpponent();
    lab_name->setText(opponent ? warScene().enemyInfo->name : "");
    _emblem->setVisible(opponent);
    // enemyInfo may be null without an opponent, so the emblem is hidden above and its id and
    // level are left untouched.
    if (opponent) {
        _emblem->setId(warScene().enemyInfo->logoId);
        _emblem->setLev(warScene().enemyInfo->lev);
    }
    show(*btn_cheer, opponent);
    show(*btn_perpare, opponent);
    // The two empty labels are the reverse of the opponent's widgets: exactly one of the groups
    // shows after each update.
    lab_empty1->setVisible(!opponent);
    lab_empty2->setVisible(!opponent);
    lab_cheer_num->setVisible(opponent);
    lab_cheer_num->setText(
        base::formatText("%d are inspiring", model::CharacterManager::getInstance().getGuildData().getCheerNum()));
    markCheer(*btn_cheer);
    lab_time->setText(timeLeft(warScene().getCurScheInfo()->combat_start));
}

void GuildFightBattleBefore::create(const std::string& layout) {
    GuildFightPhaseView::create(layout);
    lab_fight_session = part<engine::ui::Label>("lab_fight_session");
    lab_name = part<engine::ui::Label>("lab_name");
    lab_time = part<engine::ui::Label>("lab_time");
    btn_perpare = part<engine::ui::Button>("btn_perpare");
    btn_enemy_info = part<engine::ui::Button>("btn_enemy_info");
    btn_fight_info = part<engine::ui::Button>("btn_fight_info");
    _emblem = emblemAt("icon_enemy");
    // This button and the next open the same window; the flag they pass, myteam or enemy, tells it
    // which side was asked for.
    btn_perpare->onTap(
        {*this, "mine", [] { leaveFor([] { warWindows().open(CmdName::Guild_View_FightPerpare, {.myteam = 1}); }); }});
    btn_enemy_info->onTap(
        {*this, "theirs", [] { leaveFor([] { warWindows().open(CmdName::Guild_View_FightPerpare, {.enemy = 1}); }); }});
    btn_fight_info->onTap({*this, "schedule", [] { openSchedule(); }});
}

void GuildFightBattleBefore::update() {
    if (!checkValidScheInfo(*this)) return;
    lab_fight_session->setText(base::formatText("Round %s", std::to_string(warScene().curScheId)));
    const bool opponent = hasOpponent();
    // The name label stays in view without an opponent and says so, while the emblem and both team
    // buttons disappear.
    lab_name->setText(opponent ? warScene().enemyInfo->name : "No Match");
    show(*btn_perpare, opponent);
    show(*btn_enemy_info, opponent);
    _emblem->setVisible(opponent);
    if (opponent) {
        _emblem->setId(warScene().enemyInfo->logoId);
        _emblem->setLev(warScene().enemyInfo->lev);
    }
    lab_time->setText(timeLeft(warScene().getCurScheInfo()->combat_start));
}

void GuildFightBattleIng::create(const std::string& layout) {
    GuildFightPhaseView::create(layout);
    lab_session = part<engine::ui::Label>("lab_session");
    lab_name1 = part<engine::ui::Label>("lab_name1");
    lab_num1 = part<engine::ui::Label>("lab_num1");
    lab_name2 = part<engine::ui::Label>("lab_name2");
    lab_num2 = part<engine::ui::Label>("lab_num2");
    lab_team_num1 = part<engine::ui::Label>("lab_team_num1");
    lab_team_num2 = part<engine::ui::Label>("lab_team_num2");
    lab_score1 = part<engine::ui::Label>("lab_score1");
    lab_team_score2 = part<engine::ui::Label>("lab_team_score2");
    lab_time = part<engine::ui::Label>("lab_time");
    btn_fight = part<engine::ui::Button>("btn_fight");
    btn_myteam = part<engine::ui::Button>("btn_myteam");
    btn_fight_info = part<engine::ui::Button>("btn_fight_info");
    _emblem1 = emblemAt("icon_mine");
    _emblem2 = emblemAt("icon_enemy");
    btn_fight->onTap({*this, "fight", [] { leaveFor([] { warWindows().open(CmdName::Guild_View_FightBattle); }); }});
    // Looking at the own team leaves the hall open, unlike the fight button above, which closes
    // it. The myteam_fight flag sets this call apart from the one made before the battle.
    btn_myteam->onTap(
        {*this, "mine", [] { warWindows().open(CmdName::Guild_View_FightPerpare, {.myteam_fight = 1}); }});
    btn_fight_info->onTap({*this, "schedule", [] { openSchedule(); }});
}

void GuildFightBattleIng::enter() {
    // The teams are asked for on entry, but update() does not wait for them: it draws the counts
    // the store holds when it runs.
    model::TeamManager::getInstance().reqTeamAllInfo(model::TeamType::Guild_atk, true);
}

void GuildFightBattleIng::update() {
    if (!checkValidScheInfo(*this)) return;
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    lab_session->setText(base::formatText("Round %s", std::to_string(warScene().curScheId)));
    _emblem1->setId(guild.getLogoId());
    _emblem1->setLev(guild.getLev());
    lab_name1->setText(guild.getName());
    lab_num1->setText(people(guild.getCurrNum()));
    const bool opponent = hasOpponent();
    // The opponent's widgets are switched as one group. lab_name2 is left out because it has to
    // show "No Match". The raw pointers are good for this loop, as the members keep owning the
    // widgets.
    engine::ui::Widget* sides[] = {lab_num2.get(), _emblem2.get(), lab_team_score2.get(), lab_team_num2.get()};
    for (auto* widget : sides)
        widget->setVisible(opponent);
    show(*btn_fight, opponent);
    lab_name2->setText(opponent ? warScene().enemyInfo->name : "No Match");
    if (opponent) {
        _emblem2->setId(warScene().enemyInfo->logoId);
        _emblem2->setLev(warScene().enemyInfo->lev);
        lab_num2->setText(people(warScene().enemyInfo->population));
    }
    const auto* mine = warStore().getGuildFightTeamVoById(model::GuildFightTeamStatus::MyTeam);
    const auto* theirs = warStore().getGuildFightTeamVoById(model::GuildFightTeamStatus::EnemyTeam);
    // A default record stands in for a side the store does not have, so the lines below need no
    // null checks. It is declared ahead of own and enemy because these may refer to it and must
    // not outlive it.
    const model::GuildFightTeamVo none;
    const auto& own = mine ? *mine : none;
    const auto& enemy = theirs ? *theirs : none;
    lab_team_num1->setText(base::formatText("%d/%d", own.curNum, own.maxNum));
    // The notice needs a living team on the own side and none on the other: 3 against 0 shows it,
    // while 0 against 0 shows the plain count, so missing data on both sides does not read as a
    // victory.
    lab_team_num2->setText(own.curNum > 0 && enemy.curNum == 0 ? std::string("[Total Annihilation!]")
                                                               : base::formatText("%d/%d", enemy.curNum, enemy.maxNum));
    lab_score1->setText(std::to_string(warScene().mySessionScore));
    lab_team_score2->setText(std::to_string(warScene().enemySessionScore));
    lab_time->setText(timeLeft(warScene().getCurScheInfo()->combat_end));
}

void GuildFightBattleAfter::create(const std::string& layout) {
    GuildFightPhaseView::create(layout);
    lab_name1 = part<engine::ui::Label>("lab_name1");
    lab_num1 = part<engine::ui::Label>("lab_num1");
    lab_name2 = part<engine::ui::Label>("lab_name2");
    lab_num2 = part<engine::ui::Label>("lab_num2");
    lab_last_session = part<engine::ui::Label>("lab_last_session");
    lab_next_name = part<engine::ui::Label>("lab_next_name");
    lab_time = part<engine::ui::Label>("lab_time");
    lab_cheer_num = part<engine::ui::Label>("lab_cheer_num");
    img_win = part<engine::ui::ImageView>("img_win");
    btn_cheer = part<engine::ui::Button>("btn_cheer");
    btn_perpare = part<engine::ui::Button>("btn_perpare");
    btn_info = part<engine::ui::Button>("btn_info");
    _emblem1 = emblemAt("icon_mine");
    _emblem2 = emblemAt("icon_last");
    _emblem3 = emblemAt("icon_next");
    _emblem3->setScale(0.8F);
    btn_perpare->onTap(
        {*this, "prepare", [] { leaveFor([] { warWindows().open(CmdName::Guild_View_FightPerpare); }); }});
    btn_info->onTap({*this, "schedule", [] { openSchedule(); }});
    btn_cheer->onTap({*this, "cheer", [] { warWindows().open(CmdName::Guild_View_CheerView); }});
}

void GuildFightBattleAfter::update() {
    if (!checkValidScheInfo(*this)) return;
    // This view looks back one round: while round 3 is being prepared it fetches the record of
    // round 2 and labels it "Round 2". The opponent shown as next comes from enemyInfo instead.
    const auto* last = warStore().getMyCombatRecordVoById(warScene().curScheId - 1);
    // The lines below read last without a check, so they rely on this call returning false when
    // there is no record.
    if (!foreceVisibleView(*this, last != nullptr)) return;
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    _emblem1->setId(guild.getLogoId());
    _emblem1->setLev(guild.getLev());
    lab_name1->setText(guild.getName());
    lab_num1->setText(people(guild.getCurrNum()));
    // A recorded round can have been played without an opponent, which shows as an empty second
    // name. The emblem and head count are then hidden.
    const bool lastOpponent = !last->name2.empty();
    lab_name2->setText(lastOpponent ? last->name2 : "No Match");
    _emblem2->setVisible(lastOpponent);
    lab_num2->setVisible(lastOpponent);
    if (lastOpponent) {
        _emblem2->setId(last->logoId2);
        _emblem2->setLev(last->lev2);
        lab_num2->setText(people(last->num2));
    }
    // The mark stands over the side that won.
    img_win->setPositionX(last->isWin == 1 ? 359 : 699);
    lab_last_session->setText(base::formatText("Round %s", std::to_string(warScene().curScheId - 1)));
    const bool next = hasOpponent();
    lab_next_name->setText(next ? warScene().enemyInfo->name : "No Match");
    _emblem3->setVisible(next);
    // The prepare button depends on the coming opponent, not on the one in the record. The inspire
    // button further down is shown in both cases.
    show(*btn_perpare, next);
    if (next) {
        _emblem3->setId(warScene().enemyInfo->logoId);
        _emblem3->setLev(warScene().enemyInfo->lev);
    }
    btn_cheer->setVisible(true);
    markCheer(*btn_cheer);
    lab_time->setText(timeLeft(warScene().getCurScheInfo()->combat_start));
    lab_cheer_num->setText(base::formatText("%d are inspiring", guild.getCheerNum()));
}

void GuildFightBattleFinish::create(const std::string& layout) {
    GuildFightPhaseView::create(layout);
    lab_num = part<engine::ui::Label>("lab_num");
    lab_signup = part<engine::ui::Label>("lab_signup");
    btn_signup = part<engine::ui::Button>("btn_signup");
    btn_info = part<engine::ui::Button>("btn_info");
    btn_signup->onTap({*this, "signup", [] { warWindows().open(CmdName::Guild_View_SignupView); }});
    btn_info->onTap({*this, "list", [] { warWindows().open(CmdName::Guild_View_SignupList); }});
    // The width of 840 equals that of a ranking row. At 82 high, a little under four rows fit into
    // 310 if they stand without gaps.
    _ranking = framework::DisplayUtil::createAdaptScrollView(840, 310, 0, 0, 1);
    _ranking->setName("scroll_rank");
    _ranking->setPosition(30, 177);
    _layout->addChildWidget(_ranking);
    auto& bus = framework::Notifier::getInstance();
    // The two messages need separate handlers. update() itself sends MSG_UPDATE_FINISH_RANK to
    // have the list drawn, so registering update() for that message would make it trigger itself
    // without end.
    bus.regist(OrganizEvent::MSG_UPDATE_FINISH_RANK, {this, &GuildFightBattleFinish::onRanking});
    bus.regist(OrganizEvent::MSG_UPDATE_FINISH_RANK_SIGNLIST, {this, &GuildFightBattleFinish::update});
}

void GuildFightBattleFinish::onRanking() {
    auto& renderer = GuildRenderMgr::getInstance();
    renderer.renderFinishRankAdapt(*_ranking);
    // The rows are rendered first, then scrolling is watched so that refreshFinishRankList() gets
    // the band to refresh. The callback holds a plain pointer to this view and must not run after
    // the view is gone.
    widgets::watchScroll(
        *this, kRankWatchTag, *_ranking,
        [this](engine::Rect band) { GuildRenderMgr::getInstance().refreshFinishRankList(band, *_ranking); },
        widgets::ScrollLook::always);
}

void GuildFightBattleFinish::update() {
    lab_num->setText(base::formatText("(%d guilds applied)", warScene().signupNum));
    lab_signup->setText(warScene().isSignup == 1 ? "(This guild has applied)" : "(This guild has not applied)");
    // Here the button depends on the player's office alone; whether the guild has applied only
    // changes the text above.
    show(*btn_signup, isOfficer());
    // Sent last, this reaches onRanking(), so the list is drawn again with each update of the
    // view.
    framework::Notifier::getInstance().dispatchCmd(OrganizEvent::MSG_UPDATE_FINISH_RANK);
}

void GuildFightBattleFinishPerpare::create(const std::string& layout) {
    GuildFightPhaseView::create(layout);
    lab_name1 = part<engine::ui::Label>("lab_name1");
    lab_num1 = part<engine::ui::Label>("lab_num1");
    lab_name2 = part<engine::ui::Label>("lab_name2");
    lab_num2 = part<engine::ui::Label>("lab_num2");
    lab_time = part<engine::ui::Label>("lab_time");
    img_win = part<engine::ui::ImageView>("img_win");
    btn_fight_info = part<engine::ui::Button>("btn_fight_info");
    _emblem1 = emblemAt("icon_mine");
    _emblem2 = emblemAt("icon_enemy");
    btn_fight_info->onTap({*this, "schedule", [] { openSchedule(); }});
}

void GuildFightBattleFinishPerpare::enter() {
    model::TeamManager::getInstance().reqTeamAllInfo(model::TeamType::Guild_atk, true);
}

void GuildFightBattleFinishPerpare::update() {
    // The countdown is set before the record is looked up, so it is right even for a guild that
    // has no record and returns on the next lines.
    lab_time->setText(timeLeft(warScene().signup_start));
    const auto* last = warStore().getMyCombatRecordLastVo();
    if (last == nullptr) return;
    // Both sides come from the record, not from the current guild data, so name, level and head
    // count are those stored with that combat.
    _emblem1->setId(last->logoId1);
    _emblem1->setLev(last->lev1);
    lab_name1->setText(last->name1);
    lab_num1->setText(people(last->num1));
    const bool opponent = !last->name2.empty();
    lab_name2->setText(opponent ? last->name2 : "No Match");
    _emblem2->setVisible(opponent);
    // Without an opponent there is no side to mark as the winner, so the mark is hidden; its
    // position is still set below.
    img_win->setVisible(opponent);
    if (opponent) {
        _emblem2->setId(last->logoId2);
        _emblem2->setLev(last->lev2);
        lab_num2->setText(people(last->num2));
        lab_num2->setVisible(true);
    }
    // The mark stands over the side that won.
    img_win->setPositionX(last->isWin == 1 ? 359 : 699);
}

// --- the final ranking's row -------------------------------------------------------------------------------------

std::shared_ptr<GuildFightBattleRankItem> GuildFightBattleRankItem::create() {
    auto row = std::make_shared<GuildFightBattleRankItem>();
    row->build();
    return row;
}

void GuildFightBattleRankItem::build() {
    // The row is built from the shared ranking template at 840 by 82, and the widgets are then
    // fetched from _content, so this call has to come first.
    GuildWarRow::build(*GuildTemplates::getInstance().getWidgetGloryRankItem(), {840, 82});
    lab_rank = _content->get<engine::ui::Label>("lab_rank");
    lab_name = _content->get<engine::ui::Label>("lab_name");
    lab_lev = _content->get<engine::ui::Label>("lab_lev");
    lab_win_perc = _content->get<engine::ui::Label>("lab_win_perc");
    lab_win_num = _content->get<engine::ui::Label>("lab_win_num");
    img_bg = _content->get<engine::ui::ImageView>("img_bg");
    // The record is read at the tap, so the report is that of the guild the row holds then, even
    // if the record was changed after the row was built.
    _content->get<engine::ui::Button>("btn_check")->onTap({*this, "report", [this] {
                                                               warWindows().open(
                                                                   CmdName::Guild_View_FightScorePanel,
                                                                   {.id = _record.id,
                                                                    .type = model::GuildFightScoreType::Last,
                                                                    .name = _record.name});
                                                           }});
}

void GuildFightBattleRankItem::update() {
    namespace colors = model::ItemHelper::colors;
    // First place gets a title and its own colour; the others show their number, such as "2
    // place".
    if (_record.rank == 1) {
        lab_rank->setText("Champion");
        lab_rank->setTextColor(engine::Color4(colors::orange));
    } else {
        lab_rank->setText(base::formatText("%d place", _record.rank));
        lab_rank->setTextColor(engine::Color4(colors::blue));
    }
    lab_name->setText(_record.name);
    lab_lev->setText(base::formatText("（Lv.%d）", _record.lev));
    // Wins as a share of session_max: 3 of 8 gives 37.50%. The 100.0 keeps the division from being
    // done in whole numbers, and the lower bound of 1 prevents a division by zero when session_max
    // is 0.
    lab_win_perc->setText(base::formatText("%.2f%%", _record.win_num * 100.0 / std::max(1, _record.session_max)));
    lab_win_num->setText(std::to_string(_record.win_num));
    // The background shows on odd ranks only, which stripes the list: ranks 1, 3 and 5 have it, 2
    // and 4 do not.
    img_bg->setVisible(_record.rank % 2 == 1);
}

}  // namespace screens

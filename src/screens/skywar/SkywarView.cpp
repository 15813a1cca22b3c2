/*
 * Drives the sky war by notices: open() asks for the player's data and subscribes, and
 * changeContent redraws the figures on each update. The match touch goes through starMatching to
 * the signup request; onMatching then starts the poll and the clock, and a match found makes
 * _onMatchResult put the window back to idle and open SkywarMatchView. That window takes the
 * target from SkywarManager, counts down and asks for the battle. starMatching, onMatching and
 * onCancelMatch share is_matching, the timers and the buttons, so a change in one needs its
 * counterpart in the others.
 */
#include "screens/skywar/SkywarView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/HelperTime.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/role/CharacterManager.h"
#include "model/shop/ShopKeys.h"
#include "model/skywar/SkywarConstants.h"
#include "model/skywar/SkywarKeys.h"
#include "model/skywar/SkywarManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "screens/pet/PetHeadIcon.h"
#include "widgets/HeadIcon.h"
#include "widgets/HeroIcon.h"
#include "widgets/help/HelpKeys.h"

namespace screens {

namespace {

constexpr char kSkywarViewLayout[] = "ui/skywar/skywar_view/skywar_view.ExportJson";
constexpr char kSkywarMatchLayout[] = "ui/skywar/match_success/match_success.ExportJson";
constexpr char kSkywarSheet[] = "ui/skywar/skywar.plist";
constexpr int kSkywarPollMs = 5000;
namespace SC = model::SkywarConstants;

}  // namespace

std::shared_ptr<framework::WindowBase> SkywarView::create() {
    return std::make_shared<SkywarView>();
}

// Looks a widget up by its layout name. The callers use the result unchecked, so each name must
// stand in the layout with the kind asked for.
template <class T>
std::shared_ptr<T> SkywarView::w(std::string_view name) const {
    return _layout->get<T>(name);
}

void SkywarView::init() {
    framework::cclog("天空之役主界面初始化");
    framework::ComResMgr::getInstance().loadResByName(kSkywarSheet, "ui/skywar/skywar.pvr.ccz");
    _layout = engine::ui::loadLayout(kSkywarViewLayout);
    createUiLayer().addWidget(_layout);
    // A stand-by value until the first changeContent sets the real share.
    w<engine::ui::LoadingBar>("score_progress_bar")->setPercent(10);
    // Hidden to agree with flag, which starts at 0; the first touch on next_reward_btn then shows
    // the panel.
    w("next_reward_panel")->setVisible(false);
    // The matching clock's plate takes no touch; it still shows while the window matches (a disabled widget of
    // the kit would not be drawn at all).
    w("image_match_time")->setTouchEnabled(false);
    // The cancel button stands where the match button stands, and takes no touch while it is hidden.
    w("cancel_matching_btn")->setTouchEnabled(false);
    // All these buttons share onButton, which tells them apart by these same names; a button
    // renamed in the layout must be renamed here and there.
    for (const char* name :
         {"rule_btn", "rank_btn", "season_btn", "division_btn", "honer_shop_btn", "team_setting_btn", "next_reward_btn",
          "search_enemy_btn", "cancel_matching_btn", "day_reward_btn", "week_reward_btn"})
        w<engine::ui::Button>(name)->addTouchEventListener(this, &SkywarView::onButton);
    _sectionIcon = SkywarSectionIcon::create();
    _sectionIcon->setBaseWidget(w("division_btn"), SkywarSectionIcon::Component::Button);
    model::SkywarManager::getInstance().readSkywarData();
}

void SkywarView::open() {
    framework::cclog("天空之役主界面打开");
    _updateShowCountdown(true);
    // Done once, but only after win_base_bg exists; while it is null, the next open tries again.
    // The background gets the inverse of the window's scale: a window at 0.8 gives it 1.25, and
    // the two multiply to 1.
    if (!_restyled && win_base_bg) {
        _restyled = true;
        win_base_bg->loadTexture("swui_bg.png");
        win_base_bg->setScale(1 / scaleX(), 1 / scaleY());
    }
    model::SkywarManager::getInstance().sendSkywarInfoReq();
    model::TeamManager::getInstance().reqTeamAllInfo(model::TeamType::Sky_Battle_Atk);
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::Skywar_Base_Update, {this, &SkywarView::changeContent});
    bus.regist(CmdName::Skywar_Signup_Update, {this, &SkywarView::onMatching});
    bus.regist(CmdName::Skywar_Cancel_Match, {this, &SkywarView::onCancelMatch});
    // Success and failure share one handler, which goes by the flag they carry.
    bus.regist(CmdName::Skywar_Match_Success, {this, &SkywarView::_onMatchResult});
    bus.regist(CmdName::Skywar_Match_Fail, {this, &SkywarView::_onMatchResult});
    bus.regist(CmdName::SKYWAR_REWARD_SUCCESS, {this, &SkywarView::_onRewardSuccess});
    bus.regist(CmdName::BATTLE_RSP_END, {this, &SkywarView::_onBattleStart});
}

void SkywarView::close() {
    framework::cclog("天空之役主界面关闭");
    framework::Notifier::getInstance().remove(CmdName::BATTLE_RSP_END, {this, &SkywarView::_onBattleStart});
    // is_matching is 1 from the match touch until onCancelMatch, so a window closed in between
    // withdraws the signup, even one that is not yet answered.
    if (is_matching == 1) model::SkywarManager::getInstance().sendCancelMatchReq();
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &SkywarView::_onShowPhaseTime});
    timers.removeTimer({this, &SkywarView::_onShowMatchTime});
}

// Redraws the whole window from role_info and the section table. It runs on each
// Skywar_Base_Update, so it must give the right picture from any earlier state.
void SkywarView::changeContent() {
    auto& war = model::SkywarManager::getInstance();
    const auto& role = war.role_info;
    const auto* current = war.getSectionRewardData(role.section_id);
    const auto* next = war.getSectionRewardData(role.section_id + 1);
    // Past the last section there is no next record, so the last one stands in for it. With an
    // empty table next stays null and the reward labels below show 0.
    if (!next && !war.getRewardDataList().empty()) next = &war.getRewardDataList().back();
    w<engine::ui::Label>("mark_label")->setText(std::to_string(role.mark));
    // At the last section the next one is the same: the bar stands full and no points are needed. Without a
    // section record the player holds no section.
    const int from = current ? current->score : 0;
    const int to = next ? next->score : from;
    // With a section from 100 to 300 points and a mark of 150, the share is 50 / 200 = 0.25 and
    // the bar stands at 25. The test on to > from also keeps the division from a zero divisor, and
    // the clamp holds a mark outside the section to the bar's ends.
    double fraction = to > from ? std::clamp(double(role.mark - from) / (to - from), 0.0, 1.0) : 1.0;
    // Comes after the division because an empty table gives from and to both 0, which the line
    // above turns into a full bar.
    if (!current) fraction = 0;
    w<engine::ui::LoadingBar>("score_progress_bar")->setPercent(static_cast<float>(fraction * 100));
    // For a mark of 150 and a next section at 300 this shows 150; a mark beyond the target shows 0
    // and not a negative number.
    w<engine::ui::Label>("next_mark_label")->setText(std::to_string(std::max(0, to - role.mark)));
    w<engine::ui::Label>("total_num_label")->setText(std::to_string(role.total_num));
    w<engine::ui::Label>("win_num_label")->setText(std::to_string(role.win_num));
    w<engine::ui::Label>("loss_num_label")->setText(std::to_string(role.loss_num));
    w<engine::ui::Label>("day_reward_coin_label")->setText(std::to_string(role.day_reward_coin));
    w<engine::ui::Label>("day_reward_battle_point_label")->setText(std::to_string(role.day_reward_battle_point));
    w<engine::ui::Label>("week_reward_coin_label")->setText(std::to_string(role.week_reward_coin));
    w<engine::ui::Label>("week_reward_battle_point_label")->setText(std::to_string(role.week_reward_battle_point));
    // Shows the battles left over the battles allowed: 3 fought of 10 reads "7/10".
    w<engine::ui::Label>("remain_num_label")
        ->setText(std::to_string(role.max_match_num - role.match_num) + "/" + std::to_string(role.max_match_num));
    w<engine::ui::Label>("day_coin_num_next_label")->setText(std::to_string(next ? next->dayGold : 0));
    w<engine::ui::Label>("day_honer_num_next_label")->setText(std::to_string(next ? next->dayPoint : 0));
    w<engine::ui::Label>("week_coin_num_next_label")->setText(std::to_string(next ? next->weekGold : 0));
    w<engine::ui::Label>("week_honer_num_next_label")->setText(std::to_string(next ? next->weekPoint : 0));
    _sectionIcon->setRewardData(current);
    // The claim buttons are switched on here alone; _onRewardSuccess switches one off after a
    // claim, and it stays so until an update says otherwise.
    w<engine::ui::Button>("day_reward_btn")->setEnabled(role.can_pick_day_reward == 1);
    w<engine::ui::Button>("week_reward_btn")->setEnabled(role.can_pick_week_reward == 1);
    // The seconds are copied and counted down locally, and each update sets them afresh. The
    // direct call draws the first value without waiting for the timer and already takes one second
    // off.
    _phaseCountdownTime = war.joinLeftTime;
    _onShowPhaseTime();
    auto& timers = framework::TimerManager::getInstance();
    if (war.joinLeftTime > 0)
        timers.addTimer(1000, {this, &SkywarView::_onShowPhaseTime}, true);
    else
        timers.removeTimer({this, &SkywarView::_onShowPhaseTime});
}

// Draws first and counts afterwards. From 3 the label reads 3, 2, 1, 0; the call that draws 0
// brings the counter to -1 and removes the timer. A negative time is drawn as 0.
void SkywarView::_onShowPhaseTime() {
    w<engine::ui::Label>("cold_time_label")
        ->setText(framework::Helper::sec2TimeStr(std::max<std::int64_t>(0, _phaseCountdownTime)));
    if (--_phaseCountdownTime < 0)
        framework::TimerManager::getInstance().removeTimer({this, &SkywarView::_onShowPhaseTime});
}

// Draws before it counts, so _matchTime is one ahead of the label: after the first call the label
// stands for 0 and the field holds 1.
void SkywarView::_onShowMatchTime() {
    w<engine::ui::Label>("label_match_time")->setText(framework::Helper::sec2TimeStr(_matchTime));
    ++_matchTime;
}

// The phase countdown and the matching clock exclude each other, so one flag sets both plates.
void SkywarView::_updateShowCountdown(bool phase) {
    w("image_phase_cd")->setVisible(phase);
    w("image_match_time")->setVisible(!phase);
}

void SkywarView::playWaitAnim(engine::Node& image) {
    using namespace engine::action;
    // Clears an earlier spin so that a second call does not add another rotation on top of it. It
    // ends other actions on the node as well.
    image.stopAllActions();
    image.runAction(forever(rotateBy(2, 360)));
}

// Puts the window into its waiting look before the server has answered, so the match button cannot
// be touched twice. The poll and the clock do not start here but in onMatching, once the signup
// notice comes.
void SkywarView::starMatching() {
    is_matching = 1;
    w("team_setting_btn")->setVisible(false);
    w("search_enemy_btn")->setVisible(false);
    w("search_enemy_btn")->setTouchEnabled(false);
    auto cancel = w("cancel_matching_btn");
    cancel->setVisible(true);
    cancel->setTouchEnabled(true);
    // Both buttons stand in the same place, so the cancel button is lifted while it is in use;
    // onCancelMatch puts it back to 0.
    cancel->setLocalZOrder(2);
    w("wait_matching_label")->setVisible(true);
    auto spinner = w("wait_matching_img");
    spinner->setVisible(true);
    playWaitAnim(*spinner);
    model::SkywarManager::getInstance().sendSignupReq();
}

// Runs on the signup notice and starts two timers of different pace: the result is asked for every
// 5 seconds while the clock moves every second. onCancelMatch has to remove both.
void SkywarView::onMatching() {
    // Reset ahead of the first draw, or the clock would go on from the previous search.
    _matchTime = 0;
    _updateShowCountdown(false);
    _onShowMatchTime();
    auto& timers = framework::TimerManager::getInstance();
    timers.addTimer(kSkywarPollMs, {this, &SkywarView::requestMatchResult}, true);
    timers.addTimer(1000, {this, &SkywarView::_onShowMatchTime}, true);
}

void SkywarView::requestMatchResult() {
    model::SkywarManager::getInstance().sendMatchResultReq();
}

// Undoes what starMatching and onMatching set up. It serves the cancel notice and also a match
// found, so it only resets the window and sends nothing to the server.
void SkywarView::onCancelMatch() {
    _updateShowCountdown(true);
    is_matching = 0;
    w("team_setting_btn")->setVisible(true);
    w("search_enemy_btn")->setVisible(true);
    w("search_enemy_btn")->setTouchEnabled(true);
    auto cancel = w("cancel_matching_btn");
    cancel->setVisible(false);
    cancel->setTouchEnabled(false);
    cancel->setLocalZOrder(0);
    w("wait_matching_label")->setVisible(false);
    auto spinner = w("wait_matching_img");
    // The spin repeats forever, so it is stopped and not merely hidden.
    spinner->stopAllActions();
    spinner->setVisible(false);
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &SkywarView::requestMatchResult});
    timers.removeTimer({this, &SkywarView::_onShowMatchTime});
}

void SkywarView::_onMatchResult(const bool& matched) {
    if (!matched) {
        framework::Alert::show("匹配失败");
        return;
    }
    // Back to idle before the next window opens: the poll ends, and with is_matching at 0 a later
    // close() sends no cancel request for a match already made.
    onCancelMatch();
    framework::WindowCtrl::getInstance().open(CmdName::Skywar_Match_View);
}

// Asks for the player's data again, as the battle changes the figures shown; changeContent draws
// them when the update notice comes.
void SkywarView::_onBattleStart() {
    model::SkywarManager::getInstance().sendSkywarInfoReq();
}

// A kind other than REWARD_DAY is taken as the weekly reward.
void SkywarView::_onRewardSuccess(const int& kind) {
    w<engine::ui::Button>(kind == SC::REWARD_DAY ? "day_reward_btn" : "week_reward_btn")->setEnabled(false);
}

void SkywarView::onButton(engine::ui::Widget& button, engine::ui::TouchEventType type) {
    // A touch reports several phases; acting on the end alone gives one action for each press.
    if (type != engine::ui::TouchEventType::Ended) return;
    auto& windows = framework::WindowCtrl::getInstance();
    auto& war = model::SkywarManager::getInstance();
    const auto name = button.name();
    if (name == "rule_btn") {
        windows.open(CmdName::Comm_DescPanel, {.title = "天空之役",
                                               .content = SC::RULE(),
                                               .rewardArr = {{.img = "reward_skywar_point.png", .lab = "战勋"},
                                                             {.img = "gold.png", .lab = "金币"},
                                                             {.img = "reward_skillpoint.png", .lab = "技能符文石"}}});
    } else if (name == "rank_btn") {
        windows.open(CmdName::Skywar_Rank_View);
    } else if (name == "season_btn") {
        windows.open(CmdName::Skywar_Season_View);
    } else if (name == "division_btn") {
        windows.open(CmdName::Skywar_Division_View);
    } else if (name == "honer_shop_btn") {
        windows.open(CmdName::Shop_View, {.area = ""});
    } else if (name == "team_setting_btn") {
        windows.open(CmdName::Team_View, {.team_type = static_cast<int>(model::TeamType::Sky_Battle_Atk)});
    } else if (name == "next_reward_btn") {
        // flag, the arrow and the panel change together. A vertical scale of -1 turns the arrow
        // upside down while the panel is open.
        flag = flag == 0 ? 1 : 0;
        button.setScaleY(flag == 1 ? -1.0F : 1.0F);
        w("next_reward_panel")->setVisible(flag == 1);
    } else if (name == "search_enemy_btn") {
        starMatching();
    } else if (name == "cancel_matching_btn") {
        // Only the request goes out here. The window keeps its waiting look and its timers until
        // Skywar_Cancel_Match brings onCancelMatch.
        war.sendCancelMatchReq();
    } else if (name == "day_reward_btn") {
        // The button is not switched off by the touch but by the success notice, so a refused
        // claim leaves it usable.
        war.reqPickReward(SC::REWARD_DAY);
    } else if (name == "week_reward_btn") {
        war.reqPickReward(SC::REWARD_WEEK);
    }
}

// ---- the match found

std::shared_ptr<framework::WindowBase> SkywarMatchView::create() {
    return std::make_shared<SkywarMatchView>();
}

// Builds the card once with empty icons; open() fills them for each opponent. The icons are kept
// as plain widgets, so the casts in open() must name the same classes that are created here.
void SkywarMatchView::init() {
    _layout = engine::ui::loadLayout(kSkywarMatchLayout);
    createUiLayer().addWidget(_layout);
    auto head = widgets::HeadIcon::create();
    head->setPosition(190, 440);
    _layout->addChildWidget(head);
    _head = head;
    _sectionIcon = SkywarSectionIcon::create();
    _sectionIcon->setBaseWidget(_layout->get<engine::ui::Widget>("image_phase_icon"),
                                SkywarSectionIcon::Component::ImageView);
    auto row = _layout->get<engine::ui::Widget>("panel_hero_icon");
    // Each battle position stands in its frame, so that a position without a hero still shows its place.
    framework::ComResMgr::getInstance().loadResByName("ui/hero/hero.plist", "ui/hero/hero.pvr.ccz");
    for (int k = 0; k < 6; ++k) {
        // The positions stand 100 apart, from x = 60 for the first to 560 for the sixth; the pet
        // at 660 takes the seventh place.
        const engine::Vec2 at{60 + 100 * static_cast<float>(k), row->contentSize().height / 2};
        auto frame = engine::ui::ImageView::create("hero_normal_border.png");
        frame->setScale(0.65F);
        frame->setPosition(at);
        frame->setName(base::formatText("hero_frame_%d", k + 1));
        // The frame is added ahead of the icon so that it lies beneath it.
        row->addChildWidget(frame);
        auto icon = widgets::HeroIcon::create();
        icon->setScale(0.65F);
        icon->setPosition(at);
        row->addChildWidget(icon);
        // Index k holds battle position k + 1, and open() relies on this order.
        _heroes.push_back(icon);
    }
    auto pet = PetHeadIcon::create();
    pet->setScale(0.65F);
    pet->setPosition(660, row->contentSize().height / 2);
    row->addChildWidget(pet);
    _pet = pet;
}

void SkywarMatchView::open() {
    auto& war = model::SkywarManager::getInstance();
    // The window holds its own optional, which showColdTime reads again at the end of the
    // countdown; rival below refers into it.
    _targetData = war.getMatchTarget();
    const auto& target = _targetData;
    // Without an opponent the card is not filled and the countdown does not start, so no battle is
    // requested.
    if (!target || !target->roleInfo) return;
    const auto& rival = *target->roleInfo;
    // The card is the opponent's: his face, not the player's own.
    std::static_pointer_cast<widgets::HeadIcon>(_head)->setFaceId(rival.face_id, rival.sex);
    const auto* section = war.getSectionRewardData(target->sectionId);
    _layout->get<engine::ui::Label>("label_name")->setText(rival.role_name);
    _layout->get<engine::ui::Label>("label_level")->setText(base::formatText("Lv.%d", rival.team_lev));
    _sectionIcon->setRewardData(section);
    _layout->get<engine::ui::Label>("label_phase")->setText(section ? section->name : "");
    _layout->get<engine::ui::Label>("label_score")->setText(std::to_string(target->score));
    for (int k = 1; k <= 6; ++k) {
        // battle_data is keyed by position from 1 to 6, not by list index. A missing key passes
        // null for that place, which also has to happen so that an earlier opponent's hero does
        // not stay.
        const auto hero = rival.battle_data.find(k);
        std::static_pointer_cast<widgets::HeroIcon>(_heroes[static_cast<std::size_t>(k - 1)])
            ->setOtherHeroInfo(hero == rival.battle_data.end() ? nullptr : &hero->second, rival.sex);
    }
    auto pet = std::static_pointer_cast<PetHeadIcon>(_pet);
    // A star count of 0 or less means no pet: the star is cleared and the icon hidden.
    pet->setPetStar(rival.pet_star > 0 ? std::optional<int>(rival.pet_star) : std::nullopt);
    pet->setVisible(rival.pet_star > 0);
    // Set on each open, since the last countdown left the counter at -1, where showColdTime
    // returns at once.
    cold_time_num = 5;
    showColdTime();
    framework::TimerManager::getInstance().addTimer(1000, {this, &SkywarMatchView::showColdTime}, true);
}

// Draws the count, takes one off and acts when it falls below 0. From 5 the call in open() draws 5
// and the timer draws 4, 3, 2, 1 and 0, so the battle is asked for on the fifth tick, about 5
// seconds after opening.
void SkywarMatchView::showColdTime() {
    // A call after the end does nothing, so the battle is not requested twice.
    if (cold_time_num < 0) return;
    _layout->get<engine::ui::Label>("label_countdown")->setText(base::formatText("%d秒后进入战斗", cold_time_num));
    if (--cold_time_num >= 0) return;
    framework::TimerManager::getInstance().removeTimer({this, &SkywarMatchView::showColdTime});
    if (_targetData && _targetData->roleInfo)
        model::BattleManager::getInstance().reqBattleStart(model::BattleIDType::SKY_WAR, 1,
                                                           model::TeamType::Sky_Battle_Atk,
                                                           {.roleId = _targetData->roleInfo->role_id});
    // The window closes at the end of the count whether or not a battle could be requested.
    framework::WindowCtrl::getInstance().close(CmdName::Skywar_Match_View);
}

// Stops the count, so a window closed early does not start the battle later.
void SkywarMatchView::close() {
    framework::TimerManager::getInstance().removeTimer({this, &SkywarMatchView::showColdTime});
}

}  // namespace screens

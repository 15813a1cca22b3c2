/*
 * Runs the arena's main window: the player's standing, the cooldown, the opponents and the buttons
 * to related windows. Opening it registers for three arena notifications and asks the server for
 * the current state; the handlers then redraw from ArenaManager, while the window keeps its own
 * count of the cooldown's seconds. A one-second timer lowers that count and returns to the full
 * redraw at zero. The combined button's title and its action are chosen in separate methods from
 * the same conditions, so the two must change together.
 */
#include "screens/arena/ArenaView.h"

#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/arena/ArenaKeys.h"
#include "model/arena/ArenaManager.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/shop/ShopKeys.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamVO.h"
#include "screens/arena/ArenaEnemyItem.h"
#include "screens/arena/ArenaPurchase.h"
#include "widgets/help/HelpKeys.h"

namespace screens {

namespace {

constexpr char kArenaViewLayout[] = "ui/arena/arena_view/arena_view.ExportJson";
constexpr char kArenaSheet[] = "ui/arena/arena_bg.plist";
constexpr char kArenaTexture[] = "ui/arena/arena_bg.pvr.ccz";
constexpr char kArenaRankStrip[] = "ui/digit/bui_stone_blue_num.png";
constexpr engine::Size kArenaDigitCell{20, 26};
constexpr int kNewsTipTag = 2866;
constexpr char kArenaMeritArea[] = "arena";  // the shop's area of arena merits

// Anchored at its left middle, the number keeps its left edge in place and grows to the right as
// digits are added.
std::shared_ptr<engine::ui::DigitLabel> arenaDigitsIn(engine::ui::Widget& anchor) {
    auto label = engine::ui::DigitLabel::create("0", kArenaRankStrip, kArenaDigitCell, U'0');
    label->setAnchorPoint({0, 0.5F});
    label->setPosition(0, anchor.contentSize().height / 2);
    anchor.addChildWidget(label);
    return label;
}

}  // namespace

std::shared_ptr<framework::WindowBase> ArenaView::create() {
    return std::make_shared<ArenaView>();
}

void ArenaView::init() {
    framework::ComResMgr::getInstance().loadResByName(kArenaSheet, kArenaTexture);
    _layout = engine::ui::loadLayout(kArenaViewLayout);
    createUiLayer().addWidget(_layout);
    cold_time_label = _layout->get<engine::ui::Label>("cold_time_label");
    again_battle_txt_label = _layout->get<engine::ui::Label>("again_battle_txt_label");
    remain_num_label = _layout->get<engine::ui::Label>("remain_num_label");
    diamon_num_label = _layout->get<engine::ui::Label>("diamon_num_label");
    diamon_img = _layout->get<engine::ui::Widget>("diamon_img");
    diamon_bg = _layout->get<engine::ui::Widget>("diamon_bg");
    reset_btn = _layout->get<engine::ui::Button>("reset_btn");
    battle_record_btn = _layout->get<engine::ui::Button>("battle_record_btn");
    _rankDigits = arenaDigitsIn(*_layout->get<engine::ui::Widget>("rank_anchor"));
    _bestDigits = arenaDigitsIn(*_layout->get<engine::ui::Widget>("best_anchor"));
    // The anchors are numbered from enemy_1, like the keys of enemy_list, so slot 0 shows entry 1.
    for (std::size_t i = 0; i < enemy_items.size(); ++i) {
        auto anchor = _layout->get<engine::ui::Widget>("enemy_" + std::to_string(i + 1));
        enemy_items[i] = ArenaEnemyItem::create();
        enemy_items[i]->setPosition(anchor->contentSize().width / 2, anchor->contentSize().height / 2);
        anchor->addChildWidget(enemy_items[i]);
    }
    // A fixed price that the texts of the purchase and cooldown boxes repeat; changing it means
    // changing them too.
    diamon_num_label->setText("10");
    for (const char* name :
         {"defend_btn", "rule_desc_btn", "rank_btn", "battle_record_btn", "exch_award_btn", "reset_btn"})
        _layout->get<engine::ui::Button>(name)->addTouchEventListener(this, &ArenaView::onButton);
    if (win_base_bg) win_base_bg->loadTexture("arena_bg.png");
}

void ArenaView::open() {
    // The handlers are registered before the request goes out, so that its answer cannot arrive
    // unheard.
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::Arena_Base_Update, {this, &ArenaView::changeContent});
    bus.regist(CmdName::Arena_init, {this, &ArenaView::initContent});
    bus.regist(CmdName::Arena_Enemy_Update, {this, &ArenaView::updateEnemyHero});
    model::ArenaManager::getInstance().sendArenaInfoReq();
    if (!_backgroundShown && win_base_bg) {
        _backgroundShown = true;
        win_base_bg->loadTexture("arena_bg.png");
        // The inverse scale cancels the window's own: at a scaleX of 1.25 the background gets 0.8
        // and keeps its natural width.
        win_base_bg->setScale(1 / scaleX(), 1 / scaleY());
    }
    checkNewsTips();
}

// Undoes what open and the countdown set up. A timer left running would go on calling tick for a
// closed window, and handlers left registered would go on redrawing it.
void ArenaView::close() {
    for (auto& item : enemy_items)
        item->close();
    framework::TimerManager::getInstance().removeTimer({this, &ArenaView::tick});
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::Arena_Base_Update, {this, &ArenaView::changeContent});
    bus.remove(CmdName::Arena_init, {this, &ArenaView::initContent});
    bus.remove(CmdName::Arena_Enemy_Update, {this, &ArenaView::updateEnemyHero});
    framework::AnimateManager::getInstance()._startGC();
}

void ArenaView::initContent() {
    changeContent();
    updateEnemyHero();
}

// Redraws everything that depends on the cooldown and the remaining challenges, then the standing.
// The seconds left are worked out anew from the server's end time, which also corrects any drift
// of the local countdown.
void ArenaView::changeContent() {
    auto& arena = model::ArenaManager::getInstance();
    cold_time_num = framework::ServerTimerManager::getInstance().getTimeDiff(arena.end_cold_date);
    const bool cooling = cold_time_num > 0;
    for (const auto& widget : std::initializer_list<std::shared_ptr<engine::ui::Widget>>{
             cold_time_label, again_battle_txt_label, diamon_num_label, diamon_img, diamon_bg})
        widget->setVisible(cooling);
    if (cooling) {
        cold_time_label->setText(framework::Helper::sec2TimeStr(cold_time_num));
        framework::TimerManager::getInstance().addTimer(1000, {this, &ArenaView::tick}, true);
        reset_btn->setTitleText("Refresh now");
    } else {
        reset_btn->setTitleText("Refresh");
    }
    // Comes after the cooldown branch because it overrides it: with no challenge left, the price
    // shows even without a cooldown and the title becomes "Purchases". With 0 left and 30 seconds
    // to go, the countdown stays visible beside that title.
    if (arena.remain_num == 0) {
        for (const auto& widget :
             std::initializer_list<std::shared_ptr<engine::ui::Widget>>{diamon_num_label, diamon_img, diamon_bg})
            widget->setVisible(true);
        reset_btn->setTitleText("Purchases");
    }
    changeBaseInfo();
}

// Counts down locally without asking for the server time each second. From 2 it shows 1, then 0,
// and on reaching 0 hands over to changeContent.
void ArenaView::tick() {
    --cold_time_num;
    cold_time_label->setText(framework::Helper::sec2TimeStr(std::max<std::int64_t>(0, cold_time_num)));
    if (cold_time_num <= 0) {
        // Removed before the redraw, because changeContent starts the timer again if the server's
        // end time still lies ahead.
        framework::TimerManager::getInstance().removeTimer({this, &ArenaView::tick});
        changeContent();
    }
}

// Ends with the opponents, so a base update refreshes their cards as well as the numbers.
void ArenaView::changeBaseInfo() {
    auto& arena = model::ArenaManager::getInstance();
    remain_num_label->setText(std::to_string(arena.remain_num) + "/" + std::to_string(arena.total_num));
    _rankDigits->setString(std::to_string(arena.arena_rank));
    _bestDigits->setString(std::to_string(arena.history_rank));
    updateEnemyHero();
}

void ArenaView::updateEnemyHero() {
    auto& arena = model::ArenaManager::getInstance();
    for (std::size_t i = 0; i < enemy_items.size(); ++i) {
        const auto found = arena.enemy_list.find(static_cast<int>(i + 1));
        // A slot whose entry is missing or null is skipped and keeps the opponent it showed
        // before.
        if (found != arena.enemy_list.end() && found->second) enemy_items[i]->setRoleInfo(found->second);
    }
}

void ArenaView::checkNewsTips() {
    const auto& tips = model::CharacterManager::getInstance().getBaseData().getNewsTipList();
    const auto found = tips.find(model::NewTipsEnum::arena);
    // Status 0 means not yet seen; hideNewsTip sets it to 1, so the dot stays away the next time
    // the window opens. A key missing from the list shows no dot.
    if (found != tips.end() && found->second == 0) showNewsTip(model::NewTipsEnum::arena);
}

void ArenaView::showNewsTip(std::string_view key) {
    if (key != model::NewTipsEnum::arena) return;
    // The tag finds a dot made earlier, so repeated calls reuse it instead of stacking new ones on
    // the button.
    auto dot = battle_record_btn->childByTag(kNewsTipTag);
    if (!dot) {
        auto image = engine::ui::ImageView::create("tips_point.png");
        image->setPosition(battle_record_btn->contentSize().width - 10, battle_record_btn->contentSize().height - 10);
        battle_record_btn->addChild(image, 1);
        image->setTag(kNewsTipTag);
        dot = image;
    }
    tipsPointPlayAct(*dot);
}

void ArenaView::hideNewsTip(std::string_view key) {
    if (key != model::NewTipsEnum::arena) return;
    auto dot = battle_record_btn->childByTag(kNewsTipTag);
    // The dot's presence decides whether there is anything to mark as seen: without one, the
    // status stays unchanged and the main screen gets no command.
    if (!dot) return;
    model::CharacterManager::getInstance().getBaseData().setNewsTipStatus(model::NewTipsEnum::arena, 1);
    dot->removeFromParent();
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(model::NewTipsEnum::arena));
}

void ArenaView::tipsPointPlayAct(engine::Node& dot) {
    using namespace engine::action;
    // Stops the previous pulse first, since a reused dot would otherwise run two endless scalings
    // at once. One pulse takes 1.2 seconds, between 1.1 and 0.9 of full size.
    dot.stopAllActions();
    dot.runAction(forever(sequence({scaleTo(0.6, 1.1F), scaleTo(0.6, 0.9F)})));
}

void ArenaView::onButton(engine::ui::Widget& button, engine::ui::TouchEventType type) {
    // Acts on release alone, so that one press does not open a window at each touch phase. The
    // names compared below must match those given listeners in init.
    if (type != engine::ui::TouchEventType::Ended) return;
    auto& windows = framework::WindowCtrl::getInstance();
    const auto name = button.name();
    if (name == "defend_btn") {
        windows.open(CmdName::Team_View, {.team_type = static_cast<int>(model::TeamType::Arena_def)});
    } else if (name == "rule_desc_btn") {
        openRules();
    } else if (name == "rank_btn") {
        windows.open(CmdName::Arena_Rank_View);
    } else if (name == "battle_record_btn") {
        windows.open(CmdName::Arena_Record_View);
        hideNewsTip(model::NewTipsEnum::arena);
    } else if (name == "exch_award_btn") {
        windows.open(CmdName::Shop_View, {.area = kArenaMeritArea});
    } else if (name == "reset_btn") {
        onResetButton();
    }
}

void ArenaView::onResetButton() {
    auto& arena = model::ArenaManager::getInstance();
    // The order matters: with no challenge left, clearing the cooldown would not help, so the
    // purchase comes first. A new list of opponents is requested when challenges remain and no
    // cooldown runs.
    if (arena.remain_num == 0) {
        // Here arena:: means the namespace despite the local variable of that name, because lookup
        // before :: ignores variables.
        arena::offerChallenge();
    } else if (arena::coolingDown()) {
        // No opponent was picked on this path, so confirming clears the cooldown without opening
        // the formation.
        arena::offerCooldownReset("In cooldown, spend 10 diamonds to begin a challenge", std::nullopt);
    } else {
        arena.sendArenaResetReq(model::ArenaHelper::Reset::enemy_list);
    }
}

void ArenaView::openRules() {
    // The prize is worked out from the current rank at each press, so the panel follows rank
    // changes made while the window is open.
    const auto prize = model::ArenaHelper::prizeOfRank(model::ArenaManager::getInstance().arena_rank);
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_DescPanel,
        {.title = "Arena ",
         .content = model::ArenaHelper::rule_txt(),
         .extTitle = prize.line,
         .rewardArr = {{.img = "diamond.png", .lab = "x" + std::to_string(prize.diamonds)},
                       {.img = "reward_arena.png", .lab = "x" + std::to_string(prize.merits)}}});
}

}  // namespace screens

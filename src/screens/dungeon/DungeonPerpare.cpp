/*
 * Fills the stage window from a record that the dungeon manager owns and turns taps into requests.
 * init wires the buttons and notices once; open looks up the record and passes it to update, which
 * keeps the pointer and renders. Requests do not change the window's data themselves: the
 * manager's notices come back through the handlers, which render everything again from the same
 * record. A sweep goes through sweep, for the privilege check, then doSweep, for the stage's own
 * conditions, and its answer arrives in onRaids. Handlers that need a stage return early while
 * none is held.
 */
#include "screens/dungeon/DungeonPerpare.h"

#include <string>

#include "base/Format.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperEnums.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/battle/CombatDataStorage.h"
#include "model/battle/MonsterManager.h"
#include "model/core/MonsterInfo.h"
#include "model/core/VipKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guide/GuideStepReport.h"
#include "model/role/BuyCoinVo.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "model/vip/VipDataProxy.h"
#include "screens/dungeon/DungeonView.h"
#include "screens/guide/GuideDungeon.h"
#include "widgets/ItemIcon.h"
#include "widgets/MonsterIcon.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/tips/ItemInfoPanel.h"
#include "widgets/tips/MonsterInfoPanel.h"

namespace screens {

namespace {

constexpr char kLayout[] = "dungeon/DungeonDesc.ExportJson";
// The comparison is strict, so a maximum of exactly 900000 still counts as limited in this window.
constexpr int kUnlimitedAbove = 900000;
constexpr int kFullStars = 3;
constexpr int kThreeTimes = 3;
constexpr float kRewardScale = 0.8F;
constexpr float kRewardGap = 80;
constexpr float kMonsterGap = 80;
constexpr float kBossGap = 100;
constexpr float kMinionScale = 0.8F;

// Sets both states together, so that a hidden button cannot be tapped. It also enables again a
// button that doSweep has switched off.
void show(const std::shared_ptr<engine::ui::Button>& button, bool shown) {
    button->setVisible(shown);
    button->setEnabled(shown);
}

bool isBoss(int monsterId) {
    const auto* info = model::MonsterManager::getInstance().getBaseInfo(monsterId);
    // A monster without base data counts as an ordinary one and is drawn at the smaller scale.
    if (!info) return false;
    return info->monsterType == static_cast<int>(framework::Helper::monsterType::BOSS) ||
           info->monsterType == static_cast<int>(framework::Helper::monsterType::SUPER_BOSS);
}

// Hands the stage's id and difficulty to the team window, so that it knows which stage its
// "Challenge" button is for.
model::TeamViewParams teamParams(const model::DungeonVO& stage) {
    model::TeamViewParams params;
    params.btnOkTitle = "Challenge";
    params.id = stage._id;
    params.subId = stage._diff;
    return params;
}

}  // namespace

std::shared_ptr<framework::WindowBase> DungeonPerpare::create() {
    return std::make_shared<DungeonPerpare>();
}

void DungeonPerpare::init() {
    model::CombatDataStorage::getInstance().parseConfigData();
    // The battle guide layer listens from now on, so that a story of the stage's battle finds it.
    (void)GuideDungeon::getInstance();
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    // Looks up a button by its name in the layout and binds the tap in one step. The names must
    // match the layout file, as the result is used without a check.
    const auto button = [this](const char* name, void (DungeonPerpare::*method)()) {
        auto found = _layout->get<engine::ui::Button>(name);
        found->onTap(this, method);
        return found;
    };
    _start = button("btn_start", &DungeonPerpare::onStart);
    _radius = button("btn_radius", &DungeonPerpare::sweepOne);
    _radiusThree = button("btn_radius_three", &DungeonPerpare::sweepThree);
    _radiusTen = button("btn_radius_ten", &DungeonPerpare::sweepTen);
    _add = button("btn_add", &DungeonPerpare::onBuy);
    _setting = button("btn_setting", &DungeonPerpare::onSetting);
    _desc = button("btn_desc", &DungeonPerpare::onDesc);
    _title = _layout->get<engine::ui::Label>("lab_title");
    _battleCount = _layout->get<engine::ui::Label>("lab_battlecout");
    _fixBattleCount = _layout->get<engine::ui::Label>("lab_fixbattlecout");
    _phyCost = _layout->get<engine::ui::Label>("lab_phycost");
    _wave = _layout->get<engine::ui::Label>("lab_wave");
    for (int i = 1; i <= kFullStars; ++i)
        _stars.push_back(_layout->get<engine::ui::ImageView>(base::formatText("img_star%d", i)));
    _diffImage = _layout->get<engine::ui::ImageView>("img_diff");
    _rewardRow = _layout->get<engine::ui::Widget>("panel_reward");
    _monsterRow = _layout->get<engine::ui::Widget>("panel_monster");
    // The shade under the panel dims the map to the screen's sides and bottom, which on a screen of another shape
    // lie beyond the window's 960 by 640; its top edge stays under the title.
    if (auto shade = _layout->find("map_shade")) {
        const engine::Rect screen = framework::DisplayUtil::fitScreenRect();
        // The top edge has to be worked out before the move, because setPosition changes the value
        // it is read from. With the shade at 0, 560 high, and a screen starting at -40, the top
        // stays at 560 and the new height becomes 600.
        const float top = shade->position().y + shade->contentSize().height;
        shade->setPosition(screen.origin);
        shade->setContentSize({screen.size.width, top - screen.origin.y});
    }
    // The places from the layout are saved before the first render, since renderButtons moves the
    // single sweep button between them and could not find the way back otherwise.
    _radiusAt = _radius->position();
    _radiusTenAt = _radiusTen->position();

    // A notice can arrive before a stage has been opened; render then finds no record and does
    // nothing.
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::DUNGEON_UPDATE_DESC, {this, &DungeonPerpare::onChanged});
    bus.regist(CmdName::RSP_UPDATE_ROLE_ASSET, {this, &DungeonPerpare::onChanged});
    bus.regist(CmdName::DUNGEON_UPDATE_RAIDS, {this, &DungeonPerpare::onRaids});
    bus.regist(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE, {this, &DungeonPerpare::onScheduleChanged});
}

void DungeonPerpare::open() {
    const auto params = paramsOr<model::DungeonPerpareParams>();
    // The guide forces the first stage open: the player can only go on from here.
    if (close_btn) close_btn->setTouchEnabled(params.isForceView != 1);
    // Hides the map's page turning buttons while the window is open; close shows them again, so
    // the two must stay paired. The map may not exist, as the window can also be opened over other
    // windows.
    if (auto* map = DungeonView::getInstance()) map->setTurnBtnView(false);
    // The lookup may give null for a stage that cannot be reached, which update accepts.
    update(model::DungeonManager::getInstance().getScheduleDungeonData(params.id, params.diff));
    auto& windows = framework::WindowCtrl::getInstance();
    // Looks at the windows open at this moment, so the placement is chosen anew each time the
    // window opens.
    const bool overList = windows.hasOpeningWinByName("FindEqmView") || windows.hasOpeningWinByName("Task_View") ||
                          windows.hasOpeningWinByName("FindSoulGemView");
    containerType = overList ? framework::ContainerType::only_middle : framework::ContainerType::left;
    model::guide::finishStep("open_dungeondesc", {10001, 10202});
}

void DungeonPerpare::close() {
    // Undoes the forced view set in open; otherwise the window would keep a dead close button the
    // next time it is used.
    if (close_btn) close_btn->setTouchEnabled(true);
    // Gives the map back its title, its close button, its page turning and its touch input.
    if (auto* map = DungeonView::getInstance()) {
        map->_setChapterTitle();
        if (map->close_btn) map->close_btn->setTouchEnabled(true);
        map->setTurnBtnView(true);
        map->lockPanel(false);
    }
}

void DungeonPerpare::update(const model::DungeonVO* stage) {
    // Only the pointer is kept, not a copy. That is why a later render shows changed attempts or
    // stars, and also why the record has to stay at its address while the window holds it.
    if (stage) _data = stage;
    render();
}

void DungeonPerpare::render() {
    // Opened for a stage that is not reachable: the window shows what it held before, and nothing to act on.
    if (!_data) return;
    const auto& stage = *_data;
    // The requests send this difficulty together with the record's id, so it must be renewed
    // whenever the record changes; update ensures that by always rendering.
    _currentDiff = stage._diff;
    _title->setText(stage._desc);
    const bool unlimited = stage._maxTimes > kUnlimitedAbove;
    // The word is used for normal stages alone. A stage of another kind shows its numbers however
    // large the maximum, and a limited one shows, for example, "2/5".
    _battleCount->setText(unlimited && stage._type == model::DungeonEnumType::Normal
                              ? std::string("Unlimited")
                              : base::formatText("%d/%d", stage._remainTimes, stage._maxTimes));
    _phyCost->setText(std::to_string(stage._physicalCost));
    const auto definition = model::CombatDataStorage::getInstance().getCombatInitData(stage._id, stage._diff);
    // A stage without a battle definition has no waves to count.
    _wave->setText(definition ? std::to_string(definition->totalWave) : std::string("-"));
    renderRewards();
    renderMonsters();
    renderButtons();
    const bool treasure = stage._type == model::DungeonEnumType::Treasure;
    // A score of 2 shows the stars at index 0 and 1. A treasure stage shows none, whatever its
    // score.
    for (int i = 0; i < kFullStars; ++i)
        _stars[i]->setVisible(!treasure && i < stage._score);
    _diffImage->loadTexture(base::formatText("i18n_dugeno_diff%d.png", _currentDiff));
}

void DungeonPerpare::renderRewards() {
    // Rendering happens on every notice, so the old icons must go first or the new ones would pile
    // up on them.
    for (const auto& icon : _rewardIcons)
        icon->removeFromParent();
    _rewardIcons.clear();
    // Half of a scaled icon, so that the first one begins at the row's left edge. The following
    // ones stand at 80, 160 and so on from there.
    float x = widgets::ItemIcon::half_width * kRewardScale;
    for (const int baseId : _data->_rewardList) {
        auto icon = widgets::ItemIcon::create();
        icon->setBaseId(baseId);
        // The reward list holds item ids without amounts, so each icon stands for one piece.
        icon->setItemNum(1);
        icon->setScale(kRewardScale);
        icon->setPosition(x, _rewardRow->contentSize().height / 2);
        // The tag carries the item id to onRewardTouch, which has nothing else to tell the icons
        // apart.
        icon->getClickImg()->setTag(baseId);
        icon->setTouchEvent({this, &DungeonPerpare::onRewardTouch});
        _rewardRow->addChildWidget(icon);
        _rewardIcons.push_back(icon);
        x += kRewardGap;
    }
}

void DungeonPerpare::renderMonsters() {
    for (const auto& icon : _monsterIcons)
        icon->removeFromParent();
    _monsterIcons.clear();
    float x = widgets::ItemIcon::half_width;
    for (const int monsterId : _data->_monsterList) {
        // Decides three things below: the icon's look, its scale and the room left after it.
        const bool boss = isBoss(monsterId);
        auto icon = widgets::MonsterIcon::create();
        icon->setMonsterId(monsterId);
        icon->setIsBoss(boss);
        icon->setScale(boss ? 1 : kMinionScale);
        icon->setPosition(x, _monsterRow->contentSize().height / 2);
        icon->icon_img->setTag(monsterId);
        icon->setClickEvent({this, &DungeonPerpare::onMonsterTouch});
        _monsterRow->addChildWidget(icon);
        _monsterIcons.push_back(icon);
        // The step depends on the icon just placed. For a minion, a boss and another minion the
        // offsets from the first are 0, 80 and 180.
        x += boss ? kBossGap : kMonsterGap;
    }
}

// Works out which buttons fit the stage. A limited stage with three stars offers one and three
// sweeps at 5 attempts left, one at 2, and buying at 0. An unlimited one with three stars offers
// one and ten. A treasure stage offers none of these, just its rules.
void DungeonPerpare::renderButtons() {
    const auto& stage = *_data;
    const bool treasure = stage._type == model::DungeonEnumType::Treasure;
    const bool unlimited = stage._maxTimes > kUnlimitedAbove;
    const bool threeStars = stage._score == kFullStars;
    bool one = false;
    bool three = false;
    bool ten = false;
    bool buy = false;
    if (!treasure && unlimited) {
        one = threeStars;
        ten = threeStars;
    } else if (!treasure) {
        one = stage._remainTimes >= 1 && threeStars;
        three = one && stage._remainTimes >= kThreeTimes;
        // Buying does not ask for three stars: a player who has not yet earned them can also run
        // out of attempts.
        buy = stage._remainTimes == 0;
    }
    show(_radius, one);
    show(_radiusThree, three);
    show(_radiusTen, ten);
    show(_add, buy);
    show(_desc, treasure);
    // With fewer than three attempts left the single sweep stands where the tenfold one would.
    _radius->setPosition(!unlimited && stage._remainTimes < kThreeTimes ? _radiusTenAt : _radiusAt);
}

// Three and ten sweeps depend on a privilege and continue in doSweep through the callback; a
// single one goes there directly.
void DungeonPerpare::sweep(int count) {
    if (!_data) return;
    if (count == kTenTimes) {
        model::VipDataProxy::getInstance().isCanOpen(model::VipPrivilegeType::DungeonDiff1Dadius,
                                                     {*this, "sweep10", [this] { doSweep(kTenTimes); }});
    } else if (count == kThreeTimes) {
        model::VipDataProxy::getInstance().isCanOpen(model::VipPrivilegeType::DungeonDiff2Dadius,
                                                     {*this, "sweep3", [this] { doSweep(kThreeTimes); }});
    } else {
        doSweep(count);
    }
}

void DungeonPerpare::doSweep(int count) {
    // Checked again because doSweep is also entered from the privilege callback, not just straight
    // from the tap.
    if (!_data) return;
    // The stars are tested before the attempts, so a player who lacks both is told about the
    // stars.
    if (_data->_score < kFullStars) {
        framework::Alert::show("This level can be swept after clearing it with 3 stars");
        return;
    }
    if (count > _data->_remainTimes) {
        framework::Alert::show("Insufficient battle attempts left for this dungeon");
        return;
    }
    const auto& pressed = count == kTenTimes ? _radiusTen : (count == kThreeTimes ? _radiusThree : _radius);
    // Switched off before the request goes out, so that a second tap cannot send it twice. The
    // next render sets the button's state again.
    pressed->setEnabled(false);
    model::DungeonManager::getInstance().reqRaids(_data->_id, _currentDiff, count);
}

void DungeonPerpare::onRaids(const std::optional<model::DungeonRaidsVO>& result) {
    onUpdateRaidsFunc(result);
    // Runs even when the result is empty, because it is what makes the pressed sweep button usable
    // again.
    render();
}

void DungeonPerpare::onUpdateRaidsFunc(const std::optional<model::DungeonRaidsVO>& result) {
    if (!result || !_data) return;
    // The result arrives as const, so a copy is filled in with the stage and difficulty this
    // window shows before it goes to the result window.
    auto shown = *result;
    shown.dungeonId = _data->_id;
    shown.diff = _currentDiff;
    framework::WindowCtrl::getInstance().open(CmdName::Dungeon_Raids_View, shown);
}

void DungeonPerpare::onBuy() {
    if (!_data) return;
    auto& campaign = model::DungeonManager::getInstance();
    const int limit = campaign.getScheduleDungeonDataBuyLimit(_data->_id, _currentDiff);
    auto& windows = framework::WindowCtrl::getInstance();
    const auto toVip = framework::MsgBoxParams{
        .txt = std::string(model::BuyAssetCfg::UpLevelVipTip),
        .okFunc = {*this, "vip", [] { framework::WindowCtrl::getInstance().open(CmdName::Vip_View); }},
        .okBtnName = "View"};
    // With a limit of 2 and 2 already bought, the player is sent to the VIP window instead of
    // being asked to pay. This comes before the attempts are looked at.
    if (limit <= _data->_hasBeenBuyNum) {
        windows.open(CmdName::Comm_MsgBox, toVip);
        return;
    }
    // A reset is offered at zero attempts and not earlier.
    if (_data->_remainTimes != 0) return;
    const int price = campaign.getBuyBattleCost(_data->_id, _currentDiff).value_or(0);
    // Id and difficulty are copied into the callback, so the purchase goes to the stage named when
    // the question was asked, even if the window has moved to another one by the time it is
    // confirmed.
    const int id = _data->_id;
    const int diff = _currentDiff;
    windows.open(CmdName::Comm_MsgBox, {.txt = base::formatText("Spend %d diamonds to reset dungeon attempts?", price),
                                        .okFunc = {*this, "buy", [id, diff] {
                                                       model::DungeonManager::getInstance().requestDungeonBuyBattleNum(
                                                           id, diff);
                                                   }}});
}

void DungeonPerpare::onStart() {
    if (!_data) return;
    // Without heroes in the normal team there is nothing to fight with, so the team window opens
    // for this stage instead of a battle being requested.
    if (model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Normal).empty())
        framework::WindowCtrl::getInstance().open(CmdName::Team_View, teamParams(*_data));
    else
        model::BattleManager::getInstance().reqBattleStart(_data->_id, _currentDiff, model::TeamType::Normal);
}

void DungeonPerpare::onSetting() {
    if (!_data) return;
    // Built before this window closes, so the values no longer depend on it when the team window
    // opens.
    const auto params = teamParams(*_data);
    framework::WindowCtrl::getInstance().close(CmdName::DungeonPerpare);
    framework::WindowCtrl::getInstance().open(CmdName::Team_View, params);
}

void DungeonPerpare::onDesc() {
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_DescPanel,
        widgets::DescPanelParams{
            .title = "Treasure Dungeon",
            .content = std::string(model::DungeonCfg::DescContent),
            .rewardArr = {{"diamond.png", "Diamond"}, {"gold.png", "Gold"}, {"reward_hero_exp.png", "EX potion"}}});
}

// The panel shows while the icon is held. Cancelled must hide it as well, since a touch that ends
// that way brings no Ended, and other touch events leave it as it is.
void DungeonPerpare::onRewardTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began)
        widgets::ItemInfoPanel::show(widget.tag());
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        widgets::ItemInfoPanel::hide();
}

// Works like onRewardTouch, with the monster's id in the tag set by renderMonsters.
void DungeonPerpare::onMonsterTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began)
        widgets::MonsterInfoPanel::show(widget.tag());
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        widgets::MonsterInfoPanel::hide();
}

void DungeonPerpare::onChanged() {
    render();
}

// The notice brings details of the change, but they are not needed: render reads the whole record
// again.
void DungeonPerpare::onScheduleChanged(const model::DungeonScheduleChange& /*change*/) {
    render();
}

}  // namespace screens

/*
 * Runs the town screen: it puts up the buildings, shifts the background layers as the view
 * scrolls, opens a window for a tapped building and hangs dots, badges and clouds on the scene.
 * init loads the layout and starts a build timer; the tick that runs out of records starts the
 * clouds and calls delayAction, which wakes the other features and sends out the first dots.
 * Touches, dots, badges and the guide all find buildings by name in fun_icon_dic, so a request for
 * one that is not up yet does nothing.
 */
#include "screens/town/MainScene.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Random.h"
#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"
#include "framework/Alert.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "framework/effect/AnimateManager.h"
#include "model/chat/ChatNetTask.h"
#include "model/core/ActivateKeys.h"
#include "model/core/GuideKeys.h"
#include "model/core/SdkHelper.h"
#include "model/forge/ForgeKeys.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/gate/ActivateNetTask.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideEventTask.h"
#include "model/guide/GuideLocalReader.h"
#include "model/guide/GuideStepReport.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildNetTask.h"
#include "model/item/HeroHelper.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/notice/NoticeDataProxy.h"
#include "model/reward/RewardDataProxy.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "model/shop/ShopKeys.h"
#include "model/town/MainSceneMgr.h"
#include "model/vip/VipNetTask.h"
#include "screens/town/ColudItem.h"
#include "screens/town/NewsTipPoint.h"
#include "screens/town/SceneItem.h"

namespace screens {

namespace {

namespace act = engine::action;
namespace tips = model::NewTipsEnum;
namespace imgs = model::NewImgEnum;

constexpr char kLayout[] = "ui/main_scene/main_scene.ExportJson";
constexpr char kNewFile[] = "ui/effects_ui/new/new.ExportJson";
// The badge hangs over the top of its building, low enough that the HUD's row of event icons leaves it in view
// wherever the town is scrolled.
constexpr float kBadgeDip = 56;
// In index order: cloud 1 takes its place from the first name, cloud 5 from the last.
constexpr char kCloudNames[5][16] = {"cloud_one_img", "cloud_two_img", "cloud_three_img", "cloud_four_img",
                                     "cloud_five_img"};
constexpr char kNotUnlocked[] = "This feature is not yet unlocked, please stay tuned. ";
constexpr double kPulseSeconds = 0.6;
constexpr float kStillBelow = 0.1F;

// Which building carries each red dot the town shows.
std::string_view tipBuilding(std::string_view key) {
    // A key that is not listed gives an empty name, which showNewsTip and hideNewsTip take as
    // nothing to do. Each building stands here once, so a dot belongs to a single key.
    static const std::vector<std::pair<std::string_view, std::string_view>> table{{tips::lottery, "treasure"},
                                                                                  {tips::mail, "mail"},
                                                                                  {tips::chat, "chat"},
                                                                                  {tips::arena, "arena"},
                                                                                  {tips::mystery, "mystery_trader"},
                                                                                  {tips::guard, "monster_station"},
                                                                                  {tips::guild, "guild"}};
    for (const auto& [k, building] : table)
        if (k == key) return building;
    return {};
}

// Which building carries each "new" badge.
std::string_view imgBuilding(int id) {
    // Several ids can share a building: four lead to the forge and two to the duplicate. They
    // share one badge as well, which is why hideNewsImg asks more before it takes those down.
    switch (id) {
        case imgs::arena:
            return "arena";
        case imgs::guild:
            return "guild";
        case imgs::glory:
            return "honour_road";
        case imgs::tower:
            return "forever_tower";
        case imgs::mystery:
            return "mystery_trader";
        case imgs::dungeon_diff2:
        case imgs::dungeon_diff3:
            return "duplicate";
        case imgs::forge_enchant:
        case imgs::forge_gem:
        case imgs::forge_identity:
        case imgs::forge_upgrade:
            return "forge";
        case imgs::robdungeon:
            return "monster_station";
        default:
            return {};
    }
}

void openWindow(std::string_view key, std::any params = {}) {
    framework::WindowCtrl::getInstance().openByName(key, std::move(params));
}

}  // namespace

std::shared_ptr<MainScene> MainScene::create() {
    auto town = std::make_shared<MainScene>();
    town->init();
    return town;
}

MainScene::~MainScene() {
    // These repeating timers call methods on this object, so they must be gone before it is. A new
    // timer on the town needs its line here too.
    base::guarded("the town's timers", [this] {
        auto& timers = framework::TimerManager::getInstance();
        timers.removeTimer({this, &MainScene::buildTick});
        timers.removeTimer({this, &MainScene::ctrlCloud});
        timers.removeTimer({this, &MainScene::scroll_step});
        timers.removeTimer({this, &MainScene::lotterySchedule});
    });
}

void MainScene::init() {
    const auto& display = framework::DisplayUtil::getInstance();
    const auto scaleX = display.viewScale.x;
    const auto scaleY = display.viewScale.y;
    const auto visible = display.visibleSize;

    // 1. Undo the exact fit's stretch, keeping the left edge on the screen's left edge.
    _node = std::make_shared<engine::Node>();
    _node->setContentSize(visible);
    _node->setAnchorPoint({0.5F, 0.5F});
    _node->setPosition(visible.width / 2, visible.height / 2);
    // For a 1280x720 frame over a visible size of 960x640, the view scales are 1.333 and 1.125 and
    // this factor is 0.84375. A unit across then covers as many pixels as a unit up.
    const float townScale = scaleY / scaleX;
    _node->setScale(townScale, 1);
    // Scaling about the centre pulls the left edge inwards, so the node moves left by half the
    // lost width. In the same example that is 75 units, from 480 to 405; the node is now 810 wide,
    // which puts its left edge at 0.
    _node->setPosition(visible.width / 2 - (display.frameSize.width - visible.width * scaleY) / 2 / scaleX,
                       visible.height / 2);

    // 2. The touch group, the layout and its lock.
    uiLayer = engine::ui::TouchGroup::create();
    _node->addChild(uiLayer);
    widget = engine::ui::loadLayout(kLayout);
    panelLock = widget->get<engine::ui::Widget>("panel_lock");
    setTouchEn(true);

    // 3. The scroll view across the whole town.
    sc_view = engine::ui::ScrollView::create();
    sc_view->setDirection(engine::ui::ScrollDirection::Horizontal);
    sc_view->setTouchEnabled(true);
    // Given in the node's own units, so that the narrowed node still fills the screen: 1280 /
    // 1.125 is about 1138, and times 0.84375 that is the full 960.
    sc_view->setContentSize({display.frameSize.width / scaleY, visible.height});
    sc_view->setInnerContainerSize({kTownWidth, visible.height});
    sc_view->addChildWidget(widget);
    sc_view->addTouchEventListener(this, &MainScene::onScrollTouch);
    uiLayer->addWidget(sc_view);
    const auto layer = [this](std::string_view name) {
        // The x from the layout is kept because scroll_step and enter move the layers later; enter
        // puts them back to it.
        auto node = widget->get<engine::ui::Widget>(name);
        return Layer{node, node->position().x};
    };
    _one = layer("one_bg");
    _two = layer("two_bg");
    _four = layer("four_bg");
    _five = layer("five_bg");

    // 4. and 5. The buildings go up five at a time.
    model::MainSceneMgr::getInstance().readData();
    framework::TimerManager::getInstance().addTimer(kBuildTickMs, {this, &MainScene::buildTick}, true);

    // 6. What features tell the town.
    auto& notifier = framework::Notifier::getInstance();
    // Registered here, ahead of the end of the build, because delayAction sends MAIN_SHOW_NEWS_TIP
    // for the first dots and the town itself is one of the listeners.
    notifier.regist(CmdName::MAIN_SHOW_NEWS_TIP, {this, &MainScene::onShowTip});
    notifier.regist(CmdName::MAIN_HIDE_NEWS_TIP, {this, &MainScene::onHideTip});
    notifier.regist(CmdName::MAIN_SHOW_NEWS_IMG, {this, &MainScene::showNewsImg});
    notifier.regist(CmdName::MAIN_HIDE_NEWS_IMG, {this, &MainScene::hideNewsImg});

    // The guide's targets on the town: three buildings, found when the step comes (they go up a few at a time).
    for (const auto& [target, name] : {std::pair{"forge_view", "forge"}, std::pair{"dungeon_icon", "duplicate"},
                                       std::pair{"treasure_icon", "treasure"}}) {
        _guide.answer(target, [this, name = std::string(name)]() -> std::optional<widgets::GuideSpot> {
            if (auto item = building(name)) return widgets::GuideSpot{item, std::nullopt, {}};
            return std::nullopt;
        });
    }
}

// Puts up to kBuildPerTick buildings in place and ends the build on the first tick that falls
// short. With 12 records the ticks build 5, 5 and 2, and the third one finishes; with 10 the third
// finds none and finishes just the same.
void MainScene::buildTick() {
    auto& records = model::MainSceneMgr::getInstance().scene_info;
    int built = 0;
    for (auto it = records.begin(); it != records.end() && built < kBuildPerTick;) {
        const auto info = it->second;
        auto item = SceneItem::create(info);
        auto host = widget->find(info.name);
        // An item without a host is logged and left off the screen, yet it is still entered in
        // fun_icon_dic, so building() will return it.
        if (!host) {
            framework::cclog("the town has no place for the building %s", info.name);
        } else {
            // Only buildings with a function listen for touches; the rest are scenery.
            if (item->isFunction()) host->addTouchEventListener(this, &MainScene::onBuildingTouch);
            host->addChild(item);
        }
        fun_icon_dic[info.name] = item;
        // erase hands back the next valid iterator, which keeps the loop sound. It also uses the
        // records up, so scene_info has to be read again before another town can be built.
        it = records.erase(it);
        ++built;
    }
    if (built < kBuildPerTick) {
        // The timer goes first, so the steps below run once. By now the buildings are entered in
        // fun_icon_dic, which the dots sent by delayAction depend on.
        framework::TimerManager::getInstance().removeTimer({this, &MainScene::buildTick});
        framework::cclog("Create a Cloud");
        _built = true;
        initCloud();
        delayAction();
    }
}

std::shared_ptr<SceneItem> MainScene::building(std::string_view name) const {
    const auto found = fun_icon_dic.find(name);
    // Null for a name that is unknown or not built yet; callers must check.
    return found == fun_icon_dic.end() ? nullptr : found->second;
}

void MainScene::setVisible(bool flag) {
    _node->setVisible(flag);
}

void MainScene::setTouchEn(bool flag) {
    // The flag is turned round because the panel lies in the way of touches: the town can be
    // touched while the panel cannot.
    panelLock->setTouchEnabled(!flag);
}

void MainScene::enter() {
    // reset also stamps the time, so after each entry these clouds rest their 2 to 4 s before they
    // can drift again.
    for (auto& [index, cloud] : cloud_spr_list)
        cloud->reset();
    for (auto* layer : {&_one, &_two, &_four, &_five})
        layer->node->setPosition(layer->loadedX, layer->node->position().y);
    framework::GameLayerMgr::getInstance().cleanMsgLayer();
    // Brings up dots whose status is still 0; those already hanging are kept and only restart
    // their pulse.
    updateNewsTip();
}

// --- scrolling ----------------------------------------------------------------------------------------------

void MainScene::startScrollStep() {
    // The timer runs only around a scroll: a touch or moveByClient starts it, and scroll_step
    // removes it once the layers have settled.
    framework::TimerManager::getInstance().addTimer(kParallaxTickMs, {this, &MainScene::scroll_step}, true);
}

void MainScene::scroll_step() {
    const float x = sc_view->innerContainerPosition().x;
    // Only an unbroken run of still ticks ends the timer, as one moving tick sets the count back
    // to 0. The count is cleared here so that the next scroll starts a full run.
    if (_stillCount > kStillTicksToStop) {
        _stillCount = 0;
        framework::TimerManager::getInstance().removeTimer({this, &MainScene::scroll_step});
        return;
    }
    // Each layer takes its own share of the scroll. At x = -400 the first goes to -280, the second
    // to 120 left of its loaded place and the fifth to +200, against the scroll. The first and
    // fifth are placed from 0, not from their loaded x.
    const float one = 0.7F * x;
    const float two = _two.loadedX + 0.3F * x;
    const float five = -0.5F * x;
    const bool still = one - _one.node->position().x < kStillBelow && two - _two.node->position().x < kStillBelow &&
                       five - _five.node->position().x < kStillBelow;
    _stillCount = still ? _stillCount + 1 : 0;
    _one.node->setPosition(one, _one.node->position().y);
    _two.node->setPosition(two, _two.node->position().y);
    _five.node->setPosition(five, _five.node->position().y);
}

void MainScene::moveByClient(float percent, float seconds) {
    // A scroll made by code brings no touch to start the parallax, so it is started by hand.
    startScrollStep();
    sc_view->scrollToPercentHorizontal(percent, seconds, true);
}

void MainScene::onScrollTouch(engine::ui::Widget& /*view*/, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began) startScrollStep();
}

// --- buildings ----------------------------------------------------------------------------------------------

void MainScene::onBuildingTouch(engine::ui::Widget& host, engine::ui::TouchEventType type) {
    // The host was looked up by the record's name in buildTick, so its name is also the key of its
    // item.
    auto item = building(host.name());
    if (!item) return;
    using engine::ui::TouchEventType;
    switch (type) {
        case TouchEventType::Began:
            item->setSelect(true);
            item->zoomInIcon();
            _touchStartX = host.touchStartPosition().x;
            // A drag may begin on a building as well as on open ground, so the parallax has to
            // start from here too.
            startScrollStep();
            break;
        case TouchEventType::Moved:
            // Only the look changes here. Whether the building opens depends on how the touch
            // finishes: Ended opens it, Cancelled does not.
            if (std::abs(host.touchEndPosition().x - _touchStartX) > kDragLosesHighlight) {
                item->setSelect(false);
                item->zoomOutIcon();
            }
            break;
        case TouchEventType::Ended:
            item->setSelect(false);
            item->zoomOutIcon();
            openBuilding(item->scene_item_info.name);
            break;
        case TouchEventType::Cancelled:
            item->setSelect(false);
            item->zoomOutIcon();
            break;
    }
}

void MainScene::openBuilding(const std::string& name) {
    // Carries out a tap, by building name; a name without a branch does nothing. Where a feature
    // can still be locked, the branch returns before clearNew, so the badge survives a tap that
    // opened nothing.
    auto& gate = model::ActivateDataProxy::getInstance();
    const auto gated = [&gate](int feature) { return gate.isCanOpen(feature); };
    const auto clearNew = [&gate](int badge) { gate.setEventVoDoneViewNew(badge); };
    if (name == "chat") {
        openWindow("Chat_View");
    } else if (name == "shop") {
        framework::WindowCtrl::getInstance().open(CmdName::Shop_View, {.area = std::string(model::BuyArea::Normal)});
    } else if (name == "mail") {
        openWindow("Mail_View");
    } else if (name == "duplicate") {
        openWindow("Dungeon_View");
        model::guide::finishStep("click_dungeonicon", {10511, 10629, 10814});
    } else if (name == "guild") {
        if (!gated(model::ActivateCfg::Guild)) return;
        // This branch opens no window itself; it only sends the request for the player's guild.
        model::GuildNetTask::getInstance().requestMyGuildInfo();
        clearNew(imgs::guild);
    } else if (name == "forge") {
        // The forge's badge may stand for several ids, so it is not cleared here; hideNewsImg
        // decides when it goes.
        framework::WindowCtrl::getInstance().open(CmdName::EqmExchView,
                                                  {.cur_view_type = model::HeroHelper::forgePanelType::powered});
    } else if (name == "forever_tower") {
        if (!gated(model::ActivateCfg::Tower)) return;
        openWindow("Tower_Scene");
        clearNew(imgs::tower);
    } else if (name == "honour_road") {
        if (!gated(model::ActivateCfg::Glory)) return;
        openWindow("Glory_Scene");
        clearNew(imgs::glory);
    } else if (name == "arena") {
        if (!gated(model::ActivateCfg::Arena)) return;
        openWindow("Arena_View");
        clearNew(imgs::arena);
    } else if (name == "treasure") {
        if (!gated(model::ActivateCfg::Altar)) return;
        openWindow("Lottery_Scene");
        // There is no badge to clear, since imgBuilding leads no id to the treasure.
        model::guide::finishStep("click_treasureicon", {10624});
    } else if (name == "mystery_trader") {
        if (!gated(model::ActivateCfg::Mystery)) return;
        framework::WindowCtrl::getInstance().open(CmdName::Shop_View, {.area = std::string(model::BuyArea::Mystery)});
        clearNew(imgs::mystery);
    } else if (name == "sky_battle") {
        framework::Alert::show(kNotUnlocked);
    } else if (name == "monster_station") {
        if (!gated(model::ActivateCfg::Robdungeon)) return;
        openWindow("RES_CONTEND_GUARD_VIEW", 0);
        clearNew(imgs::robdungeon);
        // Besides taking the dot down, this stores status 1 for it, so the next enter does not
        // bring it back.
        hideNewsTip(std::string(tips::guard));
    }
}

// --- red dots and badges ------------------------------------------------------------------------------------

void MainScene::tipsPointPlayAct(engine::Node& node) {
    // Without the stop, a second call would leave two endless pulses pulling at the same scale.
    // One beat lasts 1.2 s, 0.6 s up to 1.1 and 0.6 s down to 0.9.
    node.stopAllActions();
    node.runAction(act::forever(act::sequence({act::scaleTo(kPulseSeconds, 1.1F), act::scaleTo(kPulseSeconds, 0.9F)})));
}

void MainScene::showNewsTip(const std::string& key) {
    const auto name = tipBuilding(key);
    auto item = name.empty() ? nullptr : building(name);
    if (!item) return;
    // The reference makes an empty entry on first use, filled at once below. A repeated key finds
    // its dot there and only restarts the pulse, so dots do not pile up.
    auto& point = _tipPoints[std::string(name)];
    if (!point) {
        point = NewsTipPoint::create();
        const auto body = item->main_body->contentSize();
        // Near the top right of the body: for one of 200 by 100 the dot sits at 160, 90.
        point->setPosition(body.width * 0.8F, body.height * 0.9F);
        item->addChild(point, 5);
    }
    point->playAct();
    if (key == tips::chat) item->changeAnimState("dongtai");
}

void MainScene::hideNewsTip(const std::string& key) {
    const auto name = tipBuilding(key);
    auto item = name.empty() ? nullptr : building(name);
    if (!item) return;
    // Done before the check for a dot, so the chat building changes its state even when none is
    // hanging.
    if (key == tips::chat) item->changeAnimState("jingzhi");
    const auto found = _tipPoints.find(name);
    if (found == _tipPoints.end() || !found->second) return;
    // Status 1 is written only if a dot was really up; updateNewsTip shows the keys that are at 0.
    model::CharacterManager::getInstance().getBaseData().setNewsTipStatus(key, 1);
    found->second->removeFromParent();
    _tipPoints.erase(found);
}

void MainScene::updateNewsTip() {
    for (const auto& [key, value] : model::CharacterManager::getInstance().getBaseData().getNewsTipList())
        if (value == 0) showNewsTip(key);
}

void MainScene::showNewsImg(const int& id) {
    const auto name = imgBuilding(id);
    auto item = name.empty() ? nullptr : building(name);
    // One badge per building: if forge_gem has put one up, forge_enchant adds no second.
    if (!item || _newImgs.contains(name)) return;
    auto badge = framework::AnimateManager::getInstance().getArmature(kNewFile, "new");
    badge->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    const auto body = item->main_body->contentSize();
    badge->setPosition(body.width / 2, body.height - kBadgeDip);
    // Depth 6 keeps the badge above the red dot, which is added at 5.
    item->addChild(badge, 6);
    _newImgs[std::string(name)] = badge;
}

void MainScene::hideNewsImg(const int& id) {
    const auto name = imgBuilding(id);
    const auto found = name.empty() ? _newImgs.end() : _newImgs.find(name);
    // With no badge on the building the method ends here, and the id is not marked as viewed.
    if (found == _newImgs.end()) return;
    auto& gate = model::ActivateDataProxy::getInstance();
    // Marked before the two questions below, so that they are asked with this id already counted
    // as seen. A shared badge then stays up until the gate lets it go.
    gate.setEventVoDoneViewNew(id);
    const bool forge =
        id == imgs::forge_enchant || id == imgs::forge_gem || id == imgs::forge_identity || id == imgs::forge_upgrade;
    const bool dungeon = id == imgs::dungeon_diff2 || id == imgs::dungeon_diff3;
    if (forge && !gate.isCanHideForgetNew()) return;
    if (dungeon && !gate.isCanHideDungeonNew()) return;
    found->second->removeFromParent();
    _newImgs.erase(found);
}

// --- clouds and schedules -----------------------------------------------------------------------------------

void MainScene::initCloud() {
    for (int index = 1; index <= 5; ++index) {
        auto placeholder = widget->get<engine::ui::Widget>(kCloudNames[index - 1]);
        // The layout's picture only marks the spot; it is hidden and the live cloud takes its
        // position.
        placeholder->setVisible(false);
        auto cloud = ColudItem::create(index);
        cloud->setPosition(placeholder->position().x, placeholder->position().y);
        // Clouds 1, 4 and 5 go in at depth 10 and clouds 2 and 3 at 0, so the first three are
        // drawn over the others in the same layer.
        const bool above = index == 1 || index == 4 || index == 5;
        _four.node->addChild(cloud, above ? 10 : 0);
        cloud_spr_list[index] = cloud;
    }
    framework::TimerManager::getInstance().addTimer(kCloudTickMs, {this, &MainScene::ctrlCloud}, true);
}

void MainScene::ctrlCloud() {
    // The draw may hit a cloud that is drifting or resting. playAct then does nothing and the tick
    // passes without a new cloud, which keeps the sky irregular.
    const int index = static_cast<int>(_random.between(1, 5));
    const auto found = cloud_spr_list.find(index);
    if (found != cloud_spr_list.end()) found->second->playAct();
}

void MainScene::startSchedule() {
    framework::TimerManager::getInstance().addTimer(kScheduleMs, {this, &MainScene::lotterySchedule}, true,
                                                    "town_schedule");
    // Called once by hand, so the first check does not wait for a whole period of the timer.
    lotterySchedule();
}

void MainScene::lotterySchedule() {
    model::LotteryDataProxy::progressSchedule();
    // The tick ends with the expiry of the notices.
    model::NoticeDataProxy::getInstance().checkRemoveNotice();
}

void MainScene::delayAction() {
    auto& notifier = framework::Notifier::getInstance();
    const auto& base = model::CharacterManager::getInstance().getBaseData();
    // The features that run from the first minute: the unlock engine and the HUD's previews, the guide, the VIP
    // replies, the notices and the rewards, and the chest draw's red dot.
    auto& unlocks = model::ActivateEventTask::getInstance();
    // Sent only after unlocks has been fetched, so the unlock engine exists by then. The bare
    // getInstance calls further down likewise serve to bring their objects into being.
    notifier.dispatchCmd(ActivateEvent::InitActivate);
    unlocks.initPerpareItem();
    model::GuideEventTask::getInstance();
    notifier.dispatchCmd(GuideEvent::InitMain);
    model::VipNetTask::getInstance();
    model::NoticeDataProxy::getInstance().checkPopNotice();
    model::RewardDataProxy::getInstance().makeRewardBySvr();
    startSchedule();
    // A player without a gender gets the guide from the gender window.
    if (base.getHasCreateGender() != 0) {
        model::GuideEventTask::getInstance();
        model::GuideLocalReader::getInstance().loadInProxy();
        notifier.dispatchCmd(GuideEvent::InitDungeon);
        model::GuideEventTask::getInstance().initCheckDispMainTutorial();
    }
    model::ChatNetTask::getInstance();
    model::SysSettingMgr::getInstance().initSomeNoticeAfterLogin();
    model::LotteryDataProxy::getInstance().isCanAddOneOffNotice();
    model::GuildDataProxy::progressSchedule();

    // Red dots and icons from the role snapshot.
    const auto newsTips = base.getNewsTipList();
    for (const auto& [key, value] : newsTips)
        if ((key == tips::login_buy_coin) ? value == 1 : value == 0)
            notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, key);
    const auto icons = base.getShowIconList();
    for (const auto& [key, value] : icons)
        if (value == 0) notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_ICON, key);

    // The quindle channel's account binding, reported once per zone on the device.
    auto& sdk = bridge::SdkManager::getInstance();
    // This return leaves the whole method, so a step meant for players on every channel has to go
    // above it.
    if (sdk.getSdkPlatform() != model::SdkHelper::channel::quindle) return;
    auto& global = bridge::Global::getInstance();
    const std::string binding = sdk.getOrderId();
    global.setStringForKey("isbind", binding);
    const std::string zoneKey = std::to_string(model::CharacterManager::getInstance().getLoginData().getZoneId());
    // The zone's number as text is the key of the mark: zone 12 uses "12". atoi gives 0 for an
    // empty or non-numeric binding, so such a value is neither reported nor marked, and a later
    // login can try again.
    if (!global.getStringForKey(zoneKey) && std::atoi(binding.c_str()) == 100) {
        global.setStringForKey(zoneKey, "1");
        global.excSdkFunc(111);
    }
}

}  // namespace screens

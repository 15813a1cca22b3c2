/*
 * Builds the HUD once from a single exported layout, cut into three strips, and then keeps it
 * current from events. Role, VIP and team events lead to setRoleInfo(), which reads the model
 * singletons afresh instead of trusting the event. Feature events carry a string key: the icon
 * events show or hide a button of the left row, the tip events put a dot on a widget or take it
 * off, and both depend on the key tables in this code. The handlers dereference widgets without
 * checking them, so init() creates the widgets first and subscribes afterwards. Two chains of
 * timers, started at the end of init(), drive the energy refresh and the guild schedule.
 */
#include "screens/town/MainUI.h"

#include <algorithm>
#include <string_view>

#include "base/Run.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/FrameworkKeys.h"
#include "framework/LabAtlas.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/Timer.h"
#include "framework/TimerManager.h"
#include "framework/TouchPriority.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/ActivateKeys.h"
#include "model/core/VipKeys.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/guild/GuildDataProxy.h"
#include "model/hero/HeroManager.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemManager.h"
#include "model/quest/TaskManager.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardNetTask.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "screens/role/CheckPhysicalScene.h"
#include "screens/town/MainPerpareActivateItem.h"
#include "screens/town/MainScene.h"
#include "screens/town/NewsTipPoint.h"
#include "widgets/HeadIcon.h"
#include "widgets/banner/ScrollBroad.h"

namespace screens {

namespace {

namespace act = engine::action;
namespace tips = model::NewTipsEnum;

constexpr char kMainUILayout[] = "ui/mainui/mainui.ExportJson";
constexpr engine::Color4 kPale{251, 241, 160};
constexpr engine::Color4 kOrange{255, 177, 9};
constexpr double kSlideSeconds = 0.15;
// Where init() parks the menu before its first opening. Later closings send it to the visible
// height plus kMenuAboveScreen instead.
constexpr float kMenuHiddenY = 800;
constexpr float kMenuAboveScreen = 140;
constexpr int kDelayEventMs = 4000;
constexpr int kGuildScheduleMs = 30000;
// The preview is looked up on the left panel by this tag, which is how a second one replaces the
// first instead of joining it.
constexpr int kPerpareTag = 2488;
// Where the preview of a coming feature stands on the left strip: under the player's head and the event icons, in
// the sky between the tower and the guild hall of the town as it opens, so that it reads as the HUD's own card.
constexpr engine::Vec2 kPerpareAt{144, -148};
constexpr char kRewardGlowFile[] = "ui/effects_ui/kaifuhuodong/kaifuhuodong.ExportJson";
constexpr char kFirstChargeGlowFile[] = "ui/effects_ui/shouchong/shouchong.ExportJson";

// The HUD of this run, held by the run rather than by a global, so that two clients of one process each have
// their own.
class HudOfTheRun : public base::Singleton<HudOfTheRun> {
public:
    // Weak, so the holder does not keep the HUD alive: once its owners let go of it, getInstance()
    // answers null.
    std::weak_ptr<MainUI> hud;

private:
    // Lets the base construct the holder through its private constructor, so nobody else can make
    // a second one.
    friend base::Singleton<HudOfTheRun>;
    HudOfTheRun() = default;
};

// Draws the eye to a changed number: a pause of 0.2 s, a swell to 1.4 times, then back, 0.42 s in
// all. Stopping the node's actions first keeps quick changes from stacking up. The sequence ends
// at scale 1.0 whatever scale the node had before, and it stops other actions of that node too.
void bump(engine::Node& node) {
    node.stopAllActions();
    node.runAction(act::sequence({act::delay(0.2), act::scaleTo(0.12, 1.4F), act::scaleTo(0.1, 1.0F)}));
}

void mainUIOpenWindow(std::string_view key, std::any params = {}) {
    framework::WindowCtrl::getInstance().openByName(key, std::move(params));
}

}  // namespace

// The HUD is entered in the holder before init() runs, so code reached from init() that asks
// getInstance() already finds it. A later create() takes the place of the earlier HUD there.
std::shared_ptr<MainUI> MainUI::create() {
    auto hud = std::make_shared<MainUI>();
    HudOfTheRun::getInstance().hud = hud;
    hud->init();
    return hud;
}

// Searches left, middle, right and returns the first match, so a name used in two strips gives the
// one further left. A panel's own name counts as well as those inside it. Before init() has set
// the panels they are skipped and the answer is null.
std::shared_ptr<engine::ui::Widget> MainUI::find(std::string_view name) const {
    for (const auto& panel : {_leftPanel, _middlePanel, _rightPanel}) {
        if (!panel) continue;
        if (panel->name() == name) return panel;
        if (auto found = panel->find(name)) return found;
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T> MainUI::get(std::string_view name) const {
    // The cast of a null pointer is null, so a missing widget and one of another type both fall
    // through to the left panel. That panel must therefore exist before the first call.
    if (auto found = std::dynamic_pointer_cast<T>(find(name))) return found;
    return _leftPanel->get<T>(name);  // reports the missing widget and stands in for it
}

// Asks hasInstance() first, so that a mere question does not create the holder. Callers must
// expect null before create() and after the HUD is gone.
std::shared_ptr<MainUI> MainUI::getInstance() {
    return HudOfTheRun::hasInstance() ? HudOfTheRun::getInstance().hud.lock() : nullptr;
}

void MainUI::init() {
    // 1. The shared sheets.
    auto& res = framework::ComResMgr::getInstance();
    res.loadRes("ui/common/common.plist", "ui/common/common.pvr.ccz");
    res.loadRes("ui/common/other.plist", "ui/common/other.pvr.ccz");

    // 2. Three strips, each keeping its design proportions on any screen.
    const auto& display = framework::DisplayUtil::getInstance();
    left = engine::ui::TouchGroup::create();
    middle = engine::ui::TouchGroup::create();
    right = engine::ui::TouchGroup::create();
    _layout = engine::ui::loadLayout(kMainUILayout);
    _leftPanel = _layout->get<engine::ui::Widget>("left_panel");
    _middlePanel = _layout->get<engine::ui::Widget>("middle_panel");
    _rightPanel = _layout->get<engine::ui::Widget>("right_panel");
    // Dividing by the view's scale cancels its uneven stretch, leaving min_scale on both axes.
    // With a view scale of 1.5 by 1.2 and a min_scale of 1.2, the panel gets 0.8 by 1.0, and the
    // product is 1.2 each way. The panel must leave the layout's root before its group can take
    // it.
    for (const auto& [panel, group] : {std::pair{_leftPanel, left}, {_middlePanel, middle}, {_rightPanel, right}}) {
        panel->setScale(display.min_scale / display.viewScale.x, display.min_scale / display.viewScale.y);
        panel->removeFromParent();
        group->addWidget(panel);
    }
    middle->setTouchPriority(framework::TouchPriority::middle);
    right->setTouchPriority(framework::TouchPriority::right);

    // 3. The head and the combat power.
    head_icon = widgets::HeadIcon::create();
    head_icon->isShowBg(false);
    head_icon->setScale(0.62F);
    // The head becomes a child of the left panel and takes over the plate's coordinates, so moving
    // the plate in the layout moves the head too.
    const auto plate = _leftPanel->get<engine::ui::Widget>("head_plate")->position();
    head_icon->setPosition(plate.x, plate.y);
    _leftPanel->addChild(head_icon, 10);
    head_icon->setClickEvent({*this, "head", [](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                  if (type == engine::ui::TouchEventType::Ended)
                                      framework::WindowCtrl::getInstance().open(CmdName::Team_View, {.tabar_idx = 1});
                              }});
    auto fcFrame = _leftPanel->get<engine::ui::Widget>("mainui_fx_img");
    fc_num_img = framework::LabAtlas::create("ui/digit/bui_stone_red_num.png", "0", 20, 20, 26, U'0');
    fc_num_img->setScale(0.75F);
    fc_num_img->setAnchorPoint({0.5F, 0.5F});
    fc_num_img->setPosition(fcFrame->contentSize().width / 2 + 10, fcFrame->contentSize().height / 2);
    fcFrame->addChild(fc_num_img);

    // 4. The menu's catcher over the screen and the menu's home; the three menu dots.
    _catcher = _rightPanel->get<engine::ui::Widget>("Panel_176");
    // Undoes the strip's own scale, then doubles the width. In the example of a view scale of 1.5
    // by 1.2 and a min_scale of 1.2, this gives 2.5 by 1.0; times the strip's 0.8 by 1.0, the
    // catcher stands at twice its layout width and its plain height.
    _catcher->setScale(display.viewScale.x / display.min_scale * 2, display.viewScale.y / display.min_scale);
    _catcher->setPosition(_catcher->position().x - 200, _catcher->position().y);
    _menuPanel = _rightPanel->get<engine::ui::Widget>("ImageView_38");
    // Must be read before the next line moves the panel away. It is both the target of the opening
    // slide and the height menuButton() tests for.
    _menuHomeY = _menuPanel->position().y;
    _menuPanel->setPosition(_menuPanel->position().x, kMenuHiddenY);
    _menuPanel->setVisible(false);
    // Puts a hidden dot near the corner of a button, at 85 % of its width and height: 85, 51 on
    // one of 100 by 60. UpdateGreenTipsPoint() decides when it shows.
    const auto dotOn = [this](const char* name) {
        auto host = get(name);
        auto dot = engine::ui::ImageView::create("tips_point.png");
        dot->setPosition(host->contentSize().width * 0.85F, host->contentSize().height * 0.85F);
        dot->setVisible(false);
        host->addChild(dot, 5);
        return dot;
    };
    _heroDot = dotOn("hero_btn");
    _taskDot = dotOn("task_btn");
    _menuDot = dotOn("func_list_btn");

    // 5. The VIP level's digits, centred on its marker.
    panelVip = _leftPanel->get<engine::ui::Widget>("panel_vip");
    // Starts at "0", and setRoleInfo() acts on this text only when the level differs from it.
    labAtlasVip = framework::LabAtlas::create("ui/digit/vip_num.png", "0", 18, 28, 31, U'0');
    labAtlasVip->setAnchorPoint({0.5F, 0.5F});
    labAtlasVip->setScale(0.7F);
    const auto mark = panelVip->get<engine::ui::Widget>("p_1")->position();
    labAtlasVip->setPosition(mark.x, mark.y);
    panelVip->addChild(labAtlasVip);

    // 6. The controls; the event icons start hidden.
    wireControls();
    for (const char* name : {"vip_btn", "activity_btn", "broad_btn", "btn_guild", "btn_firstcharge"})
        _iconList.push_back(_leftPanel->get<engine::ui::Widget>(name));
    // Starts at 1 because the first entry, the VIP button, stays on show; the other four wait for
    // showNewsIcon(). The order of the list is the order of the row on screen.
    for (std::size_t i = 1; i < _iconList.size(); ++i) {
        _iconList[i]->setVisible(false);
        _iconList[i]->setTouchEnabled(false);
    }

    // 7. The role's numbers, the events, the energy clock, the strips' places, and the controller.
    setRoleInfo();
    auto& bus = framework::Notifier::getInstance();
    // Tip and icon events are separate although they share keys: an icon event shows the button
    // itself, a tip event only the dot on it. A feature that wants both has to send both.
    bus.regist(CmdName::MAIN_SHOW_NEWS_TIP, {this, &MainUI::onTip});
    bus.regist(CmdName::MAIN_HIDE_NEWS_TIP, {this, &MainUI::onHideTip});
    bus.regist(CmdName::MAIN_SHOW_NEWS_ICON, {this, &MainUI::onIcon});
    bus.regist(CmdName::MAIN_HIDE_NEWS_ICON, {this, &MainUI::onHideIcon});
    bus.regist(CmdName::RSP_GET_ROLE_INFO, {this, &MainUI::onRoleEvent});
    bus.regist(CmdName::RSP_UPDATE_ROLE_ASSET, {this, &MainUI::onRoleEvent});
    bus.regist(CmdName::CHARACTER_RSP_UPDATE_TEAM, {this, &MainUI::onRoleEvent});
    bus.regist(CmdName::RSP_UPDATE_ROLE_INFO, {this, &MainUI::onRoleEvent});
    bus.regist(CmdName::VIP_INFO_UPDATE, {*this, "vip", [this](const model::VipChange&) { setRoleInfo(); }});
    bus.regist(CmdName::UpdateGreenTipsPoint, {this, &MainUI::onGreen});
    bus.regist(CmdName::UpdateHeadIconSuc, {this, &MainUI::onFace});
    bus.regist(CmdName::Team_Fc_Update, {this, &MainUI::updateTeamFc});
    bus.regist(CmdName::MAIN_SHOW_ACTIVATE_ITEM, {this, &MainUI::showPerpareActivate});
    bus.regist(CmdName::MAIN_HIDE_ACTIVATE_ITEM, {this, &MainUI::hidePerpareActivate});
    bus.regist(CmdName::updateOpenTime, {this, &MainUI::onOpenTime});
    handlePhysicalTimer();
    adjustPos();
    // Passed without the trailing true that the repeating timers below use; delayEvent() itself
    // starts the repeating one.
    framework::TimerManager::getInstance().addTimer(kDelayEventMs, {this, &MainUI::delayEvent});
}

void MainUI::wireControls() {
    // Goes through get(), so a control missing from the layout is reported there instead of
    // crashing here. The handler is registered with the HUD as owner and the widget's name as its
    // key.
    const auto onTap = [this](const char* name, std::function<void()> fn) {
        get(name)->onTap({*this, name, std::move(fn)});
    };
    const auto shop = [] {
        framework::WindowCtrl::getInstance().open(CmdName::Vip_View, {.panel_type = model::VipPanelType::PayInfoPanel});
    };
    onTap("vip_btn", shop);
    onTap("diamon_btn", shop);
    onTap("activity_btn", [] { model::RewardNetTask::getInstance().requestActivityRewardInfo(); });
    onTap("broad_btn", [] { mainUIOpenWindow("Notice_Scene"); });
    onTap("btn_guild", [] { mainUIOpenWindow("Guild_View_FightScene"); });
    onTap("btn_firstcharge", [] { mainUIOpenWindow("Reward_FirstRechargeView"); });
    onTap("gold_btn", [] {
        auto& proxy = model::CharacterDataProxy::getInstance();
        // With the flag at 1 the purchase state is requested first; otherwise the window opens
        // straight away.
        if (proxy.isCanRefresh == 1)
            model::CharacterNetTask::getInstance().requestCheckBuyCoin();
        else
            framework::WindowCtrl::getInstance().open(CmdName::Character_buyCoin);
    });
    onTap("phy_btn", [] { model::CharacterNetTask::getInstance().requestCheckBuyPhysical(); });
    onTap("func_list_btn", [this] { toggleMenu(); });
    // The catcher. toggleMenu() enables it when the menu opens over a window and disables it on
    // closing, so a tap beside the menu then closes it.
    onTap("Panel_176", [this] { toggleMenu(); });
    for (const char* name : {"hero_btn", "backpack_btn", "team_btn", "task_btn", "sprite_btn"})
        onTap(name, [this, key = std::string(name)] { menuButton(key); });
    // The guide's targets on the HUD: the menu button and three of the menu's buttons.
    for (const auto& [target, name] :
         {std::pair{"mainui_drop", "func_list_btn"}, std::pair{"mainui_btnhero", "hero_btn"},
          std::pair{"mainui_btnbag", "backpack_btn"}, std::pair{"mainui_btnsprite", "sprite_btn"}})
        _guide.answer(target, [this, name = std::string(name)]() -> std::optional<widgets::GuideSpot> {
            if (auto widget = find(name)) return widgets::GuideSpot{widget, std::nullopt, {}};
            return std::nullopt;
        });
    get("phy_bg")->addTouchEventListener({*this, "phy_bg", [](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                              if (type == engine::ui::TouchEventType::Began) CheckPhysicalScene::show();
                                              // The energy details show while the finger is down.
                                              // Cancelled has to hide them too, or a finger that
                                              // slides off the widget would leave them standing.
                                              if (type == engine::ui::TouchEventType::Ended ||
                                                  type == engine::ui::TouchEventType::Cancelled)
                                                  CheckPhysicalScene::hide();
                                          }});
}

// Opens the window that belongs to the button and then closes the menu. As the menu is open at
// this point, the final toggleMenu() takes its closing branch.
void MainUI::menuButton(const std::string& key) {
    // _menuOpen turns true as soon as the slide starts, so the flag cannot tell whether the panel
    // has arrived; its height can. A tap that comes too early is dropped whole, without closing
    // the menu.
    if (_menuPanel->position().y != _menuHomeY) return;  // still sliding open
    if (key == "hero_btn") mainUIOpenWindow("Hero_List_View");
    if (key == "backpack_btn") mainUIOpenWindow("BACKPACK_VIEW");
    if (key == "team_btn") framework::WindowCtrl::getInstance().open(CmdName::Team_View);
    if (key == "task_btn") mainUIOpenWindow("Task_View");
    if (key == "sprite_btn") mainUIOpenWindow("Pet_View");
    toggleMenu();
}

void MainUI::toggleMenu() {
    const auto& display = framework::DisplayUtil::getInstance();
    const float x = _menuPanel->position().x;
    // A second tap during a slide cancels it, and the new slide starts from wherever the panel has
    // got to. Without this, two moves would pull at the panel at once.
    _menuPanel->stopAllActions();
    // The panel clips its captions while it slides across the screen's edge (the guide lets its pointer beside
    // one of the buttons out once the panel stands on screen).
    _menuPanel->setClipsChildren(true);
    if (!_menuOpen) {
        _menuPanel->setVisible(true);
        _menuPanel->runAction(act::backOut(act::moveTo(kSlideSeconds, {x, _menuHomeY})));
        // Over the bare town no catcher is laid out, so touches beside the menu still reach the
        // town. It is needed only when a window lies underneath.
        if (framework::WindowCtrl::getInstance().hasWin()) {
            _catcher->setVisible(true);
            _catcher->setTouchEnabled(true);
        }
    } else {
        // The panel is hidden right after this, but the move still matters: the next opening
        // slides in from the height reached here. On a visible height of 640 that is 780. Leaving
        // its home also makes menuButton() refuse taps.
        _menuPanel->runAction(
            act::backOut(act::moveTo(kSlideSeconds, {x, display.visibleSize.height + kMenuAboveScreen})));
        _menuPanel->setVisible(false);
        _catcher->setVisible(false);
        _catcher->setTouchEnabled(false);
    }
    _menuOpen = !_menuOpen;
    // Every step that asks for the menu goes on to one of its buttons: a tap that closed a menu the player had
    // opened already does not end it, or the next pointer would stand on a hidden button.
    if (_menuOpen) model::guide::finishStep("click_btnmenu", {10101, 10302, 10402, 10605, 10703, 10902});
}

// Brings the HUD up to date when it comes on stage: the menu's dots are worked out again, the
// pulses of existing tip dots restarted and the icon row closed up.
void MainUI::enter() {
    widgets::ScrollBroad::getInstance().show();
    model::CharacterDataProxy::getInstance().showGuildPopChat();
    UpdateGreenTipsPoint();
    refreshNewsTipAct();
    sortIcon();
}

void MainUI::adjustPos() {
    const auto& display = framework::DisplayUtil::getInstance();
    const float w = display.frameSize.width;
    const float h = display.frameSize.height;
    const float sx = display.viewScale.x;
    // The width left over is worked out in frame pixels and divided by the view's scale to get the
    // group's units. For a frame 1920 wide with min_scale 1.5 and a view scale of 2, the middle
    // strip goes to (1920 - 922.5) / 2 / 2 = 249.375 and the right one to (1920 - 228) / 2 = 846.
    // The left strip keeps its layout place.
    _middlePanel->setPosition((w - kMiddleWidth * display.min_scale) / 2 / sx, _middlePanel->position().y);
    _rightPanel->setPosition((w - kRightWidth * display.min_scale) / sx, _rightPanel->position().y);
    // Matches these two frame sizes exactly, not the 4:3 shape in general: 1600 by 1200 gets no
    // lift. The 60 is added to the current height, so unlike the horizontal placing this step adds
    // up if it is run again; init() runs it once.
    if ((w == 1024 && h == 768) || (w == 2048 && h == 1536))
        _rightPanel->setPosition(_rightPanel->position().x, _rightPanel->position().y + 60);
}

void MainUI::setLabel(const std::string& name, const std::string& text, bool withBump) {
    auto label = get<engine::ui::Label>(name);
    // The comparison has to come before setText(), or the old text would be gone and no change
    // would ever be seen. An event that leaves the number as it was causes no bump.
    if (withBump && label->text() != text) bump(*label);
    label->setText(text);
}

// One full refresh for all role events, cheap to repeat because numbers bump only when their text
// changes. It needs the labels, the VIP digits, the head and the power digits, so init() calls it
// after creating them.
void MainUI::setRoleInfo() {
    auto& role = model::CharacterManager::getInstance();
    const auto& base = role.getBaseData();
    const auto& assets = role.getAssetData();
    const auto physical = assets.getPhysical();
    const int maximum = model::CharacterDataProxy::getInstance().getLevPhysicalMax();
    setLabel("name_label", base.getName(), false);
    setLabel("diamond_label", std::to_string(assets.getDiamond()), true);
    setLabel("gold_label", std::to_string(assets.getGold()), true);
    setLabel("physical_label", std::to_string(physical), true);
    setLabel("physical_label_max", std::to_string(maximum), false);
    setLabel("team_lv_label", std::to_string(role.getTeamData().getLev()), true);
    const auto vip = std::to_string(base.getVipLv());
    // The marker is made visible only on a change of level, and nothing here hides it again.
    if (vip != labAtlasVip->getString()) {
        bump(*labAtlasVip);
        labAtlasVip->setString(vip);
        panelVip->setVisible(true);
    }
    // At or above the maximum counts as full, since the amount may exceed it: 130 of 120 is
    // orange, 119 is pale. Label_302 follows the colour of the current amount, while the maximum
    // stays pale.
    const bool full = physical >= maximum;
    get<engine::ui::Label>("physical_label")->setTextColor(full ? kOrange : kPale);
    get<engine::ui::Label>("Label_302")->setTextColor(full ? kOrange : kPale);
    get<engine::ui::Label>("physical_label_max")->setTextColor(kPale);
    // Asked each time, not only when the face id changes: the player's own face is drawn by gender, and a new
    // role chooses its gender after the HUD was built. A face already shown is not loaded again.
    head_icon->setFaceId(base.getFaceId());
    updateTeamFc();
}

void MainUI::updateTeamFc() {
    // Worked out anew from the normal formation on each call, so a change of team needs just this
    // and not the whole of setRoleInfo().
    fc_num_img->setString(std::to_string(model::TeamManager::getInstance()._onlyCalcFc(model::TeamType::Normal)));
}

// Takes the face from the event itself, without reading the role data.
void MainUI::onFace(const int& face) {
    head_icon->setFaceId(face);
}

// The menu's own dot is the union of the others, so that a closed menu still shows that something
// waits inside. With quests alone waiting, the quest and menu dots show and the hero dot does not;
// a hero whose gear can be upgraded lights the hero and menu dots.
void MainUI::UpdateGreenTipsPoint() {
    const bool heroes = model::HeroManager::getInstance().isHeroListViewNeedTipsPoint();
    const bool quests = model::TaskManager::getInstance().isNeedTipsPoint();
    const bool gear = !model::ItemManager::getInstance().getCanUpgradeHeroList().empty();
    _heroDot->setVisible(heroes || gear);
    _taskDot->setVisible(quests);
    _menuDot->setVisible(heroes || quests || gear);
    const auto pulse = [](engine::Node& dot, bool on) {
        if (on)
            MainScene::tipsPointPlayAct(dot);
        else
            dot.stopAllActions();
    };
    const bool any = heroes || quests || gear;
    pulse(*_taskDot, any);
    pulse(*_menuDot, any);
    pulse(*_heroDot, heroes || gear);
}

std::shared_ptr<engine::ui::Widget> MainUI::tipWidget(const std::string& key) const {
    // Built once and shared by all calls. The views are not copies, so the texts behind them must
    // last as long as the program, as literals do.
    static const std::map<std::string_view, std::string_view> widgets{
        {tips::mainui_guild_fight, "btn_guild"}, {tips::notice, "broad_btn"},    {tips::task_physical, "func_list_btn"},
        {tips::login_buy_coin, "gold_btn"},      {tips::reward, "activity_btn"}, {tips::vip, "vip_btn"},
        {tips::first_charge, "btn_firstcharge"}};
    const auto found = widgets.find(key);
    // A key without a widget here gives null, and showNewsTip() and hideNewsTip() then do nothing.
    // A new feature key needs an entry in this table before its dot can appear.
    return found == widgets.end() ? nullptr : find(found->second);
}

void MainUI::showNewsTip(const std::string& key) {
    auto host = tipWidget(key);
    if (!host) return;
    // The dot is found again by its tag, so repeated events for one key restart its pulse instead
    // of piling up dots.
    auto point = std::dynamic_pointer_cast<NewsTipPoint>(host->childByTag(NewsTipPoint::kTag));
    if (!point) {
        point = NewsTipPoint::create();
        // The opening week's activity picture is wider: its dot sits further right.
        const bool wide = key == tips::reward && model::RewardDataProxy::getCurActivityBtnRes() == "i18n_activity_btn";
        // On a button 200 wide the dot sits at 190 instead of 160. The place is chosen when the
        // dot is created; a dot already there is not moved.
        const float across = wide ? 0.95F : 0.8F;
        point->setPosition(host->contentSize().width * across, host->contentSize().height * 0.85F);
        host->addChild(point, 5);
    }
    point->playAct();
}

void MainUI::hideNewsTip(const std::string& key) {
    auto host = tipWidget(key);
    if (!host) return;
    // For these two keys the icon goes together with the dot. hideNewsIcon() has no button for the
    // coin key, so there it merely lays out the row again.
    if (key == tips::first_charge || key == tips::login_buy_coin) hideNewsIcon(key);
    if (auto point = host->childByTag(NewsTipPoint::kTag)) {
        // The status is written only if a dot was really there, so hiding a tip that never showed
        // leaves the role's record alone.
        model::CharacterManager::getInstance().getBaseData().setNewsTipStatus(key, 1);
        point->removeFromParent();
    }
}

void MainUI::refreshNewsTipAct() {
    for (const char* name : {"broad_btn", "btn_guild", "activity_btn", "vip_btn", "btn_firstcharge", "gold_btn"})
        if (auto point = std::dynamic_pointer_cast<NewsTipPoint>(get(name)->childByTag(NewsTipPoint::kTag)))
            point->playAct();
}

// Shows the button for a key, refreshes its picture where that varies, and closes up the row at
// the end because the set of visible icons has changed. An unknown key changes no button.
void MainUI::showNewsIcon(const std::string& key) {
    const auto showButton = [this](const char* name) {
        auto button = _leftPanel->get<engine::ui::Button>(name);
        button->setVisible(true);
        button->setTouchEnabled(true);
        return button;
    };
    if (key == tips::notice) showButton("broad_btn");
    if (key == tips::reward) {
        auto button = showButton("activity_btn");
        // The model gives a base name and the two states are suffixes of it: "i18n_activity_btn"
        // loads i18n_activity_btn_up.png and i18n_activity_btn_down.png. Both files must exist for
        // each name it can return.
        const std::string picture = model::RewardDataProxy::getCurActivityBtnRes();
        button->loadTextures(picture + "_up.png", picture + "_down.png");
        // The opening week's picture glows.
        if (picture == "i18n_activity_btn") {
            addGlow(*button, kRewardGlowFile, "kaifuhuodong");
        } else if (auto glow = button->childByTag(kGlowTag)) {
            // The button outlives a change of picture, so a glow left from the earlier one has to
            // be taken off here.
            glow->removeFromParent();
        }
    }
    if (key == tips::mainui_guild_fight) {
        auto button = showButton("btn_guild");
        const std::string& picture = model::GuildDataProxy::getInstance().getCurGuildFightViewRes();
        button->loadTextures(picture + "_up.png", picture + "_down.png");
    }
    if (key == tips::first_charge) addGlow(*showButton("btn_firstcharge"), kFirstChargeGlowFile, "shouchong");
    sortIcon();
}

void MainUI::addGlow(engine::ui::Widget& button, const char* file, const char* name) {
    // Show events may repeat for a button already on screen; the tag keeps it to one glow.
    if (button.childByTag(kGlowTag)) return;
    auto glow = framework::AnimateManager::getInstance().getArmature(file, name);
    // Loops without end, so it stops only when the glow is removed.
    glow->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    glow->setPosition(button.contentSize().width / 2, button.contentSize().height / 2);
    glow->setTag(kGlowTag);
    button.addChild(glow, -1);
}

// Hides the button and turns its touch off, the reverse of showNewsIcon(). A glow stays attached
// to the hidden button, and addGlow() finds it there at the next showing. The VIP key has no
// branch, so that button stays.
void MainUI::hideNewsIcon(const std::string& key) {
    const auto hideButton = [this](const char* name) {
        auto button = _leftPanel->get<engine::ui::Widget>(name);
        button->setVisible(false);
        button->setTouchEnabled(false);
    };
    if (key == tips::notice) hideButton("broad_btn");
    if (key == tips::reward) hideButton("activity_btn");
    if (key == tips::mainui_guild_fight) hideButton("btn_guild");
    if (key == tips::first_charge) hideButton("btn_firstcharge");
    sortIcon();
}

void MainUI::showPerpareActivate(const int& featureId) {
    const auto* record = model::ActivateDataProxy::getInstance().getEventVoById(featureId);
    // An unknown id leaves the preview on show as it is.
    if (!record) return;
    auto item = std::dynamic_pointer_cast<MainPerpareActivateItem>(_leftPanel->childByTag(kPerpareTag));
    if (!item) {
        item = MainPerpareActivateItem::create();
        item->setTag(kPerpareTag);
        item->setPosition(kPerpareAt.x, kPerpareAt.y);
        _leftPanel->addChild(item, 8);
    }
    // Reached for a new item and a reused one alike, which is what makes the last shown feature
    // win.
    item->setData(*record);
}

void MainUI::hidePerpareActivate(const int& /*featureId*/) {
    // The id is not compared: whichever preview stands is removed, and with none there nothing
    // happens.
    if (auto item = _leftPanel->childByTag(kPerpareTag)) item->removeFromParent();
}

// Lays the visible icons side by side from kIconsFromX, keeping their heights. With widths of 80
// and 90 and a hidden icon between them, they stand at 244 and 324, so no gap is left. Run it
// after any change of visibility.
void MainUI::sortIcon() {
    float x = kIconsFromX;
    for (const auto& icon : _iconList) {
        if (!icon->isVisible()) continue;
        icon->setPosition(x, icon->position().y);
        x += icon->contentSize().width;
    }
}

// --- the energy clock ---------------------------------------------------------------------------------------

void MainUI::handlePhysicalTimer() {
    const auto& vo = model::CharacterDataProxy::getInstance().getCheckPhysicalSceneVo();
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    // Elapsed time within the current 360 s step. The remainder is taken twice because C++ gives a
    // negative one when the last time lies ahead of the clock: 800 s gives 80 and a wait of 280,
    // while -50 gives 310 and a wait of 50. An exact multiple gives 0, so the wait runs from 1 to
    // 360 and is never zero.
    const auto elapsed = ((now - vo.lastTime) % kPhysicalStepSeconds + kPhysicalStepSeconds) % kPhysicalStepSeconds;
    const auto countTime = kPhysicalStepSeconds - elapsed;
    // This timer takes seconds, while TimerManager takes milliseconds.
    framework::Timer::getInstance().setTimer(static_cast<double>(countTime), {this, &MainUI::startPhysicalLoop});
}

void MainUI::startPhysicalLoop() {
    // The first step ends at this very moment, so it is refreshed directly; the repeating timer
    // then keeps the same rhythm from here.
    model::CharacterDataProxy::refreshPhysicalTimer();
    framework::TimerManager::getInstance().addTimer(
        kPhysicalStepSeconds * 1000, {*this, "physical", [] { model::CharacterDataProxy::refreshPhysicalTimer(); }},
        true);
}

void MainUI::delayEvent() {
    UpdateGreenTipsPoint();
    // Adds a repeating timer on each call, so delayEvent() is meant to run once per HUD.
    framework::TimerManager::getInstance().addTimer(kGuildScheduleMs, {this, &MainUI::guildSchedule}, true);
}

void MainUI::guildSchedule() {
    model::GuildDataProxy::progressSchedule();
}

}  // namespace screens

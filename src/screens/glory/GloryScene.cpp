/*
 * Runs the station ring window: it builds the ring, passes touches on to AnnularMenu and keeps the
 * station number, name picture and label in step with it. init creates everything once and
 * registers for the model's events; open then either asks the server for the state or draws what
 * the proxy already holds. CB_UPDATE_SCENE leads to update, which sets the ring straight to the
 * current station, while CB_UPDATE_SCENE_AFTER_BATTLE leads to a delayed turn by one. _shown is
 * the number at the front, and whatever moves the ring has to change it too.
 */
#include "screens/glory/GloryScene.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/battle/BattleKeys.h"
#include "model/glory/GloryCfg.h"
#include "model/glory/GloryDataProxy.h"
#include "model/glory/GloryKeys.h"
#include "model/glory/GloryLocalReader.h"
#include "model/glory/GloryNetTask.h"
#include "model/shop/ShopKeys.h"
#include "screens/common/RegistrationOwner.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/list/AnnularMenu.h"

namespace screens {

namespace {

constexpr char kGloryLayout[] = "glory/GlorySkyScene.ExportJson";
constexpr char kGlorySheet[] = "ui/glory/glory.plist";
constexpr char kGloryBackground[] = "ui/glory/glory_bg.jpg";
constexpr char kArenaSheetForGlory[] = "ui/arena/arena_bg.plist";
constexpr char kArenaTextureForGlory[] = "ui/arena/arena_bg.pvr.ccz";
constexpr char kGlowFront[] = "ui/effects_ui/rongyaozhilu_xuanzhong/rongyaozhilu_xuanzhong.ExportJson";
constexpr char kGlowBack[] = "ui/effects_ui/rongyaozhilu_weixuanzhong/rongyaozhilu_weixuanzhong.ExportJson";
// The slot at the front of the ring, counted from 1 like the layout's p_1 to p_12 anchors.
constexpr int kFrontSlot = 4;
constexpr int kGloryStations = 12;
// Scales by slot, not by station, with slot n at index n - 1. Slot 4 is the largest at 1.05, and
// the sizes fall off equally on both sides to 0.55 at slot 10, opposite it.
constexpr std::array<float, 12> kSlotScale{0.8F, 0.92F, 1.01F, 1.05F, 1.01F, 0.92F,
                                           0.8F, 0.65F, 0.58F, 0.55F, 0.58F, 0.65F};
// Stacking order of the glows by slot. init subtracts 14, so the values 6 to 13 become -8 to -1:
// all stay negative, with the front slot's glow topmost among them.
constexpr std::array<int, 12> kGlowDepth{7, 11, 12, 13, 12, 10, 8, 6, 8, 7, 9, 7};
constexpr char kGloryShopArea[] = "glory";  // the shop's area of Sky Altar points

// Set by create and owns nothing; the shared pointer that create returns is what holds the window.
GloryScene* gloryInstance = nullptr;

// Closes the circle for a step of one: 0 becomes 12 and 13 becomes 1. It is no general modulo,
// since every number above 12 gives 1.
int wrapStation(int n) {
    if (n < 1) return kGloryStations;
    if (n > kGloryStations) return 1;
    return n;
}

}  // namespace

std::shared_ptr<framework::WindowBase> GloryScene::create() {
    auto window = std::make_shared<GloryScene>();
    gloryInstance = window.get();
    return window;
}

GloryScene* GloryScene::getInstance() {
    return gloryInstance;
}

void GloryScene::init() {
    auto& res = framework::ComResMgr::getInstance();
    res.loadResByName(kGlorySheet, "ui/glory/glory.pvr.ccz");
    model::GloryLocalReader::getInstance().loadInProxy();
    res.loadOtherRes();
    res.loadResByName(kArenaSheetForGlory, kArenaTextureForGlory);
    _layout = engine::ui::loadLayout(kGloryLayout);
    createUiLayer().addWidget(_layout);
    _layout->setTouchEnabled(true);

    _background = engine::ui::ImageView::create();
    _background->setPosition(480, 320);
    _layout->get<engine::ui::Widget>("panel_bg")->addChildWidget(_background);

    _panelUi = _layout->get<engine::ui::Widget>("panel_ui");
    // The four buttons share one listener, which tells them apart by widget name.
    for (const char* name : {"btn_shop", "btn_desc", "btn_reset", "btn_rank"})
        _panelUi->get<engine::ui::Button>(name)->addTouchEventListener(this, &GloryScene::onButton);
    _labLeft = _panelUi->get<engine::ui::Label>("lab_left");
    _labNow = _layout->get<engine::ui::Label>("lab_nowstation");
    _arrow = _layout->get<engine::ui::Widget>("img_arrow");

    auto& bus = framework::Notifier::getInstance();
    bus.regist(model::GloryEvent::CB_UPDATE_SCENE, {this, &GloryScene::update});
    bus.regist(model::GloryEvent::CB_UPDATE_SCENE_AFTER_BATTLE, {this, &GloryScene::updateAfterBattle});

    std::vector<std::shared_ptr<engine::ui::Widget>> items;
    for (int i = 1; i <= kGloryStations; ++i) {
        auto image = engine::ui::ImageView::create(base::formatText("glory_station%d.png", i));
        image->setTag(i);
        // Anchored at the bottom centre, so a larger scale lets a station grow upwards and
        // sideways while its foot stays in place.
        image->setAnchorPoint({0.5F, 0});
        const auto anchor = _layout->get<engine::ui::Widget>("p_" + std::to_string(i));
        image->setPosition(anchor->position().x, anchor->position().y + 10);
        image->setScale(kSlotScale[static_cast<std::size_t>(i - 1)]);
        _layout->addChildWidget(image);
        _stations[static_cast<std::size_t>(i - 1)] = image;
        // Stations enter the ring in number order, each starting in the slot of its own number;
        // update later brings the current one to the front.
        items.push_back(image);
    }
    _ring = widgets::AnnularMenu::create(items, {830, 360});
    _layout->addChildWidget(_ring);

    _stationName = engine::ui::ImageView::create("i18n_glory_sname1.png");
    _stationName->setPosition(_labNow->position().x, _labNow->position().y + 30);
    _stationName->setLocalZOrder(_labNow->localZOrder());
    _layout->addChildWidget(_stationName);

    auto& animate = framework::AnimateManager::getInstance();
    // The glows belong to the slots and are not handed to the ring, so they stay where they are
    // while the stations move past. Only the front slot gets the other effect.
    for (int i = 1; i <= kGloryStations; ++i) {
        const bool front = i == kFrontSlot;
        auto glow = animate.getArmature(front ? kGlowFront : kGlowBack,
                                        front ? "rongyaozhilu_xuanzhong" : "rongyaozhilu_weixuanzhong");
        const auto anchor = _layout->get<engine::ui::Widget>("p_" + std::to_string(i));
        glow->setPosition(anchor->position());
        glow->setScale(kSlotScale[static_cast<std::size_t>(i - 1)]);
        _layout->addChild(glow, kGlowDepth[static_cast<std::size_t>(i - 1)] - 14);
        glow->getAnimation().play("Animation1");
    }

    _panelUi->setTouchEnabled(true);
    // Drags and taps for the ring are received by this panel, not by the station pictures.
    _panelUi->addTouchEventListener(this, &GloryScene::onTouch);
    _panelLock = _layout->get<engine::ui::Widget>("panel_lock");
    // The lock panel takes touches only until the first update, which switches it off; nothing
    // else in this class switches it on again.
    _panelLock->setTouchEnabled(true);
    // Registered under the registration owner and without capturing the window, so the handling of
    // a battle's end uses none of the window's state.
    bus.regist(CmdName::BATTLE_RSP_END, {RegistrationOwner::getInstance(), "gloryBattleEnd",
                                         [] { model::GloryNetTask::gloryHandleBattleEnd(); }});
}

// The background is loaded here and not in init, because close drops its texture and each
// reopening needs it again.
void GloryScene::open() {
    if (!_backgroundLoaded) {
        _backgroundLoaded = true;
        _background->loadTexture(kGloryBackground);
        auto& display = framework::DisplayUtil::getInstance();
        // The ratio enlarges the picture when the two scales differ: 1.5 and 1.2 give 1.25, and
        // equal scales give 1.
        _background->setScale(display.max_scale / display.min_scale);
    }
    framework::ComResMgr::getInstance().loadResByName(kGlorySheet, "ui/glory/glory.pvr.ccz");
    auto& altar = model::GloryDataProxy::getInstance();
    // Only a value of 1 asks the server; otherwise the window is drawn at once from the proxy's
    // data.
    if (altar.isCanRefresh == 1)
        model::GloryNetTask::getInstance().requestGlorySceneInfo();
    else
        update();
}

// Removing the texture and resetting the flag belong together: with the flag left set, the next
// open would skip loading a background that is no longer in the cache.
void GloryScene::close() {
    _ring->clean();
    engine::Director::getInstance().textures().remove(kGloryBackground);
    _backgroundLoaded = false;
}

void GloryScene::bobArrow() {
    using namespace engine::action;
    // Both update paths start the arrow, so the earlier loop is stopped first; otherwise several
    // would move it at once.
    _arrow->stopAllActions();
    _arrow->runAction(forever(sequence({moveBy(0.8, {0, -10}), moveBy(0.8, {0, 10})})));
}

// Unlocking and the arrow come before the check for data, so the window takes touches even when
// the proxy has no run to show.
void GloryScene::update() {
    _panelLock->setTouchEnabled(false);
    bobArrow();
    auto* run = model::GloryDataProxy::getInstance().getGlorySceneVo();
    if (!run) return;
    _labLeft->setText(base::formatText("Resets left %d", run->leftReset));
    // Keeps the number within 1 to 12, so 0 is shown as 1 and 13 as 12. station() indexes its
    // array with n - 1 and checks nothing itself.
    _shown = std::clamp(run->nowStation, 1, kGloryStations);
    _ring->jumpTo(station(_shown), kFrontSlot);
    _ring->updateClickAble(_shown);
    showStationName();
}

// Reads _shown, so callers change that first. The number is also part of the picture's file name,
// which needs it to be within 1 to 12.
void GloryScene::showStationName() {
    _stationName->loadTexture(base::formatText("i18n_glory_sname%d.png", _shown));
    _labNow->setText(base::formatText("%d/12", _shown));
}

void GloryScene::updateAfterBattle() {
    bobArrow();
    using namespace engine::action;
    // The proxy is read inside the callback, after the delay, so the decision rests on the state
    // at that moment. The sequence runs as an action of the window itself.
    runAction(sequence({delay(0.3), call([this] {
                            auto* run = model::GloryDataProxy::getInstance().getGlorySceneVo();
                            // Nothing turns if the front station is already the current one or
                            // beyond it, as after a battle without progress. With 4 shown and 5
                            // current, the ring turns once and 5 is shown.
                            if (!run || _shown >= run->nowStation) return;
                            _ring->turn(false);
                            _ring->updateClickAble(run->nowStation);
                            _shown = wrapStation(_shown + 1);
                            showStationName();
                        })}));
}

// The ring calls this as a drag passes from one station to the next. Forward means the lower
// number: from 1 it goes to 12, and backward from 12 to 1. This agrees with turn(false) in
// updateAfterBattle, which goes with a step up.
void GloryScene::makeTurn(bool forward) {
    _shown = wrapStation(forward ? _shown - 1 : _shown + 1);
    showStationName();
}

void GloryScene::setVisibleUi(bool visible) {
    _panelUi->setVisible(visible);
}

// The stars stand 20 apart, 20 above the item's origin, and are named img_star1 to img_star3 so
// that they can be found and shown later.
void GloryScene::makeStar(engine::ui::Widget& item) {
    constexpr std::array<engine::Vec2, 3> at{engine::Vec2{-20, 20}, engine::Vec2{0, 20}, engine::Vec2{20, 20}};
    for (int i = 1; i <= 3; ++i) {
        auto star = engine::ui::ImageView::create("golden_star.png");
        star->setScale(0.4F);
        star->setName("img_star" + std::to_string(i));
        star->setPosition(at[static_cast<std::size_t>(i - 1)]);
        star->setVisible(false);
        item.addChildWidget(star);
    }
}

void GloryScene::onTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    // The ring and its stations are children of _layout, so the touch is converted to that node's
    // space before the ring compares positions.
    const auto point = _layout->convertToNodeSpace(
        type == engine::ui::TouchEventType::Began ? _panelUi->touchStartPosition() : _panelUi->touchEndPosition());
    switch (type) {
        case engine::ui::TouchEventType::Began:
            _ring->handleTouchBegan(point.x, point.y);
            break;
        case engine::ui::TouchEventType::Moved:
            _ring->handleTouchMoved(point.x, point.y, [this](bool forward) { makeTurn(forward); });
            break;
        case engine::ui::TouchEventType::Ended:
            // The tag is the station number given to the picture in init, and it becomes the id
            // that the station's window opens with.
            _ring->handleTouchEnded(point.x, point.y, [](int tag) {
                framework::WindowCtrl::getInstance().open(CmdName::Glory_Scene_Enemy, {.id = tag});
            });
            break;
        default:
            break;
    }
}

void GloryScene::onButton(engine::ui::Widget& button, engine::ui::TouchEventType type) {
    // Acts on release only, so one press does not open a window several times.
    if (type != engine::ui::TouchEventType::Ended) return;
    auto& windows = framework::WindowCtrl::getInstance();
    const auto name = button.name();
    if (name == "btn_shop") {
        windows.open(CmdName::Shop_View, {.area = kGloryShopArea});
    } else if (name == "btn_desc") {
        windows.open(CmdName::Comm_DescPanel, {.title = "Star Altar ",
                                               .content = model::GloryCfg::DescContent(),
                                               .rewardArr = {{.img = "gold.png", .lab = "Gold"},
                                                             {.img = "reward_necklace.png", .lab = "Necklace"},
                                                             {.img = "reward_soul.png", .lab = "Soul"}}});
    } else if (name == "btn_reset") {
        auto* run = model::GloryDataProxy::getInstance().getGlorySceneVo();
        // Having no run yet is treated like having no resets left: the player gets the alert and
        // no question is asked.
        if (!run || run->leftReset <= 0) {
            framework::Alert::show("Insufficient Sky Altar resets");
            return;
        }
        windows.open(CmdName::Comm_MsgBox,
                     {.txt = "Are you sure you want to re-challenge Glory Road?",
                      .okFunc = {*this, "reset", [] { model::GloryNetTask::getInstance().requestGloryReset(); }}});
    } else if (name == "btn_rank") {
        windows.open(CmdName::Glory_RankPanel);
    }
}

}  // namespace screens

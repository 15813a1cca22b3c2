/*
 * Runs the chest window: a list of chests on one side and, for the chosen one, a panel with
 * previews, prices and the two draw buttons. The state lives in LotteryDataProxy; a touch on a
 * chest stores the choice there, and update redraws the panel from it. While the window is open, a
 * timer recomputes the free-draw countdowns from server time and redraws the panel and the cells.
 * update also decides whether the single draw is free, and onOne sends what it decided. Commands
 * are registered in init and removed in dispose, so they stay registered while the window is
 * closed; the timer runs from open to close.
 */
#include "screens/lottery/LotteryScene.h"

#include <algorithm>

#include "base/Format.h"
#include "bridge/Global.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/guide/GuideStepReport.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryKeys.h"
#include "model/lottery/LotteryLocalReader.h"
#include "model/lottery/LotteryNetTask.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/RoleKeys.h"
#include "model/shop/MoneyType.h"
#include "screens/lottery/LotteryBox.h"
#include "screens/lottery/LotteryTemplates.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

namespace act = engine::action;
using namespace model::LotteryBoxType;
using namespace model::LotteryBuyType;

constexpr char kLotterySceneLayout[] = "ui/lottery/lotteryScene.ExportJson";
// The stored key that marks the scroll hint as already shown.
constexpr char kNewTypeKey[] = "newLotteryTypeTips";
// The timer's token: open adds the timer under it and close removes it by it.
constexpr char kTick[] = "lottery_tick";
constexpr int kTickMs = 1000;
// The team level from which cell 5 joins the list.
constexpr int kFifthCellLevel = 40;
constexpr float kPreviewGap = 100;
constexpr float kPreviewScale = 0.8F;
constexpr double kSlideGap = 0.1;
constexpr double kSlideSeconds = 0.06;
constexpr engine::Vec2 kTooltipAt{197, 111};
// How far right a cell's content is moved to leave the list.
constexpr float kCellWidth = 558;
constexpr char kBackground[] = "ui/lottery/lottery_bg.jpg";
constexpr char kCircleFile[] = "ui/effects_ui/zhaohuanfazhen_02/zhaohuanfazhen_02.ExportJson";
constexpr char kCircleName[] = "zhaohuanfazhen_02";
constexpr engine::Vec2 kCircleAt{235, 228};

model::LotteryDataProxy& lottery() {
    return model::LotteryDataProxy::getInstance();
}

// The opacity of a blinking hint: up to full in ten steps of 0.1 s, down to 60 per cent and up again.
void blink(engine::ui::Widget& image) {
    // open blinks the same arrow each time, so an earlier blink is ended first; otherwise two
    // would fight over the opacity.
    image.stopAllActions();
    std::vector<engine::ActionPtr> steps;
    // Each fade has no length of its own and sets the opacity at once after its delay; step 5
    // gives 255 * 5 / 10 = 127.
    for (int step = 0; step <= 10; ++step)
        steps.push_back(act::sequence({act::delay(0.1), act::fadeTo(0, static_cast<std::uint8_t>(255 * step / 10))}));
    std::vector<engine::ActionPtr> loop;
    // One round takes 0.8 s; its lowest step, 6, gives an opacity of 153.
    for (const int step : {9, 8, 7, 6, 7, 8, 9, 10})
        loop.push_back(act::sequence({act::delay(0.1), act::fadeTo(0, static_cast<std::uint8_t>(255 * step / 10))}));
    steps.push_back(act::forever(act::sequence(std::move(loop))));
    image.runAction(act::sequence(std::move(steps)));
}

}  // namespace

std::shared_ptr<framework::WindowBase> LotteryScene::create() {
    return std::make_shared<LotteryScene>();
}

void LotteryScene::init() {
    auto& res = framework::ComResMgr::getInstance();
    res.loadResByName("ui/lottery/lottery.plist", "ui/lottery/lottery.pvr.ccz");
    res.loadResWithPlist("ui/lottery/lottery_round.plist");
    res.loadOtherRes();
    _layout = engine::ui::loadLayout(kLotterySceneLayout);
    // The window's own backdrop, over the whole screen behind the layout.
    _background = engine::ui::ImageView::create();
    _background->setPosition({engine::kDesignSize.width / 2, engine::kDesignSize.height / 2});
    addChild(_background, 0);
    createUiLayer().addWidget(_layout);
    // The summoning circle turns behind the chest's panels.
    _circle = framework::AnimateManager::getInstance().getArmature(kCircleFile, kCircleName);
    // The circle is decoration: without its armature the window works the same, and dispose checks
    // for it too.
    if (_circle) {
        _circle->setPosition(kCircleAt);
        _circle->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
        _layout->addChild(_circle, -1);
    }
    lottery_list_view = _layout->get<engine::ui::ListView>("lottery_list_view");
    panel_view = _layout->get<engine::ui::Widget>("panel_view");
    panel_ui = _layout->get<engine::ui::Widget>("panel_ui");
    lab_cost1 = panel_ui->get<engine::ui::Label>("lab_cost1");
    lab_cost2 = panel_ui->get<engine::ui::Label>("lab_cost2");
    auto hint = _layout->get<engine::ui::Widget>("lottery_new_type");
    auto& global = bridge::Global::getInstance();
    // The key is written as soon as the hint is first shown, so the hint does not come back even
    // if the player never scrolls.
    if (!global.getStringForKey(kNewTypeKey)) {
        global.setStringForKey(kNewTypeKey, "done");
        hint->setVisible(true);
        blink(*hint);
    } else {
        hint->setVisible(false);
    }
    auto up = _layout->get<engine::ui::Button>("arrow_up");
    auto down = _layout->get<engine::ui::Button>("arrow_down");
    up->onTap({*this, "up", [this] { lottery_list_view->scrollToTop(0.2); }});
    down->onTap({*this, "down", [this] { lottery_list_view->scrollToBottom(0.2); }});
    lottery_list_view->addEventListener(
        {*this, "scroll", [this, hint, up, down](engine::ui::ScrollView&, engine::ui::ScrollEvent) {
             // Turned round, so that 0 stands for a percentVertical of 100. A percentVertical of
             // 70 gives 30 and shows the up arrow; 20 gives 80 and shows the down arrow. At
             // exactly 0 or 55 the arrows stay as they are.
             const float percent = 100 - lottery_list_view->percentVertical();
             if (percent > 0) {
                 // The first real scroll has served the hint's purpose, so it goes away and its
                 // endless blink is stopped with it.
                 hint->setVisible(false);
                 hint->stopAllActions();
             }
             if (percent > 0 && percent < 55) {
                 up->setVisible(true);
                 down->setVisible(false);
             } else if (percent > 55) {
                 down->setVisible(true);
                 up->setVisible(false);
             }
         }});
    // No chest is chosen yet, so the panels and their draw buttons stay off until showBox.
    panel_view->setEnabled(false);
    panel_ui->setEnabled(false);
    // Has to come before renderBoxList, which builds cells from the proxy's records.
    model::LotteryLocalReader::getInstance().loadInProxy();
    renderBoxList();
    panel_ui->get<engine::ui::Button>("btn_one")->onTap(this, &LotteryScene::onOne);
    panel_ui->get<engine::ui::Button>("btn_ten")->onTap(this, &LotteryScene::onTen);
    // Each pair of command and method here needs its match in dispose.
    auto& notifier = framework::Notifier::getInstance();
    notifier.regist(LotteryEvent::RENDER_UPDATE_SCENE, {this, &LotteryScene::update});
    notifier.regist(LotteryEvent::SHOW_LEFT_PANEL, {this, &LotteryScene::showBox});
    notifier.regist(LotteryEvent::HIDE_LEFT_PANEL, {this, &LotteryScene::hideBox});
    notifier.regist(LotteryEvent::INIT_SCENE, {this, &LotteryScene::playAnimsInto});
    notifier.regist(LotteryEvent::MSG_BOX_CLICK, {this, &LotteryScene::onSelect});
    notifier.regist(LotteryEvent::RENDER_UPDATE_ITEM, {this, &LotteryScene::onRedrawCell});
    // The cell is looked up when the guide asks, because renderBoxList replaces the boxes; a box
    // kept from here would be a stale one.
    _guide.answer("lottery_lotterybox2", [this]() -> std::optional<widgets::GuideSpot> {
        const auto cell = box(2);
        if (!cell) return std::nullopt;
        return widgets::GuideSpot{.container = cell->content()};
    });
    _guide.answer("lottery_buyone1", panel_ui, "btn_one");
    // The return button comes with the window's frame, after this.
    _guide.answer("lottery_btnexit", [this]() -> std::optional<widgets::GuideSpot> {
        if (!close_btn) return std::nullopt;
        return widgets::GuideSpot{close_btn, std::nullopt, {}};
    });
}

void LotteryScene::open() {
    // Asks for the draws' state; the rest of open does not use an answer and draws from what the
    // proxy holds.
    model::LotteryNetTask::getInstance().requestLotteryInfo();
    framework::TimerManager::getInstance().addTimer(kTickMs, {this, &LotteryScene::progressSchedule}, true, kTick);
    _background->loadTexture(kBackground);
    auto& display = framework::DisplayUtil::getInstance();
    // The ratio of the larger screen scale to the smaller: 1.2 against 1.0 enlarges the picture by
    // 1.2, and equal scales leave it at its own size.
    _background->setScale(display.max_scale / display.min_scale);
    panel_view->setEnabled(false);
    panel_ui->setEnabled(false);
    auto down = _layout->get<engine::ui::Widget>("arrow_down");
    down->setVisible(true);
    blink(*down);
    // Built anew on each open, so a team level gained since the last one counts.
    renderBoxList();
    _guide.showLazy();
}

void LotteryScene::close() {
    // Without this the tick would go on recomputing and redrawing for a closed window.
    framework::TimerManager::getInstance().removeTimerWithToken(kTick);
    panel_view->setEnabled(false);
    panel_ui->setEnabled(false);
    model::guide::finishStep("click_lottery_exit", {10628});
    // The backdrop's texture is dropped while the window is closed; open loads it again.
    engine::Director::getInstance().textures().remove(kBackground);
}

void LotteryScene::dispose() {
    // The circle is taken off the layout and its reference released before its file's data is
    // cleared.
    if (_circle) {
        _circle->removeFromParent();
        _circle.reset();
        framework::AnimateManager::getInstance().clear(kCircleFile);
    }
    clearBoxList();
    auto& notifier = framework::Notifier::getInstance();
    // These mirror the registrations in init. One left out would leave a handler bound to a window
    // that is gone.
    notifier.remove(LotteryEvent::RENDER_UPDATE_SCENE, {this, &LotteryScene::update});
    notifier.remove(LotteryEvent::SHOW_LEFT_PANEL, {this, &LotteryScene::showBox});
    notifier.remove(LotteryEvent::HIDE_LEFT_PANEL, {this, &LotteryScene::hideBox});
    notifier.remove(LotteryEvent::INIT_SCENE, {this, &LotteryScene::playAnimsInto});
    notifier.remove(LotteryEvent::MSG_BOX_CLICK, {this, &LotteryScene::onSelect});
    notifier.remove(LotteryEvent::RENDER_UPDATE_ITEM, {this, &LotteryScene::onRedrawCell});
}

void LotteryScene::clearBoxList() {
    _boxes.clear();
}

// Cells 1 and 2 are the ones whose countdown progressSchedule changes, so the others need no
// redraw on a tick.
void LotteryScene::scheduleBoxs() {
    onRedrawCell(1);
    onRedrawCell(2);
}

// Slides the cells out one after another. A slide lasts 0.06 s and the next starts 0.1 s after the
// last, so they don't overlap.
void LotteryScene::playAnimsOut() {
    std::vector<engine::ActionPtr> steps;
    for (const int cell : {1, 2, 3, 4}) {
        steps.push_back(act::call([this, cell] {
            // Looked up when its turn comes, since the list may have been rebuilt in the meantime;
            // a missing cell is passed over and its delay still runs.
            if (auto shown = box(cell)) shown->content()->runAction(act::moveTo(kSlideSeconds, {kCellWidth, 0}));
        }));
        steps.push_back(act::delay(kSlideGap));
    }
    runAction(act::sequence(std::move(steps)));
}

void LotteryScene::panelScrol() {}

// A pop-in: from 0.3 up to 1.1 and back to 1, with the callback run at the end, 0.22 s after the
// start.
void LotteryScene::playAnimIntoWithPanel(const std::shared_ptr<engine::ui::Widget>& panel,
                                         base::Callback<void()> then) {
    panel->setScale(0.3F);
    panel->runAction(act::sequence({act::scaleTo(0.12, 1.1F), act::scaleTo(0.1, 1), act::call([then] { then(); })}));
}

// Returns null for a cell that has no box, so callers must check.
std::shared_ptr<LotteryBox> LotteryScene::box(int cell) const {
    const auto found = _boxes.find(cell);
    return found == _boxes.end() ? nullptr : found->second;
}

// Makes a box for each of cells 1 to 6 that has a record, then lists a part of them. Cell 3 is
// left out of the list, and cell 5 below level 40: at level 39 the list holds 1, 2, 4 and 6. The
// unlisted boxes still sit in the map, where box finds them.
void LotteryScene::renderBoxList() {
    // The list and the map are emptied together, so neither keeps boxes that the other has lost.
    lottery_list_view->removeAllItems();
    _boxes.clear();
    for (int cell = 1; cell <= 6; ++cell)
        if (const auto* record = lottery().getBoxViewVoById(cell))
            _boxes[cell] = LotteryBox::create(*record, *LotteryTemplates::getInstance().getLotteryBoxWidget());
    const int level = model::CharacterDataProxy::getInstance().getTeamLev();
    for (const int cell : {1, 2, 4, 5, 6}) {
        if (cell == 5 && level < kFifthCellLevel) continue;
        if (auto shown = box(cell)) lottery_list_view->pushBackItem(shown);
    }
}

void LotteryScene::playAnimsInto() {
    // All four are moved out first; otherwise the later ones would stand in place, jump away and
    // slide back when their turn came.
    for (const int cell : {1, 2, 3, 4})
        if (auto shown = box(cell)) shown->content()->setPositionX(558);
    std::vector<engine::ActionPtr> steps{act::delay(kSlideGap)};
    for (const int cell : {1, 2, 3, 4}) {
        steps.push_back(act::call([this, cell] {
            if (auto shown = box(cell)) shown->playAnimInto();
        }));
        steps.push_back(act::delay(kSlideGap));
    }
    runAction(act::sequence(std::move(steps)));
}

void LotteryScene::onSelect(const int& cell) {
    // Goes through the whole map, so the frame of the chest chosen before is put back in the same
    // pass.
    for (const auto& [id, shown] : _boxes)
        shown->setSelected(id == cell);
    // Stored before the commands go out, because update reads the choice from here.
    lottery().getLotterySceneVo().choiceType = cell;
    framework::Notifier::getInstance().dispatchCmd(LotteryEvent::RENDER_UPDATE_SCENE);
    framework::Notifier::getInstance().dispatchCmd(LotteryEvent::SHOW_LEFT_PANEL);
    if (cell == 2) model::guide::finishStep("click_lotterybox2", {10625});
}

void LotteryScene::onRedrawCell(const int& cell) {
    const auto* record = lottery().getBoxViewVoById(cell);
    // A cell without a box or without a record is left alone.
    if (auto shown = box(cell); shown && record) shown->update(*record);
}

void LotteryScene::showBox() {
    panel_view->setEnabled(true);
    panel_view->setVisible(true);
    // The draw buttons' panel waits until the pop-in of panel_view has ended, so no draw can be
    // sent while the panel is still moving.
    panel_ui->setEnabled(false);
    playAnimIntoWithPanel(panel_view, {*this, "panel_ui", [this] {
                                           panel_ui->setEnabled(true);
                                           panel_ui->setVisible(true);
                                       }});
}

void LotteryScene::hideBox() {
    panel_view->setEnabled(false);
    panel_ui->setEnabled(false);
}

// Redraws the right-hand data of the chosen chest: both prices, the free state, the badges and the
// previews. It runs on each tick as well as on a choice, so it must be cheap to repeat and
// harmless when nothing is chosen.
void LotteryScene::update() {
    auto& data = lottery();
    const int chosen = data.getLotterySceneVo().choiceType;
    const auto* cell = data.getBoxViewVoById(chosen);
    // A choice of 0 means that no chest has been touched yet, which is the usual case for the
    // first ticks.
    if (chosen == 0 || cell == nullptr) return;
    const auto* row = data.getBoxVoById(cell->boxId);
    const int kind = row ? row->type : 0;
    // The chosen cell gives the kind, and the kind with the draw size gives the price row; the
    // single and the ten draw may so differ in currency.
    const auto* one = data.getBoxVoByKind(kind, BuyOne);
    const auto* ten = data.getBoxVoByKind(kind, BuyTen);
    const auto unit = [](const model::LotteryBoxVo* price) {
        return price && price->currency == model::MoneyType::Diamond ? "diamond.png" : "gold.png";
    };
    lab_cost1->setText(std::to_string(one ? one->cost : 0));
    lab_cost2->setText(std::to_string(ten ? ten->cost : 0));
    panel_ui->get<engine::ui::ImageView>("img_unit1")->loadTexture(unit(one));
    panel_ui->get<engine::ui::ImageView>("img_unit2")->loadTexture(unit(ten));
    // Copper is free when a free use is left and its wait is over; Gold needs just the wait to be
    // over. Copper with 2 of 5 uses taken and 30 still to wait is paid; once the wait reaches 0 it
    // is free.
    if ((cell->freeUse < cell->freeMax || kind == Gold) && cell->lastFreeTime <= 0 &&
        (kind == Copper || kind == Gold)) {
        _oneBuyType = BuyOneFree;
        lab_cost1->setText("Free");
    } else {
        // Set back on every update, because _oneBuyType would otherwise keep the free kind of a
        // chest chosen earlier.
        _oneBuyType = BuyOne;
    }
    auto onetype = panel_ui->get<engine::ui::ImageView>("img_onetype");
    // Shown before the first purchase, except for Eqmuip and Rare.
    onetype->setVisible(cell->isFirstBuy == 0 && kind != Eqmuip && kind != Rare);
    if (onetype->isVisible())
        onetype->loadTexture(base::formatText("i18n_lottery_onetype%d.png", std::clamp(kind, 1, 3)));
    auto tentype = panel_ui->get<engine::ui::ImageView>("img_tentype");
    // The ten-draw badge does not depend on the first purchase, and its pictures go up to 4, one
    // more than those of the single draw.
    tentype->setVisible(kind != Rare);
    if (tentype->isVisible())
        tentype->loadTexture(base::formatText("i18n_lottery_tentype%d.png", std::clamp(kind, 1, 4)));

    // The icons leave the panel but stay in _previewIcons, so the next tick can put the same ones
    // back instead of making new ones.
    for (const auto& icon : _shownPreview)
        icon->removeFromParent(false);
    _shownPreview.clear();
    const auto anchor = panel_view->get<engine::ui::Widget>("p_1")->position();
    // At most four previews are shown.
    for (std::size_t i = 0; i < cell->rewards.size() && i < 4; ++i) {
        // The key joins the place and the chest: the second preview of chest 1 is reward_2_1. Each
        // chest so has its own icons, built when it is first shown.
        const std::string key = base::formatText("reward_%d_%d", static_cast<int>(i + 1), chosen);
        auto& icon = _previewIcons[key];
        if (!icon) {
            icon = widgets::ItemIcon::create();
            icon->setBaseId(std::atoi(cell->rewards[i].c_str()));
            icon->setItemNum(1);
            icon->setScale(kPreviewScale);
            icon->setPosition(anchor.x + kPreviewGap * static_cast<float>(i), anchor.y);
            // Held, the preview tells what the item is.
            const int baseId = std::atoi(cell->rewards[i].c_str());
            icon->setTouchEvent({*this, key, [baseId](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                     if (type == engine::ui::TouchEventType::Began) {
                                         widgets::ItemInfoPanel::show(baseId, kTooltipAt);
                                     } else if (type == engine::ui::TouchEventType::Ended ||
                                                type == engine::ui::TouchEventType::Cancelled) {
                                         // Hidden on a cancelled touch too, or the tooltip would
                                         // stay up after the finger is dragged away.
                                         widgets::ItemInfoPanel::hide();
                                     }
                                 }});
        }
        panel_view->addChildWidget(icon);
        _shownPreview.push_back(icon);
    }
}

// Works out the time left for the two cells with free draws, writes it into their records and
// redraws. The records are changed in place, so update and the cells read the same numbers.
void LotteryScene::progressSchedule() {
    auto& data = lottery();
    const std::int64_t now = framework::ServerTimerManager::getInstance().getCurTime();
    for (const auto& [cellId, period] :
         {std::pair{1, model::kBronzeFreePeriod}, std::pair{2, model::kGoldFreePeriod}}) {
        auto* cell = data.getBoxViewVoById(cellId);
        if (cell == nullptr) continue;
        // With the free draws used up there is nothing to wait for, so the record keeps its last
        // value.
        if (cellId == 1 && cell->freeUse >= cell->freeMax) continue;
        // No start time means that no wait is running, so the draw counts as ready.
        if (cell->startFreeTime == 0) {
            cell->lastFreeTime = 0;
            continue;
        }
        // Measured from the start time rather than counted down tick by tick, so a late or missed
        // tick does no harm. A period of 600 with 200 gone leaves 400.
        const std::int64_t left = period - (now - cell->startFreeTime);
        if (left < 0) {
            if (cell->lastFreeTime > 0)
                framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP,
                                                               std::string(model::NewTipsEnum::lottery));
            // With the value at 0, the ticks after this one do not send the notice again.
            cell->lastFreeTime = 0;
        } else {
            cell->lastFreeTime = left;
        }
    }
    // Both come after the loop, as they show the times it has just written.
    update();
    scheduleBoxs();
}

// Opens the question and returns at once; the draw is sent from okFunc if the player agrees. The
// cost is used for the text alone, and the request carries the chest kind and the draw kind,
// captured by value.
void LotteryScene::confirmDraw(const std::string& cost, int boxType, int buyType) {
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_MsgBox, {.txt = base::formatText("Buy the chest for %s Diamonds,\n confirm?", cost.c_str()),
                               .okFunc = {*this, "draw", [boxType, buyType] {
                                              model::LotteryNetTask::getInstance().requestBuyLotteryBox(boxType,
                                                                                                        buyType);
                                          }}});
}

void LotteryScene::onOne() {
    auto& data = lottery();
    const auto* cell = data.getBoxViewVoById(data.getLotterySceneVo().choiceType);
    if (cell == nullptr) return;
    const auto* row = data.getBoxVoById(cell->boxId);
    int kind = row ? row->type : 0;
    // The kind of draw that the last update settled, so the button sends what the panel shows.
    int buyType = _oneBuyType;
    // A free Gold draw with isHasGetFreashMan still at 0 goes out as the Guide chest with the
    // GuideBuy kind. A paid draw, or one of another chest, keeps its own kinds.
    if (data.getLotterySceneVo().isHasGetFreashMan == 0 && buyType == BuyOneFree && kind == Gold) {
        buyType = GuideBuy;
        kind = Guide;
    }
    // Just a paid single draw that costs diamonds is asked about; free draws and draws for other
    // money go straight out.
    if (data.isCostDiamon(cell->boxId) && buyType == BuyOne && lab_cost1->text() != "Free") {
        confirmDraw(lab_cost1->text(), kind, buyType);
        return;
    }
    model::LotteryNetTask::getInstance().requestBuyLotteryBox(kind, buyType);
}

// Ten draws have no free form, so with a diamond chest the question comes each time.
void LotteryScene::onTen() {
    auto& data = lottery();
    const auto* cell = data.getBoxViewVoById(data.getLotterySceneVo().choiceType);
    if (cell == nullptr) return;
    const auto* row = data.getBoxVoById(cell->boxId);
    const int kind = row ? row->type : 0;
    if (data.isCostDiamon(cell->boxId)) {
        // The question quotes the price label that update has filled, so it names the sum the
        // player sees on the panel.
        confirmDraw(lab_cost2->text(), kind, BuyTen);
        return;
    }
    model::LotteryNetTask::getInstance().requestBuyLotteryBox(kind, BuyTen);
}

}  // namespace screens

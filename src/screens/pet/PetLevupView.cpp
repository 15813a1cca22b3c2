#include "screens/pet/PetLevupView.h"

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/HelperLayout.h"
#include "framework/Notifier.h"
#include "model/guide/GuideStepReport.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetNetTask.h"
#include "screens/pet/PetRenderMgr.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

constexpr int kEffectZ = 10;
// The feed's and the level-up's words play in the bare band that the layout keeps between the title and the two
// level wells, smaller than drawn, so that they cover neither the title nor the levels and attributes that they
// change; the level-up's word stands above the feed's when both play.
constexpr float kEffectX = 480;
constexpr float kEffectY = 482;
constexpr float kEffectScale = 0.5F;

}  // namespace

PetLevupView::PetLevupView()
    : PetFeedView({.layout = kLayout, .feedAllButton = "btn_ok", .question = model::PetCfg::LevupTips}),
      _levupEffect("ui/effects_ui/shichongshengji/shichongshengji.ExportJson", "shichongshengji", false),
      _feedEffect("ui/effects_ui/shichongweiyang/shichongweiyang.ExportJson", "shichongweiyang", false) {}

void PetLevupView::init() {
    build();
    framework::Notifier::getInstance().regist(PetEvent::Update_Pet_Lev, {this, &PetLevupView::onLevup});
    _guide.answer("sprite_btnlevupfeed", _add);
}

void PetLevupView::open() {
    addOpenAnim();
    update();
    model::guide::finishStep("open_spritelevup", {10907});
    auto& bus = framework::Notifier::getInstance();
    bus.regist(PetEvent::Update_items, {this, &PetLevupView::update});
    bus.regist(PetEvent::Update_Pet_Lev_Btn, buttonBack());
    _guide.showLazy();
}

void PetLevupView::close() {
    _levupEffect.clear();
    _feedEffect.clear();
    auto& bus = framework::Notifier::getInstance();
    bus.remove(PetEvent::Update_items, {this, &PetLevupView::update});
    bus.remove(PetEvent::Update_Pet_Lev_Btn, buttonBack());
}

void PetLevupView::update() {
    const int lev = model::PetDataProxy::getInstance().getCurPetVo().lev;
    if (!lastLev) lastLev = lev;
    if (*lastLev != lev) {
        lastLev = lev;
        playAnimLevup();
    }
    showLevel(lev);
    dim(*_add, costAfterVo != nullptr);
    dim(*_feedAll, costAfterVo != nullptr);
}

void PetLevupView::showLevel(int lev) {
    auto& proxy = model::PetDataProxy::getInstance();
    const auto& pet = proxy.getCurPetVo();
    const auto* current = proxy.getLevupCostVoById(lev);
    costAfterVo = proxy.getLevupCostVoById(lev + 1);
    setLabel("lab_lev_before", base::formatText("Lv.%d", lev));
    setLabel("lab_act_before", std::to_string(current ? current->act : 0));
    setLabel("lab_def_before", std::to_string(current ? current->def : 0));
    setLabel("lab_hp_before", std::to_string(current ? current->hp : 0));
    _layout->get<engine::ui::Widget>("panel_cost")->setVisible(false);
    auto skillRow = _layout->get<engine::ui::Widget>("panel_skill");
    skillRow->setVisible(false);
    auto skillName = _layout->get<engine::ui::Label>("lab_skill");
    if (const auto name = proxy.getCurActivateSkillName()) {
        skillName->setText(*name);
        skillRow->setVisible(true);
    }
    auto bar = _layout->get<engine::ui::LoadingBar>("prog_cost");
    auto tips = _layout->get<engine::ui::Widget>("lab_tips");
    // The arrow points from this level to the next: at the last one there is no next, and it goes.
    _layout->get<engine::ui::Widget>("img_arrow")->setVisible(costAfterVo != nullptr);
    // The gold that a feed takes is the next level's: at the last one nothing is fed, and it goes too.
    for (const char* name : {"img_coin", "lab_coin"}) {
        _layout->get<engine::ui::Widget>(name)->setVisible(costAfterVo != nullptr);
    }
    if (costAfterVo) {
        setLabel("lab_lev_after", base::formatText("Lv.%d", lev + 1));
        setLabel("lab_act_after", std::to_string(costAfterVo->act));
        setLabel("lab_def_after", std::to_string(costAfterVo->def));
        setLabel("lab_hp_after", std::to_string(costAfterVo->hp));
        setLabel("lab_perc_cost", base::formatText("%d/%d", pet.curLevSche, costAfterVo->expMax));
        bar->setPercent(costAfterVo->expMax > 0 ? static_cast<float>(pet.curLevSche) * 100 / costAfterVo->expMax : 0);
        setLabel("lab_coin", std::to_string(costAfterVo->coin));
        showCostItem(*_icon, *_layout->get<engine::ui::Label>("lab_left"), costAfterVo->base_id);
        setLabel("Label_5969", base::formatText("Requires %d each time", costAfterVo->step_num));
        tips->setVisible(false);
    } else {
        _layout->get<engine::ui::Widget>("panel_left")->setPositionX(kLastLevelLeftX);
        _layout->get<engine::ui::Widget>("panel_right")->setVisible(false);
        _find->setTouchEnabled(false);
        const int last = current ? current->expMax : 0;
        setLabel("lab_perc_cost", base::formatText("%d/%d", last, last));
        bar->setPercent(100);
        tips->setVisible(true);
    }
    framework::Helper::adjustPosX({_layout->get<engine::ui::Label>("Label_77_Copy18"), skillName}, 0, kSkillRowGap,
                                  {.center = true});
}

void PetLevupView::updateAnimByLev(int lev) {
    showLevel(lev);
    dim(*_add, false);
    dim(*_feedAll, false);
}

void PetLevupView::playAt(PetEffect& effect) {
    effect.play(*_layout, kEffectZ, kEffectX, kEffectY);
    if (const auto& arm = effect.armature()) arm->setScale(kEffectScale);
}

void PetLevupView::playAnimLevup() {
    playAt(_levupEffect);
}

void PetLevupView::playAnimFeed() {
    playAt(_feedEffect);
}

std::optional<int> PetLevupView::nextItem() const {
    auto& proxy = model::PetDataProxy::getInstance();
    const auto* next = proxy.getLevupCostVoById(proxy.getCurPetVo().lev + 1);
    return next ? std::optional<int>(next->base_id) : std::nullopt;
}

// A new feed takes the last one's words off first: a feed that the server refuses (at the team level) then
// shows its toast alone, not under the "Level Up!" of the feed before it.
void PetLevupView::sendFeed(int kind, int baseId) {
    _levupEffect.remove();
    _feedEffect.remove();
    model::PetNetTask::getInstance().requestPetLevup(kind, baseId);
}

void PetLevupView::onLevup(const model::PetStepEvent& event) {
    if (event.type == model::PetLevupType::Auto) {
        PetRenderMgr::getInstance().playProgressAnim(*_layout, event.param, {*this, "progress", [this] { update(); }});
        return;
    }
    update();
    playAnimFeed();
    model::guide::finishStep("finish_spritefeedlevup", {10908});
}

}  // namespace screens

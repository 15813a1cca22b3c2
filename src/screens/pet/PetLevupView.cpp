#include "screens/pet/PetLevupView.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "framework/HelperLayout.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/guide/GuideStepReport.h"
#include "model/hero/FindEqmParams.h"
#include "model/item/ItemHelper.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetNetTask.h"
#include "screens/pet/PetRenderMgr.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

constexpr int kEffectZ = 10;
constexpr float kEffectX = 480;
constexpr float kEffectY = 420;

void setLabel(const engine::ui::Widget& root, std::string_view name, const std::string& text) {
    root.get<engine::ui::Label>(name)->setText(text);
}

void dim(engine::ui::Button& button, bool on) {
    button.setEnabled(on);
    button.setBright(on);
}

}  // namespace

PetLevupView::PetLevupView()
    : _levupEffect("ui/effects_ui/shichongshengji/shichongshengji.ExportJson", "shichongshengji", false),
      _feedEffect("ui/effects_ui/shichongweiyang/shichongweiyang.ExportJson", "shichongweiyang", false) {}

void PetLevupView::init() {
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _icon = addCostIcon(*_layout->get<engine::ui::Widget>("panel_cost_item"));
    _add = _layout->get<engine::ui::Button>("btn_add");
    _ok = _layout->get<engine::ui::Button>("btn_ok");
    _find = _layout->get<engine::ui::Button>("btn_find");
    _add->onTap(this, &PetLevupView::onFeed);
    _ok->onTap(this, &PetLevupView::onFeedAll);
    _find->onTap(this, &PetLevupView::onFind);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    framework::Notifier::getInstance().regist(PetEvent::Update_Pet_Lev, {this, &PetLevupView::onLevup});
    _guide.answer("sprite_btnlevupfeed", _add);
}

void PetLevupView::open() {
    addOpenAnim();
    update();
    model::guide::finishStep("open_spritelevup", {10907});
    auto& bus = framework::Notifier::getInstance();
    bus.regist(PetEvent::Update_items, {this, &PetLevupView::update});
    bus.regist(PetEvent::Update_Pet_Lev_Btn, {this, &PetLevupView::update_btn});
    _guide.showLazy();
}

void PetLevupView::close() {
    _levupEffect.clear();
    _feedEffect.clear();
    auto& bus = framework::Notifier::getInstance();
    bus.remove(PetEvent::Update_items, {this, &PetLevupView::update});
    bus.remove(PetEvent::Update_Pet_Lev_Btn, {this, &PetLevupView::update_btn});
}

void PetLevupView::update() {
    const int lev = model::PetDataProxy::getInstance().getCurPetVo().lev;
    if (!lastLev) lastLev = lev;
    if (*lastLev != lev) {
        lastLev = lev;
        playAnimLevup();
    }
    showLevel(lev);
    dim(*_add, true);
    dim(*_ok, true);
    if (!costAfterVo) {
        dim(*_add, false);
        dim(*_ok, false);
    }
}

void PetLevupView::showLevel(int lev) {
    auto& proxy = model::PetDataProxy::getInstance();
    const auto& pet = proxy.getCurPetVo();
    const auto* current = proxy.getLevupCostVoById(lev);
    costAfterVo = proxy.getLevupCostVoById(lev + 1);
    setLabel(*_layout, "lab_lev_before", base::formatText("Lv.%d", lev));
    setLabel(*_layout, "lab_act_before", std::to_string(current ? current->act : 0));
    setLabel(*_layout, "lab_def_before", std::to_string(current ? current->def : 0));
    setLabel(*_layout, "lab_hp_before", std::to_string(current ? current->hp : 0));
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
    if (costAfterVo) {
        setLabel(*_layout, "lab_lev_after", base::formatText("Lv.%d", lev + 1));
        setLabel(*_layout, "lab_act_after", std::to_string(costAfterVo->act));
        setLabel(*_layout, "lab_def_after", std::to_string(costAfterVo->def));
        setLabel(*_layout, "lab_hp_after", std::to_string(costAfterVo->hp));
        setLabel(*_layout, "lab_perc_cost", base::formatText("%d/%d", pet.curLevSche, costAfterVo->expMax));
        bar->setPercent(costAfterVo->expMax > 0 ? static_cast<float>(pet.curLevSche) * 100 / costAfterVo->expMax : 0);
        setLabel(*_layout, "lab_coin", std::to_string(costAfterVo->coin));
        showCostItem(*_icon, *_layout->get<engine::ui::Label>("lab_left"), costAfterVo->base_id);
        setLabel(*_layout, "Label_5969", base::formatText("Requires %d each time", costAfterVo->step_num));
        tips->setVisible(false);
    } else {
        _layout->get<engine::ui::Widget>("panel_left")->setPositionX(kLastLevelLeftX);
        _layout->get<engine::ui::Widget>("panel_right")->setVisible(false);
        _find->setTouchEnabled(false);
        const int last = current ? current->expMax : 0;
        setLabel(*_layout, "lab_perc_cost", base::formatText("%d/%d", last, last));
        bar->setPercent(100);
        tips->setVisible(true);
    }
    framework::Helper::adjustPosX({_layout->get<engine::ui::Label>("Label_77_Copy18"), skillName}, 0, kSkillRowGap,
                                  {.center = true});
}

void PetLevupView::updateAnimByLev(int lev) {
    showLevel(lev);
    dim(*_add, false);
    dim(*_ok, false);
}

void PetLevupView::update_btn() {
    dim(*_add, true);
}

void PetLevupView::playAt(PetEffect& effect) {
    effect.play(*_layout, kEffectZ, kEffectX, kEffectY);
}

void PetLevupView::playAnimLevup() {
    playAt(_levupEffect);
}

void PetLevupView::playAnimFeed() {
    playAt(_feedEffect);
}

// The next row is read at the press: once the last level is reached (an automatic feed may still be running its
// bar) there is none, and the press does nothing.
void PetLevupView::onFeed() {
    const auto* next =
        model::PetDataProxy::getInstance().getLevupCostVoById(model::PetDataProxy::getInstance().getCurPetVo().lev + 1);
    if (!next) return;
    dim(*_add, false);
    model::PetNetTask::getInstance().requestPetLevup(model::PetLevupType::Normal, next->base_id);
}

void PetLevupView::onFeedAll() {
    if (!model::PetDataProxy::getInstance().getLevupCostVoById(model::PetDataProxy::getInstance().getCurPetVo().lev +
                                                               1))
        return;
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_MsgBox,
        framework::MsgBoxParams{.txt = model::PetCfg::LevupTips,
                                .okFunc = {*this, "auto", [] {
                                               auto& proxy = model::PetDataProxy::getInstance();
                                               const auto* next = proxy.getLevupCostVoById(proxy.getCurPetVo().lev + 1);
                                               if (!next) return;
                                               model::PetNetTask::getInstance().requestPetLevup(
                                                   model::PetLevupType::Auto, next->base_id);
                                           }}});
}

void PetLevupView::onFind() {
    auto& proxy = model::PetDataProxy::getInstance();
    const auto* next = proxy.getLevupCostVoById(proxy.getCurPetVo().lev + 1);
    if (!next) return;
    framework::WindowCtrl::getInstance().openByName(
        "FindEqmView", model::FindEqmParams{.find_type = model::ItemHelper::find_type::pet_res,
                                            .eqm_type = model::ItemHelper::itemType::Normal,
                                            .res_baseid = next->base_id});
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

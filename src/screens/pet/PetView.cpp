/*
 * Shows Raz's model, attributes, grade card and the team-skill grid, with a left side that holds
 * either the card or the chosen skill. init builds the widgets and registers the events once; open
 * fills the grid, refreshes and slides a panel in, and close sets the left side back for the next
 * opening. update redraws from the proxy and calls updateArm for the model, while updateSkillPanel
 * works from _selected, where 0 means no skill. A tap on the backdrop runs a show, step by step,
 * on the model's movement events.
 */
#include "screens/pet/PetView.h"

#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/item/ItemHelper.h"
#include "model/pet/PetKeys.h"
#include "model/pet/PetLocalReader.h"
#include "model/pet/PetNetTask.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "screens/pet/PetRenderMgr.h"
#include "widgets/PetSkillIcon.h"

namespace screens {

namespace {

namespace IH = model::ItemHelper;

constexpr const char* kPetSheet = "ui/pet/pet.plist";
constexpr const char* kPetTexture = "ui/pet/pet.pvr.ccz";
constexpr const char* kHeroSheet = "ui/hero/hero.plist";
constexpr const char* kHeroTexture = "ui/hero/hero.pvr.ccz";
// The panel in front takes 4, the activation panel that is not in use 2, and the left panel that
// is not in use 1.
constexpr int kPanelOnTop = 4;
constexpr int kPanelBelow = 2;
constexpr int kLeftBelow = 1;
constexpr int kModelZ = 10;
constexpr const char* kEffectMovement = "Animation1";

engine::Color4 colourOf(engine::Color3 c) {
    return {c.r, c.g, c.b, 255};
}

// "+" and the whole part of what the grade adds over the level's own value.
std::string starPart(double bonus, int levelValue) {
    // floor drops the fraction: a bonus of 57.9 over a level value of 50 gives "+7".
    return "+" + std::to_string(static_cast<long long>(std::floor(bonus - levelValue)));
}

}  // namespace

// Builds what lasts as long as the window does. The order counts: the layout comes before the
// lookups, and the lookups before the callbacks and guide answers that use them.
void PetView::init() {
    auto& res = framework::ComResMgr::getInstance();
    res.loadRes(kPetSheet, kPetTexture);
    res.loadRes(kHeroSheet, kHeroTexture);
    res.loadOtherRes();
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _panelMain = _layout->get<engine::ui::Widget>("panel_main");
    _panelCard = _layout->get<engine::ui::Widget>("panel_card");
    _panelSkill = _layout->get<engine::ui::Widget>("panel_skill");
    _panelView = _layout->get<engine::ui::Widget>("panel_view");
    _panelOpen = _layout->get<engine::ui::Widget>("panel_open");
    _panelClose = _layout->get<engine::ui::Widget>("panel_close");
    _backdrop = _layout->get<engine::ui::ImageView>("ImageView_23");
    _grid = _layout->get<engine::ui::ScrollView>("scrol_skill");
    _learn = _layout->get<engine::ui::Button>("btn_learn");

    // playAnim turns this off for the length of a show; the show's end or a change of model turns
    // it on again.
    _backdrop->setTouchEnabled(true);
    _backdrop->onTap(this, &PetView::playAnim);
    _learn->onTap(this, &PetView::onLearn);
    _layout->get<engine::ui::Button>("btn_showcard")->addTouchEventListener({this, &PetView::onShowCard});
    _layout->get<engine::ui::Button>("btn_activate")->onTap(this, &PetView::onActivate);
    _layout->get<engine::ui::Button>("btn_levup")->onTap({*this, "levup", [] {
                                                              framework::WindowCtrl::getInstance().open(
                                                                  CmdName::Pet_View_Levup);
                                                          }});
    _layout->get<engine::ui::Button>("btn_upgrade")->onTap({*this, "upgrade", [] {
                                                                framework::WindowCtrl::getInstance().open(
                                                                    CmdName::Pet_View_Upgrade);
                                                            }});
    _layout->get<engine::ui::Button>("btn_editname")->onTap({*this, "rename", [] {
                                                                 framework::WindowCtrl::getInstance().open(
                                                                     CmdName::Pet_View_EidtName);
                                                             }});

    // Puts a picture-digit label into an anchor widget of the layout. With fromLeft the label is
    // pinned by its left edge and grows to the right as digits are added; otherwise it is placed
    // at the middle of the anchor.
    const auto digits = [](const std::shared_ptr<engine::ui::Widget>& anchor, const char* strip, engine::Size cell,
                           bool fromLeft) {
        auto label = engine::ui::DigitLabel::create("0", strip, cell, U'0');
        if (fromLeft) {
            label->setAnchorPoint({0, 0.5F});
            label->setPosition(0, anchor->contentSize().height / 2);
        } else {
            label->setPosition(anchor->contentSize().width / 2, anchor->contentSize().height / 2);
        }
        anchor->addChildWidget(label);
        return label;
    };
    _levDigits =
        digits(_layout->get<engine::ui::Widget>("lev_num_anchor"), "ui/digit/bui_stone_3_num.png", {32, 40}, false);
    _starDigits =
        digits(_layout->get<engine::ui::Widget>("star_num_anchor"), "ui/digit/buy_coin_num.png", {28, 49}, false);
    _fcDigits = digits(_layout->get<engine::ui::Widget>("fc_anchor"), "ui/digit/fc_addition_num.png", {24, 34}, true);
    // An icon of its own for the skill panel, apart from the ones that PetRenderMgr keeps for the
    // grid.
    _bigIcon = widgets::PetSkillIcon::create();
    auto iconAnchor = _layout->get<engine::ui::Widget>("skill_icon_anchor");
    _bigIcon->setPosition(iconAnchor->contentSize().width / 2, iconAnchor->contentSize().height / 2);
    iconAnchor->addChildWidget(_bigIcon);

    // The team data is parsed here, before open asks PetRenderMgr for a grid made from the
    // configured skills.
    model::TeamManager::getInstance().parseTeamData();
    model::PetLocalReader::getInstance().loadInProxy();
    model::PetNetTask::getInstance();

    // Two nodes at the same spot and the same order: the bottom one is added first and so draws
    // behind. The model and the front effects go into heroPanel, the back effects into
    // heroBottomPanel.
    heroBottomPanel = engine::Node::create();
    heroPanel = engine::Node::create();
    const auto spot = _layout->get<engine::ui::Widget>("pet_spot")->position();
    heroBottomPanel->setPosition(spot);
    heroPanel->setPosition(spot);
    _panelMain->addChild(heroBottomPanel, kModelZ);
    _panelMain->addChild(heroPanel, kModelZ);

    // The card waits out of sight: each opening slides it in over the skill panel.
    _panelCard->setPositionY(kOutOfSight);
    _panelCard->setVisible(false);
    // The skill panel counts as the one in place, so that the first call for the card in open is a
    // real change and slides it in.
    _curLeft = _panelSkill;

    // Registered once and not taken off in close, so these handlers also run while the window is
    // closed and must work from members that survive it.
    auto& bus = framework::Notifier::getInstance();
    bus.regist(PetEvent::Update_PetScene, {this, &PetView::update});
    bus.regist(CmdName::TEAM_UPGRADE_SKILL_RSP, {this, &PetView::onSkillRefresh});
    // A new level may lift a skill's level requirement, so the chosen skill's panel is worked out
    // again.
    bus.regist(PetEvent::Update_Pet_Lev, {*this, "lev", [this](const model::PetStepEvent&) { updateSkillPanel(); }});
    bus.regist(PetEvent::Upgrade_Success, {this, &PetView::playAnimUpgrade});
    bus.regist(PetEvent::Activate_Success, {this, &PetView::onActivated});
    // The second handler for this answer: onSkillRefresh redraws the window, while this one
    // reports the guide step and plays the skill's effect.
    bus.regist(CmdName::TEAM_UPGRADE_SKILL_RSP, {this, &PetView::onSkillLearned});

    // Answered by a function, as the icon does not exist until open has filled the grid; until
    // then the answer is empty. The buttons below exist already and are given directly.
    _guide.answer("sprite_skill_11000", []() -> std::optional<widgets::GuideSpot> {
        auto icon = PetRenderMgr::getInstance().getSkillIcon(model::TeamSkillID::ASSIST);
        if (!icon) return std::nullopt;
        return widgets::GuideSpot{icon, std::nullopt, {}};
    });
    _guide.answer("sprite_btnlearn", _learn);
    _guide.answer("sprite_btnactivate", _layout->get<engine::ui::Button>("btn_activate"));
    _guide.answer("sprite_btnlevup", _layout->get<engine::ui::Button>("btn_levup"));
}

void PetView::open() {
    // The grid comes before update, which ends by lighting the glow and skips skills without an
    // icon.
    PetRenderMgr::getInstance().renderSkillList(*_grid, {this, &PetView::onSkillTap});
    update();
    model::guide::finishStep("open_spriteview", {10704, 10903});
    changeLeftViewAnim(_panelCard);
    // Opened for a given skill, the window goes straight on to the skill panel, which takes the
    // place of the card just called in.
    if (const auto* opened = paramsAs<model::PetViewParams>()) {
        _selected = opened->skill_id;
        updateSkillPanel();
        changeLeftViewAnim(_panelSkill);
    }
    // Comes after update, because the place of each label in a row depends on the texts before it.
    layoutRows();
    _guide.showLazy();
}

// Sets caption, value and grade part side by side from kRowFromX with kRowGap between them, for
// health, attack and defence.
void PetView::layoutRows() {
    const auto row = [this](const char* caption, const char* value, const char* add) {
        framework::Helper::adjustPosX({_layout->get<engine::ui::Label>(caption), _layout->get<engine::ui::Label>(value),
                                       _layout->get<engine::ui::Label>(add)},
                                      kRowFromX, kRowGap);
    };
    row("Label_53_Copy2", "lab_hp", "lab_hp_add");
    row("Label_53_Copy1", "lab_act", "lab_act_add");
    row("Label_53", "lab_def", "lab_def_add");
}

void PetView::close() {
    auto& animate = framework::AnimateManager::getInstance();
    for (auto* effect : {&armActivate, &armUpgrade}) {
        if (!*effect) continue;
        (*effect)->getAnimation().setMovementHandler({});
        (*effect)->removeFromParent();
        effect->reset();
    }
    // Just the two effect files are cleared. The model stays on heroPanel and action_id still
    // names it, so the next opening keeps it instead of loading it again.
    animate.clear(kActivateFile);
    animate.clear(kUpgradeFile);
    // With no skill chosen, updateSkillPanel returns at once when an event arrives while the
    // window is closed.
    _selected = 0;
    // The skill panel counts as shown, so that the next opening slides the card in again.
    if (_curLeft != _panelSkill) {
        _curLeft->setLocalZOrder(kLeftBelow);
        _curLeft->setPositionY(kOutOfSight);
        _curLeft->setVisible(false);
        _panelSkill->setLocalZOrder(kPanelOnTop);
        _panelSkill->setPosition(0, 0);
        _panelSkill->setVisible(true);
        _curLeft = _panelSkill;
    }
}

// Redraws from the proxy and may be called at any time after init. It leaves the skill panel
// alone, which has its own refresh.
void PetView::update() {
    auto& proxy = model::PetDataProxy::getInstance();
    const auto& pet = proxy.getCurPetVo();
    const auto bonus = proxy.getAttrAddition();
    const auto* level = proxy.getLevupCostVoById(pet.lev);
    const auto* grade = proxy.getUpgradeCostVoById(pet.star);
    _layout->get<engine::ui::Label>("lab_pet_lev")->setText(base::formatText("Lv.%d", pet.lev));
    _layout->get<engine::ui::Label>("lab_name")->setText(pet.name);
    // A level without a row shows zeros.
    const int hp = level ? level->hp : 0;
    const int act = level ? level->act : 0;
    const int def = level ? level->def : 0;
    _layout->get<engine::ui::Label>("lab_hp")->setText(std::to_string(hp));
    _layout->get<engine::ui::Label>("lab_act")->setText(std::to_string(act));
    _layout->get<engine::ui::Label>("lab_def")->setText(std::to_string(def));
    auto hpAdd = _layout->get<engine::ui::Label>("lab_hp_add");
    auto actAdd = _layout->get<engine::ui::Label>("lab_act_add");
    auto defAdd = _layout->get<engine::ui::Label>("lab_def_add");
    // The first grade adds nothing to show, so its three labels are emptied below; from grade 2 on
    // they carry the added part in the grade's colour.
    if (pet.star > 1) {
        hpAdd->setText(starPart(bonus.hp, hp));
        actAdd->setText(starPart(bonus.act, act));
        defAdd->setText(starPart(bonus.def, def));
        if (const auto colour = IH::getColorByQuality(grade ? grade->color : 0))
            for (auto* label : {hpAdd.get(), actAdd.get(), defAdd.get()})
                label->setTextColor(colourOf(*colour));
    } else {
        hpAdd->setText("");
        actAdd->setText("");
        defAdd->setText("");
    }
    _levDigits->setString(std::to_string(pet.lev));
    _starDigits->setString(std::to_string(pet.star));
    _fcDigits->setString(std::to_string(model::TeamManager::getInstance().getPetExtFc()));
    // Any value other than 1 counts as not activated and brings the other panel to the front.
    const bool active = pet.isActivate == 1;
    _panelOpen->setVisible(active);
    _panelOpen->setLocalZOrder(active ? kPanelOnTop : kPanelBelow);
    _panelClose->setVisible(!active);
    _panelClose->setLocalZOrder(active ? kPanelBelow : kPanelOnTop);
    // A hidden panel still takes touches; its buttons must not answer for the panel on top.
    _panelOpen->setEnabled(active);
    _panelClose->setEnabled(!active);
    // Each grade's card has a sheet of its own, kept once loaded.
    const int card = grade ? grade->pet_img : 0;
    framework::ComResMgr::getInstance().loadRes(base::formatText("ui/pet/card/pet_card_%d.plist", card),
                                                base::formatText("ui/pet/card/pet_card_%d.pvr.ccz", card));
    _layout->get<engine::ui::ImageView>("img_pet")->loadTexture(base::formatText("pet_card_%d.png", card));
    // Cheap on most refreshes, as it returns early while the grade keeps the same action.
    updateArm();
    PetRenderMgr::getInstance().showLearnIconEffect();
}

// Swaps the model when the grade names another action. Without a grade row the present model
// stays.
void PetView::updateArm() {
    const auto* grade =
        model::PetDataProxy::getInstance().getUpgradeCostVoById(model::PetDataProxy::getInstance().getCurPetVo().star);
    if (!grade) return;
    // An unchanged action leaves the model alone, so a refresh in the middle of a show does not
    // break it off.
    if (grade->action_id == action_id) return;
    const auto* data = framework::EffectManager::getInstance().getActionData(grade->action_id);
    // Noted before the data is checked, so an action without a model is logged once and not tried
    // again on every refresh.
    action_id = grade->action_id;
    auto& animate = framework::AnimateManager::getInstance();
    // The old model is stopped, loses its handler, leaves the scene and is released before its
    // file is cleared, so that nothing here still holds it by then.
    if (petArm) {
        petArm->getAnimation().stop();
        petArm->getAnimation().setMovementHandler({});
        petArm->removeFromParent();
        petArm.reset();
        animate.clear(petArmPath);
        // A show cut short by the new model never reaches its end, so the backdrop answers again now.
        stopShowStep();
        // Must follow stopShowStep, which does nothing once this is false and would leave the
        // step's effects running.
        _showing = false;
        _backdrop->setTouchEnabled(true);
    }
    // The old model is already gone here, so the place stays empty and playAnim ignores taps.
    if (!data) {
        framework::cclog("Raz has no model for action %d", action_id);
        return;
    }
    petArmPath = data->_fileFullPathName;
    petArm = animate.getArmature(petArmPath, data->_fileName);
    if (!petArm) return;
    // The standing movement is the resting state, to which onShowMovement also returns after a
    // show.
    petArm->getAnimation().play(kStand);
    heroPanel->addChild(petArm, kModelZ);
}

// Changes the left panel: the present one is hidden and parked out of sight at once, and the new
// one slides in.
void PetView::changeLeftViewAnim(const std::shared_ptr<engine::ui::Widget>& panel) {
    // A panel already in place does not slide again, which also makes repeated calls from one
    // touch harmless.
    if (panel == _curLeft) return;
    if (_curLeft) {
        _curLeft->setLocalZOrder(kLeftBelow);
        _curLeft->setPositionY(kOutOfSight);
        _curLeft->setVisible(false);
    }
    panel->setLocalZOrder(kPanelOnTop);
    // Sets both coordinates, as a panel that was put away still has its height at kOutOfSight.
    panel->setPosition(kSlideFrom, 0);
    panel->setVisible(true);
    // Ends a slide left over from an earlier change, so that two moves do not pull at the same
    // panel.
    panel->stopAllActions();
    panel->runAction(engine::action::moveTo(kSlideSeconds, {0, 0}));
    _curLeft = panel;
}

void PetView::onSkillTap(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    // The icon's tag is taken as the skill's id.
    const int id = sender.tag();
    // A second tap on the chosen skill does nothing. Going back to the card sets _selected to 0,
    // so the same skill can then be tapped again.
    if (id == _selected) return;
    model::guide::finishStep("click_spriteskill_11000", {10705});
    changeLeftViewAnim(_panelSkill);
    // Set before the refresh, which reads it.
    _selected = id;
    updateSkillPanel();
}

// The card button answers every event of a touch, not only the release: the card is back as the finger lands.
void PetView::onShowCard(engine::ui::Widget& /*sender*/, engine::ui::TouchEventType /*type*/) {
    // Forgetting the skill also stops later events from refreshing a panel that is out of sight.
    _selected = 0;
    changeLeftViewAnim(_panelCard);
}

void PetView::setCostLabel(engine::ui::Label& label, const std::string& text, bool enough) {
    // The same text is yellow when the need is met and red when it is not.
    label.setText(text);
    label.setTextColor(colourOf(enough ? IH::colors::yellow : IH::colors::red));
}

// Fills the panel for the chosen skill and leaves behind the two flags that onLearn checks. They
// are as fresh as the last call, so a change in gold alone does not move them.
void PetView::updateSkillPanel() {
    if (_selected == 0) return;
    auto& team = model::TeamManager::getInstance();
    const auto& pet = model::PetDataProxy::getInstance().getCurPetVo();
    const auto gold = model::CharacterManager::getInstance().getAssetData().getGold();
    _bigIcon->setId(_selected);
    const auto* learned = team.getTeamSkillData(_selected);
    _panelView->setVisible(true);
    // Undoes the maxed-out state that the skill shown before may have left on the button.
    _learn->setEnabled(true);
    _learn->setBright(true);
    // Both count as met until requirement says otherwise. At the top level they stay true, and the
    // disabled button is what stops a further request.
    isPetLevEnough = true;
    isCoinEnough = true;
    auto name = _layout->get<engine::ui::Label>("lab_skill_name");
    auto lev = _layout->get<engine::ui::Label>("lab_lev");
    auto desc = _layout->get<engine::ui::Label>("lab_desc");
    auto descNext = _layout->get<engine::ui::Label>("lab_desc_next");
    auto cost = _layout->get<engine::ui::Label>("lab_cost");
    auto need = _layout->get<engine::ui::Label>("lab_team_lev");
    // Takes the row of the level to be reached, not the one held. With 400 gold and a row that
    // costs 500, isCoinEnough is false and the cost turns red; an exact match is enough.
    const auto requirement = [&](const model::TeamSkillVO& row) {
        isCoinEnough = row.goldCost <= gold;
        isPetLevEnough = row.petLevel <= pet.lev;
        setCostLabel(*cost, std::to_string(row.goldCost), isCoinEnough);
        setCostLabel(*need, base::formatText("Lv.%d", row.petLevel), isPetLevEnough);
    };
    if (learned) {
        // At learned level 3 this reads rows 3 and 4: the first describes the skill now, the
        // second gives the next text and the price.
        const auto* current = team.getConfigSkillData(_selected, learned->level);
        const auto* next = team.getConfigSkillData(_selected, learned->level + 1);
        // If the configuration has no row for the level held, the learned data itself supplies the
        // name, text and level.
        const auto& shown = current ? *current : *learned;
        name->setText(shown.name);
        desc->setText(shown.desc);
        lev->setText("Lv." + std::to_string(shown.level));
        // No further row means that the top level is reached.
        if (next) {
            descNext->setText(next->desc);
            requirement(*next);
        } else {
            _panelView->setVisible(false);
            _learn->setEnabled(false);
            _learn->setBright(false);
            descNext->setText("Level is maxed out");
        }
        _learn->setTitleText("Advance");
        return;
    }
    // A skill not learned yet is shown through its level 1 row, which serves as both the present
    // and the next text, under "Lv.0".
    const auto* first = team.getConfigSkillData(_selected, 1);
    // Without that row the texts on the panel stay as they were.
    if (!first) return;
    name->setText(first->name);
    desc->setText(first->desc);
    lev->setText("Lv.0");
    descNext->setText(first->desc);
    requirement(*first);
    _learn->setTitleText("Learn");
}

void PetView::onLearn() {
    // The level is checked first, so a player short of both is told about the level alone.
    if (!isPetLevEnough) {
        framework::ToastSink::getInstance().show("Raz's Level too low");
        return;
    }
    if (!isCoinEnough) {
        framework::ToastSink::getInstance().show("Not enough Gold");
        return;
    }
    // Nothing on screen changes here; the answer arrives as TEAM_UPGRADE_SKILL_RSP and calls
    // onSkillRefresh and onSkillLearned.
    model::TeamManager::getInstance().reqUpgradeTeamSkill(_selected);
}

// The id is not needed, as the whole window is redrawn, combat figure and attributes included.
void PetView::onSkillRefresh(const int& /*skillId*/) {
    update();
}

void PetView::onSkillLearned(const int& skillId) {
    model::guide::finishStep("finish_spriteskill", {10706});
    // The learned level has gone up, so the panel moves on to the next level's text, price and
    // requirements.
    updateSkillPanel();
    playSkillAnim(skillId);
}

void PetView::playSkillAnim(int skillId) {
    const auto* learned = model::TeamManager::getInstance().getTeamSkillData(skillId);
    // Renews the icon in the grid and, through updateSkillItem, the glow of all the others, since
    // the new level may leave this skill waiting for a higher pet level.
    PetRenderMgr::getInstance().updateSkillItem(skillId, learned ? learned->level : 0);
    _bigIcon->showAnim();
}

void PetView::onActivate() {
    // While the gate is shut the press sends nothing.
    if (!model::ActivateDataProxy::getInstance().isCanOpen(model::ActivateCfg::Elf)) return;
    model::PetNetTask::getInstance().requestPetActivate();
}

// Refreshes the skill panel and plays the effect. The switch from the closed panel to the open one
// is left to update.
void PetView::onActivated() {
    updateSkillPanel();
    playAnimActivate();
    model::guide::finishStep("finish_spriteactivate", {10904});
}

void PetView::playAnimActivate() {
    auto& animate = framework::AnimateManager::getInstance();
    // An effect still playing is taken off first, so that two do not lie over each other.
    if (armActivate) armActivate->removeFromParent();
    armActivate = animate.getArmature(kActivateFile, "zhaohuanchenggong");
    if (!armActivate) return;
    // The effect is a child of the layout while heroPanel sits inside the main panel, so
    // heroPanel's origin goes through world space to find the same spot.
    armActivate->setPosition(_layout->convertToNodeSpace(heroPanel->convertToWorldSpace({0, 0})));
    // Set before play, so that the end of the movement is not missed.
    armActivate->getAnimation().setMovementHandler({this, &PetView::onEffectMovement});
    _layout->addChild(armActivate, kEffectZ);
    armActivate->getAnimation().play(kEffectMovement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void PetView::onEffectMovement(const engine::MovementEvent& event) {
    // Start and loop events are ignored, and so is an end that comes after close has already
    // dropped the effect.
    if (event.type != engine::MovementEventType::Complete || !armActivate) return;
    // Taken off before the armature is released, so that no further event reaches an effect that
    // is gone.
    armActivate->getAnimation().setMovementHandler({});
    armActivate->removeFromParent();
    armActivate.reset();
}

// Unlike the activation effect it has no movement handler; close or the next evolution removes it.
void PetView::playAnimUpgrade() {
    auto& animate = framework::AnimateManager::getInstance();
    if (armUpgrade) armUpgrade->removeFromParent();
    armUpgrade = animate.getArmature(kUpgradeFile, "jinglingjinjie");
    if (!armUpgrade) return;
    armUpgrade->setPosition(_layout->convertToNodeSpace(heroPanel->convertToWorldSpace({0, 0})));
    _layout->addChild(armUpgrade, kEffectZ);
    // It stays on its last frame until the window closes.
    armUpgrade->getAnimation().play(kEffectMovement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

// Starts the show that belongs to the model's action: its steps are played in order, and
// onShowMovement moves from one to the next.
void PetView::playAnim() {
    if (!petArm) return;
    const auto* steps = model::PetDataProxy::getInstance().getPetActionList(action_id);
    // A model without a show only stays as it is; its backdrop keeps answering.
    if (!steps || steps->empty()) return;
    // No second show can be started by a tap until this one is over.
    _backdrop->setTouchEnabled(false);
    _showSteps = *steps;
    _showStep = 0;
    // Set before the first step plays, because onShowMovement and stopShowStep ignore everything
    // while it is false.
    _showing = true;
    petArm->getAnimation().setMovementHandler({this, &PetView::onShowMovement});
    startShowStep();
}

// Plays the step at _showStep, which must be below the number of steps. The movement runs once, so
// that its end can call for the next one.
void PetView::startShowStep() {
    const auto& step = _showSteps[_showStep];
    petArm->getAnimation().play(step.movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
    auto& effects = framework::EffectManager::getInstance();
    // An effect id of 0 or less means that the step has none on that side.
    if (step.front > 0) effects.playEffect(heroPanel, step.front);
    if (step.back > 0) effects.playEffect(heroBottomPanel, step.back);
}

void PetView::stopShowStep() {
    // Without a running show, or with the index past the last step, there is nothing to take off.
    if (!_showing || _showStep >= _showSteps.size()) return;
    const auto& step = _showSteps[_showStep];
    auto& effects = framework::EffectManager::getInstance();
    // Takes each effect off the same node that startShowStep put it on.
    if (step.front > 0) effects.removeEffect(*heroPanel, step.front);
    if (step.back > 0) effects.removeEffect(*heroBottomPanel, step.back);
}

void PetView::onShowMovement(const engine::MovementEvent& event) {
    if (!_showing || event.type != engine::MovementEventType::Complete) return;
    // Comes before the index moves on, as it takes off the effects of the step at _showStep.
    stopShowStep();
    ++_showStep;
    // With 3 steps the index goes from 0 to 1 and 2, each starting a step; at 3 the show is over.
    if (_showStep < _showSteps.size()) {
        startShowStep();
        return;
    }
    // Cleared before the standing movement starts. The handler stays on the model, and this is
    // what makes it ignore the events of that movement.
    _showing = false;
    petArm->getAnimation().play(kStand);
    _backdrop->setTouchEnabled(true);
}

}  // namespace screens

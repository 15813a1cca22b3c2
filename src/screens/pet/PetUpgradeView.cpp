/*
 * Drives the evolution window from the proxy's current pet and the cost row of its next grade.
 * update redraws everything and picks one of three states: luck still short, luck full, or last
 * grade with no next row. Feeding and evolving just send requests; the answer comes back over the
 * bus to onStar, which plays an effect or the bar's run and then calls update. open and close must
 * register and remove the same callbacks, and close also clears the effects.
 */
#include "screens/pet/PetUpgradeView.h"

#include <cmath>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/Notifier.h"
#include "model/item/ItemHelper.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetNetTask.h"
#include "screens/pet/PetRenderMgr.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

namespace IH = model::ItemHelper;

// The feed's words and the evolve button's effect use this order, above the full bar's effect at
// 2.
constexpr int kPetUpgradeViewEffectZ = 10;
constexpr int kFullBarZ = 2;
// The feed's words ("Luck x2!") play in the bare band that the layout keeps between the title and the two grade
// wells, smaller than drawn, so that they cover neither the title nor the attributes and the luck that they change.
constexpr float kPetUpgradeViewEffectX = 480;
constexpr float kPetUpgradeViewEffectY = 504;
constexpr float kPetUpgradeViewEffectScale = 0.6F;

// An effect's folder and file share its name: baojiX2 gives
// ui/effects_ui/baojiX2/baojiX2.ExportJson.
std::string effectFile(const char* name) {
    return base::formatText("ui/effects_ui/%s/%s.ExportJson", name, name);
}

// The grade's part of the sprite's attribute: "+" and the whole part of the bonus over the level's own value,
// in the grade's quality colour.
void showPart(const engine::ui::Widget& root, std::string_view name, double bonus, int levelValue, int quality) {
    auto label = root.get<engine::ui::Label>(name);
    // The bonus includes the level's own value, which is taken off first: a bonus of 130.7 over a
    // level value of 100 shows "+30".
    label->setText("+" + std::to_string(static_cast<long long>(std::floor(bonus - levelValue))));
    // A quality without a colour leaves the label in the colour it had.
    if (const auto colour = IH::getColorByQuality(quality)) label->setTextColor(engine::Color4(*colour));
}

// Visibility and touch change together, so that a hidden button does not go on answering presses
// in its place.
void setButton(engine::ui::Button& button, bool shown) {
    button.setVisible(shown);
    button.setTouchEnabled(shown);
}

}  // namespace

// Hands the base its layout, its feed-all button and the question to ask before feeding all, then
// names the six effects. They are played later, on the layout that init builds.
PetUpgradeView::PetUpgradeView()
    : PetFeedView({.layout = kLayout, .feedAllButton = "btn_auto_upgrade", .question = model::PetCfg::UpgradeTips}),
      _feed(effectFile("shichongweiyang"), "shichongweiyang", false),
      _x2(effectFile("baojiX2"), "baojiX2", false),
      _x4(effectFile("dabaojiX4"), "dabaojiX4", false),
      _success(effectFile("jinjiechenggong"), "jinjiechenggong", false),
      _full(effectFile("jinjiemanzhi"), "jinjiemanzhi", true),
      _button(effectFile("shichongbianshen"), "shichongbianshen", true) {}

// The button slot leaves the switch and is answered by the last return, so every path returns an
// effect.
const PetEffect& PetUpgradeView::effect(Slot s) const {
    switch (s) {
        case Slot::feed:
            return _feed;
        case Slot::x2:
            return _x2;
        case Slot::x4:
            return _x4;
        case Slot::success:
            return _success;
        case Slot::full:
            return _full;
        case Slot::button:
            break;
    }
    return _button;
}

void PetUpgradeView::init() {
    is_dispose = true;
    // build has to come first, as the button is looked up in the layout that it makes.
    build();
    _upgrade = _layout->get<engine::ui::Button>("btn_upgrade");
    _upgrade->onTap(this, &PetUpgradeView::onEvolve);
}

void PetUpgradeView::open() {
    addOpenAnim();
    // Draws the current state at once; the events registered below bring later changes.
    update();
    auto& bus = framework::Notifier::getInstance();
    bus.regist(PetEvent::Update_items, {this, &PetUpgradeView::update});
    bus.regist(PetEvent::Update_Pet_Star, {this, &PetUpgradeView::onStar});
    bus.regist(PetEvent::Update_Pet_Star_Btn, buttonBack());
}

// Undoes open: the effects are cleared and the three callbacks taken off the bus, so that no event
// reaches a closed window.
void PetUpgradeView::close() {
    for (auto* e : {&_feed, &_x2, &_x4, &_success, &_full, &_button})
        e->clear();
    auto& bus = framework::Notifier::getInstance();
    bus.remove(PetEvent::Update_items, {this, &PetUpgradeView::update});
    bus.remove(PetEvent::Update_Pet_Star, {this, &PetUpgradeView::onStar});
    bus.remove(PetEvent::Update_Pet_Star_Btn, buttonBack());
}

void PetUpgradeView::dispose() {
    // The layout may be missing if the window was never built.
    if (_layout) _layout->removeFromParent();
}

void PetUpgradeView::update() {
    auto& proxy = model::PetDataProxy::getInstance();
    const auto& pet = proxy.getCurPetVo();
    // Totals for this grade at this level. The level row read next gives the part that showPart
    // takes off, so both must use the same pet.lev.
    const auto now = proxy.getAttrAddition(pet.star, pet.lev);
    const auto* level = proxy.getLevupCostVoById(pet.lev);
    const auto* grade = proxy.getUpgradeCostVoById(pet.star);
    // Null at the last grade, which decides between the two halves of this method.
    costAfterVo = proxy.getUpgradeCostVoById(pet.star + 1);
    // A missing row counts as zeros, so the labels still get a number.
    const int hp = level ? level->hp : 0;
    const int act = level ? level->act : 0;
    const int def = level ? level->def : 0;
    const int quality = grade ? grade->color : 0;
    setLabel("lab_growup_before", std::to_string(grade ? grade->growup : 0) + "%");
    showPart(*_layout, "lab_act_before", now.act, act, quality);
    showPart(*_layout, "lab_def_before", now.def, def, quality);
    showPart(*_layout, "lab_hp_before", now.hp, hp, quality);
    setLabel("lab_star_before", base::formatText("Grade %d", pet.star));
    // Each refresh starts from the feeding state, with both feed buttons shown and evolve hidden.
    // This takes back the full-luck state once an evolution has emptied the bar; the branches
    // below change just what differs.
    for (auto* button : {_add.get(), _feedAll.get()}) {
        dim(*button, true);
        setButton(*button, true);
    }
    setButton(*_upgrade, false);
    _layout->get<engine::ui::Widget>("panel_cost")->setVisible(false);
    _layout->get<engine::ui::Widget>("panel_cost_item")->setVisible(true);
    auto bar = _layout->get<engine::ui::LoadingBar>("prog_cost");
    auto tips = _layout->get<engine::ui::Widget>("lab_tips");
    if (costAfterVo) {
        // The next grade is reckoned at the same level, so the two columns differ by the grade
        // alone.
        const auto next = proxy.getAttrAddition(pet.star + 1, pet.lev);
        setLabel("lab_growup_after", std::to_string(costAfterVo->growup) + "%");
        showPart(*_layout, "lab_act_after", next.act, act, costAfterVo->color);
        showPart(*_layout, "lab_def_after", next.def, def, costAfterVo->color);
        showPart(*_layout, "lab_hp_after", next.hp, hp, costAfterVo->color);
        setLabel("lab_star_after", base::formatText("Grade %d", pet.star + 1));
        setLabel("lab_perc_cost", base::formatText("%d/%d", pet.curStarSche, costAfterVo->lucky));
        // Luck of 30 out of 120 gives 25 per cent. A row that asks for no luck counts as full,
        // which agrees with the check below and avoids dividing by zero.
        bar->setPercent(costAfterVo->lucky > 0 ? static_cast<float>(pet.curStarSche) * 100 / costAfterVo->lucky : 100);
        setLabel("lab_coin", std::to_string(costAfterVo->coin));
        // Full luck swaps the feed buttons and the item for the evolve button and its gold cost.
        // Luck above the need counts as full too.
        if (pet.curStarSche >= costAfterVo->lucky) {
            setButton(*_add, false);
            setButton(*_feedAll, false);
            setButton(*_upgrade, true);
            _upgrade->setEnabled(true);
            _layout->get<engine::ui::Widget>("panel_cost_item")->setVisible(false);
            _layout->get<engine::ui::Widget>("panel_cost")->setVisible(true);
            playAnimUpgradeFull();
            playAnimBtnUpgrade();
        }
        // Filled in even while the item's panel is hidden, so icon and count are current when it
        // shows again.
        showCostItem(*_icon, *_layout->get<engine::ui::Label>("lab_left"), costAfterVo->base_id);
        setLabel("Label_5961", base::formatText("Cost:  %d", costAfterVo->step_num));
        tips->setVisible(false);
        // What follows is for the last grade alone.
        return;
    }
    _layout->get<engine::ui::Widget>("panel_left")->setPositionX(kLastStarLeftX);
    _layout->get<engine::ui::Widget>("panel_right")->setVisible(false);
    _layout->get<engine::ui::Widget>("img_arrow")->setVisible(false);  // no next grade to point at
    // All three buttons are switched off here, though evolve is already hidden by the reset above.
    for (auto* button : {_add.get(), _upgrade.get(), _feedAll.get()})
        dim(*button, false);
    _find->setTouchEnabled(false);
    // With no next row the bar shows the last grade's own luck on both sides, such as 200/200, and
    // stands full.
    const int last = grade ? grade->lucky : 0;
    setLabel("lab_perc_cost", base::formatText("%d/%d", last, last));
    bar->setPercent(100);
    tips->setVisible(true);
    _layout->get<engine::ui::Widget>("panel_cost")->setVisible(false);
    _layout->get<engine::ui::Widget>("panel_cost_item")->setVisible(false);
}

// Takes off the four effects that answer a feed. The full bar's and the button's effects stay, as
// they belong to the state of the luck and not to one press.
void PetUpgradeView::removeFeedGroup() {
    for (auto* e : {&_feed, &_x2, &_x4, &_success})
        e->remove();
}

// Reads the luck from the proxy, so the proxy must already hold the result of the feed when this
// is called.
void PetUpgradeView::playAnimFeed(int gain) {
    removeFeedGroup();
    auto& proxy = model::PetDataProxy::getInstance();
    const auto& pet = proxy.getCurPetVo();
    const auto* next = proxy.getUpgradeCostVoById(pet.star + 1);
    PetEffect* shown = &_feed;
    // Full luck comes before the gain: a double portion that fills the bar shows the success and
    // not the double.
    if (!next || pet.curStarSche >= next->lucky)
        shown = &_success;
    else if (gain == 1)
        shown = &_x2;
    else if (gain == 2)
        shown = &_x4;
    shown->play(*_layout, kPetUpgradeViewEffectZ, kPetUpgradeViewEffectX, kPetUpgradeViewEffectY);
    // The scale is set after play, and is skipped when there is no armature to set it on.
    if (const auto& arm = shown->armature()) arm->setScale(kPetUpgradeViewEffectScale);
}

void PetUpgradeView::playAnimUpgradeFull() {
    auto bar = _layout->get<engine::ui::Widget>("prog_cost");
    // Placed at the bar's own position and stretched by different factors across and up, so that
    // it fits the bar.
    _full.play(*_layout, kFullBarZ, bar->position().x, bar->position().y);
    if (const auto& arm = _full.armature()) arm->setScale(kFullBarScaleX, kFullBarScaleY);
}

void PetUpgradeView::playAnimBtnUpgrade() {
    _button.play(*_layout, kPetUpgradeViewEffectZ, _upgrade->position().x, _upgrade->position().y);
}

// The item that the next grade asks for; empty at the last grade, where there is nothing left to
// feed.
std::optional<int> PetUpgradeView::nextItem() const {
    auto& proxy = model::PetDataProxy::getInstance();
    const auto* next = proxy.getUpgradeCostVoById(proxy.getCurPetVo().star + 1);
    return next ? std::optional<int>(next->base_id) : std::nullopt;
}

// As in the levelling window, a new feed takes the last one's words off, so that a refused one celebrates nothing.
void PetUpgradeView::sendFeed(int kind, int baseId) {
    removeFeedGroup();
    model::PetNetTask::getInstance().requestPetUpgrade(kind, baseId);
}

// At the last grade there is no next row, and the press does nothing.
void PetUpgradeView::onEvolve() {
    auto& proxy = model::PetDataProxy::getInstance();
    const auto* next = proxy.getUpgradeCostVoById(proxy.getCurPetVo().star + 1);
    if (!next) return;
    // Confirm goes out through the same request as a feed, with the next grade's item as its id.
    model::PetNetTask::getInstance().requestPetUpgrade(model::PetUpgradeType::Confirm, next->base_id);
}

void PetUpgradeView::onStar(const model::PetStepEvent& event) {
    if (event.type == model::PetUpgradeType::Normal) {
        // The words start before the redraw. If the luck is now full, update then adds the full
        // bar's and the button's effects beside them.
        playAnimFeed(event.param.cirType);
        update();
    } else if (event.type == model::PetUpgradeType::Auto) {
        // After feeding all, the redraw waits until the bar has run, so that the final numbers and
        // the evolve button do not appear ahead of it. Other types of event change nothing here.
        PetRenderMgr::getInstance().playProgressAnim(*_layout, event.param, {*this, "progress", [this] { update(); }});
    }
}

}  // namespace screens

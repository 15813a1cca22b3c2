/*
 * Shows how many soul stones a hero has towards the next star and where more are earned, with a
 * hero card that can slide out beside the list. changeContent fills the texts and rows from the
 * hero id read in open, and runs again on campaign progress. The card is a separate toggle:
 * onShowCard and hideCard share the _shown flag, the card kept in _card and the panel's resting x,
 * which init records before anything moves the panel.
 */
#include "screens/hero/FindSoulGemView.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/Notifier.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "screens/hero/FindSoulGemItem.h"
#include "screens/hero/HeroPanels.h"
#include "screens/hero/ObtainGuide.h"
#include "widgets/ItemIcon.h"
#include "widgets/cards/HeroImgView.h"

namespace screens {

namespace act = engine::action;

namespace {

// Marks the panel's slide so that hideCard can stop that action alone.
constexpr int kSlideTag = 41;
// How far the list moves left to make room for the card.
constexpr float kSlide = 170;

}  // namespace

void FindSoulGemView::init() {
    is_dispose = true;
    _layout = engine::ui::loadLayout("ui/hero/find_soul_gem/find_soul_gem.ExportJson");
    createUiLayer().addWidget(_layout);
    panel_view = _layout->get<engine::ui::Widget>("panel_view");
    // The resting place is read once here; reading it later could catch the panel in mid-slide and
    // make it drift.
    _panelX = panel_view->position().x;
    soul_gem_list_view = _layout->get<engine::ui::ListView>("soul_gem_list_view");
    btn_show = _layout->get<engine::ui::Button>("btn_show");
    btn_show->onTap(this, &FindSoulGemView::onShowCard);
    _icon = ObtainGuide::setUp(*this, *_layout);
}

void FindSoulGemView::open() {
    _heroId = paramsOr<int>();
    framework::Notifier::getInstance().regist(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE,
                                              {this, &FindSoulGemView::onSchedule});
    changeContent();
    addOpenAnim();
}

void FindSoulGemView::close() {
    framework::Notifier::getInstance().remove(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE,
                                              {this, &FindSoulGemView::onSchedule});
    // Puts the panel, the card and the button title back, so the window does not close with the
    // card still out.
    if (_shown) hideCard();
}

void FindSoulGemView::dispose() {
    // The card is made on the first tap of the button, so it can be null here.
    if (_card) _card->close();
    if (_layout) _layout->removeFromParent();
}

void FindSoulGemView::onSchedule(const model::DungeonScheduleChange& /*change*/) {
    changeContent();
}

void FindSoulGemView::changeContent() {
    auto& heroes = model::HeroManager::getInstance();
    const auto* hero = heroes.getHeroInfoByBaseId(_heroId);
    // An unknown hero leaves the window's earlier content as it was.
    if (!hero) return;
    auto& items = model::ItemManager::getInstance();
    const int stone = hero->soul_gem_id;
    const int owned = items.getQuantityByBaseId(stone);
    const auto* model = items.getItemModelByBaseId(stone);
    _layout->get<engine::ui::Label>("soul_gem_nam_label")->setText(model ? model->name : std::string());
    // A hero at 3 stars looks up the cost of star 4: with 12 stones held and 30 needed the label
    // reads (12/30). No cost entry means that there is no further star.
    const auto* cost = heroes.getUpgradeCost(hero->cur_stars + 1);
    _layout->get<engine::ui::Label>("num_label")
        ->setText(cost ? base::formatText("(%d/%d)", owned, cost->soul_gem) : std::string("Hero is maxed out"));
    _icon->setBaseId(stone);
    ObtainGuide::refillRows(
        *soul_gem_list_view, _rows, _pool,
        heroes.getSoulStoneGuideInfos(_heroId, model::CharacterManager::getInstance().getTeamData().getLev()));
    _layout->get<engine::ui::Widget>("lab_empty")->setVisible(_rows.empty());
}

void FindSoulGemView::onShowCard() {
    if (_shown) {
        hideCard();
        return;
    }
    _shown = true;
    // The card is made once and reused, but its data is set on each showing because hideCard
    // closes it.
    if (!_card) {
        _card = widgets::HeroImgView::create();
        _card->setName("soul_gem_card");
    }
    _card->setData(_heroId);
    _card->setAnchorPoint({0.5F, 0.5F});
    auto anchor = _layout->get<engine::ui::Widget>("card_anchor");
    // The target is the centre of the anchor widget, matching the card's own centred anchor point.
    // An anchor at (500, 100) sized 200 by 300 gives (600, 250), and the card starts at x 430.
    const auto target =
        anchor->position() + engine::Vec2{anchor->contentSize().width / 2, anchor->contentSize().height / 2};
    // The card slides out from behind the list while the list moves aside.
    _card->setPosition(target.x - kSlide, target.y);
    // Adds the card only when it has no parent, since hideCard detaches it but _card keeps it
    // alive.
    if (!_card->parent()) _layout->addChildWidget(_card);
    _card->runAction(act::moveTo(kSlideSeconds, target));
    // The goal is counted from the resting x, not the current one: a panel resting at 400 ends at
    // 230 however often the card is toggled.
    auto slide = act::moveTo(kSlideSeconds, {_panelX - kSlide, panel_view->position().y});
    slide->setTag(kSlideTag);
    panel_view->runAction(slide);
    panel_view->setLocalZOrder(1);
    btn_show->setTitleText("Close card");
}

void FindSoulGemView::hideCard() {
    _shown = false;
    // The slide is stopped before the position is set; if it were still running, it would move the
    // panel away again.
    panel_view->stopActionsByTag(kSlideTag);
    panel_view->setPosition(_panelX, panel_view->position().y);
    if (_card) {
        // The card's own slide may be unfinished too, so it is ended before the card is closed and
        // detached.
        _card->stopAllActions();
        _card->close();
        _card->removeFromParent();
    }
    btn_show->setTitleText("Cards");
}

}  // namespace screens

/*
 * Fills three panels about one hero: star-up, attributes and skills. Each create loads a layout
 * and looks up or builds its widgets once; a later call with the hero's base id reads the managers
 * and writes the values into those widgets. Upgrade taps only send a request, and the display
 * changes when a notice comes back through the Notifier. The star-up and skill panels subscribe to
 * these notices in open and unsubscribe in close, so the two calls must be paired. The skill panel
 * keeps its rows across heroes and shares one tip and one level-up effect among them.
 */
#include "screens/hero/HeroPanels.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperLayout.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/SendProto.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/GuideKeys.h"
#include "model/core/SkillManager.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/hero/HeroManager.h"
#include "model/item/BagKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "screens/hero/HeroAdvInfoView.h"
#include "screens/hero/SkillTipsView.h"
#include "widgets/ItemIcon.h"
#include "widgets/SkillIcon.h"

namespace screens {

namespace {

// Passed with each skill lookup below, so a row's present and next level are read on the same
// terms.
constexpr int kActiveStones = 3;
constexpr engine::Color4 kYellow{251, 241, 160, 255};
constexpr engine::Color4 kRed{215, 6, 1, 255};
constexpr engine::Color3 kRefusalRed{255, 0, 0};
constexpr float kUpgradeAreaSide = 80;
constexpr float kFlaggedNameSize = 25;
// The widest a skill name may be drawn before setSkillInfo narrows it.
constexpr float kNameWidth = 132;
constexpr const char* kSucAnimFile = "ui/hero/hero_skill/skill_upgrade/jinengshengji.ExportJson";
constexpr float kTitleX = 38;
constexpr float kTitleGap = 6;
// Where a skill's description stands from the pressed row's middle: beside it, clear of the finger.
constexpr engine::Vec2 kSkillTipShift{400, 50};

// Loads a layout, gives the owner the layout's size and hangs it under the owner. The returned
// root is what the panels keep as _layout and search by widget name.
std::shared_ptr<engine::ui::Widget> panelOf(framework::WidgetBase& owner, const char* layout) {
    auto loaded = engine::ui::loadLayout(layout);
    owner.setContentSize(loaded->contentSize());
    owner.addChildWidget(loaded);
    return loaded;
}

// An attribute absent from the map counts as 0, so labels always get a number.
double valueOf(const model::AttrMap& attrs, int flag) {
    auto found = attrs.find(flag);
    return found == attrs.end() ? 0 : found->second;
}

}  // namespace

// --- the star-up panel -----------------------------------------------------------------------------------------

namespace {

// A grade's first growth as a whole percentage: the configured rate over 10000 divided by 100, rounded down; 100
// for a grade without a cost row. The rate is taken back to its whole configured value first, so that 11500
// reads 115 and not 114.
int growthPercent(int grade) {
    auto& heroes = model::HeroManager::getInstance();
    if (!heroes.getUpgradeCost(grade)) return 100;
    // The last division is between integers, which does the rounding down: a rate of 11550 gives
    // 115, not 115.5.
    return static_cast<int>(std::lround(heroes.getStarRatioOne(grade) * 10000)) / 100;
}

// The item colours have no alpha, while a label's text colour needs one; 255 keeps the text fully
// solid.
engine::Color4 opaque(engine::Color3 c) {
    return {c.r, c.g, c.b, 255};
}

}  // namespace

// Makes the widgets but shows no hero yet: setData must follow. The button and the image beside it
// both lead to onFind.
std::shared_ptr<HeroUpgradeView> HeroUpgradeView::create() {
    auto view = std::make_shared<HeroUpgradeView>();
    view->_layout = panelOf(*view, "ui/hero/hero_upgrade/hero_upgrade.ExportJson");
    view->_soul = widgets::ItemIcon::create();
    auto cell = view->_layout->get<engine::ui::Widget>("soul_cell");
    view->_soul->setPosition(cell->contentSize().width / 2, cell->contentSize().height / 2);
    cell->addChildWidget(view->_soul);
    view->_layout->get<engine::ui::Button>("upgrade_btn")->onTap(view.get(), &HeroUpgradeView::onUpgrade);
    view->_layout->get<engine::ui::Button>("find_stone_btn")->onTap(view.get(), &HeroUpgradeView::onFind);
    view->_layout->get<engine::ui::Widget>("ImageView_128")->onTap(view.get(), &HeroUpgradeView::onFind);
    view->attr_grow_label = view->_layout->get<engine::ui::Label>("attr_grow_label");
    view->loading_bar = view->_layout->get<engine::ui::LoadingBar>("upgrade_loging_bar");
    view->loading_bar_label = view->_layout->get<engine::ui::Label>("loading_bar_label");
    view->panelView = view->_layout->get<engine::ui::Widget>("panel_view");
    view->cost_label = view->panelView->get<engine::ui::Label>("cost_label");
    view->labNextFix = view->_layout->get<engine::ui::Label>("lab_next_fix");
    view->labNextProp = view->_layout->get<engine::ui::Label>("lab_next_prop");
    view->labTips = view->_layout->get<engine::ui::Label>("lab_tips");
    // Star k is stored at index k - 1, which changeContent relies on when it counts grades from 1.
    for (int k = 1; k <= model::HeroHelper::MaxStar; ++k)
        view->star_icons.push_back(view->_layout->get<engine::ui::ImageView>("star_" + std::to_string(k)));
    return view;
}

void HeroUpgradeView::open() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::UpdateHeroInfo, {this, &HeroUpgradeView::onHeroInfo});
    // Gold and soul stones both count as assets here, so any asset notice redraws the whole panel
    // rather than single labels.
    bus.regist(CmdName::RSP_UPDATE_ROLE_ASSET,
               framework::Notifier::Stays<void>{*this, "assets", [this] { changeContent(); }});
}

void HeroUpgradeView::close() {
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::UpdateHeroInfo, {this, &HeroUpgradeView::onHeroInfo});
    // The handler given here is empty because it is never meant to run; the owner and the key
    // "assets" are what this call has in common with open, so change them in both places together.
    bus.remove(CmdName::RSP_UPDATE_ROLE_ASSET, framework::Notifier::Stays<void>{*this, "assets", [] {}});
}

void HeroUpgradeView::onHeroInfo(const int& heroBaseId) {
    // The notice goes out for any hero; without this test, news of another hero would switch the
    // panel over to that one.
    if (heroBaseId == hero_id) setData(heroBaseId);
}

void HeroUpgradeView::setData(int heroBaseId) {
    hero_id = heroBaseId;
    changeContent();
}

// Redraws everything from the managers' current state, so it can be called at any time. With an
// unknown hero, such as before the first setData, it returns and leaves the widgets as they are.
void HeroUpgradeView::changeContent() {
    auto& heroes = model::HeroManager::getInstance();
    const auto* hero = heroes.getHeroInfoByBaseId(hero_id);
    if (!hero) return;
    const int grade = hero->cur_stars;
    const std::string frame(model::HeroHelper::getStarResPath(grade));
    // All shown stars share one frame picked by the grade: at grade 3, star_1 to star_3 appear
    // with the frame for grade 3 and the others are hidden. Stars above the grade are hidden
    // explicitly, because the panel may have shown a higher grade before.
    for (int k = 1; k <= static_cast<int>(star_icons.size()); ++k) {
        star_icons[k - 1]->setVisible(k <= grade);
        if (k <= grade) star_icons[k - 1]->loadTexture(frame);
    }
    attr_grow_label->setText(base::formatText("%d%%", growthPercent(grade)));
    auto& items = model::ItemManager::getInstance();
    _soul->setBaseId(hero->soul_gem_id);
    const auto* soulModel = items.getItemModelByBaseId(hero->soul_gem_id);
    // Without an item model for the stone, the hero's own name stands in, so the label is never
    // left with the previous hero's text.
    _layout->get<engine::ui::Label>("soul_name_label")->setText(soulModel ? soulModel->name : hero->name);
    const int held = items.getQuantityByBaseId(hero->soul_gem_id);
    // The cost row of the next grade also decides whether there is a next grade: none means the
    // hero is at the top, and the lower part of this method switches the panel to its "Max grade"
    // look.
    const auto* cost = heroes.getUpgradeCost(grade + 1);
    if (cost) {
        const auto gold = model::CharacterManager::getInstance().getAssetData().getGold();
        cost_label->setText(std::to_string(cost->cost_coin));
        cost_label->setTextColor(
            opaque(cost->cost_coin > gold ? model::ItemHelper::colors::red : model::ItemHelper::colors::yellow));
        // With 30 stones held and 80 needed the bar stands at 37.5; with 100 held it stops at 100,
        // though the label still reads 100/80. A cost of no stones shows a full bar and avoids
        // dividing by zero.
        loading_bar->setPercent(
            cost->soul_gem > 0 ? std::min(100.0F, static_cast<float>(held) * 100 / static_cast<float>(cost->soul_gem))
                               : 100);
        loading_bar_label->setText(base::formatText("%d/%d", held, cost->soul_gem));
        labNextProp->setText(base::formatText("%d%%", growthPercent(grade + 1)));
    } else {
        loading_bar->setPercent(0);
        loading_bar_label->setText("Max grade");
    }
    // These are set on every redraw in both directions, since the same panel may go from a hero at
    // the top grade to one that can still rise.
    labNextFix->setVisible(cost != nullptr);
    labNextProp->setVisible(cost != nullptr);
    panelView->setVisible(cost != nullptr);
    labTips->setVisible(cost == nullptr);
}

void HeroUpgradeView::onUpgrade() {
    // Gold and stones are not checked here, and nothing is redrawn; the panel follows the hero and
    // asset notices instead.
    model::HeroManager::getInstance().sendHeroUpgrade(hero_id);
}

void HeroUpgradeView::onFind() {
    framework::WindowCtrl::getInstance().open(CmdName::FindSoulGemView, hero_id);
}

// --- the attribute panel -------------------------------------------------------------------------------------

std::shared_ptr<AttrView> AttrView::create() {
    auto view = std::make_shared<AttrView>();
    view->_layout = panelOf(*view, "ui/hero/hero_attr/hero_attr.ExportJson");
    view->btnMore = view->_layout->get<engine::ui::Button>("btn_more");
    // The hero is asked for at the moment of the tap, since none is known yet when the panel is
    // made and it may change later.
    view->btnMore->onTap({*view, "more", [raw = view.get()] {
                              framework::WindowCtrl::getInstance().open(CmdName::HeroAdvInfoView, {raw->heroId()});
                          }});
    // Holding an attribute's image explains it.
    for (const char* key : propNames)
        view->_layout->get<engine::ui::Widget>(std::string("img_") + key)
            ->addTouchEventListener(attrTipTouch(*view, model::AttrHelper::getAttrFlagByStr(key).value_or(0)));
    return view;
}

// Values are read once per call and this panel subscribes to nothing, so whoever changes the
// hero's attributes must call this again to show them.
void AttrView::changeContent(int heroBaseId) {
    base_id = heroBaseId;
    auto& heroes = model::HeroManager::getInstance();
    const auto* hero = heroes.getHeroInfoByBaseId(heroBaseId);
    if (!hero) return;
    const auto attrs = heroes.getHeroFinalAttr(heroBaseId);
    namespace f = model::AttrHelper;
    // The cast cuts the fraction off instead of rounding: 1234.9 is shown as 1234.
    const auto whole = [&](int flag) { return std::to_string(static_cast<long long>(valueOf(attrs, flag))); };
    _layout->get<engine::ui::Label>("hp_value_label")->setText(whole(f::hp));
    _layout->get<engine::ui::Label>("atk_value_label")->setText(whole(f::atk));
    _layout->get<engine::ui::Label>("pdef_value_label")->setText(whole(f::pdef));
    _layout->get<engine::ui::Label>("atk_spd_label")
        ->setText(std::string(f::getAtkSpeedDesc(valueOf(attrs, f::atk_speed))));
    auto desc = _layout->get<engine::ui::Label>("desc_label");
    desc->setText(hero->desc);
    auto scroll = _layout->get<engine::ui::ScrollView>("scroll_desc");
    // The scrolled area is at least 160 high and otherwise 22 more than the text. A text 100 high
    // gives 160 and a label y of 60; one 200 high gives 222 and a y of 22. The text must be set
    // first, because its height is measured here.
    const float height = std::max(160.0F, desc->contentSize().height + 22);
    scroll->setInnerContainerSize({scroll->contentSize().width, height});
    desc->setPosition(8, height - desc->contentSize().height);
}

// --- the skill panel -------------------------------------------------------------------------------------------

std::shared_ptr<SkillItem> SkillItem::create(const engine::ui::Widget& rowTemplate) {
    auto row = std::make_shared<SkillItem>();
    row->setContentSize(rowTemplate.contentSize());
    row->_content = rowTemplate.clone();
    row->_content->setVisible(true);
    row->_content->setTouchEnabled(false);  // the row itself takes the press that shows the tip
    row->addChildWidget(row->_content);
    row->_icon = widgets::SkillIcon::create();
    row->_icon->setScale(0.85F);
    row->_icon->setPosition(48, 48);
    row->_content->addChildWidget(row->_icon);
    auto button = row->_content->get<engine::ui::Button>("upgrade_btn");
    // The button and the wider area call the same method, so a tap just beside the button works
    // too.
    button->onTap(row.get(), &SkillItem::onUpgrade);
    // A larger, invisible area around the button that acts as the button.
    auto area = engine::ui::Widget::create();
    area->setName("upgrade_area");
    area->setContentSize({kUpgradeAreaSide, kUpgradeAreaSide});
    area->setAnchorPoint({0.5F, 0.5F});
    area->setPosition(button->position());
    area->setTouchEnabled(true);
    area->onTap(row.get(), &SkillItem::onUpgrade);
    row->_content->addChildWidget(area);
    area->setLocalZOrder(button->localZOrder() - 1);  // under the button, which takes its own taps
    return row;
}

// Fills the row for a skill and keeps the looked-up data, which onUpgrade uses later for its
// checks. Call it again after each level change, or the row would go on testing the old next
// level.
void SkillItem::setSkillInfo(int heroBaseId, const model::HeroSkillInfo& skill) {
    hero_id = heroBaseId;
    _skillId = skill.getSkillId();
    _level = skill.getSkillLevel();
    setName("skill_item_" + std::to_string(_skillId));
    auto& skills = model::SkillManager::getInstance();
    skills.parseConfig();
    // A skill at level 0 has its text read from level 1, so it still has a name; its next level is
    // then also level 1. No data for level + 1 means the skill is at its highest level.
    skill_data = skills.getSkillData(_skillId, std::max(_level, 1), kActiveStones);
    next_skill_vo = skills.getSkillData(_skillId, _level + 1, kActiveStones);
    hero_info = model::HeroManager::getInstance().getHeroInfoByBaseId(heroBaseId);
    _icon->setSkillId(_skillId);
    _icon->isOpen(_level > 0);
    auto name = _content->get<engine::ui::Label>("name_label");
    name->setText(skill_data ? skill_data->getName() : "");
    // A long name keeps its size of type and is drawn narrower, clear of the upgrade button.
    const float width = name->measuredSize().width;
    // A name measuring 165 is scaled to 132 / 165 = 0.8. The scale goes back to 1 for a short
    // name, since the row is reused for other skills.
    name->setScaleX(width > kNameWidth ? kNameWidth / width : 1.0F);
    _content->get<engine::ui::Label>("real_lev_label")->setText(base::formatText("Lv.%d", _level));
    auto coin = _content->get<engine::ui::Widget>("coin_img");
    auto cost = _content->get<engine::ui::Label>("con_label");
    auto needLev = _content->get<engine::ui::Label>("need_lev_label");
    auto button = _content->get<engine::ui::Button>("upgrade_btn");
    const int heroLev = hero_info ? hero_info->cur_lev : 0;
    if (next_skill_vo) {
        // The hero's level comes before the price. If the next level needs hero level 12 and the
        // hero is at 10, the row reads "Hero Lv.12" and hides the price; from 12 on it shows the
        // price, red only when it exceeds the gold held.
        if (next_skill_vo->getHeroLev() > heroLev) {
            needLev->setText(base::formatText("Hero Lv.%d", next_skill_vo->getHeroLev()));
            needLev->setVisible(true);
            coin->setVisible(false);
            cost->setVisible(false);
        } else {
            const auto gold = model::CharacterManager::getInstance().getAssetData().getGold();
            cost->setText(std::to_string(static_cast<long long>(next_skill_vo->getUpgradeCostGold())));
            cost->setTextColor(next_skill_vo->getUpgradeCostGold() > static_cast<double>(gold) ? kRed : kYellow);
            cost->setVisible(true);
            coin->setVisible(true);
            needLev->setVisible(false);
        }
    } else {
        cost->setText("");
        coin->setVisible(false);
        needLev->setVisible(false);
    }
    // Brightness follows the hero's level alone. Missing gold or skill points do not dim the
    // button; onUpgrade refuses those cases with a message.
    button->setBright(next_skill_vo && next_skill_vo->getHeroLev() <= heroLev);
}

void SkillItem::showSkillFlag(int slot) {
    // The mark is made once per row, so the first slot given stays. SkillView passes a row the
    // same slot every time.
    if (imgFlag) return;
    imgFlag = engine::ui::ImageView::create(base::formatText("hero_skill%d.png", slot));
    imgFlag->setPosition(20, 78);
    _content->addChildWidget(imgFlag);
    _content->get<engine::ui::Label>("name_label")->setFontSize(kFlaggedNameSize);
}

// Refuses with the first reason that applies: highest level, skill points, gold, hero level. The
// test for a next level must stay first, as the later ones read from it. Nothing is deducted or
// raised here; SkillView::onUpgraded refreshes the rows when the success notice arrives.
void SkillItem::onUpgrade() {
    const auto& next = next_skill_vo;
    auto& toast = framework::ToastSink::getInstance();
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    const auto* hero = hero_info;
    if (!next) {
        toast.show("Skill Level Maxed Out");
        return;
    }
    if (assets.getSkillPoint() < 1) {
        toast.show("Need more Skill Points to upgrade, earn them at the Dungeon or the Inferno Tower.");
        return;
    }
    if (next->getUpgradeCostGold() > static_cast<double>(assets.getGold())) {
        toast.show(base::formatText("Requires %d gold", static_cast<int>(next->getUpgradeCostGold())));
        return;
    }
    if (!hero || next->getHeroLev() > hero->cur_lev) {
        framework::Alert::show(base::formatText("Requires Hero Lv.%d", next->getHeroLev()), kRefusalRed);
        return;
    }
    pb::hero_skill_upgrade_req request;
    request.set_hero_id(hero_id);
    request.set_skill_id(_skillId);
    framework::sendProto(request);
}

std::shared_ptr<SkillView> SkillView::create() {
    auto view = std::make_shared<SkillView>();
    view->_layout = panelOf(*view, "ui/hero/hero_skill/hero_skill.ExportJson");
    view->list_view = view->_layout->get<engine::ui::ListView>("skill_list_view");
    const auto rowTemplate = engine::ui::loadLayout("ui/hero/hero_skill_item/hero_skill_item.ExportJson");
    const auto divider = [&](const char* name) {
        auto line = view->_layout->get<engine::ui::Widget>(name)->clone();
        line->setVisible(true);
        view->list_view->pushBackItem(line);
    };
    // The list order is fixed by these calls: divider, three active rows, divider, three passive
    // rows.
    divider("act_skill_div_line");
    for (int i = 0; i < 3; ++i) {
        view->act_skill_items.push_back(SkillItem::create(*rowTemplate));
        view->list_view->pushBackItem(view->act_skill_items.back());
    }
    divider("pas_skill_div_line");
    for (int i = 0; i < 3; ++i) {
        view->pas_skill_items.push_back(SkillItem::create(*rowTemplate));
        view->list_view->pushBackItem(view->pas_skill_items.back());
    }
    view->_layout->get<engine::ui::Button>("skill_point_btn")->onTap({*view, "points", [] {
                                                                          framework::WindowCtrl::getInstance().open(
                                                                              CmdName::GetSkillPointView);
                                                                      }});
    view->tips_view = SkillTipsView::create();
    // The count runs on across both groups, giving the keys tip_0 to tip_5. Restarting it for the
    // passive rows would give two rows of the same view the same key.
    int index = 0;
    for (auto* rows : {&view->act_skill_items, &view->pas_skill_items})
        for (const auto& row : *rows) {
            row->setTouchEnabled(true);
            row->addTouchEventListener(
                {*view, "tip_" + std::to_string(index++),
                 [raw = view.get(), item = row.get()](engine::ui::Widget&, engine::ui::TouchEventType type) {
                     raw->onRowTouch(*item, type);
                 }});
        }
    view->list_view->addEventListener(
        {*view, "scroll",
         [raw = view.get()](engine::ui::ScrollView&, engine::ui::ScrollEvent) { raw->onListScroll(); }});
    view->labSkillTitle = view->_layout->get<engine::ui::Label>("Label_222_Copy0");
    view->showPoints();
    view->_guide.answer("hero_skillitem", view->act_skill_items.front());
    return view;
}

void SkillView::open() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::HeroSkillUpgradeSuccess, {this, &SkillView::onUpgraded});
    bus.regist(CmdName::RSP_UPDATE_ROLE_ASSET,
               framework::Notifier::Stays<void>{*this, "points", [this] { showPoints(); }});
    showPoints();
    // Comes after showPoints, so the title and the number are lined up with the current text in
    // place.
    framework::Helper::adjustPosX({labSkillTitle, _layout->get<engine::ui::Label>("skill_point_label")}, kTitleX,
                                  kTitleGap);
    model::guide::finishStep("click_heroskill", {10405});
}

void SkillView::close() {
    // The tip hangs in the message layer, not under this view, so it has to be taken down
    // separately or it would stay on screen after the panel closes.
    hideTip();
    disposeSucAnim();
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::HeroSkillUpgradeSuccess, {this, &SkillView::onUpgraded});
    bus.remove(CmdName::RSP_UPDATE_ROLE_ASSET, framework::Notifier::Stays<void>{*this, "points", [] {}});
}

bool SkillView::isTipShown() const {
    return tips_view->parent() != nullptr;
}

void SkillView::hideTip() {
    if (tips_view->parent()) tips_view->removeFromParent();
}

void SkillView::onRowTouch(SkillItem& row, engine::ui::TouchEventType type) {
    using T = engine::ui::TouchEventType;
    if (type == T::Began) {
        if (!row.hasSkillData()) {
            framework::ToastSink::getInstance().show("Skill not yet learned");
            return;
        }
        // Remembered as the base from which onListScroll measures how far the list has moved under
        // the finger.
        old_pos_y = list_view->innerContainerPosition().y;
        // The single tip serves every row and may still be up from another one; it must leave its
        // parent before it is added again below.
        hideTip();
        tips_view->setTips(row.skillDesc());
        auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
        if (!layer) return;
        // Beside the row, clear of the finger: to its right, or to its left where the right would leave the screen,
        // as it does for this window, whose side panel stands at the screen's right edge.
        const auto at = row.convertToWorldSpace({row.contentSize().width / 2, row.contentSize().height / 2});
        const auto tip = tips_view->contentSize();
        const auto screen = engine::kDesignSize;
        float x = at.x + kSkillTipShift.x;
        // On a screen 1136 wide with a tip 300 wide, a row middle at 800 would put the tip's right
        // edge at 1350, so the tip goes to 400 instead. The clamp below keeps it within the
        // screen's height and needs a tip no taller than the screen.
        if (x + tip.width / 2 > screen.width) x = at.x - kSkillTipShift.x;
        const float y = std::clamp(at.y + kSkillTipShift.y, tip.height / 2, screen.height - tip.height / 2);
        tips_view->setPosition(x, y);
        layer->addChild(tips_view);
    } else if (type == T::Ended || type == T::Cancelled) {
        hideTip();
    }
}

void SkillView::onListScroll() {
    // Small movements of a resting finger are tolerated: a shift of 10 or less keeps the tip, and
    // more counts as scrolling and hides it.
    if (isTipShown() && std::abs(list_view->innerContainerPosition().y - old_pos_y) > 10) hideTip();
}

void SkillView::showPoints() {
    _layout->get<engine::ui::Label>("skill_point_label")
        ->setText(std::to_string(model::CharacterManager::getInstance().getAssetData().getSkillPoint()));
}

void SkillView::setData(int heroBaseId) {
    hero_id = heroBaseId;
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(heroBaseId);
    if (!hero) return;
    for (std::size_t i = 0; i < act_skill_items.size() && i < hero->default_skills.size(); ++i) {
        act_skill_items[i]->showSkillFlag(static_cast<int>(i) + 1);  // first: the mark enlarges the name
        act_skill_items[i]->setSkillInfo(heroBaseId, hero->default_skills[i]);
    }
    for (std::size_t i = 0; i < pas_skill_items.size() && i < hero->pas_skills.size(); ++i)
        pas_skill_items[i]->setSkillInfo(heroBaseId, hero->pas_skills[i]);
}

// Looks through the active rows, then the passive ones. The row stays owned by the view, and null
// means that no row shows this skill.
SkillItem* SkillView::getSkillItemById(int skillId) const {
    for (const auto& row : act_skill_items)
        if (row->skillId() == skillId) return row.get();
    for (const auto& row : pas_skill_items)
        if (row->skillId() == skillId) return row.get();
    return nullptr;
}

void SkillView::onUpgraded(const model::HeroSkillUpgradePayload& payload) {
    if (payload.hero_id != hero_id) return;
    // Refreshed before anything else, so the new level shows even when no effect is played, and so
    // the search below sees current skill ids.
    setData(hero_id);
    if (!success_animation) {
        // Fetched on the first upgrade and kept for later ones until close. Having a parent is the
        // sign that it is still playing, as onSucAnim detaches it at the end.
        success_animation = framework::AnimateManager::getInstance().getArmature(kSucAnimFile, "jinengshengji");
    } else if (success_animation->parent()) {
        // The effect of an earlier upgrade still plays: the rows show the new levels, and no second effect.
        framework::cclog("Level Up");
        return;
    }
    auto* row = getSkillItemById(payload.skill_id);
    if (!row) return;
    success_animation->setPosition(row->icon().position());
    row->addChild(success_animation, 1);
    // Set anew for every run, because onSucAnim clears it. Playing once rather than looping is
    // what brings the Complete event.
    success_animation->getAnimation().setMovementHandler({this, &SkillView::onSucAnim});
    success_animation->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

// Detaches the effect but keeps it for the next upgrade. If it stayed attached, onUpgraded would
// take it for still playing and show no further effect.
void SkillView::onSucAnim(const engine::MovementEvent& event) {
    if (event.type != engine::MovementEventType::Complete || !success_animation) return;
    success_animation->getAnimation().stop();
    success_animation->getAnimation().setMovementHandler({});
    success_animation->removeFromParent();
}

void SkillView::disposeSucAnim() {
    // Without an effect there is nothing to release, so the file is released only after a matching
    // getArmature.
    if (!success_animation) return;
    success_animation->getAnimation().stop();
    success_animation->getAnimation().setMovementHandler({});
    success_animation->removeFromParent();
    // The view drops its own hold on the armature before the file it was made from is released.
    success_animation.reset();
    framework::AnimateManager::getInstance().releaseArmature(kSucAnimFile);
}

}  // namespace screens

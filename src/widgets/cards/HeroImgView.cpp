/*
 * Builds a hero card once in create and refills it with each setData. setData swaps the card
 * sheet, picks the frame and backdrop by the star count, and stores the skill ids and levels in
 * the order of the icons, which is how onSkillTap finds the tapped skill by its index. _sheet
 * names the one card sheet held: setData replaces it and close releases it, while the frame sheets
 * are not released here.
 */
#include "widgets/cards/HeroImgView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "model/core/SkillManager.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/role/CharacterManager.h"
#include "widgets/SkillIcon.h"

namespace widgets {

namespace {

constexpr int kActiveStones = 3;
constexpr int kStarSlots = 5;

// The shown stars stand centred under the card, whatever their number.
void showStars(engine::ui::Widget& root, int stars) {
    const std::string frame(model::HeroHelper::getStarResPath(stars));
    // At least one star is shown: 0 stars leave star_1 visible but dimmed to opacity 70, and 7
    // stars show the five slots.
    const int shown = std::clamp(stars, 1, kStarSlots);
    auto first = root.get<engine::ui::ImageView>("star_1");
    auto second = root.get<engine::ui::ImageView>("star_2");
    // The spacing is measured before the loop moves the stars. The loop leaves them one step apart
    // again, so a later call measures the same value.
    const float step = second->position().x - first->position().x;
    const float middle = first->parent() ? first->parent()->contentSize().width / 2 : first->position().x;
    for (int k = 1; k <= kStarSlots; ++k) {
        auto star = root.get<engine::ui::ImageView>("star_" + std::to_string(k));
        star->loadTexture(frame);
        star->setVisible(k <= shown);
        star->setOpacity(k <= stars ? 255 : 70);
        // With two stars shown, a middle of 100 and a step of 30, the centre index is 1.5, so the
        // stars go to 85 and 115; with three, the second stands on the middle.
        star->setPositionX(middle + (static_cast<float>(k) - (static_cast<float>(shown) + 1) / 2) * step);
    }
}

}  // namespace

std::shared_ptr<HeroImgView> HeroImgView::create() {
    auto view = std::make_shared<HeroImgView>();
    view->_layout = engine::ui::loadLayout("ui/hero/hero_img/hero_img.ExportJson");
    view->setContentSize(view->_layout->contentSize());
    view->addChildWidget(view->_layout);
    view->_card = engine::ui::ImageView::create();
    auto anchor = view->_layout->get<engine::ui::Widget>("card_anchor");
    view->_card->setPosition(anchor->contentSize().width / 2, anchor->contentSize().height / 2);
    anchor->addChildWidget(view->_card);
    // The three active skills in a row over the card's foot; a tap tells what the skill does.
    for (int i = 0; i < 3; ++i) {
        auto icon = SkillIcon::create();
        icon->setScale(0.7F);
        icon->setPosition(90 + static_cast<float>(i) * 70, 150);
        icon->setName("card_skill_" + std::to_string(i + 1));
        // The icon's own box is empty: its picture takes the touch.
        icon->setClickEvent({*view, "skill_" + std::to_string(i),
                             [raw = view.get(), i](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                 // The handler keeps a raw pointer because the view owns the icon;
                                 // a shared one would make the two keep each other alive.
                                 if (type == engine::ui::TouchEventType::Ended) raw->onSkillTap(i);
                             }});
        view->_layout->addChildWidget(icon);
        view->skill_icons.push_back(icon);
    }
    return view;
}

void HeroImgView::onSkillTap(int index) {
    // Before the first setData the lists are empty, and a tap on an icon does nothing.
    if (index >= static_cast<int>(_skillIds.size())) return;
    auto& skills = model::SkillManager::getInstance();
    skills.parseConfig();
    // A stored level of 0, as in a slot without a skill, is looked up as level 1.
    const auto data = skills.getSkillData(_skillIds[index], std::max(_skillLevels[index], 1), kActiveStones);
    if (!data || !data->active()) return;
    framework::Alert::show(data->active()->getAlertDesc(), {251, 241, 160}, _isFull ? -90.0F : 0.0F);
}

std::string HeroImgView::cardName(int heroBaseId) {
    std::string suffix;
    // Only the leading hero has a card for each sex; for other ids the suffix stays empty, so
    // 10003 would give i18n_hero_img_10003 if it is not the leading hero's.
    if (heroBaseId == model::HeroManager::LEADING_HERO_ID)
        suffix = model::CharacterManager::getInstance().getBaseData().getSex() == 0 ? "_f" : "_m";
    return base::formatText("i18n_hero_img_%d%s", heroBaseId, suffix);
}

void HeroImgView::setData(int heroBaseId, std::optional<int> shown) {
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(heroBaseId);
    // An unknown hero leaves the card as it was, with its sheet still loaded.
    if (!hero) return;
    // A hero with a picture id of its own is drawn from that id instead of the base id, and the
    // sex suffix is then decided by the picture id too.
    const std::string name = cardName(hero->img_res_id > 0 ? hero->img_res_id : heroBaseId);
    const std::string sheet = "ui/hero/card/" + name + ".plist";
    auto& resources = framework::ComResMgr::getInstance();
    if (sheet != _sheet) {
        // The old sheet goes before the new one is loaded, so two card sheets are not held at
        // once. A hero with the same sheet, such as one shown again with other stars, skips both
        // steps.
        if (!_sheet.empty()) resources.remove(_sheet);
        resources.loadRes(sheet, "ui/hero/card/" + name + ".pvr.ccz");
        _sheet = sheet;
    }
    _card->loadTexture(name + ".png");
    // A given count wins even when it is 0. Without one, a hero with cur_stars 0 and init_stars 2
    // is shown at 2.
    const int stars = shown ? *shown : (hero->cur_stars > 0 ? hero->cur_stars : hero->init_stars);
    const int grade = std::clamp(stars, 1, 5);
    // Each star colour's frame and backdrop have a sheet of their own, kept once loaded.
    resources.loadRes(base::formatText("ui/hero/card/hero_card_frame_%d.plist", grade),
                      base::formatText("ui/hero/card/hero_card_frame_%d.pvr.ccz", grade));
    _layout->get<engine::ui::ImageView>("hero_img_border")
        ->loadTexture(base::formatText("hero_img_border_%d.png", grade));
    auto front = _layout->get<engine::ui::ImageView>("hero_img_front_bg");
    front->loadTexture(base::formatText("hero_img_front_bg_%d.png", grade));
    front->setVisible(false);
    _layout->get<engine::ui::Label>("card_name_label")->setText(hero->name);
    _skillIds.clear();
    _skillLevels.clear();
    for (std::size_t i = 0; i < skill_icons.size(); ++i) {
        // Slots beyond the hero's skills are filled with id 0 and level 0, so both lists stay as
        // long as skill_icons and the index of a tap fits them.
        const bool has = i < hero->default_skills.size();
        _skillIds.push_back(has ? hero->default_skills[i].getSkillId() : 0);
        _skillLevels.push_back(has ? hero->default_skills[i].getSkillLevel() : 0);
        skill_icons[i]->setSkillId(_skillIds.back());
    }
    showStars(*_layout, stars);
}

void HeroImgView::setClickHandler(TouchCallback callback) {
    _layout->setTouchEnabled(true);
    _layout->addTouchEventListener(std::move(callback));
}

void HeroImgView::close() {
    if (!_sheet.empty()) framework::ComResMgr::getInstance().remove(_sheet);
    // Forgetting the name makes a later setData load the sheet again, even for the same hero, and
    // makes a second close do nothing.
    _sheet.clear();
}

}  // namespace widgets

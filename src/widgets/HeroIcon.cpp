/*
 * Draws a hero card from hero_info, a copy of the hero's record. setHeroId and setOtherHeroInfo
 * replace that copy, then showPortrait picks the picture and showStars draws the star row and the
 * frame. updateExtInfo renews the copy and redraws stars and frame, but not the portrait.
 * hideOtherElem sets a flag that both drawing steps obey, so a later hero does not bring the frame
 * or the stars back.
 */
#include "widgets/HeroIcon.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "framework/Log.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/item/ItemHelper.h"
#include "widgets/PlayerSex.h"

namespace widgets {
namespace {

constexpr const char* kPlainBorder = "hero_quality_border_1.png";
constexpr engine::Color3 kInactive{80, 80, 80};

}  // namespace

HeroIcon::HeroIcon()
    : icon_border(engine::ui::ImageView::create(kPlainBorder)),
      icon_img(engine::ui::ImageView::create()),
      star_layer(engine::ui::Widget::create()) {
    addChildWidget(icon_border);
    icon_img->setPosition(kPortraitAt);
    icon_img->setCascadeColor(true);  // the tint reaches the picture
    addChildWidget(icon_img);
    addChildWidget(star_layer);
}

std::shared_ptr<HeroIcon> HeroIcon::create() {
    // The sheet comes first, because the constructor already asks for the frame picture.
    model::HeroManager::getInstance().loadHeroIconPlist();
    return std::make_shared<HeroIcon>();
}

void HeroIcon::setHeroId(int heroId, std::optional<int> sex) {
    this->id = heroId;
    const model::HeroInfo* hero = model::HeroManager::getInstance().getHeroInfoById(heroId);
    // A record the player does not own counts as none from here on, just like an unknown id.
    if (hero && !hero->isOwned()) hero = nullptr;
    if (heroId > 0 && !hero) framework::cclog("HeroIcon: the player owns no hero %d", heroId);
    // Copied, so the card keeps no pointer into the manager; a later change to the hero shows
    // after updateExtInfo or another set.
    hero_info = hero ? std::optional<model::HeroInfo>(*hero) : std::nullopt;
    showPortrait(sex);
    showStars();
    if (!is_show_pos_img) {
        if (pos_img) pos_img->setVisible(false);
        return;
    }
    if (!pos_img) {
        pos_img = engine::ui::ImageView::create();
        pos_img->setPosition(kPosAt);
        addChildWidget(pos_img);
    }
    pos_img->setVisible(true);
    if (hero_info) {
        const auto badge = model::ItemHelper::getHeroPosImgName(hero_info->pos);
        if (!badge.empty()) pos_img->loadTexture(std::string(badge));
    }
}

void HeroIcon::setOtherHeroInfo(const model::HeroInfo* hero, std::optional<int> sex) {
    hero_info = hero ? std::optional<model::HeroInfo>(*hero) : std::nullopt;
    showPortrait(sex);
    showStars();
}

void HeroIcon::updateExtInfo() {
    // When the manager has no record of that base id, the old copy stays and is drawn again.
    if (hero_info)
        if (const auto* now = model::HeroManager::getInstance().getHeroInfoByBaseId(hero_info->base_id))
            hero_info = *now;
    showStars();
}

void HeroIcon::showPortrait(std::optional<int> sex) {
    if (!hero_info) {
        icon_border->setVisible(false);
        icon_img->setVisible(false);
        return;
    }
    icon_border->setVisible(!is_hide_other_elem);
    icon_img->setVisible(true);
    const int baseId = hero_info->base_id;
    // The leading and the story hero share one pair of pictures chosen by sex; the others go by
    // icon_res_id, so 12 loads hero_12.png.
    if (baseId == model::HeroManager::LEADING_HERO_ID || baseId == model::HeroManager::PLOT_HERO_ID) {
        icon_img->loadTexture(isFemale(sex) ? "hero_10000_f.png" : "hero_10000_m.png");
    } else {
        icon_img->loadTexture(base::formatText("hero_%d.png", hero_info->icon_res_id));
    }
}

void HeroIcon::showStars() {
    if (is_hide_other_elem) return;
    if (!hero_info) {
        star_layer->setVisible(false);
        icon_border->loadTexture(kPlainBorder);
        return;
    }
    star_layer->setVisible(true);
    const int stars = hero_info->cur_stars;
    const std::string picture(model::HeroHelper::getStarResPath(stars));
    // Spare stars are hidden and kept: after 5 stars, a hero with 3 hides the fourth and fifth.
    // Counting up from 1 leaves no gaps in the list, so a new star is pushed at exactly its own
    // index.
    for (int i = 1; i <= model::HeroHelper::MaxStar; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        if (stars < i) {
            if (index < star_icons.size()) star_icons[index]->setVisible(false);
            continue;
        }
        if (index >= star_icons.size()) {
            auto made = engine::ui::ImageView::create();
            made->setPosition({kStarStep * static_cast<float>(i), kStarY});
            made->setScale(kStarScale);
            star_layer->addChildWidget(made);
            star_icons.push_back(std::move(made));
        }
        star_icons[index]->setVisible(true);
        star_icons[index]->loadTexture(picture);
    }
    // Star i sits at 20 * i in the layer, and this shift keeps the row's middle at -12 whatever
    // the count: 3 stars give a shift of -52 and stars at -32, -12 and 8.
    star_layer->setPositionX(-(kStarStep * static_cast<float>(stars)) / 2 - 22);
    // Without stars the frame is the plain one, the same picture that 1 star gives.
    icon_border->loadTexture(stars > 0 ? base::formatText("hero_quality_border_%d.png", stars) : kPlainBorder);
}

std::shared_ptr<engine::ui::ImageView> HeroIcon::star(int n) const {
    if (n < 1 || n > static_cast<int>(star_icons.size())) return nullptr;
    return star_icons[static_cast<std::size_t>(n - 1)];
}

void HeroIcon::hideOtherElem() {
    is_hide_other_elem = true;
    star_layer->setVisible(false);
    icon_border->setVisible(false);
}

void HeroIcon::setIsActive(bool active) {
    icon_img->setColor(active ? engine::Color3::white() : kInactive);
}

void HeroIcon::setIconColor(engine::Color3 colour) {
    icon_img->setColor(colour);
}

void HeroIcon::setClickEvent(TouchCallback callback) {
    icon_img->setTouchEnabled(true);
    icon_img->addTouchEventListener(std::move(callback));
}

}  // namespace widgets

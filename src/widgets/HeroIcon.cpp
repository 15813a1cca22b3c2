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
    : _iconBorder(engine::ui::ImageView::create(kPlainBorder)),
      _iconImg(engine::ui::ImageView::create()),
      _starLayer(engine::ui::Widget::create()) {
    addChildWidget(_iconBorder);
    _iconImg->setPosition(kPortraitAt);
    _iconImg->setCascadeColor(true);  // the tint reaches the picture
    addChildWidget(_iconImg);
    addChildWidget(_starLayer);
}

std::shared_ptr<HeroIcon> HeroIcon::create() {
    model::HeroManager::getInstance().loadHeroIconPlist();
    return std::make_shared<HeroIcon>();
}

void HeroIcon::setHeroId(int heroId, std::optional<int> sex) {
    _id = heroId;
    const model::HeroInfo* hero = model::HeroManager::getInstance().getHeroInfoById(heroId);
    if (heroId > 0 && !hero) framework::cclog("HeroIcon: the player owns no hero %d", heroId);
    _heroInfo = hero ? std::optional<model::HeroInfo>(*hero) : std::nullopt;
    showPortrait(sex);
    showStars();
    if (!_isShowPosImg) {
        if (_posImg) _posImg->setVisible(false);
        return;
    }
    if (!_posImg) {
        _posImg = engine::ui::ImageView::create();
        _posImg->setPosition(kPosAt);
        addChildWidget(_posImg);
    }
    _posImg->setVisible(true);
    if (_heroInfo) {
        const auto badge = model::ItemHelper::getHeroPosImgName(_heroInfo->pos);
        if (!badge.empty()) _posImg->loadTexture(std::string(badge));
    }
}

void HeroIcon::setOtherHeroInfo(const model::HeroInfo* hero, std::optional<int> sex) {
    _heroInfo = hero ? std::optional<model::HeroInfo>(*hero) : std::nullopt;
    showPortrait(sex);
    showStars();
}

void HeroIcon::showPortrait(std::optional<int> sex) {
    if (!_heroInfo) {
        _iconBorder->setVisible(false);
        _iconImg->setVisible(false);
        return;
    }
    _iconBorder->setVisible(!_isHideOtherElem);
    _iconImg->setVisible(true);
    const int baseId = _heroInfo->base_id;
    if (baseId == model::HeroManager::LEADING_HERO_ID || baseId == model::HeroManager::PLOT_HERO_ID) {
        _iconImg->loadTexture(isFemale(sex) ? "hero_10000_f.png" : "hero_10000_m.png");
    } else {
        _iconImg->loadTexture(base::formatText("hero_%d.png", _heroInfo->icon_res_id));
    }
}

void HeroIcon::showStars() {
    if (_isHideOtherElem) return;
    if (!_heroInfo) {
        _starLayer->setVisible(false);
        _iconBorder->loadTexture(kPlainBorder);
        return;
    }
    _starLayer->setVisible(true);
    const int stars = _heroInfo->cur_stars;
    const std::string picture(model::HeroHelper::getStarResPath(stars));
    for (int i = 1; i <= model::HeroHelper::MaxStar; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        if (stars < i) {
            if (index < _starIcons.size()) _starIcons[index]->setVisible(false);
            continue;
        }
        if (index >= _starIcons.size()) {
            auto made = engine::ui::ImageView::create();
            made->setPosition({kStarStep * static_cast<float>(i), kStarY});
            made->setScale(kStarScale);
            _starLayer->addChildWidget(made);
            _starIcons.push_back(std::move(made));
        }
        _starIcons[index]->setVisible(true);
        _starIcons[index]->loadTexture(picture);
    }
    _starLayer->setPositionX(-(kStarStep * static_cast<float>(stars)) / 2 - 22);
    _iconBorder->loadTexture(stars > 0 ? base::formatText("hero_quality_border_%d.png", stars) : kPlainBorder);
}

std::shared_ptr<engine::ui::ImageView> HeroIcon::star(int n) const {
    if (n < 1 || n > static_cast<int>(_starIcons.size())) return nullptr;
    return _starIcons[static_cast<std::size_t>(n - 1)];
}

void HeroIcon::hideOtherElem() {
    _isHideOtherElem = true;
    _starLayer->setVisible(false);
    _iconBorder->setVisible(false);
}

void HeroIcon::setIsActive(bool active) {
    _iconImg->setColor(active ? engine::Color3::white() : kInactive);
}

void HeroIcon::setIconColor(engine::Color3 colour) {
    _iconImg->setColor(colour);
}

void HeroIcon::setClickEvent(TouchCallback callback) {
    _iconImg->setTouchEnabled(true);
    _iconImg->addTouchEventListener(std::move(callback));
}

}  // namespace widgets

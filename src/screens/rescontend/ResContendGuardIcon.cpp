/*
 * Layers an unchanging background and frame under a picture, a badge and a row of stars that are
 * swapped as the data changes. The setters remember the last values they were given and do no work
 * for a repeated one, so a row can pass its full data on each refresh. Stars are drawn only over a
 * non-zero icon number, so setIconData has to run before setStars.
 */
#include "screens/rescontend/ResContendGuardIcon.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/ComResMgr.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"

namespace screens {

namespace {

constexpr float kBadgeX = 45;
constexpr float kBadgeY = -41;
constexpr int kMostStars = 5;
constexpr float kStarsWidth = 90;
constexpr float kStarsLeft = -5;
constexpr float kStarsY = -45;
constexpr float kStarScale = 0.3F;

}  // namespace

ResContendGuardIcon::ResContendGuardIcon()
    : _icon(engine::ui::ImageView::create()), _badge(engine::ui::ImageView::create()) {
    addChildWidget(engine::ui::ImageView::create("normal_bg.png"));
    addChildWidget(engine::ui::ImageView::create("normal_border.png"));
    _icon->setVisible(false);
    addChildWidget(_icon);
    _badge->setPosition(kBadgeX, kBadgeY);
    _badge->setVisible(false);
    addChildWidget(_badge);
}

std::shared_ptr<ResContendGuardIcon> ResContendGuardIcon::create() {
    // The monsters' pictures, and the sheet of the stars.
    model::HeroManager::getInstance().loadHeroIconPlist();
    framework::ComResMgr::getInstance().loadResWithPlist("ui/res_contend/res_contend_ui.plist");
    return std::make_shared<ResContendGuardIcon>();
}

void ResContendGuardIcon::setIconData(int iconId, int position) {
    if (iconId != _iconId) {
        _iconId = iconId;
        if (iconId == 0) {
            _icon->setVisible(false);
            // With _iconId already 0 this removes the star images and resets _stars to 0, so a
            // later setStars with the old count is not skipped as unchanged.
            setStars(0);
        } else {
            _icon->loadTexture(base::formatText("monster_%d.png", iconId));
            _icon->setVisible(true);
        }
    }
    if (position != _pos) {
        _pos = position;
        if (position == 0) {
            _badge->setVisible(false);
        } else {
            _badge->loadTexture(std::string(model::ItemHelper::getHeroPosImgName(position)));
            _badge->setVisible(true);
        }
    }
}

void ResContendGuardIcon::setStars(int count) {
    if (count == _stars) return;
    _stars = count;
    for (const auto& star : _starImages)
        star->removeFromParent();
    _starImages.clear();
    if (_iconId == 0) return;
    const int shown = std::clamp(count, 0, kMostStars);
    // The spacing shrinks as stars are added and the row stays centred on kStarsLeft. Two stars
    // are 90 / 3 = 30 apart, at x -20 and 10; five are 90 / 6 = 15 apart, running from -35 to 25.
    // A negative count is clamped to 0, so the divisor is at least 1.
    const float spacing = kStarsWidth / static_cast<float>(shown + 1);
    for (int i = 1; i <= shown; ++i) {
        auto star = engine::ui::ImageView::create("golden_star.png");
        star->setScale(kStarScale);
        star->setPosition(kStarsLeft + (static_cast<float>(i) - static_cast<float>(shown + 1) / 2) * spacing, kStarsY);
        addChildWidget(star);
        _starImages.push_back(std::move(star));
    }
}

}  // namespace screens

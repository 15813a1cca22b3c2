/*
 * Adds a hit point bar and a fallen mark to the common hero icon. create loads the sheet and then
 * builds both, hidden, around the icon's centre. A caller sets the hero first and his hit points
 * second: setHp remembers the hero and the figures last drawn and skips the redraw when none has
 * changed.
 */
#include "screens/glory/GloryHeroIcon.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/ComResMgr.h"
#include "model/hero/HeroInfo.h"

namespace screens {

namespace {
// Distances from the icon's centre: the bar lies 60 below it, the fallen mark 10 above.
constexpr float kBarBelow = 60;
constexpr float kKiaAbove = 10;
constexpr double kLowShare = 0.3;
}  // namespace

std::shared_ptr<GloryHeroIcon> GloryHeroIcon::create() {
    // Its bars come from the Sky Altar's sheet, which the guild war's windows do not load themselves.
    framework::ComResMgr::getInstance().loadResByName("ui/glory/glory.plist", "ui/glory/glory.pvr.ccz");
    auto icon = std::make_shared<GloryHeroIcon>();
    icon->initHp();
    return icon;
}

void GloryHeroIcon::initHp() {
    const engine::Vec2 centre{contentSize().width / 2, contentSize().height / 2};
    _barBg = engine::ui::ImageView::create("bui_role_hp_slot.png");
    _barBg->setPosition(centre.x, centre.y - kBarBelow);
    _barBg->setScale(1.1F, 0.85F);
    _barBg->setVisible(false);
    addChildWidget(_barBg);
    _bar = engine::ui::LoadingBar::create("bui_hp_green.png", 100);
    _bar->setPosition(centre.x, centre.y - kBarBelow);
    _bar->setScale(1.1F, 0.85F);
    _bar->setVisible(false);
    addChildWidget(_bar);
    _kia = engine::ui::Label::create("KIA", {.size = 26,
                                             .color = {187, 230, 216, 255},
                                             .outline = engine::Color4{0x1b, 0x12, 0x20, 255},
                                             .outlineWidth = 2});
    _kia->setPosition(centre.x, centre.y + kKiaAbove);
    _kia->setVisible(false);
    addChildWidget(_kia);
}

void GloryHeroIcon::setOtherHeroInfo(const model::HeroInfo* hero, std::optional<int> sex) {
    // Remembered for setHp, so that a new hero with the same figures is still redrawn; no hero
    // counts as 0.
    _hero = hero ? hero->base_id : 0;
    widgets::HeroIcon::setOtherHeroInfo(hero, sex);
}

void GloryHeroIcon::setHp(double value, double maxHp) {
    // Shown before the early return, so a bar hidden by setHpVisible comes back even when the
    // figures are unchanged.
    _bar->setVisible(true);
    _barBg->setVisible(true);
    // The icons are used again for other heroes and maxima: only the same hero at the same figures is skipped.
    if (value == hp && maxHp == _shownMax && _hero == _shownHero) return;
    hp = value;
    _shownMax = maxHp;
    _shownHero = _hero;
    // A record without a maximum shows an empty bar.
    const double share = maxHp > 0 ? std::clamp(value / maxHp, 0.0, 1.0) : 0;
    // The bound itself is green: 30 of 100 stays green, 29 of 100 turns red.
    _bar->loadTexture(share < kLowShare ? "bui_hp_red.png" : "bui_hp_green.png");
    _bar->setPercent(static_cast<float>(share * 100));
    // Judged by the value and not by the share: 5 points with a maximum of 0 give an empty bar,
    // yet the hero does not count as fallen.
    const bool fallen = value <= 0;
    setIsActive(!fallen);
    _kia->setVisible(fallen);
}

// Touches the bar and its slot alone; the fallen mark keeps its state.
void GloryHeroIcon::setHpVisible(bool visible) {
    _bar->setVisible(visible);
    _barBg->setVisible(visible);
}

// Changes the look alone: the remembered hero and his figures stay as they are.
void GloryHeroIcon::setMystery(bool mystery) {
    if (mystery) icon_border->loadTexture("hero_quality_border_1.png");
    icon_img->setVisible(!mystery);
    star_layer->setVisible(!mystery);
}

}  // namespace screens

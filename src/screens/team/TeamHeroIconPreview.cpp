/*
 * Builds a pick tile as a stack of widgets in the constructor, with the overlays hidden, and
 * afterwards only switches their visibility, colours and textures. setTeamHeroData keeps a raw
 * pointer to the record, which must outlive its use here, and copies the record's enabled flag;
 * the update methods work from these two. updateBattleStatus and updateEnabledStatus both set the
 * portrait's colour, so the later call decides it. updateHpSlider also needs the team type, so
 * setTeamType comes before it.
 */
#include "screens/team/TeamHeroIconPreview.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "model/glory/GloryDataProxy.h"
#include "model/guild/GuildDataProxy.h"
#include "model/item/ItemHelper.h"
#include "model/team/TeamVO.h"
#include "widgets/HeroIcon.h"

namespace screens {

namespace {

constexpr float kIconScale = 0.8F;
constexpr engine::Vec2 kIconAt{51.5F, 68};
constexpr engine::Vec2 kBadgeAt{86, 104};
constexpr engine::Vec2 kFallenAt{51.5F, 68};
constexpr engine::Vec2 kHpAt{51.5F, 8};
constexpr float kFallenSize = 24;
constexpr double kLowHp = 0.3;

}  // namespace

TeamHeroIconPreview::TeamHeroIconPreview() {
    setContentSize(SIZE);
    setAnchorPoint({0.5F, 0});
    setTouchEnabled(true);
    _icon = widgets::HeroIcon::create();
    _icon->setScale(kIconScale);
    _icon->setPosition(kIconAt.x, kIconAt.y);
    // The portrait covers much of the tile and must leave the touches to it.
    _icon->setTouchEnabled(false);
    _icon->setIsShowPosImg(true);
    addChildWidget(_icon);
    _battleBadge = engine::ui::ImageView::create("i18n_tmui_battle_logo.png");
    _standbyBadge = engine::ui::ImageView::create("i18n_tmui_standby_logo.png");
    for (auto* badge : {&_battleBadge, &_standbyBadge}) {
        (*badge)->setPosition(kBadgeAt.x, kBadgeAt.y);
        (*badge)->setVisible(false);
        addChildWidget(*badge);
    }
    engine::ui::TextLook look;
    look.font = "body";
    look.size = kFallenSize;
    const auto red = model::ItemHelper::colors::red;
    // The shared red supplies three channels; the opaque alpha is added here.
    look.color = engine::Color4{red.r, red.g, red.b, 255};
    look.outline = engine::Color4{0x1b, 0x12, 0x20, 255};
    look.outlineWidth = 2;
    _fallen = engine::ui::Label::create("Fallen", look);
    _fallen->setPosition(kFallenAt.x, kFallenAt.y);
    _fallen->setVisible(false);
    addChildWidget(_fallen);
    _hpBg = engine::ui::ImageView::create("bui_role_hp_slot.png");
    _hpBg->setPosition(kHpAt.x, kHpAt.y);
    _hpBg->setVisible(false);
    addChildWidget(_hpBg);
    _hpBar = engine::ui::LoadingBar::create("bui_hp_red.png");
    _hpBar->setPosition(kHpAt.x, kHpAt.y);
    _hpBar->setVisible(false);
    addChildWidget(_hpBar);
}

void TeamHeroIconPreview::setTeamHeroData(model::TeamHeroVO* record) {
    _teamHeroData = record;
    // The flag is copied once, so a later change in the record shows only after the data is set
    // again. A null record counts as not enabled.
    _enabled = record && record->enabled;
    setName(record ? "team_pick_" + std::to_string(record->heroId) : "team_pick");
    _icon->setHeroId(record ? record->heroId : 0);
    // Only the placement is refreshed here. A caller that wants the fallen look or the hit points
    // calls those updates afterwards, because this call resets the portrait's colour.
    updateBattleStatus();
}

void TeamHeroIconPreview::updateBattleStatus() {
    const auto state = _teamHeroData ? _teamHeroData->battleType : model::TeamHeroBattleType::NONE;
    _battleBadge->setVisible(state == model::TeamHeroBattleType::BATTLE);
    _standbyBadge->setVisible(state == model::TeamHeroBattleType::STANDBY);
    _icon->setIconColor(state == model::TeamHeroBattleType::NONE ? kFull : kPlaced);
}

void TeamHeroIconPreview::updateEnabledStatus() {
    _icon->setIconColor(_enabled ? kFull : kFallen);
    _fallen->setVisible(!_enabled);
}

void TeamHeroIconPreview::updateHpSlider() {
    if (!_teamHeroData) return;
    const model::HeroHpVo* hp = nullptr;
    if (_teamType == static_cast<int>(model::TeamType::Glory))
        hp = model::GloryDataProxy::getInstance().getMyHeroVoById(_teamHeroData->heroId);
    else if (_teamType == static_cast<int>(model::TeamType::Guild_atk))
        hp = model::GuildDataProxy::getInstance().getMyHeroVoById(_teamHeroData->heroId);
    // Other team types, or a hero without a kept entry, leave the bar as it was.
    if (!hp) return;
    // perc is a fraction: 0.25 gives a red bar at 25 percent, while exactly 0.3 is already green.
    _hpBar->loadTexture(hp->perc < kLowHp ? "bui_hp_red.png" : "bui_hp_green.png");
    _hpBar->setPercent(static_cast<float>(hp->perc * 100));
    // With a molecular of 0 the bar and its slot are both hidden.
    isShowHpSlider(hp->molecular != 0);
}

void TeamHeroIconPreview::isShowHpSlider(bool visible) {
    _hpBar->setVisible(visible);
    _hpBg->setVisible(visible);
}

}  // namespace screens

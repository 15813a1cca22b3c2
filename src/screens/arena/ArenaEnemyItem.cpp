/*
 * Builds an opponent's card from its layout and fills it from the stored role info. create() runs
 * init(), which looks up the widgets and binds the taps; setRoleInfo() then stores the opponent
 * and calls changeContent(), which can also be called alone to redraw the same opponent. The
 * figure is tied to hero_anim_path: the path names the animation that is loaded now, and close()
 * releases both together. The tap handlers read role_info at the moment of the tap, so a reused
 * card acts on its latest opponent.
 */
#include "screens/arena/ArenaEnemyItem.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/HelperLayout.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/arena/ArenaKeys.h"
#include "model/arena/ArenaManager.h"
#include "model/core/PlayerCardKeys.h"
#include "screens/arena/ArenaPurchase.h"

namespace screens {

namespace {

constexpr char kEnemyItemLayout[] = "ui/arena/arena_enemy_item/arena_enemy_item.ExportJson";
constexpr char kRankStrip[] = "ui/digit/bui_stone_blue_num.png";
constexpr char kPowerStrip[] = "ui/digit/bui_stone_red_num.png";
constexpr engine::Size kEnemyDigitCell{20, 26};
constexpr float kHeroScale = 0.8F;

// Puts a digit label at the anchor widget's left edge, centred vertically. Its own anchor point is
// at the left, so longer numbers grow to the right and the start stays put.
std::shared_ptr<engine::ui::DigitLabel> digitsIn(engine::ui::Widget& anchor, const char* strip) {
    auto label = engine::ui::DigitLabel::create("0", strip, kEnemyDigitCell, U'0');
    label->setAnchorPoint({0, 0.5F});
    label->setPosition(0, anchor.contentSize().height / 2);
    anchor.addChildWidget(label);
    return label;
}

}  // namespace

std::shared_ptr<ArenaEnemyItem> ArenaEnemyItem::create() {
    auto item = std::make_shared<ArenaEnemyItem>();
    item->init();
    return item;
}

void ArenaEnemyItem::init() {
    _layout = engine::ui::loadLayout(kEnemyItemLayout);
    setContentSize(_layout->contentSize());
    setAnchorPoint({0.5F, 0.5F});
    addChildWidget(_layout);
    name_label = _layout->get<engine::ui::Label>("name_label");
    lev_label = _layout->get<engine::ui::Label>("lev_label");
    arena_enemy_down_bg = _layout->get<engine::ui::ImageView>("arena_enemy_down_bg");
    power_icon = _layout->get<engine::ui::ImageView>("ImageView_30_Copy3");
    challenge_btn = _layout->get<engine::ui::Button>("challenge_btn");
    _rankDigits = digitsIn(*_layout->get<engine::ui::Widget>("rank_anchor"), kRankStrip);
    // The power's digits stand in one row with the power mark, centred on the card.
    const auto powerAnchor = _layout->get<engine::ui::Widget>("power_anchor");
    _powerDigits = engine::ui::DigitLabel::create("0", kPowerStrip, kEnemyDigitCell, U'0');
    _powerDigits->setAnchorPoint({0, 0.5F});
    _powerDigits->setPosition(powerAnchor->position().x, power_icon->position().y);
    _layout->addChildWidget(_powerDigits);
    challenge_btn->onTap(this, &ArenaEnemyItem::onChallenge);
    _layout->setTouchEnabled(true);
    _layout->onTap(this, &ArenaEnemyItem::onCardTouch);
}

void ArenaEnemyItem::setRoleInfo(std::shared_ptr<model::OtherRoleInfo> info) {
    role_info = std::move(info);
    changeContent();
}

void ArenaEnemyItem::changeContent() {
    // Without an opponent the card keeps what it shows.
    if (!role_info) return;
    name_label->setText(role_info->role_name);
    lev_label->setText(std::to_string(role_info->team_lev));
    _rankDigits->setString(std::to_string(role_info->rank));
    _powerDigits->setString(std::to_string(role_info->fight_capacity));

    // Picks the hero to show by its base id. If none of the listed heroes has that id, shown stays
    // null, no action data is looked up and the card ends up without a figure.
    const int heroId = role_info->getMaxCharmHero();
    const model::HeroInfo* shown = nullptr;
    for (const auto& hero : role_info->heros)
        if (hero.base_id == heroId) shown = &hero;
    const auto* data =
        shown ? framework::EffectManager::getInstance().getActionData(shown->getModelId(), role_info->sex) : nullptr;
    const std::string path = data ? data->_fileFullPathName : std::string();
    // The figure is reloaded only when its file changes; a refresh with the same hero leaves the
    // running animation alone. When there is no data the path is empty, so a figure from the
    // previous opponent is taken away here and none replaces it.
    if (path != hero_anim_path) {
        close();
        if (data) {
            _heroAnim = framework::AnimateManager::getInstance().getArmature(data->_fileFullPathName, data->_fileName);
            _heroAnim->setScale(kHeroScale);
            _heroAnim->setPosition(arena_enemy_down_bg->contentSize().width / 2,
                                   arena_enemy_down_bg->contentSize().height / 2);
            arena_enemy_down_bg->addChild(_heroAnim);
            _heroAnim->getAnimation().play("stand");
            // Set only once the figure is on its stand, because close() uses this path to decide
            // what to release.
            hero_anim_path = path;
        }
    }
    // Runs on each refresh, since the width of the digits changes with the power: 980 takes three
    // cells of 20, 12500 takes five.
    framework::Helper::adjustPosX({power_icon, _powerDigits}, 0, 6, {.center = true});
}

// Takes the figure off the stand and drops this card's reference before the animation files are
// cleared by path. Clearing the path last makes the next changeContent() see a difference and load
// the figure again, even for the same hero. A second call finds nothing left to release.
void ArenaEnemyItem::close() {
    if (_heroAnim) {
        _heroAnim->getAnimation().stop();
        _heroAnim->removeFromParent();
        _heroAnim.reset();
    }
    arena_enemy_down_bg->removeAllChildren();
    if (!hero_anim_path.empty()) framework::AnimateManager::getInstance().clear(hero_anim_path);
    hero_anim_path.clear();
}

void ArenaEnemyItem::onChallenge() {
    auto& arena = model::ArenaManager::getInstance();
    // Checked before the opponent, because buying a challenge does not depend on whom the card
    // shows. With no challenges left the purchase is offered even while the cooldown runs; with
    // some left, the cooldown is dealt with next, and only then does the challenge open.
    if (arena.remain_num == 0) {
        arena::offerChallenge();
        return;
    }
    if (!role_info) return;
    if (arena::coolingDown()) {
        arena::offerCooldownReset("Spend 10 diamonds to immediately send out a challenge.", role_info->role_id);
        return;
    }
    model::ArenaManager::openChallenge(role_info->role_id);
}

void ArenaEnemyItem::onCardTouch() {
    if (!role_info) return;
    framework::WindowCtrl::getInstance().open(CmdName::OtherRoleInfoView, {.role_info = role_info});
}

const std::string& ArenaEnemyItem::shownPower() const {
    return _powerDigits->string();
}

}  // namespace screens

/*
 * Lays out the pieces worn by the team's heroes as a scrolling list of two columns and turns taps
 * on it into openings of the forge window. init() builds the layers once; open(), the stand menu
 * and several events then go through changeConentByPosType(), which detaches the old sprites,
 * sizes the list, places the cells and hands their sprites to the batches. Labels take a second
 * path: showEqmLabel() draws them only around _reference, so that field must hold a recent scroll
 * offset. A watch timer keeps _scrolling current for the touch handler. close() takes back the
 * listeners and timers set by open().
 */
#include "screens/forge/EqmExchView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/forge/ForgeKeys.h"
#include "model/guide/GuideStepReport.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroManager.h"
#include "model/item/BagKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "screens/forge/EqmExcHeroItem.h"
#include "screens/forge/EqmExchItem.h"
#include "widgets/OutlinedText.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/select/CustomMenu.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;
constexpr int kExchLeadHero = 10000;
constexpr float kExchMenuPadding = 15;
constexpr float kExchMenuScale = 0.8F;
// Indexed by menu entry minus 1, so the order has to match the entries that init() gives the menu.
constexpr std::array<int, 4> kExchStands{IH::limitStand::Unlimit, IH::limitStand::Front, IH::limitStand::Middle,
                                         IH::limitStand::Back};

// A batch draws from one texture, so it is made on the texture of a sample frame, and the sprites
// put into it later must come from that same texture. An unknown frame gives a batch with a null
// texture.
std::shared_ptr<engine::SpriteBatch> exchBatchOf(std::string_view frame) {
    auto found = engine::Director::getInstance().spriteFrames().get(frame);
    return std::make_shared<engine::SpriteBatch>(found ? found->texture : nullptr);
}

// Rounds up, so an odd last piece still gets a line: 3 pieces give ceil(1.5) = 2 lines, 0 pieces
// give 0. The cast to double keeps the division from dropping the half before ceil sees it.
int exchLines(int count) {
    return static_cast<int>(std::ceil(static_cast<double>(count) / EqmExchView::DefaultIconNum));
}

// The pieces that a hero wears, gear in slot order and then outfits in slot order.
std::vector<std::shared_ptr<model::Item>> exchPiecesOf(int heroId) {
    std::vector<std::shared_ptr<model::Item>> pieces;
    auto& heroes = model::HeroManager::getInstance();
    // The slot number doubles as an item type here, which is how slots that hold no gear are
    // filtered out. A hero with no equipment list or no hero record just adds nothing from that
    // source.
    if (const auto* eqms = heroes.getBattleHeroEqmList(heroId))
        for (const auto& [slot, equip] : eqms->getEquipList())
            if (equip.item && IH::getEquipTypeWithItemType(slot) == IH::equipType::equip) pieces.push_back(equip.item);
    if (const auto* hero = heroes.getHeroInfoById(heroId))
        for (const auto& [slot, worn] : hero->getFashionCurWearList())
            if (auto outfit = hero->getFashionCurWearItem(slot)) pieces.push_back(outfit);
    return pieces;
}

}  // namespace

void EqmExchView::init() {
    // Both sheets are loaded before the batches are made further down, because exchBatchOf() looks
    // its sample frames up in the frame cache.
    framework::ComResMgr::getInstance().loadResWithPlist("ui/common/common_2.plist");
    model::ItemManager::getInstance().loadItemIconPlist();
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    eqm_sc_view = _layout->get<engine::ui::ScrollView>("eqm_sc_view");
    eqm_sc_view->setBounceEnabled(false);
    eqm_sc_view->addTouchEventListener(this, &EqmExchView::onListTouch);
    // Labels are redrawn only after 300 units of travel since the last drawing, not on each scroll
    // event. A _reference of 0 counts as not yet taken and redraws at once; the offset is also 0
    // at the very bottom of the list, so scrolling away from there redraws on the first event.
    eqm_sc_view->addEventListener({*this, "exchScroll", [this](engine::ui::ScrollView&, engine::ui::ScrollEvent e) {
                                       if (e != engine::ui::ScrollEvent::Scrolling) return;
                                       const float offset = scrollOffset();
                                       if (_reference == 0 || std::abs(offset - _reference) >= kRelabelDistance) {
                                           _reference = offset;
                                           showEqmLabel();
                                       }
                                   }});
    _content = engine::Node::create();
    eqm_sc_view->innerContainer()->addChild(_content);
    _bandLayer = engine::Node::create();
    _content->addChild(_bandLayer, 0);
    const std::array<const char*, 4> frames{"eqm_exc_icon_bg_up.png", "quality_bg_1.png", "item_10000.png",
                                            "quality_border_1.png"};
    // The z orders fix what covers what: bands at 0, the four batches at 1 to 4 in the order of
    // the frames above, labels at 5 and the glow layers at 6 to 9. changeConentByPosType() relies
    // on the batch indices: 0 cell background, 1 quality background, 2 picture, 3 border.
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        _batches[i] = exchBatchOf(frames[i]);
        _content->addChild(_batches[i], static_cast<int>(i) + 1);
    }
    _labelLayer = engine::Node::create();
    _content->addChild(_labelLayer, 5);
    for (std::size_t i = 0; i < _glowLayers.size(); ++i) {
        _glowLayers[i] = engine::Node::create();
        _content->addChild(_glowLayers[i], static_cast<int>(i) + 6);
    }

    _menu = widgets::CustomMenu::create();
    _menu->setData({{"All"}, {"Front"}, {"Central"}, {"Back"}}, {this, &EqmExchView::onMenu});
    _menu->alignItemsVerticallyWithPadding(kExchMenuPadding);
    _layout->get<engine::ui::Widget>("p_tabs")->addChild(_menu);
    _menu->setScale(kExchMenuScale);

    // The answers are worked out when the guide asks, not here, as the cells they point at do not
    // exist until open() has filled the list.
    _guide.answer("forge_item", [this] { return leadSpot(std::nullopt); });
    _guide.answer("forge_item_13010", [this] { return leadSpot(13010); });
    _guide.answer("forge_exit", [this]() -> std::optional<widgets::GuideSpot> {
        if (!close_btn) return std::nullopt;
        return widgets::GuideSpot{close_btn, std::nullopt, {}};
    });
}

void EqmExchView::open() {
    const auto params = paramsOr<model::EqmExchParams>();
    view_type = params.cur_view_type > 0 ? params.cur_view_type : model::HeroHelper::forgePanelType::powered;
    cur_hero_id = params.cur_hero_id;
    // Turns the stand kept from the last menu choice into the menu's entry number, which counts
    // from 1: a stand found at index 2 selects entry 3. close() leaves _stand alone, so opening
    // the same window again restores the filter.
    const auto entry = std::find(kExchStands.begin(), kExchStands.end(), _stand) - kExchStands.begin() + 1;
    _menu->setSelectedItem(static_cast<int>(entry));
    changeConentByPosType(_stand);
    auto& bus = framework::Notifier::getInstance();
    // Each registration here has its counterpart in close(), with the same event, argument type
    // and method. A listener added to one list belongs in the other too.
    bus.regist(CmdName::TEAM_UPGRADE_HERO_SUCCESS, framework::Notifier::Stays<int>{this, &EqmExchView::onTeamUpgrade});
    for (const auto* event : {&CmdName::EqmPoweredSuccess, &CmdName::IdentifySuccess, &CmdName::IdentifyResesSuc})
        bus.regist(*event, framework::Notifier::Stays<int>{this, &EqmExchView::onLabelsOf});
    bus.regist(CmdName::EqmBatchPoweredSucc, framework::Notifier::Stays<void>{this, &EqmExchView::onLabels});
    bus.regist(CmdName::EnchantSuccess, framework::Notifier::Stays<int>{this, &EqmExchView::onGemOrEnchant});
    bus.regist(CmdName::GemSuccess, framework::Notifier::Stays<int>{this, &EqmExchView::onGemOrEnchant});
    bus.regist(CmdName::EqmUpgradeSuc,
               framework::Notifier::Stays<model::EqmUpgradeResult>{this, &EqmExchView::onUpgrade});
    startSchedule();
    _guide.showLazy();
}

void EqmExchView::close() {
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::TEAM_UPGRADE_HERO_SUCCESS, framework::Notifier::Stays<int>{this, &EqmExchView::onTeamUpgrade});
    for (const auto* event : {&CmdName::EqmPoweredSuccess, &CmdName::IdentifySuccess, &CmdName::IdentifyResesSuc})
        bus.remove(*event, framework::Notifier::Stays<int>{this, &EqmExchView::onLabelsOf});
    bus.remove(CmdName::EqmBatchPoweredSucc, framework::Notifier::Stays<void>{this, &EqmExchView::onLabels});
    bus.remove(CmdName::EnchantSuccess, framework::Notifier::Stays<int>{this, &EqmExchView::onGemOrEnchant});
    bus.remove(CmdName::GemSuccess, framework::Notifier::Stays<int>{this, &EqmExchView::onGemOrEnchant});
    bus.remove(CmdName::EqmUpgradeSuc,
               framework::Notifier::Stays<model::EqmUpgradeResult>{this, &EqmExchView::onUpgrade});
    // The label delay may still be pending when the window closes soon after a jump to a hero, so
    // it is removed along with the watch timer.
    framework::TimerManager::getInstance().removeTimer({this, &EqmExchView::onLabelDelay});
    clearSchedule();
}

void EqmExchView::returnFun() {
    framework::WindowCtrl::getInstance().close(CmdName::EqmExchView);
    model::guide::finishStep("exit_forge", {10622, 10509, 10812});
}

void EqmExchView::extTouch(bool enabled) {
    _menu->setTouchEnabled(enabled);
}

void EqmExchView::extTouchPriority(int priority) {
    _menu->setTouchPriority(priority);
}

void EqmExchView::onMenu(int entry) {
    // Entries count from 1, so 1 to 4 are valid; the check keeps the index below inside the table.
    if (entry < 1 || entry > static_cast<int>(kExchStands.size())) return;
    const int stand = kExchStands[static_cast<std::size_t>(entry - 1)];
    _stand = stand;
    changeConentByPosType(stand);
}

float EqmExchView::getEachItemHeight(int count) {
    return static_cast<float>(exchLines(count)) * DefaultIconHeight;
}

// Keeps two heights. _blocksHeight is the plain sum of the blocks, used by jumpToHero() for its
// percentage; _contentHeight is at least 476, and positions are measured down from it, so a short
// list hangs from the top instead of sinking to the bottom.
void EqmExchView::setScrollHeight(const std::vector<int>& counts) {
    float height = 0;
    for (const int count : counts)
        height += EqmExcHeroItem::item_height + getEachItemHeight(count);
    _blocksHeight = height;
    _contentHeight = std::max(height, DefaultScrollHeight);
    eqm_sc_view->setInnerContainerSize({eqm_sc_view->contentSize().width, _contentHeight});
}

// Tests the highest band first, so the first match is the right one: level 7 fails 12 and 9 and
// lands in layer 1. Below 3 the result is null, and callers must check for it.
std::shared_ptr<engine::Node> EqmExchView::getEctLayerByEnchatLv(int level) const {
    if (level >= 12) return _glowLayers[3];
    if (level >= 9) return _glowLayers[2];
    if (level >= 6) return _glowLayers[1];
    if (level >= 3) return _glowLayers[0];
    return nullptr;
}

void EqmExchView::changeConentByPosType(int stand) {
    // Detaches the sprites without destroying them: the cells keep their own references, and the
    // loop below adds the sprites again. Emptying every layer first leaves each sprite without a
    // parent by then.
    for (const auto& batch : _batches)
        batch->removeAllChildren(false);
    for (const auto& layer : _glowLayers)
        layer->removeAllChildren(false);
    _bandLayer->removeAllChildren(false);
    _shownBands.clear();

    const auto heroes = model::TeamManager::getInstance().getHeroIdByLimitStand(stand, model::TeamType::Normal, 2);
    std::vector<std::vector<std::shared_ptr<model::Item>>> pieces;
    std::vector<int> counts;
    for (const auto& hero : heroes) {
        pieces.push_back(exchPiecesOf(hero.hero_id));
        counts.push_back(static_cast<int>(pieces.back().size()));
    }
    // Has to run before any placing, because every y below is counted down from the _contentHeight
    // that it sets.
    setScrollHeight(counts);
    // An empty row says so rather than leaving the list bare.
    _layout->get<engine::ui::Widget>("lab_empty")->setVisible(heroes.empty());

    // Height taken up by the blocks already placed, from the top of the content downwards.
    float above = 0;
    for (std::size_t h = 0; h < heroes.size(); ++h) {
        const auto& hero = heroes[h];
        // Bands are kept by team slot and refilled on each rebuild, so a slot's band and its cells
        // are made once and may show another hero later.
        auto& band = _bandsBySlot[hero.team_pos];
        if (!band) band = EqmExcHeroItem::create();
        band->setHeroId(hero.hero_id, hero.hero_pos, view_type);
        band->setRealPos({0, _contentHeight - above - EqmExcHeroItem::item_height});
        _bandLayer->addChild(band);
        _bandOfHero[hero.hero_id] = band;
        _shownBands.push_back(band);
        // A reused band may hold more cells than this hero needs. The count marks how many are in
        // use, and the loops over cells elsewhere stop at it.
        band->setCellCount(counts[h]);
        for (int k = 1; k <= counts[h]; ++k) {
            auto cell = band->getExcItemByIdx(k);
            if (!cell) {
                cell = EqmExchItem::create();
                band->setExcItem(k, cell);
            }
            cell->setData(pieces[h][static_cast<std::size_t>(k - 1)], hero.team_pos, view_type);
            const float x = DefaultIconWidth * static_cast<float>(1 - k % 2);
            const float y = _contentHeight - above - EqmExcHeroItem::item_height -
                            static_cast<float>(exchLines(k)) * DefaultIconHeight;
            cell->setRealPos({x, y});
            _batches[0]->addChild(cell->getEqmIconBg());
            _batches[1]->addChild(cell->getEqmItemBg());
            _batches[2]->addChild(cell->getEqmItemIcon());
            _batches[3]->addChild(cell->getEqmItemBorder());
            if (cell->isFashion() && cell->getFashionFlag()) _batches[3]->addChild(cell->getFashionFlag());
            // Gem sprites share the batches of the piece's own sprites, layer for layer:
            // background with background, picture with picture, border with border.
            for (int j = 1; j <= cell->gemCount(); ++j) {
                _batches[1]->addChild(cell->getGemIconBgByIdx(j));
                _batches[2]->addChild(cell->getGemIconByIdx(j));
                _batches[3]->addChild(cell->getGemIconBorderByIdx(j));
            }
            // A glow is added only if the cell wants one, has an armature to give, and its level
            // reaches a layer; below level 3 getEctLayerByEnchatLv() returns null.
            if (cell->isShowEnchantEct() && cell->getEnchantEct())
                if (auto layer = getEctLayerByEnchatLv(cell->getEnchantLv())) layer->addChild(cell->getEnchantEct());
        }
        above += EqmExcHeroItem::item_height + getEachItemHeight(counts[h]);
    }

    // The hero to jump to is used once and cleared, so later rebuilds leave the scroll position to
    // the player. After a jump the labels wait 150 ms and then take the new offset as their
    // reference; without a jump they are drawn at once.
    if (cur_hero_id > 0) {
        jumpToHero(cur_hero_id);
        cur_hero_id = 0;
        framework::TimerManager::getInstance().addTimer(kLabelDelayMs, {this, &EqmExchView::onLabelDelay});
    } else {
        takeReference();
        showEqmLabel();
    }
    model::guide::finishStep("click_forgeview", {10503, 10615, 10803});
}

// Sums the blocks above the hero and turns the sum into a percentage of the list. An offset of 715
// in 1400 units of blocks gives (715 - 15) / 1400 * 100 = 50. The first hero has offset 0 and goes
// to the top, as does a hero not in the list; the check on _blocksHeight also prevents a division
// by zero.
void EqmExchView::jumpToHero(int heroId) {
    float offset = 0;
    bool found = false;
    for (const auto& band : _shownBands) {
        if (band->heroId() == heroId) {
            found = true;
            break;
        }
        offset += EqmExcHeroItem::item_height + kJumpBand + getEachItemHeight(band->cellCount());
    }
    if (!found || offset <= 0 || _blocksHeight <= 0) {
        eqm_sc_view->jumpToTop();
        return;
    }
    eqm_sc_view->jumpToPercentVertical(std::clamp((offset - 15) / _blocksHeight * 100, 0.0F, 100.0F));
}

void EqmExchView::onLabelDelay() {
    takeReference();
    showEqmLabel();
}

// The inner container moves down to negative y as content is hidden below the view, so the negated
// value is the content height at the view's lower edge. A container at y = -600 gives 600,
// directly comparable with the cells' corners.
float EqmExchView::scrollOffset() const {
    return -eqm_sc_view->innerContainerPosition().y;
}

void EqmExchView::takeReference() {
    _reference = scrollOffset();
}

// Hands out the next free label of a pool, making one only when all are taken. The caller's
// counter starts from 0 at each redraw, after the label layer was emptied. Size matters only when
// the label is made, so a pool must always be asked for the same size, and callers set text,
// colour and position each time because a reused label still carries those of its former cell.
std::shared_ptr<engine::ui::Label> EqmExchView::poolLabel(std::vector<std::shared_ptr<engine::ui::Label>>& pool,
                                                          std::size_t& used, float size) {
    if (used >= pool.size()) {
        auto label = widgets::outlinedLabel(size, {251, 241, 160});
        label->setAnchorPoint({0, 0.5F});
        pool.push_back(label);
    }
    auto label = pool[used++];
    _labelLayer->addChild(label);
    return label;
}

void EqmExchView::showEqmLabel() {
    _labelLayer->removeAllChildren(false);
    std::size_t names = 0, identifies = 0, powers = 0, levels = 0;
    const float top = _reference;
    for (const auto& band : _shownBands) {
        for (int k = 1; k <= band->cellCount(); ++k) {
            auto cell = band->getExcItemByIdx(k);
            if (!cell) continue;
            const auto corner = cell->getRealPos();
            // Cells outside the window get no labels. With a reference of 1000, corners between
            // 300 and 2200 qualify. Since a redraw comes after 300 units of scrolling, at least
            // 400 below and 900 above the view's lower edge stay covered in between.
            if (!(corner.y > top - kLabelBelow && corner.y < top + kLabelAbove)) continue;
            const auto at = [&corner](engine::Vec2 offset) {
                return engine::Vec2{corner.x + offset.x, corner.y + offset.y};
            };
            auto name = poolLabel(_namePool, names, 18);
            name->setText(cell->getNameDesc());
            name->setTextColor(
                engine::Color4(IH::getColorByQuality(cell->getNameLabelQuality()).value_or(IH::colors::white)));
            name->setPosition(at(EqmExchItem::kNameAt));
            if (cell->showsItemLv()) {
                auto level = poolLabel(_levelPool, levels, 17);
                level->setText(cell->getItemLvDesc());
                level->setTextColor(engine::Color4{203, 184, 140});
                level->setPosition(at(EqmExchItem::kLevelAt));
            }
            if (cell->showsIdentify()) {
                auto identify = poolLabel(_identifyPool, identifies, 17);
                identify->setText(cell->getIdentifyDesc());
                identify->setTextColor(engine::Color4{251, 241, 160});
                identify->setPosition(at(EqmExchItem::kIdentifyAt));
            }
            if (const auto powered = cell->getPoweredDesc(); !powered.empty()) {
                auto label = poolLabel(_poweredPool, powers, 20);
                label->setText(powered);
                label->setTextColor(engine::Color4{142, 240, 106});
                // Anchored at its right edge, so longer numbers grow to the left and the end stays
                // in place on the icon.
                label->setAnchorPoint({1, 0.5F});
                label->setPosition(at(EqmExchItem::kPoweredAt));
            }
        }
    }
    _labelsUsed = names + identifies + powers + levels;
}

std::size_t EqmExchView::labelsShown() const {
    return _labelsUsed;
}

void EqmExchView::startSchedule() {
    // Starts from the present position, so the first tick does not mistake an old value for
    // movement.
    _lastSeen = eqm_sc_view->innerContainerPosition().y;
    _scrolling = false;
    framework::TimerManager::getInstance().addTimer(kWatchMs, {this, &EqmExchView::onWatch}, true);
}

void EqmExchView::clearSchedule() {
    framework::TimerManager::getInstance().removeTimer({this, &EqmExchView::onWatch});
    _scrolling = false;
}

// Any change of position since the last tick counts as scrolling. This also covers a list still
// gliding after the finger has left it, which the touch events alone would not show.
void EqmExchView::onWatch() {
    const float now = eqm_sc_view->innerContainerPosition().y;
    _scrolling = now != _lastSeen;
    _lastSeen = now;
}

void EqmExchView::onListTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began) {
        _touchStart = widget.touchStartPosition();
        return;
    }
    if (type != engine::ui::TouchEventType::Ended) return;
    // Two tests tell a tap from a drag: the list must have been at rest at the last tick, and the
    // finger may have moved at most 100 units vertically. A move from 400 to 480 is still a tap,
    // one from 400 to 510 is not.
    if (_scrolling) return;
    const auto end = widget.touchEndPosition();
    if (std::abs(end.y - widget.touchStartPosition().y) > kTapTravel) return;
    // The cells' corners are in the coordinates of _content, so the touch point is converted to
    // them before the search.
    const auto local = _content->convertToNodeSpace(end);
    findClickItem(local.x, local.y);
}

bool EqmExchView::findClickItem(float x, float y) {
    for (const auto& band : _shownBands)
        for (int k = 1; k <= band->cellCount(); ++k) {
            auto cell = band->getExcItemByIdx(k);
            if (!cell) continue;
            const auto corner = cell->getRealPos();
            // All four comparisons are strict, so a point exactly on a cell's edge, such as x =
            // 320 between the columns, hits nothing.
            if (corner.x < x && x < corner.x + DefaultIconWidth && corner.y < y && y < corner.y + DefaultIconHeight) {
                const auto& piece = cell->getItemData();
                framework::WindowCtrl::getInstance().open(
                    CmdName::Eqm_Forge_View, {.item = piece,
                                              .item_type = piece && piece->mode ? piece->mode->item_type : 0,
                                              .panel_type = view_type});
                return true;
            }
        }
    return false;
}

std::optional<engine::Vec2> EqmExchView::getItemPosByIndex(int k) const {
    const auto found = _bandOfHero.find(kExchLeadHero);
    // _bandOfHero is not cleared by a rebuild, so finding the hero there is not enough: the band
    // must also be among those now shown, or a filter that leaves it out would still yield a
    // position.
    if (found == _bandOfHero.end() ||
        std::find(_shownBands.begin(), _shownBands.end(), found->second) == _shownBands.end())
        return std::nullopt;
    auto cell = found->second->getExcItemByIdx(k);
    if (!cell) return std::nullopt;
    return cell->getRealPos();
}

std::optional<engine::Vec2> EqmExchView::getItemPosByBaseId(int baseId) const {
    const auto found = _bandOfHero.find(kExchLeadHero);
    if (found == _bandOfHero.end() ||
        std::find(_shownBands.begin(), _shownBands.end(), found->second) == _shownBands.end())
        return std::nullopt;
    auto cell = found->second->getExcItemByItemBaseId(baseId);
    if (!cell) return std::nullopt;
    return cell->getRealPos();
}

// Finds the lead hero's cell for the guide, by base id or else the first one, and scrolls the list
// towards it. Without such a cell it ends the guide's event rather than leave it waiting for a
// spot.
std::optional<widgets::GuideSpot> EqmExchView::leadSpot(std::optional<int> baseId) {
    const auto corner = baseId ? getItemPosByBaseId(*baseId) : getItemPosByIndex(1);
    if (!corner) {
        widgets::GuideRenderMgr::getInstance().forceFinishEvent();
        return std::nullopt;
    }
    _menu->setSelectedItem(1);
    const auto percents = framework::DisplayUtil::getScrollViewPercentWithPos(*eqm_sc_view, *corner);
    const float p = percents.empty() ? 0 : percents.back();
    namespace A = engine::action;
    // The scroll starts 0.05 s later through an action on this window. The percentage is turned
    // round, so p = 30 scrolls to 71.
    runAction(
        A::sequence({A::delay(0.05), A::call([this, p] { eqm_sc_view->scrollToPercentVertical(101 - p, 0.2F); })}));
    // Half a cell is added to the corner to reach its middle: a corner at (0, 1000) gives (160,
    // 1070), in the coordinates of _content.
    const engine::Vec2 middle{corner->x + DefaultIconWidth / 2, corner->y + DefaultIconHeight / 2};
    return widgets::GuideSpot{_content, middle, {}};
}

void EqmExchView::hideOrShowHeroItem() {
    const float top = _contentHeight - scrollOffset();
    for (const auto& band : _shownBands) {
        const float y = band->position().y;
        band->setVisible(y > top - kLabelBelow && y < top + kLabelAbove);
    }
}

void EqmExchView::onTeamUpgrade(const int& teamType) {
    // The list shows the normal team only, so changes to other teams need no rebuild.
    if (teamType != static_cast<int>(model::TeamType::Normal)) return;
    changeConentByPosType(IH::limitStand::Unlimit);
}

void EqmExchView::onLabels() {
    showEqmLabel();
}

// Enhancing and appraising change only texts, so the labels are redrawn and the sprites left as
// they are. The id is ignored because a redraw covers all cells near the view anyway.
void EqmExchView::onLabelsOf(const int& /*itemId*/) {
    showEqmLabel();
}

// Gems and glows are sprites in the batches and layers, so here redrawing the labels would not do
// and the whole list is rebuilt.
void EqmExchView::onGemOrEnchant(const int& /*itemId*/) {
    changeConentByPosType(IH::limitStand::Unlimit);
}

void EqmExchView::onUpgrade(const model::EqmUpgradeResult& result) {
    // Shows the row that the upgraded piece belongs to, or all heroes when the result has no item
    // or the item no model.
    const int stand = result.item && result.item->mode ? result.item->mode->limit_stand : IH::limitStand::Unlimit;
    changeConentByPosType(stand);
}

}  // namespace screens

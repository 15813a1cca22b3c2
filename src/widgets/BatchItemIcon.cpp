/*
 * Draws a scrolling grid of item cells from shared sprite batches and turns taps on it into feed
 * commands. setData gives each item a cell, kept by item id and used again, and places it;
 * showDescLabel then lends pooled labels to the cells near the visible part, and runs again as the
 * view scrolls. A tap becomes a row and column key, finds its cell and makes it dispatch
 * CmdName::EqmEnchantEnergy. The cell does not count the tap itself: feed_num goes up or down in
 * changeContent, which has to be called for that.
 */
#include "widgets/BatchItemIcon.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"

namespace widgets {
namespace {

using model::ItemHelper::change_type::add;
using model::ItemHelper::change_type::sub;

constexpr float kLabelFontSize = 20;
// How far the strip behind a level label reaches past its text, across and up and down.
constexpr engine::Vec2 kLevelPlatePad{4, 1};
// These three frames serve twice: as a new cell's first pictures and, through batchFor, as the
// choice of texture for each batch. A sprite batch draws from one texture, so the numbered frames
// set later have to lie in the same sheet as these.
constexpr const char* kFirstBg = "quality_bg_1.png";
constexpr const char* kFirstPicture = "item_10000.png";
constexpr const char* kFirstBorder = "quality_border_1.png";
constexpr const char* kBadge = "btn_up_11.png";
constexpr const char* kFragment = "equip_fragment.png";

std::shared_ptr<engine::Sprite> spriteOf(const char* frame, float scale) {
    auto sprite = engine::Sprite::createWithFrame(frame);
    sprite->setAnchorPoint({0.5F, 0.5F});
    sprite->setScale(scale);
    return sprite;
}

// A batch over the texture that holds the frame.
std::shared_ptr<engine::SpriteBatch> batchFor(const char* frame) {
    // A frame that is not in the cache yields a batch without a texture, so the sheets have to be
    // loaded before a BatchItemIcon is made.
    auto found = engine::Director::getInstance().spriteFrames().get(frame);
    return std::make_shared<engine::SpriteBatch>(found ? found->texture : nullptr);
}

void putInto(engine::SpriteBatch& batch, const std::shared_ptr<engine::Sprite>& sprite) {
    // An item id that occurs twice in the data brings the same cell here twice; the test keeps its
    // sprites from being added again.
    if (sprite->parent() != &batch) batch.addChild(sprite);
}

}  // namespace

BatchItemData::BatchItemData(float scale)
    : scal_value(scale),
      icon_bg(spriteOf(kFirstBg, scale)),
      item_icon(spriteOf(kFirstPicture, scale)),
      icon_border(spriteOf(kFirstBorder, scale)),
      sub_icon(spriteOf(kBadge, scale)) {
    sub_icon->setVisible(false);
}

// Also takes an empty item, or one without a model, and then shows the frames numbered 0. The feed
// count restarts at 0, so giving a kept cell its data anew discards what was fed.
void BatchItemData::changeItemData(std::shared_ptr<const model::Item> item) {
    itemData = std::move(item);
    feed_num = 0;
    const model::ItemModel* m = itemData ? itemData->mode.get() : nullptr;
    const int quality = m ? m->quality : 0;
    icon_bg->setFrame(base::formatText("quality_bg_%d.png", quality));
    icon_border->setFrame(base::formatText("quality_border_%d.png", quality));
    // The picker shows the plain picture for both sexes.
    item_icon->setFrame(base::formatText("item_%d.png", m ? m->icon_id : 0));
    sub_icon->setVisible(false);
    refreshNumLabel();
}

void BatchItemData::setRealPos(engine::Vec2 topLeft) {
    real_pos = topLeft;
    for (auto* sprite : {icon_bg.get(), item_icon.get(), icon_border.get()})
        sprite->setPosition(topLeft + kPictureAt);
    sub_icon->setPosition(topLeft + kBadgeAt);
    if (eqmFragImg) eqmFragImg->setPosition(topLeft + kFragmentAt);
}

// Sends a request only while feed_num is below the quantity. shared_from_this needs the cell to be
// owned by a shared_ptr, so a cell must not be built as a plain local object.
void BatchItemData::addFeedNum() {
    if (!itemData || feed_num >= itemData->quantity) return;
    framework::Notifier::getInstance().dispatchCmd(CmdName::EqmEnchantEnergy, {shared_from_this(), add});
}

void BatchItemData::subFeedNum() {
    framework::Notifier::getInstance().dispatchCmd(CmdName::EqmEnchantEnergy, {shared_from_this(), sub});
}

// Returns nothing only when an add finds the count at the quantity; a subtraction at 0 still
// returns 1. With a quantity of 3, three adds give 1, 2 and 3, and the fourth leaves count, badge
// and label as they are.
std::optional<int> BatchItemData::changeContent(int changeType) {
    const int quantity = itemData ? itemData->quantity : 0;
    if (changeType == add) {
        if (feed_num >= quantity) return std::nullopt;
        ++feed_num;
        sub_icon->setVisible(true);
    } else if (changeType == sub) {
        if (feed_num <= 1) {
            feed_num = 0;
            sub_icon->setVisible(false);
        } else {
            --feed_num;
        }
    }
    refreshNumLabel();
    return 1;
}

int BatchItemData::setFeedNum() {
    return changeContent(add).has_value() ? 1 : 0;
}

// A cell dropped from the current data stays in the id map with its old count, but its sprites
// have left their batches; the parent test keeps it from counting as fed.
bool BatchItemData::isFeed() const {
    return feed_num > 0 && icon_bg->parent() != nullptr;
}

std::string BatchItemData::getNumDesc() const {
    return base::formatText("%d/%d", feed_num, itemData ? itemData->quantity : 0);
}

std::string BatchItemData::getItemLvDesc() const {
    return "lv." + std::to_string(itemData && itemData->mode ? itemData->mode->limit_lev : 0);
}

bool BatchItemData::isShowEqmLv() const {
    return itemData && itemData->mode && model::ItemManager::isEqm(itemData->mode->item_type);
}

bool BatchItemData::isShowEqmFrag() const {
    return itemData && itemData->mode && itemData->mode->item_type == model::ItemHelper::itemType::equip_fragment;
}

bool BatchItemData::isSubIconShow() const {
    return sub_icon->isVisible();
}

// Made on first need, since setData asks for the flag only when the item is a fragment. From then
// on setRealPos moves it along with the cell.
const std::shared_ptr<engine::Sprite>& BatchItemData::getEqmFragImg() {
    if (!eqmFragImg) {
        eqmFragImg = engine::Sprite::createWithFrame(kFragment);  // the flag keeps its own size
        eqmFragImg->setAnchorPoint({0.5F, 0.5F});
        eqmFragImg->setPosition(real_pos + kFragmentAt);
    }
    return eqmFragImg;
}

void BatchItemData::sendEvent() {
    framework::cclog("The currently selected item is ~~~~%s", itemData && itemData->mode ? itemData->mode->name : "");
    addFeedNum();
}

void BatchItemData::makeImgFragment(bool show) {
    if (show && !_imgFragment) {
        _imgFragment = engine::Sprite::createWithFrame(kFragment);
    } else if (!show) {
        _imgFragment = nullptr;
    }
}

void BatchItemData::setCurNumLabel(std::shared_ptr<engine::ui::Label> label) {
    num_label = std::move(label);
}

void BatchItemData::refreshNumLabel() {
    if (num_label) num_label->setText(getNumDesc());
}

BatchItemIcon::BatchItemIcon()
    : sc_view(engine::ui::ScrollView::create()),
      item_bg_batch_node(batchFor(kFirstBg)),
      item_icon_batch_node(batchFor(kFirstPicture)),
      item_border_batch_node(batchFor(kFirstBorder)),
      ext_img_batch_node(batchFor(kBadge)),
      label_layer(engine::Node::create()) {
    sc_view->setContentSize(kViewSize);
    sc_view->setDirection(engine::ui::ScrollDirection::Vertical);
    sc_view->setBounceEnabled(true);
    sc_view->setClipsChildren(true);
    sc_view->setTouchEnabled(true);
    sc_view->addTouchEventListener(this, &BatchItemIcon::onTouch);
    auto& inner = *sc_view->innerContainer();
    int z = 0;
    // The list order is the drawing order, z from 0 to 4: background, picture, border, labels,
    // badge. Labels thus cover the borders, and the badge covers the labels.
    for (const auto& layer : std::initializer_list<std::shared_ptr<engine::Node>>{
             item_bg_batch_node, item_icon_batch_node, item_border_batch_node, label_layer, ext_img_batch_node}) {
        inner.addChild(layer, z++);
    }
    setScrollHeight(0);
}

void BatchItemIcon::setAdjustPos() {
    const auto at = sc_view->convertToWorldSpace({0, 0});
    tmp_af_x = at.x;
    tmp_af_y = at.y;
}

// Rebuilds the grid; null counts as an empty list, but entries must not be null. Sprites leave
// their batches first, while cells stay in itemIconDic, so an item seen before gets its old cell
// with fresh data. setScrollHeight has to precede the loop because cell positions hang from
// _contentHeight, and showDescLabel comes last because it reads those positions and _shown.
void BatchItemIcon::setData(const std::vector<std::shared_ptr<const model::Item>>* items) {
    for (const auto& batch : {item_bg_batch_node, item_icon_batch_node, item_border_batch_node, ext_img_batch_node})
        batch->removeAllChildren(false);
    icon_pos_dic.clear();
    item_id_2_icon_dic.clear();
    _shown.clear();
    const int n = items ? static_cast<int>(items->size()) : 0;
    setScrollHeight(n);
    for (int i = 0; i < n; ++i) {
        const auto& item = (*items)[static_cast<std::size_t>(i)];
        auto& cell = itemIconDic[item->id];
        if (!cell) cell = BatchItemData::create(scal_value);
        const int row = i / DefaultIconNum;
        const int col = i % DefaultIconNum;
        cell->changeItemData(item);
        putInto(*item_bg_batch_node, cell->getIconBg());
        putInto(*item_icon_batch_node, cell->getItemIcon());
        putInto(*item_border_batch_node, cell->getIconBorder());
        putInto(*ext_img_batch_node, cell->getSubIcon());
        if (cell->isShowEqmFrag()) putInto(*ext_img_batch_node, cell->getEqmFragImg());
        cell->setRealPos(
            {DefaultIconWidth * static_cast<float>(col), _contentHeight - DefaultIconHeight * static_cast<float>(row)});
        icon_pos_dic[getIconPosKey(row, col)] = cell;
        item_id_2_icon_dic[item->id] = cell;
        _shown.push_back(cell);
    }
    showDescLabel();
}

std::shared_ptr<BatchItemData> BatchItemIcon::getItemIconByRowCol(int row, int col) const {
    auto it = icon_pos_dic.find(getIconPosKey(row, col));
    return it == icon_pos_dic.end() ? nullptr : it->second;
}

std::shared_ptr<BatchItemData> BatchItemIcon::getIconByItemId(int itemId) const {
    auto it = item_id_2_icon_dic.find(itemId);
    return it == item_id_2_icon_dic.end() ? nullptr : it->second;
}

// Rounds the row count up: at five cells to a row, 11 cells would need (11 + 4) / 5 = 3 rows. The
// lower limit DefaultScrollHeight keeps a short list hanging from the top.
void BatchItemIcon::setScrollHeight(int cells) {
    const int rows = (cells + DefaultIconNum - 1) / DefaultIconNum;
    _contentHeight = std::max(DefaultScrollHeight, DefaultIconHeight * static_cast<float>(rows));
    sc_view->setInnerContainerSize({kViewSize.width, _contentHeight});
}

// Rounds down rather than cutting off, which matters for taps just outside the grid: a column of
// -0.3 becomes -1 and matches no cell, where a cast alone would give 0. A tap at row 1.7 and
// column 2.2 gives "1_2".
std::string BatchItemIcon::getIconPosKey(double row, double col) {
    return std::to_string(static_cast<long long>(std::floor(row))) + "_" +
           std::to_string(static_cast<long long>(std::floor(col)));
}

float BatchItemIcon::scrollOffset() const {
    return -sc_view->innerContainerPosition().y;
}

// Gives out the pool's labels in turn and makes one only when all are in use. Look and anchor are
// set at creation alone, so count and level labels need separate pools.
std::shared_ptr<engine::ui::Label> BatchItemIcon::nextLabel(std::vector<std::shared_ptr<engine::ui::Label>>& pool,
                                                            std::size_t& used, bool level) {
    if (used == pool.size()) {
        engine::ui::TextLook look;
        look.size = kLabelFontSize;
        look.outline = engine::Color4{0x1b, 0x12, 0x20};
        look.outlineWidth = 1.5F;
        if (level) look.color = engine::Color4(model::ItemHelper::colors::yellow);
        auto label = engine::ui::Label::create({}, look);
        label->setAnchorPoint(level ? engine::Vec2{0, 1} : engine::Vec2{0.5F, 0});
        label->setScale(scal_value);
        pool.push_back(std::move(label));
    }
    return pool[used++];
}

std::shared_ptr<engine::NineSlice> BatchItemIcon::levelPlate(std::size_t index, const engine::ui::Label& level) {
    while (eqm_lv_plate_arr.size() <= index) {
        auto plate = engine::NineSlice::createWithFrame("bg_17.png", {6, 6, 6, 6});
        plate->setAnchorPoint({0, 1});
        plate->setScale(scal_value);
        eqm_lv_plate_arr.push_back(std::move(plate));
    }
    // A little wider and taller than the text, its top left corner a little above and left of the text's.
    const auto& plate = eqm_lv_plate_arr[index];
    // The size is in the plate's own units because plate and label share one scale; only the shift
    // is multiplied. A text of 40 by 20 gives a plate of 48 by 22, moved 4 left and 1 up, times
    // the scale.
    const auto text = level.contentSize();
    plate->setContentSize({text.width + 2 * kLevelPlatePad.x, text.height + 2 * kLevelPlatePad.y});
    plate->setPosition(level.position() + engine::Vec2{-kLevelPlatePad.x, kLevelPlatePad.y} * scal_value);
    return plate;
}

void BatchItemIcon::showDescLabel() {
    label_layer->removeAllChildren(false);
    const float offset = scrollOffset();
    _lastLayoutOffset = offset;
    std::size_t counts = 0;
    std::size_t levels = 0;
    // The pools hand labels out afresh each layout: a cell left without one must not keep writing its count into
    // a label that now stands under another cell.
    for (const auto& [id, cell] : itemIconDic)
        cell->setCurNumLabel(nullptr);
    // In the order of the current data, so that a layout is the same every time.
    for (const auto& cell : _shown) {
        const float top = cell->getRealPos().y;
        // Only cells whose top edge lies strictly between offset - kLabelsBelow and offset +
        // kLabelsAbove get labels, which keeps the pools small for long lists.
        if (top <= offset - kLabelsBelow || top >= offset + kLabelsAbove) continue;
        auto count = nextLabel(num_label_arr, counts, false);
        cell->setCurNumLabel(count);
        count->setText(cell->getNumDesc());
        count->setPosition(cell->getRealPos() + BatchItemData::kCountAt);
        label_layer->addChild(count);
        if (cell->isShowEqmLv()) {
            auto level = nextLabel(eqm_lv_label_arr, levels, true);
            level->setText(cell->getItemLvDesc());
            level->setPosition(cell->getRealPos() + BatchItemData::kLevelAt);
            // nextLabel has already advanced levels, hence the - 1. The plate goes in before the
            // text so that it is drawn behind, and the text needs its size and place first since
            // the plate is fitted to them.
            label_layer->addChild(levelPlate(levels - 1, *level));
            label_layer->addChild(level);
        }
    }
}

void BatchItemIcon::onTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Moved) {
        const float moved = std::abs(scrollOffset() - _lastLayoutOffset);
        // Scrolling less than kRelayoutDistance since the last layout keeps the labels as they
        // are. A last offset of exactly 0 skips this test, so the next move lays out again.
        if (moved < kRelayoutDistance && _lastLayoutOffset != 0) return;
        showDescLabel();
    } else if (type == engine::ui::TouchEventType::Ended) {
        onTapEnded(sender.touchStartPosition(), sender.touchEndPosition());
    }
}

void BatchItemIcon::onTapEnded(engine::Vec2 start, engine::Vec2 end) {
    if (std::abs(end.y - start.y) > kScrollNotTap) return;  // a scroll, not a tap
    // The end point in the view's own coordinates, through every parent's place, anchor and scale as they are at
    // the tap: the place taken by setAdjustPos goes stale when the window moves or scales the view after it (the
    // forge places its tab panel once the tab is built), and a stale place reads a tap in the neighbouring cell.
    const engine::Vec2 local = sc_view->convertToNodeSpace(end);
    const float lx = local.x;
    // Goes from view to content coordinates: with the container at y -300, a point 50 up the view
    // is at 350 in the content. x needs no such step, as the view scrolls vertically only.
    const float ly = local.y - sc_view->innerContainerPosition().y;
    const double row = (_contentHeight - ly) / DefaultIconHeight;
    const double col = lx / DefaultIconWidth;
    auto it = icon_pos_dic.find(getIconPosKey(row, col));
    if (it == icon_pos_dic.end()) {
        framework::cclog("There's nothing here~~~%f~~~~%f", row, col);
        return;
    }
    const auto& cell = it->second;
    const double dx = lx - cell->getRealPos().x;
    const double dy = cell->getRealPos().y - ly;
    framework::cclog("icon_rel_diff_x=%f~~~~~icon_rel_diff_y=%f", dx, dy);
    // dx and dy run right and down from the cell's top left corner, so this is its upper right
    // part. It subtracts only while the badge shows; otherwise a tap there adds like one elsewhere
    // in the cell.
    if (dx > kBadgeAreaX && dy < kBadgeAreaY && cell->isSubIconShow()) {
        cell->subFeedNum();
    } else {
        cell->addFeedNum();
    }
}

}  // namespace widgets

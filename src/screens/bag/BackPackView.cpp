/*
 * Lays the bag's items out as a grid and keeps it in step with the scroll position and the bag's
 * messages. A tab choice, or items added or deleted, leads to layoutIds, which gives each icon its
 * place, and then to showNumLabel, which puts only the icons near the visible part into the
 * batches and writes their labels. Scrolling goes straight to showNumLabel, and a tap turns a
 * point back into a cell. itemIconDic outlives a layout, while _placed, icon_pos_dic and the band
 * belong to the current one and are reset together. The whole bag is laid out first, since the
 * narrower tabs make no icons.
 */
#include "screens/bag/BackPackView.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/item/BagKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "screens/bag/BackpackIcon.h"
#include "screens/bag/ItemInfoView.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"
#include "widgets/select/CustomMenu.h"

namespace screens {
namespace {

namespace IH = model::ItemHelper;
using Added = std::map<int, std::shared_ptr<model::Item>>;
// An icon's real position is the top left corner of its cell. Shifting the whole layer by about
// half a cell (105 by 115) brings the icons to the cells' middles while the stored positions stay
// plain multiples of the cell size.
constexpr engine::Vec2 kIconLayerShift{50, -57};
constexpr float kLabelBelow = 700;
constexpr float kLabelAbove = 1200;
// The count's and the level's bottom right corners, as on every item icon: inside the quality ring. A pack's state
// word stands centred at the level's height, narrowed to the ring's inside less 2 on each side.
constexpr engine::Vec2 kNumAt = widgets::ItemIcon::kNumAt;
constexpr engine::Vec2 kTopLabelAt = widgets::ItemIcon::kLevelAt;
constexpr float kBadgeMaxWidth = 2 * (widgets::ItemIcon::kRingInner - 4);
constexpr int kSelectZ = 2;  // the borders' layer, drawn after them
constexpr float kTabPadding = 15;
// The tab column is narrower than the tab picture, so that it and the grid both fit inside the panel's rim;
// the names keep their own proportions at a readable size.
constexpr engine::Vec2 kTabScale{0.647F, 0.8F};
constexpr float kTabTextScale = 0.75F;
constexpr int kBatchCapacity = 100;
constexpr int kGuideBagPanel = 10303;
constexpr int kGuideItemGrid = 10304;
constexpr int kGuideItemId = 40001;
constexpr int kGuideUseItem = 10305;

// A batch on the texture that a frame of the sheet lives in, so that every sprite of the layer shares it.
std::shared_ptr<engine::SpriteBatch> batchOf(std::string_view frame) {
    // A frame that the cache does not hold gives a batch without a texture, so the sheets have to
    // be loaded before this is called.
    auto found = engine::Director::getInstance().spriteFrames().get(frame);
    auto batch = std::make_shared<engine::SpriteBatch>(found ? found->texture : nullptr);
    (void)kBatchCapacity;  // the engine's batches grow as they need
    return batch;
}

// Anchored at the bottom right, so that a longer count or level grows to the left and its right
// edge stays in place.
std::shared_ptr<engine::ui::Label> poolMade(engine::Color3 colour) {
    auto label = widgets::outlinedLabel(22, engine::Color4(colour));
    label->setAnchorPoint({1, 0});
    return label;
}

}  // namespace

// Makes the key under which a cell's icon is stored, such as "2_3" for row 2, column 3. Rounding
// down before the cast matters for points outside the grid: -0.5 becomes -1 and matches no cell,
// where a bare cast would give 0 and hit the first one.
std::string BackPackView::getIconPosKey(double row, double column) {
    return base::formatText("%d_%d", static_cast<int>(std::floor(row)), static_cast<int>(std::floor(column)));
}

void BackPackView::init() {
    // Comes before the batches are made, because batchOf looks up an item picture's frame in the
    // cache.
    model::ItemManager::getInstance().loadItemIconPlist();
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    item_scroll_view = _layout->get<engine::ui::ScrollView>("item_scroll_view");
    item_scroll_view->setBounceEnabled(false);
    img_nothing = _layout->get<engine::ui::ImageView>("img_nothing");
    lab_nothing = _layout->get<engine::ui::Widget>("lab_nothing");
    item_scroll_view->addTouchEventListener(this, &BackPackView::onGridTouch);
    // The grid goes on moving after a drag ends: its drawn band follows.
    item_scroll_view->addEventListener({this, &BackPackView::onScroll});

    // All the layers hang on the scroll view's inner container, so they move with the content and
    // scrolling alone never changes an icon's position.
    _iconLayer = engine::Node::create();
    _iconLayer->setPosition(kIconLayerShift);
    item_scroll_view->innerContainer()->addChild(_iconLayer);
    item_bg_batch_node = batchOf("quality_bg_1.png");
    item_icon_batch_node = batchOf("item_10000.png");
    item_border_batch_node = batchOf("quality_border_1.png");
    label_batch_node = engine::Node::create();
    ext_img_batch_node = batchOf("equip_fragment.png");
    _iconLayer->addChild(item_bg_batch_node, 0);
    _iconLayer->addChild(item_icon_batch_node, 1);
    _iconLayer->addChild(item_border_batch_node, 2);
    _iconLayer->addChild(label_batch_node, 3);
    _iconLayer->addChild(ext_img_batch_node, 4);
    _select = engine::Sprite::createWithFrame("item_select.png");
    _select->setAnchorPoint({0.5F, 0.5F});

    _menu = widgets::CustomMenu::create();
    _menu->setData({{"All"}, {"Gear"}, {"Consumable"}, {"Soul"}, {"Shard"}}, {this, &BackPackView::onTab});
    _menu->alignItemsVerticallyWithPadding(kTabPadding);
    auto tabs = _layout->get<engine::ui::Widget>("p_tabs");
    tabs->addChild(_menu);
    _menu->setScale(kTabScale.x, kTabScale.y);
    // The names inherit the menu's uneven scale, so it is divided out: 0.75 / 0.647 across and
    // 0.75 / 0.8 down leave each name at 0.75 both ways.
    for (int tab = 1; tab <= 5; ++tab)
        _menu->labelOf(tab)->setScale(kTabTextScale / kTabScale.x, kTabTextScale / kTabScale.y);
    _menu->setPosition({0, -170});

    _guide.answer("item_item", [this] { return guidedItemSpot(); });
    _guide.answer("bag_itemgrid", [this] { return guidedItemSpot(); });
    _guide.answer("backpack_view", _layout);
    // Worked out at the moment the guide asks, since the detail panel does not exist until the
    // first tap on an item.
    _guide.answer("backpack_item", [this]() -> std::optional<widgets::GuideSpot> {
        if (!model::guide::isStep({kGuideUseItem}) || !item_info_view) return std::nullopt;
        return widgets::GuideSpot{item_info_view->apply_btn, std::nullopt, {}};
    });
}

// Finds the guided item by its base id. Only the first match counts: if that one has no icon, or
// its icon is outside the drawn band, there is no spot, even when a later match is in sight.
std::optional<widgets::GuideSpot> BackPackView::guidedItemSpot() const {
    // The first in the bag's sorted order, where its icon stands in the grid now.
    for (const int id : model::ItemManager::getInstance().getBagOrder()) {
        const auto item = model::ItemManager::getInstance().getItemById(id);
        if (!item || !item->mode || item->mode->base_id != kGuideItemId) continue;
        const auto icon = itemIconDic.find(id);
        if (icon == itemIconDic.end() || !icon->second->getIconBg()->parent()) return std::nullopt;
        // The spot is given in the inner container's coordinates, so the icon layer's shift is
        // added to the icon's own position.
        return widgets::GuideSpot{item_scroll_view->innerContainer(), icon->second->getRealPos() + kIconLayerShift, {}};
    }
    return std::nullopt;
}

// Registers for the bag's messages and starts on the first tab. Laying out the whole bag here
// makes an icon for every item found, which the other tabs depend on.
void BackPackView::open() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::BACKPACK_INIT, framework::Notifier::Stays<void>{this, &BackPackView::onBagInit});
    bus.regist(CmdName::BACKPACK_ADD, framework::Notifier::Stays<Added>{this, &BackPackView::onBagAdd});
    bus.regist(CmdName::BACKPACK_UPDATE,
               framework::Notifier::Stays<std::vector<int>>{this, &BackPackView::onBagUpdate});
    bus.regist(CmdName::BACKPACK_DEL, framework::Notifier::Stays<std::vector<int>>{this, &BackPackView::onBagDel});
    _menu->setSelectedItem(1);
    _tab.reset();
    layoutIds(model::ItemManager::getInstance().getBagOrder(), true);
}

// Removes the same four handlers that open registers; a command added to one list has to be added
// to the other, or the window would go on being called after it closes. The icons and the panel
// object are kept for the next opening.
void BackPackView::close() {
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::BACKPACK_INIT, framework::Notifier::Stays<void>{this, &BackPackView::onBagInit});
    bus.remove(CmdName::BACKPACK_ADD, framework::Notifier::Stays<Added>{this, &BackPackView::onBagAdd});
    bus.remove(CmdName::BACKPACK_UPDATE,
               framework::Notifier::Stays<std::vector<int>>{this, &BackPackView::onBagUpdate});
    bus.remove(CmdName::BACKPACK_DEL, framework::Notifier::Stays<std::vector<int>>{this, &BackPackView::onBagDel});
    removeInfoView();
}

void BackPackView::extTouch(bool enabled) {
    _menu->setTouchEnabled(enabled);
}

void BackPackView::extTouchPriority(int priority) {
    _menu->setTouchPriority(priority);
}

void BackPackView::onTab(int tab) {
    showTab(tab);
}

// The All tab refreshes every icon's item data as it lays them out; the other tabs only rearrange
// icons that exist already.
void BackPackView::showTab(int tab) {
    _tab = tab;
    _menu->setSelectedItem(tab);
    if (tab == model::ItemManager::tabAll) {
        layoutIds(model::ItemManager::getInstance().getBagOrder(), true);
        return;
    }
    layoutIds(model::ItemManager::getInstance().getItemArrByIdInterval(tab), false);
    item_scroll_view->jumpToTop();
    // Needed although layoutIds has just done it: that call measured the band at the scroll
    // position before the jump to the top.
    showNumLabel();
}

// Returns the one icon kept for the item's id, making it when the id is new. The item must not be
// null, and a new icon holds no item until the caller passes it to changeItemData.
std::shared_ptr<BackpackIcon> BackPackView::iconOf(const std::shared_ptr<model::Item>& item) {
    auto& icon = itemIconDic[item->id];
    if (!icon) icon = BackpackIcon::create();
    return icon;
}

// Gives the items consecutive places from the top left, four to a row. With all set, missing icons
// are made and every icon takes its item's current data; otherwise an id without an icon is passed
// over. An id that is passed over uses up no place, so the grid has no holes.
void BackPackView::layoutIds(const std::vector<int>& ids, bool all) {
    auto& items = model::ItemManager::getInstance();
    // The batches are emptied before any icon changes its data, and the band is reset with them:
    // its numbers index the old _placed, and showNumLabel would otherwise apply them to the new
    // one.
    for (const auto& batch : {item_bg_batch_node, item_icon_batch_node, item_border_batch_node, ext_img_batch_node})
        batch->removeAllChildren(false);
    icon_pos_dic.clear();
    _placed.clear();
    _bandFirst = _bandLast = 0;
    _select->removeFromParent();

    const auto n = static_cast<int>(ids.size());
    // Rounds up to whole rows: 17 items need (17 + 3) / 4 = 5 rows, 575 high. Up to three rows
    // (345) the content keeps the default height of 430.
    const int rows = (n + DefaultIconNum - 1) / DefaultIconNum;
    _contentHeight = std::max(DefaultScrollHeight, static_cast<float>(rows) * DefaultIconHeight);
    item_scroll_view->setInnerContainerSize({item_scroll_view->contentSize().width, _contentHeight});
    img_nothing->setVisible(n == 0);
    lab_nothing->setVisible(n == 0);

    int place = 0;
    for (int id : ids) {
        const auto item = items.getItemById(id);
        if (!item) continue;
        std::shared_ptr<BackpackIcon> icon;
        if (all) {
            icon = iconOf(item);
            icon->changeItemData(item);
        } else {
            const auto found = itemIconDic.find(id);
            if (found == itemIconDic.end()) continue;
            icon = found->second;
        }
        const int row = place / DefaultIconNum;
        const int column = place % DefaultIconNum;
        ++place;
        // The y axis points up, so row 0 lies at the full content height and each further row 115
        // lower. In a content 575 high, place 6 is row 1, column 2, at (210, 460).
        icon->setRealPos({DefaultIconWidth * static_cast<float>(column),
                          _contentHeight - DefaultIconHeight * static_cast<float>(row)});
        icon_pos_dic[getIconPosKey(row, column)] = icon;
        _placed.push_back(icon);
    }
    if (all) model::guide::finishStep("click_bagpanel", {kGuideBagPanel});
    showNumLabel();
}

// Hands out the pool's next label and advances the caller's counter, which starts at 0 for each
// rebuild. A reused label keeps its old text, position and style, so the caller has to set
// whatever may differ.
std::shared_ptr<engine::ui::Label> BackPackView::poolLabel(std::vector<std::shared_ptr<engine::ui::Label>>& pool,
                                                           std::size_t& used) {
    if (used == pool.size()) {
        // Labels stay on the label layer once made; the ones not used by a rebuild are hidden.
        pool.push_back(poolMade(IH::colors::yellow));
        label_batch_node->addChild(pool.back());
    }
    auto label = pool[used++];
    label->setVisible(true);
    return label;
}

// The background's parent stands for the state of the whole icon, so its sprites must enter and
// leave the batches together. The shard mark is added and removed under the same test, which
// therefore must not change its answer while the icon is shown.
void BackPackView::setIconShown(BackpackIcon& icon, bool shown) {
    // Only the icons of the drawn band stand in the batches, so that a frame walks no more sprites for a long bag
    // than for a short one.
    const bool in = icon.getIconBg()->parent() != nullptr;
    if (shown == in) return;
    if (shown) {
        item_bg_batch_node->addChild(icon.getIconBg());
        item_icon_batch_node->addChild(icon.getItemIcon());
        item_border_batch_node->addChild(icon.getIconBorder());
        if (icon.isShowEqmFrag()) ext_img_batch_node->addChild(icon.getEqmFragImg());
    } else {
        for (const auto& sprite : {icon.getIconBg(), icon.getItemIcon(), icon.getIconBorder()})
            sprite->removeFromParent();
        if (icon.isShowEqmFrag()) icon.getEqmFragImg()->removeFromParent();
    }
}

// Moves the drawn band to the current scroll position and rewrites all labels in it. It is cheap
// to repeat and runs after each layout, scroll step and item update. It relies on _bandFirst and
// _bandLast indexing the present _placed.
void BackPackView::showNumLabel() {
    // How far the content's bottom edge lies below the visible area's bottom edge.
    const float s = -item_scroll_view->innerContainerPosition().y;
    // Only the rows in sight, down to the half row that an icon reaches beyond an edge, are drawn and labelled (well
    // within the band from 700 below to 1200 above the visible bottom), so that a long bag costs no more a frame than a
    // short one. The labels follow every move of the grid.
    const float below = s - DefaultIconHeight / 2;
    const float above = s + item_scroll_view->contentSize().height + DefaultIconHeight / 2;
    const auto rowOf = [this](float y) {
        return static_cast<int>(std::floor((_contentHeight - y) / DefaultIconHeight));
    };
    const int count = static_cast<int>(_placed.size());
    // Turns the two heights into a range of places, the last one excluded. For 40 icons (content
    // 1150) in a view 430 high, scrolled to the top, s is 720 and the limits are 662.5 and 1207.5.
    // The upper gives row -1, clamped to place 0; the lower gives row 4, so the range ends at 20
    // and five rows are drawn.
    const int first = std::clamp(rowOf(std::min(above, s + kLabelAbove)) * DefaultIconNum, 0, count);
    const int last = std::clamp((rowOf(std::max(below, s - kLabelBelow)) + 1) * DefaultIconNum, 0, count);
    // Takes out the icons that left the band; the ones in both the old and the new band stay in
    // their batches untouched.
    for (int i = _bandFirst; i < _bandLast; ++i)
        if (i < first || i >= last) setIconShown(*_placed[static_cast<std::size_t>(i)], false);
    std::size_t nums = 0;
    std::size_t gifts = 0;
    std::size_t levels = 0;
    for (int i = first; i < last; ++i) {
        auto& icon = *_placed[static_cast<std::size_t>(i)];
        setIconShown(icon, true);
        const engine::Vec2 at = icon.getRealPos();
        // The range covers whole rows, so an icon in it may still lie outside the limits; it is
        // drawn but gets no labels.
        if (!(at.y > std::max(below, s - kLabelBelow) && at.y < std::min(above, s + kLabelAbove))) continue;
        const auto& item = icon.getItemData();
        if (const std::string text = icon.getNumDesc(); !text.empty()) {
            auto label = poolLabel(num_label_arr, nums);
            label->setText(text);
            label->setPosition({at.x + kNumAt.x, at.y + kNumAt.y});
        }
        if (!item || !item->mode) continue;
        if (item->mode->func_type == IH::func_type::gift_card) {
            const auto state = item->getGiftStateStr();
            if (state.text.empty()) continue;
            auto badge = poolLabel(gift_label_arr, gifts);
            badge->setText(std::string(state.text));
            // A long state word is narrowed to its cell, so that the grid's edge does not cut it.
            const float width = badge->contentSize().width;
            // The scale is set even when the word fits, because a reused label may still be
            // narrowed from an earlier word. A word twice the allowed width gets 0.5.
            badge->setScale(width > kBadgeMaxWidth ? kBadgeMaxWidth / width : 1.0F);
            badge->setTextColor(engine::Color4(state.colour));
            // Pool labels start anchored at the right; the state word is centred instead. Having
            // its own pool keeps this anchor, the colour and the scale away from the counts and
            // levels.
            badge->setAnchorPoint({0.5F, 0});
            badge->setPosition({at.x, at.y + kTopLabelAt.y});
        } else if (model::ItemManager::isEqm(item->mode->item_type) ||
                   item->mode->item_type == IH::itemType::equip_fragment) {
            if (const std::string text = icon.getEqmLvDesc(); !text.empty()) {
                auto level = poolLabel(eqm_lv_label_arr, levels);
                level->setText(text);
                level->setPosition({at.x + kTopLabelAt.x, at.y + kTopLabelAt.y});
            }
        }
    }
    _bandFirst = first;
    _bandLast = last;
    // Each counter now tells how many labels of its pool are in use, so the rest, left over from a
    // fuller band, are hidden.
    for (auto [pool, used] :
         {std::pair{&num_label_arr, nums}, std::pair{&gift_label_arr, gifts}, std::pair{&eqm_lv_label_arr, levels}})
        for (std::size_t i = used; i < pool->size(); ++i)
            (*pool)[i]->setVisible(false);
}

// Counts by visibility, since spare pool labels remain children of the layer.
std::size_t BackPackView::labelsShown() const {
    std::size_t shown = 0;
    for (const auto& label : label_batch_node->children())
        shown += label->isVisible() ? 1 : 0;
    return shown;
}

// Looks among all icons laid out, drawn or not, and returns null for an empty cell.
std::shared_ptr<BackpackIcon> BackPackView::iconAt(int row, int column) const {
    const auto found = icon_pos_dic.find(getIconPosKey(row, column));
    return found == icon_pos_dic.end() ? nullptr : found->second;
}

void BackPackView::onGridTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Moved) {
        showNumLabel();
        return;
    }
    if (type != engine::ui::TouchEventType::Ended) return;
    tapGridAt(widget.touchEndPosition());
}

void BackPackView::onScroll(engine::ui::ScrollView& /*view*/, engine::ui::ScrollEvent event) {
    if (event == engine::ui::ScrollEvent::Scrolling) showNumLabel();
}

// Finds the cell by undoing the placing in layoutIds, so the whole cell reacts and not just the
// picture. In a content 430 high, the point (220, 300) gives row 130 / 115, rounded down to 1, and
// column 2, hence the key "1_2".
void BackPackView::tapGridAt(engine::Vec2 world) {
    const engine::Vec2 local = item_scroll_view->innerContainer()->convertToNodeSpace(world);
    const double row = std::floor((_contentHeight - local.y) / DefaultIconHeight);
    const double column = std::floor(local.x / DefaultIconWidth);
    const auto found = icon_pos_dic.find(getIconPosKey(row, column));
    if (local.x < 0 || column >= DefaultIconNum || found == icon_pos_dic.end()) {
        framework::cclog("There's nothing here~~~%f~~~~%f", row, column);
        return;
    }
    const auto& icon = found->second;
    // One panel is made at the first tap and reused; it may have been detached by a deletion or by
    // closing, so its parent is checked separately.
    if (!item_info_view) item_info_view = ItemInfoView::create(0);
    if (!item_info_view->parent()) _layout->get<engine::ui::Widget>("p_info")->addChildWidget(item_info_view);
    item_info_view->setItemData(icon->getItemData());
    // Detached first, since the frame may still stand on the layer from the tap before, and a node
    // can have only one parent.
    _select->removeFromParent();
    // Above the borders and below the labels, so that the frame never hides a count or a state word.
    _iconLayer->addChild(_select, kSelectZ);
    _select->setPosition(icon->getRealPos());
    const auto& item = icon->getItemData();
    // Reports the guide's step only when the tapped item is of the guided kind and the guide is at
    // that very step.
    if (item && item->mode && item->mode->base_id == kGuideItemId &&
        model::GuideDataProxy::getInstance().nowMainTutroialEventId == kGuideItemGrid)
        framework::Notifier::getInstance().dispatchCmd(GuideEvent::StepFinish, std::string("click_itemgrid"));
}

// Only detaches the panel; the object stays and the next tap puts it back.
void BackPackView::removeInfoView() {
    if (item_info_view && item_info_view->parent()) item_info_view->removeFromParent();
}

void BackPackView::onBagInit() {
    layoutIds(model::ItemManager::getInstance().getBagOrder(), true);
}

// Icons for the new ids are made before the tab is shown again, because every tab but All leaves
// out ids without an icon. An id already known keeps its icon.
void BackPackView::onBagAdd(const Added& added) {
    for (const auto& [id, item] : added)
        if (!itemIconDic.contains(id)) iconOf(item)->changeItemData(item);
    showTab(currentTab());
}

// The places stay as they are and only the labels in the band are written again; icons outside it
// get theirs when they scroll into sight.
void BackPackView::onBagUpdate(const std::vector<int>& /*ids*/) {
    showNumLabel();
}

// Forgets the icons of the deleted ids and takes the panel away if it shows one of them. The
// erased icons stay alive in _placed and icon_pos_dic until showTab lays the grid out anew, so
// that call has to follow.
void BackPackView::onBagDel(const std::vector<int>& ids) {
    for (int id : ids) {
        itemIconDic.erase(id);
        if (item_info_view && item_info_view->getItemId() == id) removeInfoView();
    }
    showTab(currentTab());
}

}  // namespace screens

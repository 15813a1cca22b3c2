#pragma once
// A scrolling grid of bag items, four to a row, in which the player picks how many units of each to use up (the
// enchant window's feed). A tap on a cell asks for one more unit and a tap on its minus badge gives one back: the
// grid only raises EqmEnchantEnergy, and the window, when it accepts, tells the cell to change (changeContent).
// The grid draws from plain sprites in four batches (backgrounds, pictures, borders, extras) and pools its
// labels, laying them out only near the visible rows, so a long bag stays a handful of draws.
//
//   _picker = std::make_shared<widgets::BatchItemIcon>();
//   layout.get<ui::Layout>("feed_panel")->addChild(_picker->getScView());
//   _picker->setIconScal(0.8f);
//   _picker->setAdjustPos();
//   _picker->setData(feedList);

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Owner.h"
#include "engine/scene/Vec2.h"  // Vec2, Size
#include "framework/EventKey.h"
#include "model/item/Item.h"

namespace engine {
class NineSlice;
class Node;
class Sprite;
class SpriteBatch;
namespace ui {
class Label;
class ScrollView;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

namespace widgets {

class BatchItemData;

// What a cell asks of the enchant window: one more unit (change_type add, 1) or one back (sub, 2).
// Auto-fill asks for its counted energy at once, without a cell.
struct EnchantEnergyChange {
    std::shared_ptr<BatchItemData> view_item;
    int change_type = 0;
    bool is_auto_add = false;
    int auto_eg_num = 0;
};

}  // namespace widgets

namespace CmdName {
inline constexpr Event<widgets::EnchantEnergyChange> EqmEnchantEnergy{"CmdName.EqmEnchantEnergy"};
}

namespace widgets {

// One cell of the picker: an item of the bag, how many of its units are picked, and its sprites, which it keeps
// for its whole life and re-uses for every item it shows.
class BatchItemData : public std::enable_shared_from_this<BatchItemData> {
public:
    explicit BatchItemData(float scale);
    static std::shared_ptr<BatchItemData> create(float scale) { return std::make_shared<BatchItemData>(scale); }

    // Shows that item with nothing picked.
    void changeItemData(std::shared_ptr<const model::Item> item);
    // Places every sprite from the cell's top-left corner in the scroll content.
    void setRealPos(engine::Vec2 topLeft);
    [[nodiscard]] engine::Vec2 getRealPos() const { return real_pos; }

    // Ask the window for one more unit (nothing at the quantity) or one back.
    void addFeedNum();
    void subFeedNum();
    // 1 picks one more, 2 gives one back; the badge shows exactly while something is picked. Nothing when a pick
    // is asked at the quantity, else 1.
    std::optional<int> changeContent(int changeType);
    // Picks one unit on the window's own behalf: 1 when it did, 0 at the quantity.
    int setFeedNum();

    [[nodiscard]] int getFeedNum() const { return feed_num; }
    [[nodiscard]] int getItemId() const { return itemData ? itemData->id : 0; }
    [[nodiscard]] const std::shared_ptr<const model::Item>& getItemData() const { return itemData; }
    // Something is picked and the cell is shown in the current data.
    [[nodiscard]] bool isFeed() const;
    [[nodiscard]] std::string getNumDesc() const;
    [[nodiscard]] std::string getItemLvDesc() const;
    [[nodiscard]] bool isShowEqmLv() const;
    [[nodiscard]] bool isShowEqmFrag() const;
    [[nodiscard]] bool isSubIconShow() const;

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& getIconBg() const { return icon_bg; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& getItemIcon() const { return item_icon; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& getIconBorder() const { return icon_border; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& getSubIcon() const { return sub_icon; }
    // Made on first need.
    const std::shared_ptr<engine::Sprite>& getEqmFragImg();
    [[nodiscard]] bool hasEqmFragImg() const { return eqmFragImg != nullptr; }

    // Not called by the client: the older way a cell asked for a unit (it logs the item's name first), a second
    // fragment sprite that is never shown, and a label that nothing reads.
    void sendEvent();
    void makeImgFragment(bool show);
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& fragmentCopy() const { return _imgFragment; }
    void setNumLabel(std::shared_ptr<engine::ui::Label> label) { _storedLabel = std::move(label); }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& getNumLabel() const { return _storedLabel; }

    void setCurNumLabel(std::shared_ptr<engine::ui::Label> label);
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& getCurNumLabel() const { return num_label; }

    // Cell geometry from its top-left corner, y up; the cell covers 100 across and 90 down.
    static constexpr engine::Vec2 kPictureAt{42, -53};
    // The minus badge sits on the frame's top right corner, half outside it, clear of the level tag.
    static constexpr engine::Vec2 kBadgeAt{76, -22};
    static constexpr engine::Vec2 kFragmentAt{15, -26};
    static constexpr engine::Vec2 kCountAt{42, -90};
    // The gear level sits top left inside the frame, where only a shard's flag could be (and shards show no
    // level), so that it never runs into the minus badge on the top right.
    static constexpr engine::Vec2 kLevelAt{14, -22};

private:
    void refreshNumLabel();

    std::shared_ptr<const model::Item> itemData;
    int feed_num = 0;
    float scal_value = 1;
    std::shared_ptr<engine::Sprite> icon_bg, item_icon, icon_border, sub_icon, eqmFragImg;
    engine::Vec2 real_pos;
    std::shared_ptr<engine::ui::Label> num_label;
    std::shared_ptr<engine::Sprite> _imgFragment;
    std::shared_ptr<engine::ui::Label> _storedLabel;
};

class BatchItemIcon : public base::Owner {
public:
    static constexpr int DefaultIconNum = 4;  // columns
    static constexpr float DefaultIconWidth = 100;
    static constexpr float DefaultIconHeight = 90;
    static constexpr float DefaultScrollHeight = 400;  // the least height of the content
    static constexpr engine::Size kViewSize{400, 190};

    BatchItemIcon();
    static std::shared_ptr<BatchItemIcon> create() { return std::make_shared<BatchItemIcon>(); }

    [[nodiscard]] const std::shared_ptr<engine::ui::ScrollView>& getScView() const { return sc_view; }
    // The scale of cells made from now on.
    void setIconScal(float scale) { scal_value = scale; }
    // Takes the scroll view's place on the screen; call it once the view stands where it stays. Taps are read
    // through the view's transform at the time of the tap, so a view that moves or scales later still reads them
    // where they land.
    void setAdjustPos();
    [[nodiscard]] engine::Vec2 adjustPos() const { return {tmp_af_x, tmp_af_y}; }

    // Shows the items, in order, left to right and top to bottom; nothing shows an empty grid.
    void setData(const std::vector<std::shared_ptr<const model::Item>>* items);
    void setData(const std::vector<std::shared_ptr<const model::Item>>& items) { setData(&items); }

    // Every cell made so far by item id, those of items no longer shown included.
    [[nodiscard]] const std::unordered_map<int, std::shared_ptr<BatchItemData>>& getItemIconDic() const {
        return itemIconDic;
    }
    [[nodiscard]] std::shared_ptr<BatchItemData> getItemIconByRowCol(int row, int col) const;
    [[nodiscard]] std::shared_ptr<BatchItemData> getIconByItemId(int itemId) const;
    // The content: the view's width by the larger of 400 and 90 a row.
    void setScrollHeight(int cells);
    [[nodiscard]] static std::string getIconPosKey(double row, double col);
    // Lays the count and level labels out again for the cells near the visible part.
    void showDescLabel();

    // Labels live only for cells from this far below to this far above the scroll offset, and are laid out
    // again once the content has moved this far.
    static constexpr float kLabelsBelow = 500;
    static constexpr float kLabelsAbove = 800;
    static constexpr float kRelayoutDistance = 200;
    static constexpr float kScrollNotTap = 60;
    // The minus badge's part of a cell: right of this and within this of its top.
    static constexpr float kBadgeAreaX = 40;
    static constexpr float kBadgeAreaY = 50;

private:
    void onTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onTapEnded(engine::Vec2 start, engine::Vec2 end);
    [[nodiscard]] float scrollOffset() const;
    // The strip behind the level label of that place in the pool, fitted to the label as it now reads.
    std::shared_ptr<engine::NineSlice> levelPlate(std::size_t index, const engine::ui::Label& level);
    std::shared_ptr<engine::ui::Label> nextLabel(std::vector<std::shared_ptr<engine::ui::Label>>& pool,
                                                 std::size_t& used, bool level);

    float scal_value = 1;
    float _contentHeight = DefaultScrollHeight;
    std::shared_ptr<engine::ui::ScrollView> sc_view;
    std::shared_ptr<engine::SpriteBatch> item_bg_batch_node, item_icon_batch_node, item_border_batch_node,
        ext_img_batch_node;
    std::shared_ptr<engine::Node> label_layer;
    std::unordered_map<int, std::shared_ptr<BatchItemData>> itemIconDic;
    std::map<std::string, std::shared_ptr<BatchItemData>> icon_pos_dic;
    std::unordered_map<int, std::shared_ptr<BatchItemData>> item_id_2_icon_dic;
    std::vector<std::shared_ptr<BatchItemData>> _shown;  // the current data's cells, in order
    std::vector<std::shared_ptr<engine::ui::Label>> num_label_arr, eqm_lv_label_arr;
    // The dark strips behind the level labels, one for each label of the pool, so that a level reads over the
    // picture under it.
    std::vector<std::shared_ptr<engine::NineSlice>> eqm_lv_plate_arr;
    float tmp_af_x = 0;  // the scroll view's place on the screen
    float tmp_af_y = 0;
    // Where the labels were last laid out. Each picker keeps its own, so that one picker's scrolling never
    // holds back another's labels.
    float _lastLayoutOffset = 0;
};

}  // namespace widgets

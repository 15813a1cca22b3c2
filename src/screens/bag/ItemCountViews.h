#pragma once
// The batch window (BatchUseItemView: several money cards sold or gift packs opened at once) and the sale window
// (BACKPACK_SELL_VIEW: a chosen number of one stack sold). Both choose a count from 1 to the quantity held with
// -, + and max, show the total price, and send one request; the reply closes them.

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "widgets/ItemCellFwd.h"

namespace screens {

// What the two windows share: the item, the count and its three buttons.
class ItemCountView : public framework::WindowBase {
public:
    void open() override;
    void setitem_data(const std::shared_ptr<model::Item>& item);
    [[nodiscard]] int sellNum() const { return _sellNum; }
    [[nodiscard]] const std::shared_ptr<model::Item>& item() const { return item_data; }

protected:
    void build(const char* layout);
    virtual void fill() = 0;
    void showCount();
    void onSub();
    void onAdd();
    void onMax(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onCancel();
    [[nodiscard]] virtual std::string_view key() const = 0;

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Label> sell_num_label, total_price_label;
    std::shared_ptr<model::Item> item_data;
    int _sellNum = 1;
};

class BatchUseItemView : public ItemCountView {
public:
    static constexpr const char* kLayout = "ui/backpack/batch_use_item/batch_use_item.ExportJson";
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<BatchUseItemView>(); }
    void init() override;

private:
    void fill() override;
    void onConfirm();
    [[nodiscard]] std::string_view key() const override;

    std::shared_ptr<engine::ui::Widget> _panel, _priceRow;
    engine::Size _panelSize;
    engine::Vec2 _panelAt;
    std::vector<std::pair<std::shared_ptr<engine::Node>, engine::Vec2>> _upper;
};

class ItemSellView : public ItemCountView {
public:
    static constexpr const char* kLayout = "ui/backpack/item_sell/item_sell.ExportJson";
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<ItemSellView>(); }
    void init() override;

private:
    void fill() override;
    void onSell();
    [[nodiscard]] std::string_view key() const override;
};

}  // namespace screens

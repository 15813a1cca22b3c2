#pragma once
// The auction of what felled guild bosses drop, paid in the player's own guild contribution: the rows of the boss
// window's auction, own-bids and records tabs, and the bid box (Guild_View_AuctionPanel) that takes a first bid
// or a raise. The server decides every sale; the client only spares it the requests that cannot pass.

#include <memory>
#include <string>

#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "screens/guild/GuildRows.h"

namespace engine::ui {
class Button;
class EditBox;
class ImageView;
class Label;
}  // namespace engine::ui
namespace widgets {
class ItemIcon;
}

namespace screens {

// The texts that an auction item's row and the bid box share.
[[nodiscard]] std::string auctionTimeLeft(const model::GuildAuctionVo& item);
[[nodiscard]] std::string auctionBidders(int people);

// An auction item of the guild (pooled): its countdown, bidders and the bid button by its state for the player.
class GuildAuctionItem : public GuildRowBase {
public:
    static std::shared_ptr<GuildAuctionItem> create();
    void setData(model::GuildAuctionVo& item, int /*extra*/ = 0);
    void setData(const model::GuildAuctionVo& item, int extra = 0) {
        setData(const_cast<model::GuildAuctionVo&>(item), extra);
    }
    virtual void update();
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& buttonPtr() const { return btn_ok; }
    [[nodiscard]] int auctionId() const { return _record != nullptr ? _record->id : 0; }

protected:
    void init(const engine::ui::Widget& rowTemplate);
    // The part that both kinds of row fill; false when the boss is unknown and the rest stays empty.
    bool fillCommon();
    virtual void onOk();

    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Label> lab_time, lab_name, lab_production, lab_num, lab_people, lab_tips;
    std::shared_ptr<engine::ui::Widget> panel_status;
    std::shared_ptr<engine::ui::ImageView> img_bg;
    std::shared_ptr<engine::ui::Button> btn_ok;
    model::GuildAuctionVo* _record = nullptr;
};

// One of the player's bids (pooled): its own bid, and the raise when another member bid more.
class GuildMyAuctionItem : public GuildAuctionItem {
public:
    static std::shared_ptr<GuildMyAuctionItem> create();
    void update() override;

private:
    void onOk() override;
    std::shared_ptr<engine::ui::Label> lab_mine, lab_max;
    std::shared_ptr<engine::ui::Widget> panel_view;
};

// A closed sale.
class GuildRecordItem : public GuildRowBase {
public:
    static std::shared_ptr<GuildRecordItem> create(const model::GuildRecordVo& record);
    void update() {}
};

// A heading of the records tab.
class GuildRecordTitleItem : public GuildRowBase {
public:
    static std::shared_ptr<GuildRecordTitleItem> create(const std::string& title);
};

class GuildAuctionPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildAuctionPanel>(); }
    void init() override;
    void open() override;
    void close() override {}
    void dispose() override;
    void extTouchPriority(int priority) override;

    [[nodiscard]] int minimum() const { return _minimum; }
    [[nodiscard]] engine::ui::EditBox& amountBox() const { return *_box; }

private:
    void update();
    void onOk();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::EditBox> _box;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Label> lab_cost_title, lab_left, lab_tips, lab_me_auction;
    std::shared_ptr<engine::ui::Widget> panel_myauction;
    model::GuildAuctionVo* _item = nullptr;
    int _type = 1;
    int _minimum = 1;
};

}  // namespace screens

#pragma once
// The card settlement of a victory, which replaces the details view: four free cards, one of which holds the
// battle's prize (the player's pick within five seconds of the deal, else a random one), and four paid cards,
// of which one can be bought once the free row is revealed. A revealed row shows what the other cards held.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "model/battle/BattleResultData.h"
#include "screens/battle/result/BattleWindowManager.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class Button;
class ImageView;
class Label;
class Layout;
}  // namespace engine::ui
namespace widgets {
class ItemIcon;
}

namespace screens {

class BattleSettlementView;
class BattleSettlementCardView;

// One flip card, 210 by 119 and centred on its position, of the free or the paid row.
class SettlementCardView : public engine::ui::Widget {
public:
    static constexpr const char* kFlip = "fanpai";
    static constexpr engine::Size kSize{210, 119};

    SettlementCardView(int awardType, int slot) : _awardType(awardType), _slot(slot) {}
    static std::shared_ptr<SettlementCardView> create(int awardType, int slot,
                                                      base::Callback<void(SettlementCardView&)> handler);
    // Face down, with no item and no prize mark, disabled.
    void reset();
    // A new, empty picture in place of the one shown, which lets go of its sheet.
    void makePicture();
    // Takes the item and turns over; the item shows once the flip has ended.
    void flip(const std::shared_ptr<model::Item>& item, bool prize);
    void setCardEnabled(bool enabled) { _enabled = enabled; }

    [[nodiscard]] int awardType() const { return _awardType; }
    [[nodiscard]] int slot() const { return _slot; }
    [[nodiscard]] const std::shared_ptr<model::Item>& item() const { return _item; }
    [[nodiscard]] bool isPrize() const { return _prize; }
    [[nodiscard]] bool isCardEnabled() const { return _enabled; }
    // The item's picture and its "name x quantity" line, shown once the card has turned.
    [[nodiscard]] bool isItemShown() const;
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& itemLabel() const { return _label; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& flipAnimation() const { return _anim; }

private:
    void build(base::Callback<void(SettlementCardView&)> handler);
    void showItem();

    int _awardType;
    int _slot;
    bool _enabled = false;
    bool _prize = false;
    std::shared_ptr<model::Item> _item;
    base::Callback<void(SettlementCardView&)> _onTap;
    std::shared_ptr<engine::Armature> _anim;
    std::shared_ptr<widgets::ItemIcon> _picture;
    std::shared_ptr<engine::ui::Label> _label;
};

class BattleSettlementCardView : public BattleWindow {
public:
    static constexpr const char* kLayout = "ui/battleui/battle_settlement_card.json";
    static constexpr int kCards = 4;
    static constexpr int kDealDelayMs = 100;
    static constexpr double kDealSeconds = 0.15;
    static constexpr int kDealFallbackMs = 300;
    static constexpr int kAutoPickMs = 5000;
    static constexpr int kRevealMs = 1100;
    static constexpr engine::Vec2 kDealFrom{445, 65};
    static constexpr float kPriceLineBelowTop = 12;

    explicit BattleSettlementCardView(BattleSettlementView& host) : _host(host) {}
    static std::shared_ptr<BattleSettlementCardView> create(BattleSettlementView& host);
    void open() override;
    void close() override;

    // A card was tapped: a free card reveals its row's prize; a paid card is bought once the free row shows.
    void onCardTap(SettlementCardView& card);

    [[nodiscard]] const std::array<std::shared_ptr<SettlementCardView>, kCards>& freeCards() const {
        return _freeCards;
    }
    [[nodiscard]] const std::array<std::shared_ptr<SettlementCardView>, kCards>& payCards() const { return _payCards; }
    [[nodiscard]] const std::vector<SettlementCardView*>& pending() const { return _pending; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Layout>& payPanel() const { return _payPanel; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& confirmButton() const { return _confirm; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& dataButton() const { return _data; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& priceLabel() const { return _price; }

private:
    struct Row {
        const std::vector<model::BattleAwardCardData>* entries = nullptr;
        std::size_t* position = nullptr;
        std::array<std::shared_ptr<SettlementCardView>, kCards>* cards = nullptr;
    };

    void build();
    void setPriceLine();
    void deal();
    void cardArrived();
    void dealComplete();
    void autoPick();
    void revealPrize(SettlementCardView& card);
    void revealFreeRow();
    void revealPayRow();
    void revealRow(bool free);
    void requestCard(SettlementCardView& card);
    void onPayLotteryRsp(const int& ret);
    void onConfirm();
    void onData();
    [[nodiscard]] Row rowOf(int awardType);
    // The paid row has given its prize or shown what it held, or holds nothing: no further card is sold.
    [[nodiscard]] bool payRowSpent() const;

    BattleSettlementView& _host;
    model::BattleResultData _result;
    std::shared_ptr<engine::ui::Layout> _freePanel, _payPanel;
    std::shared_ptr<engine::ui::Button> _confirm, _data;
    std::shared_ptr<engine::ui::Label> _spend, _price, _toDraw;
    std::shared_ptr<engine::ui::ImageView> _currency;
    std::array<std::shared_ptr<SettlementCardView>, kCards> _freeCards;
    std::array<std::shared_ptr<SettlementCardView>, kCards> _payCards;
    std::vector<SettlementCardView*> _pending;
    std::size_t _freePosition = 0;  // 0-based: the first entry still to look for a prize from
    std::size_t _payPosition = 0;
    int _arrivals = 0;
    bool _dealt = false;
};

}  // namespace screens

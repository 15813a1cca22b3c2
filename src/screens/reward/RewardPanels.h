#pragma once
// The three small windows that show a list of items as icons, four to a row, each icon showing its tooltip while
// held: what the player has just received under a title (Reward_MuilItemPanel), what every member of a guild of a
// rank receives in the guild war (Reward_GuildGiftPanel), and the contents of a timed paid gift pack with its price
// and end time, claimed by using the pack (Reward_MultGiftPanel). Each is built at its opening and destroyed at its
// closing; the icons appear one every 0.05 s once the window has popped open.

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowBase.h"
#include "model/item/ItemManager.h"

namespace widgets {
class ItemIcon;
}
namespace model {
class Item;
}

namespace screens {

// The icon grid's layout: for n items max(2, ceil(n / 4)) rows, filled from the top row down.
struct RewardIconGrid {
    float originX = 0;
    float originY = 0;
    float columnPitch = 0;
    [[nodiscard]] engine::Vec2 at(int k, int count) const;
};

class RewardIconPanel : public framework::WindowBase {
public:
    [[nodiscard]] const std::vector<std::shared_ptr<widgets::ItemIcon>>& icons() const { return _icons; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& layout() const { return _layout; }

protected:
    void build(const char* layout);
    // Fills the area with the items' icons, one a step, after the opening pop.
    void showIcons(std::shared_ptr<engine::ui::Widget> area, RewardIconGrid grid,
                   std::vector<model::ItemManager::GiftContent> items);
    void clearIcons();
    // A vertical clipping scroll view of the two list windows, its content sized for the items.
    std::shared_ptr<engine::ui::Widget> listArea(engine::Vec2 at, std::size_t count);

    std::shared_ptr<engine::ui::Widget> _layout;

private:
    std::shared_ptr<engine::ui::Widget> _area;
    std::vector<std::shared_ptr<widgets::ItemIcon>> _icons;
};

class RewardMultItemPanel : public RewardIconPanel {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
};

class RewardGuildGiftPanel : public RewardIconPanel {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
    // The rank whose reward is shown.
    [[nodiscard]] int rank() const { return _rank; }

private:
    int _rank = 0;
};

// Opens the guild-war rank reward window, titled "Prizes", for a guild's rank and what its tier gives (records
// with base_id and quantity); items that the tables do not know are left out. The guild war's season ranking rows
// open it so.
void openGuildGiftPanel(int rank, const std::vector<model::ItemManager::GiftContent>& rewards);
template <class Rewards>
void openGuildGiftPanel(int rank, const Rewards& rewards) {
    std::vector<model::ItemManager::GiftContent> list;
    for (const auto& reward : rewards)
        list.push_back({reward.base_id, reward.quantity});
    openGuildGiftPanel(rank, list);
}

class RewardMultGiftPanel : public RewardIconPanel {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;

private:
    void onClaim();
    void useItem();

    std::shared_ptr<model::Item> _pack;
};

}  // namespace screens

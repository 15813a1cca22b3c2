/*
 * Lays item icons into a grid one by one and runs three windows on that shared base. At opening a
 * window reads its params, fills its labels and hands base_id and quantity pairs to showIcons,
 * which queues the filling behind the opening animation. The filling runs as an action on the area
 * widget, and closing stops it before the icons are removed. The gift pack window goes further:
 * its OK button asks for the pack to be used, after a confirmation when the price is in diamonds.
 */
#include "screens/reward/RewardPanels.h"

#include <algorithm>
#include <ctime>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "framework/DisplayUtil.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "model/item/Item.h"
#include "model/reward/RewardKeys.h"
#include "model/shop/MoneyType.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

constexpr float kRewardPanelRowPitch = 100;
// Shared by the grid's arithmetic and the scroll view, which must agree on how many icons a row
// holds.
constexpr int kRewardPanelPerRow = 4;
constexpr engine::Size kRewardPanelListSize{540, 210};
constexpr float kRewardPanelRowHeight = 105;
constexpr float kRewardPanelIconScale = 0.9F;
constexpr double kRewardPanelStep = 0.05;
constexpr int kRewardPanelFillTag = 7301;
constexpr int kRewardPanelListZ = 3;
// Origin x, origin y and column pitch: the list grid's four columns stand at x 70, 200, 330 and
// 460 in the 540 wide list.
constexpr RewardIconGrid kRewardListGrid{70, 60, 130};
constexpr RewardIconGrid kRewardPackGrid{88, 60, 120};

// Null items and items without a mode are dropped here, so the count used for the layout is that
// of the remaining entries.
std::vector<model::ItemManager::GiftContent> rewardContents(const std::vector<std::shared_ptr<model::Item>>& items) {
    std::vector<model::ItemManager::GiftContent> list;
    for (const auto& item : items)
        if (item && item->mode) list.push_back({item->mode->base_id, item->quantity});
    return list;
}

}  // namespace

// k counts from 1, and the first row gets the largest y. With 6 items in the list grid there are
// two rows: k = 1 lands at (70, 160), while k = 6 has row 1 and column 1 and lands at (200, 60).
// The minimum of two rows keeps a single item in the upper row, at y 160.
engine::Vec2 RewardIconGrid::at(int k, int count) const {
    // Adding 3 before the integer division rounds up: 8 items give 11 / 4 = 2 rows, 9 items give
    // 12 / 4 = 3.
    const int rows = std::max(2, (count + kRewardPanelPerRow - 1) / kRewardPanelPerRow);
    const int row = (k - 1) / kRewardPanelPerRow;
    const int column = (k - 1) % kRewardPanelPerRow;
    return {originX + columnPitch * static_cast<float>(column),
            originY + kRewardPanelRowPitch * static_cast<float>(rows - 1 - row)};
}

// Must run before listArea and the label lookups, as they go through _layout.
void RewardIconPanel::build(const char* layout) {
    _layout = engine::ui::loadLayout(layout);
    createUiLayer().addWidget(_layout);
}

std::shared_ptr<engine::ui::Widget> RewardIconPanel::listArea(engine::Vec2 at, std::size_t count) {
    auto scroll = framework::DisplayUtil::createAdaptScrollView(kRewardPanelListSize.width, kRewardPanelListSize.height,
                                                                kRewardPanelRowHeight, 0, kRewardPanelPerRow);
    scroll->setName("reward_icons");
    scroll->setPosition(at);
    scroll->setScrollHeight(static_cast<int>(std::max<std::size_t>(2, count)));
    _layout->addChildWidget(scroll);
    scroll->setLocalZOrder(kRewardPanelListZ);
    // Icons are added to the inner container, so that they move with the scrolling.
    return scroll->innerContainer();
}

void RewardIconPanel::showIcons(std::shared_ptr<engine::ui::Widget> area, RewardIconGrid grid,
                                std::vector<model::ItemManager::GiftContent> items) {
    // Kept so that clearIcons can stop the filling later.
    _area = area;
    // A filling left from an earlier call would otherwise go on adding its own items to the same
    // area.
    area->stopActionsByTag(kRewardPanelFillTag);
    const int count = static_cast<int>(items.size());
    // The step's captures are const, so its position sits behind a pointer; copies of the step
    // then share one count as well.
    auto next = std::make_shared<int>(0);
    // A strong pointer would let the step, which the area runs, keep that same area alive.
    std::weak_ptr<engine::ui::Widget> weakArea = area;
    // Each step adds the next icon and then waits; with no item left the filling stops.
    auto step = engine::action::call([this, next, items = std::move(items), grid, count, weakArea] {
        auto target = weakArea.lock();
        if (!target) return;
        if (*next >= count) {
            target->stopActionsByTag(kRewardPanelFillTag);
            return;
        }
        const auto& entry = items[static_cast<std::size_t>(*next)];
        // Advanced before the icon is placed, because the grid counts from 1: the entry at index 0
        // is placed as k = 1.
        ++*next;
        auto icon = widgets::ItemIcon::create();
        icon->setBaseId(entry.base_id);
        icon->setItemNum(entry.quantity);
        icon->setScale(kRewardPanelIconScale);
        icon->setPosition(grid.at(*next, count));
        icon->getClickImg()->setTag(entry.base_id);
        icon->setTouchEvent({*this, "tip", &widgets::ItemInfoPanel::followTouch});
        target->addChildWidget(icon);
        _icons.push_back(icon);
    });
    // The step comes before the delay, so the first icon appears at once. Six items take about
    // 0.25 s, and the seventh step, at about 0.3 s, finds none left and stops the loop.
    auto fill = engine::action::forever(engine::action::sequence({step, engine::action::delay(kRewardPanelStep)}));
    fill->setTag(kRewardPanelFillTag);
    addOpenAnim({*this, "fill", [area, fill = fill] { area->runAction(fill); }});
}

// The filling stops first: a window closed early may still have icons to come, and a later step
// would add one after the removal. _area is null when showIcons was never reached, as with a
// missing pack.
void RewardIconPanel::clearIcons() {
    if (_area) _area->stopActionsByTag(kRewardPanelFillTag);
    for (const auto& icon : _icons)
        icon->removeFromParent();
    _icons.clear();
    widgets::ItemInfoPanel::hide();
}

// --- what was received ------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> RewardMultItemPanel::create() {
    auto window = std::make_shared<RewardMultItemPanel>();
    window->is_dispose = true;
    return window;
}

void RewardMultItemPanel::init() {
    build("reward/RewardMultItemPanel.ExportJson");
    _layout->get<engine::ui::Button>("btn_ok")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

void RewardMultItemPanel::open() {
    const auto params = paramsOr<model::RewardItemsParams>();
    _layout->get<engine::ui::Label>("lab_title")->setText(params.reward_title);
    const auto items = rewardContents(params.reward_list);
    showIcons(listArea({214, 263}, items.size()), kRewardListGrid, items);
}

void RewardMultItemPanel::close() {
    clearIcons();
}

// --- a guild-war rank's reward ----------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> RewardGuildGiftPanel::create() {
    auto window = std::make_shared<RewardGuildGiftPanel>();
    window->is_dispose = true;
    return window;
}

void RewardGuildGiftPanel::init() {
    build("reward/RewardGuildGiftPanel.ExportJson");
    _layout->get<engine::ui::Button>("btn_ok")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

void RewardGuildGiftPanel::open() {
    const auto params = paramsOr<model::RewardGuildGiftParams>();
    _rank = params.rank;
    _layout->get<engine::ui::Label>("lab_title")->setText(params.reward_title);
    _layout->get<engine::ui::Label>("lab_desc")
        ->setText(
            base::formatText("All members ranked %d in a guild war will receive the following reward: ", params.rank));
    const auto items = rewardContents(params.reward_list);
    showIcons(listArea({214, 193}, items.size()), kRewardListGrid, items);
}

void RewardGuildGiftPanel::close() {
    clearIcons();
}

void openGuildGiftPanel(int rank, const std::vector<model::ItemManager::GiftContent>& rewards) {
    model::RewardGuildGiftParams prize{.reward_title = "Prizes", .rank = rank};
    for (const auto& reward : rewards) {
        auto item = std::make_shared<model::Item>();
        // Fills the item from the tables, so mode can be tested only after this call.
        item->setItemInfo(0, reward.base_id, reward.quantity);
        if (item->mode) prize.reward_list.push_back(item);
    }
    framework::WindowCtrl::getInstance().open(CmdName::Reward_GuildGiftPanel, prize);
}

// --- a timed paid gift pack -------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> RewardMultGiftPanel::create() {
    auto window = std::make_shared<RewardMultGiftPanel>();
    window->is_dispose = true;
    return window;
}

void RewardMultGiftPanel::init() {
    build("reward/RewardMultGiftPanel.ExportJson");
    _layout->get<engine::ui::Button>("btn_ok")->onTap(this, &RewardMultGiftPanel::onClaim);
    _layout->get<engine::ui::Button>("btn_cancel")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

void RewardMultGiftPanel::open() {
    _pack = paramsOr<std::shared_ptr<model::Item>>();
    // Without a pack or its mode the window keeps the layout's own texts and gets no icons, and
    // onClaim then does nothing either.
    if (!_pack || !_pack->mode) return;
    const auto& mode = *_pack->mode;
    _layout->get<engine::ui::Label>("lab_title")->setText(mode.name);
    _layout->get<engine::ui::Label>("lab_cost")
        ->setText(base::formatText("Pay %d%s to Claim", mode.gain_cost.value_or(0),
                                   std::string(model::CurrencyName(mode.gain_currency.value_or(0))).c_str()));
    const std::time_t end = _pack->getEndTime();
    std::tm fields{};
    // The end time is written in the device's local time zone.
    localtime_r(&end, &fields);
    char text[64];
    std::strftime(text, sizeof text, "%Y Year %m Month %d %X", &fields);
    _layout->get<engine::ui::Label>("lab_left")->setText(text);
    const auto& contents = model::ItemManager::getInstance().giftRelationList(mode.base_id);
    // showIcons takes the list by value, so the filling works on its own copy. The icons go
    // straight into the layout's panel, with no scroll view between.
    showIcons(_layout->get<engine::ui::Widget>("panel_view"), kRewardPackGrid, contents);
}

void RewardMultGiftPanel::close() {
    clearIcons();
}

void RewardMultGiftPanel::onClaim() {
    if (!_pack || !_pack->mode) return;
    const auto& mode = *_pack->mode;
    // A price in diamonds asks the player first; with another currency the claim goes straight to
    // useItem.
    if (mode.gain_currency.value_or(0) == model::MoneyType::Diamond) {
        framework::WindowCtrl::getInstance().open(
            CmdName::Comm_MsgBox,
            {.txt = base::formatText("Cost of Claiming:  %d%s, continue?", mode.gain_cost.value_or(0),
                                     std::string(model::CurrencyName(mode.gain_currency.value_or(0))).c_str()),
             .okFunc = {this, &RewardMultGiftPanel::useItem}});
        // From here useItem runs only through okFunc, so leaving now keeps the pack from being
        // used before the player answers.
        return;
    }
    useItem();
}

// _pack is tested again because this also runs later, as the message box's callback.
void RewardMultGiftPanel::useItem() {
    // The window stays; the use reply closes it and shows what the pack gave.
    if (_pack) model::ItemManager::getInstance().sendItemUseReq(1, _pack->id, 1, 0);
}

}  // namespace screens

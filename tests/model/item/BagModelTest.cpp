// The bag: its order and tabs, additions, consumption, and the sale, use and push replies.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroKeys.h"
#include "model/reward/RewardKeys.h"
#include "protocol/bag.pb.h"
#include "protocol/error_code.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::ItemManager;

// Each test loads a bag snapshot through initBackPackData, then drives the shared item manager,
// either by direct calls or by delivering a server reply as a protobuf message. It then checks two
// things together: what the bag now holds, and which events, toasts and unlocks were recorded on
// the way. The records (adds, updates, dels, toasts, newGear, unlocked) grow through a test, so a
// check reads the last entry or counts on the calls before it. Steps within a test build on each
// other's quantities and can't be reordered freely.
class BagModel : public BagFixture {};

TEST_F(BagModel, TheOrderGoesByBandThenBaseIdAndTheTabsByRange) {
    items().initBackPackData(infos({info(1, 47000, 1), info(2, 20001, 1), info(3, 44000, 2), info(4, 40011, 3),
                                    info(5, 100000, 1), info(6, 46001, 4), info(7, 44018, 1)}));
    // As base ids this reads 100000, 40011, 44000, 44018, 20001, 46001, 47000. The bands therefore
    // don't follow numeric order; the base id decides only inside a band, as with 44000 before
    // 44018.
    EXPECT_EQ(items().getBagOrder(), (std::vector<int>{5, 4, 3, 7, 2, 6, 1}));
    // The ids are sorted here because these checks are about which items a tab holds, not about
    // the order in which the tab lists them.
    auto sorted = [&](int tab) {
        auto ids = items().getItemArrByIdInterval(tab);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(sorted(ItemManager::tabGear), std::vector<int>{2});
    EXPECT_EQ(sorted(ItemManager::tabSoul), (std::vector<int>{3, 7}));
    EXPECT_EQ(sorted(ItemManager::tabShard), std::vector<int>{6});
    // This tab is not one unbroken range: it takes 40011, 47000 and 100000, which lie on both
    // sides of the soul stones and the shards.
    EXPECT_EQ(sorted(ItemManager::tabConsumable), (std::vector<int>{1, 4, 5}));
    // A tab number that matches no range gives an empty list, not the whole bag.
    EXPECT_TRUE(sorted(9).empty());
    // 44018 lies in the soul tab but is not one of the soul stones that are counted.
    EXPECT_EQ(items().getSoulStoneNum(44000), 2);
    EXPECT_EQ(items().getSoulStoneNum(44018), 0);
    EXPECT_EQ(newGear, 0);  // the snapshot's gear raises nothing
}

TEST_F(BagModel, AddingRaisesAHeldStackAndAnnouncesOnlyNewGear) {
    // A base id that the item table lacks is dropped on every road in.
    items().initBackPackData(infos({info(1, 40001, 2), info(2, 20001, 1), info(4, 99999, 1)}));
    EXPECT_FALSE(items().isItemInBag(4));
    items().addSingleItem(5, 99999, 1);
    EXPECT_FALSE(items().isItemInBag(5));
    // Three rows were loaded and one more was added, but only ids 1 and 2 have a base id in the
    // table, and the order list must not keep a place for the dropped ones.
    EXPECT_EQ(items().getBagOrder().size(), 2u);
    // Cleared so that the count of one event further down covers the addMultiItem call alone.
    adds.clear();
    items().addMultiItem(infos({info(1, 40001, 3), info(2, 20001, 0), info(3, 20002, 1), info(0, 90001, 500)}));
    // 2 held plus 3 added.
    EXPECT_EQ(items().getItemById(1)->quantity, 5);  // a delta, not a total
    EXPECT_EQ(items().getQuantityByBaseId(40001), 5);
    EXPECT_EQ(newGear, 1);                 // 3 only: 2 was held already
    EXPECT_FALSE(items().isItemInBag(0));  // gold never enters the bag
    // One call raises one event, whatever the number of entries. Its count is 3 for four entries:
    // the gold is left out, while the held gear with quantity 0 still counts.
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0], 3u);
    items().addMultiItem(infos({info(0, 90001, 100)}));
    EXPECT_EQ(adds.back(), 0u);  // raised with nothing in it
    // A piece returning from a hero keeps its place; one already held changes nothing.
    auto back = std::make_shared<model::Item>();
    back->setItemInfo(9, 20004, 1);
    items().setBagItem(back);
    items().setBagItem(back);
    EXPECT_EQ(items().getBagOrder().back(), 9);
    // One event came from the mixed addition, one from the gold alone and one from the first
    // setBagItem; the second setBagItem of the same piece raised none.
    EXPECT_EQ(adds.size(), 3u);
}

TEST_F(BagModel, ConsumptionRemovesAStackWhenTheAmountReachesOrPassesWhatIsHeld) {
    items().initBackPackData(infos({info(1, 40001, 5), info(2, 40011, 3), info(3, 44000, 4), info(4, 46001, 2)}));
    google::protobuf::RepeatedPtrField<pb::item_del> taken;
    *taken.Add() = del(1, 2);   // reduced
    *taken.Add() = del(2, 3);   // exactly what is held: removed
    *taken.Add() = del(3, 9);   // more than is held: removed too, never a negative stack
    *taken.Add() = del(77, 1);  // not in the bag: logged and skipped
    items().updateOrDelMultiItems(taken);
    // 5 held less 2 taken.
    EXPECT_EQ(items().getItemById(1)->quantity, 3);
    EXPECT_FALSE(items().isItemInBag(2));
    EXPECT_FALSE(items().isItemInBag(3));
    EXPECT_EQ(items().getSoulStoneNum(44000), 0);
    // One reply is split into two events: the update lists stacks that still exist, the deletion
    // lists those that are gone. Id 77, which the bag never held, appears in neither.
    EXPECT_EQ(updates, (std::vector<std::vector<int>>{{1}}));
    EXPECT_EQ(dels, (std::vector<std::vector<int>>{{2, 3}}));
    // The order list and the item store are separate, so a removal has to reach both; a leftover
    // id in the order would point at no item.
    EXPECT_EQ(items().getBagOrder().size(), items().getAllBagItems().size());

    // Nothing only reduced still raises the update, with an empty list.
    google::protobuf::RepeatedPtrField<pb::item_del> all;
    *all.Add() = del(4, 2);
    items().updateOrDelMultiItems(all);
    EXPECT_TRUE(updates.back().empty());
    EXPECT_EQ(dels.back(), std::vector<int>{4});

    // The last two arguments are the amount and the direction. 3 are left from the reply above, so
    // taking 2 leaves 1, and taking that 1 removes the stack just as a server deletion does.
    items().changeDataByClient(1, 0, 2, model::ItemHelper::change_type::sub);
    EXPECT_EQ(items().getItemById(1)->quantity, 1);
    items().changeDataByClient(1, 0, 1, model::ItemHelper::change_type::sub);
    EXPECT_FALSE(items().isItemInBag(1));
    items().changeDataByClient(55, 0, 1, model::ItemHelper::change_type::sub);  // only logged
}

TEST_F(BagModel, TheSaleReplyTakesTheStackAndToastsTheGain) {
    items().initBackPackData(infos({info(1, 40020, 3), info(2, 40021, 2)}));
    // The starting balance matters because the reply carries the new total, not the gain: 190 less
    // 100 gives the 90 in the toast.
    model::CharacterManager::getInstance().getAssetData()._gold = 100;
    items().sendSellItemReq(1, 3);
    ASSERT_EQ(sentOf<pb::bag_sell_req>().size(), 1u);
    EXPECT_EQ(sentOf<pb::bag_sell_req>()[0].items(0).quantity(), 3);

    pb::bag_sell_rsp refused;
    refused.set_ret(pb::msg_ret::err_not_enough_item);
    EXPECT_EQ(test::deliver(refused), 1u);
    // The request alone takes nothing from the bag; the stack changes only when a successful reply
    // lists it.
    EXPECT_EQ(items().getItemById(1)->quantity, 3);
    EXPECT_EQ(unlocked, 1);  // also on a refusal

    pb::bag_sell_rsp sold;
    sold.set_ret(pb::msg_ret::success);
    *sold.add_items() = del(1, 3);
    sold.mutable_assets()->set_coin(190);
    items().sendSellItemReq(1, 3);
    EXPECT_EQ(test::deliver(sold), 1u);
    EXPECT_FALSE(items().isItemInBag(1));
    EXPECT_EQ(toasts.back(), "You've earned 90 gold from the sale");

    pb::bag_sell_rsp diamonds;
    diamonds.set_ret(pb::msg_ret::success);
    *diamonds.add_items() = del(2, 1);
    // The coin total repeats the 190 of the previous sale, so there is no gold gain to name. The
    // protocol's gold field is what the toast calls Diamonds.
    diamonds.mutable_assets()->set_coin(190);
    diamonds.mutable_assets()->set_gold(5);
    items().sendSellItemReq(2, 1);
    EXPECT_EQ(test::deliver(diamonds), 1u);
    EXPECT_EQ(toasts.back(), "You've earned 5 Diamonds and 5 VIP EXP");
    EXPECT_EQ(items().getItemById(2)->quantity, 1);
}

TEST_F(BagModel, UseRequestsAndTheirReplies) {
    items().initBackPackData(infos({info(1, 40001, 5), info(2, 40011, 9), info(3, 50101, 2)}));
    // The first argument is the use type. With 1 the second argument is an item id, with 2 it is a
    // base id. Id 99 is not in the bag, so the call returns false and sends no request.
    EXPECT_FALSE(items().sendItemUseReq(1, 99, 1, 0));
    EXPECT_EQ(toasts.back(), "Insufficient items");
    EXPECT_TRUE(sentOf<pb::bag_use_item_req>().empty());

    std::vector<model::HeroAddExp> fed;
    framework::Notifier::getInstance().regist(
        CmdName::HeroAddExpSuc,
        framework::Notifier::Stays<model::HeroAddExp>{owner, "fed", [&](const auto& e) { fed.push_back(e); }});
    // This stays 3 for the whole test, so a reply with level 4 counts as a rise and one with level
    // 3 does not.
    int heroLevel = 3;
    items().setHeroSteps({.heroLevel = {owner, "lev", [&](int) { return heroLevel; }}});
    // Each potion reply takes one item whatever was asked for, so the difference between the two
    // rounds below comes from the amount in the request, not from the reply.
    auto potionReply = [&](int lev) {
        pb::bag_use_item_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        *reply.add_items() = del(1, 1);
        reply.mutable_hero()->set_id(10000);
        reply.mutable_hero()->set_lev(lev);
        return reply.SerializeAsString();
    };
    // Five potions at once raise nothing; one raises the effect, 1 when the hero rose a level.
    ASSERT_TRUE(items().sendItemUseReq(1, 1, 5, 10000));
    EXPECT_EQ(test::deliverBytes<pb::bag_use_item_rsp>(potionReply(4)), 1u);
    EXPECT_TRUE(fed.empty());
    later();
    ASSERT_TRUE(items().sendItemUseReq(1, 1, 1, 10000));
    EXPECT_EQ(test::deliverBytes<pb::bag_use_item_rsp>(potionReply(4)), 1u);
    ASSERT_EQ(fed.size(), 1u);
    EXPECT_EQ(fed[0].play_type, 1);
    // No new request goes out before this reply, so the amount of 1 from the last one still
    // applies. Level 3 is not above the hero's 3, which gives play type 2.
    EXPECT_EQ(test::deliverBytes<pb::bag_use_item_rsp>(potionReply(3)), 1u);
    EXPECT_EQ(fed[1].play_type, 2);

    later();
    ASSERT_TRUE(items().sendItemUseReq(2, 40011, 2, 0));
    EXPECT_EQ(sentOf<pb::bag_use_item_req>().back().use_type(), 2u);
    pb::bag_use_item_rsp stones;
    stones.set_ret(pb::msg_ret::success);
    *stones.add_items() = del(2, 2);
    EXPECT_EQ(test::deliver(stones), 1u);
    // 9 held less the 2 in the reply.
    EXPECT_EQ(items().getItemById(2)->quantity, 7);
    EXPECT_EQ(toasts.back(), "Skill points increased");

    pb::bag_use_item_rsp capped;
    capped.set_ret(pb::msg_ret::err_not_enough_team_lev);
    EXPECT_EQ(test::deliver(capped), 1u);
    EXPECT_EQ(toasts.back(), "Hero level can't exceed the team level");

    // Opening packs adds what they held.
    later();
    ASSERT_TRUE(items().sendItemUseReq(1, 3, 2, 0));
    pb::bag_use_item_rsp opened;
    opened.set_ret(pb::msg_ret::success);
    *opened.add_items() = del(3, 2);
    *opened.add_gain_items() = info(2, 40011, 4);
    *opened.add_gain_items() = info(8, 20001, 1);
    EXPECT_EQ(test::deliver(opened), 1u);
    EXPECT_FALSE(items().isItemInBag(3));
    // The gained 4 join the 7 left after the skill-point use, under the same id; id 8 is new and
    // gets its own entry.
    EXPECT_EQ(items().getItemById(2)->quantity, 11);
    EXPECT_TRUE(items().isItemInBag(8));
}

// A use closes the windows that a use is made from, the skill-point window among them, once its own steps are
// done and before its attached changes; a refused use leaves them open.
TEST_F(BagModel, AUseReplyClosesTheWindowsAUseComesFrom) {
    items().initBackPackData(infos({info(2, 40011, 9)}));
    test::HeardOrder order;
    order.hearChanges();
    order.hear(CmdName::UseItemSuccess, "used");
    order.hearWindow(CmdName::BatchUseItemView);
    order.hearWindow(CmdName::Reward_MultGiftPanel);
    order.hearWindow(CmdName::GetSkillPointView);
    auto& windows = framework::WindowCtrl::getInstance();
    const std::vector<std::string> keys{std::string(CmdName::BatchUseItemView.name),
                                        std::string(CmdName::Reward_MultGiftPanel.name),
                                        std::string(CmdName::GetSkillPointView.name)};
    // Names come out in the order of keys, so the result can be compared with keys directly when
    // all three windows are open.
    const auto openNow = [&] {
        std::vector<std::string> open;
        for (const auto& key : keys)
            if (windows.hasOpeningWinByName(key)) open.push_back(key);
        return open;
    };
    // The changes are heard as they are applied: by then no window of the use is open.
    std::vector<std::string> openAtChanges;
    framework::ComSender::getInstance().extSteps().add(
        framework::ExtPlace::notify_mail, "windows",
        {owner, "windows", [&](const pb::ext_info&) { openAtChanges = openNow(); }});
    windows.open(CmdName::GetSkillPointView);
    windows.open(CmdName::BatchUseItemView, {});
    windows.open(CmdName::Reward_MultGiftPanel, {});
    ASSERT_EQ(openNow(), keys);

    pb::bag_use_item_rsp refused;
    refused.set_ret(pb::msg_ret::err_not_enough_item);
    ASSERT_TRUE(items().sendItemUseReq(2, 40011, 2, 0));
    // Emptied after the windows are opened and the request is sent, so that only what the reply
    // causes is left to hear.
    order.heard.clear();
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_TRUE(order.heard.empty());
    EXPECT_EQ(openNow(), keys) << "a refusal closes nothing";

    later();
    ASSERT_TRUE(items().sendItemUseReq(2, 40011, 2, 0));
    pb::bag_use_item_rsp stones;
    stones.set_ret(pb::msg_ret::success);
    *stones.add_items() = del(2, 2);
    EXPECT_EQ(test::deliver(stones), 1u);
    // The success event must come first: its listeners run before the changes attached to the
    // reply are applied.
    EXPECT_EQ(order.heard, (std::vector<std::string>{"used", "changes"}));
    EXPECT_TRUE(openNow().empty());
    EXPECT_TRUE(openAtChanges.empty());
}

TEST_F(BagModel, APushedAdditionChangesNothingUnlessItSucceeded) {
    items().initBackPackData(infos({info(1, 40001, 5)}));
    pb::bag_add_rsp push;
    push.set_ret(pb::msg_ret::failed);
    *push.add_items() = info(1, 40001, 5);
    *push.add_items() = info(2, 20001, 1);
    test::deliver(push);
    EXPECT_EQ(items().getItemById(1)->quantity, 5);
    EXPECT_FALSE(items().isItemInBag(2));
    // Loading the snapshot raised no addition either, so the list is still untouched here.
    EXPECT_TRUE(adds.empty());
    // The same message is sent again with only its result changed. 5 held plus 5 pushed makes 10;
    // had the failed push been applied as well, it would be 15.
    push.set_ret(pb::msg_ret::success);
    test::deliver(push);
    EXPECT_EQ(items().getItemById(1)->quantity, 10);
    EXPECT_TRUE(items().isItemInBag(2));
}

TEST_F(BagModel, TheBagIsReplacedWholeByAPushOrARepair) {
    items().initBackPackData(infos({info(1, 40001, 5), info(2, 20001, 1)}));
    items().replaceBag(infos({info(3, 40011, 2)}));
    EXPECT_EQ(items().getBagOrder(), std::vector<int>{3});
    // Both old ids are reported in a single deletion event, so listeners learn of the items that
    // the new contents leave out.
    EXPECT_EQ(dels.back().size(), 2u);
    EXPECT_FALSE(items().isItemInBag(1));
}

}  // namespace
}  // namespace test

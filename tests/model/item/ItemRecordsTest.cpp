/*
 * Runs single items and the item catalogue against a small table that the fixture writes before
 * each test. ItemManager turns the table's rows into models, and an Item picks up its model by
 * base id in setItemInfo. Appraisal lines, gems and creation time then come from protocol
 * messages, as they would from a reply. The table has to be in place before a test's first lookup,
 * because a second read changes nothing. Times are passed in as arguments, so no test waits for a
 * clock.
 */
#include <gtest/gtest.h>

#include "framework/HelperTime.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroManager.h"
#include "model/item/CatalogueFixture.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "protocol/common.pb.h"
#include "tables/ziv_item_data.pb.h"

namespace {

using namespace model;
constexpr std::int64_t kHour = 3600;

class ItemRecords : public CatalogueFixture {
protected:
    // Fills four sheets of one table: normal items, equipment, gifts and gift contents. The tests
    // below rely on these ids and values, so a changed row can break a test far from here.
    void SetUp() override {
        tbl::ziv_item_data table;
        auto* potion = table.add_normal_item_rows();
        potion->set_base_id(40001);
        potion->set_name("Dawnroot Tonic");
        potion->set_icon_id(40001);
        potion->set_item_type(ItemHelper::itemType::Normal);
        potion->set_func_type(ItemHelper::func_type::exp_medicine);
        // The column holds text, and the catalogue turns it into a number when it reads the row.
        potion->set_script_args("250.5");
        auto* blade = table.add_equip_item_rows();
        blade->set_base_id(10001);
        blade->set_name("Emberfall Blade");
        blade->set_item_type(ItemHelper::itemType::Weapon);
        blade->set_quality(ItemHelper::itemQuality::Orange);
        blade->set_eqm_quality(3);
        blade->set_limit_lev(40);
        blade->set_limit_stand(ItemHelper::limitStand::Front);
        auto* outfit = table.add_equip_item_rows();
        outfit->set_base_id(60016);
        outfit->set_item_type(ItemHelper::itemType::fashion_skin);
        // Hands back the new row so that the caller can add what its kind needs: hours for a
        // countdown, two dates for an interval, nothing for a pack that lasts for ever.
        auto addGift = [&](int id, int kind) {
            auto* gift = table.add_gift_data_rows();
            gift->set_base_id(id);
            gift->set_name("Pack " + std::to_string(id));
            gift->set_expire_type(kind);
            return gift;
        };
        addGift(50101, ItemHelper::expire_type::forever);
        addGift(50102, ItemHelper::expire_type::couttime)->set_expire_time("72");
        auto* interval = addGift(50103, ItemHelper::expire_type::interval);
        interval->set_expire_beg("2026-05-01 05:00:00");
        interval->set_expire_end("2026-05-08 05:00:00");
        // A pack that is also in the normal sheet: the gift row wins.
        addGift(40001, ItemHelper::expire_type::forever)->set_name("Tonic Crate");
        // Puts two content lines into pack 50101. Their order here is the order in which the
        // contents text lists them.
        for (auto [content, count] : {std::pair{40001, 5}, std::pair{10001, 1}}) {
            auto* line = table.add_gift_relation_rows();
            line->set_gift_id(50101);
            line->set_base_id(content);
            line->set_quantity(count);
        }
        writeTable("ziv_item_data.dat", table);
    }

    // The id 900 and the quantity 1 are arbitrary; only the base id matters, as it selects the
    // row.
    Item itemOf(int baseId) {
        Item item;
        item.setItemInfo(900, baseId, 1);
        return item;
    }
};

TEST_F(ItemRecords, TheCatalogueReadsEachSheetsColumnsAndALaterSheetWins) {
    auto& items = ItemManager::getInstance();
    const ItemModel* blade = items.getItemModelByBaseId(10001);
    ASSERT_TRUE(blade);
    EXPECT_EQ(blade->name, "Emberfall Blade");
    EXPECT_EQ(blade->eqm_quality, 3);
    EXPECT_EQ(blade->limit_lev, 40);
    // The equipment row sets neither value, and the model keeps them empty instead of zero, so
    // "not given" can be told from 0.
    EXPECT_FALSE(blade->expire_type);
    EXPECT_FALSE(blade->script_args);

    const ItemModel* crate = items.getItemModelByBaseId(40001);
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->name, "Tonic Crate");
    EXPECT_EQ(crate->expire_type, ItemHelper::expire_type::forever);
    // The sheet holds the text "72", which arrives as a number of hours.
    EXPECT_EQ(items.getItemModelByBaseId(50102)->expire_time, 72);
    // An unknown id gives a null pointer, so a caller has to check before it reads a field.
    EXPECT_EQ(items.getItemModelByBaseId(777), nullptr);

    // Each content becomes its name, an "x", the quantity and a line break. Id 40001 appears as
    // "Tonic Crate" because the name is looked up in the merged catalogue, where the gift row has
    // replaced the potion.
    EXPECT_EQ(items.giftRelationListStr(50101), "Tonic Cratex5\nEmberfall Bladex1\n");
    // A pack without content rows gives an empty text.
    EXPECT_EQ(items.giftRelationListStr(50102), "");
}

TEST_F(ItemRecords, ReadingTheTableASecondTimeChangesNothing) {
    auto& items = ItemManager::getInstance();
    items.readItemData();
    const ItemModel* first = items.getItemModelByBaseId(10001);
    items.readItemData();
    // Compares addresses, not contents: a pointer handed out before the second read must still be
    // the one the catalogue returns, since items hold such pointers in mode.
    EXPECT_EQ(items.getItemModelByBaseId(10001), first);
}

TEST_F(ItemRecords, ScriptArgumentsAreReadAsNumbers) {
    tbl::ziv_item_data table;
    auto* potion = table.add_normal_item_rows();
    potion->set_base_id(40002);
    potion->set_script_args("250.5");
    auto* blank = table.add_normal_item_rows();
    blank->set_base_id(40003);
    blank->set_script_args("much");
    // Replaces the table from SetUp, which works because nothing has been looked up yet in this
    // test.
    writeTable("ziv_item_data.dat", table);
    // 250.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(ItemManager::getInstance().getItemModelByBaseId(40002)->script_args, 250.5);
    // Text that is no number leaves the field empty, so it can't be mistaken for an argument of 0.
    EXPECT_FALSE(ItemManager::getInstance().getItemModelByBaseId(40003)->script_args);
}

TEST_F(ItemRecords, AFreshItemAndSetItemInfo) {
    Item item;
    EXPECT_EQ(item.identify_left_num, 5);
    EXPECT_TRUE(item.isViewFashionInfo);
    // Before setItemInfo the containers are absent, not empty. Code that gets a fresh item must
    // test them before it uses them.
    EXPECT_FALSE(item.gems);
    EXPECT_FALSE(item.identify_attrs);

    item.setItemInfo(7, 10001, 2);
    EXPECT_EQ(item.id, 7);
    EXPECT_EQ(item.quantity, 2);
    ASSERT_TRUE(item.mode);
    EXPECT_EQ(item.mode->name, "Emberfall Blade");
    // The first setItemInfo creates both containers, and from then on they can be read without a
    // check.
    ASSERT_TRUE(item.gems && item.identify_attrs);
    EXPECT_TRUE(item.gems->empty());
    EXPECT_TRUE(item.identify_attrs->empty());

    // Lines and gems set in between survive a second setItemInfo.
    item.setGems(std::map<int, int>{{1, 70001}});
    item.setIdentifyAttrs(std::vector<IdentifyAttr>{{.flag = AttrHelper::crit, .value = 12, .stars = 2}});
    // Only missing containers are created, so a changed quantity, here from 2 to 3, doesn't cost
    // the item its gems or lines.
    item.setItemInfo(7, 10001, 3);
    EXPECT_EQ(item.gems->at(1), 70001);
    EXPECT_EQ(item.identify_attrs->size(), 1u);

    Item unknown;
    unknown.setItemInfo(8, 777, 1);
    // An id the catalogue lacks is accepted quietly and leaves mode null.
    EXPECT_FALSE(unknown.mode);
}

// Hero id 0 stands for "worn by nobody". The flag is derived from the id in setHeroId, so writing
// hero_id directly would let the two drift apart.
TEST_F(ItemRecords, TheWornFlagFollowsTheHero) {
    Item item = itemOf(10001);
    item.setHeroId(0);
    EXPECT_FALSE(item.is_eqm_on);
    item.setHeroId(10002);
    EXPECT_TRUE(item.is_eqm_on);
    EXPECT_EQ(item.hero_id, 10002);
    item.setHeroId(0);
    EXPECT_FALSE(item.is_eqm_on);
}

TEST_F(ItemRecords, AppraisalLinesComeFromTheProtocolInOrderAndSumTheirStars) {
    pb::item_eqm_info eqm;
    // The other fields are derived from the stars so that each line differs: the line with 4 stars
    // gets the value 40 and the id 104, and only the line with 2 stars is locked.
    for (auto [name, stars] : {std::pair{pb::atk, 3}, std::pair{pb::def, 2}, std::pair{pb::hit_rate, 4}}) {
        auto* line = eqm.add_identify_attrs();
        line->set_name(name);
        line->set_val(stars * 10);
        line->set_stars(stars);
        line->set_attr_id(stars + 100);
        line->set_is_locked(stars == 2 ? 1 : 0);
    }
    auto* gem = eqm.add_gems();
    gem->set_pos(2);
    gem->set_item_base_id(70003);

    Item item = itemOf(10001);
    item.setIdentifyAttrs(Item::identifyLinesOf(eqm));
    // The sum is kept on the item when the lines are set: 3 + 2 + 4 = 9.
    EXPECT_EQ(item.total_identify_stars, 9);
    ASSERT_EQ(item.identify_attrs->size(), 3u);
    // The names differ but the numbers agree: the protocol's def is the flag pdef, and hit_rate is
    // stare.
    EXPECT_EQ(item.identify_attrs->at(1).flag, AttrHelper::pdef);
    EXPECT_EQ(item.identify_attrs->at(1).is_locked, 1);
    EXPECT_EQ(item.identify_attrs->at(2).flag, AttrHelper::stare);
    EXPECT_EQ(item.identify_attrs->at(2).value, 40);
    EXPECT_EQ(item.identify_attrs->at(2).attr_id, 104);
    item.setGems(Item::gemsOf(eqm));
    // Gems are keyed by their position, not by the order in which they arrive.
    EXPECT_EQ(item.gems->at(2), 70003);

    // Passing no lines clears the old ones and the star sum but leaves an empty container, so the
    // item stays readable.
    item.setIdentifyAttrs(std::nullopt);
    EXPECT_TRUE(item.identify_attrs->empty());
    EXPECT_EQ(item.total_identify_stars, 0);
    item.setGems(std::nullopt);
    EXPECT_TRUE(item.gems->empty());
}

TEST_F(ItemRecords, ATimedPackRunsForItsHoursFromItsCreation) {
    // In seconds. With 72 hours added, which is 259200 seconds, the end falls at 1780259200.
    const std::int64_t created = 1'780'000'000;
    pb::item_info info;
    // The protocol's field has 32 bits. The value fits, as the largest one is 2147483647.
    info.set_create_time(static_cast<std::int32_t>(created));
    Item pack = itemOf(50102);
    pack.setGiftInfo(info);

    using Left = std::pair<std::int64_t, int>;
    EXPECT_EQ(pack.getLeftTime(created + 71 * kHour), (Left{kHour, Item::running}));
    // The last second still counts: with exactly 72 hours gone nothing is left, yet the pack is
    // running. It expires one second later.
    EXPECT_EQ(pack.getLeftTime(created + 72 * kHour), (Left{0, Item::running}));
    EXPECT_EQ(pack.getLeftTime(created + 72 * kHour + 1), (Left{0, Item::expired}));
    EXPECT_EQ(pack.getEndTime(), created + 72 * kHour);
    EXPECT_EQ(pack.getGiftStateStr(created).text, "Limited");
    EXPECT_EQ(pack.getGiftStateStr(created + 73 * kHour).text, "Expired");
    EXPECT_EQ(pack.getGiftStateStr(created + 73 * kHour).colour, (engine::Color3{255, 9, 9}));
}

TEST_F(ItemRecords, AnIntervalPackRunsBetweenItsTwoDates) {
    Item pack = itemOf(50103);
    // The expected times come from the framework's own date reader, so no time zone is fixed in
    // the numbers. The result is dereferenced without a check, which requires a date text that can
    // be parsed.
    const std::int64_t start = *framework::Helper::getNewTime("2026-05-01 05:00:00");
    const std::int64_t end = *framework::Helper::getNewTime("2026-05-08 05:00:00");
    using Left = std::pair<std::int64_t, int>;
    // Before the start the time left is 0, the same as after the end, so only the state tells the
    // two apart.
    EXPECT_EQ(pack.getLeftTime(start - 1), (Left{0, Item::notStarted}));
    EXPECT_EQ(pack.getLeftTime(start), (Left{end - start, Item::running}));
    // The end itself is already outside, unlike the countdown pack, which still runs at its exact
    // end.
    EXPECT_EQ(pack.getLeftTime(end), (Left{0, Item::expired}));
    EXPECT_EQ(pack.getEndTime(), end);
    EXPECT_EQ(pack.getGiftStateStr(start - 1).text, "Ineffective");
    EXPECT_EQ(pack.getGiftStateStr(start - 1).colour, (engine::Color3{255, 177, 9}));
    EXPECT_EQ(pack.getGiftStateStr(start).text, "Limited");
}

TEST_F(ItemRecords, APackForEverAndAnItemThatIsNoPack) {
    using Left = std::pair<std::int64_t, int>;
    Item forever = itemOf(50101);
    // Here 0 seconds left does not mean that the time is up. A caller has to read the state, which
    // says running.
    EXPECT_EQ(forever.getLeftTime(0), (Left{0, Item::running}));
    EXPECT_EQ(forever.getEndTime(), 0);
    EXPECT_EQ(forever.getGiftStateStr(0).text, "");
    // A row without a validity kind counts as not for ever.
    Item blade = itemOf(10001);
    // The blade is no pack, but it gets the same answer as one that lasts for ever; only the state
    // text differs.
    EXPECT_EQ(blade.getLeftTime(0), (Left{0, Item::running}));
    EXPECT_EQ(blade.getGiftStateStr(0).text, "Limited");
}

TEST_F(ItemRecords, TheMainAttributeOfAWearableItem) {
    // The outfits' heroes and slots come from the hero model, as the hero's registration hands them over.
    auto& heroes = HeroManager::getInstance();
    // Has to come before the outfit lookup below, which gets the hero's slot through this step.
    // The heroes manager is registered as the step's owner.
    ItemManager::getInstance().setHeroSteps({.fashionSlotOf = {&heroes, &HeroManager::fashionSlotOf}});
    // By id, the answer follows from the item's type: the weapon gives attack, while the potion
    // and the unknown id 777 give nothing.
    EXPECT_EQ(ItemHelper::getAttrFlagById(10001), AttrHelper::atk);
    EXPECT_FALSE(ItemHelper::getAttrFlagById(40001));
    EXPECT_FALSE(ItemHelper::getAttrFlagById(777));
    // Outfits take their hero's enchant attributes, which come with the gear tables: hit points for the slots.
    EXPECT_EQ(ItemHelper::getAttrFlagById(60016), AttrHelper::hp);
}

}  // namespace

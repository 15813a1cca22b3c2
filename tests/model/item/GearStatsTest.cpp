// The gear base stats with their quality, as the tooltip and the gear views read them.
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "model/core/AttrHelper.h"
#include "model/item/ItemManager.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_item_data.pb.h"

namespace {

// Writes a small item table and gear table in front of the packed ones, then checks how the
// manager turns them into base stats. An item's own fields lead to a base row, and its quality
// leads to a ratio that multiplies that row. The tables have to be in place before the manager
// reads them, since a later read changes nothing.
class GearStats : public CatalogueFixture {
protected:
    void SetUp() override {
        tbl::ziv_item_data items;
        auto* blade = items.add_equip_item_rows();
        blade->set_base_id(20001);
        blade->set_item_type(4);
        blade->set_quality(2);
        blade->set_eqm_quality(3);
        blade->set_limit_lev(40);
        blade->set_limit_stand(1);
        // Differs from the blade only in its quality, so any difference in its stats comes from
        // the missing ratio.
        auto* plain = items.add_equip_item_rows();
        plain->set_base_id(20002);
        plain->set_item_type(4);
        plain->set_quality(7);  // a quality without a ratio
        plain->set_eqm_quality(3);
        plain->set_limit_lev(40);
        plain->set_limit_stand(1);
        // No base row has level 99, so this item exists but has no stats to find.
        auto* lost = items.add_equip_item_rows();
        lost->set_base_id(20003);
        lost->set_item_type(5);
        lost->set_limit_lev(99);
        writeTable("ziv_item_data.dat", items);

        tbl::ziv_eqm_data eqm;
        auto* ratio = eqm.add_quality_ratio_rows();
        ratio->set_quality(2);
        // Ratios are stored in ten-thousandths: 12000 is read back as 1.2.
        ratio->set_ratio(12000);
        auto* row = eqm.add_base_attr_rows();
        row->set_stand(1);
        row->set_pos(4);
        row->set_lev(40);
        row->set_eqm_quality(3);
        row->set_atk(120);
        row->set_crit(11);
        writeTable("ziv_eqm_data.dat", eqm);
    }
};

TEST_F(GearStats, TheBaseRowTimesTheQualityRatioRoundedUp) {
    auto& items = model::ItemManager::getInstance();
    auto stats = items.getEqmBaseAttrAddQuality(20001);
    // 120 x 1.2 is 144. Because results are rounded up, a floating-point excess however small
    // would turn this into 145.
    EXPECT_EQ(stats[model::AttrHelper::atk], 144);  // exactly, not a hair above
    EXPECT_EQ(stats[model::AttrHelper::crit], 14);  // 13.2 rounded up
    EXPECT_EQ(stats[model::AttrHelper::hp], 0);
    // Passing false skips the rounding and leaves 11 x 1.2 as it is.
    EXPECT_DOUBLE_EQ(items.getEqmBaseAttrAddQuality(20001, false)[model::AttrHelper::crit], 13.2);
    EXPECT_EQ(items.getQualityRatio(2), 1.2);
    EXPECT_FALSE(items.getQualityRatio(3));

    // Without a ratio row the base value is kept as it stands; it is neither zeroed nor dropped.
    EXPECT_EQ(items.getEqmBaseAttrAddQuality(20002)[model::AttrHelper::atk], 120);
    EXPECT_TRUE(items.getEqmBaseAttrAddQuality(20003).empty());  // no base row
    EXPECT_TRUE(items.getEqmBaseAttrAddQuality(99999).empty());  // no item
    items.readEqmData();                                         // read once: logs and changes nothing
    EXPECT_EQ(items.getEqmBaseAttrAddQuality(20001)[model::AttrHelper::atk], 144);
}

}  // namespace

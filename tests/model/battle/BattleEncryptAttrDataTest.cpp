/*
 * Checks that the attribute holder returns the values put into it, whether they come from setters,
 * a client map or a server reply. With encryption on, reading depends on the mask held by the
 * BattleManager singleton, so the fixture sets that mask before each test. Values can be read by
 * number or by name, and both ways must reach the same entry.
 */
#include "model/core/BattleEncryptAttrData.h"

#include <gtest/gtest.h>

#include "base/Run.h"
#include "common/Masking.h"
#include "model/battle/BattleManager.h"
#include "model/core/AttrHelper.h"
#include "protocol/common.pb.h"

namespace {

using model::BattleEncryptAttrData;
namespace Attr = model::AttrHelper;

class BattleEncryptAttrDataTest : public ::testing::Test {
protected:
    // The mask outlives a test, and the first test leaves it at kMask + 1, so it has to be set
    // again every time.
    void SetUp() override { model::BattleManager::getInstance().setEncryptMask(kMask); }
    static constexpr std::int64_t kMask = 0x5eed1234;
    base::Run run;
};

TEST_F(BattleEncryptAttrDataTest, AMaskedHolderGivesBackWhatWasSetAndHoldsItMasked) {
    BattleEncryptAttrData attrs;
    attrs.setIsEncrypt(true);
    attrs.setAttr(Attr::hp, 500);
    attrs.setAttr(Attr::atk, 123.25);
    EXPECT_EQ(attrs.getAttr(Attr::hp), 500);
    EXPECT_EQ(attrs.getAttr("hp"), 500);
    EXPECT_EQ(attrs.getAttr("atk"), 123.25);
    // Both values were set by number, yet the map comes back keyed by name.
    EXPECT_EQ(attrs.getDecryptAttrs(), (std::map<std::string, double>{{"atk", 123.25}, {"hp", 500}}));
    // Under another mask the stored text no longer reads as the value.
    model::BattleManager::getInstance().setEncryptMask(kMask + 1);
    EXPECT_NE(attrs.getAttr("hp"), 500);
}

TEST_F(BattleEncryptAttrDataTest, TheServersMaskedValuesAreStoredAsTheyArrived) {
    google::protobuf::RepeatedPtrField<pb::encrypted_attr_info> reply;
    const auto add = [&](pb::attr_name name, double value) {
        auto* attr = reply.Add();
        attr->set_name(name);
        // Masked with the mask from SetUp. A holder that masked these again on storing would not
        // read back 1500.
        attr->set_val(common::maskValue(value, kMask));
    };
    add(pb::hp_max, 1500);
    add(pb::hp, 1320);  // attribute 23, the current hit points
    add(pb::hit_rate, 1000);
    BattleEncryptAttrData attrs;
    attrs.setIsEncrypt(true);
    attrs.setServerAttrs(reply);
    // The server's names differ from the holder's: hp_max is read as hp, hp as hp_cur, and
    // hit_rate as stare.
    EXPECT_EQ(attrs.getAttr(Attr::hp), 1500);
    EXPECT_EQ(attrs.getAttr("hp_cur"), 1320);
    EXPECT_EQ(attrs.getAttr(Attr::stare), 1000);
}

TEST_F(BattleEncryptAttrDataTest, AnAttributeNeverStoredIsNothingUnmaskedAndZeroMasked) {
    BattleEncryptAttrData plain;
    plain.setClientAttrs({{"hp", 900}, {"atk", 77}});
    EXPECT_EQ(plain.getAttr("hp"), 900);
    EXPECT_EQ(plain.getAttr(Attr::atk), 77);
    EXPECT_EQ(plain.getAttr(Attr::crit), std::nullopt);
    EXPECT_EQ(plain.getAttr(99), std::nullopt);

    // With encryption on, a missing attribute reads as 0, so a caller cannot tell it from a stored
    // zero; the plain holder returns nullopt instead.
    BattleEncryptAttrData masked;
    masked.setIsEncrypt(true);
    EXPECT_EQ(masked.getAttr(Attr::crit), 0);
    EXPECT_EQ(masked.getAttr("anti_bleed"), 0);
}

TEST_F(BattleEncryptAttrDataTest, CopiesAreIndependent) {
    BattleEncryptAttrData original;
    original.setIsEncrypt(true);
    original.setAttr(Attr::hp, 100);
    // The copy takes over the encryption flag and the stored value; writing 40 to it must leave
    // the original's 100 alone.
    BattleEncryptAttrData copy = original;
    copy.setAttr(Attr::hp, 40);
    EXPECT_EQ(original.getAttr("hp"), 100);
    EXPECT_EQ(copy.getAttr("hp"), 40);
}

}  // namespace

/*
 * Checks what a role chooses about itself, its gender, name and head, and its record of unlocked
 * features. The fixture writes a small word table and hands its folder to the server, so the test
 * knows which word is refused. Requests go over the wire, and the snapshot at the end shows
 * whether the server kept what it answered. Gender and name can each be set only once, so the
 * refused names have to be tried before the accepted one.
 */
#include <fstream>

#include "ServerFixture.h"
#include "tables/ziv_keyword_data.pb.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr int kOwned = 10000;  // the one hero a fresh role has

// A table folder of its own, whose one sensitive word is "ogre".
class CharacterTest : public StandinTest {
protected:
    fs::path assetDir() const override {
        const fs::path folder =
            fs::temp_directory_path() /
            ("talsun-standin-words-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        // Succeeds too when the folder is already there; the table in it is then written over.
        fs::create_directories(folder);
        tbl::ziv_keyword_data words;
        words.add_keyword_info_rows()->set_word("ogre");
        words.add_keyword_info_rows();  // an empty word matches nothing
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the folder is returned.
        std::ofstream(folder / "ziv_keyword_data.dat", std::ios::binary) << words.SerializeAsString();
        return folder;
    }

    // Type 1 sets the name, 2 the gender and 3 the head.
    static pb::role_change_sexname_rsp change(WireClient& client, int type, int sex, const std::string& name,
                                              int face = 0) {
        pb::role_change_sexname_req request;
        request.set_type(type);
        request.set_sex(sex);
        request.set_name(name);
        request.set_face_id(face);
        return client.call<pb::role_change_sexname_rsp>(request);
    }
};

TEST_F(CharacterTest, GenderAndNameAreChosenOnceWithinTheNameRules) {
    auto player = newPlayer();
    EXPECT_EQ(change(*player, 2, 0, "").ret(), pb::msg_ret::success);
    EXPECT_EQ(change(*player, 2, 1, "").ret(), pb::msg_ret::err_change_namesex_have_flag);

    struct Case {
        std::string name;
        int code;
    };
    // A refused name does not use up the one choice, or the valid name after the loop would fail.
    // Bogrel is short enough but has the listed word inside it, so a match anywhere in the name
    // counts.
    for (const Case& c :
         {Case{"", pb::msg_ret::err_change_namesex_size}, Case{"Abcdefghijklm", pb::msg_ret::err_change_namesex_size},
          Case{"\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87\xe5\x8b\x87",
               pb::msg_ret::err_change_namesex_size},  // seven wide characters measure 14
          Case{"Bogrel", pb::msg_ret::err_change_namesex_is_keyword}})
        EXPECT_EQ(change(*player, 1, 1, c.name).ret(), c.code) << c.name;

    // Twelve letters just fit, where the thirteen of Abcdefghijklm did not.
    const auto named = change(*player, 1, 1, "Abcdefghijkl");
    ASSERT_EQ(named.ret(), pb::msg_ret::success);
    EXPECT_EQ(named.name(), "Abcdefghijkl");
    EXPECT_EQ(named.sex(), 0) << "the chosen gender stays";
    EXPECT_EQ(change(*player, 1, 1, "Other").ret(), pb::msg_ret::err_change_namesex_have_flag);

    // A head is one of a hero the role owns.
    EXPECT_EQ(change(*player, 3, 0, "", 10003).ret(), pb::msg_ret::err_hero_not_found);
    const auto face = change(*player, 3, 0, "", kOwned);
    EXPECT_EQ(face.ret(), pb::msg_ret::success);
    EXPECT_EQ(face.face_id(), kOwned);
    const auto base = snapshot(*player).base_info();
    // These two mark that the choice was made and do not hold its value: s_sex is 1 although the
    // gender chosen was 0.
    EXPECT_EQ(base.s_sex(), 1);
    EXPECT_EQ(base.s_name(), 1);
    EXPECT_EQ(base.base().name(), "Abcdefghijkl");
    EXPECT_EQ(base.base().face_id(), kOwned);
}

TEST_F(CharacterTest, RecordsEachFeatureUnlockOnce) {
    auto player = newPlayer();
    // The repeated 10003 is answered with success but adds nothing, so three requests leave two
    // entries, in the order first sent.
    for (int id : {10003, 10003, 10005}) {
        pb::role_activate_req request;
        request.set_activate_id(id);
        EXPECT_EQ(player->call<pb::role_activate_rsp>(request).ret(), pb::msg_ret::success);
    }
    const auto base = snapshot(*player).base_info();
    ASSERT_EQ(base.activate_size(), 2);
    EXPECT_EQ(base.activate(0).activate_id(), 10003);
    EXPECT_EQ(base.activate(1).activate_id(), 10005);
}

}  // namespace
}  // namespace test

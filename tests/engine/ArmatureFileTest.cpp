// Reading packed rig and figure files, and refusing damaged ones whole.

#include <gtest/gtest.h>

#include <string>

#include "engine/armature/ArmatureFile.h"

#include "ArmatureFixture.h"

namespace engine {
namespace {

using fixture::kRig;

TEST(ArmatureFileTest, RefusesDamagedFiles) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::string good = kRig;
    // Makes one edit to the good text, so that a refusal points to one broken rule. If the
    // searched text were no longer in the rig, std::string::replace would throw out_of_range
    // itself instead of quietly returning a good file.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The arm, bone 1, has slots 0 and 1, so 4 is out of range. The parent case makes the arm its
    // own parent, which is refused because a parent must come earlier in the list.
    const Case cases[] = {
        {"not json", "{"},
        {"other format", replaced("talsun-rig", "talsun-armature")},
        {"later parent", replaced("\"parent\": 0", "\"parent\": 1")},
        {"track of a missing bone", replaced("\"bone\": 1, \"keys\"", "\"bone\": 9, \"keys\"")},
        {"slot out of range",
         replaced("1,1,1,1, 1, \"linear\"]]}],\n     \"events\"", "1,1,1,1, 4, \"linear\"]]}],\n     \"events\"")},
        {"unknown ease", replaced("\"hold\"]]", "\"wobble\"]]")},
        {"key past the end", replaced("[10, 0,0,90", "[11, 0,0,90")},
        {"event past the end", replaced("\"frame\": 6", "\"frame\": 60")},
    };
    EXPECT_NO_THROW(ArmatureFile::parseRig(good));
    for (const auto& c : cases)
        EXPECT_THROW(ArmatureFile::parseRig(c.text), ArmatureFileError) << c.what;
    auto rig = ArmatureFile::parseRig(good);
    // Dresses only one bone of a rig that has two.
    FigureFile::Figure tooFew{"short", {{SkinPicture{"torso"}}}};
    EXPECT_THROW(ArmatureFile::dress(tooFew, rig), ArmatureFileError);
}

}  // namespace
}  // namespace engine

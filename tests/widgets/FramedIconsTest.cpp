/*
 * Drives the icons for guilds, guild skills, hero skills, monsters and pet skills through their
 * setters and reads the child widgets back. The fixture writes a one-row monster table before a
 * test starts, so a monster id can be resolved to a name and a picture. The tests make their own
 * icons, so no widget is handed from one test to the next. Most checks follow directly on a
 * setter; the upgrade animation of the pet skill is the exception and needs frames to be stepped
 * until it ends.
 */
#include <gtest/gtest.h>

#include "IconFixture.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/core/MonsterInfo.h"
#include "tables/ziv_monster_data.pb.h"
#include "widgets/GuildIcon.h"
#include "widgets/GuildSkillIcon.h"
#include "widgets/MonsterIcon.h"
#include "widgets/PetSkillIcon.h"
#include "widgets/SkillIcon.h"

namespace {

using namespace widgets;

class FramedIconsTest : public IconFixture {
protected:
    // The base set-up has to come first, because it creates the updates folder that writeTable
    // writes into. The table holds 300001 alone, which is why 424242 counts as unknown further
    // down.
    void SetUp() override {
        IconFixture::SetUp();
        tbl::ziv_monster_data monsters;
        auto* slime = monsters.add_base_info_rows();
        slime->set_base_id(300001);
        slime->set_name("Meadow Slime");
        slime->set_icon_res_id(300001);
        writeTable("ziv_monster_data.dat", monsters);
    }
};

TEST_F(FramedIconsTest, AGuildShowsItsEmblemAndItsLevelOverAStripAboveNothing) {
    auto guild = GuildIcon::create();
    EXPECT_FALSE(guild->icon_mask->isVisible());
    guild->setId(3);
    EXPECT_EQ(guild->getClickImg()->picture(), "guild_logo_3.png");
    guild->setId(99);  // no such logo: the picture stays
    EXPECT_EQ(guild->icon_img->picture(), "guild_logo_3.png");
    // Level 0 still writes its text but leaves the strip hidden; the strip appears with level 3.
    guild->setLev(0);
    EXPECT_EQ(guild->labLev->text(), "Lv.0");
    EXPECT_FALSE(guild->icon_mask->isVisible());
    guild->setLev(3);
    EXPECT_EQ(guild->labLev->text(), "Lv.3");
    EXPECT_TRUE(guild->icon_mask->isVisible());
}

TEST_F(FramedIconsTest, SkillIconsTagTheirPictureWithTheSkill) {
    auto skill = GuildSkillIcon::create();
    skill->setId(1002);
    EXPECT_EQ(skill->icon_img->picture(), "guild_skill_icon_1002.png");
    EXPECT_EQ(skill->icon_img->tag(), 1002);
    // A negative level is shown as 0, and here the strip is visible at that level, unlike on the
    // guild icon.
    skill->setLev(-1);
    EXPECT_EQ(skill->labLev->text(), "Lv.0");
    EXPECT_TRUE(skill->icon_mask->isVisible());
    skill->showUpImg(false);  // nothing to remove
    skill->showUpImg(true);
    // Kept apart from the icon's own member, so the same arrow can be recognised after a second
    // show and its parent read after the removal.
    const auto arrow = skill->upImg;
    skill->showUpImg(true);
    EXPECT_EQ(skill->upImg, arrow);
    EXPECT_EQ(arrow->position(), GuildSkillIcon::kUpAt);
    skill->showUpImg(false);
    EXPECT_FALSE(skill->upImg);
    EXPECT_EQ(arrow->parent(), nullptr);

    auto hero = SkillIcon::create();
    hero->setSkillId(30031);
    hero->setSkillLev(4);
    EXPECT_EQ(hero->icon_img->picture(), "skill_30031.png");
    EXPECT_EQ(hero->icon_img->tag(), 30031);
    // A hero skill's level does not create a level label.
    EXPECT_FALSE(hero->labLev);
    // Despite its name isOpen sets a state: false tints the picture with kClosed, true puts it
    // back to white.
    hero->isOpen(false);
    EXPECT_EQ(hero->icon_img->color(), SkillIcon::kClosed);
    hero->isOpen(true);
    EXPECT_EQ(hero->icon_img->color(), engine::Color3::white());
}

TEST_F(FramedIconsTest, AMonsterIsSmallerUnlessItIsTheBoss) {
    auto monster = MonsterIcon::create();
    EXPECT_EQ(monster->scaleX(), 1);
    EXPECT_TRUE(monster->bossImg->picture().empty());
    monster->setMonsterId(300001);
    EXPECT_EQ(monster->icon_img->picture(), "monster_300001.png");
    ASSERT_TRUE(monster->info);
    EXPECT_EQ(monster->info->name, "Meadow Slime");
    // Calling with false is not the same as never calling: a new icon has scale 1 and shrinks only
    // here.
    monster->setIsBoss(false);
    EXPECT_EQ(monster->scaleX(), MonsterIcon::kMinionScale);
    EXPECT_FALSE(monster->bossImg->isVisible());
    monster->setIsBoss(true);
    EXPECT_EQ(monster->scaleX(), 1);
    EXPECT_EQ(monster->bossImg->picture(), "dungeon_boss.png");
    EXPECT_EQ(monster->bossImg->rotation(), MonsterIcon::kBossTurn);

    // The server names monsters; one the table lacks shows the empty slot.
    monster->setMonsterId(424242);
    // The info of 300001 must be gone too, or the icon would keep describing the previous monster.
    EXPECT_FALSE(monster->info);
    EXPECT_FALSE(monster->icon_img->isVisible());
}

TEST_F(FramedIconsTest, TheTeamSkillsAnimationsComeAndGo) {
    auto pet = PetSkillIcon::create();
    pet->setId(10003);
    pet->setLev(2);
    EXPECT_EQ(pet->icon_img->picture(), "team_skill_icon_10003.png");
    EXPECT_EQ(pet->labLev->tag(), PetSkillIcon::kLevelTag);
    EXPECT_EQ(pet->labLev->text(), "Lv.2");

    pet->showLearnAnim();
    pet->showLearnAnim();
    // Counting the children catches a second glow that was added while learnAnim() points at only
    // one of them.
    int glows = 0;
    for (const auto& child : pet->children())
        glows += std::dynamic_pointer_cast<engine::Armature>(child) ? 1 : 0;
    EXPECT_EQ(glows, 1);
    EXPECT_EQ(pet->learnAnim()->getAnimation().currentMovementId(), "Animation1");
    pet->hideLearnAnim();
    EXPECT_FALSE(pet->learnAnim());
    // Hiding with no animation present has to be harmless.
    pet->hideLearnAnim();

    group->addChild(pet);
    pet->showAnim();
    const auto anim = pet->upgradeAnim();
    ASSERT_TRUE(anim);
    step(0.2);
    pet->showAnim();  // again while it runs: from its start
    EXPECT_EQ(pet->upgradeAnim(), anim);
    EXPECT_EQ(anim->getAnimation().currentFrame(), 0);
    // The limit of 120 steps makes an animation that does not end fail the next check instead of
    // hanging the run.
    for (int i = 0; i < 120 && pet->upgradeAnim(); ++i)
        step();
    EXPECT_FALSE(pet->upgradeAnim());
    EXPECT_EQ(anim->parent(), nullptr);
}

}  // namespace

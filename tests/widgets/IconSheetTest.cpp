// Every icon in every state on one screen, drawn to build/fixture-screens/widgets_icons.png for a person to look at.
#include <gtest/gtest.h>

#include "IconFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "support/Screens.h"
#include "tables/ziv_monster_data.pb.h"
#include "widgets/GuildIcon.h"
#include "widgets/GuildSkillIcon.h"
#include "widgets/HeadIcon.h"
#include "widgets/HeroIcon.h"
#include "widgets/IconLook.h"
#include "widgets/ItemIcon.h"
#include "widgets/MonsterIcon.h"
#include "widgets/PetSkillIcon.h"
#include "widgets/SkillIcon.h"

namespace {

using namespace widgets;

// Supplies the panel, the row headings and the placing of icons; the one test then fills the panel
// from top to bottom. All positions are in the coordinates of a panel of 960 by 640, with y
// growing upwards.
class IconSheetTest : public IconFixture {
protected:
    void SetUp() override {
        IconFixture::SetUp();
        tbl::ziv_monster_data monsters;
        // The two rows serve the boss and the minion in the last row of the sheet, and the id
        // doubles as the picture id.
        for (auto [id, name] : {std::pair{300003, "Goblin Cutthroat"}, std::pair{300020, "Morvessa the Lich Queen"}}) {
            auto* row = monsters.add_base_info_rows();
            row->set_base_id(id);
            row->set_name(name);
            row->set_icon_res_id(id);
        }
        writeTable("ziv_monster_data.dat", monsters);
        root->setContentSize({960, 640});
        root->setBackgroundImage("panel.png", engine::Insets{22, 22, 22, 22});
        group->addWidget(root);
    }

    // Anchored at the middle of the left edge, so headings of different lengths start on the same
    // x.
    void heading(const std::string& text, float y) {
        auto label = engine::ui::Label::create(text, iconText(20));
        label->setFontName("title");
        label->setAnchorPoint({0, 0.5F});
        label->setPosition({28, y});
        root->addChildWidget(label);
    }
    // The given scale is multiplied by the one the icon already has, so a scale set at creation is
    // kept. The icon joins the panel before the reference is returned; from then on the panel
    // keeps it alive for a caller that holds only the reference.
    template <class Icon>
    Icon& place(std::shared_ptr<Icon> icon, float x, float y, float scale = 0.8F) {
        icon->setPosition({x, y});
        icon->setScale(scale * icon->scaleX());
        root->addChildWidget(icon);
        return *icon;
    }
    static model::HeroInfo hero(int baseId, int stars) {
        model::HeroInfo info;
        info.setOtherHeroInfo(baseId, 30, stars);
        return info;
    }

    std::shared_ptr<engine::ui::Layout> root = engine::ui::Layout::create();
};

TEST_F(IconSheetTest, EveryIconInEveryState) {
    // Distance between neighbours. A full row has twelve icons: starting at x 60 the last stands
    // at 60 + 11 * 78 = 918, which still fits into 960.
    constexpr float kStep = 78;
    // Items: the five qualities, gear letters and levels, counts, enhance, marks, glows, the empty slot.
    heading("Items", 612);
    const int qualities[] = {10008, 10009, 10003, 10002, 10001};
    float x = 60;
    for (int baseId : qualities) {
        auto& icon = place(ItemIcon::create(), x, 560);
        icon.setBaseId(baseId);
        icon.setItemNum(1);
        x += kStep;
    }
    // The loop has already moved x on to 60 + 5 * 78 = 450, so this icon takes x as it is. Those
    // after it step first, with x += kStep inside the call, and x then names the icon placed last.
    auto& count = place(ItemIcon::create(), x, 560);
    count.setBaseId(40001);
    count.setItemNum(19);
    auto& power = place(ItemIcon::create(), x += kStep, 560);
    power.setBaseId(10005);
    power.setPowerNum(5);
    auto& shard = place(ItemIcon::create(), x += kStep, 560);
    shard.setBaseId(46001);
    shard.setItemNum(12);
    auto& selected = place(ItemIcon::create(), x += kStep, 560);
    selected.setBaseId(41001);
    selected.setItemIconSelect(true);
    auto& perc = place(ItemIcon::create(), x += kStep, 560);
    perc.setBaseId(40003);
    perc.isShowPercLab(true);
    perc.setLabPercTxt("3/10");
    auto& removable = place(ItemIcon::create(), x += kStep, 560);
    removable.setBaseId(50101);
    removable.isShowDelBtn(true);
    place(ItemIcon::create(), x += kStep, 560).setBaseId(0);

    x = 60;
    // The enhance number repeats the level, so the text in the slot tells a person which glow
    // belongs to which level.
    for (int level : {3, 6, 9, 12}) {
        auto& glow = place(ItemIcon::create(), x, 470);
        glow.setBaseId(10001);
        glow.setEnchanteffect(level);
        glow.setPowerNum(level);
        x += kStep;
    }
    auto& award = place(ItemIcon::create(), x, 470);
    award.setBaseId(10007);
    award.setIsBattleAward(true);
    award.setItemNum(2);
    // The sex must be set before setBaseId, since that call picks the picture. The same two items
    // are placed once for a female and once for a male player, and the icons already placed keep
    // their pictures when the value changes.
    model::CharacterManager::getInstance().getBaseData()._sex = 0;
    place(ItemIcon::create(), x += kStep, 470).setBaseId(44000);
    place(ItemIcon::create(), x += kStep, 470).setBaseId(60016);
    model::CharacterManager::getInstance().getBaseData()._sex = 1;
    place(ItemIcon::create(), x += kStep, 470).setBaseId(44000);
    place(ItemIcon::create(), x += kStep, 470).setBaseId(60016);
    place(ItemIcon::create(), x += kStep, 470).setBaseId(50102);

    // Heroes: one to five stars, both avatars, the stand badges, an empty icon and a greyed one.
    heading("Heroes", 412);
    x = 60;
    const std::pair<int, int> heroes[] = {{10001, 1}, {10002, 2}, {10003, 3}, {10001, 4}, {10002, 5}};
    for (auto [baseId, stars] : heroes) {
        // The record needs a name of its own because setOtherHeroInfo takes a pointer to it.
        const auto record = hero(baseId, stars);
        place(HeroIcon::create(), x, 355).setOtherHeroInfo(&record);
        x += kStep;
    }
    // The sex is passed along here, so both avatars appear whatever CharacterManager holds.
    const auto lead = hero(10000, 3);
    place(HeroIcon::create(), x, 355).setOtherHeroInfo(&lead, 1);
    place(HeroIcon::create(), x += kStep, 355).setOtherHeroInfo(&lead, 0);
    for (int baseId : {10001, 10003, 10002}) {
        auto& owned = *model::HeroManager::getInstance().getHeroInfoByBaseId(baseId);
        // Fills in the manager's own record first, so that setHeroId below finds an owned hero.
        // Without it the slot would come out empty and the badge would have no stand to show.
        owned.setExtData(baseId, 20, 2, 0);
        auto& badged = place(HeroIcon::create(), x += kStep, 355);
        badged.setIsShowPosImg(true);
        badged.setHeroId(baseId);
    }
    auto& inactive = place(HeroIcon::create(), x += kStep, 355);
    inactive.setOtherHeroInfo(&lead, 1);
    inactive.setIsActive(false);
    place(HeroIcon::create(), x += kStep, 355).setHeroId(0);

    // Heads: the avatar by sex, heroes' faces, the game master, the second plate.
    heading("Heads", 290);
    x = 66;
    // Heads are placed 86 apart, at a smaller scale than the other icons. The lambda changes x by
    // reference, so the order of the calls is the order on the sheet. Eight heads end at 66 + 7 *
    // 86 = 668.
    const auto face = [&](int id, std::optional<int> sex, int variant = 1) {
        place(HeadIcon::create(variant), x, 235, 0.7F).setFaceId(id, sex);
        x += kStep + 8;
    };
    face(10000, 1);
    face(10000, 0);
    face(10001, std::nullopt);
    face(10002, std::nullopt);
    face(10003, std::nullopt);
    face(10005, std::nullopt);
    // Placed by hand because the lambda would call setFaceId, so x has to be moved on here as
    // well.
    place(HeadIcon::create(), x, 235, 0.7F).setGmFace();
    x += kStep + 8;
    face(10004, std::nullopt, 2);

    // Guilds, guild and team skills, monsters and hero skills.
    heading("Guilds, skills and monsters", 172);
    x = 60;
    // Level 0 shows the emblem without its strip and level 3 with it; different emblems are used
    // for the two.
    for (int level : {0, 3}) {
        auto& guild = place(GuildIcon::create(), x, 110);
        guild.setId(level == 0 ? 1 : 4);
        guild.setLev(level);
        x += kStep;
    }
    auto& guildSkill = place(GuildSkillIcon::create(), x, 110);
    guildSkill.setId(1003);
    guildSkill.setLev(7);
    guildSkill.showUpImg(true);
    auto& pet = place(PetSkillIcon::create(), x += kStep, 110);
    pet.setId(10004);
    pet.setLev(0);
    pet.showLearnAnim();
    auto& pet2 = place(PetSkillIcon::create(), x += kStep, 110);
    pet2.setId(12000);
    pet2.setLev(5);
    auto& boss = place(MonsterIcon::create(), x += kStep, 110);
    boss.setMonsterId(300020);
    boss.setIsBoss(true);
    auto& minion = place(MonsterIcon::create(), x += kStep, 110);
    minion.setMonsterId(300003);
    minion.setIsBoss(false);
    auto& open = place(SkillIcon::create(), x += kStep, 110);
    open.setSkillId(30031);
    open.isOpen(true);
    auto& closed = place(SkillIcon::create(), x += kStep, 110);
    closed.setSkillId(30033);
    closed.isOpen(false);
    // isOpen is not called on these two, so they show the look a skill has before any state is
    // set.
    for (int id : {30021, 30044})
        place(SkillIcon::create(), x += kStep, 110).setSkillId(id);

    // Lets the glows and the learning animation move on from their first frame before the picture
    // is taken.
    for (int i = 0; i < 50; ++i)
        step();
    // Only a picture that could not be saved fails the test; no pixels are compared.
    ASSERT_TRUE(test::saveFixtureScreen(engine::Director::getInstance().capture(), "widgets_icons"));
}

}  // namespace

/*
 * Feeds hero records and face ids to the hero and head icons and checks which pictures, stars and
 * badges result. A record reaches the hero icon in two ways: setOtherHeroInfo takes one built by
 * the test, while setHeroId shows a hero the player owns, as held by HeroManager. The player's sex
 * lives in CharacterManager and decides the avatar picture when a call names no sex. One icon is
 * reused within a test, so what an earlier call left on it is part of what the later lines check.
 */
#include "widgets/HeroIcon.h"

#include <gtest/gtest.h>

#include "IconFixture.h"
#include "engine/ui/ImageView.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "widgets/HeadIcon.h"

namespace {

using widgets::HeadIcon;
using widgets::HeroIcon;

class HeroIconTest : public IconFixture {
protected:
    void SetUp() override {
        IconFixture::SetUp();
        icon = HeroIcon::create();
    }
    // A refused record is reported by the expectation but still returned, so the test goes on with
    // whatever the record then holds.
    static model::HeroInfo hero(int baseId, int stars) {
        model::HeroInfo info;
        EXPECT_TRUE(info.setOtherHeroInfo(baseId, 20, stars));
        return info;
    }
    // In _sex 0 is female and 1 is male, the same coding as the optional sex argument of the
    // icons. The value stays in the singleton until it is set again.
    static void playAsFemale(bool female) {
        model::CharacterManager::getInstance().getBaseData()._sex = female ? 0 : 1;
    }
    // Stars are made on demand, so star(i) can be null: after a three-star hero there is no star
    // 4. Visibility is read from the single stars, so hiding only star_layer would not lower this
    // count.
    [[nodiscard]] int starsShown() const {
        int shown = 0;
        for (int i = 1; i <= 5; ++i)
            shown += icon->star(i) && icon->star(i)->isVisible() ? 1 : 0;
        return shown;
    }

    std::shared_ptr<HeroIcon> icon;
};

TEST_F(HeroIconTest, StarsAndFrameFollowTheStarCount) {
    const auto lyra = hero(10002, 3);
    icon->setOtherHeroInfo(&lyra);
    EXPECT_EQ(icon->icon_img->picture(), "hero_10002.png");
    EXPECT_EQ(icon->icon_border->picture(), "hero_quality_border_3.png");
    EXPECT_EQ(starsShown(), 3);
    EXPECT_FALSE(icon->star(4));  // never made
    EXPECT_EQ(icon->star(1)->picture(), "blue_star.png");
    EXPECT_EQ(icon->star_layer->position().x, -52);

    // Going from three stars to five must also repaint the stars already made: star 1 was blue and
    // has to turn orange.
    const auto orin = hero(10003, 5);
    icon->setOtherHeroInfo(&orin);
    EXPECT_EQ(starsShown(), 5);
    EXPECT_EQ(icon->star(4)->picture(), "orange_star.png");
    EXPECT_EQ(icon->star(1)->picture(), "orange_star.png");

    // With no stars the frame does not follow the count down to 0; it uses the picture for one
    // star.
    const auto brann = hero(10001, 0);
    icon->setOtherHeroInfo(&brann);
    EXPECT_EQ(starsShown(), 0);
    EXPECT_EQ(icon->icon_border->picture(), "hero_quality_border_1.png");
}

TEST_F(HeroIconTest, TheLeadingAndTheStoryHeroWearTheSex) {
    // Both ids share the pictures of 10000. A sex passed in wins over the player's: in the second
    // round the player is male from the round before, yet argument 0 still gives the female
    // picture.
    for (int baseId : {10000, 50000}) {
        const auto lead = hero(baseId, 1);
        icon->setOtherHeroInfo(&lead, 0);
        EXPECT_EQ(icon->icon_img->picture(), "hero_10000_f.png") << baseId;
        icon->setOtherHeroInfo(&lead, 1);
        EXPECT_EQ(icon->icon_img->picture(), "hero_10000_m.png") << baseId;
        playAsFemale(true);
        icon->setOtherHeroInfo(&lead);
        EXPECT_EQ(icon->icon_img->picture(), "hero_10000_f.png") << baseId;
        playAsFemale(false);
        icon->setOtherHeroInfo(&lead);
        EXPECT_EQ(icon->icon_img->picture(), "hero_10000_m.png") << baseId;
    }
}

TEST_F(HeroIconTest, AHeroThePlayerDoesNotOwnShowsAnEmptyIcon) {
    // The icon is filled first, so that the checks below prove the old hero is cleared away and
    // not merely that a new icon starts out empty.
    const auto lyra = hero(10002, 2);
    icon->setOtherHeroInfo(&lyra);
    icon->setIsShowPosImg(true);
    icon->setHeroId(10002);  // in the catalogue, not owned
    EXPECT_FALSE(icon->hero_info);
    EXPECT_FALSE(icon->icon_img->isVisible());
    EXPECT_FALSE(icon->icon_border->isVisible());
    EXPECT_FALSE(icon->star_layer->isVisible());
    ASSERT_TRUE(icon->pos_img);
    icon->setHeroId(0);
    EXPECT_FALSE(icon->icon_img->isVisible());
    icon->setOtherHeroInfo(nullptr);
    EXPECT_FALSE(icon->icon_border->isVisible());
}

TEST_F(HeroIconTest, TheStandBadgeAndThePortraitOnlyLook) {
    // An owned hero, as the roster will make it.
    auto& owned = *model::HeroManager::getInstance().getHeroInfoByBaseId(10003);
    // This edits the record inside HeroManager through a reference. It has to happen before
    // setHeroId, which would otherwise show an empty icon as it does for 10002 above.
    owned.setExtData(10003, 12, 2, 0);
    icon->setIsShowPosImg(true);
    icon->setHeroId(10003);
    ASSERT_TRUE(icon->pos_img);
    EXPECT_EQ(icon->pos_img->picture(), "i18n_hero_mid_txt.png");
    EXPECT_EQ(icon->pos_img->position(), HeroIcon::kPosAt);
    const auto brann = hero(10001, 4);
    icon->setOtherHeroInfo(&brann);  // the badge is left as it was
    EXPECT_EQ(icon->pos_img->picture(), "i18n_hero_mid_txt.png");
    // Turning the badge off hides it and keeps the widget, so pos_img can still be read.
    icon->setIsShowPosImg(false);
    icon->setHeroId(10003);
    EXPECT_FALSE(icon->pos_img->isVisible());

    // The hiding outlasts a new record: brann has four stars, yet neither the stars nor the frame
    // come back.
    icon->hideOtherElem();
    icon->setOtherHeroInfo(&brann);
    EXPECT_FALSE(icon->star_layer->isVisible());
    EXPECT_FALSE(icon->icon_border->isVisible());
    EXPECT_TRUE(icon->icon_img->isVisible());
    icon->setIsActive(false);
    EXPECT_EQ(icon->icon_img->color(), (engine::Color3{80, 80, 80}));
    icon->setIsActive(true);
    EXPECT_EQ(icon->icon_img->color(), engine::Color3::white());
}

TEST_F(HeroIconTest, FacesFollowTheirIdAndAreNotLoadedTwice) {
    auto head = HeadIcon::create();
    EXPECT_EQ(head->iconBg->picture(), "head_icon_bg.png");
    EXPECT_EQ(HeadIcon::create(2)->iconBg->picture(), "main_ui_head_bg.png");
    // The player is female from here to the end of the test, which tells an explicit or default
    // male face apart from one that follows the player.
    playAsFemale(true);
    head->setFaceId(10000, 1);
    EXPECT_EQ(head->res_name, "face_10000_m.png");
    head->setFaceId(10000);
    EXPECT_EQ(head->res_name, "face_10000_f.png");
    // Id 0 is ignored and leaves the last face in place.
    head->setFaceId(0);
    EXPECT_EQ(head->res_name, "face_10000_f.png");
    head->setFaceId(10002);
    EXPECT_EQ(head->icon_img->picture(), "face_10002.png");
    head->setGmFace();
    EXPECT_EQ(head->icon_img->picture(), "gm_10000.png");
    // The same id as before the game master's face. It has to load again, so the shortcut for an
    // unchanged face must not take 10002 as still shown.
    head->setFaceId(10002);
    EXPECT_EQ(head->icon_img->picture(), "face_10002.png");
    // The default face is the male one even though the player is female at this point.
    head->setDefaultFace();
    EXPECT_EQ(head->res_name, "face_10000_m.png");
    // Without its plate the head is still tapped on the plate's area.
    head->isShowBg(false);
    EXPECT_EQ(head->iconBg->opacity(), 0);
    EXPECT_FALSE(head->iconBg->isTouchEnabled());
    // Even an empty handler turns touch on. The plate is made transparent and not invisible, which
    // keeps it available as the tap area.
    head->setClickEvent({});
    EXPECT_TRUE(head->iconBg->isTouchEnabled());
    EXPECT_TRUE(head->iconBg->isVisible());
}

}  // namespace

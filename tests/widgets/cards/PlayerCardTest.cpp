// The two player cards: the chat and guild card with its blacklist button, and the arena card.
#include <gtest/gtest.h>

#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "framework/ComSender.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/hero/OtherRoleInfo.h"
#include "model/role/CharacterDataProxy.h"
#include "protocol/CommandOf.h"
#include "protocol/chat.pb.h"
#include "support/Screens.h"
#include "widgets/cards/OtherRoleInfoView.h"
#include "widgets/cards/PlayerInfoPanel.h"

namespace {

using framework::ContainerType;
using framework::WindowCtrl;
using framework::WindowHelper::WinType;

// Cards are opened through WindowCtrl under their command and then fetched back from its cache, so
// the tests go through the registered windows and don't construct cards themselves.
class PlayerCardTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& rows = framework::WindowRegistry::getInstance();
        // The class given here must match the casts in card() and view(), which are unchecked.
        rows.add<widgets::PlayerInfoPanel>(CmdName::Comm_PlayerInfo, ContainerType::left, WinType::third_unfull);
        rows.add<widgets::OtherRoleInfoView>(CmdName::OtherRoleInfoView, ContainerType::right, WinType::third_unfull);
        // The cards open over the town: the title's meadow stands in for it where no client runs.
        auto& layers = framework::GameLayerMgr::getInstance();
        auto backdrop = engine::Sprite::create("ui/scene/meadow.png");
        backdrop->setAnchorPoint({0, 0});
        layers.getSceneLayer()->addChild(backdrop);
        engine::Director::getInstance().runWithScene(layers.getMainScene());
        auto& sender = framework::ComSender::getInstance();
        sender.setSteps({.isGameStarted = {owner, "started", [] { return true; }}});
        // Keeps only the blacklist requests and drops every other command, so a test can count
        // requests without being disturbed by whatever else the client sends.
        sender.useTransport({owner, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 if (int(command) == pb::commandOf<pb::chat_blacklist_req>()) requests.push_back(bytes);
                             }});
        step();
    }

    // A player who is neither the GM nor in a guild. The id joins playerId, channelId and zoneId
    // with underscores: 900002, 1 and 3 give "900002_1_3". Each heroList pair is a hero's base id
    // and its stars. Tests change the copy they receive.
    static model::PlayerVo other() {
        model::PlayerVo vo;
        vo.id = "900002_1_3";
        vo.playerId = 900002;
        vo.channelId = 1;
        vo.zoneId = 3;
        vo.name = "Tobin Reedwater";
        vo.level = 35;
        vo.faceId = 10002;
        vo.sex = 1;
        vo.fightValue = 11200;
        vo.heroList = {{10001, 3}, {10003, 3}, {10002, 2}};
        return vo;
    }
    // Call only after open(): the cached window is dereferenced without a check.
    static widgets::PlayerInfoPanel& card() {
        return static_cast<widgets::PlayerInfoPanel&>(*WindowCtrl::getInstance().cachedWin("Comm_PlayerInfo"));
    }
    // The name must belong to a Label, since a failed cast gives null and is dereferenced here.
    // The reference stays good only as long as the card's tree holds the node.
    static engine::ui::Label& label(const char* name) {
        return *std::dynamic_pointer_cast<engine::ui::Label>(card().uiLayer->find(name));
    }
    // The step after opening runs a frame before the caller looks at the card.
    static void open(model::PlayerVo vo, bool fromChat) {
        WindowCtrl::getInstance().open(CmdName::Comm_PlayerInfo, model::PlayerInfoParams{vo, fromChat});
        step();
    }

    base::Owner owner;
    // Serialized bodies in the order sent; a test parses them back into the message.
    std::vector<std::string> requests;
};

TEST_F(PlayerCardTest, OffersTheBlacklistOnlyOnAnotherPlayersCardFromChat) {
    struct Case {
        const char* what;
        std::string id;
        bool fromChat;
        int isGm;
        bool offered;
    };
    // Read from the proxy, so the case follows whatever account the client holds.
    const std::string own = model::CharacterDataProxy::getInstance().getAcctKeyId();
    // The first case meets every condition; the others go without the chat origin, use the
    // player's own id, or mark the GM. The GM must stay last, because the check after the loop
    // reads the card it leaves open.
    for (const auto& c :
         {Case{"another player from chat", "900002_1_3", true, 0, true},
          Case{"another player from a guild list", "900002_1_3", false, 0, false},
          Case{"the player's own card from chat", own, true, 0, false}, Case{"the GM from chat", "", true, 1, false}}) {
        auto vo = other();
        vo.id = c.id;
        vo.isGm = c.isGm;
        // The card is not closed between cases, so the button shown by the first case has to be
        // switched off again by the second.
        open(vo, c.fromChat);
        EXPECT_EQ(card().blackListButton().isVisible(), c.offered) << c.what;
        EXPECT_EQ(card().blackListButton().isTouchEnabled(), c.offered) << c.what;
    }
    // other() sets faceId to 10002 and the loop never changes it, yet the GM picture is shown.
    EXPECT_EQ(card().head().res_name, "gm_10000.png") << "the GM's face whatever faceId says";
}

TEST_F(PlayerCardTest, ShowsAnotherPlayersHeroesAndTheirStars) {
    open(other(), true);
    EXPECT_EQ(label("lab_name").text(), "Tobin Reedwater");
    EXPECT_EQ(label("lab_level").text(), "35");
    // other() leaves the guild unset, and the card then shows this word.
    EXPECT_EQ(label("lab_organiz").text(), "None");
    EXPECT_EQ(label("lab_fight").text(), "11200");
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(card().hero(i).isVisible()) << i;
        // Asserted, not expected, because hero_info is dereferenced below and a null there would
        // crash the run.
        ASSERT_TRUE(card().hero(i).hero_info) << i;
    }
    EXPECT_EQ(card().hero(1).hero_info->base_id, 10001);
    // Slots count from 1 and follow heroList, so slot 3 shows the pair {10002, 2}.
    EXPECT_EQ(card().hero(3).hero_info->cur_stars, 2);
    for (int i = 4; i <= 6; ++i)
        EXPECT_FALSE(card().hero(i).isVisible()) << i;

    // Opens the card again with one hero: slot 2, filled a moment ago, must be hidden and not keep
    // the earlier hero.
    auto vo = other();
    vo.guild = "Riverford Wardens";
    vo.heroList.resize(1);
    open(vo, false);
    EXPECT_EQ(label("lab_organiz").text(), "Riverford Wardens");
    EXPECT_FALSE(card().hero(2).isVisible());
}

TEST_F(PlayerCardTest, TheBlacklistButtonAsksForThePlayerAndATapOutsideCloses) {
    open(other(), true);
    // The button's middle, half its width and height in its own space, turned into the world
    // coordinates that tap() takes.
    const auto at = card().blackListButton().convertToWorldSpace(
        {card().blackListButton().contentSize().width / 2, card().blackListButton().contentSize().height / 2});
    tap(at);
    step();
    // Exactly one request for one tap; stopping here also protects requests[0] below.
    ASSERT_EQ(requests.size(), 1u);
    pb::chat_blacklist_req request;
    ASSERT_TRUE(request.ParseFromString(requests[0]));
    EXPECT_EQ(request.type(), 2);
    EXPECT_EQ(request.target_id().uin(), 900002);
    EXPECT_EQ(request.target_id().zone_id(), 3);
    EXPECT_EQ(request.face_id(), 10002);
    // Asking for the blacklist leaves the card open, so the close checked below comes from the
    // outside tap alone.
    EXPECT_TRUE(WindowCtrl::getInstance().hasOpeningWinByName("Comm_PlayerInfo"));

    tap({900, 600});
    step();
    EXPECT_FALSE(WindowCtrl::getInstance().hasOpeningWinByName("Comm_PlayerInfo"));
}

// Inherits the registration, backdrop and transport; only the tests declared on this fixture run
// with it.
class ArenaCardTest : public PlayerCardTest {
protected:
    static std::shared_ptr<model::OtherRoleInfo> opponent() {
        auto role = std::make_shared<model::OtherRoleInfo>();
        role->role_name = "Maren Ashgrove";
        role->team_lev = 42;
        role->fight_capacity = 18450;
        role->face_id = 10001;
        role->sex = 0;
        role->rank = 3;
        role->win_num = 128;
        // Positions 2 and 5 stay empty to leave gaps in the formation. The remainder gives each
        // position its own hero: 1, 3, 4 and 6 become 10001, 10003, 10000 and 10002.
        for (int pos : {1, 3, 4, 6}) {
            model::HeroInfo hero;
            hero.setOtherHeroInfo(10000 + pos % 4, 40, 4);
            role->battle_data[pos] = hero;
        }
        return role;
    }
    static widgets::OtherRoleInfoView& view() {
        return static_cast<widgets::OtherRoleInfoView&>(*WindowCtrl::getInstance().cachedWin("OtherRoleInfoView"));
    }
};

TEST_F(ArenaCardTest, ShowsTheFormationWithItsGapsAndTheRankUnlessFromARecord) {
    // Without a second argument the params keep their default origin, under which the rank is
    // shown.
    WindowCtrl::getInstance().open(CmdName::OtherRoleInfoView, model::OtherRoleInfoParams{opponent()});
    step();
    auto& card = view();
    EXPECT_FALSE(card.params.has_value()) << "the params are taken and forgotten";
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(card.uiLayer->find("lev_label"))->text(), "Lv.42");
    EXPECT_TRUE(card.rankDigits().isVisible());
    EXPECT_EQ(card.rankDigits().string(), "3");
    for (int pos : {1, 3, 4, 6})
        EXPECT_TRUE(card.hero(pos).hero_info) << pos;
    for (int pos : {2, 5}) {
        EXPECT_FALSE(card.hero(pos).hero_info) << pos;
        EXPECT_FALSE(card.hero(pos).icon_img->isVisible()) << "an empty slot at " << pos;
    }
    // Each caption and its value stand in one row from x 159.
    auto caption = card.uiLayer->find("Label_333_Copy1");
    auto wins = card.uiLayer->find("win_num_label");
    EXPECT_FLOAT_EQ(caption->position().x, 159);
    // The value starts where the caption ends: a caption 80 wide would put it at 239.
    EXPECT_FLOAT_EQ(wins->position().x, 159 + caption->contentSize().width);

    // Reopens the card with the same opponent, so only the origin differs and the rank shown
    // before must now disappear along with its caption.
    WindowCtrl::getInstance().open(CmdName::OtherRoleInfoView,
                                   model::OtherRoleInfoParams{opponent(), model::ArenaHelper::Combat_Record});
    step();
    EXPECT_FALSE(view().rankDigits().isVisible());
    EXPECT_FALSE(view().uiLayer->find("Label_333_Copy0")->isVisible());
    WindowCtrl::getInstance().close(CmdName::OtherRoleInfoView);
}

// A picture of each card, named by its window key.
TEST_F(ArenaCardTest, DrawsBothCards) {
    auto& director = engine::Director::getInstance();
    open(other(), true);
    ASSERT_TRUE(test::saveScreen(director.capture(), "Comm_PlayerInfo"));
    // Closed first so that the second picture does not include this card.
    WindowCtrl::getInstance().close(CmdName::Comm_PlayerInfo);
    WindowCtrl::getInstance().open(CmdName::OtherRoleInfoView, model::OtherRoleInfoParams{opponent()});
    step();
    ASSERT_TRUE(test::saveScreen(director.capture(), "OtherRoleInfoView"));
}

}  // namespace

// The VIP window at the ends of the VIP scale, over the town of a signed-in player: VIP 0 (page 1, no current
// level, the experience still needed for level 1), VIP 15 (the top level reached, its experience shown at most
// 500000), a page whose privilege lines run below the page's foot, a goods list too short to fill the pay page,
// the VIP state refused (the window stays locked, and its close button still closes it) and the goods list
// refused.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowCtrl.h"
#include "model/core/VipKeys.h"
#include "model/role/CharacterManager.h"
#include "model/vip/PayManager.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/error_code.pb.h"
#include "screens/vip/VipScene.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/PayPage.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using framework::WindowCtrl;

std::shared_ptr<screens::VipScene> vipScene() {
    return std::dynamic_pointer_cast<screens::VipScene>(WindowCtrl::getInstance().cachedWin("Vip_View"));
}

std::string vipText(std::string_view name) {
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(vipScene()->uiLayer->find(name));
    return label ? label->text() : "(no " + std::string(name) + ")";
}

bool vipShown(std::string_view name) {
    auto widget = vipScene()->uiLayer->find(name);
    return widget && widget->isVisible();
}

bool touchable(std::string_view name) {
    auto widget = vipScene()->uiLayer->find(name);
    return widget && widget->isTouchEnabled();
}

// A player of the given VIP standing, known to the window without asking the server.
bool openAt(test::Player& player, int level, int exp) {
    if (!test::signIn(player)) return false;
    player.advance(1);
    model::CharacterManager::getInstance().updateVIPdata(level, exp);
    model::VipDataProxy::getInstance().isCanRefresh = 0;
    WindowCtrl::getInstance().open(CmdName::Vip_View);
    return player.waitFor([] { return vipScene() && !vipScene()->isLocked(); }, "the VIP window", 3);
}

TEST(VipWindows, AtVipZeroThePageIsTheFirstLevelsAndNoLevelIsShownAsHeld) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(openAt(player, 0, 10));
    player.advance(0.5);
    EXPECT_EQ(vipScene()->page(), 1);
    EXPECT_FALSE(touchable("btn_left"));
    EXPECT_TRUE(touchable("btn_right"));
    EXPECT_FALSE(vipShown("panel_nowvip"));
    EXPECT_EQ(vipText("lab_cost"), "50") << "level 1 at 60, less the 10 held";
    EXPECT_EQ(vipText("lab_exp"), "10/60");
    player.screenshot("Vip_View_vip0");
}

TEST(VipWindows, AtTheTopLevelTheNextLevelGivesWayToTheLimit) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(openAt(player, 15, 1200000));
    player.advance(0.5);
    EXPECT_EQ(vipScene()->page(), 15);
    EXPECT_FALSE(touchable("btn_right"));
    EXPECT_TRUE(vipShown("panel_limit"));
    EXPECT_FALSE(vipShown("panel_nextvip"));
    EXPECT_EQ(vipText("lab_exp"), "500000/1000000");
    // The longest experience text ends before the Recharge button beside it begins.
    EXPECT_LT(vipScene()->uiLayer->find("lab_exp")->worldBoundingBox().maxX(),
              vipScene()->uiLayer->find("btn_recharge")->worldBoundingBox().minX());
    player.screenshot("Vip_View_vip15");
}

TEST(VipWindows, ALastLineBelowThePagesFootGrowsThePageUntilItStandsThirtyAbove) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    // Level 9 with twelve lines: the last would stand far below the page's foot.
    auto* level = model::VipDataProxy::getInstance().getVipLevelVoById(9);
    ASSERT_NE(level, nullptr);
    while (level->viewPrivilegeTbl.size() < 12)
        level->viewPrivilegeTbl.push_back("{txt = 'Another privilege of the ninth level'}");
    model::CharacterManager::getInstance().updateVIPdata(9, 70000);
    model::VipDataProxy::getInstance().isCanRefresh = 0;
    WindowCtrl::getInstance().open(CmdName::Vip_View);
    ASSERT_TRUE(player.waitFor([] { return vipScene() && !vipScene()->isLocked(); }, "the VIP window", 3));
    player.advance(0.5);
    auto scroll = std::dynamic_pointer_cast<engine::ui::ScrollView>(vipScene()->uiLayer->find("scroll_privilege"));
    ASSERT_NE(scroll, nullptr);
    std::shared_ptr<engine::Node> last;
    for (const auto& child : scroll->innerContainer()->children())
        if (child->name() == "vip_line" && (!last || child->position().y < last->position().y)) last = child;
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(last->position().y, 30);
    EXPECT_GT(scroll->innerContainerSize().height, 280);
    // The title stays at the grown page's top.
    const auto title = scroll->innerContainer()->childByName("vip_title");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->position().y, scroll->innerContainerSize().height);
}

// Three goods take two rows, lower than the list: the cells still hang from the list's own top, one row step
// apart, as those of a list that scrolls do.
TEST(VipWindows, AShortGoodsListHangsFromTheTopOfThePayList) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    WindowCtrl::getInstance().open(CmdName::Vip_View, {.panel_type = model::VipPanelType::PayInfoPanel});
    ASSERT_TRUE(player.waitFor([] { return test::payCell("6") != nullptr; }, "the pay page", 3));
    model::PayManager::getInstance().updatePayGoodsList({"1", "2", "3"});
    player.advance(0.5);
    EXPECT_EQ(test::payCell("6"), nullptr);
    auto list = std::dynamic_pointer_cast<engine::ui::ScrollView>(vipScene()->uiLayer->find("pay_goods_list_view"));
    ASSERT_NE(list, nullptr);
    const float top = list->convertToWorldSpace({0, list->contentSize().height}).y;
    constexpr float kRowStep = 122;
    const std::pair<const char*, int> rows[] = {{"1", 1}, {"2", 1}, {"3", 2}};
    for (const auto& [goods, row] : rows) {
        const auto cell = test::payCell(goods);
        ASSERT_NE(cell, nullptr) << goods;
        EXPECT_FLOAT_EQ(top - cell->parent()->convertToWorldSpace(cell->position()).y, kRowStep * row) << goods;
    }
    player.screenshot("Vip_View_pay_three_goods");
}

TEST(VipWindows, ARefusedVipStateLeavesTheWindowLockedButItsCloseButtonWorks) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(3);  // the town's own first requests have gone
    WindowCtrl::getInstance().open(CmdName::Vip_View);
    player.server().controls().refuseNext(pb::msg_ret::err_system_maintain);
    ASSERT_TRUE(player.waitFor("The server is under maintenance, please try again later", 3));
    EXPECT_TRUE(vipScene()->isLocked());
    // Nothing of the unknown state shows: no level, no experience, no page.
    for (const char* part : {"panel_nowvip", "panel_nextvip", "lab_exp", "panel_privilege", "panel_pay_view"})
        EXPECT_FALSE(vipShown(part)) << part;
    EXPECT_TRUE(player.shows("VIP details are not available right now"));
    EXPECT_EQ(model::VipDataProxy::getInstance().isCanRefresh, 1) << "the next opening asks again";
    EXPECT_FALSE(player.tapRefused(vipScene()->uiLayer->find("btn_recharge")).empty());
    player.advance(0.3);
    player.screenshot("Vip_View_refused");
    // Closing leaves the widgets on the pay page, which asks for the goods: refused too, the list stays
    // unreceived, and the next showing of the pay page asks again.
    player.server().controls().refuseNext(pb::msg_ret::err_system_maintain);
    ASSERT_TRUE(player.tap(vipScene()->uiLayer->find("btn_close")));
    ASSERT_TRUE(player.waitFor([] { return !WindowCtrl::getInstance().hasOpeningWinByName("Vip_View"); }, "closed"));
    player.advance(1);
    EXPECT_FALSE(model::PayManager::getInstance().hasGoodsList());
    player.advance(2.5);
    WindowCtrl::getInstance().open(CmdName::Vip_View, {.panel_type = model::VipPanelType::PayInfoPanel});
    ASSERT_TRUE(player.waitFor([] { return vipScene() && !vipScene()->isLocked(); }, "the VIP window", 3));
    EXPECT_FALSE(player.shows("VIP details are not available right now"));
    ASSERT_TRUE(player.waitFor([] { return model::PayManager::getInstance().hasGoodsList(); }, "the goods", 3));
    EXPECT_NE(vipScene()->payGrid(), nullptr);
}

}  // namespace

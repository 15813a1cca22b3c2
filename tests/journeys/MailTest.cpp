// The mailbox by taps against the stand-in server: the town's post house opens it on the newest mail; a mail
// that leaves once claimed goes and the next one is shown; a claim whose answer a cut link lost is paid once when
// it is sent again; a plain letter is claimed empty; guild mails are sent back until the day's gifts are used up;
// and the read mails without attachments are deleted on the server and leave the list, which then stands empty;
// a mail claimed on another device of the account leaves with them, though this device last saw it unclaimed.

#include <gtest/gtest.h>

#include "ChatWorld.h"
#include "engine/ui/Button.h"
#include "model/item/ItemManager.h"
#include "model/mail/MailDataProxy.h"
#include "model/mail/MailKeys.h"
#include "screens/mail/MailScene.h"
#include "support/Developer.h"
#include "support/SignIn.h"
#include "support/Town.h"

namespace {

std::shared_ptr<screens::MailScene> mailbox(test::Player& player) {
    const auto here = player.visit();
    return std::dynamic_pointer_cast<screens::MailScene>(
        framework::WindowCtrl::getInstance().getWinByName(CmdName::Mail_View.name));
}

// The titles of the mailbox's rows, top first.
std::vector<std::string> mailTitles(test::Player& player) {
    const auto here = player.visit();
    std::vector<std::string> titles;
    auto box = mailbox(player);
    if (!box) return titles;
    for (const auto& item : box->list()->items())
        if (auto row = std::dynamic_pointer_cast<screens::MailLettleGrid>(item))
            titles.push_back(row->copy()->get<engine::ui::Label>("lab_title")->text());
    return titles;
}

std::string actionTitle(test::Player& player) {
    const auto here = player.visit();
    return player.find<engine::ui::Button>("btn_get")->titleText();
}

std::string selectedTitle(test::Player& player) {
    const auto here = player.visit();
    const auto vo = model::MailDataProxy::getInstance().getLettleItemVoById(mailbox(player)->selectedId());
    return vo ? vo->title : std::string();
}

int quantity(test::Player& player, int baseId) {
    const auto here = player.visit();
    return model::ItemManager::getInstance().getQuantityByBaseId(baseId);
}

void openMailbox(test::Player& player) {
    player.advance(0.5);
    ASSERT_TRUE(player.tap("mail"));
    ASSERT_TRUE(player.waitFor([&] { return mailbox(player) && mailbox(player)->parent() != nullptr; }, "mailbox"));
    player.advance(0.5);
}

void closeMailbox(test::Player& player) {
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().close(CmdName::Mail_View);
    }
    player.advance(0.5);
}

void tapRow(test::Player& player, const std::string& title) {
    std::shared_ptr<engine::ui::Widget> background;
    {
        const auto here = player.visit();
        for (const auto& item : mailbox(player)->list()->items()) {
            auto row = std::dynamic_pointer_cast<screens::MailLettleGrid>(item);
            if (row && row->copy()->get<engine::ui::Label>("lab_title")->text() == title)
                background = row->background();
        }
    }
    ASSERT_TRUE(background) << title;
    ASSERT_TRUE(player.tap(background));
}

TEST(Journey, Mail) {
    test::Player player({.role = "veteran"});
    test::Account account;
    ASSERT_TRUE(test::signIn(player, account));
    ASSERT_TRUE(test::waitForTown(player));

    // The post house opens the mailbox on its newest mail, which leaves once claimed. The welcome letter comes
    // from the town of the zone that a first sign-in takes, the newest.
    openMailbox(player);
    ASSERT_TRUE(player.waitFor([&] { return mailTitles(player).size() == 3; }, "the welcome letters"));
    EXPECT_EQ(mailTitles(player),
              (std::vector<std::string>{"A purse from the mint", "Ferry timetable", "Welcome to Brightwater"}));
    EXPECT_EQ(selectedTitle(player), "A purse from the mint");
    EXPECT_EQ(actionTitle(player), "Claim");
    player.screenshot("Mail_View");
    const int ingots = quantity(player, 40020);
    ASSERT_TRUE(player.tap("btn_get"));
    ASSERT_TRUE(player.waitFor("Claimed"));
    ASSERT_TRUE(player.waitFor([&] { return mailTitles(player).size() == 2; }, "the purse gone"));
    EXPECT_EQ(quantity(player, 40020), ingots + 1);
    EXPECT_EQ(selectedTitle(player), "Ferry timetable");

    // A claim whose answer is lost with a cut link is paid once, when Retry sends it again.
    tapRow(player, "Welcome to Brightwater");
    const int tonics = quantity(player, 40001);
    player.server().controls().cutNext();
    ASSERT_TRUE(player.tap("btn_get"));
    ASSERT_TRUE(player.waitFor("Connection has been delayed, please retry"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return quantity(player, 40001) == tonics + 3; }, "the tonics"));
    player.advance(2);
    EXPECT_EQ(quantity(player, 40001), tonics + 3);
    EXPECT_EQ(actionTitle(player), "Claim");
    // The plain letter is claimed too: it only becomes read.
    tapRow(player, "Ferry timetable");
    ASSERT_TRUE(player.tap("btn_get"));
    ASSERT_TRUE(player.waitFor("Claimed"));

    // Guild mails are sent back, three a day; the fourth is refused and stays offered.
    closeMailbox(player);
    for (int i = 0; i < 4; ++i) {
        player.advance(0.2);
        ASSERT_TRUE(test::developerCommand(player, "mail guild"));
    }
    openMailbox(player);
    ASSERT_TRUE(player.waitFor([&] { return mailTitles(player).size() == 6; }, "the guild mails"));
    EXPECT_EQ(actionTitle(player), "Send back");
    player.screenshot("Mail_View_guild");
    for (int i = 0; i < 3; ++i) {
        player.advance(0.2);
        {
            const auto here = player.visit();
            auto row = std::dynamic_pointer_cast<screens::MailLettleGrid>(mailbox(player)->list()->item(i));
            ASSERT_TRUE(row);
            player.tap(row->background());
        }
        ASSERT_TRUE(player.tap("btn_get"));
        ASSERT_TRUE(player.waitFor([&] { return actionTitle(player) == "Sent back"; }, "sent back"));
    }
    {
        const auto here = player.visit();
        player.advance(0.2);
        auto row = std::dynamic_pointer_cast<screens::MailLettleGrid>(mailbox(player)->list()->item(3));
        ASSERT_TRUE(row);
        player.tap(row->background());
    }
    ASSERT_TRUE(player.tap("btn_get"));
    ASSERT_TRUE(player.waitFor("Can't send gift in return any more today"));
    EXPECT_EQ(actionTitle(player), "Send back");
    player.advance(0.4);
    player.screenshot("Mail_View_refused");

    // Deleting the read mails: the server deletes those without attachments, and each leaves the list.
    ASSERT_TRUE(player.tap("btn_clear"));
    ASSERT_TRUE(player.waitFor("Delete all read mails without attachments, confirm?"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Successful"));
    ASSERT_TRUE(player.waitFor([&] { return mailTitles(player).empty(); }, "the read mails gone"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("No mail to read"));
    EXPECT_TRUE(player.shows("Your mailbox is empty"));
    EXPECT_FALSE(player.isShown("btn_get")) << "no action with no mail shown";
    // The emptied mailbox as it stays once the deletion's notice has passed.
    ASSERT_TRUE(player.waitFor([&] { return !player.shows("Successful"); }, "the deletion's notice gone", 4));
    player.screenshot("Mail_View_empty");
    // They are gone on the server too.
    closeMailbox(player);
    openMailbox(player);
    player.advance(1);
    EXPECT_TRUE(mailTitles(player).empty());
    // Opened empty, the mailbox says so in both halves and offers nothing to tap.
    EXPECT_TRUE(player.shows("Your mailbox is empty"));
    EXPECT_TRUE(player.shows("No mail to read"));
    EXPECT_FALSE(player.isShown("btn_get"));
    EXPECT_FALSE(player.shows("From:"));

    // A fetch answered after the mailbox closed adds its row, but selects, shows and marks nothing.
    closeMailbox(player);
    ASSERT_TRUE(test::developerCommand(player, "mail plain"));
    player.server().controls().delayNext(1500);
    player.advance(0.5);
    ASSERT_TRUE(player.tap("mail"));
    player.step();
    closeMailbox(player);
    ASSERT_TRUE(player.waitFor([&] { return mailTitles(player).size() == 1; }, "the late row"));
    {
        const auto here = player.visit();
        EXPECT_EQ(mailbox(player)->selectedId(), 0);
        const auto& mails = model::MailDataProxy::getInstance().getLettleItemVos();
        ASSERT_EQ(mails.size(), 1U);
        EXPECT_FALSE(model::MailDataProxy::storedStatus(mails.begin()->first));
    }

    // A mail claimed on another device of the same account, then deleted here: this device showed it with its
    // attachments (stored 1) and never again, so after the other device's claim it is read with nothing left to
    // claim; the deletion of read mails takes it along, and it leaves the list though its stored state is not 2.
    ASSERT_TRUE(test::developerCommand(player, "mail gift"));
    openMailbox(player);
    ASSERT_TRUE(player.waitFor([&] { return mailTitles(player).size() == 2; }, "the purse"));
    EXPECT_EQ(selectedTitle(player), "Arena purse");
    int purseId = 0;
    {
        const auto here = player.visit();
        purseId = mailbox(player)->selectedId();
        EXPECT_EQ(model::MailDataProxy::storedStatus(purseId), 1);
    }
    tapRow(player, "Lost and found");
    closeMailbox(player);
    {
        test::Player other({.role = "veteran", .joins = &player.server()});
        ASSERT_TRUE(test::signIn(other, account));
        ASSERT_TRUE(test::waitForTown(other));
        openMailbox(other);
        ASSERT_TRUE(other.waitFor([&] { return selectedTitle(other) == "Arena purse"; }, "the purse elsewhere"));
        {
            const auto there = other.visit();
            EXPECT_EQ(model::MailDataProxy::storedStatus(purseId), 1);  // shown there too, in its own store
        }
        const int tonicsThere = quantity(other, 40001);
        ASSERT_TRUE(other.tap("btn_get"));
        ASSERT_TRUE(other.waitFor("Claimed"));
        EXPECT_EQ(quantity(other, 40001), tonicsThere + 1);
        other.advance(3);  // the toast gone
        other.screenshot("Mail_View_claimed_elsewhere");
    }
    // A newer letter stands on top here, so the purse is not shown again.
    ASSERT_TRUE(test::developerCommand(player, "mail plain"));
    openMailbox(player);
    ASSERT_TRUE(player.waitFor([&] { return mailTitles(player).size() == 3; }, "the newer letter"));
    {
        const auto here = player.visit();
        const auto purse = model::MailDataProxy::getInstance().getLettleItemVoById(purseId);
        ASSERT_TRUE(purse);
        EXPECT_TRUE(purse->reward.empty());
        EXPECT_EQ(purse->status, model::LettleType::HAS_REWARD_UN_GET);
    }
    ASSERT_TRUE(player.tap("btn_clear"));
    ASSERT_TRUE(player.waitFor("Delete all read mails without attachments, confirm?"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Successful"));
    ASSERT_TRUE(player.waitFor([&] { return mailTitles(player).empty(); }, "every read mail gone"));
    {
        const auto here = player.visit();
        EXPECT_FALSE(model::MailDataProxy::getInstance().getLettleItemVoById(purseId));
        EXPECT_EQ(model::MailDataProxy::storedStatus(purseId), 1);  // the key stays on the device
    }
}

}  // namespace

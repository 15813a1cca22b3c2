// The notice model: pages numbered newest first, the expiry that turns the window to the shown notice's new page,
// the HUD's marks, the auto-delete at closing, and the claim replies.

#include <gtest/gtest.h>

#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "model/notice/NoticeDataProxy.h"
#include "model/notice/NoticeKeys.h"
#include "model/notice/NoticeNetTask.h"
#include "model/role/RoleFixture.h"
#include "model/role/RoleKeys.h"
#include "protocol/error_code.pb.h"
#include "protocol/notice.pb.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::NoticeDataProxy;

// Records which pages the model tells the window to show or redraw. The tests play the window's
// part by setting nowPageIdx and nowNoticeId themselves.
class NoticeModelTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        auto& bus = framework::Notifier::getInstance();
        bus.regist(NoticeEvent::CB_UPDATE_REMOVE_NOTICE,
                   {owner, "rm", [this](const int& page) { turned.push_back(page); }});
        bus.regist(NoticeEvent::CB_UPDATE_GET_REWARD,
                   {owner, "get", [this](const int& page) { drawn.push_back(page); }});
        // The icon's key is ignored, so hiding any news icon counts.
        bus.regist(CmdName::MAIN_HIDE_NEWS_ICON, {owner, "icon", [this](const std::string&) { ++iconHidden; }});
    }
    // Notices of the given {id, start, end, items, auto-delete}.
    void board(std::vector<std::tuple<int, int, std::int64_t, int, int>> notices) {
        // Hands the notices to the model as a server list. They join those already held: the
        // expiry test calls this twice, and notices 1 and 3 from its first call are still there
        // after the second.
        NoticeDataProxy::Notices list;
        for (const auto& [id, start, end, items, autoDel] : notices) {
            auto& n = *list.Add();
            n.set_nid(id);
            n.set_title("Notice " + std::to_string(id));
            n.set_start_timer(start);
            // The field is 32 bits wide, so an end time has to stay below 2147483648 seconds to
            // survive the cast.
            n.set_end_timer(static_cast<std::int32_t>(end));
            n.set_auto_del(autoDel);
            // The attachments are all alike, since the tests ask whether a notice holds some and
            // not which.
            for (int i = 0; i < items; ++i) {
                auto* item = n.add_item_info();
                item->set_base_id(40001);
                item->set_quantity(1);
            }
        }
        NoticeDataProxy::getInstance().makeNoticeBySvr(list);
    }
    // Returns the notice's id, not its title text. The page must exist, because the pointer is
    // used unchecked.
    int titleOfPage(int page) { return NoticeDataProxy::getInstance().getNoticeVoByIdx(page)->id; }
    std::vector<int> turned, drawn;
    int iconHidden = 0;
};

// The start times 300, 200 and 100 put notices 1, 2 and 3 on pages 1, 2 and 3. Page 4 lies past
// the end and gives a null pointer.
TEST_F(NoticeModelTest, AnExpiryTurnsToTheShownNoticesNewPage) {
    const auto later = now() + 600;
    board({{1, 300, later, 0, 0}, {2, 200, now() + 60, 0, 0}, {3, 100, later, 0, 0}});
    EXPECT_EQ(titleOfPage(1), 1);
    EXPECT_EQ(titleOfPage(3), 3);
    EXPECT_EQ(NoticeDataProxy::getInstance().getNoticeVoByIdx(4), nullptr);
    auto& notices = NoticeDataProxy::getInstance();
    // The window shows notice 3 on page 3; notice 2 expires, and notice 3 is now on page 2.
    notices.nowPageIdx = 3;
    notices.nowNoticeId = 3;
    // The clock advances in milliseconds while end times are in seconds: 61000 is 61 seconds, just
    // past notice 2's end at 60 and well before the others' at 600.
    clock.advance(61000);
    notices.checkRemoveNotice();
    EXPECT_EQ(turned, std::vector<int>{2});
    // The shown notice itself expires: the first page.
    board({{4, 400, now() + 60, 0, 0}});
    // Notice 4 has the latest start, 400, and is now the shown one. When it expires there is no
    // new page for it, so the window is sent to page 1, where notice 1 stands again.
    notices.nowNoticeId = 4;
    clock.advance(61000);
    notices.checkRemoveNotice();
    EXPECT_EQ(turned, (std::vector<int>{2, 1}));
    // The last ones: the window is told nothing, the player is.
    clock.advance(600000);
    // By now 722 seconds have passed, beyond the 600 of notices 1 and 3. With no page left to turn
    // to, turned keeps its two entries and a toast is shown instead.
    notices.checkRemoveNotice();
    EXPECT_EQ(turned.size(), 2U);
    EXPECT_EQ(toasts, std::vector<std::string>{"Expired notices deleted"});
    EXPECT_TRUE(notices.getNoticeVoList().empty());
}

TEST_F(NoticeModelTest, ClosingDropsAutoDeleteNoticesThatHoldNothing) {
    const auto later = now() + 600;
    // One notice for each outcome: 1 may be auto-deleted and is empty, 2 may be auto-deleted but
    // holds an item, 3 is empty but not marked for it. Closing removes notice 1 alone.
    board({{1, 300, later, 0, 1}, {2, 200, later, 1, 1}, {3, 100, later, 0, 0}});
    auto& notices = NoticeDataProxy::getInstance();
    // Clears the marks first, so that the attachment of notice 2 is the one reason left to keep
    // the icon.
    for (auto& [id, vo] : notices.getNoticeVoList())
        vo->isShowTip = 0;
    notices.refreshViewTips();
    EXPECT_EQ(iconHidden, 0) << "a notice still holds attachments";
    notices.cleanAutoRemove();
    EXPECT_EQ(notices.getNoticeVoList().size(), 2U);
    // Removal renumbers the pages, so notice 2 moves up from page 2 to page 1.
    EXPECT_EQ(titleOfPage(1), 2);
}

TEST_F(NoticeModelTest, AClaimClearsTheAttachmentsAndASecondIsRefused) {
    board({{5, 100, now() + 600, 2, 0}});
    auto& notices = NoticeDataProxy::getInstance();
    // The redraw event carries the page being shown, not the notice's id, which is why drawn holds
    // 1 and not 5.
    notices.nowPageIdx = 1;
    (void)model::NoticeNetTask::getInstance();
    pb::notice_get_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_nid(5);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_FALSE(notices.getNoticeVoById(5)->hasItems());
    // The same reply, still naming notice 5, now comes as a refusal. It redraws the page too,
    // hence the second 1 in drawn, but shows its own toast.
    reply.set_ret(pb::msg_ret::err_mail_item_already_picked);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(drawn, (std::vector<int>{1, 1}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"Claimed", "Attachment already collected"}));
}

// A claim's attached changes go with an accepted claim alone: a claim already taken, or refused otherwise, leaves
// them unapplied.
TEST_F(NoticeModelTest, OnlyAnAcceptedClaimAppliesItsAttachedChanges) {
    board({{5, 100, now() + 600, 2, 0}});
    (void)model::NoticeNetTask::getInstance();
    int applied = 0;
    // Stands in for a feature that takes attached changes and counts how often a filled record
    // reaches it. It captures a local by reference, so it must not run after the test has
    // returned.
    framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::notify_gm, "counted",
                                                       {owner, "ext", [&applied](const pb::ext_info& ext) {
                                                            if (ext.notify_info().is_filled() > 0) ++applied;
                                                        }});
    // The refusals come first, so the notice still has its attachments when the accepted claim
    // arrives.
    const struct {
        int code;
        int applied;
    } cases[] = {
        {pb::msg_ret::err_mail_item_already_picked, 0},
        {pb::msg_ret::err_cfg_illegal, 0},
        {pb::msg_ret::success, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        applied = 0;
        pb::notice_get_rsp reply;
        reply.set_ret(c.code);
        reply.set_nid(5);
        // Each reply carries the same filled record, which leaves the result code as the one
        // difference between the rows.
        reply.mutable_ext()->mutable_notify_info()->set_is_filled(1);
        EXPECT_EQ(test::deliver(reply), 1u);
        EXPECT_EQ(applied, c.applied);
    }
}

TEST_F(NoticeModelTest, EmptyingTheListLeavesNoPage) {
    board({{6, 100, now() + 600, 0, 0}});
    auto& notices = NoticeDataProxy::getInstance();
    // The page lookup has to be emptied along with the list: page 1, valid a moment before, must
    // give null and not the removed notice.
    notices.cleanNoticeVoList();
    EXPECT_TRUE(notices.getNoticeVoList().empty());
    EXPECT_EQ(notices.getNoticeVoByIdx(1), nullptr);
}
}  // namespace
}  // namespace test

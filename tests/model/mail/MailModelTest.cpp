// The mail model and its replies: the read state kept on the device, the records a fetch builds, a claim, a
// send-back past the day's gifts, and a deletion that names every mail it removed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Notifier.h"
#include "model/mail/MailDataProxy.h"
#include "model/mail/MailKeys.h"
#include "model/mail/MailNetTask.h"
#include "model/role/RoleFixture.h"
#include "protocol/error_code.pb.h"
#include "protocol/mail.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::MailDataProxy;

// Builds a mail as the server would send it, with each pair in items as {base id, quantity} and
// kind going into ext_type. The read flag and the feedback flag are set to 1 on all of them, so a
// record that comes out unread, or without a send-back, shows that the model did not simply copy
// the flag.
pb::mail_info mailOf(int id, int kind, std::vector<std::pair<int, int>> items) {
    pb::mail_info mail;
    mail.mutable_id()->set_sess_id(id);
    mail.mutable_id()->set_channel_id(1);
    mail.mutable_id()->set_zone_id(3);
    mail.set_title("Mail " + std::to_string(id));
    mail.set_content("Body");
    mail.set_from_name("Mayor Odlin");
    mail.set_send_time(1000 + id);
    mail.set_is_readed(1);
    for (const auto& [baseId, quantity] : items) {
        auto* item = mail.add_items();
        item->set_item_base_id(baseId);
        item->set_quantity(quantity);
    }
    mail.mutable_ext()->set_ext_type(kind);
    mail.mutable_ext()->set_is_feedback(1);
    return mail;
}

// Listens to two mail events for the tests and hands replies to the model through test::deliver,
// so a test sees the stored records as well as what was announced.
class MailModelTest : public RoleTest {
protected:
    // The net task is asked for just to bring it into being before a reply is delivered; its
    // result is dropped. The handlers registered below capture this fixture, so they must not be
    // called once it is gone.
    void SetUp() override {
        RoleTest::SetUp();
        (void)model::MailNetTask::getInstance();
        auto& bus = framework::Notifier::getInstance();
        bus.regist(MailEvent::MSG_CLEAR_ITEM, {owner, "clear", [this](const int& id) { cleared.push_back(id); }});
        bus.regist(MailEvent::GETITEM_SUCCESS, {owner, "got", [this] { ++fetched; }});
    }
    // Delivers an accepted fetch reply. An empty vector gives a reply that succeeds but carries no
    // mails, which is a case of its own below.
    void fetch(std::vector<pb::mail_info> mails) {
        pb::mail_fetch_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        for (auto& mail : mails)
            *reply.add_mails() = std::move(mail);
        test::deliver(reply);
    }
    // Ids in the order they were announced. A test that checks the list twice has to count in what
    // came before.
    std::vector<int> cleared;
    int fetched = 0;
};

// The result reads the other way round from the method's name: 0 says that some mail is unread, 1
// that none is. So it is 1 before there is a list, 0 once mail 41 is listed with nothing stored
// for it, and 1 again after a status is stored for 41.
TEST_F(MailModelTest, AMailIsUnreadUntilThisDeviceShowedIt) {
    auto& mails = MailDataProxy::getInstance();
    EXPECT_EQ(mails.isHasUnreadLettle(), 1);
    pb::mail_id id;
    id.set_sess_id(41);
    mails.setInitMailList({id});
    // The server's own read flag plays no part.
    EXPECT_EQ(mails.isHasUnreadLettle(), 0);
    MailDataProxy::storeStatus(41, model::LettleType::HAS_REWARD_UN_GET);
    EXPECT_EQ(mails.isHasUnreadLettle(), 1);
    // The status is read back as a plain number, and HAS_REWARD_UN_GET comes back as 1.
    EXPECT_EQ(MailDataProxy::storedStatus(41), 1);
}

TEST_F(MailModelTest, AFetchBuildsTheRecordsAndAClaimEmptiesTheMail) {
    // Must come before the fetch, because a record takes its status from the device while it is
    // built. Mail 52 therefore starts as read, while 51, with nothing stored, starts as unread.
    MailDataProxy::storeStatus(52, model::LettleType::HAS_READ);
    fetch({mailOf(51, 0, {{40001, 3}, {40002, 2}}), mailOf(52, 1, {}), mailOf(53, 3, {{40020, 1}})});
    auto& mails = MailDataProxy::getInstance();
    EXPECT_EQ(fetched, 1);
    const auto gift = mails.getLettleItemVoById(51);
    ASSERT_TRUE(gift);
    // Attachments are kept as text, base id and quantity joined by an x and the pairs by commas,
    // in the order the reply listed them.
    EXPECT_EQ(gift->reward, "40001x3,40002x2");
    EXPECT_EQ(gift->status, model::LettleType::UN_READ);
    // Mail 51 has kind 0 and mail 52 has kind 1. Both were sent with the feedback flag at 1, so
    // the kind decides the difference.
    EXPECT_EQ(gift->hasFeedback, 0) << "only a guild mail is sent back";
    EXPECT_EQ(mails.getLettleItemVoById(52)->status, model::LettleType::HAS_READ);
    EXPECT_EQ(mails.getLettleItemVoById(52)->hasFeedback, 1);
    // Only mails without attachments that this device showed are deleted with the read ones.
    EXPECT_EQ(mails.getCanCleanItemList(), std::vector<int>{52});
    // A successful reply without mails neither raises the event again nor drops the three records
    // already held.
    fetch({});
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(mails.getLettleItemVos().size(), 3U);

    // The claims differ in the mail's kind alone: 51 has kind 0 and 53 has kind 3. Both lose their
    // reward and become read, but only 53 is announced for removal. Its record can still be looked
    // up right after the claim.
    for (const int id : {51, 53}) {
        pb::mail_pick_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        reply.mutable_id()->set_sess_id(id);
        test::deliver(reply);
        EXPECT_TRUE(mails.getLettleItemVoById(id)->reward.empty());
        EXPECT_EQ(mails.getLettleItemVoById(id)->status, model::LettleType::HAS_READ);
    }
    EXPECT_EQ(cleared, std::vector<int>{53}) << "the mail that leaves once claimed";
    // This refusal names no mail, so the model has nothing to look up and the toast is its visible
    // result.
    pb::mail_pick_rsp again;
    again.set_ret(pb::msg_ret::err_mail_item_already_picked);
    test::deliver(again);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Claimed", "Claimed", "Attachment already collected"}));
}

TEST_F(MailModelTest, ASendBackPastTheDaysGiftsChangesNothingAndADeletionClearsEveryMailItNames) {
    fetch({mailOf(61, 1, {}), mailOf(62, 0, {})});
    auto& mails = MailDataProxy::getInstance();
    // A fetched mail of kind 1 starts with 1 here. Setting it to 0 first lets the two replies be
    // told apart: the refusal must leave the 0, and the accepted send-back must turn it into 1.
    mails.getLettleItemVoById(61)->hasFeedback = 0;
    pb::mail_feedback_rsp limit;
    limit.set_ret(pb::msg_ret::err_not_enough_num);
    limit.mutable_id()->set_sess_id(61);
    test::deliver(limit);
    EXPECT_EQ(mails.getLettleItemVoById(61)->hasFeedback, 0);
    pb::mail_feedback_rsp sentBack;
    sentBack.set_ret(pb::msg_ret::success);
    sentBack.mutable_id()->set_sess_id(61);
    test::deliver(sentBack);
    EXPECT_EQ(mails.getLettleItemVoById(61)->hasFeedback, 1);

    // One reply removes both mails, and a clear event is expected for each id in the order of the
    // reply.
    pb::mail_del_rsp deleted;
    deleted.set_ret(pb::msg_ret::success);
    deleted.add_ids()->set_sess_id(61);
    deleted.add_ids()->set_sess_id(62);
    test::deliver(deleted);
    EXPECT_EQ(cleared, (std::vector<int>{61, 62}));
    EXPECT_EQ(toasts,
              (std::vector<std::string>{"Can't send gift in return any more today", "Sent back", "Successful"}));
}

// Each reply's attached changes come first but for a deletion's, which come between the removals and the toast.
TEST_F(MailModelTest, EachReplysAttachedChangesComeAtItsOwnPlace) {
    HeardOrder order;
    order.hearChanges();
    order.hearToasts();
    order.hear(MailEvent::GETITEM_SUCCESS, std::string(MailEvent::GETITEM_SUCCESS.name));
    order.hear(MailEvent::MSG_UPDATE_LIST, std::string(MailEvent::MSG_UPDATE_LIST.name));
    order.hear(MailEvent::MSG_CLEAR_ITEM, std::string(MailEvent::MSG_CLEAR_ITEM.name));
    // Marks any reply type as accepted and returns a function that holds its own copy. Delivery
    // thus waits until the loop calls it; delivering while the table is built would mix the words
    // of all four rows.
    const auto accepted = []<class Reply>(Reply reply) {
        reply.set_ret(pb::msg_ret::success);
        return [reply] { return test::deliver(reply); };
    };
    // This local name hides the fixture's counter of the same name within the test.
    pb::mail_fetch_rsp fetched;
    *fetched.add_mails() = mailOf(61, 1, {{40001, 2}});
    pb::mail_pick_rsp picked;
    picked.mutable_id()->set_sess_id(61);
    pb::mail_feedback_rsp sentBack;
    sentBack.mutable_id()->set_sess_id(61);
    pb::mail_del_rsp deleted;
    deleted.add_ids()->set_sess_id(61);
    // Mail 62 is not fetched in this test, yet the deletion row expects a clear event for it as
    // well.
    deleted.add_ids()->set_sess_id(62);
    const std::string list(MailEvent::MSG_UPDATE_LIST.name);
    const std::string clear(MailEvent::MSG_CLEAR_ITEM.name);
    // The rows run in this order on one model: the fetch brings in mail 61, which the later rows
    // claim, send back and delete.
    const struct {
        const char* reply;
        std::function<std::size_t()> deliver;
        std::vector<std::string> heard;
    } cases[] = {
        {"fetch", accepted(fetched), {"changes", std::string(MailEvent::GETITEM_SUCCESS.name)}},
        {"claim", accepted(picked), {"changes", list, "toast Claimed"}},
        {"send-back", accepted(sentBack), {"changes", list, "toast Sent back"}},
        {"deletion", accepted(deleted), {clear, clear, "changes", "toast Successful"}},
    };
    for (const auto& c : cases) {
        // Forgets the words of the row before, so that each comparison covers one reply.
        order.clear();
        EXPECT_EQ(c.deliver(), 1U) << c.reply;
        EXPECT_EQ(order.words(), c.heard) << c.reply;
    }
}

// The fixture registers no handler for either event, so the two dispatches pass by returning
// normally. The mail fetched first gives clear() something to remove.
TEST_F(MailModelTest, TheDeclaredEventsAndTheResetHearNothingAndEmptyTheModel) {
    fetch({mailOf(71, 0, {})});
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(MailEvent::ERR_SERVER);
    bus.dispatchCmd(MailEvent::SHOW_ALERT);
    MailDataProxy::getInstance().clear();
    EXPECT_TRUE(MailDataProxy::getInstance().getLettleItemVos().empty());
}
}  // namespace
}  // namespace test

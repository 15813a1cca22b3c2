// The client's own ask for the daily reset: its reply applies the reset first, then the attached changes, and a
// refused one applies neither.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ComSender.h"
#include "model/role/RoleFixture.h"
#include "model/settings/SysSettingMgr.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "support/Replies.h"

namespace test {
namespace {

class DailyResetTest : public RoleTest {};

TEST_F(DailyResetTest, TheAskedResetComesBeforeTheAttachedChangesAndARefusalAppliesNeither) {
    std::vector<std::string> log;
    auto& sender = framework::ComSender::getInstance();
    sender.extSteps().add(framework::ExtPlace::vip_info, "vip", {owner, "vip", [&](const pb::ext_info& e) {
                                                                     if (e.vip_info().is_filled() > 0)
                                                                         log.emplace_back("vip");
                                                                 }});
    // Registered before glory although the final log expects glory5 first: the places in
    // ResetPlace set the running order, not the order of these calls.
    sender.resetSteps().add(framework::ResetPlace::task, "tasks",
                            {owner, "tasks", [&](const pb::ext_info_global_reset&) { log.emplace_back("tasks"); }});
    sender.resetSteps().add(framework::ResetPlace::glory, "glory",
                            {owner, "glory", [&](const pb::ext_info_global_reset& r) {
                                 log.push_back("glory" + std::to_string(r.glory_num()));
                             }});
    // Asking is also what binds the reply: deliver below finds exactly one handler, and still
    // finds it for the second delivery.
    model::SysSettingMgr::getInstance().refreshNewDayInfo();
    ASSERT_EQ(sentOf<pb::role_reset_info_req>().size(), 1u);

    pb::role_reset_info_rsp reply;
    reply.set_ret(1);
    // Both parts are filled before the refused delivery, so the empty log shows that a refusal
    // skips them and not that there was nothing to apply.
    reply.mutable_reset()->set_glory_num(5);
    reply.mutable_ext()->mutable_vip_info()->set_is_filled(1);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_TRUE(log.empty());
    // Only ret changes, so the same reply now runs each step: glory_num 5 gives glory5, then
    // tasks, and vip last because is_filled is 1.
    reply.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(reply), 1u) << "bound for good once asked";
    EXPECT_EQ(log, (std::vector<std::string>{"glory5", "tasks", "vip"}));
}

}  // namespace
}  // namespace test

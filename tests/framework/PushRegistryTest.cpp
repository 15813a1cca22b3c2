// The push registry: one typed reader per push command, reached through the bridge as the transport delivers;
// what the peer sends that cannot be read is logged and skipped, while a handler's own fault is a script error.

#include "framework/PushRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "bridge/Global.h"
#include "framework/LogCapture.h"
#include "protocol/CommandOf.h"
#include "protocol/bag.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"

namespace {

using framework::PushRegistry;

class PushRegistryTest : public FrameworkFixture, public base::Owner {
protected:
    // What the bridge does with a packet that arrived: every handler of its number hears it.
    static std::size_t arrive(std::uint32_t command, const std::string& bytes) {
        return bridge::Global::getInstance().registry().deliverPacket(command, bytes);
    }
    template <class Push>
    static std::size_t arrive(const Push& push) {
        return arrive(static_cast<std::uint32_t>(pb::commandOf<Push>()), push.SerializeAsString());
    }

    PushRegistry& pushes = PushRegistry::getInstance();
    std::vector<std::string> heard;
    PushRegistry::Handler<pb::bag_add_rsp> bagAdded{*this, "bag", [this](const pb::bag_add_rsp& push) {
                                                        heard.push_back("bag " + std::to_string(push.items_size()));
                                                    }};
};

TEST_F(PushRegistryTest, APushReachesItsOneTypedReaderAndBindingItAgainChangesNothing) {
    pushes.on<pb::bag_add_rsp>(bagAdded, framework::Ext::none, framework::Refusal::quiet);
    pushes.on<pb::bag_add_rsp>(bagAdded, framework::Ext::none, framework::Refusal::quiet);
    EXPECT_TRUE(pushes.handles(pb::commandOf<pb::bag_add_rsp>()));
    pb::bag_add_rsp push;
    push.set_ret(pb::msg_ret::success);
    push.add_items()->set_id(7);
    EXPECT_EQ(arrive(push), 1u) << "one bridge handler for the command";
    EXPECT_EQ(heard, std::vector<std::string>{"bag 1"});

    // A second reader for the same push is refused while the first lives; once its owner is gone it may be.
    EXPECT_THROW(pushes.on<pb::bag_add_rsp>({*this, "another", [](const pb::bag_add_rsp&) {}}, framework::Ext::none,
                                            framework::Refusal::quiet),
                 std::logic_error);
    {
        base::Owner gone;
        pushes.off<pb::bag_add_rsp>();
        EXPECT_FALSE(pushes.handles(pb::commandOf<pb::bag_add_rsp>()));
        EXPECT_EQ(arrive(push), 0u) << "unbound from the bridge too";
        pushes.on<pb::bag_add_rsp>(
            {gone, "short-lived", [this](const pb::bag_add_rsp&) { heard.emplace_back("gone"); }}, framework::Ext::none,
            framework::Refusal::quiet);
    }
    EXPECT_FALSE(pushes.handles(pb::commandOf<pb::bag_add_rsp>()));
    {
        // A reader whose owner left reads nothing, and the push is logged as unread rather than lost in silence.
        test::LogCapture log;
        arrive(push);
        EXPECT_NE(
            log.text().find("push 1282 (" + std::to_string(push.ByteSizeLong()) + " bytes) has no handler; skipped"),
            std::string::npos)
            << log.text();
    }
    pushes.on<pb::bag_add_rsp>(bagAdded, framework::Ext::none, framework::Refusal::quiet);
    arrive(push);
    EXPECT_EQ(heard, (std::vector<std::string>{"bag 1", "bag 1"}));
}

// Bytes that do not parse are the peer's fault: the reader is not called, a warning names the push, and no problem
// is reported, so that the game goes on and the next push is read as usual.
TEST_F(PushRegistryTest, APushThatDoesNotParseIsLoggedAndSkipped) {
    pushes.on<pb::bag_add_rsp>(bagAdded, framework::Ext::none, framework::Refusal::quiet);
    test::LogCapture log;
    arrive(pb::commandOf<pb::bag_add_rsp>(), "\xff\xff\xff not a message");
    EXPECT_TRUE(heard.empty());
    EXPECT_NE(log.text().find("push 1282 (pb.bag_add_rsp) could not be read"), std::string::npos) << log.text();
    pb::bag_add_rsp push;
    push.set_ret(pb::msg_ret::success);
    arrive(push);
    EXPECT_EQ(heard, std::vector<std::string>{"bag 0"});
    EXPECT_TRUE(scriptErrors.empty());
}

// A reader that throws is the client's own fault: it is caught at the bridge and reported as a script error, and
// the readers of other pushes still hear theirs.
TEST_F(PushRegistryTest, AReaderThatThrowsIsAScriptErrorAndOthersGoOn) {
    expectNoScriptErrors = false;
    pushes.on<pb::role_transform_info_rsp>(
        {*this, "throws", [](const pb::role_transform_info_rsp&) { throw std::runtime_error("broken step"); }},
        framework::Ext::none, framework::Refusal::quiet);
    pushes.on<pb::bag_add_rsp>(bagAdded, framework::Ext::none, framework::Refusal::quiet);
    pb::role_transform_info_rsp transform;
    transform.set_ret(pb::msg_ret::success);
    arrive(transform);
    pb::bag_add_rsp added;
    added.set_ret(pb::msg_ret::success);
    arrive(added);
    ASSERT_EQ(scriptErrors.size(), 1u);
    EXPECT_NE(scriptErrors[0].find("broken step"), std::string::npos) << scriptErrors[0];
    EXPECT_EQ(heard, std::vector<std::string>{"bag 0"});
}

}  // namespace

// The guide's server records: both requests go out with their ids, records of one command in quick succession
// are spaced past the sender's 0.1 s guard so that every distinct id is sent, a repeat inside the guard is
// dropped, and the replies mark the step or only log a refusal.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Diagnostics.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/ComSender.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideNetTask.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/guide.pb.h"
#include "support/Replies.h"

namespace {

using model::GuideNetTask;

class GuideRecordsTest : public ::testing::Test, public base::Owner {
protected:
    void SetUp() override {
        base::Diagnostics::getInstance().setHandler(
            [](base::Problem p, std::string_view text) { ADD_FAILURE() << base::problemName(p) << ": " << text; });
        auto& sender = framework::ComSender::getInstance();
        sender.useClock(clock);
        sender.useTransport({*this, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 sent.emplace_back(command, idOf(command, bytes));
                             }});
        sender.setSteps({.isGameStarted = {*this, "started", [] { return true; }}});
        framework::ToastSink::getInstance().setShow(
            {*this, "toast", [this](const std::string& t) { toasts.push_back(t); }});
        framework::TimerManager::getInstance().start();
    }
    static int idOf(std::uint32_t command, const std::string& bytes) {
        if (command == static_cast<std::uint32_t>(pb::commandOf<pb::guide_info_rep>())) {
            pb::guide_info_rep r;
            r.ParseFromString(bytes);
            return static_cast<int>(r.id());
        }
        pb::guide_plot_req r;
        r.ParseFromString(bytes);
        return static_cast<int>(r.id());
    }
    // Frames of 1/60 s on both the timers and the sender's clock.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(16);
            framework::TimerManager::getInstance().onEnterFrame(0.016);
        }
    }
    static const int kInfo;
    static const int kPlot;

    base::Run run;
    base::ManualClock clock;
    std::vector<std::pair<std::uint32_t, int>> sent;
    std::vector<std::string> toasts;
};

const int GuideRecordsTest::kInfo = pb::commandOf<pb::guide_info_rep>();
const int GuideRecordsTest::kPlot = pb::commandOf<pb::guide_plot_req>();

TEST_F(GuideRecordsTest, EveryDistinctIdOfOneCommandReachesTheWire) {
    auto& task = GuideNetTask::getInstance();
    // One story start: its own id, then its range's first id, in the same moment.
    task.requestRecordPlotId(34);
    task.requestRecordPlotId(31);
    task.requestRecordGuideId(10101);
    task.requestRecordGuideId(10102);
    ASSERT_EQ(sent.size(), 1U);  // the rest wait for the guard
    EXPECT_EQ(sent[0], std::make_pair(std::uint32_t(kPlot), 34));
    frames(30);
    EXPECT_EQ(task.pendingRecords(), 0U);
    const std::vector<std::pair<std::uint32_t, int>> expected{{kPlot, 34}, {kPlot, 31}, {kInfo, 10101}, {kInfo, 10102}};
    EXPECT_EQ(sent, expected);
}

TEST_F(GuideRecordsTest, ARepeatOfTheSameIdInsideTheGuardIsDropped) {
    auto& task = GuideNetTask::getInstance();
    // A step recorded as it is drawn into two windows in the same frame.
    task.requestRecordGuideId(10101);
    task.requestRecordGuideId(10101);
    task.requestRecordGuideId(10102);
    task.requestRecordGuideId(10102);  // waiting already
    frames(30);
    const std::vector<std::pair<std::uint32_t, int>> expected{{kInfo, 10101}, {kInfo, 10102}};
    EXPECT_EQ(sent, expected);
    // After the guard the same id goes out again: repeated records do no harm.
    task.requestRecordGuideId(10102);
    EXPECT_EQ(sent.size(), 3U);
}

TEST_F(GuideRecordsTest, RepliesMarkTheStepOrOnlyLogTheRefusal) {
    model::GuideEventVo step;
    step.id = 10303;
    model::GuideDataProxy::getInstance().setMainTutorialEventVo(step);
    (void)GuideNetTask::getInstance();  // binds the replies
    pb::guide_info_rsp refused;
    refused.set_ret(pb::msg_ret::failed);
    refused.set_id(10303);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(model::GuideDataProxy::getInstance().getMainTutorialVoById(10303)->hasExecute, 0);
    pb::guide_plot_rsp plotRefused;
    plotRefused.set_ret(pb::msg_ret::failed);
    EXPECT_EQ(test::deliver(plotRefused), 1u);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(sent.empty());  // nothing is sent again
    pb::guide_info_rsp done;
    done.set_ret(pb::msg_ret::success);
    done.set_id(10303);
    EXPECT_EQ(test::deliver(done), 1u);
    EXPECT_EQ(model::GuideDataProxy::getInstance().getMainTutorialVoById(10303)->hasExecute, 1);
}

}  // namespace

#pragma once
// The server's records of the guide: a main step done (guide_info_rep) and a story or battle tutorial played
// (guide_plot_req), and their replies. The role snapshot brings both lists back at the next login.
//
// The sender drops a request of the same command within 0.1 s of the last one, and one story start may send two
// plot records back to back. Records therefore wait in order and go out spaced past that guard, so that every
// distinct id reaches the server; a repeat of the id just sent, inside the guard, is dropped as harmless.

#include <deque>
#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"

namespace pb {
class guide_info_rsp;
class guide_plot_rsp;
}  // namespace pb

namespace model {

class GuideNetTask : public base::Singleton<GuideNetTask>, public base::Owner {
public:
    // What the records need of the layers above; the guide's registration fills it in.
    struct Steps {
        base::Callback<void()> showBattleResult;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }
    [[nodiscard]] const Steps& steps() const { return _steps; }

    void requestRecordGuideId(int stepId);
    void requestRecordPlotId(int id);

    // The replies, bound to their commands for the run when the task is made.
    void handleRecordGuideId(const pb::guide_info_rsp& reply);
    void handleRecordPlotId(const pb::guide_plot_rsp& reply);

    // Records waiting for the sender's guard to pass.
    [[nodiscard]] std::size_t pendingRecords() const { return _pending.size(); }

private:
    friend base::Singleton<GuideNetTask>;
    GuideNetTask();

    struct Record {
        int command = 0;
        int id = 0;
        friend bool operator==(const Record&, const Record&) = default;
    };
    void queue(Record record);
    void flush();
    void onShowResultView();

    Steps _steps;
    std::deque<Record> _pending;
    Record _lastSent;
};

}  // namespace model

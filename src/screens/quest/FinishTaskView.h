#pragma once
// The quest-complete window (Finish_Task_View): the quest's name and rewards under the completion banner. Opened
// by a server update that completed a main or branch quest, it claims the quest when it closes; opened after a
// claim, it only closes.

#include <memory>

#include "model/quest/QuestKeys.h"
#include "screens/quest/TaskPopup.h"

namespace screens {

class FinishTaskView : public TaskPopup {
public:
    FinishTaskView();
    static std::shared_ptr<framework::WindowBase> create();

    void open() override;
    void close() override;

    [[nodiscard]] const model::FinishTaskParams& shownParams() const { return _shown; }

private:
    void onConfirm() override;

    model::FinishTaskParams _shown;
};

}  // namespace screens

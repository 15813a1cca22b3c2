#pragma once
// The new-quest window (New_Task_View): what a newly added main or branch quest asks and what it gives, under
// the new-quest banner.

#include <memory>

#include "screens/quest/TaskPopup.h"

namespace screens {

class NewTaskView : public TaskPopup {
public:
    NewTaskView();
    static std::shared_ptr<framework::WindowBase> create();

    void open() override;
    void close() override;

    [[nodiscard]] int shownTask() const { return _taskId; }

private:
    void onConfirm() override;

    int _taskId = 0;
};

}  // namespace screens

#pragma once
// The quest list (Task_View): the coming main quest while none is held, the player's quests in the model's
// order, and the timed free-energy quest, first while it can be claimed and last while it waits. It redraws
// whenever the quests change while it is open.

#include <memory>
#include <vector>

#include "framework/WindowBase.h"
#include "screens/quest/TaskItem.h"

namespace engine::ui {
class ListView;
}

namespace screens {

class TaskView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    // Draws the rows, taking them from the pool of earlier rows before making new ones.
    void setTaskList();

    // The rows shown, top first.
    [[nodiscard]] const std::vector<std::shared_ptr<TaskItem>>& shownRows() const { return _shown; }

private:
    std::shared_ptr<TaskItem> takeRow();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _rowTemplate;
    std::shared_ptr<engine::ui::ListView> task_list_view;
    std::vector<std::shared_ptr<TaskItem>> _pool;
    std::vector<std::shared_ptr<TaskItem>> _shown;
};

}  // namespace screens

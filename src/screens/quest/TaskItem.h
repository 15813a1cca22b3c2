#pragma once
// One row of the quest list: the quest's picture, title, progress and description, its rewards, and the button
// that claims a finished quest or, with "Go", opens the window where the quest is done. Rows are cloned from the
// list's row template and reused as the list is redrawn.

#include <memory>
#include <vector>

#include "engine/ui/Widget.h"
#include "screens/quest/AwardItem.h"

namespace engine {
class Armature;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui
}  // namespace engine
namespace model {
class TaskInfo;
}

namespace screens {

class TaskItem : public engine::ui::Widget {
public:
    // Where the rewards of a row start.
    static constexpr float kAwardsFromX = 230;
    static constexpr float kAwardsY = 4;
    static constexpr int kGlowTag = 5514;

    static std::shared_ptr<TaskItem> create(const engine::ui::Widget& rowTemplate);

    // Fills the row; a quest not accepted yet (the coming main quest) reads "Level too low for this quest".
    void setData(std::shared_ptr<const model::TaskInfo> taskInfo, bool isAccepted);
    // The "Go" of the quest's link.
    void openLinkWin();
    // Shows or removes the claim glow on the button.
    void setBtnEffect(bool on);

    [[nodiscard]] const std::shared_ptr<const model::TaskInfo>& info() const { return task_info; }
    [[nodiscard]] bool hasBtnEffect() const;
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& statusButton() const { return task_status_btn; }
    [[nodiscard]] const std::vector<std::shared_ptr<AwardItem>>& shownAwards() const { return _shownAwards; }

private:
    void onStatusTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void setButtonUsable(bool usable);

    std::shared_ptr<const model::TaskInfo> task_info;
    bool is_accepted = false;
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::ImageView> task_icon;
    std::shared_ptr<engine::ui::Button> task_status_btn;
    std::shared_ptr<engine::ui::Label> task_title_label, task_num_label, task_desc_label;
    AwardRow _awards;
    std::vector<std::shared_ptr<AwardItem>> _shownAwards;
    std::shared_ptr<engine::Armature> btn_effect;
};

}  // namespace screens

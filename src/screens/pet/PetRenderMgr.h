#pragma once
// What the sprite windows draw alike: the team-skill grid of the sprite window, with its icons made once and kept
// until re-login and a glow on every skill that Raz's level now lets the team learn or advance, and the progress
// bar's run after an automatic feed or evolution.

#include <map>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "engine/ui/Widget.h"
#include "model/pet/PetVo.h"

namespace engine::ui {
class ScrollView;
}
namespace widgets {
class PetSkillIcon;
}

namespace screens {

class PetRenderMgr : public base::Singleton<PetRenderMgr>, public base::Owner {
public:
    static constexpr int kColumns = 2;
    static constexpr float kCell = 110;
    static constexpr float kFirstX = 55;
    static constexpr float kFirstY = 45;
    static constexpr float kIconScale = 0.9F;
    static constexpr int kProgressSteps = 5;
    static constexpr double kProgressStepSeconds = 0.15;

    // Drops the icon cache and forgets the instance.
    static void destoryInstance();

    // Fills the scroll view with an icon for every configured team skill, two a row in display order, each
    // showing its learned level; a tap on an icon goes to onTap.
    void renderSkillList(engine::ui::ScrollView& view, const engine::ui::Widget::TouchCallback& onTap);
    void updateSkillItem(int skillId, int level);
    // The glow on exactly the skills that can be learned or advanced now.
    void showLearnIconEffect();
    [[nodiscard]] std::shared_ptr<widgets::PetSkillIcon> getSkillIcon(int skillId) const;

    // Runs the bar prog_cost and the text lab_perc_cost, direct children of widget, in five steps of 0.15 s
    // from the old value to the new one (or to full when a level was gained), then calls done.
    void playProgressAnim(engine::ui::Widget& widget, const model::PetProgressParam& param,
                          base::Callback<void()> done);

    // The retained icons, by "skillitem_<id>".
    std::map<std::string, std::shared_ptr<widgets::PetSkillIcon>> dic;

private:
    friend base::Singleton<PetRenderMgr>;
    PetRenderMgr() = default;
};

}  // namespace screens

#pragma once
// The sprite's levelling window (Pet_View_Levup): feeds Raz the item that its next level names, one portion a
// press or every such item in the bag after a question, and shows the level before and after, the experience
// bar, the item and how many are left. The window is kept until re-login.

#include <memory>
#include <optional>

#include "framework/WindowBase.h"
#include "model/pet/PetVo.h"
#include "screens/pet/PetEffect.h"
#include "widgets/guide/GuideHooks.h"

namespace engine::ui {
class Button;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class PetLevupView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<PetLevupView>(); }
    static constexpr const char* kLayout = "pet/PetLevup.ExportJson";
    static constexpr float kLastLevelLeftX = 357;  // the current column, centred once the next one has gone
    static constexpr float kSkillRowGap = 5;

    PetLevupView();

    void init() override;
    void open() override;
    void close() override;
    void update();
    void update_btn();
    void playAnimLevup();
    void playAnimFeed();
    // Shows the numbers of that level with both feed buttons off; nothing calls it.
    void updateAnimByLev(int lev);

    [[nodiscard]] std::optional<int> seenLevel() const { return lastLev; }
    [[nodiscard]] const PetEffect& levupEffect() const { return _levupEffect; }
    [[nodiscard]] const PetEffect& feedEffect() const { return _feedEffect; }
    [[nodiscard]] const std::shared_ptr<widgets::ItemIcon>& costIcon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& layout() const { return _layout; }

private:
    void onLevup(const model::PetStepEvent& event);
    void onFeed();
    void onFeedAll();
    void onFind();
    void showLevel(int lev);
    void playAt(PetEffect& effect);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> _add, _ok, _find;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::optional<int> lastLev;
    const model::PetLevupCostVo* costAfterVo = nullptr;
    PetEffect _levupEffect, _feedEffect;
    widgets::GuideHooks _guide;
};

}  // namespace screens

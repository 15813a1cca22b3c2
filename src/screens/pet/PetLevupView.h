#pragma once
// The sprite's levelling window (Pet_View_Levup): feeds Raz the item that its next level names, one portion a
// press or every such item in the bag after a question, and shows the level before and after, the experience
// bar, the item and how many are left. The window is kept until re-login.

#include <memory>
#include <optional>

#include "model/pet/PetVo.h"
#include "screens/pet/PetEffect.h"
#include "screens/pet/PetFeedView.h"
#include "widgets/guide/GuideHooks.h"

namespace screens {

class PetLevupView : public PetFeedView {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<PetLevupView>(); }
    static constexpr const char* kLayout = "pet/PetLevup.ExportJson";
    static constexpr float kLastLevelLeftX = 357;  // the current column, centred once the next one has gone
    static constexpr float kSkillRowGap = 5;

    PetLevupView();

    void init() override;
    void open() override;
    void close() override;
    void update() override;
    void playAnimLevup();
    void playAnimFeed();
    // Shows the numbers of that level with both feed buttons off; nothing calls it.
    void updateAnimByLev(int lev);

    [[nodiscard]] std::optional<int> seenLevel() const { return lastLev; }
    [[nodiscard]] const PetEffect& levupEffect() const { return _levupEffect; }
    [[nodiscard]] const PetEffect& feedEffect() const { return _feedEffect; }

private:
    [[nodiscard]] std::optional<int> nextItem() const override;
    void sendFeed(int kind, int baseId) override;
    void onLevup(const model::PetStepEvent& event);
    void showLevel(int lev);
    void playAt(PetEffect& effect);

    std::optional<int> lastLev;
    const model::PetLevupCostVo* costAfterVo = nullptr;
    PetEffect _levupEffect, _feedEffect;
    widgets::GuideHooks _guide;
};

}  // namespace screens

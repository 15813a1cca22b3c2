#pragma once
// The victory window, in three pieces: this shell (a dimmed backdrop, the title, the stars or the treasure grade
// and the skill-point counter), the details view that it hosts first (team level, experience and gold, a card
// per hero, the reward items) and, in a card settlement, the card view that replaces the details (four free and
// four paid flip cards). The shell keeps both views for the run; every opening resets what they show.

#include <array>
#include <memory>

#include "model/battle/BattleResultData.h"
#include "screens/battle/result/BattleWindowManager.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class DigitLabel;
class ImageView;
}  // namespace engine::ui

namespace screens {

class BattleSettlementNormalView;
class BattleSettlementCardView;

class BattleSettlementView : public BattleWindow {
public:
    static constexpr std::uint8_t kShadowOpacity = 164;
    static constexpr const char* kSheet = "ui/battleui/battle_settlement_ui.plist";
    static constexpr const char* kTitleGlow = "wanmeitongguan";
    static constexpr float kTitleY = 545;
    static constexpr engine::Vec2 kStarHolder{-146, -80};
    static constexpr float kStarRow = 300;
    static constexpr engine::Vec2 kGradeAt{0, -80};
    static constexpr engine::Vec2 kSkillPointAt{250, -30};
    static constexpr int kSkillPointStepMs = 80;

    static std::shared_ptr<BattleSettlementView> create();
    // params: the battle's model::BattleResultData.
    void open() override;
    void close() override;
    void dispose() override;

    // The details have ended: the card view takes their place.
    void showCardView();

    [[nodiscard]] const model::BattleResultData& shown() const { return _result; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& title() const { return _title; }
    [[nodiscard]] const std::array<std::shared_ptr<engine::ui::ImageView>, 3>& stars() const { return _stars; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& grade() const { return _grade; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& skillPointPanel() const { return _skillPanel; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& skillPointLabel() const { return _skillNum; }
    [[nodiscard]] const std::shared_ptr<BattleSettlementNormalView>& normalView() const { return _normalView; }
    // Nothing until a card settlement first needs it.
    [[nodiscard]] const std::shared_ptr<BattleSettlementCardView>& cardView() const { return _cardView; }

private:
    void build();
    void countSkillPoint();

    model::BattleResultData _result;
    std::shared_ptr<engine::Node> _titleGroup;
    std::shared_ptr<engine::Armature> _glow;
    std::shared_ptr<engine::ui::ImageView> _title;
    std::shared_ptr<engine::Node> _starHolder;
    std::array<std::shared_ptr<engine::ui::ImageView>, 3> _stars;
    std::shared_ptr<engine::ui::ImageView> _grade;
    std::shared_ptr<engine::Node> _skillPanel;
    std::shared_ptr<engine::ui::DigitLabel> _skillNum;
    int _skillShown = 0;
    std::shared_ptr<BattleSettlementNormalView> _normalView;
    std::shared_ptr<BattleSettlementCardView> _cardView;
};

}  // namespace screens

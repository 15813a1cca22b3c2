#pragma once
// The end of a replayed battle: both sides' player cards with the winner marked, the damage that each fighter
// dealt, and the choice of watching the same record again or leaving.

#include <memory>
#include <optional>

#include "battle/flow/BattleStatisticManager.h"
#include "engine/scene/Node.h"
#include "model/battle/BattlePlayReportData.h"
#include "screens/battle/result/BattleWindowManager.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui
namespace widgets {
class HeadIcon;
}

namespace screens {

class BattleHurtRecordView;

// What the end of a replay shows: the damage summary, the two recorded players and the recorded result.
struct PlaybackSummary {
    battle::HurtSummary summary;
    std::optional<model::RecordedRole> myHeroInfo;
    std::optional<model::RecordedRole> enemyHeroInfo;  // replays of battles against another player's heroes
    int result = 0;                                    // a BattleResultType
};

// One side's row: a light strip, the player's head at half size, level, name and the result logo.
class BattlePlaybackResultItem : public engine::Node {
public:
    static std::shared_ptr<BattlePlaybackResultItem> create();
    void setData(const std::optional<model::RecordedRole>& role);
    void setWin(bool win);

    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& nameLabel() const { return _name; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& levelLabel() const { return _level; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& logo() const { return _logo; }

private:
    void build();

    std::shared_ptr<engine::ui::ImageView> _light;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::Label> _level;
    std::shared_ptr<engine::ui::Label> _name;
    std::shared_ptr<engine::ui::ImageView> _logo;
};

class BattlePlaybackView : public BattleWindow {
public:
    static constexpr std::uint8_t kShadowOpacity = 200;
    static constexpr float kWideSpace = 15;
    static constexpr const char* kLayout = "ui/battleui/battle_playback_1.json";

    static std::shared_ptr<BattlePlaybackView> create();
    // params: a PlaybackSummary.
    void open() override;
    void close() override;

    [[nodiscard]] const std::shared_ptr<BattlePlaybackResultItem>& leftRow() const { return _left; }
    [[nodiscard]] const std::shared_ptr<BattlePlaybackResultItem>& rightRow() const { return _right; }
    [[nodiscard]] const std::shared_ptr<BattleHurtRecordView>& recordView() const { return _record; }

private:
    void build();
    void onQuit();
    void onAgain();

    std::shared_ptr<BattlePlaybackResultItem> _left;
    std::shared_ptr<BattlePlaybackResultItem> _right;
    std::shared_ptr<BattleHurtRecordView> _record;
};

}  // namespace screens

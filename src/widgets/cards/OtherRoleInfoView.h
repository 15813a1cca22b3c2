#pragma once
// Another player's arena card (window OtherRoleInfoView): head, name, level, rank, wins, power and the six
// positions of the player's formation, empty ones as empty slots. Opened from a battle record it shows no
// rank. A tap on its background closes it.

#include <array>
#include <memory>

#include "engine/ui/DigitLabel.h"
#include "framework/WindowBase.h"
#include "model/core/PlayerCardKeys.h"
#include "widgets/HeadIcon.h"
#include "widgets/HeroIcon.h"

namespace widgets {

class OtherRoleInfoView : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/arena/arena_enemy_info/arena_enemy_info.ExportJson";
    static constexpr int kPositions = 6;

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<OtherRoleInfoView>(); }
    void init() override;
    void open() override;
    void close() override;
    // Fills the card from the role record taken at opening.
    void changeContent();

    [[nodiscard]] HeadIcon& head() const { return *_head; }
    [[nodiscard]] HeroIcon& hero(int i) const { return *_heroIcons.at(std::size_t(i - 1)); }
    [[nodiscard]] engine::ui::DigitLabel& rankDigits() const { return *_rank; }

private:
    void onBackground();

    std::shared_ptr<engine::ui::Widget> _root;
    std::shared_ptr<HeadIcon> _head;
    std::array<std::shared_ptr<HeroIcon>, kPositions> _heroIcons;
    std::shared_ptr<engine::ui::DigitLabel> _rank;
    std::shared_ptr<const model::OtherRoleInfo> _role;
    int _viewType = model::ArenaHelper::Normal;
};

}  // namespace widgets

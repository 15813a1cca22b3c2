#pragma once
// The player card (window Comm_PlayerInfo), opened from chat lines and the guild lists: head, name, level,
// guild, power and up to six heroes. On another player's card opened from chat it offers to put the player on
// the chat blacklist. A tap on the card's background closes it.

#include <array>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/WindowBase.h"
#include "model/hero/HeroInfo.h"
#include "model/settings/SettingsKeys.h"
#include "widgets/HeadIcon.h"
#include "widgets/HeroIcon.h"

namespace widgets {

class PlayerInfoPanel : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "common/PlayerInfo.ExportJson";
    static constexpr int kHeroes = 6;

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<PlayerInfoPanel>(); }
    void init() override;
    void open() override;
    void close() override {}

    [[nodiscard]] engine::ui::Button& blackListButton() const { return *black_list_btn; }
    [[nodiscard]] HeadIcon& head() const { return *_head; }
    [[nodiscard]] HeroIcon& hero(int i) const { return *_heroIcons.at(std::size_t(i - 1)); }

private:
    void onBlackList();
    void onBackground();

    std::shared_ptr<engine::ui::Widget> _root;
    std::shared_ptr<engine::ui::Button> black_list_btn;
    std::shared_ptr<HeadIcon> _head;
    std::array<std::shared_ptr<HeroIcon>, kHeroes> _heroIcons;
    // Filled for another player's heroes, which the player's own records do not hold.
    std::array<model::HeroInfo, kHeroes> _blankHeroes;
    model::PlayerVo _vo;
};

}  // namespace widgets

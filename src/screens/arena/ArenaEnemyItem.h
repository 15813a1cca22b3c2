#pragma once
// One opponent's card in the arena window: name, level, rank, power, the figure of the opponent's showcase hero
// on its stand, and the challenge button, which buys a challenge, clears the cooldown or opens the formation
// window, in that order of need. Tapping the card shows the opponent's player card.

#include <memory>
#include <string>

#include "framework/WidgetBase.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class Button;
class DigitLabel;
class ImageView;
class Label;
}  // namespace engine::ui
namespace model {
struct OtherRoleInfo;
}

namespace screens {

class ArenaEnemyItem : public framework::WidgetBase {
public:
    static std::shared_ptr<ArenaEnemyItem> create();

    // Stores the opponent and shows it.
    void setRoleInfo(std::shared_ptr<model::OtherRoleInfo> info);
    void changeContent();
    // Lets the figure go, so that the next showing loads it again.
    void close() override;

    [[nodiscard]] const std::shared_ptr<model::OtherRoleInfo>& roleInfo() const { return role_info; }
    [[nodiscard]] const std::string& heroAnimPath() const { return hero_anim_path; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& challengeButton() const { return challenge_btn; }
    // The power that the card shows.
    [[nodiscard]] const std::string& shownPower() const;

private:
    void init();
    void onChallenge();
    void onCardTouch();

    std::shared_ptr<model::OtherRoleInfo> role_info;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> name_label, lev_label;
    std::shared_ptr<engine::ui::ImageView> arena_enemy_down_bg, power_icon;
    std::shared_ptr<engine::ui::Button> challenge_btn;
    std::shared_ptr<engine::ui::DigitLabel> _rankDigits, _powerDigits;
    std::shared_ptr<engine::Armature> _heroAnim;
    std::string hero_anim_path;
};

}  // namespace screens

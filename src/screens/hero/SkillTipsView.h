#pragma once
// The tip that tells what a skill does while a finger rests on its row: the description on a bubble, and, when a
// next level's record is given, the hero level that it needs. The skill panel makes one and keeps it.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui

namespace screens {

class SkillTipsView : public engine::ui::Widget {
public:
    static constexpr float kWidth = 300;
    static constexpr float kMinHeight = 126;
    static constexpr float kLineHeight = 22;

    static std::shared_ptr<SkillTipsView> create();
    // The text, and with the next level's required hero level the line that names it (red while the hero is
    // below it).
    void setTips(const std::string& text, std::optional<int> nextHeroLev = std::nullopt, int heroLevel = 0);
    [[nodiscard]] engine::ui::ImageView& background() const { return *tips_bg; }
    [[nodiscard]] engine::ui::Label& levelLabel() const { return *lev_label; }

private:
    std::shared_ptr<engine::ui::ImageView> tips_bg;
    std::shared_ptr<engine::ui::Label> tips_label;
    std::shared_ptr<engine::ui::Label> lev_label;
};

}  // namespace screens

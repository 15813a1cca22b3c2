#pragma once
// The puzzle map's avatar: the leading hero's figure, facing left or right, and four arrows around it through
// which the player moves it, shown only towards the steps that the map allows.

#include <array>
#include <memory>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "model/secret/SecretVo.h"

namespace screens {

class SecretRole : public engine::ui::Widget {
public:
    static std::shared_ptr<SecretRole> create();

    // Builds the figure anew when the leading hero's model has changed.
    void checkUpdateArm();
    void showArrow(int direction);
    void hideArrow(int direction);
    // The arrows of the allowed steps from the avatar's place.
    void checkArrow();
    void playArrowAnim();
    void playAnim(const std::string& movement);
    void setCurPos(model::SecretRowCol pos) { curPos = pos; }
    [[nodiscard]] model::SecretRowCol getCurPos() const { return curPos; }
    void setCurDir(int direction);
    [[nodiscard]] int getCurDir() const { return curDir; }
    [[nodiscard]] const std::vector<int>& shownArrows() const { return curArrowList; }
    [[nodiscard]] std::shared_ptr<engine::ui::Button> arrowButton(int direction) const;

    std::shared_ptr<engine::Armature> armHero;
    int model_id = 0;
    model::SecretRowCol curPos;
    int curDir = 0;
    std::array<engine::Vec2, 5> arrowPosList{};
    std::vector<int> curArrowList;

private:
    void build();
    void onArrow(int direction);

    std::array<std::shared_ptr<engine::ui::Button>, 5> _buttons;
    std::array<std::shared_ptr<engine::ui::ImageView>, 5> _images;
};

}  // namespace screens

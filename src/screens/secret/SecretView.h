#pragma once
// The puzzle dungeon's main window (SecretView): the map of the difficulty on show with the avatar on it, the
// four difficulty tabs with their count badges and "new" marks, the arrows to the next and previous difficulty,
// and the rules button. Built once for the run; its listeners stay.

#include <array>
#include <map>
#include <memory>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowBase.h"

namespace screens {

class SecretRole;

// The rules panel of the puzzle dungeon.
void openSecretRules();

class SecretView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    // The tab of the difficulty on show gets the focus.
    void forceBtnDiff();
    // Back to difficulty 1.
    void resetView();
    void checkShowNewNum();
    void hideNewNum(engine::ui::Button& tab, int diff);
    void showNewsImg(int key);
    void hideNewsImg(int key);

    [[nodiscard]] const std::shared_ptr<SecretRole>& role() const { return _role; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ScrollView>& scroll() const { return _scroll; }
    [[nodiscard]] std::shared_ptr<engine::ui::Button> tab(int diff) const {
        return _tabs[static_cast<std::size_t>(diff)];
    }
    [[nodiscard]] bool hasBadge(int diff) const { return _badges.contains(diff); }
    [[nodiscard]] bool hasNewMark() const { return _newMark != nullptr; }

private:
    void switchTo(int diff, bool byArrow);
    void onArrow(bool right);
    void onTab(int diff);
    void onDesc();
    void onBattleEnd();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ImageView> _bg;
    std::shared_ptr<engine::ui::ScrollView> _scroll;
    std::shared_ptr<SecretRole> _role;
    std::array<std::shared_ptr<engine::ui::Button>, 5> _tabs{};
    std::shared_ptr<engine::ui::Button> _btnLast;
    std::map<int, std::shared_ptr<engine::Node>> _badges;
    std::shared_ptr<engine::Armature> _newMark;
    bool is_bg_init = false;
};

}  // namespace screens

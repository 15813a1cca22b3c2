#pragma once
// The campaign's clearance window (Dungeon_Clearance_View): the team level, the EXP and gold won and the stars
// earned, over two rows of face-down cards, four free and four paid, that the player turns for extra items. The
// battle's own result windows serve at the end of a battle, so nothing in the game opens this one.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/battle/BattleResultData.h"
#include "model/dungeon/DungeonKeys.h"

namespace widgets {
class ItemIcon;
}

namespace screens {

// One card, 210 by 97, anchored at its centre: face down it shows its kind's back, face up the open card with
// the item's icon in its middle.
class DungeonClearanceCardView : public engine::ui::Widget {
public:
    static std::shared_ptr<DungeonClearanceCardView> create(int kind, int index);

    void reset();
    // The flip; ignored while one plays.
    void playAction();
    void moveToTargetPos(std::function<void()> done);
    void setItemData(std::shared_ptr<model::Item> item);
    [[nodiscard]] const std::shared_ptr<model::Item>& getItemData() const { return _item; }
    // Whether the card takes touches (it stays drawn either way).
    void setEnabled(bool flag);
    void setTargetPos(float x, float y) { _target = {x, y}; }
    [[nodiscard]] engine::Vec2 getTargetPos() const { return _target; }
    [[nodiscard]] int getLotteryType() const { return _kind; }
    [[nodiscard]] int getIndex() const { return _index; }
    [[nodiscard]] bool takesTouches() const { return _takesTouches; }
    [[nodiscard]] bool isFaceUp() const { return _open->isVisible(); }
    void dispose();

private:
    void build();
    void turnFaceUp();

    int _kind = 0;
    int _index = 0;
    engine::Vec2 _target;
    bool _flipping = false;
    bool _takesTouches = false;
    std::shared_ptr<model::Item> _item;
    std::shared_ptr<engine::ui::ImageView> _back;
    std::shared_ptr<engine::ui::ImageView> _open;
    std::shared_ptr<widgets::ItemIcon> _icon;
};

class DungeonClearanceView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    // Every card back on the stack, face down, taking no touches.
    void reset();
    // Deals the cards to their places.
    void playAnimation();

    [[nodiscard]] const std::vector<std::shared_ptr<DungeonClearanceCardView>>& freeCards() const { return _free; }
    [[nodiscard]] const std::vector<std::shared_ptr<DungeonClearanceCardView>>& payCards() const { return _pay; }
    [[nodiscard]] const std::deque<DungeonClearanceCardView*>& waiting() const { return _waiting; }

private:
    void onButtonTouch();
    void onCardTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onPayReply(const int& ret);
    void reveal(DungeonClearanceCardView& card);
    void revealShown(int kind);

    model::DungeonClearanceParams _params;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::vector<std::shared_ptr<DungeonClearanceCardView>> _free;
    std::vector<std::shared_ptr<DungeonClearanceCardView>> _pay;
    std::size_t _freeIndex = 0;
    std::size_t _payIndex = 0;
    std::deque<DungeonClearanceCardView*> _waiting;
    int _arrived = 0;
};

}  // namespace screens

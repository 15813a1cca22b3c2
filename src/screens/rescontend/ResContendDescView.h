#pragma once
// One resource dungeon over the campaign map (RES_CONTEND_DESC_VIEW): its description, level, output and what a
// plunder takes; its defenders (guardians, another holder's guards, or the player's own); and, while the player
// holds it, the time held, the amount ready and the treasure that gathers it. From it the player sets the team and
// plunders, asks for another opponent, sends guards, and reads the rules and the battle records.

#include <array>
#include <map>
#include <memory>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/AbstView.h"
#include "model/rescontend/ResContendManager.h"
#include "widgets/guide/GuideHooks.h"

namespace model {
struct GuideStepAnimMsg;
}

namespace screens {

class ResContendGuardIcon;

class ResContendDescView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;
    // Back from a battle: the map below keeps no touch while this window stands over it.
    void enter() override;

    [[nodiscard]] const std::array<std::shared_ptr<ResContendGuardIcon>, 6>& guardIcons() const { return _icons; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& redDot() const { return _redDot; }
    [[nodiscard]] double gatheredAmount() const { return _currentGatherAsset; }
    [[nodiscard]] int gatherStatus() const { return _gatherStatus; }
    [[nodiscard]] int dungeonId() const { return _dunId; }

private:
    void onDungeonData(const model::ResDungeonData& data);
    void onPutOnGuard(const int& dunId);
    void onGathered();
    void onBattleEnd();
    void onGreen();
    void layDefenders();
    void showPlacement(const std::map<int, model::ResGuardData>* placement);
    void tick();
    void onTreasure();
    void onSet();
    void onRule();
    void onRecord();
    void onAttack();
    void onChange();
    void onDispatch();
    void registerEvents(bool on);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> _desc, _level, _speed, _guard, _guardLevel, _guardName, _plunder, _heldTime,
        _gathered, _fullCd;
    std::shared_ptr<engine::ui::ImageView> _asset, _asset1, _asset2, _treasure, _redDot;
    std::shared_ptr<engine::ui::Widget> _panelContend, _panelOur, _panelTreasure, _guardInfo;
    std::shared_ptr<engine::ui::Button> _rule, _record, _change, _set, _attack, _dispatch;
    std::shared_ptr<engine::Armature> _readyAnim, _gatheredAnim, _heldAnim;
    std::array<std::shared_ptr<ResContendGuardIcon>, 6> _icons;
    widgets::GuideHooks _guide;

    int _dunId = 0;
    int _dunDiff = 0;
    int _ownTime = 0;
    int _remainTime = 0;
    int _maxTime = 0;
    double _currentGatherAsset = 0;
    double _produceSecond = 0;
    int _gatherStatus = -1;
    bool _ticking = false;
    std::map<int, int> _robIdVersionDict;
};

}  // namespace screens

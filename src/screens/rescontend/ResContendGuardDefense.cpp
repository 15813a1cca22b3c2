// The guard window's Guard tab: the six battle positions of a resource dungeon and the owned guards to place on
// them, with the guards' power and the dungeon's bonus.

#include "screens/rescontend/ResContendGuardView.h"

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "framework/HelperLayout.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/BattleEnums.h"
#include "model/rescontend/ResContendManager.h"
#include "screens/rescontend/ResContendGuardParts.h"

namespace screens {

namespace {

namespace A = model::AttrHelper;
using guardview::gridIn;
using guardview::kBatch;
using guardview::kBatchFrames;
using model::ResContendManager;

// Marks the guard's model among a position button's children, so it can be found and removed
// without touching the button's other children.
constexpr int kModelTag = 1;
constexpr float kStationModelScale = 0.55F;
constexpr float kStationModelFeet = 28;

}  // namespace

void ResContendGuardView::buildDefense() {
    _defense = _currentWidget;
    namespace P = model::BattlePosType;
    // Ties each battle position to its button in the layout. _df_posButtonDict is filled from this
    // table, and a position missing from it can neither show a guard nor be tapped.
    const std::pair<int, const char*> buttons[] = {{P::FRONT_1, "button_front_1"},   {P::FRONT_2, "button_front_2"},
                                                   {P::MIDDLE_1, "button_middle_1"}, {P::MIDDLE_2, "button_middle_2"},
                                                   {P::BACK_1, "button_back_1"},     {P::BACK_2, "button_back_2"}};
    for (const auto& [pos, name] : buttons) {
        auto button = _defense->get<engine::ui::Button>(name);
        _df_posButtonDict[pos] = button;
        // The handler runs long after the local table is gone, so it carries its own copy of the
        // position.
        const int at = pos;
        button->onTap({*this, name, [this, at] { onPositionTouch(at); }});
    }
    _dfGrid = gridIn(_defense->get<engine::ui::Widget>("image_hero_all"), {466, 290}, 4, {110, 110});
    _power = engine::ui::DigitLabel::create("0", "ui/digit/digit_4.png", {24, 32});
    auto holder = _defense->get<engine::ui::Widget>("panel_fc");
    _power->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
    holder->addChildWidget(_power);
    _tLevel = _defense->get<engine::ui::Label>("label_t_level");
    _heroAdd = _defense->get<engine::ui::Label>("label_hero_add");
    _defense->get<engine::ui::Button>("button_rule")->onTap({*this, "rule", [] {
                                                                 framework::WindowCtrl::getInstance().open(
                                                                     CmdName::RES_CONTEND_DF_RULE_VIEW);
                                                             }});
    _defense->get<engine::ui::Button>("button_confirm")->onTap(this, &ResContendGuardView::onConfirm);
}

// Resets the tab for the current dungeon and starts the filling. The order matters: old
// selections, models and position records go first, then the index and end flag are reset, and
// only then does the first batch run, since that batch may already place guards.
void ResContendGuardView::_initDefenseGuard() {
    _isFillDefense = true;
    _dfGrid->removeAllChildren();
    _defense->get<engine::ui::Label>("label_no_guard")
        ->setVisible(ResContendManager::getInstance().getAcquireGuardIdList().empty());
    // Emptying the grid does not destroy the rows, which stay in the dictionary for reuse. Without
    // this they would still carry the selection from the previous showing.
    for (auto& [id, row] : _df_guardItemDict)
        row->select(false);
    for (auto& [pos, button] : _df_posButtonDict)
        if (auto model = button->childByTag(kModelTag)) model->removeFromParent();
    _df_onGuardDict.clear();
    _fillDFGuardIndex = 0;
    _fillDFGuardEnd = false;
    fillDefenseBatch();
    _tLevel->setText(std::to_string(_dunLevel));
    // A bonus that is absent counts as 0, and fractions are dropped. With 10 for HP and nothing
    // else, the label reads "HP+10% ATK+0% DEF+0%".
    const auto percent = [this](int flag) {
        const auto found = _guardAddAttr.find(flag);
        return found == _guardAddAttr.end() ? 0 : static_cast<int>(found->second);
    };
    _heroAdd->setText(base::formatText("HP+%d%% ATK+%d%% DEF+%d%%", percent(A::hp), percent(A::atk), percent(A::pdef)));
    framework::Helper::adjustPosX({_defense->get<engine::ui::Widget>("Label_314"), _heroAdd},
                                  _defense->get<engine::ui::Widget>("Label_314")->position().x, 6);
    framework::Helper::adjustPosX({_defense->get<engine::ui::Widget>("Label_81"), _tLevel},
                                  _defense->get<engine::ui::Widget>("Label_81")->position().x, 6);
    // The first batch has already run directly, so the timer is needed only if guards remain. When
    // that batch took them all, the end flag is set and no timer starts.
    if (!_fillDFGuardEnd)
        framework::TimerManager::getInstance().addFrame(kBatchFrames, {this, &ResContendGuardView::fillDefenseBatch},
                                                        true);
}

// Adds up to kBatch guards per call and carries on from _fillDFGuardIndex. If the batch were 4,
// ten guards would take three calls, leaving the index at 4, 8 and 10. The call that reaches the
// end also puts the stationed guards on their positions.
void ResContendGuardView::fillDefenseBatch() {
    auto& contend = ResContendManager::getInstance();
    const auto& ids = contend.getAcquireGuardIdList();
    for (std::size_t n = 0; n < kBatch && _fillDFGuardIndex < ids.size(); ++n, ++_fillDFGuardIndex) {
        const int id = ids[_fillDFGuardIndex];
        const auto* guard = contend.getAcquireGuard(id);
        // The loop still advances the index here, so an id without data is passed over once and
        // cannot hold up the end of the filling.
        if (!guard) continue;
        auto& row = _df_guardItemDict[id];
        // A row and its tap handler are made once per guard; later fillings only refresh the data
        // and add the row to the grid again. The handler reads _dunId when tapped, so a reused row
        // acts on the dungeon shown at that moment.
        if (!row) {
            row = GuardDefenseItem::create();
            row->setName(base::formatText("guard_%d", id));
            row->onTap({*this, base::formatText("guard_%d", id), [this, id] {
                            // Taps are ignored until the filling ends, because the stationed
                            // guards are not yet on their positions. For PUT_ON the second
                            // argument is the guard's id, whereas onPositionTouch passes a
                            // position with GET_OFF.
                            if (_fillDFGuardEnd)
                                ResContendManager::getInstance().reqUpdateGuard(_dunId, id,
                                                                                model::ResContendEnum::PUT_ON);
                        }});
        }
        row->setData(*guard);
        _dfGrid->addItem(row);
    }
    if (_fillDFGuardIndex < ids.size()) return;
    _fillDFGuardEnd = true;
    framework::TimerManager::getInstance().removeTimer({this, &ResContendGuardView::fillDefenseBatch});
    // Must wait until the rows exist, as _putOnGuard does nothing for a guard without one. With no
    // placement for this dungeon, the positions stay empty.
    if (const auto* placement = contend.getPutOnGuards(_dunId))
        for (const auto& [pos, guard] : *placement)
            _putOnGuard({.pos = pos, .guardId = guard.baseId});
}

// Asks for the guard on a tapped position to be taken off. Empty positions are ignored, judged by
// _df_onGuardDict, and the picture itself changes in _getOffGuard.
void ResContendGuardView::onPositionTouch(int pos) {
    if (!_fillDFGuardEnd) return;
    const auto button = _df_posButtonDict.find(pos);
    if (button == _df_posButtonDict.end() || !_df_onGuardDict.contains(button->second.get())) return;
    ResContendManager::getInstance().reqUpdateGuard(_dunId, pos, model::ResContendEnum::GET_OFF);
}

// Shows a guard on a position: marks its row, swaps the model and records the position as taken.
// It sends no request, so it serves for drawing an existing placement too. An unknown guard or
// position leaves everything unchanged.
void ResContendGuardView::_putOnGuard(const model::ResContendGuardMove& move) {
    const auto row = _df_guardItemDict.find(move.guardId);
    const auto button = _df_posButtonDict.find(move.pos);
    if (row == _df_guardItemDict.end() || button == _df_posButtonDict.end()) return;
    row->second->select(true);
    const auto* guard = ResContendManager::getInstance().getGuardData(move.guardId);
    // Removed before the new model is added, so a position never shows two guards at once.
    if (auto old = button->second->childByTag(kModelTag)) old->removeFromParent();
    if (guard) {
        if (auto body = framework::AnimateManager::getInstance().getArmatureFromEffectId(guard->modelId)) {
            // Mirrored to face the foe, standing above the station's row badge.
            body->setScale(-kStationModelScale, kStationModelScale);
            body->getAnimation().play("stand", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
            body->setPosition(button->second->contentSize().width / 2, kStationModelFeet);
            body->setTag(kModelTag);
            button->second->addChild(body, 5);
        }
    }
    // Recorded even when no model could be made, so the position still counts as taken and a tap
    // can clear it.
    _df_onGuardDict[button->second.get()] = move.pos;
}

// Undoes _putOnGuard: the model goes, the position becomes free for onPositionTouch, and the
// guard's row loses its mark.
void ResContendGuardView::_getOffGuard(const model::ResContendGuardMove& move) {
    const auto button = _df_posButtonDict.find(move.pos);
    if (button == _df_posButtonDict.end()) return;
    if (auto model = button->second->childByTag(kModelTag)) model->removeFromParent();
    _df_onGuardDict.erase(button->second.get());
    // With a guard id of 0 there is no row to unmark, but the position has already been cleared
    // above.
    if (move.guardId == 0) return;
    if (const auto row = _df_guardItemDict.find(move.guardId); row != _df_guardItemDict.end())
        row->second->select(false);
}

// Ignores power updates for other dungeons, and any that come before buildDefense has made the
// digit label.
void ResContendGuardView::_updateGuardFC(const int& dunId) {
    if (dunId != _dunId || !_power) return;
    _power->setString(std::to_string(ResContendManager::getInstance().getGuardFC(_dunId)));
}

std::string ResContendGuardView::powerText() const {
    return _power ? _power->string() : std::string();
}

void ResContendGuardView::onConfirm() {
    ResContendManager::getInstance().reqSetGuard(_dunId);
}

}  // namespace screens

#pragma once
// The hero window (Hero_View, opened with a hero's base id): the hero's figure, name, stand, level, stars and
// power, the eight gear slots of its team position (or its two outfit slots), browsing to the previous and next
// owned hero, and a side panel: the card, attributes, star-up, skills, the gear that fits a slot, or outfits. The
// window, its panels and slots are made once and kept.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/WidgetBase.h"
#include "framework/WindowBase.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/team/TeamKeys.h"
#include "widgets/guide/GuideHooks.h"

namespace base {
class Clock;
}
namespace engine {
class Armature;
class Node;
struct MovementEvent;
}  // namespace engine
namespace engine::ui {
class DigitLabel;
class ImageView;
}  // namespace engine::ui
namespace widgets {
class HeroImgView;
class EquipIcon;
}  // namespace widgets

namespace screens {

class HeroUpgradeView;
class AttrView;
class SkillView;
class EquipListView;
class ItemInfoView;
class FashionListView;

class HeroView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<HeroView>(); }

    static constexpr int kModelDelayMs = 200;
    static constexpr int kFirstActMs = 5000;
    static constexpr int kActLoopMs = 10000;

    void init() override;
    void open() override;
    void close() override;

    void changeHero(int heroBaseId);
    void setCurCardId(int heroBaseId);
    // Opens, switches, toggles or closes the side panel.
    void ctrLeftPanel(int kind, int argument = 0, bool closeOnly = false, bool reopen = false);
    void showEquipLayout(int kind);
    void findEqm();
    void setFashionSlotData(int heroBaseId);
    void updateHeroFc();
    void setUpgradeTipsPoint(int heroBaseId);
    // Makes the slots of a mode (gear, or the outfit mode for `fashion`) when they are missing.
    void createSlot(int kind);
    // The star-up celebration: a burst on the star-up layer and the gains rising one after another.
    void playHeroUpgradeAnim(const model::HeroUpgradePayload& data);
    void clearHeroUpgradAnim();
    // Plays a list of steps on the figure (none: the hero's own list); ignored while a list plays.
    void _onPlayActList(std::optional<std::vector<model::HeroManager::ActStep>> list = std::nullopt);
    void onClickHeroImgView(engine::ui::Widget& sender, engine::ui::TouchEventType touch);
    // The process clock that spaces skill movements (the machine's when none is given).
    static void useClock(const base::Clock* clock);

    [[nodiscard]] int curHeroId() const { return curHeroId_; }
    [[nodiscard]] int openPanel() const { return curOpenViewFlag; }
    [[nodiscard]] bool hasModel() const { return static_cast<bool>(hero_animation); }
    [[nodiscard]] widgets::EquipIcon* slot(int type) const;
    [[nodiscard]] bool isPlayingActList() const { return _actPlaying; }
    [[nodiscard]] std::size_t risingCount() const { return animTbl.size(); }
    [[nodiscard]] bool hasUpgradeAnim() const { return static_cast<bool>(_upgradeAnim); }
    [[nodiscard]] const std::shared_ptr<framework::WidgetBase>& currentPart() const { return cur_part_view; }

private:
    void loadModel();
    void clearModel();
    void playActList();
    void playStep();
    void removeStepEffects();
    void onActMovement(const engine::MovementEvent& event);
    void onUpgradeAnimMovement(const engine::MovementEvent& event);
    void onStandbyChange();
    void onStandbyAdd(const model::TeamSlotPayload& payload);
    void onStandbyLeft(const model::TeamStandbyLeftPayload& payload);
    void onTeamSkill(const int& skillId);
    void showHeader();
    void _onEqmSlotClick(widgets::EquipIcon& slot);
    void onPrev();
    void onNext();
    void onEqmInfo(const model::EqmSlotRef& payload);
    void onBatchPowered();
    void onCtrl(const std::vector<int>& message);
    void onHeroInfo(const int& baseId);
    void onSkill(const model::HeroSkillUpgradePayload& payload);
    void onUpgrade(const model::HeroUpgradePayload& payload);
    void onGreen(const std::vector<int>& ids);
    void onFashion(const model::FashionSkinPayload& payload);
    std::shared_ptr<framework::WidgetBase> panelOf(int kind);

    int curHeroId_ = 0;
    model::HeroInfo* curHeroInfo = nullptr;
    int curOpenViewFlag = 0;
    std::vector<int> _browse;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _side;
    std::map<int, std::shared_ptr<framework::WidgetBase>> leftViewDic;
    std::map<int, std::shared_ptr<widgets::EquipIcon>> eqmSlotTab;
    std::map<int, std::shared_ptr<widgets::EquipIcon>> fashionSlotTab;
    std::shared_ptr<framework::WidgetBase> cur_part_view;
    std::shared_ptr<engine::Armature> hero_animation;
    // Three layers at the figure's feet, bottom to top: back effects, the figure with its front effects, and the
    // star-up celebration.
    std::shared_ptr<engine::Node> hero_back_panel;
    std::shared_ptr<engine::Node> hero_panel;
    std::shared_ptr<engine::Node> hero_anim_panel;
    std::shared_ptr<engine::Armature> _upgradeAnim;
    std::vector<std::shared_ptr<engine::ui::Widget>> animTbl;
    std::vector<model::HeroManager::ActStep> _actList;  // the list playing
    std::size_t _actIndex = 0;
    bool _actPlaying = false;
    std::optional<std::int64_t> _lastSkillActMs;
    std::string _modelPath;
    std::shared_ptr<engine::ui::DigitLabel> _power;
    std::shared_ptr<engine::ui::ImageView> _upgradeDot;
    std::shared_ptr<widgets::HeroImgView> _card;
    std::shared_ptr<HeroUpgradeView> _upgrade;
    std::shared_ptr<AttrView> _attr;
    std::shared_ptr<SkillView> _skills;
    std::shared_ptr<EquipListView> _equipList;
    std::shared_ptr<ItemInfoView> _equipInfo;  // the worn piece's details, with "Change" and "Forge"
    std::shared_ptr<FashionListView> _fashion;
    widgets::GuideHooks _guide;
};

}  // namespace screens

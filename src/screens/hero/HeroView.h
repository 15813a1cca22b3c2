#pragma once
// The hero window (Hero_View, opened with a hero's base id): the hero's figure, name, stand, level, stars and
// power, the eight gear slots of its team position (or its two outfit slots), browsing to the previous and next
// owned hero, and a side panel: the card, attributes, star-up, skills, the gear that fits a slot, or outfits. The
// window, its panels and slots are made once and kept.

#include <map>
#include <memory>
#include <vector>

#include "framework/WidgetBase.h"
#include "framework/WindowBase.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class DigitLabel;
class ImageView;
}  // namespace engine::ui
namespace widgets {
class EquipIcon;
}

namespace screens {

class HeroImgView;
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

    [[nodiscard]] int curHeroId() const { return curHeroId_; }
    [[nodiscard]] int openPanel() const { return curOpenViewFlag; }
    [[nodiscard]] bool hasModel() const { return static_cast<bool>(hero_animation); }
    [[nodiscard]] widgets::EquipIcon* slot(int type) const;

private:
    void loadModel();
    void clearModel();
    void playActList();
    void showHeader();
    void onSlot(widgets::EquipIcon& slot);
    void onPrev();
    void onNext();
    void onEqmInfo(const model::EqmSlotRef& payload);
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
    std::shared_ptr<engine::Armature> hero_animation;
    std::string _modelPath;
    std::shared_ptr<engine::ui::DigitLabel> _power;
    std::shared_ptr<engine::ui::ImageView> _upgradeDot;
    std::shared_ptr<HeroImgView> _card;
    std::shared_ptr<HeroUpgradeView> _upgrade;
    std::shared_ptr<AttrView> _attr;
    std::shared_ptr<SkillView> _skills;
    std::shared_ptr<EquipListView> _equipList;
    std::shared_ptr<ItemInfoView> _equipInfo;  // the worn piece's details, with "Change" and "Forge"
    std::shared_ptr<FashionListView> _fashion;
    widgets::GuideHooks _guide;
};

}  // namespace screens

#pragma once
// The side panels of the hero window: the hero card, the star-up panel, the attribute panel and the skill panel. Each
// is made once by the window and kept; the window calls open and close around each showing and gives it its hero.

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/ListView.h"
#include "framework/WidgetBase.h"
#include "model/core/SkillVO.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroKeys.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Armature;
struct MovementEvent;
}  // namespace engine
namespace engine::ui {
class Button;
class ImageView;
class Label;
class LoadingBar;
}  // namespace engine::ui
namespace widgets {
class ItemIcon;
class SkillIcon;
}  // namespace widgets

namespace screens {

class SkillTipsView;

// The star-up panel: the hero's stars, the growth of its grade and of the next one, the soul stones held of those
// the next star needs, its gold, and the button that sends the star-up; the soul stone leads to its obtain guide.
class HeroUpgradeView : public framework::WidgetBase {
public:
    static std::shared_ptr<HeroUpgradeView> create();
    void setData(int heroBaseId);
    void open() override;
    void close() override;
    void changeContent();

private:
    void onUpgrade();
    void onFind();
    void onHeroInfo(const int& heroBaseId);

    int hero_id = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::ItemIcon> _soul;
    std::vector<std::shared_ptr<engine::ui::ImageView>> star_icons;
    std::shared_ptr<engine::ui::Label> attr_grow_label;
    std::shared_ptr<engine::ui::LoadingBar> loading_bar;
    std::shared_ptr<engine::ui::Label> loading_bar_label;
    std::shared_ptr<engine::ui::Widget> panelView;
    std::shared_ptr<engine::ui::Label> cost_label;
    std::shared_ptr<engine::ui::Label> labNextFix;
    std::shared_ptr<engine::ui::Label> labNextProp;
    std::shared_ptr<engine::ui::Label> labTips;
};

// The attribute panel: final hp, atk, def, the attack-speed word and the hero's story.
class AttrView : public framework::WidgetBase {
public:
    static std::shared_ptr<AttrView> create();
    void changeContent(int heroBaseId);
    [[nodiscard]] int heroId() const { return base_id; }

    static constexpr std::array<const char*, 4> propNames = {"hp", "atk", "pdef", "atk_speed"};

private:
    int base_id = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> btnMore;
};

// One skill row: icon, name, level, the next level's gold or hero level, and the upgrade button.
class SkillItem : public engine::ui::Widget {
public:
    static std::shared_ptr<SkillItem> create(const engine::ui::Widget& rowTemplate);
    void setSkillInfo(int heroBaseId, const model::HeroSkillInfo& skill);
    // The mark of active slot 1, 2 or 3, added once.
    void showSkillFlag(int slot);
    [[nodiscard]] int skillId() const { return _skillId; }
    // The description of the skill at its level (level 1 for a skill not learned); empty without a record.
    [[nodiscard]] std::string skillDesc() const { return skill_data ? skill_data->getDesc() : std::string(); }
    [[nodiscard]] bool hasSkillData() const { return skill_data.has_value(); }
    [[nodiscard]] const widgets::SkillIcon& icon() const { return *_icon; }

private:
    void onUpgrade();

    int hero_id = 0;
    const model::HeroInfo* hero_info = nullptr;
    int _skillId = 0;
    int _level = 0;
    std::optional<model::SkillData> skill_data;     // at the current level, or level 1 while it is 0
    std::optional<model::SkillData> next_skill_vo;  // none at the last level
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<widgets::SkillIcon> _icon;
    std::shared_ptr<engine::ui::ImageView> imgFlag;
};

class SkillView : public framework::WidgetBase {
public:
    static std::shared_ptr<SkillView> create();
    void setData(int heroBaseId);
    void open() override;
    void close() override;
    [[nodiscard]] SkillItem* getSkillItemById(int skillId) const;
    [[nodiscard]] SkillTipsView& tips() const { return *tips_view; }
    [[nodiscard]] bool isTipShown() const;
    [[nodiscard]] const std::shared_ptr<engine::Armature>& successAnimation() const { return success_animation; }

private:
    void onUpgraded(const model::HeroSkillUpgradePayload& payload);
    // Stops the upgrade effect, takes it off and releases its file.
    void disposeSucAnim();
    void onSucAnim(const engine::MovementEvent& event);
    void showPoints();
    void onRowTouch(SkillItem& row, engine::ui::TouchEventType type);
    void onListScroll();
    void hideTip();

    int hero_id = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> list_view;
    std::vector<std::shared_ptr<SkillItem>> act_skill_items;
    std::vector<std::shared_ptr<SkillItem>> pas_skill_items;
    std::shared_ptr<SkillTipsView> tips_view;
    std::shared_ptr<engine::ui::Label> labSkillTitle;
    std::shared_ptr<engine::Armature> success_animation;  // made on first use and kept until the panel closes
    float old_pos_y = 0;
    widgets::GuideHooks _guide;
};

}  // namespace screens

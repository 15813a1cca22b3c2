#pragma once
// The forge window (Eqm_Forge_View): one worn piece of gear or outfit, its icon and name, and a column of five tabs
// (Enhance, Appraise, Enchant, Gem, Advance), one shown at a time. A tab is made the first time it is shown and
// kept for the run; the piece's icon moves into the tab on view. The tabs of features not yet open are hidden,
// and those newly open carry a "new" badge until tapped. The help button shows the rules of the tab on view, the
// overview button the gear that the battle team wears.

#include <map>
#include <memory>

#include "framework/WindowBase.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Armature;
class Node;
namespace ui {
class Label;
}
}  // namespace engine
namespace model {
class Item;
struct EqmUpgradeResult;
}  // namespace model
namespace widgets {
class CustomMenu;
class EquipIcon;
}  // namespace widgets

namespace screens {

class ForgeTabPanel;

class EqmForgeView : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/equip/equip_def/equip_def.ExportJson";
    static constexpr const char* kNewFile = "ui/effects_ui/new/new.ExportJson";
    static constexpr float kMenuPadding = 15;
    static constexpr float kMenuScale = 0.8F;
    static constexpr int kTabs = 5;

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<EqmForgeView>(); }

    void init() override;
    void open() override;
    void close() override;
    void returnFun() override;
    void extTouch(bool flag) override;
    void extTouchPriority(int priority) override;

    // Shows a tab (a HeroHelper::forgePanelType): made on first need, the tab on view closed and taken off first.
    void changeConentByPosType(int tab);
    // The "new" badges of newly open tabs, and the entries of features not yet open hidden.
    void checkShowMenuItem();
    void showNewsImg(int badgeId);
    void hideNewsImg(int badgeId);
    // An endless pulse on a node; nothing in the window calls it.
    static void tipsPointPlayAct(engine::Node& node);

    [[nodiscard]] int curPosType() const { return cur_pos_type; }
    [[nodiscard]] const std::shared_ptr<const model::Item>& item() const { return _item; }
    [[nodiscard]] std::shared_ptr<ForgeTabPanel> panel(int tab) const;
    [[nodiscard]] const std::shared_ptr<widgets::CustomMenu>& menu() const { return cus_menu; }
    [[nodiscard]] const std::shared_ptr<widgets::EquipIcon>& equipIcon() const { return equip_icon; }
    // Whether the entry of a badge's tab carries it.
    [[nodiscard]] bool hasNewsImg(int badgeId) const;

private:
    void onTab(int entry);
    void onHelp();
    void onExch();
    void onEnchantSuccess(const int& itemId);
    void onPoweredSuccess(const int& itemId);
    void onBatchPowered();
    void onUpgrade(const model::EqmUpgradeResult& result);
    void showItem();
    // The piece as the model holds it now: a push of the role's holdings builds the gear records anew.
    void followPiece();

    widgets::GuideHooks _guide;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> p_content;
    std::shared_ptr<engine::ui::Label> lab_name;
    std::shared_ptr<widgets::CustomMenu> cus_menu;
    std::shared_ptr<widgets::EquipIcon> equip_icon;
    std::map<int, std::shared_ptr<ForgeTabPanel>> view_dic;
    std::map<int, std::shared_ptr<engine::Armature>> _badges;  // by tab entry
    std::shared_ptr<const model::Item> _item;
    int location = 0;
    int cur_pos_type = 0;
    int _panelMark = 0;  // the tab attached last; kept through a close
};

}  // namespace screens

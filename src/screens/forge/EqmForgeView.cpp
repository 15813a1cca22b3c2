/*
 * Runs the forge window: an opening takes the piece from the parameters, attaches one tab panel
 * and registers for the results of forge work. A change of tab goes through changeConentByPosType,
 * which hands the piece to the panel before opening it and moves the one shared icon into it. Tab
 * numbers start at 1 and serve as menu entry, as place in the tab table and as key of the panel
 * map. Closing removes the registrations but leaves the panel attached; _panelMark remembers it so
 * that the next opening can take it off.
 */
#include "screens/forge/EqmForgeView.h"

#include <array>
#include <string_view>

#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/MenuItemToggle.h"
#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/forge/ForgeKeys.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/item/BagKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterCfg.h"
#include "screens/forge/EqmEnchantView.h"
#include "screens/forge/EqmGemView.h"
#include "screens/forge/EqmIdentifyView.h"
#include "screens/forge/EqmPoweredView.h"
#include "screens/forge/EqmUpgradeView.h"
#include "widgets/EquipIcon.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/help/IntroTipsCfg.h"
#include "widgets/select/CustomMenu.h"

namespace screens {
namespace {

namespace tab = model::HeroHelper::forgePanelType;

struct ForgeTabRow {
    std::string_view text;
    int badge;  // the "new" badge of the tab, 0 for none
    std::string_view help;
    std::shared_ptr<ForgeTabPanel> (*make)();
};

// The order is the numbering: the row at index 3, Gem, is tab and menu entry 4. The array has its
// size from kTabs, so a row taken out without lowering kTabs would still compile and leave an
// empty row with a null make at the end.
const std::array<ForgeTabRow, EqmForgeView::kTabs> kForgeTabs{{
    {"Enhance", 0, widgets::IntroTipsCfg::PowerTips, &EqmPoweredView::create},
    {"Appraise", model::NewImgEnum::forge_identity, widgets::IntroTipsCfg::IdentifyTips, &EqmIdentifyView::create},
    {"Enchant", model::NewImgEnum::forge_enchant, widgets::IntroTipsCfg::EnchatTips, &EqmEnchantView::create},
    {"Gem", model::NewImgEnum::forge_gem, widgets::IntroTipsCfg::GemTips, &EqmGemView::create},
    {"Advance", model::NewImgEnum::forge_upgrade, widgets::IntroTipsCfg::UpgradeTips, &EqmUpgradeView::create},
}};

// Gives null for a number outside 1 to kTabs, which callers take as "no such tab" and do nothing.
const ForgeTabRow* forgeRowOf(int entry) {
    if (entry < 1 || entry > EqmForgeView::kTabs) return nullptr;
    return &kForgeTabs[static_cast<std::size_t>(entry - 1)];
}

// The way back from a badge id to a tab entry; 0 means that no tab has it, which works because
// entries start at 1.
int forgeEntryOfBadge(int badgeId) {
    for (int entry = 1; entry <= EqmForgeView::kTabs; ++entry)
        if (kForgeTabs[static_cast<std::size_t>(entry - 1)].badge == badgeId) return entry;
    return 0;
}

// Distances from the menu item's right and top edges to the badge.
constexpr float kForgeBadgeX = 52;
constexpr float kForgeBadgeY = 16;

}  // namespace

void EqmForgeView::init() {
    model::ItemManager::getInstance().loadItemIconPlist();
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    p_content = _layout->get<engine::ui::Widget>("p_content");
    lab_name = _layout->get<engine::ui::Label>("lab_name");
    lab_name->setText("");
    _layout->get<engine::ui::Button>("btn_help")->onTap(this, &EqmForgeView::onHelp);
    _layout->get<engine::ui::Button>("btn_exch")->onTap(this, &EqmForgeView::onExch);

    cus_menu = widgets::CustomMenu::create();
    std::vector<widgets::CustomMenu::Entry> entries;
    for (const auto& row : kForgeTabs)
        entries.push_back({std::string(row.text)});
    cus_menu->setData(std::move(entries), {this, &EqmForgeView::onTab});
    cus_menu->alignItemsVerticallyWithPadding(kMenuPadding);
    _layout->get<engine::ui::Widget>("p_tabs")->addChild(cus_menu);
    // The strip stands between the tab's panel and the screen's edge, clear of both.
    cus_menu->setScale(kMenuScale);

    // One icon serves all tabs. It has no parent yet: changeConentByPosType puts it into the panel
    // on view, so the position below is in the panel's coordinates, and this member keeps it alive
    // between two panels.
    equip_icon = widgets::EquipIcon::create();
    equip_icon->setPosition(ForgeTabPanel::kIconX, ForgeTabPanel::kIconY);

    _guide.answer("forge_btnidentity", _layout);
    _guide.answer("forge_btnenchant", _layout);
    // The spot is worked out when the guide asks, not here, and is empty while there is no close
    // button.
    _guide.answer("forge_exit", [this]() -> std::optional<widgets::GuideSpot> {
        if (!close_btn) return std::nullopt;
        return widgets::GuideSpot{close_btn, std::nullopt, {}};
    });
}

// Null for a tab that has not been shown yet, and for 0, the mark of no tab.
std::shared_ptr<ForgeTabPanel> EqmForgeView::panel(int tab) const {
    const auto found = view_dic.find(tab);
    return found == view_dic.end() ? nullptr : found->second;
}

void EqmForgeView::open() {
    // The tab left attached at the last closing is closed once more and taken off first.
    if (auto last = panel(_panelMark)) {
        last->close();
        last->removeFromParent();
    }
    const auto params = paramsOr<model::EqmForgeParams>();
    _item = params.item;
    location = params.item_type;
    cur_pos_type = params.panel_type > 0 ? params.panel_type : tab::powered;
    // With the mark at 0 the change of tab below finds no panel on view; otherwise it would close
    // and detach the last one a second time.
    _panelMark = 0;
    changeConentByPosType(cur_pos_type);
    cus_menu->setSelectedItem(cur_pos_type);
    showItem();

    // Each registration here has its counterpart in close, with the same command, argument type
    // and method. A new one needs both.
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::EnchantSuccess, framework::Notifier::Stays<int>{this, &EqmForgeView::onEnchantSuccess});
    bus.regist(CmdName::EqmPoweredSuccess, framework::Notifier::Stays<int>{this, &EqmForgeView::onPoweredSuccess});
    bus.regist(CmdName::EqmBatchPoweredSucc, framework::Notifier::Stays<void>{this, &EqmForgeView::onBatchPowered});
    bus.regist(CmdName::EqmUpgradeSuc,
               framework::Notifier::Stays<model::EqmUpgradeResult>{this, &EqmForgeView::onUpgrade});
    checkShowMenuItem();
    _guide.showLazy();
    model::guide::finishStep("click_forgeitem", {10504, 10616, 10804});
}

void EqmForgeView::close() {
    // The window's own guide check comes before its tab's: the tab's end of one step brings the next on at once,
    // and the window's leaving must not end that one too.
    model::guide::finishStep("exit_forge", {10621, 10509, 10812});
    // The panel is closed but stays attached, and the next opening closes it again before anything
    // else. A panel's close must therefore bear being called twice with no open in between.
    if (auto shown = panel(_panelMark)) shown->close();
    // Only the icon is emptied; _item stays set until the next opening replaces it.
    equip_icon->setItem(nullptr);
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::EnchantSuccess, framework::Notifier::Stays<int>{this, &EqmForgeView::onEnchantSuccess});
    bus.remove(CmdName::EqmPoweredSuccess, framework::Notifier::Stays<int>{this, &EqmForgeView::onPoweredSuccess});
    bus.remove(CmdName::EqmBatchPoweredSucc, framework::Notifier::Stays<void>{this, &EqmForgeView::onBatchPowered});
    bus.remove(CmdName::EqmUpgradeSuc,
               framework::Notifier::Stays<model::EqmUpgradeResult>{this, &EqmForgeView::onUpgrade});
}

// These two guide steps are reported only on this way out; close itself reports exit_forge alone.
void EqmForgeView::returnFun() {
    framework::WindowCtrl::getInstance().close(CmdName::Eqm_Forge_View);
    model::guide::finishStep("exit_identity", {10621});
    model::guide::finishStep("exit_enchant", {10811});
}

void EqmForgeView::extTouch(bool flag) {
    cus_menu->setTouchEnabled(flag);
}

void EqmForgeView::extTouchPriority(int priority) {
    cus_menu->setTouchPriority(priority);
}

// Choosing the tab already on view is not a no-op: its panel is closed, detached, given the piece
// again and reopened, which resets it.
void EqmForgeView::changeConentByPosType(int tab) {
    const ForgeTabRow* row = forgeRowOf(tab);
    if (!row) return;
    // The reference stays good through the lookups below, since map entries do not move. A new
    // entry is null until make fills it.
    auto& made = view_dic[tab];
    if (!made) {
        made = row->make();
        made->setContentSize({ForgeTabPanel::kWidth, ForgeTabPanel::kHeight});
    }
    if (auto shown = panel(_panelMark)) {
        shown->close();
        shown->removeFromParent();
    }
    _panelMark = tab;
    cur_pos_type = tab;
    // Data goes in before open, because a panel may act on it there: the Gem tab's open looks for
    // an empty slot among the gems that setData has just handed out.
    made->setData(_item, location);
    made->open();
    // The icon leaves the former panel before it joins this one, as it can have only one parent.
    equip_icon->removeFromParent();
    made->addChild(equip_icon, 5);
    p_content->addChildWidget(made);
}

void EqmForgeView::onTab(int entry) {
    const ForgeTabRow* row = forgeRowOf(entry);
    if (!row) return;
    // Enhance has badge 0 and nothing to mark as seen. The test also keeps 0 away from
    // hideNewsImg, where it would match that very row.
    if (row->badge > 0) {
        model::ActivateDataProxy::getInstance().setEventVoDoneViewNew(row->badge);
        hideNewsImg(row->badge);
    }
    changeConentByPosType(entry);
}

// Runs at each opening, while badges from an earlier opening may still be on the menu.
void EqmForgeView::checkShowMenuItem() {
    auto& gate = model::ActivateDataProxy::getInstance();
    gate.showForgeNewImg({this, &EqmForgeView::showNewsImg});
    cus_menu->setHideByTbl(gate.getForgeHideTbl());
}

void EqmForgeView::showNewsImg(int badgeId) {
    const int entry = forgeEntryOfBadge(badgeId);
    // A tab that already has its badge is left alone, so repeated calls do not stack a second one
    // on it.
    if (entry == 0 || _badges.contains(entry)) return;
    auto item = cus_menu->getItemByIdx(entry);
    if (!item) return;
    auto badge = framework::AnimateManager::getInstance().getArmature(kNewFile, "new");
    // Nothing is recorded without an animation, so a later call can try again.
    if (!badge) return;
    badge->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    const auto size = item->contentSize();
    // On an item 150 wide and 60 high the badge lands at 98, 44.
    badge->setPosition(size.width - kForgeBadgeX, size.height - kForgeBadgeY);
    item->addChild(badge, 6);
    _badges[entry] = badge;
}

// An unknown id gives entry 0, which is never a key in _badges, so the search fails and nothing
// happens.
void EqmForgeView::hideNewsImg(int badgeId) {
    const int entry = forgeEntryOfBadge(badgeId);
    const auto found = _badges.find(entry);
    if (found == _badges.end()) return;
    found->second->removeFromParent();
    _badges.erase(found);
}

bool EqmForgeView::hasNewsImg(int badgeId) const {
    const int entry = forgeEntryOfBadge(badgeId);
    return entry > 0 && _badges.contains(entry);
}

// One pulse lasts 1.2 seconds, up to 1.1 and down to 0.9. The scales are absolute, so they replace
// whatever scale the node had, and the action runs until something stops it.
void EqmForgeView::tipsPointPlayAct(engine::Node& node) {
    namespace A = engine::action;
    node.runAction(A::forever(A::sequence({A::scaleTo(0.6, 1.1F), A::scaleTo(0.6, 0.9F)})));
}

void EqmForgeView::onHelp() {
    const ForgeTabRow* row = forgeRowOf(cur_pos_type);
    if (!row) return;
    framework::WindowCtrl::getInstance().open(CmdName::IntroTips, {.txt = std::string(row->help), .widthChar = 25});
}

void EqmForgeView::onExch() {
    // Without a piece the hero id goes out as 0.
    framework::WindowCtrl::getInstance().open(CmdName::EqmExchView,
                                              {.cur_view_type = _panelMark, .cur_hero_id = _item ? _item->hero_id : 0});
}

// The cast is there because the icon takes a non-const item, while the window holds its piece as
// const. A missing piece or missing mode leaves the name empty.
void EqmForgeView::showItem() {
    equip_icon->setItem(std::const_pointer_cast<model::Item>(_item));
    lab_name->setText(_item && _item->mode ? _item->mode->name : std::string());
}

// Looks the piece up again by its id. If the model no longer has it, the old record is kept, so
// the window does not lose its piece.
void EqmForgeView::followPiece() {
    if (!_item) return;
    if (auto now = model::ItemManager::getInstance().getEquipInfoById(_item->id)) _item = std::move(now);
}

// The id in the message is not compared: whichever piece it names, the window fetches its own
// again and redraws the icon.
void EqmForgeView::onEnchantSuccess(const int& /*itemId*/) {
    followPiece();
    equip_icon->setItem(std::const_pointer_cast<model::Item>(_item));
}

void EqmForgeView::onPoweredSuccess(const int& /*itemId*/) {
    followPiece();
    equip_icon->setItem(std::const_pointer_cast<model::Item>(_item));
}

// The batch window closes before the animation panel opens.
void EqmForgeView::onBatchPowered() {
    followPiece();
    equip_icon->setItem(std::const_pointer_cast<model::Item>(_item));
    auto& windows = framework::WindowCtrl::getInstance();
    windows.close(CmdName::EqmBatchPoweredView);
    windows.open(CmdName::EqmCommAnimPanel);
}

// The result brings the piece itself, so there is no lookup by id, and the name is set again along
// with the icon because it may differ after the upgrade.
void EqmForgeView::onUpgrade(const model::EqmUpgradeResult& result) {
    if (!result.item) return;
    _item = result.item;
    showItem();
}

}  // namespace screens

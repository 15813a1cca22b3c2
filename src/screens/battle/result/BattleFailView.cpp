/*
 * Fills the defeat window from the battle's result and handles its buttons. build() makes the
 * widgets and the fixed set of suggestion icons once; each open() then writes the rewards, draws
 * suggestions suited to the team's level and takes item icons from a pool, which close() gives
 * back. A tapped suggestion passes its window id to followSuggestion, which ends the battle before
 * opening anything. Each open() needs a close() before the next, because only close() resets the
 * pool's count.
 */
#include "screens/battle/result/BattleFailView.h"

#include "base/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/Alert.h"
#include "framework/GameRandom.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleResultData.h"
#include "model/battle/CombatDataStorage.h"
#include "model/forge/ForgeKeys.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

// Measured from the icon's middle: with a side of 119 the middle is at 59.5, so the caption's
// centre is at 59.5 - 74 = -14.5, just under the square's lower edge.
constexpr float kCaptionBelow = 74;
constexpr float kItemSpace = 100;

}  // namespace

// The widget is built after make_shared has returned, not in a constructor, so that the object is
// already owned by a shared pointer while its children are added.
std::shared_ptr<FunctionIcon> FunctionIcon::create() {
    auto icon = std::make_shared<FunctionIcon>();
    icon->build();
    return icon;
}

void FunctionIcon::build() {
    setContentSize({kSide, kSide});
    setAnchorPoint({0.5F, 0.5F});
    setTouchEnabled(true);
    const engine::Vec2 middle{kSide / 2, kSide / 2};
    _frame = engine::ui::ImageView::create("bfui_func_outline.png");
    _cover = engine::ui::ImageView::create("bfui_func_cover.png");
    _picture = engine::ui::ImageView::create();
    _caption = engine::ui::ImageView::create();
    // The three parts share one centre and are added in the order frame, cover, picture, so the
    // picture comes last of them.
    for (const auto& part : {_frame, _cover, _picture})
        part->setPosition(middle);
    _caption->setPosition({kSide / 2, kSide / 2 - kCaptionBelow});
    addChild(_frame);
    addChild(_cover);
    addChild(_picture);
    addChild(_caption);
}

// Keeps a copy of the data, since the tap handler later reads the window id from it. The icon id
// picks both the picture and the caption: id 3 loads task_icon_3.png and i18n_bfui_func_3.png.
void FunctionIcon::setData(const model::CombatFailFuncData& data) {
    _data = data;
    _picture->loadTexture(base::formatText("task_icon_%d.png", data.iconId));
    _caption->loadTexture(base::formatText("i18n_bfui_func_%d.png", data.iconId));
}

std::shared_ptr<BattleFailView> BattleFailView::create() {
    auto view = std::make_shared<BattleFailView>();
    view->build();
    return view;
}

void BattleFailView::build() {
    // The sheet is added before open() can ask the suggestion icons to load their pictures.
    engine::Director::getInstance().spriteFrames().addSheet(kTaskIconSheet);
    _initWidget(kLayout);
    addShadow(kShadowOpacity);
    _exp = _getWidget<engine::ui::Label>("label_team_exp");
    _gold = _getWidget<engine::ui::Label>("label_gold");
    _itemPanel = _getWidget<engine::ui::Layout>("panel_item");
    _funcPanel = _getWidget<engine::ui::Layout>("panel_func");
    // Widget names count from 1 (func_icon_1 to func_icon_3), while the tap handlers count from 0
    // to match the array. The index is captured by value because the loop variable is gone by the
    // time of a tap.
    for (int i = 0; i < kSuggestions; ++i) {
        _funcIcons[i] = FunctionIcon::create();
        _funcIcons[i]->setName(base::formatText("func_icon_%d", i + 1));
        _funcIcons[i]->onTap({*this, "suggestion" + std::to_string(i), [this, i] { onFunction(i); }});
        _funcPanel->addChild(_funcIcons[i]);
    }
    _getWidget<engine::ui::Button>("button_data")->onTap(this, &BattleFailView::onData);
    _getWidget<engine::ui::Button>("button_ok")->onTap(this, &BattleFailView::onOk);
}

// The first _poolUsed icons of the pool are in use and the rest are free. A new icon is made only
// when none is free, so the pool grows to the largest number of items shown at once and no
// further.
std::shared_ptr<widgets::ItemIcon> BattleFailView::pooledIcon() {
    if (_poolUsed == _iconPool.size()) _iconPool.push_back(widgets::ItemIcon::create());
    return _iconPool[_poolUsed++];
}

// Returns copies of the pointers to the icons in use, not the free ones behind them; after close()
// the list is empty.
std::vector<std::shared_ptr<widgets::ItemIcon>> BattleFailView::shownItems() const {
    return {_iconPool.begin(), _iconPool.begin() + static_cast<std::ptrdiff_t>(_poolUsed)};
}

// Shows the result handed over as the window's parameters. Texts, suggestions and items are all
// set anew, so nothing from an earlier battle is relied on.
void BattleFailView::open() {
    _isOpen = true;
    const auto result = paramsOr<model::BattleResultData>();
    _exp->setText(base::formatText("+%d", result.exp));
    _gold->setText(base::formatText("+%d", result.gold));

    // All icons are disabled first and only those that receive a row are enabled again, so with
    // fewer suggestions than slots the leftover ones, which may still hold old data, cannot be
    // followed.
    for (const auto& icon : _funcIcons)
        icon->setEnabled(false);
    const int level = model::CharacterManager::getInstance().getTeamData().getLev();
    auto& storage = model::CombatDataStorage::getInstance();
    storage.parseConfigData();
    const auto rows =
        storage.getRandomOpenFuncData(kSuggestions, level, framework::GameRandom::getInstance().generator());
    const auto width = _funcPanel->contentSize().width;
    // Spacing follows the number of rows drawn, not the number of slots. In a panel 600 wide,
    // three icons stand at 100, 300 and 500, and two at 150 and 450. With no rows the loop is
    // skipped and nothing is divided by zero.
    const auto count = static_cast<float>(rows.size());
    for (std::size_t i = 0; i < rows.size() && i < _funcIcons.size(); ++i) {
        auto& icon = *_funcIcons[i];
        icon.setEnabled(true);
        icon.setData(rows[i]);
        // n icons spread evenly: each in the middle of its n-th of the row.
        icon.setPosition({width * (static_cast<float>(i) + 0.5F) / count, _funcPanel->contentSize().height / 2 + 16});
    }

    const auto panel = _itemPanel->contentSize();
    // Centres the row of items: three items in a panel 500 wide start at 250 - 100 * 2 / 2 = 150
    // and stand at 150, 250 and 350. A single item lands exactly in the middle.
    const float first = panel.width / 2 - kItemSpace * (static_cast<float>(result.itemList.size()) - 1) / 2;
    for (std::size_t i = 0; i < result.itemList.size(); ++i) {
        const auto& item = result.itemList[i];
        // A missing item, or one without its configuration, takes no icon from the pool. Places go
        // by list index, so it leaves a gap in the row.
        if (!item || !item->mode) continue;
        auto icon = pooledIcon();
        icon->setBaseId(item->mode->base_id);
        icon->setItemNum(item->quantity);
        icon->setPosition({first + kItemSpace * static_cast<float>(i), panel.height / 2});
        _itemPanel->addChild(icon);
    }
}

// Takes the icons off the panel but keeps them in the pool for the next open(). Resetting the
// count is what marks them free, so it comes after the loop that depends on it.
void BattleFailView::close() {
    _isOpen = false;
    for (std::size_t i = 0; i < _poolUsed; ++i)
        _iconPool[i]->removeFromParent(false);
    _poolUsed = 0;
}

void BattleFailView::onData() {
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_OPEN_STATISTIC_VIEW);
}

// Only asks the battle manager to end the battle; the window does not close itself here.
void BattleFailView::onOk() {
    model::BattleManager::getInstance().reqBattleEnd();
}

void BattleFailView::onFunction(int index) {
    // Copied first: leaving the battle closes this window.
    const int windowId = _funcIcons[index]->data().windowId;
    followSuggestion(windowId);
}

// Static and driven by the id alone, so it does not touch the window, which may already be closed
// once the battle has been left. The battle is ended for every id, even one that opens nothing.
void BattleFailView::followSuggestion(int windowId) {
    model::BattleManager::getInstance().reqBattleEnd();
    auto& windows = framework::WindowCtrl::getInstance();
    auto& items = model::ItemManager::getInstance();
    namespace Forge = model::HeroHelper::forgePanelType;
    // Opens the forge on the given panel for the item found. With no suitable item it shows the
    // message instead and opens no window; an item without configuration is passed with type 0.
    const auto openForge = [&](const model::ItemManager::ItemPtr& item, int panel, const char* none) {
        if (!item) {
            framework::Alert::show(none);
            return;
        }
        const int type = item->mode ? item->mode->item_type : 0;
        windows.open(CmdName::Eqm_Forge_View,
                     model::EqmForgeParams{.item = item, .item_type = type, .panel_type = panel});
    };
    switch (windowId) {
        case LinkWins::eqm_powered:
            openForge(items.getFitEqmToPowered(), Forge::powered,
                      "You don't have anything equipped; gear can be enhanced once it is equipped");
            break;
        case LinkWins::hero_skill:
            // The window is opened before the command that switches its left panel to the skills
            // is sent.
            windows.open(CmdName::Hero_View, model::HeroManager::LEADING_HERO_ID);
            framework::Notifier::getInstance().dispatchCmd(
                CmdName::CtrlRoleLeftPanel, std::vector<int>{model::HeroHelper::leftPanelType::skillView});
            break;
        case LinkWins::eqm_enchant:
            openForge(items.getFitEqmToEnchant(), Forge::enchant,
                      "You don't have anything equipped; gear can be enchanted once it is equipped");
            break;
        // The message differs from the other gear cases because appraisal also depends on the
        // quality of what is equipped.
        case LinkWins::eqm_identify:
            openForge(items.getFitEqmToIdentity(), Forge::identify,
                      "You don't have anything equipped that can be appraised (purple gear or above)");
            break;
        case LinkWins::eqm_gem:
            openForge(items.getFitEqmToGem(kSuggestedGem), Forge::gem,
                      "You don't have anything equipped; gear can be inserted with gems once it is equipped");
            break;
        case LinkWins::hero_upgrade:
            windows.open(CmdName::Hero_List_View, {});
            break;
        // An unknown id just leaves the battle.
        default:
            break;
    }
}

}  // namespace screens

/*
 * Draws one source of an obtain guide and takes the player there on a tap. setData first looks for
 * the source id in the table that features returns; a hit is drawn from that table and gated by
 * its activation id, and any other id is treated as a campaign stage and asked of DungeonManager.
 * Either way it leaves the row data and an open flag behind, and onTap relies on both. A subclass
 * changes the table, the chapter wording and the layout, while filling and tapping stay shared.
 */
#include "screens/hero/FindEqmItem.h"

#include <algorithm>

#include "base/Format.h"
#include "base/NameTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/lottery/LotteryKeys.h"
#include "model/shop/ShopKeys.h"
#include "model/tower/TowerKeys.h"

namespace screens {

namespace {

using Info = model::FindEqmInfo;

// What a tap on a closed row of each source says.
const char* refusalOf(int dungeonId) {
    // The default serves the sources without a wording of their own, campaign stages among them.
    switch (dungeonId) {
        case Info::kArena:
            return "Arena not yet open";
        case Info::kGlory:
            return "Sky Altar not yet open";
        case Info::kTower:
            return "Inferno Tower is not yet open";
        case Info::kMystery:
            return "Black Market is closed";
        case Info::kAltar:
            return "Summon Circle not yet open";
        case Info::kShop:
            return "Merchant is not yet open";
        default:
            return "Not yet open";
    }
}

}  // namespace

std::shared_ptr<FindEqmItem> FindEqmItem::create() {
    auto row = std::make_shared<FindEqmItem>();
    row->build("ui/hero/find_eqm_item/find_eqm_item.ExportJson");
    return row;
}

// The layout path is a parameter so that a subclass can bring its own, but that layout must use
// the same widget names: setData writes to the five widgets fetched here without a null check.
void FindEqmItem::build(const char* layout) {
    _layout = engine::ui::loadLayout(layout);
    setContentSize(_layout->contentSize());
    addChildWidget(_layout);
    chapter_icon = _layout->get<engine::ui::ImageView>("chapter_icon");
    chapter_name_label = _layout->get<engine::ui::Label>("chapter_name_label");
    desc_label = _layout->get<engine::ui::Label>("desc_label");
    dungeon_name_label = _layout->get<engine::ui::Label>("dungeon_name_label");
    dungeon_status_label = _layout->get<engine::ui::Label>("dungeon_status_label");
    _layout->get<engine::ui::Button>("chapter_bg")->onTap(this, &FindEqmItem::onTap);
}

std::span<const FindEqmItem::Feature> FindEqmItem::features() const {
    namespace cfg = model::ActivateCfg;
    // Static because the returned span only points at the table and must outlive the call. Rows
    // are found by id, so their order does not matter, and a gate of 0 skips the activation check.
    static constexpr Feature kFeatures[] = {
        {Info::kArena, "", "Arena ", "activate_arena.png", cfg::Arena},
        {Info::kGlory, "", "Star Altar ", "activate_glory.png", cfg::Glory},
        {Info::kTower, "", "Inferno Tower ", "activate_tower.png", cfg::Tower},
        {Info::kShop, "", "Merchant", "activate_shop.png", 0},
        {Info::kMystery, "", "Black Market", "activate_mysteryshop.png", cfg::Mystery},
        {Info::kDungeonMap, "Dungeon", "Dungeon", "activate_diff3.png", 0},
        {Info::kAltar, "Summon Circle", "Summon Circle", "activate_altar.png", cfg::Altar},
    };
    return kFeatures;
}

std::string FindEqmItem::chapterText(int chapterId) const {
    return base::formatText("Chap. %s: ", std::to_string(chapterId));
}

void FindEqmItem::setData(const model::FindEqmInfo& row) {
    _row = row;
    // A row object may be filled again for another source, so the flag and the status text are
    // reset first; below, only the locked cases write them.
    _open = true;
    // The name is unique to a source and difficulty: dungeon 1200 at difficulty 2 becomes
    // find_row_1200_2.
    setName(base::formatText("find_row_%d_%d", row.dungeon_id, row.diff));
    dungeon_status_label->setText("");
    // The call is virtual, so the table depends on the row's class, and an id that a subclass
    // leaves out falls through to the campaign lookup.
    const auto sources = features();
    const auto feature = std::find_if(sources.begin(), sources.end(),
                                      [&row](const Feature& f) { return f.dungeonId == row.dungeon_id; });
    if (feature != sources.end()) {
        chapter_icon->loadTexture(feature->icon);
        chapter_name_label->setText(feature->chapter);
        dungeon_name_label->setText(feature->name);
        desc_label->setText("");
        if (feature->gate != 0 && !model::ActivateDataProxy::getInstance().isCanOpen(feature->gate, {}, false)) {
            _open = false;
            dungeon_status_label->setText("Locked");
        }
        // Feature ids must not reach the campaign code below, which would look them up as stages.
        return;
    }
    auto& campaign = model::DungeonManager::getInstance();
    const model::DungeonData* stage = campaign.getDungeonData(row.dungeon_id, row.diff);
    const model::DungeonOpenInfo state = campaign.isCanOpenDungeon(row.dungeon_id, row.diff);
    // An unknown stage gets the stock icon and empty texts; its open state is still asked for
    // separately.
    chapter_icon->loadTexture(stage ? stage->_icon_name + ".png" : std::string("activate_diff3.png"));
    chapter_name_label->setText(stage ? chapterText(stage->_chapterId) : std::string());
    dungeon_name_label->setText(stage ? stage->_name : std::string());
    const std::string diff(base::nameAt(model::DungeonType, row.diff));
    // A stage with 2 of 3 attempts left ends in (2/3); counts that are absent are written as 0.
    desc_label->setText(state.is_unlimit ? base::formatText("%s (unlimited)", diff)
                                         : base::formatText("%s(%d/%d)", diff, state.remainTimes.value_or(0),
                                                            state.maxTimes.value_or(0)));
    if (!state.isOpen) {
        _open = false;
        dungeon_status_label->setText("Locked");
    }
}

void FindEqmItem::onTap() {
    // The flag dates from the last setData. A source that opens later stays refused here until the
    // row is filled again.
    if (!_open) {
        framework::ToastSink::getInstance().show(refusalOf(_row.dungeon_id));
        return;
    }
    auto& windows = framework::WindowCtrl::getInstance();
    // The ids decide the window whichever row class shows them. The two shop ids share one window
    // and differ only in the area passed.
    switch (_row.dungeon_id) {
        case Info::kArena:
            windows.open(CmdName::Arena_View);
            return;
        case Info::kGlory:
            windows.open(CmdName::Glory_Scene);
            return;
        case Info::kTower:
            windows.open(CmdName::Tower_Scene);
            return;
        case Info::kShop:
            windows.open(CmdName::Shop_View, {.area = std::string(model::BuyArea::Normal)});
            return;
        case Info::kMystery:
            windows.open(CmdName::Shop_View, {.area = std::string(model::BuyArea::Mystery)});
            return;
        case Info::kDungeonMap:
            windows.open(CmdName::Dungeon_View, {});
            return;
        case Info::kAltar:
            windows.open(CmdName::Lottery_Scene);
            return;
        default:
            // Campaign stages pass their id and difficulty on, unlike the campaign map source,
            // which opens the same window with empty parameters.
            windows.open(CmdName::Dungeon_View, {.dungeonId = _row.dungeon_id, .diff = _row.diff});
    }
}

}  // namespace screens

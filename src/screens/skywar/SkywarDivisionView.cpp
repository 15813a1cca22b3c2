/*
 * Builds a row of panels, one for each section group, and marks the group that the player stands
 * in. The window's init first draws the entry scores out of the reward table, then makes the
 * panels in group order and lays them side by side in a scroll view. Its open only moves the mark,
 * by handing one panel the player's record and the others null, so it relies on init having filled
 * the panel list.
 */
#include "screens/skywar/SkywarDivisionView.h"

#include <string>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "model/skywar/SkywarConstants.h"
#include "model/skywar/SkywarKeys.h"
#include "model/skywar/SkywarManager.h"
#include "screens/skywar/SkywarParts.h"

namespace screens {

namespace {

namespace SWC = model::SkywarConstants;
constexpr char kSkywarDivisionLayout[] = "ui/skywar/skywar_division/skywar_division.ExportJson";

}  // namespace

std::shared_ptr<SkywarSectionItem> SkywarSectionItem::create(int group, int score) {
    auto item = std::make_shared<SkywarSectionItem>();
    item->_section = group;
    item->_score = score;
    item->setContentSize({135, 320});
    const engine::Vec2 mid{67.5F, 160};
    auto tape = engine::ui::ImageView::create("swui_orange_tape.png");
    tape->setPosition(mid);
    tape->setOpacity(60);
    item->addChildWidget(tape);
    item->_select = engine::ui::ImageView::create("swui_section_select_bg.png");
    item->_select->setPosition(mid);
    item->_select->setVisible(false);
    item->addChildWidget(item->_select);
    auto entry = engine::ui::Label::create(base::formatText("%d+", score), {.size = 22});
    entry->setPosition(mid.x, 290);
    item->addChildWidget(entry);
    auto emblem = engine::ui::ImageView::create(std::string(SWC::ICON_RES(group)));
    // The emblem's height climbs 25 with the group: group 1 sits at 160 - 75 + 0 + 40 = 125, group
    // 2 at 150, group 3 at 175.
    emblem->setPosition(mid.x, mid.y - 75 + static_cast<float>(group - 1) * 25 + 40);
    item->addChildWidget(emblem);
    auto title = engine::ui::Label::create(std::string(SWC::SECTION_TITLE(group)), {.size = 22});
    title->setPosition(mid.x, 70);
    item->addChildWidget(title);
    auto table = engine::ui::ImageView::create("swui_phase_table.png");
    table->setPosition(mid.x, 30);
    item->addChildWidget(table);
    item->_marker = engine::ui::ImageView::create("swui_section_level_bg.png");
    item->_marker->setPosition(mid.x, 30);
    item->_marker->setVisible(false);
    item->addChildWidget(item->_marker);
    return item;
}

// A null record hides both the highlight and the level marker, so a panel marked at an earlier
// opening is cleared by the same call that marks another.
void SkywarSectionItem::setRewardData(const model::SkywarRewardData* record) {
    _marker->setVisible(record != nullptr);
    _select->setVisible(record != nullptr);
    // Levels run from right to left in steps of 29: level 1 gives 67.5 + 58 - 29 = 96.5, level 2
    // the middle at 67.5, level 3 38.5.
    if (record) _marker->setPositionX(67.5F + static_cast<float>(3 - record->sectionLevel) * 29 - 29);
}

bool SkywarSectionItem::marked() const {
    return _select->isVisible();
}

std::shared_ptr<framework::WindowBase> SkywarDivisionView::create() {
    return std::make_shared<SkywarDivisionView>();
}

void SkywarDivisionView::init() {
    _layout = engine::ui::loadLayout(kSkywarDivisionLayout);
    createUiLayer().addWidget(_layout);
    skywarparts::closeOn(*_layout, "close_btn", CmdName::Skywar_Division_View);
    int lastGroup = -1;
    for (const auto& row : model::SkywarManager::getInstance().getRewardDataList()) {
        // The first row of a group gives its entry score. Rows of group 1 at 100 and 200, then of
        // group 2 at 300, yield 100 and 300. Only the previous group is remembered, so the table
        // must keep a group's rows together and its groups in ascending order, or the scores land
        // on the wrong panels.
        if (row.sectionGroup == SWC::SECTION_NONE || row.sectionGroup == lastGroup) continue;
        lastGroup = row.sectionGroup;
        _scores.push_back(row.score);
    }
    auto scroll = _layout->get<engine::ui::ScrollView>("section_scrollview");
    for (int group = SWC::BRONZE; group <= SWC::KING; ++group) {
        const auto at = static_cast<std::size_t>(group - 1);
        // A group for which the table gave no score still gets its panel, reading "0+".
        auto item = SkywarSectionItem::create(group, at < _scores.size() ? _scores[at] : 0);
        // Panels are 135 wide and start 143 apart, which leaves a gap of 8; group 3 starts at 286.
        item->setPosition(static_cast<float>(group - 1) * 143, 20);
        scroll->addChildWidget(item);
        _items.push_back(item);
    }
    _layout->get<engine::ui::Button>("left_arrow_btn")->onTap({*this, "left", [scroll] {
                                                                   scroll->scrollToPercentHorizontal(0, 0.3F, false);
                                                               }});
    _layout->get<engine::ui::Button>("right_arrow_btn")->onTap({*this, "right", [scroll] {
                                                                    scroll->scrollToPercentHorizontal(100, 0.3F, true);
                                                                }});
}

void SkywarDivisionView::open() {
    const auto* record = model::SkywarManager::getInstance().getSectionRewardData(
        model::SkywarManager::getInstance().role_info.section_id);
    // A section without a record leaves the whole row unmarked. The index group - 1 matches the
    // order in which init pushed the panels.
    for (int group = SWC::BRONZE; group <= SWC::KING; ++group)
        _items[static_cast<std::size_t>(group - 1)]->setRewardData(record && record->sectionGroup == group ? record
                                                                                                           : nullptr);
}

}  // namespace screens

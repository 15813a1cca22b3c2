/*
 * Lists what the player's section earns at the season's end, followed by the same for the section
 * one higher. Opening the window compares the player's section with the one last shown and
 * rebuilds the list only when it differs. Each list item sizes itself from its number of rewards,
 * then sets out a sentence with the section's name inside it and a grid of icons below.
 */
#include "screens/skywar/SkywarSeasonReward.h"

#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "model/skywar/SkywarKeys.h"
#include "model/skywar/SkywarManager.h"
#include "screens/skywar/SkywarParts.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

constexpr char kSkywarSeasonRewardLayout[] = "ui/skywar/season_reward/season_reward.ExportJson";

}  // namespace

std::shared_ptr<SkywarSeasonItem> SkywarSeasonItem::create() {
    return std::make_shared<SkywarSeasonItem>();
}

void SkywarSeasonItem::setFinalRewardData(const model::SkywarFinalRewardData& row, bool next) {
    removeAllChildren();
    // A missing reward list counts as an empty one, which gives an item with the sentence alone.
    const std::size_t count = row.rewards ? row.rewards->size() : 0;
    // Six icons fill a line, and the division rounds up: 6 rewards make one line and a height of
    // 140, 7 make two and 260.
    const float height = count > 0 ? static_cast<float>((count + 5) / 6) * 120 + 20 : 120;
    setContentSize({715, height + 20});
    // The sentence leaves a run of blanks for the section's name; the name takes that place, and the rest of the
    // sentence moves on when the name is wider than the blanks, so that no text covers another.
    const std::string sentence = next ? "下一段位为               ，赛季结束时该段位的玩家将获得以下奖励："
                                      : "当前段位为               ，赛季结束时该段位的玩家将获得以下奖励：";
    const std::string blanks(15, ' ');
    // The position is used without a check, so both sentences must keep a run of at least fifteen
    // blanks when their wording is changed.
    const auto at = sentence.find(blanks);
    auto head = engine::ui::Label::create(sentence.substr(0, at), {.size = 22});
    auto tail = engine::ui::Label::create(sentence.substr(at + blanks.size()), {.size = 22});
    auto name = engine::ui::Label::create(skywarparts::sectionName(row.section),
                                          {.size = 22, .color = {0x8e, 0xf0, 0x6a, 255}});
    // The 8 extra leaves 4 on either side of a wide name, which is centred in the gap: a name 200
    // wide over blanks 90 wide gets a gap of 208.
    const float gap =
        std::max(engine::ui::Label::create(blanks, {.size = 22})->measuredSize().width, name->measuredSize().width + 8);
    head->setAnchorPoint({0, 0.5F});
    head->setPosition(10, height);
    name->setPosition(10 + head->measuredSize().width + gap / 2, height);
    tail->setAnchorPoint({0, 0.5F});
    tail->setPosition(10 + head->measuredSize().width + gap, height);
    addChildWidget(head);
    addChildWidget(name);
    addChildWidget(tail);
    for (std::size_t i = 0; i < count; ++i) {
        auto icon = skywarparts::rewardIcon((*row.rewards)[i]);
        // Icon 7 of 8 (counted from 0) falls in column 1 of the second line: x is 60 + 117 = 177
        // and y is 260 - 80 - 120 = 60. The last line stands at 60 whatever the number of lines.
        icon->setPosition(60 + 117 * static_cast<float>(i % 6), height - 80 - 120 * static_cast<float>(i / 6));
        addChildWidget(icon);
    }
}

std::shared_ptr<framework::WindowBase> SkywarSeasonReward::create() {
    return std::make_shared<SkywarSeasonReward>();
}

void SkywarSeasonReward::init() {
    _layout = engine::ui::loadLayout(kSkywarSeasonRewardLayout);
    createUiLayer().addWidget(_layout);
    skywarparts::closeOn(*_layout, "ok_btn", CmdName::Skywar_Season_Reward);
    _list = _layout->get<engine::ui::ListView>("listview_item");
}

void SkywarSeasonReward::open() {
    auto& war = model::SkywarManager::getInstance();
    const int section = war.role_info.section_id;
    // The stored section starts at -1, so the first opening with a real section builds the list.
    if (section == _section) return;
    _section = section;
    _list->removeAllItems();
    if (const auto* row = war.getFinalRewardData(section)) {
        auto item = SkywarSeasonItem::create();
        item->setFinalRewardData(*row, false);
        _list->pushBackItem(item);
    }
    // Where the table has no row for the following section, the list ends with the player's own.
    if (const auto* row = war.getFinalRewardData(section + 1)) {
        auto item = SkywarSeasonItem::create();
        item->setFinalRewardData(*row, true);
        _list->pushBackItem(item);
    }
}

std::size_t SkywarSeasonReward::shownItems() const {
    return _list->items().size();
}

}  // namespace screens

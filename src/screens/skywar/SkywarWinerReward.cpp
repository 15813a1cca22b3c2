/*
 * Shows the period rewards of the current sky war session as icons in a grid three across. init
 * must come first, as it builds the grid that open and shownRewards dereference. The icons stay
 * between openings and are rebuilt only when the session id changes.
 */
#include "screens/skywar/SkywarWinerReward.h"

#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "model/skywar/SkywarKeys.h"
#include "model/skywar/SkywarManager.h"
#include "screens/skywar/SkywarParts.h"
#include "widgets/ItemIcon.h"
#include "widgets/list/MultiListView.h"

namespace screens {

namespace {

constexpr char kSkywarWinerLayout[] = "ui/skywar/winer_reward/winer_reward.ExportJson";

}  // namespace

std::shared_ptr<framework::WindowBase> SkywarWinerReward::create() {
    return std::make_shared<SkywarWinerReward>();
}

void SkywarWinerReward::init() {
    _layout = engine::ui::loadLayout(kSkywarWinerLayout);
    createUiLayer().addWidget(_layout);
    skywarparts::closeOn(*_layout, "ok_btn", CmdName::Skywar_Winer_Reward);
    _grid = widgets::MultiListView::create();
    _grid->initRawListView(_layout->get<engine::ui::ListView>("listview_item"));
    _grid->setItemSize({110, 110});
    _grid->setRCChildNum(3);
    _grid->setMargin(-5);
    _grid->setItemInitPos(0, 55);
}

void SkywarWinerReward::open() {
    auto& war = model::SkywarManager::getInstance();
    const int sess = war.sess_info.sess_id;
    // With _sess at -1, a first open for session 7 goes on and stores 7; a second open for 7
    // returns here and keeps its icons.
    if (sess == _sess) return;
    _sess = sess;
    _grid->removeAllChildren();
    const auto* period = war.getPeriodRewardData(sess);
    // Both the record and its reward list may be absent; the grid then stays empty, as it was
    // cleared above.
    if (!period || !period->rewards) return;
    for (const auto& reward : *period->rewards)
        _grid->addItem(skywarparts::rewardIcon(reward));
}

std::size_t SkywarWinerReward::shownRewards() const {
    return _grid->getAllItem().size();
}

}  // namespace screens

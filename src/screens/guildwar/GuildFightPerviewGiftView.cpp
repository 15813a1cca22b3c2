/*
 * Lays out a reward list as a grid of icons in a scroll view. open copies the item ids and
 * quantities, sizes the scroll view, picks the height of the bottom row from the number of items
 * and leaves the showing to the base panel's showIcons; close takes the icons away through
 * clearIcons.
 */
#include "screens/guildwar/GuildFightPerviewGiftView.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "framework/AdaptScrollView.h"
#include "framework/DisplayUtil.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildKeys.h"
#include "screens/guildwar/GuildWarCommon.h"

namespace screens {

namespace {

constexpr char kPerviewGiftLayout[] = "ui/organiz/member/fight/GuildFightPerviewGiftView.ExportJson";
constexpr engine::Size kPerviewGiftList{664, 310};
constexpr float kPerviewGiftRowHeight = 100;
constexpr int kPerviewGiftPerRow = 4;
// Half a pitch, so the columns stand at 83, 249, 415 and 581, and four pitches fill the view's
// width of 664 exactly.
constexpr float kPerviewGiftLeft = 83;
constexpr float kPerviewGiftPitch = 166;
// The bottom row's height: two rows stand in the middle of the view, three and more fill it from the top.
constexpr float kPerviewGiftTwoRowsFoot = 105;
constexpr float kPerviewGiftFoot = 55;

}  // namespace

std::shared_ptr<framework::WindowBase> GuildFightPerviewGiftView::create() {
    return guildwar::disposedWindow<GuildFightPerviewGiftView>();
}

void GuildFightPerviewGiftView::init() {
    build(kPerviewGiftLayout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::Guild_View_PerviewGiftView);
                                                          }});
}

void GuildFightPerviewGiftView::open() {
    const auto params = paramsOr<model::GuildPerviewGiftParams>();
    std::vector<model::ItemManager::GiftContent> items;
    for (const auto& entry : params.reward_list)
        items.push_back({entry.base_id, entry.quantity});
    auto scroll = framework::DisplayUtil::createAdaptScrollView(kPerviewGiftList.width, kPerviewGiftList.height,
                                                                kPerviewGiftRowHeight, 0, kPerviewGiftPerRow);
    scroll->setName("gift_icons");
    // Receives the number of items, not of rows, and at least 2 even for an empty list. The
    // template argument is spelled out because the literal 2 and size() differ in type.
    scroll->setScrollHeight(static_cast<int>(std::max<std::size_t>(2, items.size())));
    _layout->get<engine::ui::Widget>("panel_list")->addChildWidget(scroll);
    // Eight items still count as two rows and start at 105, which puts the rows at 105 and 205,
    // evenly about the middle of the 310 high view; a ninth item moves the bottom row to 55.
    const bool twoRows = items.size() <= 2 * kPerviewGiftPerRow;
    const RewardIconGrid grid{kPerviewGiftLeft, twoRows ? kPerviewGiftTwoRowsFoot : kPerviewGiftFoot,
                              kPerviewGiftPitch};
    // The list is moved away here, so everything that needs its size has to come before this call.
    showIcons(scroll->innerContainer(), grid, std::move(items));
}

void GuildFightPerviewGiftView::close() {
    clearIcons();
}

}  // namespace screens

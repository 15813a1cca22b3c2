/*
 * Draws the page of one level's privileges and the rows of a level's gift. The page is laid out
 * from the top down in one call, with its rich texts and the chest kept between calls for reuse.
 * The gift list is filled in steps: renderVipGift sets the shared list, level and index, and a
 * timer then calls pushGiftRow until the items run out. There is one set of these fields, so a new
 * call replaces a filling still under way.
 */
#include "screens/vip/VipRenderMgr.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "framework/HelperText.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/VipKeys.h"
#include "model/role/CharacterManager.h"
#include "model/vip/VipDataProxy.h"
#include "screens/vip/VipGiftItem.h"
#include "screens/vip/VipText.h"
#include "widgets/rich/ChatHelper.h"

namespace screens {

namespace {

constexpr engine::Size kPageSize{640, 280};
constexpr float kTitleWidth = 500;
constexpr engine::Size kLineSize{650, 40};
constexpr float kFirstLineGap = 8;
constexpr float kLineStep = 30;
constexpr float kLowestLineTop = 30;
constexpr const char* kChestFile = "ui/effects_ui/vipbaoxiang/vipbaoxiang.ExportJson";
constexpr const char* kChestName = "vipbaoxiang";
constexpr engine::Size kGiftRowSize{560, 146};
constexpr float kGiftCellStep = 280;
constexpr int kGiftRowMs = 50;
constexpr const char* kGiftRowToken = "vip_gift_rows";

}  // namespace

void VipRenderMgr::renderVipContent(engine::ui::ScrollView& scrollView, int level) {
    const auto& inner = scrollView.innerContainer();
    const auto panelGift = scrollView.get<engine::ui::Widget>("panel_gift");
    // The old page's texts are detached but live on in _texts; panel_gift stays, as it is needed
    // again below.
    for (const auto& child : scrollView.widgets())
        if (child != panelGift) child->removeFromParent();
    // Back to the base size first, since the page shown before may have grown.
    scrollView.setInnerContainerSize(kPageSize);
    float height = kPageSize.height;

    auto& vip = model::VipDataProxy::getInstance();
    const model::VipLevelVo* record = vip.getVipLevelVoById(level);
    const auto giftButton = panelGift->get<engine::ui::Button>("btn_gift");
    giftButton->setVisible(true);
    // The level travels in the tag and is read at the tap, so the window opens for the page now
    // shown.
    giftButton->setTag(level);
    // The button holds its own callback, so the callback holds no share of the button.
    giftButton->onTap({*this, "gift", [button = giftButton.get()] {
                           framework::WindowCtrl::getInstance().open(CmdName::Vip_Gift_View, {.id = button->tag()});
                       }});

    // The title line, as high as its text needs.
    const std::string titleKey = base::formatText("vip_rtf_level%d_0", level);
    // Keyed by level and line number, 0 being the title. A text is built at its first showing, so
    // a later change of expMax or of a privilege does not reach a cached one until destoryInstance
    // empties the map.
    auto& title = _texts[titleKey];
    if (!title) {
        const std::string text = base::formatText("When VIP EXP reaches %d you can enjoy the benefits of lv. %d",
                                                  record ? record->expMax : 0, level);
        const auto size = framework::Helper::makeStrSize(text, kTitleWidth);
        title = widgets::ChatHelper::createRtf({framework::RtfText{.txt = text}}, kTitleWidth,
                                               static_cast<float>(size.height), {0, 1});
        title->setName("vip_title");
    }
    title->setPosition(0, height);
    inner->addChild(title);

    // The privilege lines, each 30 below the one before.
    float top = height - title->contentSize().height - kFirstLineGap;
    std::vector<std::shared_ptr<engine::ui::RichText>> lines;
    if (record != nullptr) {
        for (std::size_t i = 0; i < record->viewPrivilegeTbl.size(); ++i) {
            const std::string key = base::formatText("vip_rtf_level%d_%d", level, static_cast<int>(i + 1));
            auto& line = _texts[key];
            if (!line) {
                line = widgets::ChatHelper::createRtf(VipText::elementsOf(record->viewPrivilegeTbl[i]), kLineSize.width,
                                                      kLineSize.height, {0, 1});
                line->setName("vip_line");
            }
            // The first line keeps the starting height. Under a title 30 high, that is 280 - 30 -
            // 8 = 242, then 212, 182 and so on.
            if (i > 0) top -= kLineStep;
            line->setPosition(0, top);
            inner->addChild(line);
            lines.push_back(line);
        }
    }

    const bool claimed = record != nullptr && record->status == model::VipGiftStatus::HasGet;
    panelGift->get<engine::ui::Widget>("img_hasget")->setVisible(claimed);
    const int playerLevel = model::CharacterManager::getInstance().getBaseData().getVipLv();
    // Not the opposite of claimed: a level that the player has not reached is neither, and shows
    // the plain button.
    const bool claimable = record != nullptr && playerLevel >= level && record->status == model::VipGiftStatus::Ok;
    if (claimable) {
        // A chest still standing from another claimable page is used again, not loaded twice.
        if (!_chest) {
            _chest = framework::AnimateManager::getInstance().getArmature(kChestFile, kChestName);
            if (_chest) {
                _chest->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
                _chest->setPosition(giftButton->position().x, giftButton->position().y - 40);
                panelGift->addChild(_chest);
            }
        }
        giftButton->setOpacity(0);
    } else {
        if (_chest) {
            _chest->removeFromParent();
            _chest.reset();
            framework::AnimateManager::getInstance().clear(kChestFile);
        }
        giftButton->setOpacity(255);
    }

    // A last line too low to read grows the page upwards until it stands 30 above the bottom.
    if (!lines.empty() && lines.back()->position().y < kLowestLineTop) {
        // With a title 30 high, nine lines put the last at 242 - 240 = 2: grow is 28, the page
        // becomes 308 high, and each child moves up by 28, which keeps the gaps between them.
        const float grow = kLowestLineTop - lines.back()->position().y;
        height += grow;
        scrollView.setInnerContainerSize({kPageSize.width, height});
        for (const auto& child : inner->children()) {
            const auto at = child->position();
            child->setPosition(at.x, at.y + grow);
        }
    }
    scrollView.jumpToTop();
}

void VipRenderMgr::renderVipGift(const std::shared_ptr<engine::ui::ListView>& listView, int level) {
    listView->removeAllItems();
    _giftList = listView;
    _giftLevel = level;
    _nextGiftItem = 0;
    auto& timers = framework::TimerManager::getInstance();
    // Without this, the timer of an unfinished filling would go on beside the new one and push
    // extra rows.
    timers.removeTimerWithToken(kGiftRowToken);
    const base::Callback<void()> step{*this, "giftRow", [this] { pushGiftRow(); }};
    pushGiftRow();
    // pushGiftRow clears _giftList when the first row was also the last, and then no timer is
    // needed.
    if (_giftList) timers.addTimer(kGiftRowMs, step, true, kGiftRowToken);
}

void VipRenderMgr::pushGiftRow() {
    if (!_giftList) {
        framework::TimerManager::getInstance().removeTimerWithToken(kGiftRowToken);
        return;
    }
    // Looked up anew at each step, so no pointer to the record is kept between timer ticks. No
    // record or no gift means no items: one empty row, then the end.
    const model::VipLevelVo* record = model::VipDataProxy::getInstance().getVipLevelVoById(_giftLevel);
    static const std::vector<model::VipGiftItemVo> kNone;
    const auto& items = record && record->giftVo ? record->giftVo->giftItemTbl : kNone;
    auto row = engine::ui::Layout::create();
    int cells = 0;
    while (cells < model::VipCfg::LISTGOODS_ROW && _nextGiftItem < items.size()) {
        const auto& item = items[_nextGiftItem++];
        auto cell = VipGiftItem::create(item);
        cell->setPosition(static_cast<float>(cells) * kGiftCellStep, 0);
        row->addChild(cell);
        ++cells;
    }
    // The step that runs out stops the rows, and still pushes its own, which may be empty and of no size.
    const bool last = cells < model::VipCfg::LISTGOODS_ROW;
    // In rows of two, three items make 2 + 1 and stop at the second step; four make 2 + 2 and need
    // a third, empty row to find the end.
    row->setContentSize(cells > 0 ? kGiftRowSize : engine::Size{0, 0});
    _giftList->pushBackItem(row);
    if (last) {
        framework::TimerManager::getInstance().removeTimerWithToken(kGiftRowToken);
        _giftList.reset();
    }
}

void VipRenderMgr::destoryInstance() {
    // Texts are built anew at the next page. A row timer still running ends itself, as pushGiftRow
    // finds no list and removes it.
    _texts.clear();
    _chest.reset();
    _giftList.reset();
}

}  // namespace screens

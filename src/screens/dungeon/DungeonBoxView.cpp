/*
 * Fills one chest window from the four values passed at opening and carries out its claim. open()
 * hands the parameters to update(), which draws the texts and rewards and keeps the values for the
 * button. A claim only sends a request through the dungeon manager; the window stays up until a
 * notification arrives. DUNGEON_CB_CLOSE_BOX closes it and finishes the guide step, while
 * DUNGEON_BOX_REFUSED just enables the close button.
 */
#include "screens/dungeon/DungeonBoxView.h"

#include <cstddef>
#include <string>

#include "common/tables/Cells.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Notifier.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guide/GuideStepReport.h"
#include "model/item/ItemManager.h"
#include "model/item/ItemModel.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace screens {

namespace {

constexpr char kLayout[] = "dungeon/dungeon_box.ExportJson";
constexpr int kGoldId = 50002;
constexpr int kDiamondId = 50003;
constexpr float kRewardGap = 160;
constexpr float kNameBelow = 70;
constexpr float kNameSize = 18;
// The two refusal titles are longer than "Claim": the button widens for them.
constexpr float kShortWidth = 170;
constexpr float kLongWidth = 250;
constexpr float kButtonHeight = 56;
constexpr int kClaimGuideStep = 10603;

}  // namespace

std::shared_ptr<framework::WindowBase> DungeonBoxView::create() {
    return std::make_shared<DungeonBoxView>();
}

void DungeonBoxView::init() {
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _title = _layout->get<engine::ui::Label>("lab_title");
    _ok = _layout->get<engine::ui::Button>("btn_ok");
    _close = _layout->get<engine::ui::Button>("btn_close");
    _anchor = _layout->get<engine::ui::Widget>("p_1");
    _box = _layout->get<engine::ui::ImageView>("img_box");
    _ok->onTap({*this, "ok", [this] { onButton(); }});
    _close->onTap({*this, "close", [this] { addCloseAnim(); }});
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::DUNGEON_CB_CLOSE_BOX, {this, &DungeonBoxView::onClosed});
    bus.regist(CmdName::DUNGEON_BOX_REFUSED, {this, &DungeonBoxView::onRefused});
    _guide.answer("dungeon_boxbtn1", _ok);
}

void DungeonBoxView::open() {
    update(paramsOr<model::DungeonBoxParams>());
    addOpenAnim();
}

void DungeonBoxView::update(const model::DungeonBoxParams& params) {
    _params = params;
    const bool perfect = params.boxType == model::DungeonBoxType::Perfect;
    _title->setText(perfect ? "Allstar Prize" : "Prizes");
    _box->loadTexture(perfect ? "dg_box_gold.png" : "dg_box_purple.png");
    // Each rendering starts with the close button off and only onRefused() turns it on, so a
    // refusal for an earlier chest does not carry over.
    _close->setEnabled(false);
    _ok->setTitleText(params.canClaim ? "Claim" : (perfect ? "3 stars to claim" : "Claim after clearing"));
    _ok->setContentSize({params.canClaim ? kShortWidth : kLongWidth, kButtonHeight});

    // The old icons and labels leave the layout before the list that remembers them is emptied;
    // otherwise a second update() would draw over them.
    for (const auto& node : _rewards)
        node->removeFromParent();
    _rewards.clear();
    const auto reward =
        model::DungeonManager::getInstance().getDungeonBoxReward(params.diff, params.chapter, params.boxType);
    // A chest without a row holds nothing to show: the window shows its title and button alone.
    if (!reward) return;
    const engine::Vec2 start = _anchor->position();
    const auto place = [&](int baseId, int count, const std::string& name) {
        // Each reward shown holds an icon and its name.
        const std::size_t index = _rewards.size() / 2;
        // With nothing placed the index is 0 and x is start.x; after one reward the list holds 2
        // nodes, so the index is 1 and x is start.x + 160.
        const float x = start.x + kRewardGap * static_cast<float>(index);
        auto icon = widgets::ItemIcon::create();
        icon->setBaseId(baseId);
        icon->setItemNum(count);
        icon->setPosition(x, start.y);
        _layout->addChildWidget(icon);
        auto label = engine::ui::Label::create(name, widgets::outlinedText(kNameSize, {0xfb, 0xf1, 0xa0}));
        label->setPosition(x, start.y - kNameBelow);
        _layout->addChildWidget(label);
        _rewards.push_back(icon);
        _rewards.push_back(label);
    };
    if (!reward->goods.empty()) {
        // The text reads as "id,count": "1200,5" gives id 1200 and count 5. Without a comma the
        // whole text is the id and the count is 1. An id that is no number becomes 0, a count that
        // is no number becomes 1.
        const auto comma = reward->goods.find(',');
        const int baseId = common::tables::toNumber(reward->goods.substr(0, comma)).value_or(0);
        const int count =
            comma == std::string::npos ? 1 : common::tables::toNumber(reward->goods.substr(comma + 1)).value_or(1);
        const auto* model = model::ItemManager::getInstance().getItemModelByBaseId(baseId);
        place(baseId, count, model ? model->name : std::string());
    }
    // At most one currency is drawn: a row with both coin and diamond shows the gold alone.
    // Without goods it takes the first place, at the anchor.
    if (reward->coin != 0)
        place(kGoldId, reward->coin, "Gold");
    else if (reward->diamond != 0)
        place(kDiamondId, reward->diamond, "Diamond");
}

// Reads the values kept by update(), so the claim names the very chest on show.
void DungeonBoxView::onButton() {
    if (_params.canClaim)
        model::DungeonManager::getInstance().requestDungeonBox(_params.diff, _params.chapter, _params.boxType);
    else
        addCloseAnim();
}

void DungeonBoxView::onClosed() {
    addCloseAnim();
    model::guide::finishStep("click_boxbtn1", {kClaimGuideStep});
}

void DungeonBoxView::onRefused() {
    // The claim button would only claim again: the close button lets the player leave.
    _close->setEnabled(true);
}

}  // namespace screens

/*
 * Turns the sign-in model into a picture and a touch into an action. renderSignItemNew sizes the
 * scroll view, works out the cell corners and spreads each day's pictures over named layers; it
 * also writes the corner into the model's day, which is what checkTouch later searches, so drawing
 * has to come before hit-testing. touchDay then picks the window to open from the day's status and
 * the VIP level. renderSignItem draws the same days as SignGoodsItem cells kept in dic, and both
 * renderers share fixPosArr and the static helpers.
 */
#include "screens/sign/SignRenderMgr.h"

#include "screens/sign/SignGoodsItem.h"

#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutCache.h"
#include "framework/AdaptScrollView.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/VipKeys.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterDataProxy.h"
#include "model/sign/SignCfg.h"
#include "model/sign/SignDataProxy.h"
#include "model/sign/SignKeys.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

namespace Status = model::SignStatus;

// The layers are created and added in this order, the frames first and the claimed stamp last. The
// first name also serves as the test of whether a scroll view has been drawn into before.
constexpr const char* kSignLayers[] = {"sign_bg",  "item_bg",    "item_icon",     "item_border",    "item_label",
                                       "item_vip", "item_vipbg", "sign_finishbg", "sign_finishFlag"};
constexpr engine::Insets kSignFrameInsets{30, 30, 20, 20};
constexpr engine::Size kSignFrameSize{132, 132};
constexpr engine::Size kSignVeilSize{133, 133};
constexpr engine::Vec2 kSignCentre{70, 70};
constexpr engine::Vec2 kSignCount{112, 25};
constexpr engine::Vec2 kSignBadge{55, 88};
constexpr engine::Vec2 kSignV{17, 75};
constexpr engine::Vec2 kSignVipDigits{30, 90};
constexpr engine::Vec2 kSignMultDigits{56, 115};
constexpr engine::Vec2 kSignTimes{44, 103};
constexpr engine::Vec2 kSignStamp{102, 94};
// A claimed day's item still shows through its veil.
constexpr std::uint8_t kSignVeilOpacity = 170;
constexpr char kSignGridLayout[] = "sign/SignGrid.ExportJson";
constexpr int kCellTagBase = 1000;
constexpr int kCellZ = 5;

int signVip() {
    return model::CharacterDataProxy::getInstance().getVipLev();
}

std::shared_ptr<engine::Sprite> signSprite(const std::string& frame, engine::Vec2 at, float rotation = 0) {
    auto sprite = engine::Sprite::createWithFrame(frame);
    sprite->setAnchorPoint({0.5F, 0.5F});
    sprite->setPosition(at);
    sprite->setRotation(rotation);
    return sprite;
}

std::shared_ptr<engine::Node> signBatchFor(const char* frame) {
    auto found = engine::Director::getInstance().spriteFrames().get(frame);
    return std::make_shared<engine::SpriteBatch>(found ? found->texture : nullptr);
}

// The first frame of the sheet that a batch draws from, so that the batch knows its texture.
const char* signBatchFrame(const std::string& name) {
    if (name == "item_icon") return "item_10000.png";
    if (name == "item_vip" || name == "sign_finishFlag") return "sign_finish.png";
    return "quality_bg_1.png";
}

// The other four layers hold nine-slices, labels, digits or effects, which are not plain sprites
// from one sheet, so they become ordinary layouts. A name added here also needs a fitting frame in
// signBatchFrame, whose fallback is the quality sheet.
bool signIsBatch(const std::string& name) {
    return name == "item_bg" || name == "item_icon" || name == "item_border" || name == "item_vip" ||
           name == "sign_finishFlag";
}

}  // namespace

// Loaded once, as the template that SignGoodsItem::create clones for each new cell.
SignRenderMgr::SignRenderMgr() {
    widgetGrid = engine::ui::loadLayout(kSignGridLayout);
}

// Looks at direct children only. A null result tells renderSignItemNew that the layer has still to
// be made.
std::shared_ptr<engine::Node> SignRenderMgr::layer(framework::AdaptScrollView& scroll, const std::string& name) const {
    for (const auto& child : scroll.innerContainer()->children())
        if (child->name() == name) return child;
    return nullptr;
}

// Corners are stored in day order, left to right from the top row. As y grows upwards, the top row
// gets the greatest y: with 31 days and so 7 rows, day 1 is at (0, 840), day 7 at (140, 700) and
// day 31 at (0, 0).
void SignRenderMgr::createFixPosArr(int rows) {
    fixPosArr.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kPerRow; ++c)
            fixPosArr.push_back({kPitch * static_cast<float>(c), kPitch * static_cast<float>(rows - 1 - r)});
}

void SignRenderMgr::renderSignItemNew(framework::AdaptScrollView& scroll) {
    auto& days = model::SignDataProxy::getInstance().getRewardVoList();
    const int n = static_cast<int>(days.size());
    scroll.setScrollHeight(n);
    // Rounds up to whole rows: 30 days give (30 + 4) / 5 = 6 and 31 days give 7.
    createFixPosArr((n + kPerRow - 1) / kPerRow);
    std::map<std::string, std::shared_ptr<engine::Node>> layers;
    // A grid drawn for the first time starts at its first row.
    if (!layer(scroll, kSignLayers[0])) scroll.jumpToTop();
    for (const char* name : kSignLayers) {
        auto found = layer(scroll, name);
        if (!found) {
            found = signIsBatch(name) ? signBatchFor(signBatchFrame(name))
                                      : std::static_pointer_cast<engine::Node>(engine::ui::Layout::create());
            found->setName(name);
            found->setContentSize(scroll.innerContainer()->contentSize());
            scroll.innerContainer()->addChild(found);
        }
        // Emptied before the days are drawn, or a second drawing would pile up on the first.
        found->removeAllChildren();
        layers[name] = found;
    }
    auto& items = model::ItemManager::getInstance();
    auto& animate = framework::AnimateManager::getInstance();
    for (auto& [id, day] : days) {
        // Ids count from 1. An id of 0 becomes a huge unsigned index, so the one test below drops
        // it along with ids past the last slot; such a day is not drawn and gets no corner here.
        const auto index = static_cast<std::size_t>(id - 1);
        if (index >= fixPosArr.size()) continue;
        const auto corner = fixPosArr[index];
        // Kept in the model because checkTouch reads them there. The loop holds each day by
        // reference, so this writes to the stored day and not to a copy.
        day.posX = corner.x;
        day.posY = corner.y;
        const engine::Vec2 origin{corner.x, corner.y};
        // The layers are common to all days, so an offset within a cell has to be shifted by the
        // cell's corner: for a corner of (140, 700) the centre (70, 70) lands at (210, 770).
        const auto at = [&origin](engine::Vec2 offset) {
            return engine::Vec2{origin.x + offset.x, origin.y + offset.y};
        };
        // A day whose item the tables lack is drawn without one, so that the rest of the month still shows.
        if (const auto* item = items.getItemModelByBaseId(day.baseId)) {
            layers["item_bg"]->addChild(
                signSprite(base::formatText("quality_bg_%d.png", item->quality), at(kSignCentre)));
            layers["item_icon"]->addChild(signSprite(base::formatText("item_%d.png", item->icon_id), at(kSignCentre)));
            layers["item_border"]->addChild(
                signSprite(base::formatText("quality_border_%d.png", item->quality), at(kSignCentre)));
            if (const auto count = model::ItemHelper::makeItemNumDesc(day.num, item); !count.empty()) {
                engine::ui::TextLook look;
                look.size = 20;
                const auto yellow = model::ItemHelper::colors::yellow;
                look.color = {yellow.r, yellow.g, yellow.b, 0xff};
                look.outline = engine::Color4{0x1b, 0x12, 0x20, 0xff};
                look.outlineWidth = 2;
                auto label = engine::ui::Label::create(count, look);
                // Anchored at its right end, so that a longer count grows to the left from x 112
                // and not towards the next cell.
                label->setAnchorPoint({1, 0});
                label->setPosition(at(kSignCount));
                layers["item_label"]->addChild(label);
            }
        }
        if (day.vip > 0) {
            layers["item_vip"]->addChild(signSprite(base::formatText("sign_vip%d.png", day.mult), at(kSignBadge)));
            layers["item_vip"]->addChild(signSprite("sgin_v.png", at(kSignV), SignRenderMgr::kTilt));
            layers["item_vip"]->addChild(signSprite("mult_x.png", at(kSignTimes), SignRenderMgr::kTilt));
            // The digits come from strips of their own and not from the badge's sheet, so they go
            // into a plain layer. The level at 5 lies over the multiplier at 4.
            layers["item_vipbg"]->addChild(vipDigits(day.vip, at(kSignVipDigits)), 5);
            layers["item_vipbg"]->addChild(multDigits(day.mult, at(kSignMultDigits)), 4);
        }
        std::string frame = "bg_2.png";
        float scale = 1;
        bool open = false;
        // The branches stand in order of precedence. A claimed day keeps bg_2.png and adds the
        // veil and the stamp. claimable comes before the bare GET_BASE test, which leaves bg_4.png
        // for GET_BASE days whose VIP level the player has not reached.
        if (day.status == Status::FINISH_GET) {
            auto veil = engine::NineSlice::createWithFrame("bg_6.png", kSignFrameInsets);
            veil->setContentSize(kSignVeilSize);
            veil->setAnchorPoint({0.5F, 0.5F});
            veil->setOpacity(kSignVeilOpacity);
            veil->setPosition(at(kSignCentre));
            layers["sign_finishbg"]->addChild(veil);
            layers["sign_finishFlag"]->addChild(signSprite("sign_finish.png", at(kSignStamp)));
        } else if (claimable(day)) {
            frame = "bg_10.png";
            scale = kChosenScale;
            open = true;
        } else if (day.status == Status::GET_BASE) {
            frame = "bg_4.png";
        }
        auto box = engine::NineSlice::createWithFrame(frame, kSignFrameInsets);
        box->setContentSize(kSignFrameSize);
        box->setAnchorPoint({0.5F, 0.5F});
        box->setPosition(at(kSignCentre));
        // The claimable frame grows about its centre to 132 * 1.1 = 145.2, so it reaches 2.6 past
        // each side of its 140 cell.
        box->setScale(scale);
        box->setName(base::formatText("sign_day_%d", id));
        layers["sign_bg"]->addChild(box);
        if (open) {
            if (auto effect = animate.getArmature(kEffectFile, kEffectName)) {
                effect->setScale(kEffectScale);
                effect->setPosition(at(kSignCentre));
                layers["sign_bg"]->addChild(effect, 1);
                effect->getAnimation().play("Animation1", 0, engine::Loop::Forever);
            }
        }
    }
}

// The point is in the coordinates of the grid's content, with the scroll already taken out. Edges
// count as inside, and squares of 133 on a pitch of 140 leave strips that belong to no day: x 135
// misses, while x 140 is in the second column. A day without a corner has not been drawn and is
// passed over.
std::optional<int> SignRenderMgr::checkTouch(engine::Vec2 point) const {
    for (const auto& [id, day] : model::SignDataProxy::getInstance().rewardVoList) {
        if (!day.posX || !day.posY) continue;
        if (point.x >= *day.posX && point.x <= *day.posX + kHitSide && point.y >= *day.posY &&
            point.y <= *day.posY + kHitSide)
            return id;
    }
    return std::nullopt;
}

// The VIP level matters only at GET_BASE: a day that asks for VIP 3 is claimable at level 3 and
// not at level 2. At OK the level is not looked at.
bool SignRenderMgr::claimable(const model::SignRewardVo& day) {
    return day.status == Status::OK || (day.status == Status::GET_BASE && signVip() >= day.vip);
}

std::shared_ptr<engine::ui::DigitLabel> SignRenderMgr::vipDigits(int vip, engine::Vec2 at) {
    auto digits = engine::ui::DigitLabel::create(std::to_string(vip), "ui/digit/sign_num.png", {12, 19}, U'0');
    digits->setPosition(at);
    digits->setRotation(kTilt);
    return digits;
}

// This strip starts at the digit 2, where the VIP strip starts at 0, and its digits are 15 wide
// instead of 12, so neither picture can stand in for the other.
std::shared_ptr<engine::ui::DigitLabel> SignRenderMgr::multDigits(int mult, engine::Vec2 at) {
    auto digits = engine::ui::DigitLabel::create(std::to_string(mult), "ui/digit/mult_num.png", {15, 19}, U'2');
    digits->setPosition(at);
    digits->setRotation(kTilt);
    return digits;
}

// An id the model does not know does nothing. Because claimable is tested first, reaching the
// second branch means that the VIP level falls short; the message box names the level needed and
// its button leads to the VIP window.
void SignRenderMgr::touchDay(int id) {
    const auto* day = model::SignDataProxy::getInstance().getRewardVoById(id);
    if (!day) return;
    auto& windows = framework::WindowCtrl::getInstance();
    if (claimable(*day)) {
        windows.open(CmdName::Sign_View_RewardInfo, {.id = id});
    } else if (day->status == Status::GET_BASE) {
        windows.open(
            CmdName::Comm_MsgBox,
            {.txt = base::formatText(std::string(model::SignCfg::UpLevelVipTip).c_str(), day->vip),
             .okFunc = {SignRenderMgr::getInstance(), "vip",
                        [] { framework::WindowCtrl::getInstance().open(CmdName::Vip_View, model::VipViewParams{}); }},
             .okBtnName = std::string("View")});
    } else {
        windows.open(CmdName::Sign_View_GoodsInfo, {.id = id});
    }
}

// Queues one step a day on the container instead of building the grid at once. dic keeps the
// cells, so emptying the container does not destroy them, and only a day without an entry waits
// first: a first run over 31 days queues 31 delays of 0.2, a later one with all cells cached none.
void SignRenderMgr::renderSignItem(engine::ui::Widget& container) {
    container.removeAllChildren();
    // Ends the steps an earlier call may have left queued, which would otherwise go on adding
    // cells during the new run.
    container.stopAllActions();
    auto& days = model::SignDataProxy::getInstance().getRewardVoList();
    createFixPosArr((static_cast<int>(days.size()) + kPerRow - 1) / kPerRow);
    std::vector<engine::ActionPtr> steps;
    // Held weakly because the steps run later, when the container may be gone.
    std::weak_ptr<engine::ui::Widget> into = std::dynamic_pointer_cast<engine::ui::Widget>(container.shared());
    for (const auto& [id, day] : days) {
        const std::string key = base::formatText("sign_%d", id);
        if (!dic.contains(key)) steps.push_back(engine::action::delay(0.2));
        steps.push_back(engine::action::call([this, key, into, dayId = id] {
            auto target = into.lock();
            // The day is looked up again as the step runs, since the model may have changed after
            // queueing. The return has to come before dic[key], which inserts an empty entry for a
            // missing key and would make the next run count the day as cached.
            const auto* vo = model::SignDataProxy::getInstance().getRewardVoById(dayId);
            if (!target || !vo) return;
            auto cell = std::dynamic_pointer_cast<SignGoodsItem>(dic[key]);
            if (cell) {
                cell->update(*vo);
            } else {
                cell = SignGoodsItem::create(*vo, *widgetGrid);
                const auto index = static_cast<std::size_t>(dayId - 1);
                if (index < fixPosArr.size()) cell->setPosition(fixPosArr[index].x, fixPosArr[index].y);
                dic[key] = cell;
            }
            // A cached cell may still have a parent from an earlier run and has to leave it before
            // it is added here.
            cell->removeFromParent();
            cell->setTag(kCellTagBase + dayId);
            target->addChildWidget(cell);
            cell->setLocalZOrder(kCellZ);
        }));
    }
    if (!steps.empty()) container.runAction(engine::action::sequence(std::move(steps)));
}

}  // namespace screens

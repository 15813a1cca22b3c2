/*
 * Builds the reward rows from their templates and keeps their look in step with the player's
 * progress. The create() functions go through one shared set-up, init(), which copies the
 * template, wires the claim button and lays out the title and reward icons; a kind then adds what
 * is its own, such as a badge or cost icons. update() looks the entry up in the data proxy,
 * compares its progress with the row's record and chooses the look and the glow. A tap on the
 * button ends in the kind's onClaim(), which sends a request but leaves the row as it is, so a new
 * look waits for the next update().
 */
#include "screens/festival/FestivalItems.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/Alert.h"
#include "framework/StrokeLabel.h"
#include "framework/effect/AnimateManager.h"
#include "model/festival/FestivalDataProxy.h"
#include "model/festival/FestivalNetTask.h"
#include "model/item/ItemManager.h"
#include "model/item/ItemModel.h"
#include "screens/festival/FestivalTemplates.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

constexpr float kFestivalIconScale = 0.7F;
constexpr float kFestivalIconX = 53;
// Distance from one icon's x to the next: from 53, the second icon is at 128 and the third at 203.
constexpr float kFestivalIconGap = 75;
constexpr float kFestivalIconY = 47;
// The exchange row: what it takes from the left, then the arrow, then what it gives.
constexpr float kFestivalExchangeArrowGap = 47;
// Measured, like the arrow's gap, from the last cost icon: with that icon at 53, the arrow is at
// 100 and the first reward at 150.
constexpr float kFestivalExchangeRewardGap = 97;
constexpr engine::Vec2 kFestivalTitleAt{18, 116};
constexpr float kFestivalTitleSize = 22;
constexpr char kFestivalGlowFile[] = "ui/effects_ui/UI_jianglilingqu/UI_jianglilingqu.ExportJson";
constexpr char kFestivalGlowName[] = "UI_jianglilingqu";
constexpr float kFestivalGlowScale = 1.2F;
// Offset from the middle of the button: on a button of 100 by 40 the glow sits at (42, 25).
constexpr engine::Vec2 kFestivalGlowAt{-8, 5};
constexpr char kFestivalFocusFile[] = "ui/effects_ui/guizhongwuping/guizhongwuping.ExportJson";
constexpr char kFestivalFocusName[] = "guizhongwuping";
constexpr char kFestivalBadge[] = "reward_circle.png";
constexpr float kFestivalBadgeInset = 6;
constexpr float kFestivalBadgeFont = 22;
constexpr int kFestivalBadgeZ = 3;

// Gives null when the record is of another kind, so callers test the result before they read the
// kind's own fields. The pointer is borrowed: it is good only while the record is held elsewhere,
// as a row does through rewardVo.
template <class Record>
const Record* festivalRecord(const model::FestivalRewardPtr& record) {
    return dynamic_cast<const Record*>(record.get());
}

bool festivalHas(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// init() runs after the row is constructed and owned by a shared_ptr, not from a constructor.
// rewardX moves the reward icons to the right for a row that puts something before them.
template <class Row>
std::shared_ptr<Row> festivalRow(const model::FestivalRewardPtr& record, const model::FestivalMenuVo& entry,
                                 const engine::ui::Widget& rowTemplate, float rewardX = kFestivalIconX) {
    auto row = std::make_shared<Row>();
    row->init(record, entry, rowTemplate, rewardX);
    return row;
}

}  // namespace

// Call once per row: a second call would add another copy of the template, another title and more
// icons to those already there.
void FestivalRowItem::init(const model::FestivalRewardPtr& record, const model::FestivalMenuVo& entry,
                           const engine::ui::Widget& rowTemplate, float rewardX) {
    rewardVo = record;
    // Only the id is kept, and entry() looks it up again at each use, so the row holds no pointer
    // into the proxy's data.
    menuVo = entry.id;
    _content = rowTemplate.clone();
    // The copy is shown and moved to the row's origin whatever the template's own visibility and
    // position are.
    _content->setVisible(true);
    _content->setPosition(0, 0);
    setContentSize(_content->contentSize());
    addChildWidget(_content);
    // The button and the mark are optional: find() leaves null for a template without them, and
    // the later code tests both before use.
    btnOk = _content->find<engine::ui::Button>("btn_ok");
    imgHasget = _content->find<engine::ui::ImageView>("img_hasget");
    // onClaim() is virtual, so this one wiring serves all kinds; a kind that doesn't override it
    // does nothing on a tap.
    if (btnOk) btnOk->onTap({*this, "claim", [this] { onClaim(); }});
    engine::ui::TextLook look;
    look.font = "body";
    look.size = kFestivalTitleSize;
    labTitle =
        framework::Utils::createStrokeLabel(engine::ui::Label::create(record->title, look), 1, {0x1b, 0x12, 0x20});
    labTitle->setName("lab_title");
    // Anchored at the left edge and half the height, so a longer title grows to the right from x
    // 18 and stays centred on y 116.
    labTitle->setAnchorPoint({0, 0.5F});
    labTitle->setPosition(kFestivalTitleAt);
    addChildWidget(labTitle);
    float x = rewardX;
    for (const auto& reward : record->rewardList) {
        _icons.push_back(addIcon(reward, x));
        x += kFestivalIconGap;
    }
}

// Adds the icon to the row but to neither icon list; the caller files it, which keeps the exchange
// row's cost icons out of icons().
std::shared_ptr<widgets::ItemIcon> FestivalRowItem::addIcon(const model::RewardEntry& reward, float x) {
    auto icon = widgets::ItemIcon::create();
    icon->setBaseId(reward.base_id);
    icon->setItemNum(reward.num);
    icon->setScale(kFestivalIconScale);
    icon->setPosition(x, kFestivalIconY);
    // The tag carries the item's base id to onIconTouch(), which has no other way to tell which
    // item was touched.
    icon->getClickImg()->setTag(reward.base_id);
    icon->setTouchEvent({this, &FestivalRowItem::onIconTouch});
    // The highlight is optional: without its armature the icon is shown plain. kFocusTag marks the
    // effect so that it can be told from the icon's other children.
    if (reward.focus == 1) {
        if (auto glow = framework::AnimateManager::getInstance().getArmature(kFestivalFocusFile, kFestivalFocusName)) {
            glow->setTag(kFocusTag);
            icon->addChild(glow, 1);
            glow->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
        }
    }
    addChildWidget(icon);
    return icon;
}

// The panel is up between Began and the end of the touch. Cancelled must hide it as well, or a
// touch that is taken away would leave it on the screen; other event types change nothing.
void FestivalRowItem::onIconTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began)
        widgets::ItemInfoPanel::show(widget.tag());
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        widgets::ItemInfoPanel::hide();
}

// Can be null when the proxy doesn't know the id, so callers check it at each use.
model::FestivalMenuVo* FestivalRowItem::entry() const {
    return model::FestivalDataProxy::getInstance().getMenuItemVoById(menuVo);
}

// The mark and the hidden button go together, as isClaimed() tests both. The glow is taken off
// too, which also removes the badge.
void FestivalRowItem::showClaimed() {
    if (btnOk) {
        btnOk->setVisible(false);
        btnOk->setTouchEnabled(false);
    }
    if (imgHasget) imgHasget->setVisible(true);
    setBtnEffect(false);
}

// Leaves the glow alone: showing the button says nothing about whether the reward is earned, so
// update() settles the glow in a step of its own.
void FestivalRowItem::showClaimable() {
    if (btnOk) {
        btnOk->setVisible(true);
        btnOk->setTouchEnabled(true);
    }
    if (imgHasget) imgHasget->setVisible(false);
}

// Read from the widgets, not from the progress, so it tells what the last update() showed. A row
// that lacks the button or the mark never counts as claimed.
bool FestivalRowItem::isClaimed() const {
    return imgHasget && imgHasget->isVisible() && btnOk && !btnOk->isVisible();
}

std::string FestivalRowItem::badgeText() const {
    return _badgeCount ? _badgeCount->text() : "";
}

// Can be repeated with the same value: a second "on" keeps the glow and badge that are there and
// only sets the count, and a second "off" finds nothing to remove. count matters only on rows with
// _withBadge.
void FestivalRowItem::setBtnEffect(bool on, int count) {
    if (!btnOk) return;
    if (!on) {
        // The armature file is released only when this row holds a glow, so one release answers
        // one successful getArmature(). The glow is stopped, detached and let go before that.
        if (btn_effect) {
            btn_effect->getAnimation().stop();
            btn_effect->removeFromParent();
            btn_effect.reset();
            framework::AnimateManager::getInstance().releaseArmature(kFestivalGlowFile);
        }
        // Tested apart from the glow, since the badge is made even when the glow's armature could
        // not be had. The count label is the badge's child and goes with it.
        if (_badge) {
            _badge->removeFromParent();
            _badge.reset();
            _badgeCount.reset();
        }
        return;
    }
    const auto size = btnOk->contentSize();
    if (!btn_effect) {
        btn_effect = framework::AnimateManager::getInstance().getArmature(kFestivalGlowFile, kFestivalGlowName);
        if (btn_effect) {
            btn_effect->setScale(kFestivalGlowScale);
            btn_effect->setPosition(size.width / 2 + kFestivalGlowAt.x, size.height / 2 + kFestivalGlowAt.y);
            // The order -1 keeps the glow below the badge, which is added to the same button at 3.
            btnOk->addChild(btn_effect, -1);
            btn_effect->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
        }
    }
    if (!_withBadge) return;
    if (!_badge) {
        _badge = engine::ui::ImageView::create(kFestivalBadge);
        _badge->setName("img_badge");
        // Set in by 6 from the button's far corner: on a button of 100 by 40 the badge is at (94,
        // 34).
        _badge->setPosition(size.width - kFestivalBadgeInset, size.height - kFestivalBadgeInset);
        btnOk->addChild(_badge, kFestivalBadgeZ);
        engine::ui::TextLook look;
        look.font = "body";
        look.size = kFestivalBadgeFont;
        look.color = {0xff, 0xff, 0xff, 0xff};
        _badgeCount = engine::ui::Label::create("", look);
        _badgeCount->setName("lab_badge");
        const auto badgeSize = _badge->contentSize();
        _badgeCount->setPosition(badgeSize.width / 2, badgeSize.height / 2);
        _badge->addChild(_badgeCount);
    }
    // Set at every "on" call, also for a badge that already exists, because the count can change
    // while the glow stays.
    _badgeCount->setText(std::to_string(count));
}

// --- the rows ---------------------------------------------------------------------------------------------------

std::shared_ptr<FestivalFirstchargeItem> FestivalFirstchargeItem::create(const model::FestivalRewardPtr& record,
                                                                         const model::FestivalMenuVo& entry) {
    return festivalRow<FestivalFirstchargeItem>(record, entry, FestivalTemplates::getInstance().getWidgetLoginItem());
}

void FestivalFirstchargeItem::update() {
    // Off first, so that the paths below only have to turn the glow on, for state 1.
    setBtnEffect(false);
    const auto* vo = entry();
    // 2 shows the reward as claimed and 1 lights the button; 0, also used when the entry is
    // missing, leaves the button plain.
    const int state = vo ? vo->rewardInfos.is_charge : 0;
    if (state == 2) {
        showClaimed();
        return;
    }
    showClaimable();
    if (state == 1) setBtnEffect(true);
}

void FestivalFirstchargeItem::onClaim() {
    if (const auto* vo = entry())
        model::FestivalNetTask::getInstance().requestFirstCharge(vo->festival_id, vo->act_id, rewardVo->id);
}

std::shared_ptr<FestivalRechargeItem> FestivalRechargeItem::create(const model::FestivalRewardPtr& record,
                                                                   const model::FestivalMenuVo& entry) {
    return festivalRow<FestivalRechargeItem>(record, entry, FestivalTemplates::getInstance().getWidgetLoginItem());
}

// Without a matching record or an entry the row keeps the look it had. The claimed list holds
// thresholds, not record ids, so it is searched for record->total.
void FestivalRechargeItem::update() {
    const auto* record = festivalRecord<model::FestivalRechargeItemVo>(rewardVo);
    const auto* vo = entry();
    if (!record || !vo) return;
    if (festivalHas(vo->rewardInfos.finish_total_charge, record->total)) {
        showClaimed();
        return;
    }
    showClaimable();
    // Reaching the threshold is enough: with a total of 100, a charge of 99 gives no glow and 100
    // gives it.
    setBtnEffect(vo->rewardInfos.total_charge >= record->total);
}

void FestivalRechargeItem::onClaim() {
    const auto* record = festivalRecord<model::FestivalRechargeItemVo>(rewardVo);
    const auto* vo = entry();
    if (record && vo)
        model::FestivalNetTask::getInstance().requestTotalChargeReward(vo->festival_id, vo->act_id, record->total,
                                                                       record->id);
}

std::shared_ptr<FestivalCircRechargeItem> FestivalCircRechargeItem::create(const model::FestivalRewardPtr& record,
                                                                           const model::FestivalMenuVo& entry) {
    auto row =
        festivalRow<FestivalCircRechargeItem>(record, entry, FestivalTemplates::getInstance().getWidgetLoginItem());
    // Set before the row is handed out, since setBtnEffect() reads it when it decides on a badge.
    row->_withBadge = true;
    return row;
}

// This kind has no claimed look: the row can be earned again and again, so only the glow and its
// count change.
void FestivalCircRechargeItem::update() {
    const auto* record = festivalRecord<model::FestivalCircChargeItemVo>(rewardVo);
    const auto* vo = entry();
    if (!record || !vo) return;
    // The badge shows how many whole steps the charge covers: 250 held with a step of 100 gives 2,
    // and 99 gives no glow at all.
    const int held = vo->rewardInfos.circle_charge;
    // The tables keep the step above 0.
    if (held >= record->charge)
        setBtnEffect(true, held / record->charge);
    else
        setBtnEffect(false);
}

void FestivalCircRechargeItem::onClaim() {
    if (const auto* vo = entry())
        model::FestivalNetTask::getInstance().requestCircRecharge(vo->festival_id, vo->act_id, rewardVo->id);
}

std::shared_ptr<FestivalRecostItem> FestivalRecostItem::create(const model::FestivalRewardPtr& record,
                                                               const model::FestivalMenuVo& entry) {
    return festivalRow<FestivalRecostItem>(record, entry, FestivalTemplates::getInstance().getWidgetLoginItem());
}

// Works as the recharge row does, but on what was spent: total_cost_arr lists the cost thresholds
// already claimed, and total_cost is compared with this row's threshold.
void FestivalRecostItem::update() {
    const auto* record = festivalRecord<model::FestivalRecostItemVo>(rewardVo);
    const auto* vo = entry();
    if (!record || !vo) return;
    if (festivalHas(vo->rewardInfos.total_cost_arr, record->cost)) {
        showClaimed();
        return;
    }
    showClaimable();
    setBtnEffect(vo->rewardInfos.total_cost >= record->cost);
}

void FestivalRecostItem::onClaim() {
    const auto* record = festivalRecord<model::FestivalRecostItemVo>(rewardVo);
    const auto* vo = entry();
    // The request names the row by its cost threshold, the same value that update() looks for in
    // the claimed list, and not by the record's id.
    if (record && vo)
        model::FestivalNetTask::getInstance().requestRecostReward(vo->festival_id, vo->act_id, record->cost);
}

std::shared_ptr<FestivalEnchantItem> FestivalEnchantItem::create(const model::FestivalRewardPtr& record,
                                                                 const model::FestivalMenuVo& entry) {
    auto row = festivalRow<FestivalEnchantItem>(record, entry, FestivalTemplates::getInstance().getWidgetLoginItem());
    row->_withBadge = true;
    return row;
}

void FestivalEnchantItem::update() {
    // Cleared before any early return, so a row whose level has nothing waiting, or whose entry is
    // gone, ends without glow and badge.
    setBtnEffect(false);
    const auto* record = festivalRecord<model::FestivalEnchantItemVo>(rewardVo);
    const auto* vo = entry();
    if (!record || !vo) return;
    for (const auto& waiting : vo->rewardInfos.enchant) {
        // Skips other levels and used-up counts. The first match gives the badge its number and
        // ends the search: for level 5, a waiting pair of level 5 and num 3 shows 3.
        if (waiting.lev != record->enchant_lev || waiting.num <= 0) continue;
        setBtnEffect(true, waiting.num);
        return;
    }
}

void FestivalEnchantItem::onClaim() {
    const auto* record = festivalRecord<model::FestivalEnchantItemVo>(rewardVo);
    const auto* vo = entry();
    if (record && vo)
        model::FestivalNetTask::getInstance().requestEnchantReward(vo->festival_id, vo->act_id, record->enchant_lev,
                                                                   record->id);
}

std::shared_ptr<FestivalExchangeItem> FestivalExchangeItem::create(const model::FestivalRewardPtr& record,
                                                                   const model::FestivalMenuVo& entry) {
    // The reward icons follow the last cost icon, past the arrow.
    const auto* exchange = festivalRecord<model::FestivalExchangeItemVo>(record);
    // At least 1, so that costs - 1 can't wrap round as an unsigned number when there is no cost;
    // the layout is then that of a single cost.
    const std::size_t costs = exchange ? std::max<std::size_t>(exchange->cost.size(), 1) : 1;
    // With two costs this is 53 + 75 = 128, which puts the arrow at 175 and the first reward at
    // 225.
    const float lastCostX = kFestivalIconX + static_cast<float>(costs - 1) * kFestivalIconGap;
    auto row =
        festivalRow<FestivalExchangeItem>(record, entry, FestivalTemplates::getInstance().getWidgetExchangeItem(),
                                          lastCostX + kFestivalExchangeRewardGap);
    if (auto arrow = row->content()->find<engine::ui::Widget>("img_arrow"))
        arrow->setPositionX(lastCostX + kFestivalExchangeArrowGap);
    if (exchange) {
        float x = kFestivalIconX;
        for (const auto& cost : exchange->cost) {
            // Laid out from the same start and gap as lastCostX assumes; a change to one needs the
            // other.
            row->icon_list.push_back(row->addIcon(cost, x));
            x += kFestivalIconGap;
        }
    }
    return row;
}

void FestivalExchangeItem::update() {
    const auto* record = festivalRecord<model::FestivalExchangeItemVo>(rewardVo);
    const auto* vo = entry();
    if (!record || !vo) return;
    // The row is open while fewer exchanges are done than the record allows: with a limit of 3,
    // the third one done turns it to the claimed look.
    if (record->exchange_num > vo->rewardInfos.exchange_num) {
        showClaimable();
    } else {
        showClaimed();
    }
    _enough = false;
    if (!record->cost.empty()) {
        const auto& first = record->cost.front();
        const int held = model::ItemManager::getInstance().getQuantityByBaseId(first.base_id);
        _enough = held >= first.num;
        if (!icon_list.empty()) {
            // Shows what is held against what is needed, such as 3/5, in place of the plain number
            // that addIcon() gave.
            icon_list.front()->numTxt->setText(base::formatText("%d/%d", held, first.num));
            icon_list.front()->num_label->setVisible(true);
        }
    }
    // The limit is tested again because a used-up row has just had its glow removed by
    // showClaimed() and must not get it back.
    if (record->exchange_num > vo->rewardInfos.exchange_num) setBtnEffect(_enough);
}

void FestivalExchangeItem::onClaim() {
    const auto* record = festivalRecord<model::FestivalExchangeItemVo>(rewardVo);
    const auto* vo = entry();
    if (!record || !vo) return;
    // _enough is what the last update() found; the bag is not counted again here. When items are
    // short the player gets an alert with the item's name and the number needed, and no request is
    // sent. A record without costs skips this check.
    if (!_enough && !record->cost.empty()) {
        const auto& first = record->cost.front();
        const auto* item = model::ItemManager::getInstance().getItemModelByBaseId(first.base_id);
        framework::Alert::show(base::formatText("您的%s不足%d个", item ? item->name.c_str() : "", first.num));
        return;
    }
    model::FestivalNetTask::getInstance().requestExchangeReward(vo->festival_id, vo->act_id, record->id);
}

std::shared_ptr<FestivalPhysicalItem> FestivalPhysicalItem::create(const model::FestivalRewardPtr& record,
                                                                   const model::FestivalMenuVo& entry) {
    auto row = festivalRow<FestivalPhysicalItem>(record, entry, FestivalTemplates::getInstance().getWidgetArenaItem());
    const auto* gem = festivalRecord<model::FestivalGemLevupItemVo>(record);
    // The label is part of the shared template, so it is hidden for every record other than a gem
    // level-up one that asks for it.
    if (auto label = row->content()->find<engine::ui::Widget>("Label_791")) label->setVisible(gem && gem->widgetLabel);
    return row;
}

}  // namespace screens

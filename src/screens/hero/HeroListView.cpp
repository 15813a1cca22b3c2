/*
 * Builds the hero grid for the chosen tab and turns touches on its tiles into opening a hero,
 * unlocking one or feeding it potions. A tab change asks the model for owned heroes and the rest,
 * takes the old tiles off and lets two timers place the new ones in small batches. Tiles are made
 * once for a base id and kept in card_item_dic. In potion mode a hold counts potions on the tile
 * alone, with a previewed level, and nothing is sent until the touch ends. The window's notifier
 * registrations, made in open, are undone in close.
 */
#include "screens/hero/HeroListView.h"

#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "framework/ComResMgr.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/hero/HeroManager.h"
#include "model/item/BagKeys.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "protocol/CommandOf.h"
#include "protocol/bag.pb.h"
#include "protocol/error_code.pb.h"
#include "widgets/select/CustomMenu.h"

namespace screens {

namespace {

constexpr char kLayout[] = "ui/hero/hero_list/hero_list.ExportJson";
constexpr char kTileLayout[] = "ui/hero/hero_list_item/hero_list_item.ExportJson";
constexpr char kSheet[] = "ui/hero/hero.plist";
constexpr char kSheetTexture[] = "ui/hero/hero.pvr.ccz";
constexpr char kTitle[] = "i18n_hero_list_ui_title_txt.png";
constexpr char kPotionTitle[] = "i18n_hero_list_medicine.png";
constexpr char kOwnedBar[] = "progress_bar_1.png";
constexpr char kSoulBar[] = "progress_bar_4.png";
// With six tiles a tick, 20 owned heroes take four ticks (6, 6, 6, 2), so no single frame has to
// build the whole grid.
constexpr int kOwnedTickMs = 100;
constexpr int kOthersTickMs = 130;
constexpr std::size_t kPerTick = 6;
constexpr float kTopGap = 40;
constexpr float kDividerGap = 20;
constexpr float kBelowDivider = 28;
constexpr engine::Vec2 kIconAt{64, 69};
constexpr float kIconScale = 0.95F;
constexpr int kExpMedicine = 1;  // ItemHelper::func_type::exp_medicine
constexpr char kLevelUpFile[] = "ui/effects_ui/shengji/shengji.ExportJson";
constexpr char kLevelUpName[] = "shengji";
constexpr char kExpGainFile[] = "ui/effects_ui/jingyantisheng/jingyantisheng.ExportJson";
constexpr char kExpGainName[] = "jingyantisheng";
constexpr char kActiFile[] = "ui/hero/effect/yingxiongbiankuangyindao/yingxiongbiankuangyindao.ExportJson";
constexpr char kActiName[] = "yingxiongbiankuangyindao";
// The badges sit on the portrait; the unlock mark has its own place beside the bar.
constexpr engine::Vec2 kBadgeAt{94, 100};  // inside the portrait's top right corner, clear of the name
constexpr engine::Vec2 kUnlockBadgeAt{186, 66};
constexpr float kExpAnimScale = 0.45F;
constexpr float kActiScale = 1.3F;

// The stands of the four tabs.
constexpr int kTabStands[] = {0, 1, 2, 3};

int teamLevel() {
    return model::CharacterManager::getInstance().getTeamData().getLev();
}

}  // namespace

// --- the tile ------------------------------------------------------------------------------------------------

std::shared_ptr<HeroItem> HeroItem::create(const engine::ui::Widget& tileTemplate) {
    auto tile = std::make_shared<HeroItem>();
    tile->setContentSize(tileTemplate.contentSize());
    // Each tile works on its own clone, so the template the window loaded once serves all later
    // tiles.
    tile->_content = tileTemplate.clone();
    tile->_content->setVisible(true);
    tile->addChildWidget(tile->_content);
    tile->_icon = widgets::HeroIcon::create();
    tile->_icon->setPosition(kIconAt.x, kIconAt.y);
    tile->_icon->setScale(kIconScale);
    tile->_content->addChildWidget(tile->_icon);
    tile->_badge = engine::ui::ImageView::create();
    tile->_badge->setPosition(kBadgeAt);
    tile->_badge->setVisible(false);
    tile->_content->addChildWidget(tile->_badge);
    tile->_dot = engine::ui::ImageView::create("tips_point.png");
    tile->_dot->setPosition(18, 120);
    tile->_dot->setVisible(false);
    tile->_content->addChildWidget(tile->_dot);
    auto button = tile->_content->get<engine::ui::Button>("bg_btn");
    button->addTouchEventListener(tile.get(), &HeroItem::onTouch);
    // The tile listens from its creation, and a tab change that takes it off the grid does not end
    // this.
    framework::Notifier::getInstance().regist(CmdName::UpdateGreenTipsPoint, {tile.get(), &HeroItem::onGreenTips});
    return tile;
}

// The tile keeps the pointer without owning the hero, so the record must outlive its use here.
// With null the preview starts at level 1 and touches are ignored.
void HeroItem::setData(model::HeroInfo* hero) {
    _data = hero;
    virual_lv = hero ? hero->cur_lev : 1;
    virual_exp = hero ? hero->exp : 0;
    clearBatch();
    setName(hero ? "hero_item_" + std::to_string(hero->base_id) : "hero_item");
}

// Runs at each placing, because a kept tile may come back in the other mode. A count still running
// is dropped, as it belonged to the former item. script_args, what one potion adds in batchStep,
// stays 0 when there is no item id, no such stack or no script value.
void HeroItem::setFuncType(int funcType, int useItemId) {
    func_type = funcType;
    use_item_id = useItemId;
    clearBatch();
    script_args = 0;
    if (useItemId > 0) {
        auto& items = model::ItemManager::getInstance();
        if (auto stack = items.getItemById(useItemId); stack && stack->mode && stack->mode->script_args)
            script_args = *stack->mode->script_args;
    }
}

// Draws what refresh leaves alone, the name and the stand badge; tileFor calls it once, when the
// tile is made. A stand without an image name hides the badge.
void HeroItem::changeBaseInfo() {
    if (!_data) return;
    showPortrait();
    const auto badge = model::ItemHelper::getHeroPosImgName(_data->pos);
    auto stand = _content->get<engine::ui::ImageView>("pos_img");
    stand->setVisible(!badge.empty());
    if (!badge.empty()) stand->loadTexture(std::string(badge));
    _content->get<engine::ui::Label>("hero_name_label")->setText(_data->name);
}

void HeroItem::showPortrait() {
    // A hero not owned yet shows its catalogue record.
    if (_data->isOwned())
        _icon->setHeroId(_data->base_id);
    else
        _icon->setOtherHeroInfo(_data);
}

// Shows experience as a share of what the next level asks: at level 7 with 50 of the 200 for level
// 8, the bar and label read 25%. The label drops the fraction, so 199 of 200 reads 99% and not
// 100%.
void HeroItem::showBar(int level, int exp) {
    const int need = model::HeroManager::getInstance().getLevExp(level + 1);
    const double percent = static_cast<double>(exp) / need * 100;
    _content->get<engine::ui::LoadingBar>("hero_loading_bar")->setPercent(static_cast<float>(percent));
    _content->get<engine::ui::Label>("locading_bar_label")
        ->setText(base::formatText("%d%%", static_cast<int>(percent)));
    _content->get<engine::ui::Label>("lev_label")->setText(base::formatText("Lv.%d", level));
}

// Draws the changing part of the tile. The caller decides the form: owned shows level and
// experience, otherwise the bar counts soul gems towards the unlock. Both forms must set each
// widget the other one changes, since one tile passes from the second to the first when its hero
// is unlocked.
void HeroItem::refresh(bool owned) {
    if (!_data) return;
    auto& heroes = model::HeroManager::getInstance();
    auto bar = _content->get<engine::ui::LoadingBar>("hero_loading_bar");
    auto label = _content->get<engine::ui::Label>("locading_bar_label");
    auto level = _content->get<engine::ui::Label>("lev_label");
    const auto useBar = [&](const char* frame) {
        // The last frame is remembered, so repeated refreshes do not load the same bar texture
        // again.
        if (_barFrame == frame) return;
        _barFrame = frame;
        bar->loadTexture(frame);
    };
    showPortrait();
    if (owned) {
        // The preview falls back to the real values here, which is how a dropped or refused potion
        // count disappears from the tile.
        virual_lv = _data->cur_lev;
        virual_exp = _data->exp;
        isShowActiEffect(false);
        _icon->setIsActive(true);
        useBar(kOwnedBar);
        _content->get<engine::ui::Widget>("value_img")->setVisible(false);
        _icon->updateExtInfo();
        level->setVisible(true);
        showBar(_data->cur_lev, _data->exp);
        auto& team = model::TeamManager::getInstance();
        // Battle is asked before standby, so it wins if both hold; 0 hides the badge.
        setHeroStatusFlag(team.isHeroInBattle(_data->base_id) > 0    ? 1
                          : team.isHeroInStandBy(_data->base_id) > 0 ? 2
                                                                     : 0);
    } else {
        _icon->setIsActive(false);
        // The goal is the soul gem cost of the first star: 15 held of 60 gives 25 percent and the
        // text 15/60.
        const auto* cost = heroes.getUpgradeCost(1);
        const int need = cost ? cost->soul_gem : 0;
        const int held = model::ItemManager::getInstance().getQuantityByBaseId(_data->soul_gem_id);
        useBar(kSoulBar);
        // Without a cost the share stays 0, so the tile is not offered for unlocking. onTapNormal
        // reads this value later to choose what a tap does.
        solu_gem_perc = need > 0 ? static_cast<double>(held) / need * 100 : 0;
        _content->get<engine::ui::Widget>("value_img")->setVisible(true);
        if (solu_gem_perc >= 100) {
            // Only the bar is capped; the label still shows the true count, such as 75/60.
            solu_gem_perc = 100;
            isShowActiEffect(true);
            setHeroStatusFlag(3);
            _icon->setIsActive(true);
        } else {
            isShowActiEffect(false);
            setHeroStatusFlag(0);
        }
        bar->setPercent(static_cast<float>(solu_gem_perc));
        label->setText(base::formatText("%d/%d", held, need));
        level->setVisible(false);
    }
    checkShowTipsPoint();
}

void HeroItem::checkShowTipsPoint() {
    if (!_data) return;
    isShowTipsPoint(model::HeroManager::getInstance().isShowTipsPoint(_data->base_id));
}

// The ids are ignored and the tile asks about its own hero, so even a notice with an empty list
// renews the dot.
void HeroItem::onGreenTips(const std::vector<int>& /*ids*/) {
    checkShowTipsPoint();
}

void HeroItem::isShowTipsPoint(bool show) {
    _dot->setVisible(show);
    // The old pulse must stop first, or each call that shows the dot would add another endless
    // action. It may stop halfway, hence the scale set back to 1 before the new one.
    _dot->stopAllActions();
    if (!show) return;
    _dot->setScale(1);
    _dot->runAction(engine::action::forever(
        engine::action::sequence({engine::action::scaleTo(0.6F, 1.1F), engine::action::scaleTo(0.6F, 0.9F)})));
}

// Flag 1 is in battle, 2 is on standby and 3 is ready to unlock; other values hide the badge.
void HeroItem::setHeroStatusFlag(int flag) {
    _statusFlag = flag;
    static constexpr const char* kFrames[] = {"", "i18n_tmui_battle_logo.png", "i18n_tmui_standby_logo.png",
                                              "i18n_hero_can_acti_txt.png"};
    if (flag < 1 || flag > 3) {
        _badge->setVisible(false);
        // Forgetting the frame makes the next visible flag load its image and set its place again.
        cur_path.clear();
        return;
    }
    _badge->setVisible(true);
    // The frame settles the position too, so the same frame needs neither step repeated.
    if (cur_path == kFrames[flag]) return;
    cur_path = kFrames[flag];
    _badge->loadTexture(cur_path);
    _badge->setPosition(flag == 3 ? kUnlockBadgeAt : kBadgeAt);
}

// A hidden effect is kept for reuse, so having a parent, not merely existing, tells that it shows.
bool HeroItem::showsActiEffect() const {
    return _actiAnim && _actiAnim->parent();
}

void HeroItem::isShowActiEffect(bool show) {
    if (!show) {
        // The armature is detached but kept, and the next show plays it again without fetching it.
        if (_actiAnim) {
            _actiAnim->getAnimation().stop();
            _actiAnim->removeFromParent(false);
        }
        return;
    }
    if (!_actiAnim) {
        _actiAnim = framework::AnimateManager::getInstance().getArmature(kActiFile, kActiName);
        // Without the armature the tile goes on without the glow, and the next refresh tries
        // again.
        if (!_actiAnim) return;
        _actiAnim->setPosition(contentSize().width / 2, contentSize().height / 2);
        _actiAnim->setScale(kActiScale);
    }
    // Additive light over the tile, under the red dot and the badge's own layer.
    if (!_actiAnim->parent()) addChild(_actiAnim, 1);
    _actiAnim->getAnimation().playWithIndex(0);
}

// Adds one potion to the preview only; the hero's record is not touched. The window hears of it
// through HeroAddExpSuc, with 1 when the preview gained a level and 2 when it gained experience
// alone, and plays the matching effect on this tile. A step from level 7 to 8 therefore sends 1.
void HeroItem::showVirualExp(double potionExp) {
    auto& heroes = model::HeroManager::getInstance();
    const int before = virual_lv;
    const auto preview = heroes.getVirualLvExp(virual_lv, virual_exp, static_cast<int>(potionExp));
    virual_lv = preview.level;
    virual_exp = preview.exp;
    framework::Notifier::getInstance().dispatchCmd(CmdName::HeroAddExpSuc,
                                                   {_data->base_id, virual_lv > before ? 1 : 2});
    showBar(virual_lv, virual_exp);
}

// Forgets the count and stops the timers, so sendBatch must have taken the count before this runs.
void HeroItem::clearBatch() {
    _use_item_num = 0;
    is_batch = false;
    clearTimer();
}

// Either stage of a hold may be waiting, the first delay or the next step, so both are removed.
void HeroItem::clearTimer() {
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &HeroItem::startBatch});
    timers.removeTimer({this, &HeroItem::batchStep});
}

// Runs once the finger has stayed down for kHoldMs. is_batch stays false until the first step, so
// a release in between still counts as a tap for one potion.
void HeroItem::startBatch() {
    _use_item_num = 0;
    is_batch = false;
    framework::TimerManager::getInstance().addTimer(kStepMs, {this, &HeroItem::batchStep});
}

void HeroItem::batchStep() {
    // Set before the checks on purpose: a hold stopped at its very first step has counted nothing,
    // and with this flag the release does not take it for a tap and send one potion.
    is_batch = true;
    auto& toast = framework::ToastSink::getInstance();
    // The previewed level is compared, not the real one: with a team level of 20 the count ends
    // once the preview reaches 20.
    if (virual_lv >= teamLevel()) {
        toast.show("A Hero's level cannot be higher than the Team level");
        return;
    }
    const auto stack = model::ItemManager::getInstance().getItemById(use_item_id);
    // The stack does not shrink while counting, so the count is held against it: with 5 potions
    // the sixth step stops at 5.
    if (!stack || _use_item_num >= stack->quantity) {
        toast.show("Item has been used");
        return;
    }
    ++_use_item_num;
    showVirualExp(script_args);
    // Each step books the next one, so both returns above end the counting. What was counted so
    // far is kept and goes out on release.
    framework::TimerManager::getInstance().addTimer(kStepMs, {this, &HeroItem::batchStep});
}

void HeroItem::sendBatch(int count) {
    // The bag's own binding shows a refusal and applies the attached changes; the tile only hears it.
    framework::awaitReply(this, &HeroItem::onUseReply, framework::Ext::none, framework::Refusal::handler);
    // A request that was not sent brings no reply, so the failure is handled at once.
    if (!model::ItemManager::getInstance().sendItemUseReq(1, use_item_id, count, _data->base_id)) onUseFailed();
}

void HeroItem::onUseReply(const pb::bag_use_item_rsp& reply) {
    // On success nothing is drawn here: the preview stays until the next refresh of the tile.
    if (reply.ret() != pb::msg_ret::success) onUseFailed();
}

void HeroItem::onUseFailed() {
    // Nothing was used: the tile shows the hero's real level and experience again.
    if (_data && _data->isOwned()) refresh(true);
}

// An owned hero opens its window; one short of soul gems opens the guide to where they are earned;
// one with enough asks for confirmation. The choice rests on solu_gem_perc from the last refresh,
// so a tile must have been refreshed before it is tapped.
void HeroItem::onTapNormal() {
    auto& windows = framework::WindowCtrl::getInstance();
    if (_data->isOwned()) {
        windows.open(CmdName::Hero_View, _data->base_id);
        model::guide::finishStep(base::formatText("open_hero%d", _data->id), {10103, 10607});
        return;
    }
    if (solu_gem_perc < 100) {
        windows.open(CmdName::FindSoulGemView, _data->base_id);
        return;
    }
    auto& heroes = model::HeroManager::getInstance();
    const auto* cost = heroes.getUpgradeCost(_data->cur_stars + 1);
    const int coin = cost ? cost->cost_coin : 0;
    // Gold is checked before the question, so the player is not asked to confirm an unlock that
    // cannot be paid. Without a cost record the price counts as 0.
    if (model::CharacterManager::getInstance().getAssetData().getGold() < coin) {
        framework::ToastSink::getInstance().show(base::formatText("Lacking %d Gold", coin));
        return;
    }
    // The base id is copied for the callback, which then needs neither the tile nor the hero's
    // record when it runs.
    const int baseId = _data->base_id;
    windows.open(CmdName::Comm_MsgBox,
                 {.txt = "Unlock this Hero?",
                  .okFunc = {*this, "unlock", [baseId] { model::HeroManager::getInstance().sendHeroUpgrade(baseId); }},
                  .okBtnName = std::string("Unlock")});
}

void HeroItem::onTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (!_data) return;
    using Type = engine::ui::TouchEventType;
    auto& timers = framework::TimerManager::getInstance();
    // Outside potion mode there is no hold: only the release acts.
    if (func_type != kExpMedicine) {
        if (type == Type::Ended) onTapNormal();
        return;
    }
    switch (type) {
        case Type::Began:
            _touchStart = sender.touchStartPosition();
            // A hold counts on from the hero's real level, never from the preview of a batch that was dropped
            // or refused.
            virual_lv = _data->cur_lev;
            virual_exp = _data->exp;
            // A hero not owned starts no count; its release only shows the toast.
            if (_data->isOwned()) timers.addTimer(kHoldMs, {this, &HeroItem::startBatch});
            break;
        case Type::Moved:
            // A vertical drift beyond the band means the list is being scrolled, so the hold is
            // given up. Only a hold that had begun counting has changed the tile and needs the
            // redraw; otherwise stopping the timer is enough.
            if (std::abs(sender.touchEndPosition().y - _touchStart.y) > kMoveBand && (is_batch || _use_item_num > 0)) {
                // A dropped batch sends nothing, so the tile shows the hero as it really is.
                clearBatch();
                refresh(true);
            } else if (std::abs(sender.touchEndPosition().y - _touchStart.y) > kMoveBand) {
                clearBatch();
            }
            break;
        case Type::Ended:
            if (_data->isOwned()) {
                model::guide::finishStep("click_herouse", {10306});
                // A short tap uses one potion and a hold the number it counted, so a hold of seven
                // steps sends 7 in one request. A hold that counted nothing sends nothing.
                if (_use_item_num == 0 && !is_batch)
                    sendBatch(1);
                else if (is_batch && _use_item_num > 0)
                    sendBatch(_use_item_num);
            } else {
                framework::ToastSink::getInstance().show("Inactive Hero, can't use EXP Potion");
            }
            // Comes after the sending, which needs the count. It also stops a hold timer that has
            // not fired, which would otherwise start counting with no finger down.
            clearBatch();
            break;
        case Type::Cancelled:
            // A cancelled touch that stayed within the band still sends what it counted, since the
            // player has seen it on the tile. Unlike a release it does not turn an empty count
            // into one potion.
            if (_data->isOwned() && std::abs(sender.touchEndPosition().y - _touchStart.y) <= kMoveBand) {
                model::guide::finishStep("click_herouse", {10306});
                if (is_batch && _use_item_num > 0) sendBatch(_use_item_num);
            }
            clearBatch();
            break;
    }
}

// --- the window ----------------------------------------------------------------------------------------------

void HeroListView::init() {
    framework::ComResMgr::getInstance().loadRes(kSheet, kSheetTexture);
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    hero_sc_view = _layout->get<engine::ui::ScrollView>("hero_sc_view");
    hero_div_line = _layout->get<engine::ui::Widget>("hero_div_line");
    // The divider leaves the layout but lives on in the member, because each tab change puts it
    // into the scroll view at a new height.
    hero_div_line->removeFromParent(false);
    cus_menu = widgets::CustomMenu::create();
    cus_menu->setData({{"All"}, {"Front"}, {"Central"}, {"Back"}}, {this, &HeroListView::onTab});
    cus_menu->alignItemsVerticallyWithPadding(14);
    auto anchor = _layout->get<engine::ui::Widget>("tab_anchor");
    // The menu is added to the window and not to the layout, so the middle of its anchor is
    // converted to world coordinates first.
    const auto at = anchor->convertToWorldSpace({anchor->contentSize().width / 2, anchor->contentSize().height / 2});
    cus_menu->setPosition(at.x, at.y);
    addChild(cus_menu, 5);
    // The guide's targets: the return button, the grid and the leading hero's tile.
    _guide.answer("hero_exitlist", [this]() -> std::optional<widgets::GuideSpot> {
        if (!close_btn) return std::nullopt;
        return widgets::GuideSpot{close_btn, std::nullopt, {}};
    });
    _guide.answer("herolist_view", hero_sc_view);
    // Looked up whenever the guide asks, since the tile is built some ticks after opening and may
    // be off the grid on another tab. Without a placed tile there is no spot.
    _guide.answer("hero_heroitem", [this]() -> std::optional<widgets::GuideSpot> {
        auto* tile = tileOf(model::HeroManager::LEADING_HERO_ID);
        if (!tile || !tile->parent()) return std::nullopt;
        return widgets::GuideSpot{card_item_dic.at(model::HeroManager::LEADING_HERO_ID), std::nullopt, {}};
    });
}

void HeroListView::extTouch(bool flag) {
    cus_menu->setTouchEnabled(flag);
}

void HeroListView::extTouchPriority(int priority) {
    cus_menu->setTouchPriority(priority);
}

void HeroListView::open() {
    const auto params = paramsOr<model::HeroListParams>();
    // Values other than the potion mode fall back to the plain list, and the item id is then
    // dropped with them.
    func_type = params.func_type == kExpMedicine ? kExpMedicine : 0;
    use_item_id = func_type == kExpMedicine ? params.use_item_id : 0;
    _layout->get<engine::ui::ImageView>("ImageView_438")
        ->loadTexture(func_type == kExpMedicine ? kPotionTitle : kTitle);
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::HeroInfoInit, {this, &HeroListView::listAll});
    bus.regist(CmdName::UpdateHeroListView, {this, &HeroListView::onNewHero});
    bus.regist(CmdName::UpdateHeroInfo, {this, &HeroListView::onHeroInfo});
    // Menu positions count from 1 and stands from 0, so this line and the next both mean the "All"
    // tab.
    cus_menu->setSelectedItem(1);
    changeConentByPosType(0);
    bus.regist(CmdName::HeroAddExpSuc, {this, &HeroListView::onAddExp});
    bus.regist(CmdName::UpdateGreenTipsPoint, {this, &HeroListView::onGreenTips});
    model::guide::finishStep("click_item", {10305});
    _guide.showLazy();
}

void HeroListView::close() {
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::HeroInfoInit, {this, &HeroListView::listAll});
    bus.remove(CmdName::UpdateHeroListView, {this, &HeroListView::onNewHero});
    bus.remove(CmdName::UpdateHeroInfo, {this, &HeroListView::onHeroInfo});
    bus.remove(CmdName::HeroAddExpSuc, {this, &HeroListView::onAddExp});
    bus.remove(CmdName::UpdateGreenTipsPoint, {this, &HeroListView::onGreenTips});
    auto& timers = framework::TimerManager::getInstance();
    // The window may close while the grid is still filling, and placing must not go on afterwards.
    timers.removeTimer({this, &HeroListView::placeOwned});
    timers.removeTimer({this, &HeroListView::placeOthers});
    clearExpAnims();
    // The step is tested before the next line reports that same step finished.
    if (model::guide::isStep({10108})) framework::WindowCtrl::getInstance().close("DungeonPerpare");
    model::guide::finishStep("exit_heropanel", {10108, 10613});
}

void HeroListView::onTab(int position) {
    // The range check guards the table: position 1 reads entry 0 and position 4 entry 3, and
    // others are ignored.
    if (position >= 1 && position <= 4) changeConentByPosType(kTabStands[position - 1]);
}

void HeroListView::listAll() {
    changeConentByPosType(0);
}

void HeroListView::onNewHero(const int& /*baseId*/) {
    listAll();
}

// Owned and other heroes are rounded to rows separately, because they do not share a row: 3 owned
// and 1 other make 2 + 1 = 3 rows. A short list still gets the minimum height.
float HeroListView::contentHeight() const {
    // Two tiles a row: a last tile alone takes a whole row.
    const auto rows = [](std::size_t n) { return (n + 1) / 2; };
    const auto all = static_cast<float>(rows(_owned.size()) + rows(_others.size()));
    return std::max(kMinHeight, all * kRowStep + kTopGap);
}

// Must give the same height as contentHeight: this one sizes the container, while the tiles and
// the divider are measured down from the other.
void HeroListView::setScrollHeight(int ownedCount, int otherCount) {
    const auto rows = [](int n) { return (n + 1) / 2; };
    const auto all = static_cast<float>(rows(ownedCount) + rows(otherCount));
    const float height = std::max(kMinHeight, all * kRowStep + kTopGap);
    hero_sc_view->setInnerContainerSize({hero_sc_view->contentSize().width, height});
}

// Starts the grid over for one stand. Lists and counters are replaced together, since the timers
// use the counters as indexes into the lists. Old tiles come off before the new size and the
// divider are set, and the tiles for this stand follow from the timers.
void HeroListView::changeConentByPosType(int stand) {
    _stand = stand;
    auto [owned, others] = model::HeroManager::getInstance().getHeroArrByPos(stand);
    _owned = std::move(owned);
    _others = std::move(others);
    _ownedPlaced = 0;
    _othersPlaced = 0;
    auto& timers = framework::TimerManager::getInstance();
    // Timers from the former tab may still be running and would work on the new lists beside those
    // started below.
    timers.removeTimer({this, &HeroListView::placeOwned});
    timers.removeTimer({this, &HeroListView::placeOthers});
    for (auto& [id, tile] : card_item_dic)
        tile->removeFromParent(false);
    hero_div_line->removeFromParent(false);
    setScrollHeight(static_cast<int>(_owned.size()), static_cast<int>(_others.size()));
    const float height = contentHeight();
    // Five owned heroes fill three rows, so the line lies 3 * kRowStep + 20 below the top; y grows
    // upwards, hence the subtraction from the height.
    const float divider = std::ceil(static_cast<float>(_owned.size()) / 2) * kRowStep + kDividerGap;
    hero_div_line->setPosition(hero_sc_view->contentSize().width / 2, height - divider);
    hero_div_line->setVisible(true);
    hero_sc_view->addChildWidget(hero_div_line);
    hero_sc_view->jumpToPercentVertical(0);
    // An empty group needs no timer. The two groups fill independently, each from its own counter.
    if (!_owned.empty()) timers.addTimer(kOwnedTickMs, {this, &HeroListView::placeOwned}, true);
    if (!_others.empty()) timers.addTimer(kOthersTickMs, {this, &HeroListView::placeOthers}, true);
}

// Makes the tile on first use and returns the kept one afterwards. Only a new tile gets setData,
// so a kept tile goes on reading the HeroInfo it was first given.
std::shared_ptr<HeroItem> HeroListView::tileFor(model::HeroInfo* hero) {
    auto& tile = card_item_dic[hero->base_id];
    if (!tile) {
        if (!one_item_widget) one_item_widget = engine::ui::loadLayout(kTileLayout);
        tile = HeroItem::create(*one_item_widget);
        // The hero must be set first, because changeBaseInfo returns at once without one.
        tile->setData(hero);
        tile->changeBaseInfo();
    }
    return tile;
}

// Places by index within the group, two to a row, with top as the group's distance from the upper
// edge. Index 5 is column 1 of row 2: x is 6 + kColumnStep and y lies three row steps below top.
void HeroListView::place(HeroItem& tile, int index, float top) {
    const float height = contentHeight();
    const float x = 6 + static_cast<float>(index % 2) * kColumnStep;
    const int row = index / 2;
    const float y = height - top - static_cast<float>(row + 1) * kRowStep;
    tile.setPosition(x, y);
}

void HeroListView::placeOwned() {
    // _ownedPlaced lives between ticks, so each tick goes on where the last one stopped.
    for (std::size_t n = 0; n < kPerTick && _ownedPlaced < _owned.size(); ++n, ++_ownedPlaced) {
        auto* hero = _owned[_ownedPlaced];
        auto tile = tileFor(hero);
        hero_sc_view->addChildWidget(tile);
        const bool leading = hero->base_id == model::HeroManager::LEADING_HERO_ID;
        if (leading) {
            model::guide::finishStep("open_heropanel", {10102, 10403, 10606});
            model::guide::finishStep("click_item", {10305});
        }
        tile->refresh(true);
        place(*tile, static_cast<int>(_ownedPlaced), kTopGap / 2);
        // Given at each placing, because the kept tile may last have been used in the other mode.
        tile->setFuncType(func_type, use_item_id);
        // A step announced before the leading hero's tile was built points at it now.
        if (leading) _guide.showLazy();
    }
    // The timer repeats by itself and has to be removed once the last tile is placed.
    if (_ownedPlaced >= _owned.size())
        framework::TimerManager::getInstance().removeTimer({this, &HeroListView::placeOwned});
}

void HeroListView::placeOthers() {
    const float divider = std::ceil(static_cast<float>(_owned.size()) / 2) * kRowStep + kDividerGap;
    for (std::size_t n = 0; n < kPerTick && _othersPlaced < _others.size(); ++n, ++_othersPlaced) {
        auto tile = tileFor(_others[_othersPlaced]);
        hero_sc_view->addChildWidget(tile);
        tile->refresh(false);
        // The two row steps cancel out, so the group starts 28 below the divider. With no owned
        // heroes the divider is at 20 and the group at 48.
        place(*tile, static_cast<int>(_othersPlaced), divider + kBelowDivider - kRowStep + kRowStep);
        tile->setFuncType(func_type, use_item_id);
    }
    if (_othersPlaced >= _others.size())
        framework::TimerManager::getInstance().removeTimer({this, &HeroListView::placeOthers});
}

// The map keeps ownership. Null means that no tile was made for this hero yet; a tile found may
// still be off the grid.
HeroItem* HeroListView::tileOf(int baseId) const {
    auto found = card_item_dic.find(baseId);
    return found == card_item_dic.end() ? nullptr : found->second.get();
}

// An update is taken to mean that the hero is owned, so a tile just unlocked changes to the owned
// form here. It keeps its place until the grid is listed again.
void HeroListView::onHeroInfo(const int& baseId) {
    if (auto* tile = tileOf(baseId)) tile->refresh(true);
}

// Plays the effect for a tile's gain. There is one armature for level-ups and one for plain
// experience, shared by the whole grid and moved to the tile concerned, so both kinds can play at
// once but not two of the same kind.
void HeroListView::onAddExp(const model::HeroAddExp& payload) {
    auto* tile = tileOf(payload.hero_id);
    if (!tile) return;
    const bool levelUp = payload.play_type == 1;
    auto& anim = levelUp ? lv_up_anim : add_exp_anim;
    if (!anim) {
        anim = framework::AnimateManager::getInstance().getArmature(levelUp ? kLevelUpFile : kExpGainFile,
                                                                    levelUp ? kLevelUpName : kExpGainName);
        if (!anim) return;
        anim->setScale(kExpAnimScale);
    }
    // One effect of a kind at a time: while it plays, a new gain is not shown again.
    if (anim->parent()) return;
    anim->setPosition(tile->contentSize().width / 2, tile->contentSize().height / 2);
    tile->addChild(anim, 10);
    anim->getAnimation().setMovementHandler({this, &HeroListView::onExpAnimMovement});
    // Played once, so that it completes and onExpAnimMovement can take it off; while it has a
    // parent, later gains of its kind are skipped.
    anim->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void HeroListView::onExpAnimMovement(const engine::MovementEvent& event) {
    if (event.type != engine::MovementEventType::Complete) return;
    // The handler serves both effects, so each is tested and only a finished one is removed. It
    // stays in its member for the next gain.
    for (auto* anim : {&lv_up_anim, &add_exp_anim})
        if (*anim && (*anim)->getAnimation().isComplete() && (*anim)->parent()) {
            (*anim)->getAnimation().stop();
            (*anim)->removeFromParent(false);
        }
}

engine::Armature* HeroListView::playingExpAnim(int playType) const {
    const auto& anim = playType == 1 ? lv_up_anim : add_exp_anim;
    return anim && anim->parent() ? anim.get() : nullptr;
}

// Stops both effects and takes the handler off before detaching them, so that no later movement
// event calls the window. The members are emptied before the files are cleared, and the next gain
// fetches the armatures anew.
void HeroListView::clearExpAnims() {
    auto& animate = framework::AnimateManager::getInstance();
    for (auto* anim : {&lv_up_anim, &add_exp_anim}) {
        if (!*anim) continue;
        (*anim)->getAnimation().stop();
        (*anim)->getAnimation().setMovementHandler({});
        (*anim)->removeFromParent(false);
        anim->reset();
    }
    animate.clear(kLevelUpFile);
    animate.clear(kExpGainFile);
}

void HeroListView::checkUpdateTips(const std::vector<int>& baseIds) {
    for (int id : baseIds)
        if (auto* tile = tileOf(id)) tile->isShowTipsPoint(model::HeroManager::getInstance().isShowTipsPoint(id));
}

void HeroListView::onGreenTips(const std::vector<int>& ids) {
    // An empty list names no hero, so nothing is done here; the tiles hear the same notice and
    // renew their own dots.
    if (!ids.empty()) checkUpdateTips(ids);
}

}  // namespace screens

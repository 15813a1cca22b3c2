/*
 * Shows one puzzle stage before its battle and lets the player unlock hints or go on to the
 * formation window. init() binds the widgets; each open() takes the stage's id and difficulty from
 * the parameters, fills the icon rows and calls update() for the hints. Those two numbers are kept
 * and the stage is looked up by them again on each redraw or hint tap, so the data proxy stays the
 * source of its state. onHint() changes no widget itself; the hints are redrawn when the
 * UpdatePerpare event arrives.
 */
#include "screens/secret/SecretPerpareView.h"

#include "base/Format.h"
#include "common/tables/Cells.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/HelperEnums.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/MonsterManager.h"
#include "model/core/MonsterInfo.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "model/secret/SecretNetTask.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "screens/secret/SecretRenderMgr.h"
#include "widgets/ItemIcon.h"
#include "widgets/MonsterIcon.h"
#include "widgets/tips/ItemInfoPanel.h"
#include "widgets/tips/MonsterInfoPanel.h"

namespace screens {

namespace {

namespace act = engine::action;

constexpr char kSecretPerpareLayout[] = "secret/SecretPerpare.ExportJson";
constexpr int kSecretIconPlaces = 3;
constexpr float kSecretIconScale = 0.8F;
constexpr float kSecretIconGap = 105;
constexpr float kSecretBossGap = 115;
constexpr float kSecretBossRaise = 6;
constexpr double kSecretIconPause = 0.2;
constexpr int kSecretPayGold = 1;
constexpr int kSecretPayDiamonds = 2;

// A monster drawn as a boss; a monster without a record is an ordinary one.
bool secretIsBoss(int monsterId) {
    const auto* info = model::MonsterManager::getInstance().getBaseInfo(monsterId);
    if (!info) return false;
    return info->monsterType == static_cast<int>(framework::Helper::monsterType::BOSS) ||
           info->monsterType == static_cast<int>(framework::Helper::monsterType::SUPER_BOSS);
}

// The widget's tag carries the item or monster id, so open() must set it on each icon's image. On
// release or cancel both panels are hidden, whichever was shown; other touch phases do nothing.
void secretTooltip(bool monster, engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began) {
        if (monster)
            widgets::MonsterInfoPanel::show(widget.tag());
        else
            widgets::ItemInfoPanel::show(widget.tag());
    } else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled) {
        widgets::MonsterInfoPanel::hide();
        widgets::ItemInfoPanel::hide();
    }
}

}  // namespace

std::shared_ptr<framework::WindowBase> SecretPerpareView::create() {
    return std::make_shared<SecretPerpareView>();
}

void SecretPerpareView::init() {
    _layout = engine::ui::loadLayout(kSecretPerpareLayout);
    createUiLayer().addWidget(_layout);
    // Places are counted from 1 to match the layout's names, so the arrays hold 4 entries and
    // entry 0 stays empty.
    for (int i = 1; i <= kSecretIconPlaces; ++i) {
        const auto k = static_cast<std::size_t>(i);
        _tipButtons[k] = _layout->get<engine::ui::Button>(base::formatText("btn_tip%d", i));
        _tipPrices[k] = _layout->get<engine::ui::Label>(base::formatText("lab_tip%d", i));
        _tipCosts[k] = _layout->get<engine::ui::ImageView>(base::formatText("img_cost%d", i));
        _tipTexts[k] = _layout->get<engine::ui::Label>(base::formatText("lab_tips%d", i));
        _tipButtons[k]->onTap({*this, "hint", [this, i] { onHint(i); }});
    }
    _physical = _layout->get<engine::ui::Label>("lab_physical");
    _diffImg = _layout->get<engine::ui::ImageView>("img_diff");
    _status = _layout->get<engine::ui::ImageView>("img_status");
    _title = _layout->get<engine::ui::Label>("lab_title");
    _start = _layout->get<engine::ui::Button>("btn_start");
    _rewardRow = _layout->get<engine::ui::Widget>("panel_reward");
    _monsterRow = _layout->get<engine::ui::Widget>("panel_monster");
    _start->onTap(this, &SecretPerpareView::onStart);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::SecretPerpareView);
                                                          }});
    framework::Notifier::getInstance().regist(SecretEvent::UpdatePerpare, {this, &SecretPerpareView::update});
}

// Puts an icon, new or reused, into its row. The key's prefix picks the row: "item" for rewards,
// anything else for monsters.
void SecretPerpareView::placeIcon(const std::string& key, std::shared_ptr<engine::ui::Widget> icon, bool made, float x,
                                  float y) {
    icon->setPosition(x, y);
    // A reused icon may still have a delayed show pending from an earlier opening. Its actions are
    // stopped first, and because that can leave it hidden, the reuse path sets it visible.
    icon->stopAllActions();
    if (made) {
        // A new icon comes after a pause, one after the other.
        icon->setVisible(false);
        icon->runAction(act::sequence({act::delay(kSecretIconPause), act::show()}));
    } else {
        icon->setVisible(true);
    }
    (key.starts_with("item") ? _rewardRow : _monsterRow)->addChildWidget(icon);
}

void SecretPerpareView::open() {
    const auto params = paramsOr<model::SecretPerpareParams>();
    _dunId = params.dun_id;
    _diff = params.diff;
    // The icons leave their rows but stay in _icons for reuse. A stage with fewer rewards or
    // monsters than the last one thus shows no leftovers, and an unknown stage shows no icons at
    // all.
    for (auto& [key, icon] : _icons)
        icon->removeFromParent();
    const auto* stage = model::SecretDataProxy::getInstance().getDungeonVoById(_dunId, _diff);
    if (!stage) return;
    battleId = stage->battleId;
    const bool done = stage->isDone == 1;
    _status->loadTexture(done ? "i18n_secret_pass.png" : "i18n_secret_nopass.png");
    // A stage already won offers no start: the button is hidden and takes no touches.
    _start->setVisible(!done);
    _start->setTouchEnabled(!done);

    float x = widgets::ItemIcon::half_width;
    // Only the first three rewards get an icon; an entry that is not a number becomes id 0.
    for (std::size_t k = 0; k < stage->rewardList.size() && k < kSecretIconPlaces; ++k) {
        const int baseId = common::tables::toNumber(stage->rewardList[k]).value_or(0);
        const auto key = base::formatText("item_%d", static_cast<int>(k + 1));
        // Must be read before the insert below, since afterwards the key is always present.
        const bool made = !_icons.contains(key);
        if (made) _icons[key] = widgets::ItemIcon::create();
        // The cast holds because "item_" keys are filled only with ItemIcon and "monster_" keys
        // only with MonsterIcon.
        auto icon = std::static_pointer_cast<widgets::ItemIcon>(_icons[key]);
        icon->setBaseId(baseId);
        icon->setItemNum(1);
        icon->setScale(kSecretIconScale);
        icon->getClickImg()->setTag(baseId);
        icon->setTouchEvent(
            {*this, "item", [](engine::ui::Widget& w, engine::ui::TouchEventType t) { secretTooltip(false, w, t); }});
        placeIcon(key, icon, made, x, _rewardRow->contentSize().height / 2);
        x += kSecretIconGap;
    }
    x = widgets::ItemIcon::half_width;
    for (std::size_t k = 0; k < stage->monstorList.size() && k < kSecretIconPlaces; ++k) {
        const int monsterId = common::tables::toNumber(stage->monstorList[k]).value_or(0);
        const auto key = base::formatText("monster_%d", static_cast<int>(k + 1));
        const bool made = !_icons.contains(key);
        if (made) _icons[key] = widgets::MonsterIcon::create();
        auto icon = std::static_pointer_cast<widgets::MonsterIcon>(_icons[key]);
        // A boss is drawn at full size, with 6 added to its y, and takes 115 of the row instead of
        // 105. With a boss in second place only, the three icons stand at half_width, half_width +
        // 105 and half_width + 220.
        const bool boss = secretIsBoss(monsterId);
        icon->setMonsterId(monsterId);
        icon->setIsBoss(boss);
        icon->setScale(boss ? 1 : kSecretIconScale);
        icon->icon_img->setTag(monsterId);
        icon->setClickEvent(
            {*this, "monster", [](engine::ui::Widget& w, engine::ui::TouchEventType t) { secretTooltip(true, w, t); }});
        placeIcon(key, icon, made, x, _monsterRow->contentSize().height / 2 + (boss ? kSecretBossRaise : 0));
        x += boss ? kSecretBossGap : kSecretIconGap;
    }
    _title->setText(stage->title);
    _physical->setText(std::to_string(stage->cost_physical));
    _diffImg->loadTexture(base::formatText("i18n_secret_diff_up%d.png", stage->diff));
    update();
    addOpenAnim();
    // Asks for the Normal team, the type that onStart() hands to the formation window.
    model::TeamManager::getInstance().reqTeamAllInfo(model::TeamType::Normal, true);
}

// Kept icons that this stage does not need have no parent and are left out; a new icon still
// hidden in its pause is counted.
int SecretPerpareView::shownIcons() const {
    int count = 0;
    for (const auto& [key, icon] : _icons)
        if (icon->parent() != nullptr) ++count;
    return count;
}

void SecretPerpareView::update() {
    // All three places are blanked first, so a place without a hint in promptList stays empty.
    for (int i = 1; i <= kSecretIconPlaces; ++i) {
        const auto k = static_cast<std::size_t>(i);
        _tipButtons[k]->setVisible(false);
        _tipButtons[k]->setTouchEnabled(false);
        _tipTexts[k]->setVisible(false);
    }
    const auto* stage = model::SecretDataProxy::getInstance().getDungeonVoById(_dunId, _diff);
    if (!stage) return;
    for (const auto& [i, hint] : stage->promptList) {
        // promptList is keyed by place; a key outside 1 to 3 has no widgets, and a larger one
        // would run past the arrays.
        if (i < 1 || i > kSecretIconPlaces) continue;
        const auto k = static_cast<std::size_t>(i);
        if (hint.isBuy == 1) {
            _tipTexts[k]->setVisible(true);
            _tipTexts[k]->setText(hint.prompt);
            continue;
        }
        _tipButtons[k]->setVisible(true);
        _tipButtons[k]->setTouchEnabled(true);
        if (hint.cost > 0) {
            _tipPrices[k]->setText(base::formatText("%d", hint.cost));
            // Made visible again because a free hint drawn here earlier would have hidden it.
            _tipCosts[k]->setVisible(true);
            _tipCosts[k]->loadTexture(hint.currency == kSecretPayGold ? "gold.png" : "diamond.png");
        } else {
            _tipPrices[k]->setText("免费");
            _tipCosts[k]->setVisible(false);
        }
    }
}

void SecretPerpareView::onHint(int i) {
    const auto* stage = model::SecretDataProxy::getInstance().getDungeonVoById(_dunId, _diff);
    if (!stage) return;
    const auto hint = stage->promptList.find(i);
    if (hint == stage->promptList.end()) return;
    if (i > 1) {
        // Only the hint just before is checked: a tap on hint 3 needs hint 2 bought, and a tap on
        // hint 2 needs hint 1.
        const auto before = stage->promptList.find(i - 1);
        if (before == stage->promptList.end() || before->second.isBuy != 1) {
            framework::Alert::show("别贪心嘛，提示要一条一条的解锁的哦");
            return;
        }
    }
    // Copied so that a later confirmation unlocks the hint of the stage shown at the tap, even if
    // this window has since been opened for another.
    const int id = _dunId;
    const int diff = _diff;
    // Diamonds are spent only after a confirmation box; for gold the request goes out at once.
    if (hint->second.currency == kSecretPayDiamonds) {
        framework::WindowCtrl::getInstance().open(
            CmdName::Comm_MsgBox, {.txt = base::formatText("是否花费%d钻石解锁提示?", hint->second.cost),
                                   .okFunc = {*this, "unlock", [id, diff, i] {
                                                  model::SecretNetTask::getInstance().requestSecretUnlock(id, diff, i);
                                              }}});
    } else if (hint->second.currency == kSecretPayGold) {
        model::SecretNetTask::getInstance().requestSecretUnlock(id, diff, i);
    }
}

void SecretPerpareView::onStart() {
    model::TeamViewParams params;
    params.subId = 1;
    params.id = battleId;
    params.team_type = static_cast<int>(model::TeamType::Normal);
    framework::WindowCtrl::getInstance().open(CmdName::Team_View, params);
}

void SecretPerpareView::close() {
    // A panel opened by a held finger could otherwise outlive the window if the release never
    // reached the icon.
    widgets::ItemInfoPanel::hide();
    widgets::MonsterInfoPanel::hide();
    auto& render = SecretRenderMgr::getInstance();
    // The flag is meant for the forcePosition() call alone, so it is raised just before and
    // lowered right after.
    render.setPreviewClosing(true);
    render.forcePosition();
    render.setPreviewClosing(false);
}

}  // namespace screens

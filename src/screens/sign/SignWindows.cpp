/*
 * Fills the three sign-in dialogs: the claim window, a day's detail window and the rules. Each
 * init creates the UI layer and then loads its layout through signWindowLayout, which also makes
 * the shade close the window. The first two receive a day's id as their parameter, look the day up
 * in the model in open, and fill their labels before the rows are spaced. The claim window keeps
 * what it showed and sends it when the button is tapped.
 */
#include "screens/sign/SignWindows.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterDataProxy.h"
#include "model/sign/SignCfg.h"
#include "model/sign/SignDataProxy.h"
#include "model/sign/SignKeys.h"
#include "model/sign/SignNetTask.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

constexpr int kSignIconZ = 3;
constexpr engine::Color4 kSignShort{255, 0, 0, 255};
constexpr engine::Color4 kSignMet{0, 255, 0, 255};
// The blank between the words of a row, which a label's measured width leaves out.
constexpr float kSignRowGap = 6;

// The window must have called createUiLayer before, since the layout is added to uiLayer. The key
// is copied into a string because the tap handler runs long after this call, when the characters
// behind a view need not exist any more.
std::shared_ptr<engine::ui::Widget> signWindowLayout(framework::WindowBase& window, const char* path,
                                                     std::string_view key) {
    framework::ComResMgr::getInstance().loadOtherRes();
    auto layout = engine::ui::loadLayout(path);
    window.uiLayer->addWidget(layout);
    const std::string name(key);
    layout->get<engine::ui::Widget>("img_shadow")->onTap({window, "shade", [name] {
                                                              framework::WindowCtrl::getInstance().close(name);
                                                          }});
    return layout;
}

// Called from init, so a window has one icon, which open then fills through signShowItem.
std::shared_ptr<widgets::ItemIcon> signIcon(engine::ui::Widget& layout) {
    auto icon = widgets::ItemIcon::create();
    layout.addChildWidget(icon);
    icon->setLocalZOrder(kSignIconZ);
    return icon;
}

// The layout's p_icon marks the place, so moving it in the layout moves the icon without a change
// here.
void signShowItem(engine::ui::Widget& layout, widgets::ItemIcon& icon, int baseId) {
    icon.setBaseId(baseId);
    icon.setPosition(layout.get<engine::ui::Widget>("p_icon")->position());
}

// Gives the widget as a plain node, the type in which a row's members are listed for adjustPosX.
std::shared_ptr<engine::Node> signLab(engine::ui::Widget& layout, const char* name) {
    return layout.get<engine::ui::Widget>(name);
}

}  // namespace

// --- the claim window -------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> SignRewardInfo::create() {
    auto window = std::make_shared<SignRewardInfo>();
    window->is_dispose = true;
    return window;
}

void SignRewardInfo::init() {
    createUiLayer();
    _layout = signWindowLayout(*this, "sign/SignReward.ExportJson", CmdName::Sign_View_RewardInfo.name);
    _icon = signIcon(*_layout);
    _layout->get<engine::ui::Button>("btn_ok")->onTap(this, &SignRewardInfo::onClaim);
}

void SignRewardInfo::open() {
    const auto params = paramsOr<model::SignDayParams>();
    const auto* day = model::SignDataProxy::getInstance().getRewardVoById(params.id);
    // An unknown id leaves the window unfilled and skips the opening animation.
    if (!day) return;
    // Remembered for onClaim, so that the request names the item and status the player was shown,
    // even if the model's day changes while the window is open.
    _baseId = day->baseId;
    _status = day->status;
    const auto* item = model::ItemManager::getInstance().getItemModelByBaseId(day->baseId);
    _layout->get<engine::ui::Label>("lab_name")->setText(item ? item->name : std::string());
    _layout->get<engine::ui::Label>("lab_num")->setText("x" + std::to_string(day->num));
    signShowItem(*_layout, *_icon, day->baseId);
    // Has to follow the texts, because the row is spaced by the labels' measured widths.
    framework::Helper::adjustPosX({signLab(*_layout, "lab_name"), signLab(*_layout, "lab_num")}, 374, kSignRowGap);
    addOpenAnim();
}

void SignRewardInfo::onClaim() {
    // The window stays until the claim's reply closes it.
    model::SignNetTask::getInstance().requestGetReward(_baseId, _status);
}

// --- the detail window ------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> SignGoodsInfo::create() {
    auto window = std::make_shared<SignGoodsInfo>();
    window->is_dispose = true;
    return window;
}

void SignGoodsInfo::init() {
    createUiLayer();
    _layout = signWindowLayout(*this, "sign/SignGoodsInfo.ExportJson", CmdName::Sign_View_GoodsInfo.name);
    _icon = signIcon(*_layout);
}

void SignGoodsInfo::open() {
    const auto params = paramsOr<model::SignDayParams>();
    const auto* day = model::SignDataProxy::getInstance().getRewardVoById(params.id);
    if (!day) return;
    const auto* item = model::ItemManager::getInstance().getItemModelByBaseId(day->baseId);
    // Fetches a label of this layout by name; the texts, colours and visibility below all go
    // through it.
    auto label = [this](const char* name) { return _layout->get<engine::ui::Label>(name); };
    label("lab_name")->setText(item ? item->name : std::string());
    label("lab_desc")->setText(item ? item->desc : std::string());
    label("lab_day")->setText(std::to_string(day->id));
    // A limit of 0 stands for no level requirement, and so does an item the tables lack. Both the
    // number and its caption are then hidden; as visibility is set either way, nothing has to be
    // restored for them.
    const int limit = item ? item->limit_lev : 0;
    label("lab_level")->setText(std::to_string(limit));
    label("lab_level")->setVisible(limit != 0);
    label("lab_fixlevel")->setVisible(limit != 0);
    auto& role = model::CharacterDataProxy::getInstance();
    // Red below the requirement, green from it upwards: with a limit of 25, team level 24 is red
    // and 25 is green. The VIP label follows the same rule with the day's VIP level.
    label("lab_level")->setTextColor(role.getTeamLev() < limit ? kSignShort : kSignMet);
    label("lab_vip")->setText(std::to_string(day->vip));
    label("lab_vip")->setTextColor(role.getVipLev() < day->vip ? kSignShort : kSignMet);
    label("lab_mult")->setText(std::string(model::signNumWord(day->mult)));
    // A day without a VIP bonus drops the whole VIP sentence, its number and multiplier included.
    // These labels are only ever hidden here, so close has to show them again.
    if (day->vip == 0)
        for (const char* name : {"lab_vip", "lab_mult", "lab_viptips", "lab_viptips2", "lab_viptips3"})
            label(name)->setVisible(false);
    signShowItem(*_layout, *_icon, day->baseId);
    auto& l = *_layout;
    // Each row is spaced only now, when its texts are final. The VIP row and the day row start
    // from the same value, 225, and the level row from 345.
    framework::Helper::adjustPosX({signLab(l, "lab_fixlevel"), signLab(l, "lab_level")}, 345, kSignRowGap);
    framework::Helper::adjustPosX({signLab(l, "lab_viptips"), signLab(l, "lab_vip"), signLab(l, "lab_viptips2"),
                                   signLab(l, "lab_mult"), signLab(l, "lab_viptips3")},
                                  225, kSignRowGap);
    framework::Helper::adjustPosX({signLab(l, "lab_deftips"), signLab(l, "lab_day"), signLab(l, "Label_390")}, 225,
                                  kSignRowGap);
    addOpenAnim();
}

// Undoes the hiding in open. Without it, a layout used again after a day without VIP would show a
// VIP day with its sentence missing. The list of names must match the one in open.
void SignGoodsInfo::close() {
    for (const char* name : {"lab_vip", "lab_mult", "lab_viptips", "lab_viptips2", "lab_viptips3"})
        _layout->get<engine::ui::Widget>(name)->setVisible(true);
}

// --- the rules --------------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> SignDescPanel::create() {
    auto window = std::make_shared<SignDescPanel>();
    window->is_dispose = true;
    return window;
}

void SignDescPanel::init() {
    createUiLayer();
    auto layout = signWindowLayout(*this, "sign/SignDescPanel.ExportJson", CmdName::Sign_View_DescPanel.name);
    // The rules are the same for every day, so they are set once in init and need no parameter.
    layout->get<engine::ui::Label>("lab_desc")->setText(std::string(model::SignCfg::DescContent));
}

}  // namespace screens

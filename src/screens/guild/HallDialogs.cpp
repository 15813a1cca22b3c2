/*
 * Runs the guild hall's pop-up windows: choosing a worship, the worship summary, sending EP to
 * members, and donating gold or diamonds. Each window finds its widgets and registers with the
 * Notifier in init, refills its figures from GuildDataProxy in open, and unregisters in dispose.
 * Taps send requests through GuildNetTask and leave the shown guild figures alone; the windows
 * read the proxy again when their event arrives. Registration outlasts a single opening, so a
 * handler has to cope with an event that comes while its window is off screen.
 */
#include "screens/guild/HallDialogs.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/Alert.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/settings/SettingsKeys.h"
#include "model/vip/VipDataProxy.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "widgets/HeadIcon.h"

namespace screens {

namespace {

constexpr char kChoiceWorshipLayout[] = "ui/organiz/member/dialog/ChoiceWorship.ExportJson";
constexpr char kDescWorshipLayout[] = "ui/organiz/member/dialog/DescWorship.ExportJson";
constexpr char kGivePhysicalLayout[] = "ui/organiz/member/dialog/GivePhysical.ExportJson";
constexpr char kDonatePanelLayout[] = "ui/organiz/member/dialog/GuildDonatePanel.ExportJson";

// Holding exactly the cost counts as enough: 500 held against a cost of 500 gives yellow, 499
// gives red.
engine::Color3 costColour(std::int64_t held, std::int64_t cost) {
    return held < cost ? model::ItemHelper::colors::red : model::ItemHelper::colors::yellow;
}

// Look and touch are switched together, so a button that appears disabled also ignores taps.
void dim(engine::ui::Button& button, bool usable) {
    button.setBright(usable);
    button.setTouchEnabled(usable);
}

}  // namespace

// --- the worship choice ---

void ChoiceWorship::init() {
    _layout = engine::ui::loadLayout(kChoiceWorshipLayout);
    createUiLayer().addWidget(_layout);
    // The order matters: the index i picks the panel, its button and its mark, and is passed to
    // choose as the worship type. Reordering one array alone would send a different type from the
    // one tapped.
    const char* panels[] = {"panel_worship1", "panel_worship2", "panel_worship3"};
    const char* buttons[] = {"btn_free", "btn_coin", "btn_diamon"};
    for (int i = 0; i < 3; ++i) {
        _panels[i] = _layout->get<engine::ui::Widget>(panels[i]);
        auto button = _panels[i]->get<engine::ui::Button>(buttons[i]);
        // The mark is a child of the button, and its visibility also serves as the record of which
        // option is chosen.
        _marks[i] = button->get<engine::ui::Widget>("img_select");
        button->onTap({*this, buttons[i], [this, i] { choose(i); }});
    }
    _layout->get<engine::ui::Button>("btn_ok")->onTap(this, &ChoiceWorship::onOk);
    _layout->get<engine::ui::Button>("btn_cancel")->onTap({*this, "cancel", [this] { addCloseAnim(); }});
    // The window closes on this event and not on the OK tap, so it stays up until the event comes.
    framework::Notifier::getInstance().regist(OrganizEvent::CB_CLOSE_CHOICE_WORSHIP,
                                              {this, &ChoiceWorship::closeOnReply});
    is_dispose = true;
}

// Each opening starts again from the free option, with _type, _cost and the marks set together.
// They must agree, because onOk sends the first two and choose tests the third.
void ChoiceWorship::open() {
    const auto& choice = model::GuildDataProxy::getInstance().getWorshipChoiceVo();
    _type = model::WorshipType::Free;
    _cost = choice.free_cost;
    for (int i = 0; i < 3; ++i)
        _marks[i]->setVisible(i == 0);
    _key = paramsOr<model::GuildMemberParams>().id;
    _layout->get<engine::ui::Label>("lab_physical_free")->setText("+" + std::to_string(choice.free_physical));
    _layout->get<engine::ui::Label>("lab_physical_coin")->setText("+" + std::to_string(choice.coin_physical));
    _layout->get<engine::ui::Label>("lab_physical_diamon")->setText("+" + std::to_string(choice.diamon_physical));
    auto coin = _layout->get<engine::ui::Label>("lab_reward_coin");
    auto diamond = _layout->get<engine::ui::Label>("lab_reward_diamon");
    coin->setText(std::to_string(choice.coin_cost));
    diamond->setText(std::to_string(choice.diamon_cost));
    const auto& assets = model::CharacterManager::getInstance().getAssetData();
    coin->setTextColor(costColour(assets.getGold(), choice.coin_cost));
    diamond->setTextColor(costColour(assets.getDiamond(), choice.diamon_cost));
    // Two options side by side; the diamond one joins them for a VIP level that grants it.
    const float centre = 370;
    // The two-option arrangement is laid down before the privilege is asked for, so the callback
    // below can override it. With the order reversed, a callback run at once would be undone. The
    // window may have been left with three options by an earlier opening, hence the full reset.
    _panels[2]->setVisible(false);
    _panels[2]->setEnabled(false);
    // The two panels land at 370 - 222 = 148 and 370 + 12 = 382.
    _panels[0]->setPositionX(centre - 222);
    _panels[1]->setPositionX(centre + 12);
    addOpenAnim();
    model::VipDataProxy::getInstance().isCanOpen(model::VipPrivilegeType::GuildWorship3,
                                                 {*this, "three",
                                                  [this] {
                                                      _panels[2]->setVisible(true);
                                                      _panels[2]->setEnabled(true);
                                                      // With three options the panels stand 225 apart, at
                                                      // 40, 265 and 490, so the first two have to move as
                                                      // well.
                                                      _panels[0]->setPositionX(40);
                                                      _panels[1]->setPositionX(265);
                                                      _panels[2]->setPositionX(490);
                                                  }},
                                                 false);
}

void ChoiceWorship::choose(int type) {
    // A visible mark means this option is already chosen, and _type and _cost already belong to
    // it.
    if (_marks[type]->isVisible()) return;
    for (int i = 0; i < 3; ++i)
        _marks[i]->setVisible(i == type);
    const auto& choice = model::GuildDataProxy::getInstance().getWorshipChoiceVo();
    _type = type;
    // The cost is fixed at the moment of choosing and sent along with the type, so both must
    // change together.
    _cost = type == model::WorshipType::Free   ? choice.free_cost
            : type == model::WorshipType::Coin ? choice.coin_cost
                                               : choice.diamon_cost;
}

// Free and gold worship are sent at once. The diamond one passes the VIP check again and is sent
// only from that check's callback. The lambda captures this and not the values, so it reads _type,
// _key and _cost when it runs.
void ChoiceWorship::onOk() {
    const auto send = [this] { model::GuildNetTask::getInstance().requestWorship(_type, _key, _cost); };
    if (_type == model::WorshipType::Diamon) {
        model::VipDataProxy::getInstance().isCanOpen(model::VipPrivilegeType::GuildWorship3, {*this, "send", send});
        return;
    }
    send();
}

void ChoiceWorship::closeOnReply() {
    // The handler stays registered between openings, so the event may find the window without a
    // parent; then there is nothing to close.
    if (parent() != nullptr) addCloseAnim();
}

void ChoiceWorship::dispose() {
    // The object and method pair must be the one given to regist, since it is what names the
    // handler to remove.
    framework::Notifier::getInstance().remove(OrganizEvent::CB_CLOSE_CHOICE_WORSHIP,
                                              {this, &ChoiceWorship::closeOnReply});
}

// --- the worship summary ---

void DescWorship::init() {
    _layout = engine::ui::loadLayout(kDescWorshipLayout);
    createUiLayer().addWidget(_layout);
    lab_left = _layout->get<engine::ui::Label>("lab_left");
    lab_cout = _layout->get<engine::ui::Label>("lab_cout");
    lab_rewardnum = _layout->get<engine::ui::Label>("lab_rewardnum");
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    _layout->get<engine::ui::Button>("btn_get")->onTap({*this, "claim", [this] {
                                                            // The count is read back from the label that update
                                                            // writes, so the label must hold a bare number. atoi
                                                            // stops at the first character that is not a digit:
                                                            // "1,200" would read as 1 and "x5" as 0, which would
                                                            // refuse the claim.
                                                            if (std::atoi(lab_rewardnum->text().c_str()) > 0)
                                                                model::GuildNetTask::getInstance().requestGetReward();
                                                            else
                                                                framework::Alert::show("No claimable prizes");
                                                        }});
    framework::Notifier::getInstance().regist(OrganizEvent::CB_UPDATE_DESC, {this, &DescWorship::update});
    is_dispose = true;
}

void DescWorship::open() {
    update();
    addOpenAnim();
}

// Runs at each opening and again on CB_UPDATE_DESC, so the figures and their positions are worked
// out afresh each time. The maximum comes from the player's VIP privilege, not from the worship
// data: 2 left with a privilege of 3 shows "2/3".
void DescWorship::update() {
    const auto& desc = model::GuildDataProxy::getInstance().getWorshipDescVo();
    const int most = model::VipDataProxy::getInstance().getPrivilegeValue(model::VipPrivilegeType::GuildWorshipMax);
    lab_left->setText(base::formatText("%d/%d", desc.surplusWorship, most));
    lab_cout->setText(std::to_string(desc.coutWorship));
    lab_rewardnum->setText(std::to_string(desc.rewardNum));
    // Each number follows its caption, whatever the caption's width.
    const auto follow = [](engine::ui::Widget& caption, engine::ui::Widget& value, float gap) {
        // A caption at x 100 that is 80 wide, with a gap of 12, puts its value at 192.
        value.setPositionX(caption.position().x + caption.contentSize().width + gap);
    };
    auto fixLeft = _layout->get<engine::ui::Label>("lab_fixleft");
    auto fixCout = _layout->get<engine::ui::Label>("lab_fixcout");
    auto fixReward = _layout->get<engine::ui::Label>("lab_fixreward");
    auto coin = _layout->get<engine::ui::Widget>("img_coin");
    follow(*fixLeft, *lab_left, 12);
    follow(*fixCout, *lab_cout, 12);
    follow(*fixReward, *coin, 5);
    // The reward number hangs on the coin picture and not on the caption, so the coin has to be
    // placed first, as the line above does.
    lab_rewardnum->setPositionX(coin->position().x + coin->contentSize().width + 5);
}

void DescWorship::dispose() {
    framework::Notifier::getInstance().remove(OrganizEvent::CB_UPDATE_DESC, {this, &DescWorship::update});
}

// --- EP gifts ---

std::shared_ptr<GiveItem> GiveItem::create(const model::GuildPlayerVo& member) {
    auto row = std::make_shared<GiveItem>();
    row->build(*GuildTemplates::getInstance().getWidgetGivePhysicalItem());
    auto place = row->_content->get<engine::ui::Widget>("p_icon");
    row->_head = widgets::HeadIcon::create();
    row->_head->setScale(0.9f);
    row->_head->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    place->addChildWidget(row->_head);
    row->_head->setFaceId(member.faceId, member.sex);
    // The handlers capture a plain pointer. A shared_ptr to the row, stored in the row's own
    // widgets, would keep the row alive for good.
    auto* self = row.get();
    row->_head->setClickEvent(
        {*row, "card", [self](engine::ui::Widget&, engine::ui::TouchEventType type) {
             // A touch reports several stages; acting only on Ended opens the card once per tap.
             if (type != engine::ui::TouchEventType::Ended) return;
             // The member is looked up by id at the tap, so the card shows current data, and a
             // member no longer in the list opens nothing.
             if (const auto* vo = model::GuildDataProxy::getInstance().getPlayerVoById(self->_key))
                 framework::WindowCtrl::getInstance().open(CmdName::Comm_PlayerInfo, {.vo = guildPlayerCard(*vo)});
         }});
    row->btn_physical = row->_content->get<engine::ui::Button>("btn_physical");
    row->lab_name = row->_content->get<engine::ui::Label>("lab_name");
    row->lab_level = row->_content->get<engine::ui::Label>("lab_level");
    row->lab_clazz = row->_content->get<engine::ui::Label>("lab_clazz");
    row->btn_physical->onTap(
        {*row, "send", [self] { model::GuildNetTask::getInstance().requestSendPhysical(self->_key); }});
    row->update(member);
    return row;
}

void GiveItem::update(const model::GuildPlayerVo& member) {
    // The tap handlers read _key when they run, so changing it here redirects both the card and
    // the gift to this member.
    _key = member.id;
    lab_name->setText(member.name);
    lab_level->setText(std::to_string(member.level));
    lab_clazz->setText(std::string(model::clazzName(member.clazz)));
    const bool sent = member.physicalStatus == model::PhysicalStatus::HAD_SEND;
    btn_physical->setTitleText(
        std::string(sent ? model::PhysicalStatusName::HAD_SEND : model::PhysicalStatusName::UN_SEND));
    // Once the gift is marked as sent the button goes dead, which stops a second request for the
    // same member.
    dim(*btn_physical, !sent);
}

void GivePhysical::init() {
    _layout = engine::ui::loadLayout(kGivePhysicalLayout);
    createUiLayer().addWidget(_layout);
    list_member = _layout->get<engine::ui::ListView>("list_member");
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_GIVE_PHYSICAL, {this, &GivePhysical::update});
    is_dispose = true;
}

void GivePhysical::open() {
    // The figures and the rows are filled in when the opening animation's callback runs, not
    // before it.
    addOpenAnim({*this, "shown", [this] {
                     update();
                     GuildRenderMgr::getInstance().renderGivePhysicalList(*list_member);
                     // A guild of one: nobody to send EP to.
                     const auto& me = model::CharacterManager::getInstance().getRoleId();
                     bool others = false;
                     // The player is in the member list too, so its size cannot tell whether
                     // anybody else is there. One member whose role id does not match the player's
                     // own is enough to hide the empty notice.
                     for (const auto& [key, member] : model::GuildDataProxy::getInstance().getPlayerVoList())
                         others = others || !member.role_id.match(me);
                     _layout->get<engine::ui::Label>("lab_empty")->setVisible(!others);
                 }});
}

// Touches only the two totals and their positions, so the event can refresh them without building
// the list again. Each total sits 10 past the end of its caption.
void GivePhysical::update() {
    const auto& gifts = model::GuildDataProxy::getInstance().getGivePhysicalVo();
    auto got = _layout->get<engine::ui::Label>("lab_getreward");
    auto sent = _layout->get<engine::ui::Label>("lab_sendreward");
    got->setText(std::to_string(gifts.getRewardNum));
    sent->setText(std::to_string(gifts.sendRewardNum));
    auto fixGot = _layout->get<engine::ui::Label>("lab_fixgetreward");
    auto fixSent = _layout->get<engine::ui::Label>("lab_fixsendreward");
    got->setPositionX(fixGot->position().x + fixGot->contentSize().width + 10);
    sent->setPositionX(fixSent->position().x + fixSent->contentSize().width + 10);
}

// Undoes the rendering done in open. The list's running actions are stopped before it is emptied,
// so that none goes on working on a cleared list; then the render manager is told to drop its give
// items.
void GivePhysical::close() {
    list_member->stopAllActions();
    list_member->removeAllItems();
    GuildRenderMgr::getInstance().removeGiveItems();
}

void GivePhysical::dispose() {
    framework::Notifier::getInstance().remove(OrganizEvent::MSG_UPDATE_GIVE_PHYSICAL, {this, &GivePhysical::update});
}

// --- donations ---

void GuildDonatePanel::init() {
    _layout = engine::ui::loadLayout(kDonatePanelLayout);
    createUiLayer().addWidget(_layout);
    panel_coin = _layout->get<engine::ui::Button>("panel_coin");
    panel_diamon = _layout->get<engine::ui::Button>("panel_diamon");
    // The same numbers, 0 for gold and 1 for diamonds, are used by choose, by _type and as the
    // first argument of the donation request.
    panel_coin->setTag(0);
    panel_diamon->setTag(1);
    panel_coin->onTap({*this, "gold", [this] { choose(0); }});
    panel_diamon->onTap({*this, "diamonds", [this] { choose(1); }});
    panel_view = _layout->get<engine::ui::Widget>("panel_view");
    panel_view2 = _layout->get<engine::ui::Widget>("panel_view2");
    lab_diamon = _layout->get<engine::ui::Label>("lab_diamon");
    btn_ok = _layout->get<engine::ui::Button>("btn_ok");
    btn_ok->onTap(this, &GuildDonatePanel::onOk);
    panel_view->get<engine::ui::Button>("btn_min")->onTap({*this, "min", [this] {
                                                               // coin_cout counts steps above the base amount;
                                                               // stopping at 0 keeps the amount from going below
                                                               // initCoin.
                                                               coin_cout = std::max(coin_cout - 1, 0);
                                                               update();
                                                           }});
    panel_view->get<engine::ui::Button>("btn_add")->onTap({*this, "add", [this] {
                                                               if (amount() < allowanceLeft()) ++coin_cout;
                                                               update();
                                                           }});
    panel_view->get<engine::ui::Button>("btn_max")->onTap(this, &GuildDonatePanel::onMax);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::Guild_View_DonatePanel);
                                                          }});
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_DONATE_INFO, {this, &GuildDonatePanel::update});
    is_dispose = true;
}

// Without VIP the diamond option is hidden and made untouchable, and the gold one moves from 110
// to 220 to stand alone. This is decided at each opening, so a VIP level gained in between is
// taken into account.
void GuildDonatePanel::open() {
    const bool vip = model::CharacterDataProxy::getInstance().getVipLev() > 0;
    if (vip) {
        panel_coin->setPositionX(110);
        panel_diamon->setVisible(true);
        panel_diamon->setTouchEnabled(true);
    } else {
        panel_coin->setPositionX(220);
        panel_diamon->setVisible(false);
        panel_diamon->setTouchEnabled(false);
    }
    update();
    addOpenAnim();
}

// The gold now picked: the base plus the added steps. With a base of 10000, a step of 5000 and
// coin_cout 2 it is 20000.
int GuildDonatePanel::amount() const {
    const auto& panel = model::GuildDataProxy::getInstance().getDonatePanelVo();
    return panel.initCoin + coin_cout * panel.coinAdd;
}

// What remains today: the VIP privilege's limit less the gold already donated. It is worked out on
// each call and does not subtract the amount being picked, so callers compare the two themselves.
int GuildDonatePanel::allowanceLeft() const {
    const auto& panel = model::GuildDataProxy::getInstance().getDonatePanelVo();
    return model::VipDataProxy::getInstance().getPrivilegeValue(model::VipPrivilegeType::GuildDonateCoin) -
           panel.coutCoin;
}

// Refreshes the gold side after each change of amount and whenever the donation data changes. It
// also brings the OK button back to life after onOk has disabled it, so a reply that raises
// MSG_UPDATE_DONATE_INFO allows the next donation.
void GuildDonatePanel::update() {
    const auto& panel = model::GuildDataProxy::getInstance().getDonatePanelVo();
    const int gold = amount();
    // The rewards are paid per step of the whole amount, base included: 20000 gold at 5000 a step
    // gives 4 steps, though coin_cout is only 2. The test guards against dividing by zero while
    // coinAdd is 0.
    const int steps = panel.coinAdd > 0 ? gold / panel.coinAdd : 0;
    panel_view->get<engine::ui::Label>("lab_cost")->setText(std::to_string(gold));
    panel_view->get<engine::ui::Label>("lab_donteMe")->setText("+" + std::to_string(steps * panel.donateMeAdd));
    panel_view->get<engine::ui::Label>("lab_donteGuild")->setText("+" + std::to_string(steps * panel.donateGuildAdd));
    panel_view->get<engine::ui::Label>("lab_coin")
        ->setText(base::formatText("(%d gold can be donated today)", allowanceLeft()));
    dim(*btn_ok, true);
    btn_ok->setTitleText("Donate");
}

// Fills the diamond side, which has one fixed offer and no amount to pick. It leaves two results
// for onOk: _diamondCost for the confirmation text and _short for refusing the donation.
void GuildDonatePanel::update2() {
    _short = false;
    dim(*btn_ok, true);
    btn_ok->setTitleText("Donate");
    const auto* row = model::GuildDataProxy::getInstance().getDiamonDonateCostVoById(1);
    // If the row is absent, cost and reward are both shown as 0.
    const int cost = row != nullptr ? row->cost : 0;
    const int donate = row != nullptr ? row->donate : 0;
    auto label = panel_view2->get<engine::ui::Label>("lab_cost");
    label->setText(std::to_string(cost));
    panel_view2->get<engine::ui::Label>("lab_donteMe")->setText("+" + std::to_string(donate));
    panel_view2->get<engine::ui::Label>("lab_donteGuild")->setText("+" + std::to_string(donate));
    panel_view2->setVisible(true);
    _diamondCost = cost;
    const auto diamonds = model::CharacterManager::getInstance().getAssetData().getDiamond();
    label->setTextColor(costColour(diamonds, cost));
    // The same comparison as in costColour, so a red price and a refusal in onOk go together.
    _short = diamonds < cost;
    lab_diamon->setVisible(false);
}

void GuildDonatePanel::choose(int type) {
    if (type == _type) return;
    // Tested before anything is changed, so a refused choice leaves the marks, _type and the
    // visible view as they were.
    if (type == 1 && model::CharacterDataProxy::getInstance().getVipLev() <= 0) {
        framework::Alert::show("Requires VIP");
        return;
    }
    (type == 0 ? panel_diamon : panel_coin)->get<engine::ui::Widget>("img_select")->setVisible(false);
    (type == 0 ? panel_coin : panel_diamon)->get<engine::ui::Widget>("img_select")->setVisible(true);
    _type = type;
    if (type == 0) {
        panel_view->setVisible(true);
        panel_view->setEnabled(true);
        panel_view2->setVisible(false);
        lab_diamon->setVisible(false);
        // _short speaks of diamonds only; left set, it would make onOk refuse a gold donation as
        // well.
        _short = false;
        update();
    } else {
        panel_view2->setVisible(true);
        panel_view->setVisible(false);
        // The gold view is disabled as well as hidden, so its minus, add and max buttons take no
        // taps while diamonds are chosen.
        panel_view->setEnabled(false);
        update2();
    }
}

void GuildDonatePanel::onMax() {
    const auto& panel = model::GuildDataProxy::getInstance().getDonatePanelVo();
    // Room is counted above the base amount because coin_cout is too: 50000 left with a base of
    // 10000 leaves 40000 to fill with steps.
    const int room = allowanceLeft() - panel.initCoin;
    // Max is refused once what is left above the base amount is less than the base amount itself (15000 left of a
    // 10000 base); Add still takes the last steps one by one.
    if (panel.coinAdd <= 0 || room < panel.initCoin) {
        framework::Alert::show("Max amount of gold donations reached");
        return;
    }
    // The division rounds down, so the result stays within the allowance: a room of 43000 at 5000
    // a step gives 8 steps, which with a base of 10000 makes 50000 of the 53000 left. coinAdd is
    // known to be above 0 here.
    coin_cout = room / panel.coinAdd;
    update();
}

// Gold is sent at once, while diamonds first ask for confirmation. On both paths the button is
// disabled just before the request, so a second tap cannot donate twice while the reply is
// awaited.
void GuildDonatePanel::onOk() {
    if (_short) {
        framework::Alert::show("Insufficient diamonds");
        return;
    }
    auto& net = model::GuildNetTask::getInstance();
    if (_type == 1) {
        framework::WindowCtrl::getInstance().open(
            CmdName::Comm_MsgBox,
            {.txt = base::formatText("Donating %d diamonds to the guild, confirm?", _diamondCost),
             .okFunc = {*this, "diamonds",
                        [this, &net] {
                            // Disabled only once the player confirms; a dismissed question leaves
                            // the button usable.
                            dim(*btn_ok, false);
                            net.requestPushDonate(1, 0);
                        }}},
            false);
        return;
    }
    dim(*btn_ok, false);
    // The number of added steps is sent, not the amount of gold: 0 here means the base amount
    // alone.
    net.requestPushDonate(0, coin_cout);
}

void GuildDonatePanel::close() {
    _short = false;
}

void GuildDonatePanel::dispose() {
    framework::Notifier::getInstance().remove(OrganizEvent::MSG_UPDATE_DONATE_INFO, {this, &GuildDonatePanel::update});
    _type = 0;
    _short = false;
    _diamondCost = 99999;
}

}  // namespace screens

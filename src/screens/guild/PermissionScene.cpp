/*
 * Runs the window in which the guild's officers manage it, with tabs for settings, applicants,
 * members and mail, and the dialog that acts on one member. selectTab moves between the tabs and
 * asks the server for what the new one needs; replies come back as events that redraw the lists or
 * rerun update. update copies the stored guild data into the controls and works out the costs that
 * onLevelUp and onMail check later, so it has to run before either of them. EditMember keeps the
 * chosen member's id rather than a pointer, asks for confirmation, and only then sends its
 * request.
 */
#include "screens/guild/PermissionScene.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "framework/AdaptScrollView.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildLocalReader.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/settings/SettingsKeys.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildRows.h"
#include "widgets/GuildIcon.h"
#include "widgets/HeadIcon.h"

namespace screens {

namespace {

constexpr char kPermissionLayout[] = "ui/organiz/member/dialog/Permission.ExportJson";
constexpr char kEditMemberLayout[] = "ui/organiz/member/dialog/EditMember.ExportJson";
constexpr int kEditWatchTag = 7304;
// The highest row ids that update asks for in the level and mail cost tables; a higher number is
// cut to these before the lookup.
constexpr int kTopLevelRow = 12;
constexpr int kTopMailRow = 10;
const engine::Vec2 kApplyDotAt{55, 20};

// May be null when the player has no record in the member list, so callers check it or pass it on
// to a function that takes a pointer.
model::GuildPlayerVo* myMember() {
    return model::OrganizHelper::getCurPlayerVo();
}

// The member record comes first, and the post in the player's own guild data stands in when there
// is no record.
int myPost() {
    const auto* me = myMember();
    return me != nullptr ? me->clazz : model::CharacterManager::getInstance().getGuildData().getPost();
}

// A hidden control must not take taps, so both settings change together.
void showAndTouch(engine::ui::Widget& widget, bool on) {
    widget.setVisible(on);
    widget.setTouchEnabled(on);
}

}  // namespace

void PermissionScene::init() {
    model::GuildLocalReader::getInstance().loadInProxy();
    GuildRenderMgr::getInstance();
    auto& res = framework::ComResMgr::getInstance();
    res.loadResByName("ui/common/item_icon.plist", "ui/common/item_icon.pvr.ccz");
    res.loadResByName("ui/organiz/guild_skill.plist", "ui/organiz/guild_skill.pvr.ccz");
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
    _layout = engine::ui::loadLayout(kPermissionLayout);
    createUiLayer().addWidget(_layout);
    btn_organiz = _layout->get<engine::ui::Button>("btn_organiz");
    btn_apply = _layout->get<engine::ui::Button>("btn_apply");
    btn_member = _layout->get<engine::ui::Button>("btn_member");
    btn_mail = _layout->get<engine::ui::Button>("btn_mail");
    panel_organiz = _layout->get<engine::ui::Widget>("panel_organiz");
    panel_apply = _layout->get<engine::ui::Widget>("panel_apply");
    panel_member = _layout->get<engine::ui::Widget>("panel_member");
    panel_mail = _layout->get<engine::ui::Widget>("panel_mail");
    btn_organiz->onTap({*this, "settings", [this] { selectTab(Tab::Settings); }});
    btn_apply->onTap({*this, "applicants", [this] { selectTab(Tab::Applicants); }});
    btn_member->onTap({*this, "members", [this] { selectTab(Tab::Members); }});
    btn_mail->onTap({*this, "mail", [this] { selectTab(Tab::Mail); }});

    input_desc = _layout->get<engine::ui::TextField>("input_desc");
    auto logoPlace = _layout->get<engine::ui::Widget>("scrol_view");
    _logo = widgets::GuildIcon::create();
    _logo->setPosition(logoPlace->contentSize().width / 2, logoPlace->contentSize().height / 2);
    logoPlace->addChildWidget(_logo);
    // Choosing a logo only changes the preview and the remembered id. Nothing reaches the server
    // until onSave sends it along with the other settings.
    _layout->get<engine::ui::Button>("btn_editicon")->onTap({*this, "logo", [this] {
                                                                 framework::WindowCtrl::getInstance().open(
                                                                     CmdName::Guild_View_LogoPanel_edit,
                                                                     {.okCallFunc = {*this, "logoChosen",
                                                                                     [this](int logo) {
                                                                                         _logoId = logo;
                                                                                         _logo->setId(logo);
                                                                                     }}});
                                                             }});
    _layout->get<engine::ui::Button>("btn_pushedit")->onTap(this, &PermissionScene::onSave);
    lab_freelevel = _layout->get<engine::ui::Label>("lab_freelevel");
    _layout->get<engine::ui::Button>("btn_add")->onTap({*this, "add", [this] { stepQuickJoin(1); }});
    _layout->get<engine::ui::Button>("btn_min")->onTap({*this, "min", [this] { stepQuickJoin(-1); }});
    lab_lev = _layout->get<engine::ui::Label>("lab_lev");
    panel_total = _layout->get<engine::ui::Widget>("panel_total");
    panel_cost = _layout->get<engine::ui::Widget>("panel_cost");
    // The layout's own height for this panel is kept, because update moves the panel at the top
    // level and needs the way back.
    _totalY = panel_total->position().y;
    lab_contributeTotal = _layout->get<engine::ui::Label>("lab_contributeTotal");
    lab_contributeCost = _layout->get<engine::ui::Label>("lab_contributeCost");
    btn_levup = _layout->get<engine::ui::Button>("btn_levup");
    btn_levup->onTap(this, &PermissionScene::onLevelUp);
    list_apply = _layout->get<engine::ui::ListView>("list_apply");
    // The line is laid over the list and shown or hidden by renderApplicants, so an empty list
    // doesn't look like one that is still loading.
    _noApplicants = widgets::EmptyListLine::over(*list_apply, "No one has asked to join yet");
    _members = framework::DisplayUtil::createAdaptScrollView(880, 360, 140, 0, 1);
    _members->setName("list_edit_member");
    _members->setPosition(6, 50);
    panel_member->addChildWidget(_members);
    _noMembers = widgets::EmptyListLine::over(*_members, "No other members in the guild yet");
    input_mail = _layout->get<engine::ui::TextField>("input_mail");
    lab_cost = _layout->get<engine::ui::Label>("lab_cost");
    panel_view = _layout->get<engine::ui::Widget>("panel_view");
    lab_tipmail = _layout->get<engine::ui::Label>("lab_tipmail");
    _layout->get<engine::ui::Button>("btn_send")->onTap(this, &PermissionScene::onMail);

    auto& notifier = framework::Notifier::getInstance();
    notifier.regist(OrganizEvent::CB_AGREE_IGNORE_ORGANIZ, {this, &PermissionScene::onApplicants});
    // This event is also sent by selectTab itself, so onMembers runs both for a tab change and for
    // news of the members.
    notifier.regist(OrganizEvent::MSG_EDIT_MEMBER_ITEM, {this, &PermissionScene::onMembers});
    notifier.regist(OrganizEvent::MSG_UPDATE_PREMISSION, {this, &PermissionScene::update});
    notifier.regist(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, {this, &PermissionScene::hideNewsTip});
    // The starting state is set by hand: _tab, the focused button and the enabled panel have to
    // agree, because selectTab switches off whatever _tab names. Going through selectTab could
    // send a request before the window is open.
    _tab = Tab::Settings;
    btn_organiz->setFocused(true);
    for (auto* panel : {panel_apply.get(), panel_member.get(), panel_mail.get()})
        panel->setEnabled(false);
}

void PermissionScene::open() {
    // Parameters may be missing altogether, and an empty isShowTip is not equal to 0. The dot
    // therefore shows only when the hall passed a status of 0.
    if (const auto* params = paramsAs<model::GuildPermissionParams>(); params && params->isShowTip == 0)
        showNewsTip(std::string(model::NewTipsEnum::guild_apply));
    update();
}

void PermissionScene::close() {
    // The watch that onMembers started is stopped on both ways out of the window.
    stopActionsByTag(kEditWatchTag);
    // Losing the guild closes every guild window and sends nothing; otherwise the hall comes back.
    if (model::GuildDataProxy::getInstance().isClosingAll()) {
        // Resets the tabs directly instead of through selectTab, which would ask for the member
        // list of a guild that the player has just lost.
        _tab = Tab::Settings;
        btn_organiz->setFocused(true);
        for (auto* button : {btn_apply.get(), btn_member.get(), btn_mail.get()})
            button->setFocused(false);
        for (auto* panel : {panel_apply.get(), panel_member.get(), panel_mail.get()})
            panel->setEnabled(false);
        panel_organiz->setEnabled(true);
        return;
    }
    // The hall opens once this window has gone, right after the settings tab is taken as a tap would take it: the
    // member list that the tab asks for is then still on its way when the hall asks again, so that the repeat the
    // sender drops is answered by the reply that the hall waits for.
    framework::TimerManager::getInstance().addTimer(
        0, {*this, "hall", [this] {
                selectTab(Tab::Settings);
                framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
            }});
}

void PermissionScene::selectTab(Tab tab) {
    // The table pairs each tab with its button and panel, so that the two loops below can switch
    // one pair on and another off without a case for each tab.
    const std::pair<Tab, std::pair<engine::ui::Button*, engine::ui::Widget*>> tabs[] = {
        {Tab::Settings, {btn_organiz.get(), panel_organiz.get()}},
        {Tab::Applicants, {btn_apply.get(), panel_apply.get()}},
        {Tab::Members, {btn_member.get(), panel_member.get()}},
        {Tab::Mail, {btn_mail.get(), panel_mail.get()}},
    };
    auto& net = model::GuildNetTask::getInstance();
    // Opening the applicants' tab tells the server that the tip has been seen, but only while its
    // status is 0. This comes before the test for the current tab, so tapping the open tab again
    // also sends it as long as the status hasn't changed.
    if (tab == Tab::Applicants) {
        const auto& tips = model::CharacterManager::getInstance().getBaseData().getNewsTipList();
        const auto it = tips.find(model::NewTipsEnum::guild_apply);
        if (it != tips.end() && it->second == 0) net.requestCheckApplyTips();
    }
    for (const auto& [which, parts] : tabs) {
        if (which != tab) continue;
        parts.first->setFocused(true);
        parts.second->setEnabled(true);
        parts.second->setVisible(true);
    }
    // A second tap on the current tab only restores its focus and panel. It must not reach the
    // loop below, which would switch off the panel just switched on, nor the requests after it.
    if (tab == _tab) return;
    for (const auto& [which, parts] : tabs) {
        if (which != _tab) continue;
        parts.first->setFocused(false);
        parts.second->setEnabled(false);
    }
    // Set only now, since the loop above still needs the old tab.
    _tab = tab;
    switch (tab) {
        case Tab::Settings:
            net.requestMemberItems();
            break;
        case Tab::Applicants:
            net.requestMemberItems();
            // Shows the applicants already in the store at once; onApplicants draws them again
            // when its event comes.
            renderApplicants();
            break;
        case Tab::Members:
            net.requestMemberItems();
            // Has onMembers draw the stored members and start its watch without waiting for the
            // answer to the request above.
            framework::Notifier::getInstance().dispatchCmd(OrganizEvent::MSG_EDIT_MEMBER_ITEM);
            break;
        case Tab::Mail:
            break;
    }
}

// Fills the settings and mail tabs from the stored data. It also runs on MSG_UPDATE_PREMISSION
// while the window is open, and then replaces a description, logo or level that was changed but
// not saved, and empties the mail text.
void PermissionScene::update() {
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    auto& store = model::GuildDataProxy::getInstance();
    input_desc->setText(guild.getDesc());
    // The guild stores the joining level itself, while the controls step through row ids, so the
    // level is turned into its row. A level that matches no row falls back to row 2.
    if (const auto* row = store.getQuickJoinVoByLev(guild.getFree()))
        _settingIdx = row->id;
    else
        _settingIdx = 2;
    const auto* chosen = store.getQuickJoinVoById(_settingIdx);
    _quickJoinLev = chosen != nullptr ? chosen->lev : 0;
    // Ids of 0 or less mean that no logo is set; logo 1 is shown, and sent on saving, in its
    // place.
    _logoId = guild.getLogoId() > 0 ? guild.getLogoId() : 1;
    _logo->setId(_logoId);
    // Only the President gets the mail tab's button.
    showAndTouch(*btn_mail, model::OrganizHelper::isMaster(myMember()));
    const auto& scene = store.getGuildSceneVo();
    lab_contributeTotal->setText(std::to_string(scene.donateTotal));
    lab_lev->setText(std::to_string(scene.lev));
    // The table's size sets the top level: with 12 rows, a guild at level 12 has nothing left to
    // buy. The button and the cost then disappear, and the total moves into the place of the cost.
    const int levels = static_cast<int>(store.getLevupCostVoList().size());
    if (levels <= scene.lev) {
        showAndTouch(*btn_levup, false);
        panel_cost->setVisible(false);
        panel_total->setPositionY(panel_cost->position().y);
    } else {
        // Both officers see the cost of the next level, but only the President gets the button.
        // The total goes back to its own place in case an earlier update had moved it.
        showAndTouch(*btn_levup, model::OrganizHelper::isMaster(myMember()));
        panel_cost->setVisible(true);
        panel_total->setPositionY(_totalY);
        // The price is in the row of the level to be reached: at level 4, row 5 is read.
        const auto* next = store.getLevupCostVoById(std::min(scene.lev + 1, kTopLevelRow));
        levupCost = next != nullptr ? next->coin : 0;
        lab_contributeCost->setText(std::to_string(levupCost));
    }
    const int mails = static_cast<int>(store.getMailCostVoList().size());
    // One row stands for each mail that can be sent. With 3 rows and 3 mails sent, the notice
    // replaces the input, and costMail is emptied, which onMail tells apart from a cost of 0.
    if (mails <= scene.mailNum) {
        lab_tipmail->setVisible(true);
        panel_view->setVisible(false);
        costMail.reset();
    } else {
        // The next mail's row gives the cost: after 1 mail, row 2 is read. A cost of 0 is shown as
        // "Free".
        const auto* row = store.getMailCostVoById(std::min(scene.mailNum + 1, kTopMailRow));
        costMail = row != nullptr ? row->cost : 0;
        lab_cost->setText(*costMail == 0 ? std::string("Free") : std::to_string(*costMail));
        lab_tipmail->setVisible(false);
        panel_view->setVisible(true);
    }
    input_mail->setText("");
    updateGuildType();
}

void PermissionScene::updateGuildType() {
    // Row 1 stands for joining by approval, so it is shown as words and not as a level.
    if (_settingIdx == 1) {
        lab_freelevel->setText("Needs validation");
        return;
    }
    const auto* row = model::GuildDataProxy::getInstance().getQuickJoinVoById(_settingIdx);
    lab_freelevel->setText(base::formatText("Lv.%d and over", row != nullptr ? row->lev : 0));
}

void PermissionScene::stepQuickJoin(int by) {
    auto& store = model::GuildDataProxy::getInstance();
    const int rows = static_cast<int>(store.getQuickJoinVoList().size());
    // The choice stops at both ends and doesn't wrap: with 5 rows, adding at 5 stays at 5 and
    // subtracting at 1 stays at 1. The inner max keeps the upper bound at 1 for an empty table, as
    // std::clamp needs a lower bound that is not above the upper one.
    _settingIdx = std::clamp(_settingIdx + by, 1, std::max(rows, 1));
    const auto* row = store.getQuickJoinVoById(_settingIdx);
    // The level is kept beside the row id because onSave sends the level.
    _quickJoinLev = row != nullptr ? row->lev : 0;
    updateGuildType();
}

void PermissionScene::onSave() {
    // All three settings go out together, including those that weren't touched, so update must
    // have filled them first.
    model::GuildNetTask::getInstance().requestEditGuildSetting(_quickJoinLev, _logoId, input_desc->text());
}

void PermissionScene::onLevelUp() {
    const auto& scene = model::GuildDataProxy::getInstance().getGuildSceneVo();
    // Compares the present funds with the price from the last update. Funds equal to the price are
    // enough: for a price of 3000, 2999 is refused and 3000 goes on to the confirmation.
    if (scene.donateTotal < levupCost) {
        framework::Alert::show("Guild funds are low");
        return;
    }
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_MsgBox,
        {.txt = base::formatText("Confirm payment of %d funds to upgrade guild to Lv.%d?", levupCost, scene.lev + 1),
         .okFunc = {*this, "levup", [] { model::GuildNetTask::getInstance().requestGuildLevup(); }}});
}

void PermissionScene::onMail() {
    const std::string text = input_mail->text();
    if (text.empty()) {
        framework::Alert::show("Enter Contents");
        return;
    }
    // No cost is known once the day's mails are used up: the server answers the request.
    if (!costMail || *costMail == 0) {
        model::GuildNetTask::getInstance().requestGuildMail(text);
        return;
    }
    // The handler holds its own copy of the text, so what was checked here is what gets sent, even
    // if update empties the input while the question is open.
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_MsgBox,
        {.txt = base::formatText("Spend %d Diamonds to send a group mail?", *costMail),
         .okFunc = {*this, "mail", [text] { model::GuildNetTask::getInstance().requestGuildMail(text); }}});
}

void PermissionScene::onMembers() {
    GuildRenderMgr::getInstance().renderEditMemberListAdapt(*_members);
    _noMembers.show(GuildRenderMgr::getInstance().editMemberCount() == 0);
    // Both a tab change and a members' event lead here, so the earlier watch is stopped before
    // another starts.
    stopActionsByTag(kEditWatchTag);
    using namespace engine::action;
    auto watch = forever(sequence({delay(0.1), call([this] {
                                       auto band = GuildRenderMgr::visibleBand(*_members);
                                       // The size is set to that of the list created in init; the
                                       // two have to change together, or the wrong rows would
                                       // count as visible.
                                       band.size = {880, 360};
                                       GuildRenderMgr::getInstance().refreshViewEditVoList(band, *_members);
                                       // Checked again on every tick, so the line for an empty
                                       // list follows the count without another event.
                                       _noMembers.show(GuildRenderMgr::getInstance().editMemberCount() == 0);
                                   })}));
    watch->setTag(kEditWatchTag);
    runAction(watch);
}

void PermissionScene::onApplicants() {
    renderApplicants();
}

void PermissionScene::renderApplicants() {
    // The rows and the line for an empty list are updated together, for the tab change as well as
    // for the event.
    GuildRenderMgr::getInstance().renderApplyList(*list_apply);
    _noApplicants.show(model::GuildDataProxy::getInstance().getApplyVoList().empty());
}

void PermissionScene::showNewsTip(const std::string& key) {
    // The hide event is shared with the hall and can carry the key of another feature, so both
    // methods here act on the applicants' key alone. They change just the dot on the tab; the
    // stored status is written by MemberScene::hideNewsTip.
    if (key == model::NewTipsEnum::guild_apply) showGuildTip(*btn_apply, kApplyDotAt);
}

void PermissionScene::hideNewsTip(const std::string& key) {
    if (key == model::NewTipsEnum::guild_apply) hideGuildTip(*btn_apply);
}

// --- the member dialog ---

void EditMember::init() {
    _layout = engine::ui::loadLayout(kEditMemberLayout);
    createUiLayer().addWidget(_layout);
    auto place = _layout->get<engine::ui::Widget>("p_icon");
    _head = widgets::HeadIcon::create();
    _head->setScale(0.9f);
    _head->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    place->addChildWidget(_head);
    // The card opens when the touch ends, so one tap opens it once. The member is looked up by id
    // at that moment, and one who has left the list since then opens nothing.
    _head->setClickEvent({*this, "card", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                              if (type != engine::ui::TouchEventType::Ended) return;
                              if (const auto* member = model::GuildDataProxy::getInstance().getPlayerVoById(_key))
                                  framework::WindowCtrl::getInstance().open(CmdName::Comm_PlayerInfo,
                                                                            {.vo = guildPlayerCard(*member)});
                          }});
    btn_appoint = _layout->get<engine::ui::Button>("btn_appoint");
    btn_out = _layout->get<engine::ui::Button>("btn_out");
    btn_left = _layout->get<engine::ui::Button>("btn_left");
    btn_appoint->onTap(this, &EditMember::onAppoint);
    btn_out->onTap(this, &EditMember::onKick);
    btn_left->onTap(this, &EditMember::onHandOver);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    // The event can arrive while the dialog isn't on screen, and the closing animation is played
    // only if it has a parent.
    framework::Notifier::getInstance().regist(OrganizEvent::CB_CLOSE_EDIT_MEMBER,
                                              framework::Notifier::Stays<void>{*this, "closed", [this] {
                                                                                   if (parent() != nullptr)
                                                                                       addCloseAnim();
                                                                               }});
}

void EditMember::open() {
    const auto params = paramsOr<model::GuildMemberParams>();
    _key = params.id;
    const auto* member = model::GuildDataProxy::getInstance().getPlayerVoById(_key);
    // Without a record the dialog treats the member as a common one. The post is read once here,
    // and the later choices of text and request rely on it until the next opening.
    _post = member != nullptr ? member->clazz : model::ClazzType::Common;
    if (member != nullptr) {
        _head->setFaceId(member->faceId, member->sex);
        _layout->get<engine::ui::Label>("lab_name")->setText(member->name);
        _layout->get<engine::ui::Label>("lab_level")->setText(std::to_string(member->level));
    }
    _layout->get<engine::ui::Label>("lab_clazz")->setText(std::string(model::clazzName(_post)));
    // One button serves both ways: a Vice-president can be discharged, and others can be
    // appointed.
    btn_appoint->setTitleText(_post == model::ClazzType::Deputy ? "Discharge" : "Appoint");
    if (myPost() == model::ClazzType::Deputy) showAndTouch(*btn_appoint, false);
    // Neither the President nor a Vice-president can be removed or given the leadership from here;
    // a Vice-president has to be discharged first.
    if (_post == model::ClazzType::Master || _post == model::ClazzType::Deputy) {
        showAndTouch(*btn_out, false);
        showAndTouch(*btn_left, false);
    }
    addOpenAnim();
}

// open only hides buttons and shows none, so all three are brought back here. Otherwise a button
// hidden for one member would still be missing for the next.
void EditMember::close() {
    for (auto* button : {btn_appoint.get(), btn_out.get(), btn_left.get()})
        showAndTouch(*button, true);
}

// Asks first and runs the given method only on OK. The text is copied into a string, so the
// message box doesn't depend on the caller's view.
void EditMember::confirm(std::string_view text, void (EditMember::*request)()) {
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox,
                                              {.txt = std::string(text), .okFunc = {this, request}}, false);
}

void EditMember::onAppoint() {
    // Repeats the limits at the tap: the President's post can't be changed here, and a
    // Vice-president can't appoint. The viewer's own post is read afresh, so a change since the
    // opening counts.
    if (_post == model::ClazzType::Master || myPost() == model::ClazzType::Deputy) return;
    confirm(_post == model::ClazzType::Deputy ? model::OrganizTips::AppointCommonConfirm
                                              : model::OrganizTips::AppointDeputyConfirm,
            &EditMember::sendAppoint);
}

void EditMember::onKick() {
    if (_post == model::ClazzType::Master) return;
    confirm(model::OrganizTips::KickConfirm, &EditMember::sendKick);
}

void EditMember::onHandOver() {
    // The viewer's post changes only the question; both answers lead to the same request.
    confirm(
        myPost() == model::ClazzType::Master ? model::OrganizTips::LeftConfirm : model::OrganizTips::LeftConfirmDeputy,
        &EditMember::sendHandOver);
}

void EditMember::sendAppoint() {
    // Appointing and discharging send the same request with only the member's id; just the
    // question asked before differs.
    model::GuildNetTask::getInstance().requestAppoint(_key);
}

void EditMember::sendKick() {
    model::GuildNetTask::getInstance().requestKickMember(_key);
}

void EditMember::sendHandOver() {
    model::GuildNetTask::getInstance().requestSetJob(_key);
}

}  // namespace screens

/*
 * Runs the guild hall and three smaller windows that go with it: the guild's information, its log
 * and the list of every guild. The hall's init wires the buttons and registers for events, and
 * open locks the hall and asks the server for the members. The answers come back as events:
 * onMembers draws the rows and starts a repeating watch that refreshes the visible ones, while
 * update fills the labels from the shared stores and lifts the lock. Red dots are found by tip key
 * through one map of buttons, so raising and clearing a dot both go through buttonOf.
 */
#include "screens/guild/MemberScene.h"

#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "framework/AdaptScrollView.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperText.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/chat/ChatKeys.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildLocalReader.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildRows.h"
#include "widgets/GuildIcon.h"

namespace screens {

namespace {

constexpr char kMemberSceneLayout[] = "ui/organiz/member/MemberScene.ExportJson";
constexpr char kGuildInfoLayout[] = "ui/organiz/member/dialog/GuildInfoPanel.ExportJson";
constexpr char kGuildLogLayout[] = "ui/organiz/member/dialog/GuildLogPanel.ExportJson";
constexpr char kShowGuildLayout[] = "ui/organiz/member/dialog/GuildShowGuild.ExportJson";
// The tags let a handler stop its earlier watch before it starts a new one, so repeated replies
// don't leave several loops running on the same window.
constexpr int kMemberWatchTag = 7302;
constexpr int kShowGuildWatchTag = 7303;
const engine::Vec2 kHallDotAt{128, 44};

// Opens the window without closing the hall, unlike leaveHallFor.
void openGuildWindow(std::string_view key) {
    framework::WindowCtrl::getInstance().openByName(key);
}

// Leaves the hall for a window that reopens it when it closes.
void leaveHallFor(std::string_view key) {
    // The hall is closed first and the other window is opened after it, the same order that the
    // permission and chat buttons keep.
    auto& windows = framework::WindowCtrl::getInstance();
    windows.close(CmdName::Guild_View_Member);
    windows.openByName(key);
}

}  // namespace

void MemberScene::init() {
    GuildRenderMgr::getInstance();
    model::GuildLocalReader::getInstance().loadInProxy();
    auto& res = framework::ComResMgr::getInstance();
    res.loadResByName("ui/common/item_icon.plist", "ui/common/item_icon.pvr.ccz");
    res.loadResByName("ui/organiz/guild_skill.plist", "ui/organiz/guild_skill.pvr.ccz");
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
    _layout = engine::ui::loadLayout(kMemberSceneLayout);
    createUiLayer().addWidget(_layout);

    // The taps below capture net by reference. Since net is itself a reference, they reach the
    // singleton and not a local of init, so they stay valid after init returns.
    auto& net = model::GuildNetTask::getInstance();
    btn_permission = _layout->get<engine::ui::Button>("btn_permission");
    btn_permission->onTap({*this, "permission", [] {
                               const int post = model::CharacterManager::getInstance().getGuildData().getPost();
                               // The post is read at the tap and not when the button was last
                               // shown, so a member who has lost the post in the meantime opens
                               // nothing.
                               if (post != model::ClazzType::Master && post != model::ClazzType::Deputy) return;
                               const auto& tips = model::CharacterManager::getInstance().getBaseData().getNewsTipList();
                               const auto it = tips.find(model::NewTipsEnum::guild_apply);
                               auto& windows = framework::WindowCtrl::getInstance();
                               windows.close(CmdName::Guild_View_Member);
                               // The tip's status travels with the opening: no entry gives an
                               // empty optional, otherwise the stored number is passed.
                               // PermissionScene::open shows its dot for 0 alone, so an entry of 1
                               // and a missing entry both open without one.
                               windows.open(CmdName::Guild_View_Permission,
                                            {.isShowTip = it == tips.end() ? std::optional<int>() : it->second});
                           }});
    // Worship, EP gifts and donations only send a request here; the tap itself opens no window and
    // leaves the hall as it is.
    _layout->get<engine::ui::Button>("btn_worship")->onTap({*this, "worship", [&net] { net.requestDescWorship(); }});
    _layout->get<engine::ui::Button>("btn_physical")->onTap({*this, "physical", [&net] {
                                                                 net.requestSendPhysicalStatus();
                                                             }});
    _layout->get<engine::ui::Button>("btn_skill")->onTap({*this, "skill", [] {
                                                              leaveHallFor(CmdName::Guild_View_Skill.name);
                                                          }});
    _layout->get<engine::ui::Button>("btn_contribute")->onTap({*this, "donate", [&net] {
                                                                   net.requestDonatePanelInfo();
                                                               }});
    _layout->get<engine::ui::Button>("btn_boss")->onTap({*this, "boss", [] {
                                                             leaveHallFor(CmdName::Guild_View_Boss.name);
                                                         }});
    _layout->get<engine::ui::Button>("btn_info")->onTap({*this, "info", [] {
                                                             openGuildWindow(CmdName::Guild_View_GuildInfoPanel.name);
                                                         }});
    _layout->get<engine::ui::Button>("btn_guildlist")->onTap({*this, "guilds", [] {
                                                                  openGuildWindow(
                                                                      CmdName::Guild_View_MEMBMER_ALL_GUILD.name);
                                                              }});
    _layout->get<engine::ui::Button>("btn_guild_fight")->onTap({*this, "war", [] {
                                                                    leaveHallFor(CmdName::Guild_View_FightScene.name);
                                                                }});
    // The chat opens on the guild's own area.
    _layout->get<engine::ui::Button>("btn_chat")->onTap({*this, "chat", [] {
                                                             // leaveHallFor can't be used here, as it passes a
                                                             // name and no parameters, and the chat needs its
                                                             // area.
                                                             auto& windows = framework::WindowCtrl::getInstance();
                                                             windows.close(CmdName::Guild_View_Member);
                                                             windows.open(CmdName::Chat_View, {.area = 2});
                                                         }});
    // Ties each tip key to the button that carries its dot. btn_permission must already be
    // fetched, because the map copies the pointer. A key that is not in the map has no dot in the
    // hall, and showNewsTip and hideNewsTip ignore it.
    _tipButtons = {
        {std::string(model::NewTipsEnum::guild_apply), btn_permission},
        {std::string(model::NewTipsEnum::guild_worship), _layout->get<engine::ui::Button>("btn_worship")},
        {std::string(model::NewTipsEnum::guild_skill), _layout->get<engine::ui::Button>("btn_skill")},
        {std::string(model::NewTipsEnum::guild_boss), _layout->get<engine::ui::Button>("btn_boss")},
        {std::string(model::NewTipsEnum::guild_fight), _layout->get<engine::ui::Button>("btn_guild_fight")},
    };

    lab_name = _layout->get<engine::ui::Label>("lab_name");
    lab_organizid = _layout->get<engine::ui::Label>("lab_organizid");
    lab_member = _layout->get<engine::ui::Label>("lab_member");
    lab_desc = _layout->get<engine::ui::Label>("lab_desc");
    _descScroll = _layout->get<engine::ui::Widget>("ScrollView_9107");
    lab_contribute = _layout->get<engine::ui::Label>("lab_contribute");
    panel_lock = _layout->get<engine::ui::Widget>("panel_lock");
    // A panel that takes touches is what locks the hall: update turns its touches off and open
    // turns them on again.
    panel_lock->setTouchEnabled(true);

    _members = framework::DisplayUtil::createAdaptScrollView(540, 310, 116, 0, 1);
    _members->setName("list_member");
    _members->setPosition(36, 28);
    _layout->addChildWidget(_members);
    _logo = widgets::GuildIcon::create();
    _logo->setPosition(90, 384);
    _layout->addChildWidget(_logo);
    // The lock stays above the list and the logo.
    panel_lock->setLocalZOrder(10);

    // These registrations belong in init, which runs once for a window that is kept; in open they
    // would be repeated at each opening. The two tip events carry the key that showNewsTip and
    // hideNewsTip take.
    auto& notifier = framework::Notifier::getInstance();
    notifier.regist(OrganizEvent::GET_MEMBER_ITEM_SUCCESS, {this, &MemberScene::onMembers});
    notifier.regist(OrganizEvent::GET_MEMBER_ORGANIZ_INFO, {this, &MemberScene::update});
    notifier.regist(OrganizEvent::MSG_UPDATE_GUILD_LEVUP, {this, &MemberScene::update});
    notifier.regist(OrganizEvent::MSG_UPDATE_NEW_TIPS_SHOW, {this, &MemberScene::showNewsTip});
    notifier.regist(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, {this, &MemberScene::hideNewsTip});
}

void MemberScene::open() {
    // An earlier update has left the lock off, so each opening sets it again before the request
    // goes out. Only update lifts it, which means that one of the two events registered for update
    // has to arrive before the hall can be used.
    panel_lock->setTouchEnabled(true);
    model::GuildNetTask::getInstance().requestMemberItems();
    auto& store = model::GuildDataProxy::getInstance();
    // These dots come from values already in memory and show without waiting for the reply. The
    // checks only raise dots: a count of 0 leaves a dot as it stands, and clearing is left to
    // hideNewsTip.
    if (model::CharacterManager::getInstance().getGuildData().getWorshipReward() > 0)
        showNewsTip(std::string(model::NewTipsEnum::guild_worship));
    // Either counter is enough for the war button's dot, as both kinds of news lead to the same
    // window.
    if (store.short_fight_news_enter > 0 || store.fight_reward_news > 0)
        showNewsTip(std::string(model::NewTipsEnum::guild_fight));
    if (store.myauction_news > 0) showNewsTip(std::string(model::NewTipsEnum::guild_boss));
}

void MemberScene::onMembers() {
    auto& renderer = GuildRenderMgr::getInstance();
    // Draws the list from the start; the watch below then only keeps the visible part up to date.
    renderer.renderMemberListAdapt(*_members);
    // A post that the server changed (an appointment or a discharge told while the hall is open) shows at once.
    showPermission();
    // Each member reply comes through here, so the watch of the previous reply has to stop first.
    stopActionsByTag(kMemberWatchTag);
    using namespace engine::action;
    // Every 0.1 s the part of the list now in view is handed to the manager. The scroll offset is
    // not compared here, so rows are refreshed even while the list rests.
    auto watch = forever(sequence({delay(0.1), call([this] {
                                       GuildRenderMgr::getInstance().refreshViewMemberVoList(
                                           GuildRenderMgr::visibleBand(*_members), *_members);
                                   })}));
    watch->setTag(kMemberWatchTag);
    runAction(watch);
}

// The management button and its applicants' dot, for the President and the Vice-presidents only.
void MemberScene::showPermission() {
    auto& role = model::CharacterManager::getInstance();
    const int post = role.getGuildData().getPost();
    const bool officer = post == model::ClazzType::Master || post == model::ClazzType::Deputy;
    // Visibility and touch are switched together, so that the hidden button can't be tapped.
    btn_permission->setVisible(officer);
    btn_permission->setTouchEnabled(officer);
    if (!officer) return;
    const auto& tips = role.getBaseData().getNewsTipList();
    const auto it = tips.find(model::NewTipsEnum::guild_apply);
    // Status 0 means that the tip is still to be seen, and hideNewsTip writes 1 once it has been.
    // A missing entry counts as seen, so the dot is cleared in that case too.
    if (it != tips.end() && it->second == 0)
        showNewsTip(std::string(model::NewTipsEnum::guild_apply));
    else
        hideGuildTip(*btn_permission);
}

void MemberScene::update() {
    // The data has arrived, so the lock that open set is lifted.
    panel_lock->setTouchEnabled(false);
    auto& role = model::CharacterManager::getInstance();
    auto& guild = role.getGuildData();
    auto& store = model::GuildDataProxy::getInstance();
    // The count comes from the size of the stored member list, so that list has to be in the store
    // before this runs. It is set ahead of the label below, which shows the current number against
    // the maximum.
    guild._curnum = static_cast<int>(store.getPlayerVoList().size());
    lab_name->setText(guild.getName());
    lab_organizid->setText(std::to_string(guild.getId()));
    lab_member->setText(base::formatText("%d/%d", guild.getCurrNum(), guild.getMaxnum()));
    lab_desc->setText(guild.getDesc());
    _logo->setId(guild.getLogoId());
    _logo->setLev(guild.getLev());
    lab_contribute->setText(std::to_string(store.getGuildSceneVo().donateTotal));
    showPermission();
    // This dot follows whether a skill can be learnt now and not the tip list. It is cleared with
    // hideGuildTip directly, so the tip's stored status stays untouched.
    if (store.isCanLearnSkill())
        showNewsTip(std::string(model::NewTipsEnum::guild_skill));
    else if (auto* skill = buttonOf(std::string(model::NewTipsEnum::guild_skill)))
        hideGuildTip(*skill);
    // The board's scroll area fits the board at its width.
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(_descScroll.get())) {
        // The text is first laid out in an area 4000 high, so that its real height can be measured
        // at this width. The area then shrinks to that height plus 4, but not below the scroll
        // area's own height: in a view 100 high, a text of 150 gives 154 and a text of 60 gives
        // 100.
        lab_desc->setTextAreaSize({scroll->contentSize().width - 8, 4000});
        lab_desc->setText(guild.getDesc());
        const float height = std::max(lab_desc->measuredSize().height + 4, scroll->contentSize().height);
        lab_desc->setTextAreaSize({scroll->contentSize().width - 8, height});
        scroll->setInnerContainerSize({scroll->contentSize().width, height});
        // The label's y is the inner container's height, so it has to be placed after that height
        // is known.
        lab_desc->setPosition(4, height);
    }
}

// Returns null for a key without a button, which callers must check. The pointer is borrowed:
// _tipButtons keeps the button alive.
engine::ui::Button* MemberScene::buttonOf(const std::string& key) const {
    const auto it = _tipButtons.find(key);
    return it == _tipButtons.end() ? nullptr : it->second.get();
}

void MemberScene::showNewsTip(const std::string& key) {
    if (auto* button = buttonOf(key)) showGuildTip(*button, kHallDotAt);
}

// The status is written only when a dot is really showing. For a shown applicants' dot with status
// 0 this stores 1, so the next showPermission doesn't raise it again; a key without a dot keeps
// its status.
void MemberScene::hideNewsTip(const std::string& key) {
    auto* button = buttonOf(key);
    if (button == nullptr || !hasGuildTip(*button)) return;
    model::CharacterManager::getInstance().getBaseData().setNewsTipStatus(key, 1);
    hideGuildTip(*button);
}

// --- the guild information window ---

void GuildInfoPanel::init() {
    _layout = engine::ui::loadLayout(kGuildInfoLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    // Marks the window to be built again at its next opening, so init starts from a fresh layout
    // each time.
    is_dispose = true;
}

void GuildLogPanel::init() {
    _layout = engine::ui::loadLayout(kGuildLogLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    is_dispose = true;
}

void GuildLogPanel::open() {
    // The notice for an empty log depends on the list's items at the opening; it is not updated
    // afterwards.
    const bool empty = _layout->get<engine::ui::ListView>("list_log")->items().empty();
    _layout->get<engine::ui::Label>("lab_empty")->setVisible(empty);
    addOpenAnim();
}

void GuildInfoPanel::open() {
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    auto& store = model::GuildDataProxy::getInstance();
    const auto& scene = store.getGuildSceneVo();
    _layout->get<engine::ui::Label>("lab_people")
        ->setText(base::formatText("%d/%d", guild.getCurrNum(), guild.getMaxnum()));
    _layout->get<engine::ui::Label>("lab_lev")->setText(std::to_string(scene.lev));
    _layout->get<engine::ui::Label>("lab_contribute")->setText(std::to_string(scene.donateTotal));
    // The limit is looked up by level, and the level is held to the number of rows in the upgrade
    // cost table: with 10 rows, level 12 reads row 10. If no row is found, the cap becomes 0.
    const int level = std::min(scene.lev, static_cast<int>(store.getLevupCostVoList().size()));
    const auto* limit = store.getLevLimitVoById(level);
    const int cap = limit != nullptr ? limit->todayLimitDonate : 0;
    auto desc = _layout->get<engine::ui::Label>("lab_desc");
    const std::string rules = base::formatText(std::string(model::OrganizCfg::GuildInfo), cap);
    // The rules take the height that they are set in at the window's width.
    desc->setTextAreaSize({730, 4000});
    desc->setText(rules);
    // A layout without this scroll area still shows the rules; only the fitting of the height is
    // left out. The fitting works as in MemberScene::update, with the width fixed at 730.
    if (auto scroll = _layout->find<engine::ui::ScrollView>("scrol_desc")) {
        const float height = std::max(desc->measuredSize().height + 4, scroll->contentSize().height);
        desc->setTextAreaSize({730, height});
        scroll->setInnerContainerSize({scroll->contentSize().width, height});
        desc->setPosition(0, height);
    }
    std::string today = std::to_string(scene.donateTodayAdd);
    // The note is added when today's gain equals the cap: 500 of 500 shows it, while 499 shows the
    // number alone.
    if (scene.donateTodayAdd == cap) today += "(Today only donations can increase funds)";
    _layout->get<engine::ui::Label>("lab_todayctb")->setText(today);
    addOpenAnim();
}

// --- every guild ---

void GuildShowGuildScene::init() {
    _layout = engine::ui::loadLayout(kShowGuildLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    // Sends the same request as open does, and the reply redraws the list through onGuilds.
    _layout->get<engine::ui::Button>("btn_refresh")
        ->onTap({*this, "refresh", [] { model::GuildNetTask::getInstance().requestLookupAllGuild(); }});
    _list = framework::DisplayUtil::createAdaptScrollView(820, 432, 140, 0, 1);
    _list->setName("list_all_guild");
    _list->setPosition(68, 32);
    _layout->addChildWidget(_list);
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_MEMBER_SHOW_GUILD,
                                              {this, &GuildShowGuildScene::onGuilds});
    is_dispose = true;
}

void GuildShowGuildScene::open() {
    model::GuildNetTask::getInstance().requestLookupAllGuild();
    addOpenAnim();
}

// This window doesn't outlive its closing, so its registration has to go with it. The event,
// object and method must match those given in init for the entry to be removed.
void GuildShowGuildScene::dispose() {
    framework::Notifier::getInstance().remove(OrganizEvent::MSG_UPDATE_MEMBER_SHOW_GUILD,
                                              {this, &GuildShowGuildScene::onGuilds});
}

void GuildShowGuildScene::onGuilds() {
    GuildRenderMgr::getInstance().renderMemberGuildListAdapt(*_list);
    // Forgets the offset of the previous list, so that new rows are refreshed even if the list
    // hasn't been scrolled since.
    _lastOffset = -1;
    stopActionsByTag(kShowGuildWatchTag);
    using namespace engine::action;
    auto watch = forever(sequence({delay(0.1), call([this] {
                                       const float offset = _list->innerContainerPosition().y;
                                       // Nothing is done while the list rests: with y at -200 on
                                       // two ticks in a row, the second one returns here.
                                       if (offset == _lastOffset) return;
                                       _lastOffset = offset;
                                       GuildRenderMgr::getInstance().refreshViewGuildViewVoList(
                                           GuildRenderMgr::visibleBand(*_list), *_list);
                                   })}));
    watch->setTag(kShowGuildWatchTag);
    runAction(watch);
}

}  // namespace screens

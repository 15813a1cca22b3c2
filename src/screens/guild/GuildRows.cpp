/*
 * Builds the guild lists' rows from cloned templates, fills them from guild and player records and
 * turns taps into requests or windows. Drawing relies on the clone and on the parts looked up at
 * creation, so a row comes from its create() before it gets data. Pooled rows point to a record
 * and redraw from it on update(); found-guild and applicant rows take what they need out of the
 * record passed in. Tap handlers read the row's fields at the tap, so they follow what the row is
 * bound to by then. The red-dot helpers keep no state but the dot itself, found by its tag.
 */
#include "screens/guild/GuildRows.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Alert.h"
#include "framework/HelperText.h"
#include "framework/HelperTime.h"
#include "framework/MsgBoxParams.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/role/CharacterManager.h"
#include "model/settings/SettingsKeys.h"
#include "model/vip/VipDataProxy.h"
#include "screens/guild/GuildTemplates.h"
#include "screens/town/NewsTipPoint.h"
#include "widgets/GuildIcon.h"
#include "widgets/HeadIcon.h"

namespace screens {

namespace {

using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Label;

// A face in a row's p_icon place, at 0.9, whose tap shows the player's card.
std::shared_ptr<widgets::HeadIcon> rowPlaceHead(engine::ui::Widget& content) {
    // The head is only placed here; the callers set its click event, since some rows show a bound
    // record and others a stored card. It goes to the middle of the place, so a place of 100 by 80
    // puts it at 50, 40.
    auto place = content.get<engine::ui::Widget>("p_icon");
    auto head = widgets::HeadIcon::create();
    head->setScale(0.9f);
    head->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    place->addChildWidget(head);
    return head;
}

// The card is made from the record at the tap, so it shows what the record holds then, not what
// the row last drew.
void rowShowCard(const model::GuildPlayerVo& member) {
    framework::WindowCtrl::getInstance().open(CmdName::Comm_PlayerInfo, {.vo = guildPlayerCard(member)});
}

std::string rowContribution(std::int64_t current, std::int64_t total) {
    return framework::Helper::getChNumStr(current) + "/" + framework::Helper::getChNumStr(total);
}

}  // namespace

// Fills a fresh card on every call, spreading the parts of role_id over separate fields and
// keeping only the id and stars of each hero. A field not assigned here keeps the default of
// PlayerVo.
model::PlayerVo guildPlayerCard(const model::GuildPlayerVo& member) {
    model::PlayerVo card;
    card.id = member.id;
    card.playerId = member.role_id.uin;
    card.channelId = member.role_id.channel_id;
    card.zoneId = member.role_id.zone_id;
    card.name = member.name;
    card.level = member.level;
    card.faceId = member.faceId;
    card.sex = member.sex;
    card.guild = member.guild;
    card.fightValue = member.fightValue;
    for (const auto& hero : member.heroList)
        card.heroList.push_back({hero.hero_id, hero.stars});
    return card;
}

// The row takes a clone and leaves the template as it is, for the next row to copy. The outer
// widget gets the template's size, as it would otherwise not know how large its content is. Meant
// to run once per row: a second call would replace _content while the first clone stayed on as a
// child.
void GuildRowBase::build(const engine::ui::Widget& rowTemplate) {
    setContentSize(rowTemplate.contentSize());
    _content = rowTemplate.clone();
    // Makes the row show even when its template is kept hidden.
    _content->setVisible(true);
    _content->setPosition(0, 0);
    addChildWidget(_content);
}

// --- guild rows ---

std::shared_ptr<GuildSignupItem> GuildSignupItem::create() {
    auto row = std::make_shared<GuildSignupItem>();
    row->build(*GuildTemplates::getInstance().getWidgetFightSignupItem());
    // build() has just set the template's size, so the fixed size has to come after it.
    row->setContentSize({820, 140});
    return row;
}

// Must run before the first draw(), which uses the icon and labels without a check. The tap is
// bound once here and finds its guild through _guildId, so re-binding the row needs no new
// handler.
void OrganizItem::init(bool wrapDesc) {
    build(*GuildTemplates::getInstance().getWidgetOriganItem());
    _wrapDesc = wrapDesc;
    auto place = _content->get<engine::ui::Widget>("p_icon");
    _icon = widgets::GuildIcon::create();
    _icon->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    place->addChildWidget(_icon);
    btn_push = _content->get<Button>("btn_push");
    lab_name = _content->get<Label>("lab_name");
    lab_desc = _content->get<Label>("lab_desc");
    lab_tip = _content->get<Label>("lab_tip");
    lab_population = _content->get<Label>("lab_population");
    btn_push->onTap(this, &OrganizItem::onPush);
}

std::shared_ptr<OrganizItem> OrganizItem::create() {
    auto row = std::make_shared<OrganizItem>();
    row->init(true);
    return row;
}

// The row keeps the address and not a copy, so the record must stay in place for as long as the
// row is bound to it. In return, a later update() picks up changes made to the record.
void OrganizItem::setData(const model::GuildVo& guild, int /*extra*/) {
    _record = &guild;
    update();
}

void OrganizItem::update() {
    if (_record != nullptr) draw(*_record);
}

void OrganizItem::draw(const model::GuildVo& guild) {
    // Set with every draw, so that a tap after re-binding acts on the guild now shown.
    _guildId = guild.id;
    _icon->setId(guild.logoId);
    _icon->setLev(guild.lev);
    btn_push->setTitleText(std::string(model::joinStatusName(guild.status)));
    lab_name->setText(guild.name);
    // Found rows show the description as it came. The others pass it through insertnl with their
    // own two limits, 22 and 40 here or 20 and 35 in GuildViewItem.
    lab_desc->setText(_wrapDesc ? framework::Helper::insertnl(guild.desc, _descLine, _descLimit) : guild.desc);
    // The row may have shown another guild before, so the label is switched both ways; while
    // hidden it keeps its old text. A free level of 5 reads "Apply For Free Lv.5".
    lab_tip->setVisible(guild.isActive != 0);
    if (guild.isActive != 0) lab_tip->setText(base::formatText("Apply For Free Lv.%d", guild.freeLevel));
    lab_population->setText("(" + std::to_string(guild.population) + "People)");
}

// Virtual, because onPush is shared: each kind of row looks its id up in the list that it was
// drawn from.
model::GuildVo* OrganizItem::lookUp(int id) {
    return model::GuildDataProxy::getInstance().getGuildVoById(id);
}

void OrganizItem::onPush() {
    // The row acts on the record as its list holds it now; a guild that the list no longer holds does nothing.
    const auto* guild = lookUp(_guildId);
    if (guild == nullptr) return;
    auto& net = model::GuildNetTask::getInstance();
    // Each branch only sends a request; the button keeps its title until the row is drawn again
    // with a new status.
    switch (guild->status) {
        case model::JoinStatus::APPLY_JOIN:
            net.requestAppleJoinOrganiz(guild->id);
            break;
        case model::JoinStatus::QUICI_JOIN:
            net.requestQuickJoinOrganiz(guild->id);
            break;
        case model::JoinStatus::CANCEL_APPLY:
            net.requestCanelApply(guild->id);
            break;
        // With any other status the button sends nothing and serves only to show its title.
        default:
            break;
    }
}

// Draws at once and without wrapping. _record stays null, so the base's update() without an
// argument would draw nothing; changes have to come through update(guild).
std::shared_ptr<OrganizItemFind> OrganizItemFind::create(const model::GuildVo& guild) {
    auto row = std::make_shared<OrganizItemFind>();
    row->init(false);
    row->_icon->setId(guild.logoId);
    row->update(guild);
    return row;
}

void OrganizItemFind::update(const model::GuildVo& guild) {
    draw(guild);
}

// The store looks found guilds up separately from the join list, so the id must be sought among
// them for the tap to act on the guild shown.
model::GuildVo* OrganizItemFind::lookUp(int id) {
    return model::GuildDataProxy::getInstance().getFindGuildVoById(id);
}

std::shared_ptr<GuildViewItem> GuildViewItem::create() {
    auto row = std::make_shared<GuildViewItem>();
    row->init(true);
    // Both limits are set before the first setData(), whose draw() reads them; init() draws
    // nothing yet.
    row->_descLine = 20;
    row->_descLimit = 35;
    row->btn_push->setVisible(false);
    // The row shares the join row's template and tap handler, so the button is hidden and closed
    // to touch. draw() still sets its title but leaves both switches alone.
    row->btn_push->setTouchEnabled(false);
    return row;
}

// --- member rows ---

std::shared_ptr<MemberItem> MemberItem::create() {
    auto row = std::make_shared<MemberItem>();
    row->build(*GuildTemplates::getInstance().getWidgetMemeberItem());
    row->_head = rowPlaceHead(*row->_content);
    row->img_bg = row->_content->get<ImageView>("img_bg");
    row->btn_worship = row->_content->get<Button>("btn_worship");
    row->lab_name = row->_content->get<Label>("lab_name");
    row->lab_level = row->_content->get<Label>("lab_level");
    row->lab_clazz = row->_content->get<Label>("lab_clazz");
    row->lab_donate = row->_content->get<Label>("lab_donate");
    row->btn_worship->onTap(row.get(), &MemberItem::onWorship);
    // A plain pointer on purpose: the row owns the head and the head keeps the handler, so a
    // shared_ptr captured there would hold the row in a cycle and it would never be freed.
    auto* self = row.get();
    row->_head->setClickEvent({*row, "card", [self](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                   // The handler gets other touch phases too, so only Ended opens
                                   // the card; a row not yet bound ignores the tap.
                                   if (type == engine::ui::TouchEventType::Ended && self->_record)
                                       rowShowCard(*self->_record);
                               }});
    return row;
}

void MemberItem::setData(const model::GuildPlayerVo& member, int /*extra*/) {
    _record = &member;
    update();
}

void MemberItem::update() {
    if (_record == nullptr) return;
    const auto& member = *_record;
    auto& role = model::CharacterManager::getInstance();
    _head->setFaceId(member.faceId, member.sex);
    lab_name->setText(member.name);
    lab_level->setText(std::to_string(member.level));
    lab_clazz->setText(std::string(model::clazzName(member.clazz)));
    const bool mine = member.role_id.match(role.getRoleId());
    if (mine) {
        btn_worship->setVisible(false);
        btn_worship->setTouchEnabled(false);
        // The player's own figures come from his asset data, not from the record in the member
        // list, so his row agrees with what his other windows read there.
        const auto& assets = role.getAssetData();
        lab_donate->setText("Contributions:  \n" + rowContribution(assets.getDonate(), assets.getDonateTotal()));
    } else {
        // Only members of a strictly higher level can be worshipped: at level 40 the button shows
        // for a member of 41 but not for one of 40. Both switches are set in either case, as the
        // row may have been bound to someone else before.
        const bool canWorship = role.getTeamData().getLev() < member.level;
        btn_worship->setVisible(canWorship);
        btn_worship->setTouchEnabled(canWorship);
        lab_donate->setText("Contributions:  \n" + rowContribution(member.donateCur, member.donateTotal));
    }
    img_bg->loadTexture(mine ? "btn_down_7.png" : "btn_up_7.png");
}

void MemberItem::onWorship() {
    if (_record == nullptr) return;
    auto& windows = framework::WindowCtrl::getInstance();
    // A missing count is taken as 0. With an allowance of 2, counts of 0 and 1 go on to the choice
    // window, while 2 opens the message, whose View button leads to the VIP window.
    const int done = model::CharacterManager::getInstance().getGuildData().getWorshipToday().value_or(0);
    const int most = model::VipDataProxy::getInstance().getPrivilegeValue(model::VipPrivilegeType::GuildWorshipMax);
    if (done >= most) {
        windows.open(CmdName::Comm_MsgBox,
                     {.txt = std::string(model::OrganizCfg::GuildWorshipTips),
                      .okFunc = {*this, "vip", [] { framework::WindowCtrl::getInstance().openByName("Vip_View"); }},
                      .okBtnName = std::string("View")});
        return;
    }
    windows.open(CmdName::Guild_View_ChoiceWorship, {.id = _record->id});
}

std::shared_ptr<ApplyItem> ApplyItem::create(const model::GuildApplyVo& applicant) {
    auto row = std::make_shared<ApplyItem>();
    row->build(*GuildTemplates::getInstance().getWidgetApplyItem());
    row->_head = rowPlaceHead(*row->_content);
    row->lab_name = row->_content->get<Label>("lab_name");
    row->lab_level = row->_content->get<Label>("lab_level");
    auto* self = row.get();
    // The handlers read _key and _card when tapped, so after update() with another applicant the
    // same buttons act on that one.
    row->_content->get<Button>("btn_agree")->onTap({*row, "agree", [self] {
                                                        model::GuildNetTask::getInstance().requestAgreeJoin(self->_key);
                                                    }});
    row->_content->get<Button>("btn_ignore")->onTap({*row, "ignore", [self] {
                                                         model::GuildNetTask::getInstance().requestIgnoreJoin(
                                                             self->_key);
                                                     }});
    row->_head->setClickEvent({*row, "card", [self](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                   if (type == engine::ui::TouchEventType::Ended)
                                       framework::WindowCtrl::getInstance().open(CmdName::Comm_PlayerInfo,
                                                                                 {.vo = self->_card});
                               }});
    // Comes last, since update() writes to the head and labels looked up above.
    row->update(applicant);
    return row;
}

// Key and card are the row's own objects, so the row keeps no pointer to the applicant's record
// and can still answer a tap once that record is gone.
void ApplyItem::update(const model::GuildApplyVo& applicant) {
    _key = applicant.id;
    _card = guildPlayerCard(applicant);
    _head->setFaceId(applicant.faceId, applicant.sex);
    lab_name->setText(applicant.name);
    lab_level->setText(std::to_string(applicant.level));
}

std::shared_ptr<EditMemberItem> EditMemberItem::create() {
    auto row = std::make_shared<EditMemberItem>();
    row->build(*GuildTemplates::getInstance().getWidgetEditItem());
    row->_head = rowPlaceHead(*row->_content);
    row->lab_name = row->_content->get<Label>("lab_name");
    row->lab_level = row->_content->get<Label>("lab_level");
    row->lab_clazz = row->_content->get<Label>("lab_clazz");
    row->lab_donate = row->_content->get<Label>("lab_donate");
    row->lab_time = row->_content->get<Label>("lab_time");
    auto* self = row.get();
    row->_content->get<Button>("btn_edit")->onTap({*row, "edit", [self] {
                                                       // A row can be tapped before it is bound, and then
                                                       // there is no id to open the dialog with.
                                                       if (self->_record == nullptr) return;
                                                       framework::WindowCtrl::getInstance().open(
                                                           CmdName::Guild_View_EditMember, {.id = self->_record->id});
                                                   }});
    row->_head->setClickEvent({*row, "card", [self](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                   if (type == engine::ui::TouchEventType::Ended && self->_record)
                                       rowShowCard(*self->_record);
                               }});
    return row;
}

void EditMemberItem::setData(const model::GuildPlayerVo& member, int /*extra*/) {
    _record = &member;
    update();
}

void EditMemberItem::update() {
    if (_record == nullptr) return;
    const auto& member = *_record;
    _head->setFaceId(member.faceId, member.sex);
    lab_name->setText(member.name);
    lab_level->setText(std::to_string(member.level));
    lab_clazz->setText(std::string(model::clazzName(member.clazz)));
    lab_donate->setText(rowContribution(member.donateCur, member.donateTotal));
    // The elapsed time is taken from the server's clock, so a wrong device clock does not shift
    // it: a login at 6400 seen at 10000 gives 3600. The text is fixed at the draw and moves on
    // only with the next update().
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    lab_time->setText(framework::Helper::getChCoutStrTime(now - member.historyLoginTime, 3600));
}

// --- the red dot ---

void showGuildTip(engine::Node& button, engine::Vec2 at) {
    // A dot already there is reused, so repeated calls do not stack dots. The cast also yields
    // null for a child of another type under the tag, and a new dot is then added beside it.
    auto dot = std::dynamic_pointer_cast<NewsTipPoint>(button.childByTag(NewsTipPoint::kTag));
    if (!dot) {
        dot = NewsTipPoint::create();
        dot->setTag(NewsTipPoint::kTag);
        // The position is used only when the dot is made; a later call with another one replays
        // the animation where the dot already is.
        dot->setPosition(at);
        button.addChild(dot);
    }
    dot->playAct();
}

void hideGuildTip(engine::Node& button) {
    // Without a dot this does nothing, so hiding twice is harmless.
    if (auto dot = button.childByTag(NewsTipPoint::kTag)) button.removeChild(dot);
}

bool hasGuildTip(const engine::Node& button) {
    return button.childByTag(NewsTipPoint::kTag) != nullptr;
}

}  // namespace screens

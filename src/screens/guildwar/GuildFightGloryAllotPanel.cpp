/*
 * Picks the member who is to receive one spoil. The opener passes the spoil's id, which open()
 * keeps in _id before drawing the rows from what the war store already holds. A row knows nothing
 * of the spoil: its button sends out its member's record id as a notice, and the panel joins that
 * with _id into the request to the server.
 */
#include "screens/guildwar/GuildFightGloryAllotPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "framework/AdaptScrollView.h"
#include "framework/Notifier.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizEvent.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"

namespace screens {

namespace {

using guildwar::recordList;
using guildwar::warStore;
using guildwar::warWindows;
using guildwar::watchList;

}  // namespace

void GuildFightGloryAllotPanel::init() {
    _layout = engine::ui::loadLayout("ui/organiz/member/fight/GuildFightGloryAllotPanel.ExportJson");
    createUiLayer().addWidget(_layout);
    _members = recordList(*_layout->get<engine::ui::Widget>("panel_list"), 400, "list_allot");
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_GloryAllotPanel);
                                                          }});
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_LIST,
                                              {this, &GuildFightGloryAllotPanel::onList});
}

void GuildFightGloryAllotPanel::open() {
    _id = paramsOr<model::GuildSpoilParams>().id;
    auto& bus = framework::Notifier::getInstance();
    // Sends the list's notice itself, which runs onList() through the registration made in init();
    // no request is made for the scores here.
    bus.dispatchCmd(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_LIST);
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_CONFIRM, {this, &GuildFightGloryAllotPanel::onConfirm});
}

void GuildFightGloryAllotPanel::onList() {
    GuildRenderMgr::getInstance().renderGloryAllotRankAdapt(*_members);
    watchList(*_members, *_members, &GuildRenderMgr::refreshGloryAllotRankList);
}

// The key is the record id sent by the row, while the request needs the member's role_id. A key
// the store does not find sends nothing.
void GuildFightGloryAllotPanel::onConfirm(const std::string& roleKey) {
    if (const auto* member = warStore().getFightGloryMemberById(roleKey))
        model::GuildNetTask::getInstance().requestSendGloryGift(member->role_id, _id);
}

// The confirm notice is heard only between open() and close(); the list's registration lasts until
// dispose().
void GuildFightGloryAllotPanel::close() {
    framework::Notifier::getInstance().remove(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_CONFIRM,
                                              {this, &GuildFightGloryAllotPanel::onConfirm});
}

void GuildFightGloryAllotPanel::dispose() {
    framework::Notifier::getInstance().removeByName(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_LIST);
}

std::shared_ptr<GuildGloryAllotItem> GuildGloryAllotItem::create() {
    auto row = std::make_shared<GuildGloryAllotItem>();
    row->build(*GuildTemplates::getInstance().getWidgetMemberRankItem(), {840, 82});
    row->btn_check = row->part<engine::ui::Button>("btn_check");
    row->btn_check->setTitleText("Allocate");
    // The handler holds a plain pointer because the row owns the button: a shared pointer kept
    // there would hold the row in a cycle and it would never be freed. The record is read at the
    // tap, so it is the one last given to setData().
    row->btn_check->onTap({*row, "allot", [raw = row.get()] {
                               framework::Notifier::getInstance().dispatchCmd(
                                   OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_CONFIRM, raw->_record.id);
                           }});
    return row;
}

void GuildGloryAllotItem::setData(const model::GuildFightGloryMemberVo& score) {
    _record = score;
    update();
}

// The base class writes the rank, name and scores; this adds the button's state. Only a member
// whose is_spoils is 0 can be chosen.
void GuildGloryAllotItem::update() {
    GuildGloryRankItem::update();
    const bool free = _record.is_spoils == 0;
    btn_check->setVisible(true);
    btn_check->setBright(free);
    btn_check->setEnabled(free);
}

}  // namespace screens

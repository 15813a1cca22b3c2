// The auction of the bosses' drops: the guild's lots, a first bid and a raise, the player's bids and the records
// of won lots.

#include "framework/WindowCtrl.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/GuildNetTaskParts.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "protocol/guild.pb.h"

namespace model {

using namespace guildnet;

namespace {

// An auction item as the guild's list and the player's bids both carry it.
template <class Lot>
GuildAuctionVo lotCopy(const Lot& record) {
    auto vo = GuildDataProxy::createAuctionVo();
    vo.id = record.id();
    vo.base_id = record.base_id();
    vo.time = record.start_time();
    vo.num = record.quantity();
    vo.boss_id = record.source();
    vo.people = record.join_num();
    vo.top_price = record.top_price();
    return vo;
}

GuildAuctionVo bidCopy(const pb::self_auction_list& record) {
    auto vo = lotCopy(record);
    vo.cost = record.price();
    return vo;
}

// The outbid path of both bid replies: the new top price into the bid's record where the store holds it, the toast
// and the two events; false for any other result.
bool outbid(int ret, GuildAuctionVo* item, int topPrice) {
    if (ret != pb::msg_ret::err_guild_auction_not_top) return false;
    if (item != nullptr) item->top_price = topPrice;
    toast("Another player has bid a higher price");
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_AUCTION_INFO);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_MYAUCTION_LIST);
    return true;
}

// A bid taken: the role's contribution as the reply gives it, and the toast.
template <class Reply>
void bidTaken(const Reply& reply) {
    updateAssets(reply);
    toast("Successful");
}

}  // namespace

// --- requests ------------------------------------------------------------------------------------------------------

void GuildNetTask::requestGuildAuctionList() {
    sendProto(pb::guild_look_auction_req{});
}

void GuildNetTask::requestPushAuction(int auctionId, int price) {
    pb::guild_auction_req request;
    request.mutable_self_auction()->set_id(auctionId);
    request.mutable_self_auction()->set_price(price);
    sendProto(request);
}

void GuildNetTask::requestAuctionRecord() {
    sendProto(pb::guild_auction_record_req{});
}

void GuildNetTask::requestMyAuctionList() {
    sendProto(pb::guild_find_self_auction_req{});
}

void GuildNetTask::requestAppendAuction(int auctionId, int price) {
    pb::guild_auction_add_price_req request;
    request.set_auction_id(auctionId);
    request.set_price(price);
    sendProto(request);
    // Each raise is answered in turn: an outbid answer belongs to the oldest raise still waiting.
    _raises.push_back(auctionId);
}

// --- replies -------------------------------------------------------------------------------------------------------

void GuildNetTask::handleGuildAuctionList(const pb::guild_look_auction_rsp& reply) {
    auto& proxy = store();
    proxy.clearAuctionVoList();
    for (const auto& record : reply.auction()) {
        auto vo = lotCopy(record);
        vo.status = AuctionStatus::Forbid;
        for (const auto& fought : reply.combat())
            if (fought.id() == vo.boss_id) vo.status = AuctionStatus::Normal;
        for (const auto& mine : reply.self_auction())
            if (mine.id() == vo.id) {
                vo.cost = mine.price();
                vo.status = AuctionStatus::HadBeen;
            }
        proxy.setAuctionVo(vo);
    }
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_AUCTION_LIST);
}

// An outbid answer writes the new top price; any other refusal follows the guild's convention.
void GuildNetTask::handleGuildPushAuction(const pb::guild_auction_rsp& reply) {
    if (outbid(reply.ret(), store().getAuctionVoById(reply.self_auction().id()), reply.self_auction().top_price()))
        return;
    if (reply.ret() != pb::msg_ret::success) {
        refuse(reply.ret());
        return;
    }
    bidTaken(reply);
    framework::WindowCtrl::getInstance().close(CmdName::Guild_View_AuctionPanel);
    if (auto* item = store().getAuctionVoById(reply.self_auction().id())) {
        item->cost = reply.self_auction().price();
        item->status = AuctionStatus::HadBeen;
    }
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_AUCTION_LIST);
}

void GuildNetTask::handleAuctionRecord(const pb::guild_auction_record_rsp& reply) {
    auto& proxy = store();
    proxy.clearAuctionRecordVoList();
    const auto copy = [](const pb::public_succcess_record& entry, int position, bool mine) {
        auto vo = GuildDataProxy::createRecordVo();
        vo.id = position;
        vo.time = entry.success_time();
        vo.base_id = entry.auction().base_id();
        vo.num = entry.auction().quantity();
        vo.boss_id = entry.auction().source();
        vo.playerName = mine ? std::string("My Bid") : entry.name();
        vo.isCurPlayer = mine;
        vo.cost = entry.price();
        return vo;
    };
    int position = 0;
    for (const auto& entry : reply.self_success())
        proxy.setMyRecordVo(copy(entry, ++position, true));
    position = 0;
    for (const auto& entry : reply.success())
        proxy.setGuildRecordVo(copy(entry, ++position, false));
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_RECORD_LIST);
}

void GuildNetTask::handleMYAuctionList(const pb::guild_find_self_auction_rsp& reply) {
    store().clearMyAuctionVoList();
    for (const auto& record : reply.self_auction())
        store().setMyAuctionVo(bidCopy(record));
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_MYAUCTION_LIST);
}

// As a first bid, the outbid answer going to the oldest raise still waiting.
void GuildNetTask::handleAppendAuction(const pb::guild_auction_add_price_rsp& reply) {
    int auctionId = 0;
    if (!_raises.empty()) {
        auctionId = _raises.front();
        _raises.pop_front();
    }
    if (outbid(reply.ret(), store().getMyAuctionVoById(auctionId), reply.top_price())) return;
    if (reply.ret() != pb::msg_ret::success) {
        refuse(reply.ret());
        return;
    }
    bidTaken(reply);
    store().clearMyAuctionVoList();
    for (const auto& record : reply.self_auction())
        store().setMyAuctionVo(bidCopy(record));
    framework::WindowCtrl::getInstance().close(CmdName::Guild_View_AuctionPanel);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_MYAUCTION_LIST);
}

}  // namespace model

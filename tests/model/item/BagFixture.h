/*
 * SetUp fills three protobuf tables in memory, hands each to writeTable under its .dat name, then
 * plugs the fixture into the process-wide singletons. The sender and the timer manager share one
 * manual clock, so time moves only when a test advances it. Transport, toast and bus callbacks
 * append to the fixture's own members, which a test reads after acting on the bag. The small
 * static builders make the protobuf records that a test feeds in.
 */
#pragma once
// A fresh run with a small catalogue of our own (gear, potions, soul stones, shards, packs, gems and gear rows),
// the requests sent, the toasts shown and the bag's events collected.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "base/Clock.h"
#include "base/Owner.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/ToastSink.h"
#include "model/item/BagKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/CommandOf.h"
#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"
#include "support/SentRequests.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_gem_data.pb.h"
#include "tables/ziv_item_data.pb.h"

namespace test {

class BagFixture : public CatalogueFixture {
protected:
    // Catalogue: gear 20001 (front weapon, Blue, level 40), 20002 (front weapon, Purple, level 40), 20003 (front
    // weapon, Blue, level 50), 20004 (front weapon, Green, level 40), 20005 (front weapon, Green, level 30);
    // potion 40001, Skill Stones 40011, money card 40020 (30 gold), diamond card 40021 (5 diamonds), soul stones
    // 44000 and 44018, shard 46001, a pack 50101, gems 41101 (atk, level 1) and 41120 (atk, level 20), item
    // 47000, 100000, and gold 90001 (a reward that never enters the bag).
    void SetUp() override {
        // Inside SetUp this local hides the items() accessor declared further down.
        tbl::ziv_item_data items;
        // Only id, quality and level vary. The fixed stand 1 and eqm_quality 3 are repeated in the
        // base attribute rows below, which cover levels 30, 40 and 50, so a new gear level needs a
        // row there too.
        auto gear = [&](int id, int quality, int lev) {
            auto* row = items.add_equip_item_rows();
            row->set_base_id(id);
            row->set_name("Blade " + std::to_string(id));
            row->set_item_type(4);
            row->set_quality(quality);
            row->set_eqm_quality(3);
            row->set_limit_lev(lev);
            row->set_limit_stand(1);
            row->set_func_type(6);
        };
        gear(20001, 2, 40);
        gear(20002, 3, 40);
        gear(20003, 2, 50);
        gear(20004, 1, 40);
        gear(20005, 1, 30);
        // Returns the row so that a caller can set a further field, as 46001 does with its stand
        // limit. The table still owns the row.
        auto normal = [&](int id, int type, int func, int price, int money = 1) {
            auto* row = items.add_normal_item_rows();
            row->set_base_id(id);
            row->set_name("Item " + std::to_string(id));
            row->set_item_type(type);
            row->set_func_type(func);
            row->set_sell_price(price);
            row->set_money_type(money);
            return row;
        };
        normal(40001, 0, 1, 60);
        normal(40011, 0, 2, 10);
        normal(40020, 0, 7, 30);
        // For the two cards sell_price holds the amount paid out and money_type picks the
        // currency: 40020 keeps the default 1 for 30 gold, 40021 passes 2 for 5 diamonds.
        normal(40021, 0, 7, 5, 2);
        normal(44000, 0, 5, 50);
        normal(44018, 0, 5, 50);
        normal(46001, 20, 8, 30)->set_limit_stand(1);
        normal(41101, 2, 4, 10);
        normal(41120, 2, 4, 10);
        normal(47000, 0, 0, 1);
        normal(100000, 0, 0, 1);
        normal(90001, 14, 0, 0);
        // The pack goes into the gift rows, not the normal ones, and has no sell price set.
        auto* pack = items.add_gift_data_rows();
        pack->set_base_id(50101);
        pack->set_name("Pack");
        pack->set_item_type(21);
        pack->set_func_type(11);
        writeTable("ziv_item_data.dat", items);

        tbl::ziv_eqm_data eqm;
        // Quality 2 alone gets a ratio row; 20002 (quality 3), 20004 and 20005 (quality 1) have
        // none.
        auto* ratio = eqm.add_quality_ratio_rows();
        ratio->set_quality(2);
        ratio->set_ratio(12000);
        for (int lev : {30, 40, 50}) {
            auto* row = eqm.add_base_attr_rows();
            row->set_stand(1);
            row->set_pos(4);
            row->set_lev(lev);
            row->set_eqm_quality(3);
            // Attack does not rise steadily with level: 30 gives 60, 40 gives 120 and 50 gives
            // 100. Level 40 gear therefore has a higher base attack than level 50 gear.
            row->set_atk(lev == 40 ? 120 : lev * 2);
            row->set_crit(0);
        }
        auto* inc = eqm.add_powered_attr_rows();
        inc->set_stand(1);
        inc->set_pos(4);
        // These two columns are strings, unlike the numeric atk and crit of the base rows.
        inc->set_atk("3");
        inc->set_crit("2");
        auto* enchant = eqm.add_enchant_attr_rows();
        enchant->set_lev(1);
        enchant->set_ratio(1000);
        // Costs run 100, 200 and so on to 600, or 2100 coins for all six levels; there is no row
        // for level 0 or above 6.
        for (int lev = 1; lev <= 6; ++lev) {
            auto* cost = eqm.add_powered_cost_rows();
            cost->set_lev(lev);
            cost->set_cost_coin(100 * lev);
        }
        // The only upgrade path: 20002 becomes 20003 for five of shard 46001 and 1000 coins.
        auto* up = eqm.add_upgrade_cost_rows();
        up->set_base_id(20002);
        up->set_team_lev(40);
        up->set_target_base_id(20003);
        up->set_cost_base_id(46001);
        up->set_cost_num(5);
        up->set_coin(1000);
        auto* reset = eqm.add_f_identify_reset_cost_rows();
        reset->set_pos(100);
        reset->set_hero_id(10003);
        reset->set_piece_num(2);
        writeTable("ziv_eqm_data.dat", eqm);

        tbl::ziv_gem_data gems;
        // The gems differ only in id and level. 41105 has a row here but none in the item table,
        // while 41101 and 41120 have both.
        for (auto [id, lev] : {std::pair{41101, 1}, std::pair{41105, 5}, std::pair{41120, 20}}) {
            auto* row = gems.add_gem_info_rows();
            row->set_base_id(id);
            row->set_gem_lev(lev);
            row->set_gem_type(1);
            row->set_attr_type(3);
            row->set_val(30);
            row->set_enegry(10);
        }
        // The 40 energy for level 2 equals that of four gems at 10 each.
        auto* next = gems.add_gem_upgrade_rows();
        next->set_gem_lev(2);
        next->set_energy(40);
        writeTable("ziv_gem_data.dat", gems);

        auto& sender = framework::ComSender::getInstance();
        sender.useClock(clock);
        framework::ServerTimerManager::getInstance().useClock(clock);
        // Requests end here: command and bytes are logged in sending order, and the third argument
        // is ignored.
        sender.useTransport({owner, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 sent.push_back({command, bytes});
                             }});
        sender.setSteps({.isGameStarted = {owner, "started", [] { return true; }}});
        framework::ToastSink::getInstance().setShow(
            {owner, "toast", [this](const std::string& text) { toasts.push_back(text); }});
        auto& bus = framework::Notifier::getInstance();
        // Keeps only the size of each event, so one event with two items records a single 2, not
        // two entries.
        bus.regist(CmdName::BACKPACK_ADD,
                   framework::Notifier::Stays<std::map<int, std::shared_ptr<model::Item>>>{
                       owner, "add", [this](const auto& added) { adds.push_back(added.size()); }});
        // Stores the whole id list per event, so a test can tell one batch of two ids from two
        // separate updates.
        bus.regist(CmdName::BACKPACK_UPDATE, framework::Notifier::Stays<std::vector<int>>{
                                                 owner, "update", [this](const auto& ids) { updates.push_back(ids); }});
        bus.regist(CmdName::BACKPACK_DEL, framework::Notifier::Stays<std::vector<int>>{
                                              owner, "del", [this](const auto& ids) { dels.push_back(ids); }});
        bus.regist(CmdName::BagAddNewEqmItem, framework::Notifier::Stays<std::shared_ptr<model::Item>>{
                                                  owner, "new gear", [this](const auto&) { ++newGear; }});
        bus.regist(CmdName::Eqm_UnLocked, framework::Notifier::Stays<void>{owner, "unlocked", [this] { ++unlocked; }});
        // 45 lies between the gear levels 40 and 50: above the upgrade row's team_lev of 40, below
        // the level limit of its target 20003.
        teamLevel(45);
    }

    // Writes the field directly and raises no event itself; a test may call it again to change the
    // level.
    static void teamLevel(int lev) { model::CharacterManager::getInstance().getTeamData()._lev = lev; }

    // Sets just these three fields; the rest keep their protobuf defaults.
    static pb::item_info info(int id, int baseId, int quantity) {
        pb::item_info record;
        record.set_id(id);
        record.set_base_id(baseId);
        record.set_quantity(quantity);
        return record;
    }
    // Copies the records in the order given; an empty list yields an empty field.
    static google::protobuf::RepeatedPtrField<pb::item_info> infos(std::initializer_list<pb::item_info> list) {
        google::protobuf::RepeatedPtrField<pb::item_info> field;
        for (const auto& entry : list)
            *field.Add() = entry;
        return field;
    }
    // Here id is the record's own id, as in info(), not the base id.
    static pb::item_del del(int id, int quantity) {
        pb::item_del entry;
        entry.set_id(id);
        entry.set_quantity(quantity);
        return entry;
    }

    // Message must be named explicitly, as no argument lets it be deduced. Reading does not clear
    // the log, so earlier requests still count.
    template <class Message>
    std::vector<Message> sentOf() const {
        return test::requestsOf<Message>(sent);
    }

    model::ItemManager& items() { return model::ItemManager::getInstance(); }
    // A second later, past the sender's guard against a repeated request.
    void later() { clock.advance(1000); }

    // A fixed start in milliseconds; later() adds 1000 to it for one second.
    base::ManualClock clock{1767225600000};
    // Passed along with every callback registered in SetUp.
    base::Owner owner;
    std::vector<test::SentRequest> sent;
    std::vector<std::string> toasts;
    std::vector<std::size_t> adds;
    std::vector<std::vector<int>> updates;
    std::vector<std::vector<int>> dels;
    int newGear = 0;
    int unlocked = 0;
};

}  // namespace test

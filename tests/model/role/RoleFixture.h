#pragma once
// A fresh run for each role test: a stepped server clock, the requests sent and the toasts shown collected, and
// small energy and VIP tables: levels 1 to 3 with maxima 60, 62, 64 and 1000, 1100, 1200 gold a purchase;
// gold prices 10, 20, 40 and energy prices 50, 50, 80 by purchase number; VIP 0 allows 2 energy and 3 gold
// purchases a day, VIP 1 four of each; the full-energy notice reaches the settings' device notices.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Diagnostics.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/ComSender.h"
#include "framework/ServerTimerManager.h"
#include "framework/ToastSink.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterLocalReader.h"
#include "model/role/CharacterManager.h"
#include "model/settings/SysSettingMgr.h"
#include "protocol/CommandOf.h"
#include "support/SentRequests.h"
#include "tables/ziv_physical_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace test {

class RoleTest : public ::testing::Test {
protected:
    // 2030-01-01 00:00 UTC: ahead of the machine's clock, so that scheduled notices are not already past.
    static constexpr std::int64_t kStartMs = 1893456000000;

    void SetUp() override {
        base::Diagnostics::getInstance().setHandler(
            [](base::Problem p, std::string_view text) { ADD_FAILURE() << base::problemName(p) << ": " << text; });
        framework::ServerTimerManager::getInstance().useClock(clock);
        auto& sender = framework::ComSender::getInstance();
        sender.useClock(clock);
        sender.useTransport({owner, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 sent.push_back({command, bytes});
                             }});
        sender.setSteps({.isGameStarted = {owner, "started", [] { return true; }}});
        framework::ToastSink::getInstance().setShow(
            {owner, "toast", [this](const std::string& text) { toasts.push_back(text); }});
        model::CharacterLocalReader::getInstance().loadInProxy(physicalTable(), vipTable());
        // The full-energy notice goes to the settings' device notices, as the settings' registration sets it.
        model::CharacterDataProxy::getInstance().setNoticeFullPhysical(
            {owner, "fullPhysical", [](std::int64_t when) {
                 model::SysSettingMgr::getInstance().addOneOffNoticeByUnixTime(model::TipsNameList::FULL_PHYS_TIPS,
                                                                               when);
             }});
    }

    static tbl::ziv_physical_data physicalTable() {
        tbl::ziv_physical_data table;
        for (int lev = 1; lev <= 3; ++lev) {
            auto& row = *table.add_lev_physical_limit_rows();
            row.set_lev(lev);
            row.set_physical(58 + 2 * lev);
            row.set_add_physical(lev == 1 ? 0 : 5 * lev);
            row.set_add_coin(900 + 100 * lev);
        }
        for (auto [num, energy, coin] : {std::tuple{0, 50, 10}, std::tuple{1, 50, 20}, std::tuple{2, 80, 40}}) {
            auto& row = *table.add_loss_gold_rows();
            row.set_num(num);
            row.set_diamon_physical(energy);
            row.set_diamon_coin(coin);
        }
        return table;
    }

    static tbl::ziv_vip_data vipTable() {
        tbl::ziv_vip_data table;
        for (int lev = 0; lev <= 5; ++lev) {
            auto& row = *table.add_vip_privilege_rows();
            row.set_lev(lev);
            row.set_vip_exp(100 * lev);
            row.set_buy_physical(lev == 0 ? 2 : 4);
            row.set_buy_coin(lev == 0 ? 3 : 4);
            row.set_is_dungeon_sweep(lev >= 1 ? 1 : 0);
            row.set_is_arean_reset(lev >= 1 ? 1 : 0);
            row.set_glory_reset(lev + 1);
            row.set_worship_max(2 + lev);
            row.set_gift_id(lev == 0 ? 0 : 200 + lev);
        }
        return table;
    }

    // Sets the role as a snapshot would, without the fan-out: team level, VIP level and energy.
    static void role(int level, int vip, int energy) {
        auto& manager = model::CharacterManager::getInstance();
        manager.getTeamData()._lev = level;
        manager.getBaseData()._vip_lv = vip;
        manager.getAssetData()._physical = energy;
    }

    std::int64_t now() const { return clock.wallSeconds(); }

    template <class Message>
    std::vector<Message> sentOf() const {
        return test::requestsOf<Message>(sent);
    }

    template <class Message>
    static std::string bytes(const Message& message) {
        return message.SerializeAsString();
    }

    base::Run run;
    base::ManualClock clock{kStartMs};
    base::Owner owner;
    std::vector<test::SentRequest> sent;
    std::vector<std::string> toasts;
};

}  // namespace test

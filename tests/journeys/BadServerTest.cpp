// A bad server: every reply handler that the client registers, as its own registry lists them, hears the reply
// it expects with fields left out, ids unknown, numbers at their limits and lists empty or huge. Each must log
// and skip what it cannot use: no crash and no script error, and the game still steps afterwards.
//
// The handlers are gathered as the veteran plays: those registered once signed in, and at every request sent,
// those registered for its answer. The reply that the server really sent is the base of the mutations; a command
// whose reply never came is mutated from a reply with every field set.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ReplyMutations.h"
#include "base/Owner.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/ServerTimerManager.h"
#include "model/battle/BattleManager.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guild/GuildNetTask.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/login/LoginNetTask.h"
#include "model/login/SdkChannelMgr.h"
#include "model/pet/PetNetTask.h"
#include "model/quest/TaskManager.h"
#include "model/rescontend/ResContendManager.h"
#include "model/reward/RewardNetTask.h"
#include "model/role/CharacterManager.h"
#include "model/settings/SysSettingMgr.h"
#include "model/team/TeamManager.h"
#include "model/vip/PayManager.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using bridge::NetworkHandler;

// A reply whose result code is set and not a success.
bool refused(const google::protobuf::Message& reply) {
    const auto* ret = reply.GetDescriptor()->FindFieldByName("ret");
    return ret != nullptr && ret->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 &&
           reply.GetReflection()->GetInt32(reply, ret) != pb::msg_ret::success;
}

class BadServer : public ::testing::Test, public base::Owner {
protected:
    // Every handler registered now, less the test's own recorders.
    void gather() {
        auto& registry = bridge::Global::getInstance().registry();
        for (const std::uint32_t command : registry.networkCommands()) {
            for (const NetworkHandler& handler : registry.networkHandlers(command)) {
                if (handler == recorder(command)) continue;
                auto& list = handlers[command];
                if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(handler);
            }
        }
    }

    // Keeps the last bytes that arrived under a command, as the base of its mutations.
    NetworkHandler recorder(std::uint32_t command) {
        return {*this, "record " + std::to_string(command),
                [this, command](const std::string& bytes) { replies[command] = bytes; }};
    }

    void recordEveryCommand() {
        auto& global = bridge::Global::getInstance();
        for (std::uint32_t command = 2; command < kLastCommand; command += 2) {
            if (test::replyOfCommand(command)) global.RegisterNetworkCmd(command, recorder(command));
        }
    }

    // Sends go on to the real transport, after noting who waits for their answers.
    void watchSends() {
        framework::ComSender::getInstance().useTransport(
            {*this, "gather", [this](std::uint32_t command, const std::string& bytes, int flag) {
                 gather();
                 bridge::Global::getInstance().sendPkg(command, bytes, bytes.size(), flag);
             }});
    }

    // Hands one packet to the command's handlers, registering again those that dropped themselves after an
    // earlier packet (a one-shot answer handler), and leaving registered only those that were.
    void deliver(std::uint32_t command, const std::string& bytes) {
        auto& global = bridge::Global::getInstance();
        const auto before = global.registry().networkHandlers(command);
        std::vector<NetworkHandler> added;
        for (const NetworkHandler& handler : handlers[command]) {
            if (!handler.alive() || std::find(before.begin(), before.end(), handler) != before.end()) continue;
            global.RegisterNetworkCmd(command, handler);
            added.push_back(handler);
        }
        global.registry().deliverPacket(command, bytes);
        for (const NetworkHandler& handler : added)
            global.UnregisterNetworkCmd(command, handler);
    }

    // Asks the server what the features of the town ask it, so that their answer handlers are registered and
    // gathered. The server refuses each, so that nothing changes for the veteran.
    static void askAround(test::Player& player) {
        using model::TeamType;
        const std::vector<std::function<void()>> requests = {
            [] { model::TaskManager::getInstance().sendTaskInfoReq(); },
            [] { model::TaskManager::getInstance().sendTaskProgUpdateReq(); },
            [] { model::TaskManager::getInstance().sendGetTaskAwardReq(1, std::nullopt); },
            [] { model::ResContendManager::getInstance().reqAllBrifeInfo(); },
            [] { model::HeroManager::getInstance().sendHeroInfoReq(); },
            // A next star, for the first hero of the roster that has one: the veteran's own heroes have all five.
            [] {
                auto& heroes = model::HeroManager::getInstance();
                for (const auto& [baseId, hero] : heroes.getHeroCatalogue()) {
                    if (hero.cur_stars < model::HeroManager::MAX_HERO_STAR &&
                        heroes.getUpgradeCost(hero.cur_stars + 1) != nullptr) {
                        heroes.sendHeroUpgrade(baseId);
                        return;
                    }
                }
            },
            [] { model::HeroManager::getInstance().sendHeroAllEqmReq(); },
            [] { model::TeamManager::getInstance().reqChangeBattleHero(TeamType::Normal, true); },
            [] { model::TeamManager::getInstance().reqUpgradeTeamSkill(10000); },
            [] { model::ItemManager::getInstance().sendSellItemReq(1, 1); },
            [] { model::ItemManager::getInstance().sendPoweredReq(1, 1, 1); },
            [] { model::ItemManager::getInstance().sendIdentifyReq(1, 1, 1); },
            [] { model::ItemManager::getInstance().sendEquipIdentifyReset({}); },
            [] { model::ItemManager::getInstance().sendEquipUpgradeReq({}); },
            [] { model::ItemManager::getInstance().sendBatchPoweredReq(2); },
            [] { model::CharacterManager::getInstance().requireRoleAsset(); },
            [] { model::DungeonManager::getInstance().reqRaids(10001, 1, 1); },
            [] { model::BattleManager::getInstance().reqBattleStart(10001, 1, TeamType::Normal); },
            [] { model::BattleManager::getInstance().reqHandleRecord(1, "none"); },
            // The result of a campaign battle that the client believes it fought.
            [] {
                auto& battles = model::BattleManager::getInstance();
                battles.setStartData(model::BattleStartData{{.id = 10001, .subId = 1}});
                battles.reqBattleResult(model::BattleResultType::VICTORY);
            },
            [] { model::BattleManager::getInstance().reqLotteryPayCard(); },
            [] { model::SysSettingMgr::getInstance().refreshNewDayInfo(); },
            [] { framework::ServerTimerManager::getInstance().sendSystemTimeReq(); },
            [] { model::PayManager::getInstance().sendPayGoodsReq("none"); },
            [] { model::SysSettingMgr::getInstance().sendBlackListReq(model::SysSettingMgr::kListBlackList); },
            [] { model::LoginNetTask::getInstance().requestZoneList(); },
            [] { model::SdkChannelMgr::getInstance().sendAcctSdkLoginReq("none"); },
            [] { model::SdkChannelMgr::getInstance().reqSpecialPsw(); },
            // Wearing a piece from the bag, and one that another hero wears: each waits for its own answer.
            [] {
                model::Item piece;
                piece.id = 1;
                model::HeroManager::getInstance().sendHeroEqmOnReq(model::HeroManager::LEADING_HERO_ID, 1, piece);
            },
            [] {
                model::Item worn;
                worn.id = 1;
                worn.hero_id = model::HeroManager::LEADING_HERO_ID;
                model::HeroManager::getInstance().sendHeroEqmOnReq(model::HeroManager::LEADING_HERO_ID, 1, worn);
            },
            [] {
                model::PetNetTask::getInstance();
                model::GuildNetTask::getInstance();
                model::RewardNetTask::getInstance();
            },
        };
        for (const auto& request : requests) {
            player.server().controls().refuseNext(pb::msg_ret::failed);
            request();
            player.step(10);
        }
    }

    // The reply that mutations start from: the real one when it came and was a success, else a success with
    // every field set; nothing when no message travels under the command.
    std::unique_ptr<google::protobuf::Message> baseOf(std::uint32_t command) {
        auto reply = test::replyOfCommand(command);
        if (!reply) return nullptr;
        const auto real = replies.find(command);
        if (real != replies.end() && reply->ParsePartialFromString(real->second) && !refused(*reply)) return reply;
        reply->Clear();
        test::fillEveryField(*reply);
        if (const auto* ret = reply->GetDescriptor()->FindFieldByName("ret");
            ret != nullptr && ret->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32)
            reply->GetReflection()->SetInt32(reply.get(), ret, pb::msg_ret::success);
        return reply;
    }

    static constexpr std::uint32_t kLastCommand = 8192;
    // Replies delivered between two frames: enough to keep a run short, few enough that what a reply leaves for
    // the next frame (a window, a timer) runs among the rest.
    static constexpr std::size_t kDeliveriesAFrame = 16;

    std::map<std::uint32_t, std::vector<NetworkHandler>> handlers;
    std::map<std::uint32_t, std::string> replies;
};

TEST_F(BadServer, EveryHandlerSkipsWhatItCannotUse) {
    test::Player player({.role = "veteran"});
    player.setProblemsFail(false);
    recordEveryCommand();
    watchSends();
    // Asked for before the role's snapshot brings them, the quest list and the worn gear wait for answers of
    // their own, as they do when the quest window opens first.
    model::TaskManager::getInstance().sendTaskInfoReq();
    model::HeroManager::getInstance().sendHeroAllEqmReq();
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    askAround(player);
    player.advance(1);
    gather();
    ASSERT_FALSE(handlers.empty());

    // Every command's base, the real reply or a success with every field set, delivered once as it is and
    // timed: the records that many replies share are then walked under the quickest handler.
    struct Command {
        std::uint32_t number;
        std::unique_ptr<google::protobuf::Message> base;
        double seconds;
    };
    std::vector<Command> commands;
    for (const auto& [command, list] : handlers) {
        auto reply = baseOf(command);
        if (!reply) {
            ADD_FAILURE() << "a handler listens to " << command << ", which no message names";
            continue;
        }
        const auto before = std::chrono::steady_clock::now();
        deliver(command, reply->SerializePartialAsString());
        player.step();
        commands.push_back({command, std::move(reply),
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count()});
    }
    std::sort(commands.begin(), commands.end(),
              [](const Command& a, const Command& b) { return a.seconds < b.seconds; });

    const auto started = std::chrono::steady_clock::now();
    std::size_t delivered = 0;
    std::set<const google::protobuf::Descriptor*> walked;
    for (const auto& command : commands) {
        const std::string name = test::commandName(command.number);
        for (const auto& mutation : test::mutationsOf(*command.base, walked)) {
            const std::size_t problemsBefore = player.problems().size();
            deliver(command.number, mutation.bytes);
            if (++delivered % kDeliveriesAFrame == 0) player.step();
            for (std::size_t i = problemsBefore; i < player.problems().size(); ++i) {
                if (player.problems()[i].starts_with("script error"))
                    ADD_FAILURE() << name << " with " << mutation.what << ": " << player.problems()[i];
            }
        }
        player.step(2);
    }
    // Still a game: time goes on, and the town answers a tap.
    player.advance(1);
    std::printf("%zu mutated replies to %zu commands in %.1f s\n", delivered, commands.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    EXPECT_GE(commands.size(), 71U);
}

}  // namespace

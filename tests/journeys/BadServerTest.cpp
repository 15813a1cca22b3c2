// A bad server: every reply handler that the client registers, as its own registry lists them, hears the reply
// it expects with fields left out, ids unknown, numbers at their limits and lists empty or huge. Each must log
// and skip what it cannot use: no crash and no script error, and the game still steps afterwards.
//
// The handlers are gathered as the veteran plays: those registered once signed in, and at every request sent,
// those registered for its answer. The reply that the server really sent is the base of the mutations; a command
// whose reply never came is mutated from a reply with every field set.

#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "ReplyMutations.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using bridge::NetworkHandler;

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

    static constexpr std::uint32_t kLastCommand = 8192;

    std::map<std::uint32_t, std::vector<NetworkHandler>> handlers;
    std::map<std::uint32_t, std::string> replies;
};

TEST_F(BadServer, EveryHandlerSkipsWhatItCannotUse) {
    test::Player player({.role = "veteran"});
    player.setProblemsFail(false);
    recordEveryCommand();
    watchSends();
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    gather();
    ASSERT_FALSE(handlers.empty());

    const auto started = std::chrono::steady_clock::now();
    std::size_t delivered = 0;
    std::set<std::string> covered;
    for (const auto& [command, list] : handlers) {
        auto reply = test::replyOfCommand(command);
        if (!reply) {
            ADD_FAILURE() << "a handler listens to " << command << ", which no message names";
            continue;
        }
        covered.insert(test::commandName(command));
        const auto real = replies.find(command);
        if (real == replies.end() || !reply->ParsePartialFromString(real->second)) test::fillEveryField(*reply);
        for (const auto& mutation : test::mutationsOf(*reply)) {
            const std::size_t problemsBefore = player.problems().size();
            deliver(command, mutation.bytes);
            ++delivered;
            for (std::size_t i = problemsBefore; i < player.problems().size(); ++i) {
                if (player.problems()[i].starts_with("script error"))
                    ADD_FAILURE() << test::commandName(command) << " with " << mutation.what << ": "
                                  << player.problems()[i];
            }
            if (delivered % 16 == 0) player.step();
        }
        player.step(2);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::string names;
    for (const auto& name : covered)
        names += name + " ";
    std::printf("%zu mutated replies to %zu commands in %.1f s: %s\n", delivered, covered.size(), seconds,
                names.c_str());
    player.advance(1);
}

}  // namespace

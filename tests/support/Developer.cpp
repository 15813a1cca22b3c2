#include "support/Developer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Owner.h"
#include "framework/ComSender.h"
#include "framework/Replies.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/sp.pb.h"
#include "support/Player.h"

namespace test {

bool developerCommand(Player& player, std::string_view line) {
    const auto here = player.visit();  // the player's own client, when another one plays beside it
    const base::Owner owner;
    bool answered = false;
    // Answered whatever the outcome; an accepted answer's attached changes come first, as the console's do.
    framework::bindReply<pb::sp_client_gm_rsp>(
        owner, "developer", [&answered](const pb::sp_client_gm_rsp& /*reply*/) { answered = true; },
        framework::Ext::before, framework::Refusal::handler);
    pb::sp_client_gm_req command;
    command.set_cmd(std::string(line));
    // The sender lets one command of a kind through a tenth of a second after the last: a command just after
    // another waits for that, as a developer typing the second one would.
    auto& sender = framework::ComSender::getInstance();
    if (const double wait = sender.repeatGuardLeft(pb::commandOf<pb::sp_client_gm_req>()); wait > 0)
        player.advance(wait + 0.02);
    if (!sender.send(pb::commandOf<pb::sp_client_gm_req>(), command)) {
        ADD_FAILURE() << "developer command \"" << line << "\": the sender refused it";
        return false;
    }
    return player.waitFor([&answered] { return answered; }, "the answer to \"" + std::string(line) + "\"");
}

}  // namespace test

// The guild war: the role snapshot's war rule and spoils news, the war's parts of every reply's attached changes
// (the war and auction news, the pushed rule, the attack heroes' hit points), and its windows.

#include "battle/flow/BattleKinds.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/WindowRegistry.h"
#include "model/core/BattleEnums.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/guildwar/GuildCheerView.h"
#include "screens/guildwar/GuildFightBattle.h"
#include "screens/guildwar/GuildFightEditView.h"
#include "screens/guildwar/GuildFightGloryAllotPanel.h"
#include "screens/guildwar/GuildFightGloryPanel.h"
#include "screens/guildwar/GuildFightPerpare.h"
#include "screens/guildwar/GuildFightPerviewGiftView.h"
#include "screens/guildwar/GuildFightRankView.h"
#include "screens/guildwar/GuildFightScene.h"
#include "screens/guildwar/GuildFightSchePanel.h"
#include "screens/guildwar/GuildFightScorePanel.h"
#include "screens/guildwar/GuildFightSignupList.h"
#include "screens/guildwar/GuildPerpareFinish.h"
#include "screens/guildwar/GuildSignupView.h"

namespace screens {

namespace {

// The news of a reply: war news for the entrance, an outbid bid, spoils waiting; then the town's guild dot.
void guildNews(const pb::ext_info& ext) {
    // protobuf returns a default message when this part is absent, so no null check is needed;
    // is_filled tells whether the server really sent it.
    const auto& news = ext.notify_info();
    if (news.is_filled() <= 0) return;
    auto& store = model::GuildDataProxy::getInstance();
    // The flags are only raised here, never lowered: a reply without a given piece of news leaves
    // its flag as it was. With guild_auction_green at 1 and the other two at 0, only
    // myauction_news is set.
    if (news.encrypted_green() > 0) store.short_fight_news_enter = 1;
    if (news.guild_auction_green() > 0) store.myauction_news = 1;
    if (news.new_spoils_green() > 0) store.fight_reward_news = 1;
    // Comes after all three flags, so the check sees their final values. It runs for every filled
    // part, even one that raised none of them.
    store.checkGuildNewsTips();
}

}  // namespace

// Ties the guild war into the running game by handing steps, texts and windows to the shared
// registries. The steps belong to the registration owner rather than to a window, so they work
// whether or not a war window is open. The lambdas keep a reference to the store, which therefore
// has to outlive them.
void registerGuildWar(const Registration& /*r*/) {
    auto& owner = RegistrationOwner::getInstance();
    auto& store = model::GuildDataProxy::getInstance();
    auto& base = model::CharacterManager::getInstance().baseInfoSteps();
    using model::BaseInfoPlace;
    base.add(BaseInfoPlace::guildSpoilsNews, "fight_reward_news",
             {owner, "fight_reward_news", [&store](const pb::role_info_base& info) {
                  // Another value doesn't clear the flag, so spoils news already raised by a reply
                  // survives a later snapshot.
                  if (info.green().login_new_spoils_green() == 1) store.fight_reward_news = 1;
              }});
    base.add(BaseInfoPlace::guildFightRule, "saveGuildFightRule",
             {owner, "guildFightRule", [&store](const pb::role_info_base& info) {
                  // A snapshot without a guild role leaves the rule already stored untouched,
                  // instead of replacing it with an empty one.
                  if (info.has_guild_role()) store.saveGuildFightRule(info.guild_role());
              }});

    auto& ext = framework::ComSender::getInstance().extSteps();
    using framework::ExtPlace;
    // This step tests is_filled inside guildNews(), as the two below do in their lambdas: each
    // part of a reply may be missing, and the steps have to do nothing then.
    ext.add(ExtPlace::notify_guild, "checkGuildNewsTips", {owner, "guildNews", &guildNews});
    // A pushed rule is judged against the clock at once: the war button need not wait for the town's next check.
    ext.add(ExtPlace::combat_rule, "saveGuildFightRule", {owner, "combatRule", [&store](const pb::ext_info& info) {
                                                              if (info.combat_rule().is_filled() > 0) {
                                                                  // Saving has to come first, since progressSchedule()
                                                                  // would otherwise judge the previous rule against
                                                                  // the clock.
                                                                  store.saveGuildFightRule(info.combat_rule().rule());
                                                                  model::GuildDataProxy::progressSchedule();
                                                              }
                                                          }});
    ext.add(ExtPlace::combat, "handleGuildFightHpBySvr",
            {owner, "combat", [](const pb::ext_info& info) {
                 // Without this test, a reply that carries no combat part would pass an empty
                 // message on as if it were the heroes' hit points.
                 if (info.combat().is_filled() > 0)
                     model::GuildNetTask::getInstance().handleGuildFightHpBySvr(info.combat());
             }});

    // The guild war's attacks fight the defence team's line-up, without its team sprite.
    battle::BattleKinds::getInstance().add(model::BattleType::GUILD_FIGHT, battle::BattleKinds::opponent(false));

    // The texts of the guild war's own refusals.
    framework::Helper::addErrTexts({
        {pb::msg_ret::err_guild_area_full, "This area is full"},
        {pb::msg_ret::err_guild_team_locked, "This team is locked in its area"},
        {pb::msg_ret::err_guild_areas_closed, "Teams can't be moved or locked until this round's battle is over"},
        {pb::msg_ret::err_guild_signed_up, "This guild has already applied for this Guild War"},
    });

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // Each row ties a window's key to its class, its container and its window type. The key has to
    // be the one that the open and close calls use, such as Guild_View_FightScorePanel for a
    // report. The war's scene, the preparation and the attack window are registered as
    // first_full_one, the others as second_unfull.
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<GuildSignupView>(CmdName::Guild_View_SignupView, ContainerType::right, WinType::second_unfull);
    rows.add<GuildFightScene>(CmdName::Guild_View_FightScene, ContainerType::right, WinType::first_full_one);
    rows.add<GuildCheerView>(CmdName::Guild_View_CheerView, ContainerType::right, WinType::second_unfull);
    rows.add<GuildFightSignupList>(CmdName::Guild_View_SignupList, ContainerType::right, WinType::second_unfull);
    // This key gets a container and a window type but no class, so the row names no window to
    // build.
    rows.addWithoutClass(CmdName::Guild_View_FightEnemyList, ContainerType::right, WinType::second_unfull);
    rows.add<GuildFightPerpare>(CmdName::Guild_View_FightPerpare, ContainerType::right, WinType::first_full_one);
    // The team editor is the only one of these windows placed in the left container; the rest go
    // to the right.
    rows.add<GuildFightEditView>(CmdName::Guild_View_FightEdit, ContainerType::left, WinType::second_unfull);
    rows.add<GuildFightBattle>(CmdName::Guild_View_FightBattle, ContainerType::right, WinType::first_full_one);
    rows.add<GuildPerpareFinish>(CmdName::Guild_View_PerpareFinish, ContainerType::right, WinType::second_unfull);
    rows.add<GuildFightSchePanel>(CmdName::Guild_View_FightSchePanel, ContainerType::right, WinType::second_unfull);
    rows.add<GuildFightScorePanel>(CmdName::Guild_View_FightScorePanel, ContainerType::right, WinType::second_unfull);
    rows.add<GuildFightGloryPanel>(CmdName::Guild_View_GloryPanel, ContainerType::right, WinType::second_unfull);
    rows.add<GuildFightGloryAllotPanel>(CmdName::Guild_View_GloryAllotPanel, ContainerType::right,
                                        WinType::second_unfull);
    rows.add<GuildFightRankView>(CmdName::Guild_View_RankView, ContainerType::right, WinType::second_unfull);
    rows.add<GuildFightPerviewGiftView>(CmdName::Guild_View_PerviewGiftView, ContainerType::right,
                                        WinType::second_unfull);
}

}  // namespace screens

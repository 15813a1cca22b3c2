// The guild: its part of the role snapshot (the learned guild skills, the war's inspire flag), its part of every
// reply's attached changes, and its windows.

#include "battle/flow/BattleKinds.h"
#include "framework/ComSender.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperErrors.h"
#include "framework/WindowRegistry.h"
#include "model/core/BattleEnums.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/guild/GuildAuction.h"
#include "screens/guild/GuildBoss.h"
#include "screens/guild/GuildPopChatView.h"
#include "screens/guild/GuildSkillScene.h"
#include "screens/guild/HallDialogs.h"
#include "screens/guild/MemberScene.h"
#include "screens/guild/PermissionScene.h"
#include "screens/guild/PublicScene.h"

namespace screens {

// Hands the guild's callbacks to the model and framework singletons, then claims the toast's tag,
// adds the refusal texts and lists the windows. The lambdas that capture store hold a reference to
// the GuildDataProxy instance itself, not to a local copy, so they read its current state whenever
// they are called after this function has returned.
void registerGuild(const Registration& /*r*/) {
    using model::BaseInfoPlace;
    // One owner goes with the callbacks below, each with a name of its own beside it. The step
    // added to extSteps is the exception: it is bound to the net task instead.
    auto& owner = RegistrationOwner::getInstance();
    // A hero on the battle line counts the passive records of the guild's learned skills.
    model::HeroManager::getInstance().setGuildSkillAttrs(
        {owner, "guildSkillAttrs", [] { return model::GuildDataProxy::getInstance().learnedSkillAttrs(); }});
    auto& store = model::GuildDataProxy::getInstance();
    auto& net = model::GuildNetTask::getInstance();
    // The guild war keeps its attackers' hit points between battles; the team leaves its fallen out of the line.
    auto& team = model::TeamManager::getInstance();
    // The kept hit points are asked for by hero id at the time of need. An empty answer means that
    // the store has no such hero of ours, which is not the same as a hero kept at 0: that one
    // comes back as the value 0.
    team.setKeptHp(model::TeamType::Guild_atk, {owner, "guildAtkHp", [&store](int heroId) -> std::optional<double> {
                                                    const auto* hero = store.getMyHeroVoById(heroId);
                                                    if (!hero) return std::nullopt;
                                                    return hero->hp;
                                                }});
    // A separate callback from the hit points above, because it gives a length of what the store
    // holds and takes no hero id.
    team.setWarHpLen({owner, "warHpLen", [&store] { return store.getSvrHpLen(); }});
    auto& base = model::CharacterManager::getInstance().baseInfoSteps();
    // The flag is overwritten with is_ready each time the step runs, so a snapshot with false also
    // clears a cheer that was set earlier.
    base.add(BaseInfoPlace::guildFightCheer, "isCheer", {owner, "isCheer", [&store](const pb::role_info_base& info) {
                                                             store.getGuildFightSceneVo().isCheer =
                                                                 info.guild().is_ready();
                                                         }});
    // The snapshot is passed in but not used. makeMeGuildSkillBySvr takes no argument and can work
    // only from data already within the store's reach when this step runs, so what it reads has to
    // be stored before it.
    base.add(BaseInfoPlace::guildSkills, "makeMeGuildSkillBySvr",
             {owner, "guildSkills", [&store](const pb::role_info_base&) { store.makeMeGuildSkillBySvr(); }});
    auto& role = model::CharacterDataProxy::getInstance();
    // The role's side asks for the toast through these two callbacks. Both call static methods, so
    // nothing is captured, and registering them does not put a toast on the screen.
    role.setShowGuildPopChat({owner, "guildPopShow", [] { GuildPopChatView::show(); }});
    role.setHideGuildPopChat({owner, "guildPopHide", [] { GuildPopChatView::hide(); }});
    auto& sender = framework::ComSender::getInstance();
    // Bound as an object and a member function rather than a lambda: applyExtGuild runs on the net
    // task instance for the guild_info part of a reply.
    sender.extSteps().add(framework::ExtPlace::guild_info, "handleDescWorshipBySvr",
                          {&net, &model::GuildNetTask::applyExtGuild});

    // The guild boss starts with the hit points that its guild has left it.
    battle::BattleKinds::getInstance().add(model::BattleType::GUILD_BOSS, battle::BattleKinds::guildBoss());

    // The message layer's tag of the guild chat's toast.
    framework::GameLayerMgr::getInstance().claimMsgTag(GuildPopChatView::kTag, "GuildPopChatView");

    // The texts of the guild's own refusals.
    framework::Helper::addErrTexts({
        {pb::msg_ret::err_guild_auction_not_top, "Someone has made a higher bid"},
        {pb::msg_ret::err_guild_full, "This guild is full"},
        {pb::msg_ret::err_guild_name_used, "This guild name is already taken"},
        {pb::msg_ret::err_guild_no_right, "Your guild post does not allow this"},
        {pb::msg_ret::err_guild_not_found, "Guild not found"},
        {pb::msg_ret::err_guild_joined, "You are already in a guild"},
    });

    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    // Each row ties a command name to the window class built for it, the container it goes into
    // and its window type. The class is a template argument, so a new window needs its header
    // included above as well as a row here.
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<PublicScene>(CmdName::Guild_View_Public, ContainerType::left, WinType::second_full);
    rows.add<OrganizLogoCreate>(CmdName::Guild_View_LogoPanel_create, ContainerType::right, WinType::second_unfull);
    rows.add<OrganizLogoEdit>(CmdName::Guild_View_LogoPanel_edit, ContainerType::right, WinType::second_unfull);
    rows.add<MemberScene>(CmdName::Guild_View_Member, ContainerType::left, WinType::second_full);
    rows.add<GuildInfoPanel>(CmdName::Guild_View_GuildInfoPanel, ContainerType::right, WinType::second_unfull);
    rows.add<GuildLogPanel>(CmdName::Guild_View_Log, ContainerType::right, WinType::second_unfull);
    rows.add<GuildShowGuildScene>(CmdName::Guild_View_MEMBMER_ALL_GUILD, ContainerType::right, WinType::second_unfull);
    rows.add<PermissionScene>(CmdName::Guild_View_Permission, ContainerType::left, WinType::second_full);
    // The one left-hand window that is second_unfull. The other left-hand rows are full types, and
    // the right-hand rows are second_unfull throughout.
    rows.add<EditMember>(CmdName::Guild_View_EditMember, ContainerType::left, WinType::second_unfull);
    rows.add<ChoiceWorship>(CmdName::Guild_View_ChoiceWorship, ContainerType::right, WinType::second_unfull);
    rows.add<DescWorship>(CmdName::Guild_View_DescWorship, ContainerType::right, WinType::second_unfull);
    rows.add<GivePhysical>(CmdName::Guild_View_GivePhysical, ContainerType::right, WinType::second_unfull);
    rows.add<GuildDonatePanel>(CmdName::Guild_View_DonatePanel, ContainerType::right, WinType::second_unfull);
    // The skill scene and the boss scene below are the two first_full_one windows; the other full
    // scenes are second_full.
    rows.add<GuildSkillScene>(CmdName::Guild_View_Skill, ContainerType::left, WinType::first_full_one);
    rows.add<GuildSkillGuild>(CmdName::Guild_View_Skill_Guild, ContainerType::right, WinType::second_unfull);
    rows.add<GuildBossScene>(CmdName::Guild_View_Boss, ContainerType::left, WinType::first_full_one);
    rows.add<GuildBossPerpare>(CmdName::Guild_View_BossPerpare, ContainerType::right, WinType::second_unfull);
    rows.add<GuildBossOpen>(CmdName::Guild_View_BossOpen, ContainerType::right, WinType::second_unfull);
    rows.add<GuildBossDesc>(CmdName::Guild_View_BossDesc, ContainerType::right, WinType::second_unfull);
    rows.add<GuildAuctionPanel>(CmdName::Guild_View_AuctionPanel, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens

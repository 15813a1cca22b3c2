#pragma once
// The guild's windows and their params, and the guild's events that other features hear.

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "framework/EventKey.h"

namespace model {

// The management window: the applicants' red-dot status that the hall passes (0 shows the dot).
struct GuildPermissionParams {
    std::optional<int> isShowTip;
};
// The guild skill window: the skill.
struct GuildSkillParams {
    int skill_id = 0;
};
// A window about one boss: its id.
struct GuildBossParams {
    int boss_id = 0;
};
struct GuildAuctionVo;
// The bid box: 1 a first bid, 2 a raise of the player's own bid; the auction item as the store holds it.
struct GuildAuctionParams {
    int type = 1;
    GuildAuctionVo* auctionVo = nullptr;
};
// A window about one member: its role key.
struct GuildMemberParams {
    std::string id;
};
// The logo chooser of the guild settings: called with the chosen logo.
struct GuildLogoEditParams {
    base::Callback<void(int)> okCallFunc;
};

// The war hall: norefresh 1 shows the war state held, without asking the server again.
struct GuildFightSceneParams {
    int norefresh = 0;
};
// The war's preparation: the own teams (myteam), the opponent's (enemy), or the own teams in battle
// (myteam_fight); none of them gives the own teams with their editing.
struct GuildFightPerpareParams {
    int myteam = 0;
    int enemy = 0;
    int myteam_fight = 0;
};
// A guild's battle report: its id, which war (GuildFightScoreType) and its name.
struct GuildFightScoreParams {
    int id = 0;
    int type = 0;
    std::string name;
};

// A spoil to be given: its id.
struct GuildSpoilParams {
    int id = 0;
};

// An item of a reward list and how many of it.
struct GuildRankReward {
    int base_id = 0;
    int quantity = 0;
};
// A preview of rewards: their items and counts.
struct GuildPerviewGiftParams {
    std::vector<GuildRankReward> reward_list;
};

}  // namespace model

namespace CmdName {

inline constexpr WindowKey<> Guild_View_Public{"Guild_View_Public"};
inline constexpr WindowKey<> Guild_View_Member{"Guild_View_Member"};
inline constexpr WindowKey<model::GuildPermissionParams> Guild_View_Permission{"Guild_View_Permission"};
inline constexpr WindowKey<> Guild_View_Boss{"Guild_View_Boss"};
inline constexpr WindowKey<model::GuildBossParams> Guild_View_BossOpen{"Guild_View_BossOpen"};
inline constexpr WindowKey<model::GuildBossParams> Guild_View_BossPerpare{"Guild_View_BossPerpare"};
inline constexpr WindowKey<> Guild_View_BossDesc{"Guild_View_BossDesc"};
inline constexpr WindowKey<> Guild_View_Skill{"Guild_View_Skill"};
inline constexpr WindowKey<model::GuildSkillParams> Guild_View_Skill_Guild{"Guild_View_Skill_Guild"};
inline constexpr WindowKey<model::GuildAuctionParams> Guild_View_AuctionPanel{"Guild_View_AuctionPanel"};
inline constexpr WindowKey<> Guild_View_GuildInfoPanel{"Guild_View_GuildInfoPanel"};
inline constexpr WindowKey<> Guild_View_DonatePanel{"Guild_View_DonatePanel"};
inline constexpr WindowKey<> Guild_View_DescWorship{"Guild_View_DescWorship"};
inline constexpr WindowKey<model::GuildMemberParams> Guild_View_ChoiceWorship{"Guild_View_ChoiceWorship"};
inline constexpr WindowKey<> Guild_View_GivePhysical{"Guild_View_GivePhysical"};
inline constexpr WindowKey<> Guild_View_LogoPanel_create{"Guild_View_LogoPanel_create"};
inline constexpr WindowKey<model::GuildLogoEditParams> Guild_View_LogoPanel_edit{"Guild_View_LogoPanel_edit"};
inline constexpr WindowKey<model::GuildMemberParams> Guild_View_EditMember{"Guild_View_EditMember"};
inline constexpr WindowKey<> Guild_View_MEMBMER_ALL_GUILD{"Guild_View_MEMBMER_ALL_GUILD"};
inline constexpr WindowKey<> Guild_View_Log{"Guild_View_Log"};
inline constexpr WindowKey<model::GuildFightSceneParams> Guild_View_FightScene{"Guild_View_FightScene"};
inline constexpr WindowKey<> Guild_View_SignupView{"Guild_View_SignupView"};
inline constexpr WindowKey<model::GuildFightPerpareParams> Guild_View_FightPerpare{"Guild_View_FightPerpare"};
inline constexpr WindowKey<> Guild_View_FightBattle{"Guild_View_FightBattle"};
// A row without a window: no class of the game answers it, and nothing opens it.
inline constexpr WindowKey<> Guild_View_FightEnemyList{"Guild_View_FightEnemyList"};
inline constexpr WindowKey<model::GuildMemberParams> Guild_View_FightEdit{"Guild_View_FightEdit"};
inline constexpr WindowKey<> Guild_View_CheerView{"Guild_View_CheerView"};
inline constexpr WindowKey<model::GuildFightScoreParams> Guild_View_FightScorePanel{"Guild_View_FightScorePanel"};
inline constexpr WindowKey<> Guild_View_FightSchePanel{"Guild_View_FightSchePanel"};
// The guild war's preparation is finished: the defence team was sent.
inline constexpr WindowKey<> Guild_View_PerpareFinish{"Guild_View_PerpareFinish"};
inline constexpr WindowKey<> Guild_View_SignupList{"Guild_View_SignupList"};
inline constexpr WindowKey<> Guild_View_GloryPanel{"Guild_View_GloryPanel"};
inline constexpr WindowKey<model::GuildSpoilParams> Guild_View_GloryAllotPanel{"Guild_View_GloryAllotPanel"};
inline constexpr WindowKey<> Guild_View_RankView{"Guild_View_RankView"};
inline constexpr WindowKey<model::GuildPerviewGiftParams> Guild_View_PerviewGiftView{"Guild_View_PerviewGiftView"};

// The player left the guild, or disbanded it.
inline constexpr Event<> Guild_Exit{"CmdName.Guild_Exit"};

static_assert(framework::keysDistinct({Guild_View_Public.name,
                                       Guild_View_Member.name,
                                       Guild_View_Permission.name,
                                       Guild_View_Boss.name,
                                       Guild_View_BossOpen.name,
                                       Guild_View_BossPerpare.name,
                                       Guild_View_BossDesc.name,
                                       Guild_View_Skill.name,
                                       Guild_View_Skill_Guild.name,
                                       Guild_View_AuctionPanel.name,
                                       Guild_View_GuildInfoPanel.name,
                                       Guild_View_DonatePanel.name,
                                       Guild_View_DescWorship.name,
                                       Guild_View_ChoiceWorship.name,
                                       Guild_View_GivePhysical.name,
                                       Guild_View_LogoPanel_create.name,
                                       Guild_View_LogoPanel_edit.name,
                                       Guild_View_EditMember.name,
                                       Guild_View_MEMBMER_ALL_GUILD.name,
                                       Guild_View_Log.name,
                                       Guild_View_FightScene.name,
                                       Guild_View_SignupView.name,
                                       Guild_View_FightPerpare.name,
                                       Guild_View_FightBattle.name,
                                       Guild_View_FightEnemyList.name,
                                       Guild_View_FightEdit.name,
                                       Guild_View_CheerView.name,
                                       Guild_View_FightScorePanel.name,
                                       Guild_View_FightSchePanel.name,
                                       Guild_View_PerpareFinish.name,
                                       Guild_View_SignupList.name,
                                       Guild_View_GloryPanel.name,
                                       Guild_View_GloryAllotPanel.name,
                                       Guild_View_RankView.name,
                                       Guild_View_PerviewGiftView.name,
                                       Guild_Exit.name}));

}  // namespace CmdName

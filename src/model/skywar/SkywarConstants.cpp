/*
 * Looks up a section group's title, emblem and digit image in three parallel tables, and holds the
 * rules text. Each lookup passes through groupAt, so an index cannot leave its table.
 */
#include "model/skywar/SkywarConstants.h"

#include <array>

namespace model::SkywarConstants {

namespace {
// The position is the group constant, so GOLD (3) gives the fourth entry. A new group needs an
// entry in all three tables: a larger size with too few entries compiles and leaves empty views at
// the end.
constexpr std::array<std::string_view, 7> kTitles{"", "青铜", "白银", "黄金", "白金", "钻石", "最强王者"};
constexpr std::array<std::string_view, 7> kIcons{
    "i18n_swui_none_section_icon.png", "swui_bronze_icon.png",  "swui_silver_icon.png", "swui_gold_icon.png",
    "swui_platina_icon.png",           "swui_diamond_icon.png", "swui_king_icon.png"};
constexpr std::array<std::string_view, 7> kNums{
    "swui_none_section_num.png", "swui_bronze_num.png",  "swui_silver_num.png", "swui_gold_num.png",
    "swui_platina_num.png",      "swui_diamond_num.png", "swui_king_num.png"};
// The range is tested while the value is still signed; -1 and 7 both become 0.
std::size_t groupAt(int group) {
    return group >= SECTION_NONE && group <= KING ? static_cast<std::size_t>(group) : 0;
}
}  // namespace

std::string_view SECTION_TITLE(int group) {
    return kTitles[groupAt(group)];
}

std::string_view ICON_RES(int group) {
    return kIcons[groupAt(group)];
}

std::string_view NUM_RES(int group) {
    return kNums[groupAt(group)];
}

const std::string& RULE() {
    // Built at the first call and kept for the run, so the returned reference stays valid.
    static const std::string text =
        "1、段位赛从开服第4天开启，开放时间为每天11:00-13:00、17:00-19:00、22:00-24:00。\n\n"
        "2、战队等级达到38级的玩家可以参加，点击匹配按钮开始匹配，天空之役开放期间每位玩家每天可以进行10场战斗，"
        "次数在每天05:00重置。\n\n"
        "3、比赛为两名玩家之间的对决，服务器会根据段位与段位积分匹配最接近的对手，\n\n   预计匹配时间为5秒至2分钟。\n\n"
        "4、匹配成功后，双方的队伍详情将会展示，随后进入战斗。\n\n"
        "5、率先击杀对方全部6名英雄的一方获胜，战斗最多持续30回合，超过30回合为平局。\n\n"
        "6、胜利方获得段位积分，失败方扣除段位积分，平局不增不减。\n\n"
        "7、不同段位之间对战时，高段位玩家获胜获得的积分较少，失败扣除的积分较多；\n\n"
        "   低段位玩家获胜获得额外积分，失败扣除的积分较少。\n\n"
        "8、每场战斗无论胜负都可以获得天空之役功勋，功勋数量与战斗结果、星级评价和段位有关。\n\n"
        "9、段位奖励的可领取次数在每天05:00和每周一05:00刷新，通过天空之役界面的领取按钮领取，\n\n"
        "   奖励内容以领取时所在段位为准，未领取的次数不会累计。\n\n"
        "10、匹配范围为全服。\n\n"
        "11、天空之役按赛季进行，请查看本季赛程与排行榜，每个赛季结束时按全服排名发放赛季奖励。";
    return text;
}

}  // namespace model::SkywarConstants

/*
 * Hands out the widget templates that the guild's list rows are built from. Each public getter
 * does nothing but name one layout path; rowTemplate does the work, looking the path up in a map
 * and loading the layout on a miss. The path is therefore the identity of a template: two getters
 * naming the same path would share one widget, and a changed path takes effect at the next load.
 * Callers receive the kept widget itself, so whatever they change on it shows in later rows built
 * from it.
 */
#include "screens/guild/GuildTemplates.h"

#include "engine/ui/LayoutCache.h"
#include "engine/ui/Widget.h"

namespace screens {

// The first request for a path pays for the loading, later ones only for a map search. The
// reference returned points into the map; std::map does not move its nodes when others are
// inserted, so it stays valid while further templates are loaded. A container that relocates its
// elements, such as a vector, would break callers that hold the reference across another getter
// call.
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::rowTemplate(const char* layout) {
    auto it = _templates.find(layout);
    // Loading stands behind the miss test because emplace's arguments are evaluated before the
    // call: without the test each request would load the layout again and then throw the result
    // away. Whatever loadLayout returns is stored under the path and is not asked for again.
    if (it == _templates.end()) it = _templates.emplace(layout, engine::ui::loadLayout(layout)).first;
    return it->second;
}

const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetOriganItem() {
    return rowTemplate("ui/organiz/public/OrganizItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetMemeberItem() {
    return rowTemplate("ui/organiz/member/PlayerItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetApplyItem() {
    return rowTemplate("ui/organiz/member/dialog/ApplyItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetEditItem() {
    return rowTemplate("ui/organiz/member/dialog/EditMemberItem.ExportJson");
}
// GiveItem::create builds its rows from this one.
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetGivePhysicalItem() {
    return rowTemplate("ui/organiz/member/dialog/GiveItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetBossItem() {
    return rowTemplate("ui/organiz/member/dialog/GuildBossItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetBigBossItem() {
    return rowTemplate("ui/organiz/member/dialog/GuildBossBigItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetHurtItem() {
    return rowTemplate("ui/organiz/member/dialog/GuildHurtItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetAuctionItem() {
    return rowTemplate("ui/organiz/member/dialog/GuildAuctionItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetMyAuctionItem() {
    return rowTemplate("ui/organiz/member/dialog/GuildMyAuctionItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetRecordItem() {
    return rowTemplate("ui/organiz/member/dialog/GuildRecordItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetRecordTitleItem() {
    return rowTemplate("ui/organiz/member/dialog/GuildRecordTitleItem.ExportJson");
}
// Easily confused with getWidgetSignupListItem, which loads a separate layout whose file name
// differs only by "List".
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetFightSignupItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightSignupItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetSignupListItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightSignupListItem.ExportJson");
}
// The layout file says Player where the getter says Enemy; search for both words when tracing this
// row.
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetFightEnemyItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightPlayerItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetFightAreaItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightAreaItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetFightScheItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightScheItem.ExportJson");
}
// The Situation getters load the History layouts, this one for the entries and the next for their
// titles.
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetFightSituationItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightHistoryItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetFightSituationTitleItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightHistoryTitleItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetFightScoreItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightScoreItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetGloryGiftItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightGloryGiftItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetGloryLogItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightGloryLogItem.ExportJson");
}
// This file name ends in Title, without the Item that the other paths here end in.
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetGloryLogTitleItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightGloryLogTitle.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetMemberRankItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightMemberRankItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetGloryRankItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightGloryRankItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetRankPowerItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightRankPowerItem.ExportJson");
}
const std::shared_ptr<engine::ui::Widget>& GuildTemplates::getWidgetRankGiftItem() {
    return rowTemplate("ui/organiz/member/fight/GuildFightRankGiftItem.ExportJson");
}

}  // namespace screens

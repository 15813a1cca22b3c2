/*
 * Declares a singleton with one getter for each row layout, all of them passing through a single
 * private loader and sharing a single map. A getter may load and insert, so none of them is const,
 * and the references they return stay tied to the map inside the singleton.
 */
#pragma once
// The guild's layout templates: one for each kind of row of the guild's and the guild war's lists, each loaded from
// its layout on the first request and kept for the run; the rows clone them.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Run.h"

namespace engine::ui {
// A forward declaration is enough, since shared_ptr can be held and returned while its pointee is
// incomplete; code that uses the widget must include Widget.h itself.
class Widget;
}

namespace screens {

// To add a row kind, declare a getter here and give it a layout path in the .cpp; the map needs no
// change.
class GuildTemplates : public base::Singleton<GuildTemplates> {
public:
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetOriganItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetMemeberItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetApplyItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetEditItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetGivePhysicalItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetBossItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetBigBossItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetHurtItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetAuctionItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetMyAuctionItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetRecordItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetRecordTitleItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetFightSignupItem();
    // the guild war's rows
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetSignupListItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetFightEnemyItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetFightAreaItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetFightScheItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetFightSituationItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetFightSituationTitleItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetFightScoreItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetGloryGiftItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetGloryLogItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetGloryLogTitleItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetMemberRankItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetGloryRankItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetRankPowerItem();
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getWidgetRankGiftItem();

private:
    // The constructor is private, so the singleton base needs friendship to create the one
    // instance.
    friend base::Singleton<GuildTemplates>;
    GuildTemplates() = default;

    // The layout path serves both as the map key and as the argument for loading.
    const std::shared_ptr<engine::ui::Widget>& rowTemplate(const char* layout);

    // Keyed by layout path. std::less<> lets find compare a const char* directly with the stored
    // strings, so a hit builds no temporary std::string. The class's methods only add entries,
    // which is what keeps returned references valid.
    std::map<std::string, std::shared_ptr<engine::ui::Widget>, std::less<>> _templates;
};

}  // namespace screens

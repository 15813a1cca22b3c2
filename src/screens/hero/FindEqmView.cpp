/*
 * Lists the places where a wanted thing can be earned, for several kinds of want. open stores the
 * parameters, and changeContent turns them into rows through rowsOfKind, which picks the
 * HeroManager getter by find type and notes the item behind each row. The rows go to ObtainGuide
 * for display, and the last noted item becomes the window's icon. A campaign progress notification
 * runs changeContent again with the same parameters.
 */
#include "screens/hero/FindEqmView.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/Notifier.h"
#include "model/gate/ActivateLocalReader.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "screens/hero/FindEqmItem.h"
#include "screens/hero/ObtainGuide.h"
#include "widgets/ItemIcon.h"

namespace screens {

void FindEqmView::init() {
    // The rows ask the activation proxy whether a feature is open, so its data is loaded before
    // the first list is built.
    model::ActivateLocalReader::getInstance().loadInProxy();
    _layout = engine::ui::loadLayout("ui/hero/find_eqm/find_eqm.ExportJson");
    createUiLayer().addWidget(_layout);
    soul_gem_list_view = _layout->get<engine::ui::ListView>("soul_gem_list_view");
    _icon = ObtainGuide::setUp(*this, *_layout);
}

void FindEqmView::open() {
    _params = paramsOr<model::FindEqmParams>();
    // Registered on each opening and removed in close, so a closed window does not rebuild its
    // list on campaign progress.
    framework::Notifier::getInstance().regist(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE, {this, &FindEqmView::onSchedule});
    changeContent();
    addOpenAnim();
}

void FindEqmView::close() {
    framework::Notifier::getInstance().remove(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE, {this, &FindEqmView::onSchedule});
}

// The change itself is not looked at: the whole list is rebuilt from the stored parameters.
void FindEqmView::onSchedule(const model::DungeonScheduleChange& /*change*/) {
    changeContent();
}

// Gives the rows and appends one entry to shown for each of them, in the same order. Which field
// of a row names its item depends on the find type, so a new type needs its own case; an unknown
// one gives an empty list.
std::vector<model::FindEqmInfo> FindEqmView::rowsOfKind(std::vector<int>& shown) const {
    namespace kind = model::ItemHelper::find_type;
    auto& heroes = model::HeroManager::getInstance();
    std::vector<model::FindEqmInfo> rows;
    switch (_params.find_type) {
        case kind::none_eqm: {
            const auto* hero = heroes.getHeroInfoByBaseId(_params.hero_id);
            // Without a matching hero the position passed is 0.
            rows = heroes.getFitFindEqmInfos(hero ? hero->pos : 0, _params.eqm_type,
                                             model::CharacterManager::getInstance().getTeamData().getLev());
            for (const auto& row : rows)
                shown.push_back(row.icon_id);
            break;
        }
        case kind::better_eqm:
            // rows is still empty at this point, so using it as the fallback turns a getter
            // without a result into an empty list. The cases below do the same.
            rows = heroes.getBetterEqmGuideInfos(_params.hero_pos, _params.eqm_type).value_or(rows);
            for (const auto& row : rows)
                shown.push_back(row.target_base_id);
            break;
        case kind::upgrade_res:
        case kind::pet_res:
            rows = (_params.find_type == kind::upgrade_res ? heroes.getUpgradeResInfos(_params.res_baseid)
                                                           : heroes.getPetFeedResInfos(_params.res_baseid))
                       .value_or(rows);
            for (const auto& row : rows)
                shown.push_back(row.base_id);
            break;
        case kind::defguard: {
            rows = heroes.getGuideGuardInfos(_params.res_baseid).value_or(rows);
            auto& guards = model::ResContendManager::getInstance();
            for (const auto& row : rows) {
                const auto* goods = guards.getGuardGoodsByGuardId(row.guard_id, 1);
                // A guard without goods still adds a 0, which keeps one entry for each row.
                shown.push_back(goods ? goods->baseId : 0);
            }
            break;
        }
        case kind::fashion:
            rows = heroes.getGuideFashionInfos(_params.res_baseid).value_or(rows);
            for (const auto& row : rows)
                shown.push_back(row.icon_id);
            break;
        default:
            break;
    }
    return rows;
}

void FindEqmView::changeContent() {
    _layout->get<engine::ui::Label>("soul_gem_nam_label")
        ->setText(std::string(model::ItemHelper::getTypeName(_params.eqm_type)));
    std::vector<int> shown;
    // This refills _rows, so the empty hint below must be set after it. _made adds up the results
    // over all refills.
    _made += ObtainGuide::refillRows(*soul_gem_list_view, _rows, _pool, rowsOfKind(shown));
    // The last row decides the icon: items 101 and 205 show 205, and an empty list gives 0.
    _iconBaseId = shown.empty() ? 0 : shown.back();
    _icon->setBaseId(_iconBaseId);
    _layout->get<engine::ui::Widget>("lab_empty")->setVisible(_rows.empty());
}

}  // namespace screens

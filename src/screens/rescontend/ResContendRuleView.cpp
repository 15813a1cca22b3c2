/*
 * Supplies the contention rules as one constant text and a window that shows it through the shared
 * rules base class.
 */
#include "screens/rescontend/ResContendRuleView.h"

namespace screens {

// The header's extern declaration gives this constant external linkage; a namespace-level const
// would otherwise be private to its file. Neighbouring literals join without a separator, so a new
// point needs its own blank line.
const char* const kContendRulesText =
    "1. The Dungeon holds three kinds of resources:  gold, diamonds, and EXP items. \n\n"
    "2. Defeat the guardian to occupy the stash. \n\n"
    "3. Arrange your demons to defend your occupied territory. \n\n"
    "4. The longer you occupy a stash, the more resources you can claim from it. \n\n"
    "5. Other players can challenge your guard to steal your resources and occupy your territory. \n\n"
    "6. Each time the dungeon is taken down by players it levels up once, increasing the power of its defense, and "
    "the amount of resources will also increase. \n\n"
    "7. A successful plunder of enemy resources will keep your dungeon shielded for a limited time. \n\n"
    "8. Get Demon Cards by playing on the daily Nightmare dungeon.\n";

// Layout and text go to the base class, which does the rest.
ResContendRuleView::ResContendRuleView()
    : ResContendRulesText("ui/res_contend/res_contend_rule.json", kContendRulesText) {}

std::shared_ptr<framework::WindowBase> ResContendRuleView::create() {
    return std::make_shared<ResContendRuleView>();
}

}  // namespace screens

/*
 * Supplies the guard rules text and its layout to the shared rules window, which does the rest.
 */
#include "screens/rescontend/ResContendDFRuleView.h"

namespace screens {

// The extern declaration in the header makes this constant visible to other sources; a
// namespace-scope const would otherwise be private to this one.
const char* const kGuardRulesText =
    "1. Each Demon can be stationed and restationed over batches of resources in the Dungeon. \n\n"
    "2. Demons can be placed in any line of formation, and even cloned. \n\n"
    "3. The Demon's stats are determined by its original form and the dungeon it's keeping. Higher level dungeons "
    "have demons with more potential to grow stronger. \n\n"
    "4. A Demon's potential can also be enhanced in proportion to the level of a dungeon, to make the most powerful "
    "Demons.\n";

ResContendDFRuleView::ResContendDFRuleView()
    : ResContendRulesText("ui/res_contend/res_contend_defend_rule.json", kGuardRulesText) {}

std::shared_ptr<framework::WindowBase> ResContendDFRuleView::create() {
    return std::make_shared<ResContendDFRuleView>();
}

}  // namespace screens

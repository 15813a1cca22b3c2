#pragma once
// The contention rules of the resource dungeons.

#include <memory>

#include "screens/rescontend/ResContendPopupParts.h"

namespace screens {

// RES_CONTEND_RULE_VIEW: a fixed rules text.
class ResContendRuleView : public ResContendRulesText {
public:
    ResContendRuleView();
    static std::shared_ptr<framework::WindowBase> create();
};

// The contention rules, a list of numbered points.
extern const char* const kContendRulesText;

}  // namespace screens

#pragma once
// The guard rules of the resource dungeons.

#include <memory>

#include "screens/rescontend/ResContendPopupParts.h"

namespace screens {

// RES_CONTEND_DF_RULE_VIEW: a fixed rules text.
class ResContendDFRuleView : public ResContendRulesText {
public:
    ResContendDFRuleView();
    static std::shared_ptr<framework::WindowBase> create();
};

// The guard rules, a list of numbered points.
extern const char* const kGuardRulesText;

}  // namespace screens

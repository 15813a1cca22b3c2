#pragma once
// The guard rules of the resource dungeons.

#include <memory>

#include "framework/AbstView.h"

namespace screens {

// RES_CONTEND_DF_RULE_VIEW: a fixed rules text.
class ResContendDFRuleView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
};

// The guard rules, a list of numbered points.
extern const char* const kGuardRulesText;

}  // namespace screens

#pragma once
// The contention rules of the resource dungeons.

#include <memory>

#include "framework/AbstView.h"

namespace screens {

// RES_CONTEND_RULE_VIEW: a fixed rules text.
class ResContendRuleView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
};

// The contention rules, a list of numbered points.
extern const char* const kContendRulesText;

}  // namespace screens

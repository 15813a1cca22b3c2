#pragma once
// The sky war's rules, which nothing opens. Like every sky war window it has a row only from registerSkywar.

#include <memory>

#include "framework/WindowBase.h"

namespace screens {

class SkywarRuleView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
};

}  // namespace screens

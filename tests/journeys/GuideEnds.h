#pragma once
// The main guide's steps that have ended, in order, as the guide announces each end.

#include <algorithm>
#include <vector>

#include "base/Owner.h"
#include "framework/Notifier.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"

namespace journeys {

class Ends : public base::Owner {
public:
    Ends() {
        framework::Notifier::getInstance().regist(
            GuideEvent::Main, framework::Notifier::Stays<std::vector<int>>{
                                  *this, "main", [this](const auto& payload) {
                                      if (payload.size() == 2 && payload[0] == model::GuideCondType::Trigger)
                                          ended.push_back(payload[1]);
                                  }});
    }
    [[nodiscard]] bool has(int stepId) const { return std::ranges::find(ended, stepId) != ended.end(); }
    std::vector<int> ended;
};

}  // namespace journeys

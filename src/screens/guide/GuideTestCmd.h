#pragma once
// The developer console's guide steps: "新手引导" with a step number forces that step of the guide to run. The
// guide's registration declares it.

#include <string_view>

#include "base/Owner.h"
#include "base/Run.h"

namespace screens {

class GuideTestCmd : public base::Singleton<GuideTestCmd>, public base::Owner {
public:
    static constexpr std::string_view kKeyword = "新手引导";
    // True when the text holds the keyword: it is then claimed, whatever follows it.
    bool catchCmd(std::string_view text);

private:
    friend base::Singleton<GuideTestCmd>;
    GuideTestCmd() = default;
};

}  // namespace screens

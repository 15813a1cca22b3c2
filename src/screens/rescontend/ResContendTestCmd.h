#pragma once
// The developer console's resource-contention windows: "资源争夺" with a window's word ("描述", "守卫", "记录",
// "占领", "展示", "新") opens that window. The resource dungeons' registration declares it.

#include <string_view>

#include "base/Owner.h"
#include "base/Run.h"

namespace screens {

class ResContendTestCmd : public base::Singleton<ResContendTestCmd>, public base::Owner {
public:
    static constexpr std::string_view kKeyword = "资源争夺";
    // True when the text holds the keyword: it is then claimed, whatever follows it.
    bool catchCmd(std::string_view text);

private:
    friend base::Singleton<ResContendTestCmd>;
    ResContendTestCmd() = default;
};

}  // namespace screens

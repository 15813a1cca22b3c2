#pragma once
// A quest's definition from the quest table: its texts, icon, where "Go" leads and its rewards.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <optional>

#include "base/LiteralValue.h"

namespace model {

class TaskMode {
public:
    struct ItemAward {
        int quantity = 0;
        int base_id = 0;
    };

    [[nodiscard]] static std::shared_ptr<TaskMode> create() { return std::make_shared<TaskMode>(); }

    // The row's columns; the link parameters are a literal-table element list, read as data.
    void setData(int id, int task_type, std::string name, std::string desc, int task_icon_id, int link_win,
                 const std::string& link_ext_params);
    // An item award is appended to the items; any other type sets that type's amount.
    void setOneAward(int awardType, int quantity, int itemBaseId);
    // The amount of a reward type other than items; 0 when the quest gives none.
    [[nodiscard]] int getAwardByType(int awardType) const;
    [[nodiscard]] const std::vector<ItemAward>& getItemAwards() const { return item_awards; }
    // The link parameter at position i (from 0) as a whole number, when it is one.
    [[nodiscard]] std::optional<int> linkParam(std::size_t i) const;

    int id = 0;
    int task_type = 0;
    std::string name;
    std::string desc;
    int task_icon_id = 0;
    int link_win = 0;
    std::vector<base::literal::Value> link_ext_params;
    std::map<int, int> awards;
    std::vector<ItemAward> item_awards;
};

}  // namespace model

#pragma once
// Quest entries as the server sends them, for tests that hand lists to the quest model:
//
//   quests.initTaskInfo(test::taskList({test::taskEntry(10001, 0, {{0, 2}})}), test::taskList({}), test::taskList({}));

#include <initializer_list>
#include <optional>
#include <utility>

#include "model/quest/TaskManager.h"
#include "protocol/task.pb.h"

namespace test {

// A quest with its done flag and, when given, its first progress entry (current, needed).
inline pb::task_info taskEntry(int id, int done, std::optional<std::pair<int, int>> progress = std::nullopt) {
    pb::task_info info;
    info.set_id(id);
    info.set_is_done(done);
    if (progress) {
        auto& entry = *info.add_progs();
        entry.set_val(progress->first);
        entry.set_need_val(progress->second);
    }
    return info;
}

inline model::TaskList taskList(std::initializer_list<pb::task_info> entries) {
    model::TaskList out;
    for (const auto& entry : entries)
        *out.Add() = entry;
    return out;
}

}  // namespace test

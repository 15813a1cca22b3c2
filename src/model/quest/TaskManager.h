#pragma once
// The quest model. For now it keeps when the timed free energy was last claimed.

#include <cstdint>

#include "base/Run.h"

namespace model {

class TaskManager : public base::Singleton<TaskManager> {
public:
    // The server time of the last timed free-energy claim; 0 for none.
    void setPhysicalGetTime(std::int64_t time) { _physicalGetTime = time; }
    [[nodiscard]] std::int64_t getPhysicalGetTime() const { return _physicalGetTime; }

private:
    friend base::Singleton<TaskManager>;
    TaskManager() = default;
    std::int64_t _physicalGetTime = 0;
};

}  // namespace model

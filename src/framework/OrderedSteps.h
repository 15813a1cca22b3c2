#pragma once
// A record that several features apply, each its own part, in an order that the record fixes: the attached
// changes of a reply, the daily reset, the holdings push, the role snapshot. Each feature declares its step with
// the place where it runs (a value of the record's place enum, whose order is the running order), so the order
// follows from the places and never from the order in which the features were registered.
//
//   sender.extSteps().add(framework::ExtPlace::task_info, "updateTaskStatus",
//                         {&tasks, &model::TaskManager::applyExtTask});
//
// A place holds one step; declaring a second at a taken place is a logic_error, since their order would then be
// the order of the registrations. The name is the operation's own, so that a test can read the order back.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Callback.h"

namespace framework {

template <class Place, class Record>
class OrderedSteps {
public:
    using Step = base::Callback<void(const Record&)>;

    struct Entry {
        Place place;
        std::string name;
        Step step;
    };

    void add(Place place, std::string_view name, Step step) {
        const auto [it, added] = _steps.try_emplace(place, Entry{place, std::string(name), std::move(step)});
        if (!added) {
            throw std::logic_error("the place of step '" + std::string(name) + "' is already taken by '" +
                                   it->second.name + "'");
        }
    }

    // Runs every step in the order of their places. The steps are copied first: a step may end the run of the
    // client (a re-login), which clears the list.
    void run(const Record& record) const {
        const auto steps = _steps;
        for (const auto& [place, entry] : steps)
            entry.step(record);
    }

    // Runs the step at place alone; false when none is declared there.
    bool runAt(Place place, const Record& record) const {
        const auto it = _steps.find(place);
        if (it == _steps.end()) return false;
        const auto step = it->second.step;
        step(record);
        return true;
    }

    [[nodiscard]] bool has(Place place) const { return _steps.contains(place); }
    // The declared steps in running order.
    [[nodiscard]] std::vector<std::pair<Place, std::string>> order() const {
        std::vector<std::pair<Place, std::string>> out;
        for (const auto& [place, entry] : _steps)
            out.emplace_back(place, entry.name);
        return out;
    }
    void clear() { _steps.clear(); }

private:
    std::map<Place, Entry> _steps;
};

}  // namespace framework

#pragma once
// A figure's list of actions as the hero and sprite tables write it, "{'stand'},{'attack01',3001,0}": each step a
// movement of the figure's armature and the effects played in front of it and behind it (0 for none).

#include <string>
#include <vector>

namespace model {

struct ActStep {
    std::string movement;
    int front = 0;
    int back = 0;
};

// The steps of the cell's text, read as data; a malformed text, or a step without a movement, gives nothing.
std::vector<ActStep> actListOf(const std::string& text);

}  // namespace model
